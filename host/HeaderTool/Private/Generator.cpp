/*
 * Turns the type declarations parsed from a module's headers into C++ glue: a .generated.h for
 * each header, and one .gen.cpp for the module. GenerateGlue declares all the types before it
 * writes the first, so a type can refer to one from a later header. While FSourceWriter writes, it
 * gathers the includes, the body and the list of event signatures. Finish joins them last, as only
 * then are the includes and signatures complete. Markup that cannot be turned into glue throws
 * FMarkupError.
 */
#include "HeaderTool.h"
#include "Parser.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace
{
using EKind = FTypeDeclaration::EKind;
using EForm = FVariableDeclaration::EForm;
using FVariables = std::vector<FVariableDeclaration>;

// An empty range gives empty text, so callers can put the result between brackets as it is.
template <typename RangeType, typename SpellerType>
std::string Join(const RangeType& Range, const char* Separator, SpellerType Spell)
{
	std::string Text;
	for (const auto& Element : Range)
	{
		Text += (Text.empty() ? "" : Separator) + Spell(Element);
	}
	return Text;
}

// Escapes nothing, so it suits names and plain paths but not text with quotes or backslashes.
std::string Quote(const std::string& Text)
{
	return '"' + Text + '"';
}

std::string SpellFlags(const FFlagSet& Flags)
{
	// An empty set still fills a place in a positional initialiser, so it has to be spelled as 0.
	return Flags.empty() ? "0" : Join(Flags, " | ", [](const std::string& Flag) { return Flag; });
}

/** The declaration of a member or a local that holds the variable's value. */
std::string SpellDeclaration(const FVariableDeclaration& Variable)
{
	// TypeName is the bare class in this form, so the wrapper is put back here, as the star is for
	// a pointer below.
	if (Variable.Form == EForm::SubclassOf)
	{
		return "TSubclassOf<" + Variable.TypeName + "> " + Variable.Name;
	}
	return Variable.TypeName + (Variable.Form == EForm::Pointer ? "* " : " ") + Variable.Name;
}

std::string GetBuilderName(const FTypeDeclaration& Type)
{
	// Indexed by Kind, so these must stay in the order of EKind's values: record, class, event.
	const char* const Names[] = {"::StaticStruct", "::StaticClass", "::StaticSignature"};
	return Type.Name + Names[static_cast<int>(Type.Kind)];
}

// Wraps the builder in a lambda because a pointer to a function returning UClass* does not convert
// to one returning UStruct*. Builder may also be an expression: "new UFoo" becomes new UFoo().
std::string SpellGetter(const char* ResultType, const std::string& Builder)
{
	return "[]() -> " + std::string(ResultType) + "* { return " + Builder + "(); }";
}

std::string GetStem(const std::string& Path)
{
	return std::filesystem::path(Path).stem().string();
}

std::string WriteHeader(const std::string& FileId, const std::vector<FTypeDeclaration>& Types)
{
	std::ostringstream Out;
	Out << "#pragma once\n\n#include \"UObject/ObjectMacros.h\"\n#include \"UObject/ScriptDelegates.h\"\n\n";
	for (const FTypeDeclaration& Type : Types)
	{
		// The file and line in the name keep the macros of several types in one header apart:
		// FileId Game_Foo and BodyLine 12 give Game_Foo_12_GENERATED_BODY. An event gets no macro.
		const std::string Define = "#define " + FileId + "_" + std::to_string(Type.BodyLine) + "_GENERATED_BODY ";
		if (Type.Kind == EKind::Record)
		{
			Out << Define << "static UScriptStruct* StaticStruct();\n";
		}
		else if (Type.Kind == EKind::Class)
		{
			// The macro ends in private, the access that a class starts with, so the members after
			// it are private unless marked otherwise.
			Out << Define << "public: using Super = " << Type.BaseName << "; static UClass* StaticClass(); private:\n";
		}
	}
	// Headers included earlier leave their own id defined, hence the undef. The last generated
	// header to be included wins, so a header must include its own after the others.
	Out << "\n#undef CURRENT_FILE_ID\n#define CURRENT_FILE_ID " << FileId << "\n";
	return Out.str();
}

/** Checks the use of types across a module, and writes its one source file. */
class FSourceWriter
{
public:
	FSourceWriter()
	{
		// Seeded by hand, so that a class can name UObject as its base without any parsed header
		// declaring it.
		FTypeDeclaration& Object = KnownTypes["UObject"];
		Object.Kind = EKind::Class;
		Object.Name = "UObject";
		Object.Path = "UObject/Object.h";
	}

	void Declare(const FTypeDeclaration& Type)
	{
		// Names are unique across kinds, and across the known headers as well as the module's own.
		if (!KnownTypes.emplace(Type.Name, Type).second)
		{
			throw FMarkupError(Type.Path, Type.Line, Type.Name + " is declared twice");
		}
	}

	void Write(const FTypeDeclaration& Type)
	{
		Includes.insert(Type.Path);
		if (Type.Kind == EKind::Event)
		{
			// An event gets no registration object. The package's list of signatures refers to it
			// instead.
			WriteEvent(Type);
			return;
		}

		Type.Kind == EKind::Class ? WriteClass(Type) : WriteRecord(Type);
		Out << "static const FTypeRegistration Registration_" << Type.Name << "("
			<< SpellGetter("UStruct", GetBuilderName(Type)) << ");\n\n";
	}

	std::string Finish(const std::string& Module)
	{
		// The package's builder comes last because Signatures grows with each event written. The
		// forward declaration placed ahead of the body lets the earlier builders take its address.
		WriteBuilder("static UField* GetPackage", "Package", "FPackageDescription",
			Quote("/Script/" + Module) + ", {" + Signatures + "}");
		// The diagnostic is turned off because the tables use offsetof on classes that are not of
		// standard layout.
		return Join(Includes, "", [](const std::string& Path) { return "#include " + Quote(Path) + "\n"; }) +
			"\n#pragma GCC diagnostic ignored \"-Winvalid-offsetof\"\n\nstatic UField* GetPackage();\n\n" + Out.str();
	}

private:
	/** Null unless a type of that name and kind is known. If it is, the source includes its header. */
	const FTypeDeclaration* UseType(const std::string& Name, EKind Kind)
	{
		const auto Found = KnownTypes.find(Name);
		if (Found == KnownTypes.end() || Found->second.Kind != Kind)
		{
			return nullptr;
		}
		Includes.insert(Found->second.Path);
		return &Found->second;
	}

	/** The variable's EPropertyType, and the reflected type that it refers to if any. */
	std::pair<std::string, const FTypeDeclaration*> Resolve(
		const FVariableDeclaration& Variable, const FTypeDeclaration& Owner)
	{
		static const std::map<std::string, std::string> Scalars = {
			{"bool", "Bool"}, {"int32", "Int"}, {"FString", "String"}};

		// A case that fails its test falls through to the throw at the end: an unknown type, a
		// pointer or class reference inside a record, or an event that is not a member of a class.
		if (Variable.Form != EForm::Value)
		{
			// The collector does not look into records.
			if (const auto* const Class = UseType(Variable.TypeName, EKind::Class);
				Class && Owner.Kind != EKind::Record)
			{
				return {Variable.Form == EForm::Pointer ? "Object" : "Class", Class};
			}
		}
		else if (Scalars.contains(Variable.TypeName))
		{
			return {Scalars.at(Variable.TypeName), nullptr};
		}
		else if (const auto* const Record = UseType(Variable.TypeName, EKind::Record))
		{
			return {"Struct", Record};
		}
		else if (const auto* const Event = UseType(Variable.TypeName, EKind::Event);
				 Event && Owner.Kind == EKind::Class && !Variable.Flags.contains("CPF_Parm"))
		{
			// A function's parameters are resolved with its class as the owner, so CPF_Parm is
			// what tells them from the class's own members.
			return {"Event", Event};
		}
		throw FMarkupError(Owner.Path, Variable.Line, "the type of " + Variable.Name + " is not supported here");
	}

	/** The container is the native type of which the variables are members. */
	std::string DescribeProperties(
		const FVariables& Variables, const std::string& Container, const FTypeDeclaration& Owner)
	{
		std::ostringstream Table;
		for (const FVariableDeclaration& Variable : Variables)
		{
			const auto [Type, Target] = Resolve(Variable, Owner);
			// A copy, as the flag added below belongs to the output and not to the parsed
			// declaration.
			FFlagSet Flags = Variable.Flags;
			if (Type == "Event")
			{
				Flags.insert("CPF_InstancedReference");
			}
			else if (Flags.contains("CPF_BlueprintAssignable"))
			{
				throw FMarkupError(Owner.Path, Variable.Line, "only an event can be BlueprintAssignable");
			}
			// An int32 Score without flags in UFoo gives the row {"Score", EPropertyType::Int, 0,
			// offsetof(UFoo, Score), GetValueOps<decltype(UFoo::Score)>(), nullptr}. A property
			// that refers to a reflected type ends with a getter for it instead of the null.
			Table << "\t\t{" << Quote(Variable.Name) << ", EPropertyType::" << Type << ", " << SpellFlags(Flags)
				  << ", offsetof(" << Container << ", " << Variable.Name << "), GetValueOps<decltype(" << Container
				  << "::" << Variable.Name << ")>(), "
				  << (Target ? SpellGetter("UStruct", GetBuilderName(*Target)) : "nullptr") << "},\n";
		}
		return "{\n" + Table.str() + "\t}";
	}

	// The result is a positional initialiser, so the order of its parts must follow the fields of
	// FStructDescription. WriteClass is the caller that leaves ValueType empty, and so gets null
	// for the value operations.
	static std::string DescribeStruct(const std::string& Outer, const std::string& Name, const FFlagSet& Flags,
		const std::string& ValueType, const std::string& Properties)
	{
		const std::string Ops = ValueType.empty() ? "nullptr" : "GetValueOps<" + ValueType + ">()";
		return Outer + ", " + Quote(Name) + ", " + SpellFlags(Flags) + ", " + Ops + ", " + Properties;
	}

	void WriteBuilder(
		const std::string& Head, const std::string& What, const char* DescriptionType, const std::string& Description)
	{
		// Both statics last as long as the program, so each call hands over the same Held and
		// Description. With "Class" for What, the text declares a UClass* and returns
		// BuildClass(Held, Description).
		Out << Head << "()\n{\n\tstatic U" << What << "* Held = nullptr;\n\tstatic const " << DescriptionType
			<< " Description = {" << Description << "};\n\treturn Build" << What << "(Held, Description);\n}\n\n";
	}

	void WriteRecord(const FTypeDeclaration& Record)
	{
		// The description drops the first letter of the native name: FScore is described as Score,
		// while the C++ text goes on using FScore.
		WriteBuilder("UScriptStruct* " + GetBuilderName(Record), "ScriptStruct", "FStructDescription",
			DescribeStruct("&GetPackage", Record.Name.substr(1), Record.Flags, Record.Name,
				DescribeProperties(Record.Properties, Record.Name, Record)));
	}

	void WriteEvent(const FTypeDeclaration& Event)
	{
		// An event's parameters are described as members of the FParameters nested in its delegate
		// type. FOnDone itself is described as OnDone__DelegateSignature.
		const std::string Block = Event.Name + "::FParameters";
		WriteBuilder("UFunction* " + GetBuilderName(Event), "Function", "FStructDescription",
			DescribeStruct("&GetPackage", Event.Name.substr(1) + "__DelegateSignature", Event.Flags, Block,
				DescribeProperties(Event.Properties, Block, Event)));
		// Each entry ends in a comma, which a braced list allows after its last element. The entry
		// points and builders of a class rely on this too.
		Signatures += "&" + GetBuilderName(Event) + ", ";
	}

	// Takes a copy, as it adds a flag and reorders the functions for the output alone.
	void WriteClass(FTypeDeclaration Class)
	{
		// Besides checking the base, this call brings in its header, which the derived class
		// needs.
		if (!UseType(Class.BaseName, EKind::Class))
		{
			throw FMarkupError(Class.Path, Class.Line, "the base " + Class.BaseName + " is not a reflected class");
		}
		for (const FVariableDeclaration& Property : Class.Properties)
		{
			if (UseType(Property.TypeName, EKind::Event))
			{
				// Goes with the CPF_InstancedReference that DescribeProperties puts on an event
				// property, so that the class is marked as well as the property.
				Class.Flags.insert("CLASS_HasInstancedReference");
			}
		}

		std::ranges::sort(Class.Functions, {}, &FFunctionDeclaration::Name);
		std::string EntryPoints;
		std::string Builders;
		for (const FFunctionDeclaration& Function : Class.Functions)
		{
			const std::string Id = Class.Name + "_" + Function.Name;
			// The function's text has to precede the class's builder, which takes the addresses of
			// the static functions written here.
			WriteFunction(Class, Function, Id);
			// Each function has a builder, but only a native one has an Exec_ function to list.
			EntryPoints +=
				Function.Flags.contains("FUNC_Native") ? "{" + Quote(Function.Name) + ", &Exec_" + Id + "}, " : "";
			Builders += "&Build_" + Id + ", ";
		}

		const std::string Struct = DescribeStruct("&GetPackage", Class.Name.substr(1), Class.Flags, "",
			DescribeProperties(Class.Properties, Class.Name, Class));
		// The table becomes the body of a member of the class, so offsetof and decltype may name
		// private properties, and Super means this class's base.
		WriteBuilder("UClass* " + GetBuilderName(Class), "Class", "FClassDescription",
			"{" + Struct + "},\n\t\t&Super::StaticClass, " +
				(Class.ConfigName.empty() ? "nullptr" : Quote(Class.ConfigName)) + ", " +
				SpellGetter("UObject", "new " + Class.Name) + ",\n\t\t{" + EntryPoints + "},\n\t\t{" + Builders + "}");
	}

	void WriteFunction(const FTypeDeclaration& Class, const FFunctionDeclaration& Function, const std::string& Id)
	{
		const FVariables& Parameters = Function.Parameters;
		const std::string Block = "FParameters_" + Id;
		// Written even when there are no parameters, as the description names this type in
		// GetValueOps.
		Out << "struct " << Block << " { "
			<< Join(Parameters, " ", [](const auto& Parameter) { return SpellDeclaration(Parameter) + ";"; })
			<< " };\n\n";

		if (Function.Flags.contains("FUNC_Native"))
		{
			// The parameters are read from the stack in the order of their declaration, and Finish
			// follows before the call. For Add(int32 A) in UFoo the text steps into Locals.A and
			// then calls Add(Locals.A). Exec_ is a free function, so the method that it calls must
			// be public.
			Out << "static void Exec_" << Id << "(UObject* Context, FFrame& Stack, void*)\n{\n\t" << Block
				<< " Locals{};\n"
				<< Join(Parameters, "",
					   [](const auto& Parameter) { return "\tStack.Step(&Locals." + Parameter.Name + ");\n"; })
				<< "\tStack.Finish();\n\tstatic_cast<" << Class.Name << "*>(Context)->" << Function.Name << "("
				<< Join(Parameters, ", ", [](const auto& Parameter) { return "Locals." + Parameter.Name; })
				<< ");\n}\n\n";
		}
		else
		{
			// Supplies the C++ body of a function that is not native. It is spelled as void with
			// an empty parameter list, so the declaration must have neither a result nor
			// parameters.
			Out << "static const FName Name_" << Id << "(" << Quote(Function.Name) << ");\n\nvoid " << Class.Name
				<< "::" << Function.Name << "()\n{\n\tProcessEvent(FindFunctionChecked(Name_" << Id
				<< "), nullptr);\n}\n\n";
		}

		// A function's outer is its class, whose description in turn lists this builder. Each side
		// holds a function to call later, not the finished object, so neither has to exist first.
		WriteBuilder("static UFunction* Build_" + Id, "Function", "FStructDescription",
			DescribeStruct(SpellGetter("UField", GetBuilderName(Class)), Function.Name, Function.Flags, Block,
				DescribeProperties(Parameters, Block, Class)));
	}

	// UseType returns pointers into this map, and a std::map keeps them valid when more types are
	// added.
	std::map<std::string, FTypeDeclaration> KnownTypes;
	std::set<std::string> Includes = {"Host/Glue.h"};
	std::string Signatures;
	std::ostringstream Out;
};
}

