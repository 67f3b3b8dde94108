/*
 * Turns a header's tokens into declarations of its reflected types by recursive descent. Parse
 * looks for type markup outside all braces and hands it to a method that reads the declaration,
 * while other tokens go through SkipToken. The methods share one position in the token list.
 * SkipToken also tracks the brace depth, the #if depth and the include of the generated header,
 * and AcceptMarkup relies on the last two. The first thing that does not fit throws FMarkupError,
 * so a caller gets no partial result.
 */
#include "Parser.h"

#include "Host/Text.h"
#include "Lexer.h"

#include <filesystem>
#include <regex>

namespace
{
using EKind = FTypeDeclaration::EKind;
using EForm = FVariableDeclaration::EForm;

/** The specifiers that one place accepts, and the flags that each gives. One that ends in '=' takes a value. */
using FSpecifierTable = std::map<std::string, FFlagSet>;

const FSpecifierTable RecordSpecifiers = {{"BlueprintType", {"STRUCT_BlueprintType"}}};

const FSpecifierTable ClassSpecifiers = {
	{"Abstract", {"CLASS_Abstract"}},
	{"Blueprintable", {"CLASS_Blueprintable"}},
	{"BlueprintType", {"CLASS_BlueprintType"}},
	{"Config=", {}},
	{"Transient", {"CLASS_Transient"}},
};

const FSpecifierTable PropertySpecifiers = {
	{"BlueprintAssignable", {"CPF_BlueprintAssignable"}},
	{"BlueprintReadOnly", {"CPF_BlueprintVisible", "CPF_BlueprintReadOnly"}},
	{"BlueprintReadWrite", {"CPF_BlueprintVisible"}},
	{"Category=", {}},
	{"EditAnywhere", {"CPF_Edit"}},
};

const FSpecifierTable FunctionSpecifiers = {
	{"BlueprintCallable", {"FUNC_BlueprintCallable"}},
	{"BlueprintImplementableEvent", {"FUNC_BlueprintEvent"}},
	{"Category=", {}},
};

struct FSpecifiers
{
	FFlagSet Flags;

	/** Has every specifier that was given, with an empty text for one that takes no value. */
	std::map<std::string, std::string> Values;
};

/** The names of one type's members or of one list's parameters, in lower case. */
using FTakenNames = std::set<std::string>;

// Matches whole words only. SkipToken and ExpectWord refuse such a word, so markup that the parser
// does not handle stops the tool instead of being passed over.
bool IsMarkup(const std::string& Word)
{
	static const std::regex Markup(
		"U(CLASS|STRUCT|PROPERTY|FUNCTION|ENUM|INTERFACE|DELEGATE|PARAM|META)|GENERATED_\\w*BODY|DECLARE_DYNAMIC_\\w+");
	return std::regex_match(Word, Markup);
}

class FParser
{
public:
	explicit FParser(const FSourceFile& Header) : Path(Header.Path), Tokens(Tokenize(Header)) {}

	std::vector<FTypeDeclaration> Parse()
	{
		std::vector<FTypeDeclaration> Types;
		while (!Peek().Text.empty())
		{
			// Type markup inside braces, as in a namespace, falls through to SkipToken, which
			// refuses it.
			if (BraceDepth == 0 && AcceptMarkup("USTRUCT"))
			{
				Types.push_back(ParseRecord());
			}
			else if (BraceDepth == 0 && AcceptMarkup("UCLASS"))
			{
				Types.push_back(ParseClass());
			}
			else if (BraceDepth == 0 && AcceptMarkup("DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams"))
			{
				Types.push_back(ParseEvent());
			}
			else
			{
				SkipToken();
			}
		}
		return Types;
	}

private:
	const FToken& Peek() const { return Tokens[Position]; }

	void Require(bool bCondition, const std::string& Reason) const
	{
		if (!bCondition)
		{
			throw FMarkupError(Path, Peek().Line, Reason);
		}
	}

	bool Accept(const std::string& Text)
	{
		const bool bMatches = Peek().Text == Text;
		Position += bMatches ? 1 : 0;
		return bMatches;
	}

