/*
 * Writes out the reflected types of one package as text and compares them with a full listing of
 * what Blueprint content refers to. DescribePackage picks the package's own types and sorts them,
 * and the functions it calls spell out their members, with flag bits turned into words through
 * tables of names. The second test repeats the comparison in fresh processes, each of which builds
 * a different type first.
 */
#include "Host/Types.h"
#include "loading_screen/GameInstanceWithLoadingScreen.h"
#include "online/HTTPHelper.h"
#include "support/TestHost.h"

#include <sstream>

namespace
{
// Content finds all of this by name, so a change here breaks the game's Blueprints without a word from the compiler.
const char* const Surface = R"(
/Script/Tessaline [CompiledIn]
record GenericResponse [Native BlueprintType]
	Result: text [Visible ReadOnly]
	Message: text [Visible ReadOnly]
	Content: record PlayerOnlineProfile [Visible ReadOnly]
record LoginRequest [Native BlueprintType]
	Username: text [Visible]
	Password: text [Visible]
record OnlineSavegame [Native BlueprintType]
	Id: text [Visible ReadOnly]
	userID: text [Visible ReadOnly]
	currentLevel: text [Visible ReadOnly]
	lastLevel: text [Visible ReadOnly]
	totalScore: text [Visible ReadOnly]
	selectedCharacters: text [Visible ReadOnly]
record OnlineSavegameResponse [Native BlueprintType]
	Result: text [Visible ReadOnly]
	Message: text [Visible ReadOnly]
	Content: record OnlineSavegame [Visible ReadOnly]
record PlayerOnlineProfile [Native BlueprintType]
	Id: text [Visible ReadOnly]
	Name: text [Visible ReadOnly]
	Cognome: text [Visible ReadOnly]
	Username: text [Visible ReadOnly]
	Email: text [Visible ReadOnly]
	IdDocente: text [Visible ReadOnly]
	DocenteNome: text [Visible ReadOnly]
	DocenteCognome: text [Visible ReadOnly]
	DocenteScuola: text [Visible ReadOnly]
	DocenteTipologiaScuola: text [Visible ReadOnly]
	DocenteIdTipologiaScuola: text [Visible ReadOnly]
	DocenteLocalitaIstitutoScolastico: text [Visible ReadOnly]
LoadScoreResponseSignature__DelegateSignature [Multicast]
	ResponseStruct: record OnlineSavegameResponse [Parm]
	bSuccess: bool [Parm]
LoginResponseSignature__DelegateSignature [Multicast]
	ResponseStruct: record GenericResponse [Parm]
	bSuccess: bool [Parm]
LogouteResponseSignature__DelegateSignature [Multicast]
	ResponseStruct: record GenericResponse [Parm]
	bSuccess: bool [Parm]
SendScoreResponseSignature__DelegateSignature [Multicast]
	ResponseStruct: record OnlineSavegameResponse [Parm]
	bSuccess: bool [Parm]
class GameInstanceWithLoadingScreen : GameInstance, config Game [Native Exported Serializers Transient BlueprintType Blueprintable]
	WidgetClass: class UserWidget [Edit]
	BeginLoadingScreen [Native]
		MapName: text [Parm ConstReference]
	EndLoadingScreen [Native]
		InLoadedWorld: object World [Parm]
	LevelLoaded [Event]
class HTTPHelper : Object, config Engine [Native Exported Serializers Instanced BlueprintType]
	OnLoginResponse: event LoginResponseSignature__DelegateSignature [Assignable Instanced]
	OnLogoutResponse: event LoginResponseSignature__DelegateSignature [Assignable Instanced]
	OnSendScoreResponse: event SendScoreResponseSignature__DelegateSignature [Assignable Instanced]
	OnLoadScoreResponse: event LoadScoreResponseSignature__DelegateSignature [Assignable Instanced]
	LoadScore [Native Final Callable]
		Url: text [Parm]
		onLineProfile: record PlayerOnlineProfile [Parm]
	Login [Native Final Callable]
		Url: text [Parm]
		username: text [Parm]
		password: text [Parm]
	Logout [Native Final Callable]
		Url: text [Parm]
		onLineProfile: record PlayerOnlineProfile [Parm]
	SendScore [Native Final Callable]
		Url: text [Parm]
		onLineProfile: record PlayerOnlineProfile [Parm]
		score: int32 [Parm]
		currentLevel: int32 [Parm]
		lastLevel: int32 [Parm]
		selectedCharacter: int32 [Parm]
)";

// In the order of their bits, or of their values.
const FLines PackageFlags = {"CompiledIn"};
// The position in these tables carries the meaning: Spell uses the number of a bit as the index,
// so BlueprintType here stands for bit 1, the value 2. A flag put in at another bit needs its name
// at the same place.
const FLines RecordFlags = {"Native", "BlueprintType"};
const FLines FunctionFlags = {"Native", "Final", "Callable", "Event", "Multicast"};
const FLines ClassFlags = {
	"Native", "Exported", "Serializers", "Abstract", "Transient", "Instanced", "BlueprintType", "Blueprintable"};
const FLines PropertyFlags = {"Edit", "Visible", "ReadOnly", "Assignable", "Instanced", "Parm", "ConstReference"};
// Indexed by the value of the property's type. The entries that end in a blank are followed by the
// name of a target, the others by nothing.
const FLines PropertyTypes = {"bool", "int32", "text", "record ", "object ", "class ", "event "};