std::map<std::string, std::string> GenerateGlue(
	const std::string& Module, const std::vector<FSourceFile>& Headers, const std::vector<FSourceFile>& KnownHeaders)
{
	FSourceWriter Source;
	for (const FSourceFile& Header : KnownHeaders)
	{
		// Known headers are only declared: the module may use their types, but no glue is written
		// for them.
		std::ranges::for_each(ParseHeader(Header), [&](const FTypeDeclaration& Type) { Source.Declare(Type); });
	}

	std::map<std::string, std::string> Files;
	std::vector<FTypeDeclaration> ModuleTypes;
	for (const FSourceFile& Header : Headers)
	{
		const std::vector<FTypeDeclaration> Types = ParseHeader(Header);
		const std::string FileId = Module + "_" + GetStem(Header.Path);
		// The key is the bare file name, so A/Foo.h and B/Foo.h would both claim Foo.generated.h,
		// and the second is refused.
		if (!Files.emplace(GetStem(Header.Path) + ".generated.h", WriteHeader(FileId, Types)).second)
		{
			throw FMarkupError(Header.Path, 1, "another header of this module has the same name");
		}
		ModuleTypes.insert(ModuleTypes.end(), Types.begin(), Types.end());
	}

	std::ranges::for_each(ModuleTypes, [&](const FTypeDeclaration& Type) { Source.Declare(Type); });
	std::ranges::for_each(ModuleTypes, [&](const FTypeDeclaration& Type) { Source.Write(Type); });
	Files[Module + ".gen.cpp"] = Source.Finish(Module);
	return Files;
}
