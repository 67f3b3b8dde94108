#include "HeaderTool.h"
#include "support/TestHost.h"

namespace
{
const std::string Include = "#include \"Thing.generated.h\"\n";

/** A header whose third line is a member of a class. */
std::string InClass(const std::string& Member)
{
	// The closing brace gets a line of its own, so that a member that ends in a directive such as
	// #endif does not swallow it.
	return Include + "UCLASS() class UThing : public UObject { GENERATED_BODY() public:\n" + Member + "\n};";
}

std::string Generate(const std::string& Header)
{
	return GenerateGlue("Game", {{"Thing.h", Header}}, {}).at("Game.gen.cpp");
}
}

TEST(HeaderTool, StopsAtMarkupThatItCannotHandleWithFileLineAndReason)
{
	const std::string Record = "USTRUCT() struct FThing { GENERATED_BODY()\n";
	// Names clash regardless of case, as with userID and UserId. In the raw string cases, a
	// scanner that took the quotes for those of ordinary strings would pair them up around the
	// UPROPERTY in between and lose it without an error.
	const std::pair<std::string, const char*> Cases[] = {
		{InClass("UPROPERTY(Replicated) int32 X;"), "3: error: the specifier Replicated is not supported"},
		{InClass("UPROPERTY() float X;"), "3: error: the type of X is not supported"},
		{InClass("UPROPERTY() TArray<FString> X;"), "3: error: the type TArray is not supported"},
		{InClass("UPROPERTY() bool X : 1;"), "3: error: expected ';', not ':'"},
		{InClass("UPROPERTY(BlueprintAssignable) int32 X;"), "3: error: only an event"},
		{InClass("UPROPERTY(BlueprintReadOnly, BlueprintReadWrite) int32 X;"), "3: error: a property cannot be both"},
		{InClass("UPROPERTY() int32 A = 1, B = 2;"), "3: error: a UPROPERTY declares only one"},
		{InClass("UPROPERTY() int32 A = {F(1)}, B;"), "3: error: a UPROPERTY declares only one"},
		{InClass(R"x(FString A = R"(")"; UPROPERTY() int32 X; FString B = R"(")";)x"), "3: error: a raw string"},
		{InClass(R"x(FString A = uR"(")"; UPROPERTY() int32 X; FString B = uR"(")";)x"), "3: error: a raw string"},
		{Include + Record + "UPROPERTY() FString userID;\nUPROPERTY() FString UserId; };", "4: error: the name UserId"},
		{InClass("UPROPERTY() int32 Go; UFUNCTION() void GO();"), "3: error: the name GO is taken"},
		{InClass("UFUNCTION() void F(int32 x, int32 X);"), "3: error: the name X is taken"},
		{InClass("private: UPROPERTY() int32 X;"), "3: error: UPROPERTY is supported only on public members"},
		{InClass("#if WITH_EDITOR\nUPROPERTY() int32 X;\n#endif"), "4: error: UPROPERTY is not supported under #if"},
		{InClass("UFUNCTION() int32 F();"), "3: error: expected 'void', not 'int32'"},
		{InClass("UFUNCTION() void F(FString& Out);"), "3: error: a parameter must be a value or a const reference"},
		{InClass("UFUNCTION() void F(int32 X = 1);"), "3: error: expected ')', not '='"},
		{Include + Record + "UPROPERTY() UObject* X; };", "3: error: the type of X is not supported"},
		{Include + Record + "UFUNCTION() void F(); };", "3: error: UFUNCTION is not supported here"},
		{Include + Record, "3: error: the file ends inside a declaration"},
		{Include + "/*\n*/ UENUM() enum EThing {};", "3: error: UENUM is not supported"},
		{Include + "USTRUCT() struct FThing { int32 X; };", "2: error: expected 'GENERATED_BODY'"},
		{Include + "UCLASS() class UThing : public UOther { GENERATED_BODY() };", "2: error: the base UOther"},
		{Include + "#include \"Other.h\"", "2: error: \"Thing.generated.h\" must be the last include"},
		{Record + "};", "1: error: include \"Thing.generated.h\""},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_THAT([&] { Generate(Case.first); }, ThrowsWith<FMarkupError>(std::string("Thing.h:") + Case.second));
	}
}

TEST(HeaderTool, PassesOverWhatIsNotMarkup)
{
	// The braces in the string and in the character literal must not close a class, and the
	// private: of the nested class must not carry over to the outer one. The mark in 1'000 opens
	// no character literal, and the commas inside brackets start no second property.
	const std::string Glue = Generate(InClass(R"(
		// UPROPERTY() int32 Hidden;
		const char* Text = "\" } UPROPERTY() int32 Hidden;";
		class FNested { private: char Brace = '}'; };
		UPROPERTY() int32 Seen = 1'000;
		UPROPERTY() int32 R = Max(1, 2) + FPair{3, 4}.First;
		UPROPERTY() int32 AlsoSeen;)"));
	// AlsoSeen comes last, so it is found only if the scan got through everything before it.
	EXPECT_THAT(Glue, testing::HasSubstr("\"AlsoSeen\""));
	EXPECT_THAT(Glue, testing::Not(testing::HasSubstr("Hidden")));
}