std::string Spell(const UObject* Object)
{
	// Null gives an empty text, so a property without a target adds nothing after its type.
	return Object ? Object->GetFName().ToUtf8() : "";
}

std::string Spell(uint32 Flags, const FLines& Names)
{
	// The value 5 with PropertyFlags gives " [Edit ReadOnly]": bit 0 adds Edit and a blank because
	// higher bits remain, bit 1 is off, and bit 2 adds ReadOnly without a blank. No flags give "
	// []". A bit past the end of the table makes at() throw, so a flag without a name cannot slip
	// by.
	std::string Text;
	for (std::size_t Bit = 0; Flags != 0; ++Bit, Flags >>= 1)
	{
		Text += (Flags & 1) ? Names.at(Bit) + (Flags > 1 ? " " : "") : "";
	}
	return " [" + Text + "]\n";
}

std::string DescribeProperties(const UStruct& Struct, const char* Indent)
{
	std::ostringstream Out;
	// Keeps the order of the struct's own list, so moving a member changes the text as well.
	for (const FProperty& Property : Struct.Properties)
	{
		Out << Indent << Property.Name.ToUtf8() << ": " << PropertyTypes.at(static_cast<int>(Property.Type))
			<< Spell(Property.Target) << Spell(Property.Flags, PropertyFlags);
	}
	return Out.str();
}

std::string DescribeClass(const UClass& Class)
{
	std::string Text = "class " + Spell(&Class) + " : " + Spell(Class.SuperClass) + ", config " +
		Class.ConfigName.ToUtf8() + Spell(Class.Flags, ClassFlags) + DescribeProperties(Class, "\t");
	for (const UFunction* const Function : Class.Functions)
	{
		// The function gets one tab and its parameters two, which sets them apart from the
		// properties of the class.
		Text += '\t';
		Text += Spell(Function) + Spell(Function->Flags, FunctionFlags) + DescribeProperties(*Function, "\t\t");
	}
	return Text;
}

/** The records, the signatures and the classes, each in alphabetical order. */
std::string DescribePackage()
{
	// The package is dereferenced below, so it must exist by now: the caller has a host running,
	// which loads the module.
	const UPackage* const Package = FindField<UPackage>("/Script/Tessaline");
	// Sorts by the number first, 0 for records, 1 for signatures and 2 for classes, and then by
	// the text. The order of registration thus has no influence, and a type listed twice would
	// show up twice.
	std::multiset<std::pair<int, std::string>> Types;
	for (const UField* const Field : GetAllFields())
	{
		// Takes only what lies directly in the package. The functions of a class are written under
		// that class.
		if (Field->GetOuter() != Package)
		{
			continue;
		}
		if (const auto* const Record = dynamic_cast<const UScriptStruct*>(Field))
		{
			Types.emplace(
				0, "record " + Spell(Field) + Spell(Field->Flags, RecordFlags) + DescribeProperties(*Record, "\t"));
		}
		else if (const auto* const Signature = dynamic_cast<const UFunction*>(Field))
		{
			Types.emplace(1, Spell(Field) + Spell(Field->Flags, FunctionFlags) + DescribeProperties(*Signature, "\t"));
		}
		else
		{
			// The cast to a reference throws for anything that is not a class, so a new kind of
			// type cannot be left out unnoticed.
			Types.emplace(2, DescribeClass(dynamic_cast<const UClass&>(*Field)));
		}
	}

	// The raw literal of the listing begins with a line break, so this text must too.
	std::string Text = "\n";
	Text += Spell(Package) + Spell(Package->Flags, PackageFlags);
	for (const auto& Type : Types)
	{
		Text += Type.second;
	}
	return Text;
}
}

TEST(ReflectedSurface, IsWhatContentRefersTo)
{
	const FTestHost Host;
	EXPECT_EQ(DescribePackage(), Surface);
}

TEST(ReflectedSurface, IsTheSameWhicheverTypeIsBuiltFirst)
{
	// The functions return pointers to different types, which std::function converts to the common
	// base. Signatures, records and classes each get a turn at being first.
	const std::function<UField*()> Builders[] = {FLogouteResponseSignature::StaticSignature,
		FOnlineSavegame::StaticStruct, FGenericResponse::StaticStruct, UHTTPHelper::StaticClass,
		UGameInstanceWithLoadingScreen::StaticClass};
	for (const auto& Build : Builders)
	{
		// A type stays built for as long as its process runs, so each order needs a process of its
		// own. The assertion inside makes sure that nothing of the package is there yet.
		InFreshProcess(
			[&]
			{
				ASSERT_EQ(FindField<UPackage>("/Script/Tessaline"), nullptr);
				const UField* const First = Build();
				// This signature is not among the builders, so finding it shows that building one
				// type brings in the others.
				EXPECT_NE(
					FindField<UFunction>("/Script/Tessaline.LoadScoreResponseSignature__DelegateSignature"), nullptr);

				// Starts only now, because loading the module before would have built the types in
				// its own order. The same builder must then still return the same object.
				const FTestHost Host;
				EXPECT_EQ(Build(), First);
				EXPECT_EQ(DescribePackage(), Surface);
			},
			testing::IsEmpty());
	}
}