	void Expect(const std::string& Text)
	{
		// A failed Accept does not move, so the message names the token that did not match.
		Require(Accept(Text), "expected '" + Text + "', not '" + Peek().Text + "'");
	}

	std::string ExpectWord()
	{
		Require(Peek().IsWord() && !IsMarkup(Peek().Text), "expected a name, not '" + Peek().Text + "'");
		return Tokens[Position++].Text;
	}

	std::string ExpectNewName(FTakenNames& Taken)
	{
		// The set holds lower-case names: after Count, a member COUNT is refused, since both are
		// entered as "count".
		Require(Taken.insert(ToLowerAscii(Peek().Text)).second,
			"the name " + Peek().Text + " is taken, as reflected names ignore case");
		return ExpectWord();
	}

	bool AcceptMarkup(const std::string& Macro)
	{
		if (Peek().Text == Macro)
		{
			// Conditions are not evaluated here, so under an #if the parser could not tell whether
			// the declaration gets compiled.
			Require(ConditionDepth == 0, Macro + " is not supported under #if");
			Require(bSawGeneratedHeader, "include \"" + GetGeneratedHeader() + "\" before any markup");
		}
		return Accept(Macro);
	}

	std::string GetGeneratedHeader() const { return std::filesystem::path(Path).stem().string() + ".generated.h"; }

	/** Passes over what is not reflected, keeping track of where in the file it is. */
	void SkipToken()
	{
		const FToken& Token = Peek();
		// Parse stops at the end token by itself, so this is met inside a body or an initial
		// value. It keeps Position from running past the list.
		Require(!Token.Text.empty(), "the file ends inside a declaration");
		Require(!IsMarkup(Token.Text), Token.Text + " is not supported here");
		if (Token.IsDirective())
		{
			const std::string Directive = std::regex_replace(Token.Text, std::regex("\\s"), "");
			// With white space gone, "# ifdef X" reads "#ifdefX". The prefix "#if" covers #ifdef
			// and #ifndef too, while #else and #elif leave the depth alone. A header inside an
			// #ifndef guard therefore stays at depth 1, where markup is refused.
			ConditionDepth += Directive.starts_with("#if") - Directive.starts_with("#endif");
			if (Directive.starts_with("#include"))
			{
				Require(!bSawGeneratedHeader, "\"" + GetGeneratedHeader() + "\" must be the last include");
				// Only the start is compared, so a comment after the include does no harm.
				bSawGeneratedHeader = Directive.starts_with("#include\"" + GetGeneratedHeader() + '"');
			}
		}
		// A brace within a literal does not count, because the literal is one token with its
		// quotes.
		BraceDepth += (Token.Text == "{") - (Token.Text == "}");
		++Position;
	}

	FSpecifiers ParseSpecifiers(const FSpecifierTable& Table)
	{
		FSpecifiers Specifiers;
		Expect("(");
		for (bool bMore = Peek().Text != ")"; bMore; bMore = Accept(","))
		{
			const std::string Name = ExpectWord();
			const bool bHasValue = Accept("=");
			// The table's key tells whether a value is due: Category="A" is looked up as
			// "Category=", so a bare Category is refused, and so is Abstract=A.
			const auto Found = Table.find(bHasValue ? Name + '=' : Name);
			Require(Found != Table.end(), "the specifier " + Name + " is not supported here");
			Specifiers.Flags.insert(Found->second.begin(), Found->second.end());
			std::string& Value = Specifiers.Values[Name];
			if (bHasValue)
			{
				Value = Peek().Text.starts_with('"') ? Tokens[Position++].Text : ExpectWord();
			}
		}
		Expect(")");
		return Specifiers;
	}

