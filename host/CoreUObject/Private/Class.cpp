#include "UObject/Class.h"

#include "Host/Text.h"
#include "Host/Types.h"
#include "ObjectTable.h"
#include "UObject/StrongObjectPtr.h"

static std::vector<UField*>& GetFieldList()
{
	static std::vector<UField*> Fields;
	return Fields;
}

const std::vector<UField*>& GetAllFields()
{
	return GetFieldList();
}

UField* FindFieldByPath(std::string_view Path)
{
	// The newest first: a Blueprint that was defined again may have a predecessor that is still to be collected.
	const auto Found = std::find_if(GetAllFields().rbegin(), GetAllFields().rend(),
		[&](const UField* Field) { return EqualsIgnoringAsciiCase(Field->GetPathName(), Path); });
	return Found != GetAllFields().rend() ? *Found : nullptr;
}

void AdoptField(std::unique_ptr<UField> Field, UField* Outer, FName Name)
{
	FObjectTable::Get().Add(std::move(Field), nullptr, Outer, Name);
}

UField::UField()
{
	GetFieldList().push_back(this);
}

UField::~UField()
{
	std::erase(GetFieldList(), this);
}

// Defined here so that the virtual tables are too, with the type information that a game module is compiled without.
UPackage::~UPackage() = default;
UStruct::~UStruct() = default;
UScriptStruct::~UScriptStruct() = default;
UFunction::~UFunction() = default;
UClass::~UClass() = default;

std::string UField::GetPathName() const
{
	const auto* const Owner = static_cast<const UField*>(GetOuter());
	const std::string Prefix = Owner ? Owner->GetPathName() + (Owner->GetOuter() ? ":" : ".") : "";
	return Prefix + GetFName().ToUtf8();
}

const FProperty* UStruct::FindProperty(FName Name) const
{
	const auto Found = std::find_if(
		Properties.begin(), Properties.end(), [Name](const FProperty& Property) { return Property.Name == Name; });
	return Found != Properties.end() ? &*Found : nullptr;
}

void UFunction::Invoke(UObject* Context, FFrame& Stack)
{
	if (Body)
	{
		const TStrongObjectPtr<UFunction> Running(this); // The body may start a collection.
		Body(Context, Stack, nullptr);
	}
}

void UClass::SetSuperClass(UClass* Base)
{
	SuperClass = Base;
	Flags |= Base->Flags & CLASS_Inherit;
	Properties = Base->Properties;
	ConfigName = Base->ConfigName;
	Construct = Base->Construct;
}

bool UClass::IsChildOf(const UStruct* Base) const
{
	return this == Base || (SuperClass && SuperClass->IsChildOf(Base));
}

UFunction* UClass::FindFunctionByName(FName Name) const
{
	for (UFunction* const Function : Functions)
	{
		if (Function->GetFName() == Name)
		{
			return Function;
		}
	}
	return SuperClass ? SuperClass->FindFunctionByName(Name) : nullptr;
}
