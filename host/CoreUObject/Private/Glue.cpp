#include "Host/Glue.h"

#include "Host/Types.h"
#include "UObject/StrongObjectPtr.h"

namespace
{
std::vector<UStruct* (*)()>& GetRegistrations()
{
	static std::vector<UStruct* (*)()> Builders;
	return Builders;
}

template <typename T>
T* NewNativeField(UField* Outer, const char* Name, uint32 Flags)
{
	T* const Field = NewField<T>(Outer, Name);
	Field->Flags = Flags;
	ChangeRootCount(Field, +1);
	return Field;
}

/**
 * Creates the type unless it is held, and returns whether it did. The outer comes first, as building the outer may
 * build this very type; and the type is held before it is filled, as its properties may lead back to it.
 */
template <typename T>
bool CreateOnce(T*& Held, const FStructDescription& Description)
{
	UField* const Outer = Description.GetOuter();
	if (Held)
	{
		return false;
	}
	Held = NewNativeField<T>(Outer, Description.Name, Description.Flags);
	Held->Ops = Description.Ops;
	return true;
}

void AddProperties(UStruct& Struct, const FStructDescription& Description)
{
	for (const FPropertyDescription& Property : Description.Properties)
	{
		UStruct* const Target = Property.GetTarget ? Property.GetTarget() : nullptr;
		Struct.Properties.push_back(
			{Property.Name, Property.Type, Property.Flags, Property.Offset, Property.Ops, Target});
	}
}

void BindEntryPoint(UFunction& Function)
{
	for (const auto& [Name, EntryPoint] : static_cast<UClass*>(Function.GetOuter())->NativeFunctions)
	{
		if (Name == Function.GetFName())
		{
			Function.Body = EntryPoint;
		}
	}
	HOST_CHECK(Function.Body, Function.GetPathName() + " has no entry point");
}
}

UPackage* BuildPackage(UPackage*& Held, const FPackageDescription& Description)
{
	if (!Held)
	{
		Held = NewNativeField<UPackage>(nullptr, Description.Name, PKG_CompiledIn);
		for (const auto BuildSignature : Description.Signatures)
		{
			BuildSignature();
		}
	}
	return Held;
}

UScriptStruct* BuildScriptStruct(UScriptStruct*& Held, const FStructDescription& Description)
{
	if (CreateOnce(Held, Description))
	{
		AddProperties(*Held, Description);
	}
	return Held;
}

UFunction* BuildFunction(UFunction*& Held, const FStructDescription& Description)
{
	if (CreateOnce(Held, Description))
	{
		AddProperties(*Held, Description);
		if (Held->Flags & FUNC_Native)
		{
			BindEntryPoint(*Held);
		}
	}
	return Held;
}

UClass* BuildClass(UClass*& Held, const FClassDescription& Description)
{
	UClass* const Base = Description.GetSuperClass ? Description.GetSuperClass() : nullptr;
	if (!CreateOnce(Held, Description.Struct))
	{
		return Held;
	}

	if (Base)
	{
		// A class is given its constructor last, so a base without one is still being built, further up this call.
		HOST_CHECK(Base->Construct, Base->GetPathName() + " refers to its own subclass, which the host cannot build");
		Held->SetSuperClass(Base);
		Held->Construct = nullptr;
	}
	if (Description.ConfigName)
	{
		Held->ConfigName = Description.ConfigName;
	}
	Held->NativeFunctions.assign(Description.NativeFunctions.begin(), Description.NativeFunctions.end());
	AddProperties(*Held, Description.Struct);
	for (const auto BuildMember : Description.Functions)
	{
		Held->Functions.push_back(BuildMember());
	}
	Held->Construct = Description.Construct;
	return Held;
}

FTypeRegistration::FTypeRegistration(UStruct* (*Builder)())
{
	GetRegistrations().push_back(Builder);
}

void ProcessTypeRegistrations()
{
	for (const auto Build : GetRegistrations())
	{
		if (auto* const Class = dynamic_cast<UClass*>(Build()))
		{
			Class->GetDefaultObject();
		}
	}
}

void ReleaseDefaultObjects()
{
	for (UField* const Field : GetAllFields())
	{
		if (auto* const Class = dynamic_cast<UClass*>(Field))
		{
			Class->DefaultObject = nullptr;
		}
	}
}