	/** Reads the name of a type, after the export macro if there is one. */
	FTypeDeclaration StartType(EKind Kind, FFlagSet Flags)
	{
		FTypeDeclaration Type;
		Type.Kind = Kind;
		Type.Flags = std::move(Flags);
		Type.Path = Path;
		Type.Line = Peek().Line;
		// Accept comes before the test of the kind, so the macro is stepped over for records and
		// events as well, though only a class gets the flag.
		if (Peek().Text.ends_with("_API") && Accept(Peek().Text) && Kind == EKind::Class)
		{
			Type.Flags.insert("CLASS_RequiredAPI");
		}
		const char Prefix = Kind == EKind::Class ? 'U' : 'F';
		Require(Peek().Text.starts_with(Prefix), "the name " + Peek().Text + " must start with " + Prefix);
		Type.Name = ExpectWord();
		return Type;
	}

	FTypeDeclaration ParseRecord()
	{
		const FSpecifiers Specifiers = ParseSpecifiers(RecordSpecifiers);
		Expect("struct");
		FTypeDeclaration Record = StartType(EKind::Record, Specifiers.Flags);
		Record.Flags.insert("STRUCT_Native");
		ParseBody(Record);
		return Record;
	}

	FTypeDeclaration ParseClass()
	{
		FSpecifiers Specifiers = ParseSpecifiers(ClassSpecifiers);
		Expect("class");
		FTypeDeclaration Class = StartType(EKind::Class, Specifiers.Flags);
		Class.Flags.insert({"CLASS_Native", "CLASS_MatchedSerializers"});
		// Without a Config specifier, the lookup adds an empty text, and ConfigName stays empty.
		Class.ConfigName = Specifiers.Values["Config"];
		// One public base is required. A second one fails in ParseBody, which expects the opening
		// brace next.
		Expect(":");
		Expect("public");
		Class.BaseName = ExpectWord();
		ParseBody(Class);
		return Class;
	}

	FTypeDeclaration ParseEvent()
	{
		Expect("(");
		FTypeDeclaration Event = StartType(EKind::Event, {"FUNC_MulticastDelegate"});
		FTakenNames Parameters;
		// A parameter's type and name are separate macro arguments, so a comma stands between
		// them, as in (FOnDone, int32, Code).
		while (Accept(","))
		{
			FVariableDeclaration Parameter = ParseParameterType();
			Expect(",");
			Parameter.Name = ExpectNewName(Parameters);
			Event.Properties.push_back(Parameter);
		}
		Expect(")");
		return Event;
	}

	void ParseBody(FTypeDeclaration& Type)
	{
		Expect("{");
		Type.BodyLine = Peek().Line;
		Expect("GENERATED_BODY");

		FTakenNames Members;
		bool bPublic = Type.Kind == EKind::Record;
		// Expect took the opening brace without counting it, so the depth is set by hand.
		// SkipToken brings it to 0 at the closing brace, which ends the loop and lets Parse see
		// the next type.
		for (BraceDepth = 1; BraceDepth > 0;)
		{
			// Deeper down the word is left empty, so the access labels of a nested type do not
			// change bPublic, and markup there reaches SkipToken, which refuses it.
			const std::string Word = BraceDepth == 1 ? Peek().Text : "";
			// The colon tells a label from a base list such as "struct A : public B". The end
			// token follows any word, so looking one ahead stays within the list.
			if ((Word == "public" || Word == "protected" || Word == "private") && Tokens[Position + 1].Text == ":")
			{
				bPublic = Word == "public";
			}
			if (Word != "UPROPERTY" && (Word != "UFUNCTION" || Type.Kind != EKind::Class))
			{
				SkipToken();
				continue;
			}

			Require(bPublic, Word + " is supported only on public members");
			AcceptMarkup(Word);
			if (Word == "UPROPERTY")
			{
				Type.Properties.push_back(ParseProperty(Members));
			}
			else
			{
				Type.Functions.push_back(ParseFunction(Members));
			}
		}
	}

	// For TSubclassOf<UItem> the type name becomes UItem, and the form records the wrapper. Other
	// templates are refused.
	FVariableDeclaration ParseType()
	{
		FVariableDeclaration Variable;
		Variable.Line = Peek().Line;
		Variable.TypeName = ExpectWord();
		if (Accept("<"))
		{
			Require(Variable.TypeName == "TSubclassOf", "the type " + Variable.TypeName + " is not supported");
			Variable.Form = EForm::SubclassOf;
			Variable.TypeName = ExpectWord();
			Expect(">");
		}
		else if (Accept("*"))
		{
			Variable.Form = EForm::Pointer;
		}
		return Variable;
	}

