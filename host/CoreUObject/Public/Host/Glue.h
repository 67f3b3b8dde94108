#pragma once

// What the header tool's output is written in.

#include "UObject/Class.h"
#include "UObject/Stack.h"

#include <vector>

struct FPropertyDescription
{
	const char* Name;
	EPropertyType Type;
	uint32 Flags;
	std::size_t Offset;
	const FValueOps* Ops;
	UStruct* (*GetTarget)();
};

struct FStructDescription
{
	UField* (*GetOuter)();
	const char* Name;
	uint32 Flags;
	const FValueOps* Ops;
	std::vector<FPropertyDescription> Properties;
};

struct FClassDescription
{
	FStructDescription Struct;
	UClass* (*GetSuperClass)();

	/** Null to keep the base's. */
	const char* ConfigName;

	UObject* (*Construct)();
	std::vector<std::pair<const char*, UFunction::FEntryPoint>> NativeFunctions;
	std::vector<UFunction* (*)()> Functions;
};

struct FPackageDescription
{
	const char* Name;
	std::vector<UFunction* (*)()> Signatures;
};

// Each builds its object into Held on the first call, and returns that from then on. Whichever is asked first builds
// all that it needs.
UPackage* BuildPackage(UPackage*& Held, const FPackageDescription& Description);
UScriptStruct* BuildScriptStruct(UScriptStruct*& Held, const FStructDescription& Description);
UFunction* BuildFunction(UFunction*& Held, const FStructDescription& Description);
UClass* BuildClass(UClass*& Held, const FClassDescription& Description);

/** As a global, queues a type during static initialisation, for the host to build when it starts. */
struct FTypeRegistration
{
	explicit FTypeRegistration(UStruct* (*Builder)());
};
