#pragma once

#include "UObject/Object.h"
#include "UObject/ValueOps.h"

#include <functional>
#include <string>
#include <vector>

class FFrame;
class UStruct;

enum class EPropertyType
{
	Bool,
	Int,
	String,
	Struct,
	Object,
	Class,
	Event,
};

/** A field of a record or a class, or a parameter of a function. */
struct FProperty
{
	FName Name;
	EPropertyType Type;
	uint32 Flags;
	std::size_t Offset;
	const FValueOps* Ops;

	/** The record that it holds, the class that it is restricted to, or the event's signature. Otherwise null. */
	UStruct* Target;

	void* GetAddress(void* Container) const { return static_cast<uint8*>(Container) + Offset; }
	const void* GetAddress(const void* Container) const { return static_cast<const uint8*>(Container) + Offset; }
};

/** A package, or a type in one: what content finds by its path. Native ones last until the process ends. */
class UField : public UObject
{
public:
	UField();
	~UField() override;

	/** As in "/Script/Engine.GameInstance:ReceiveInit". */
	std::string GetPathName() const;

	/** Those of EPackageFlags, EStructFlags, EFunctionFlags or EClassFlags. */
	uint32 Flags = 0;
};

class UPackage : public UField
{
public:
	~UPackage() override;
};

class UStruct : public UField
{
public:
	~UStruct() override;

	const FProperty* FindProperty(FName Name) const;

	/** In declared order. Those of a class begin with its base's. */
	std::vector<FProperty> Properties;

	/** For the whole record, or the function's parameter block. Null for a class. */
	const FValueOps* Ops = nullptr;
};

/** A record. */
class UScriptStruct : public UStruct
{
public:
	~UScriptStruct() override;
};

/** A function or an event signature. Its properties are its parameters. */
class UFunction : public UStruct
{
public:
	using FEntryPoint = void (*)(UObject* Context, FFrame& Stack, void* Result);

	~UFunction() override;

	/** Does nothing for an event that has no body. */
	void Invoke(UObject* Context, FFrame& Stack);

	/** The native entry point, or the graph that a Blueprint gave the function. */
	std::function<void(UObject* Context, FFrame& Stack, void* Result)> Body;
};

class UClass : public UStruct
{
public:
	~UClass() override;

	/** Takes over all that a class inherits. */
	void SetSuperClass(UClass* Base);

	bool IsChildOf(const UStruct* Base) const;

	/** The most derived function of that name, or null. */
	UFunction* FindFunctionByName(FName Name) const;

	/** The object whose editable properties new objects start with. It is made on first demand. */
	UObject* GetDefaultObject();

	UClass* SuperClass = nullptr;
	FName ConfigName;
	UObject* (*Construct)() = nullptr;
	std::vector<std::pair<FName, UFunction::FEntryPoint>> NativeFunctions;

	/** Those that this class declares or overrides. */
	std::vector<UFunction*> Functions;

	UObject* DefaultObject = nullptr;
};
