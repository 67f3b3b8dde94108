#pragma once

#include "HeaderTool.h"

#include <set>
#include <string>
#include <vector>

/** The names of the flags, as the glue spells them. */
using FFlagSet = std::set<std::string>;

/** A property or a parameter. */
struct FVariableDeclaration
{
	enum class EForm
	{
		Value,
		Pointer,
		SubclassOf,
	};

	std::string TypeName;
	EForm Form = EForm::Value;
	std::string Name;
	FFlagSet Flags;
	int Line = 0;
};

struct FFunctionDeclaration
{
	std::string Name;
	FFlagSet Flags;
	std::vector<FVariableDeclaration> Parameters;
};

struct FTypeDeclaration
{
	enum class EKind
	{
		Record,
		Class,
		Event,
	};

	EKind Kind = EKind::Record;

	/** With its prefix. */
	std::string Name;

	std::string BaseName;
	std::string ConfigName;
	FFlagSet Flags;

	/** For an event, its parameters. */
	std::vector<FVariableDeclaration> Properties;

	std::vector<FFunctionDeclaration> Functions;
	std::string Path;
	int Line = 0;

	/** The line of GENERATED_BODY(). */
	int BodyLine = 0;
};

/** The reflected types of a header, in declared order. Throws FMarkupError. */
std::vector<FTypeDeclaration> ParseHeader(const FSourceFile& Header);