	FVariableDeclaration ParseParameterType()
	{
		const bool bConst = Accept("const");
		FVariableDeclaration Parameter = ParseType();
		// The two must come together: "const FString&" and "int32" pass, while "FString&" and
		// "const int32" are refused.
		Require(Accept("&") == bConst, "a parameter must be a value or a const reference");
		Parameter.Flags = bConst ? FFlagSet{"CPF_Parm", "CPF_ConstReferenceParm"} : FFlagSet{"CPF_Parm"};
		return Parameter;
	}

	FVariableDeclaration ParseProperty(FTakenNames& Members)
	{
		const FSpecifiers Specifiers = ParseSpecifiers(PropertySpecifiers);
		// The names are compared because the flags cannot tell: those of BlueprintReadOnly include
		// the one of BlueprintReadWrite.
		Require(!Specifiers.Values.contains("BlueprintReadOnly") || !Specifiers.Values.contains("BlueprintReadWrite"),
			"a property cannot be both BlueprintReadOnly and BlueprintReadWrite");
		FVariableDeclaration Property = ParseType();
		Property.Name = ExpectNewName(Members);
		Property.Flags = Specifiers.Flags;
		if (Accept("="))
		{
			SkipInitialValue();
		}
		Expect(";");
		return Property;
	}

	/** The value is the compiler's business, but a member declared after it would go unreflected. */
	void SkipInitialValue()
	{
		// Stops in front of the semicolon, which ParseProperty expects. In "= FPoint(1, 2);" the
		// comma is at depth 1 and passes, but in "= 1, B = 2;" it is at depth 0 and is refused.
		// Angle brackets do not count as depth.
		for (int Depth = 0; Depth > 0 || Peek().Text != ";"; SkipToken())
		{
			const std::string& Text = Peek().Text;
			Require(Depth > 0 || Text != ",",
				"a UPROPERTY declares only one member; a value with a comma needs parentheses");
			Depth += (Text == "(" || Text == "{") - (Text == ")" || Text == "}");
		}
	}

	FFunctionDeclaration ParseFunction(FTakenNames& Members)
	{
		FFunctionDeclaration Function;
		Function.Flags = ParseSpecifiers(FunctionSpecifiers).Flags;
		const bool bIsEvent = Function.Flags.contains("FUNC_BlueprintEvent");
		// An event gets neither flag, and as "virtual" is not accepted for it, the word fails at
		// the expected "void".
		if (!bIsEvent)
		{
			Function.Flags.insert("FUNC_Native");
			if (!Accept("virtual"))
			{
				Function.Flags.insert("FUNC_Final");
			}
		}
		Expect("void");
		Function.Name = ExpectNewName(Members);
		Expect("(");
		// Parameters have a set of their own, so one may share its name with a member of the
		// class.
		FTakenNames Parameters;
		for (bool bMore = Peek().Text != ")"; bMore; bMore = Accept(","))
		{
			Require(!bIsEvent, "parameters are not supported on a BlueprintImplementableEvent");
			Function.Parameters.push_back(ParseParameterType());
			Function.Parameters.back().Name = ExpectNewName(Parameters);
		}
		Expect(")");
		Expect(";");
		return Function;
	}

	const std::string Path;
	// Ends with an empty token, which Peek returns once the text is used up.
	const std::vector<FToken> Tokens;
	std::size_t Position = 0;
	// Counted by SkipToken alone, so a brace taken by Expect must be accounted for by the caller.
	int BraceDepth = 0;
	int ConditionDepth = 0;
	bool bSawGeneratedHeader = false;
};
}

std::vector<FTypeDeclaration> ParseHeader(const FSourceFile& Header)
{
	return FParser(Header).Parse();
}
