#include "UObject/Object.h"

#include "Host/Glue.h"
#include "ObjectTable.h"
#include "UObject/UObjectGlobals.h"

TMulticastDelegate<const FString&> FCoreUObjectDelegates::PreLoadMap;
TMulticastDelegate<UWorld*> FCoreUObjectDelegates::PostLoadMapWithWorld;

static UField* GetCoreUObjectPackage()
{
	static UPackage* Held = nullptr;
	return BuildPackage(Held, {"/Script/CoreUObject", {}});
}

UObject::~UObject() = default;

UClass* UObject::StaticClass()
{
	static UClass* Held = nullptr;
	static const FClassDescription Description = {
		.Struct = {&GetCoreUObjectPackage, "Object", CLASS_Native | CLASS_Abstract, nullptr, {}},
		.GetSuperClass = nullptr,
		.ConfigName = "Engine",
		.Construct = [] { return new UObject; },
		.NativeFunctions = {},
		.Functions = {},
	};
	return BuildClass(Held, Description);
}

UClass* UObject::GetClass() const
{
	// Packages and types are not reflected themselves, and count as plain objects.
	return ObjectClass ? ObjectClass : StaticClass();
}

bool UObject::IsA(const UClass* Base) const
{
	return GetClass()->IsChildOf(Base);
}

void UObject::MarkPendingKill()
{
	FObjectTable::Get().GetSlot(*this).bPendingKill = true;
}

UFunction* UObject::FindFunctionChecked(FName FunctionName) const
{
	UFunction* const Function = GetClass()->FindFunctionByName(FunctionName);
	HOST_CHECK(Function, GetClass()->GetPathName() + " has no function " + FunctionName.ToUtf8());
	return Function;
}

void UObject::ProcessEvent(UFunction* Function, void* Parameters)
{
	FFrame Stack = FFrame::FromBlock(*Function, Parameters);
	Function->Invoke(this, Stack);
}

/** Creates an object whose editable properties are those of the template, an object of its class or of the base. */
static UObject* ConstructFromTemplate(UClass& Class, UObject* Outer, FName Name, const UObject* Template)
{
	UObject* const Object = FObjectTable::Get().Add(std::unique_ptr<UObject>(Class.Construct()), &Class, Outer, Name);
	if (Template)
	{
		for (const FProperty& Property : Template->GetClass()->Properties)
		{
			if (Property.Flags & CPF_Edit)
			{
				Property.Ops->Copy(Property.GetAddress(Object), Property.GetAddress(Template), 1);
			}
		}
	}
	return Object;
}

UObject* UClass::GetDefaultObject()
{
	if (!DefaultObject)
	{
		// A native class's defaults are what its constructor sets.
		const UObject* const Template = (Flags & CLASS_Native) ? nullptr : SuperClass->GetDefaultObject();
		DefaultObject = ConstructFromTemplate(*this, GetOuter(), "Default", Template);
	}
	return DefaultObject;
}

UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name)
{
	HOST_CHECK(!(Class->Flags & CLASS_Abstract), Class->GetPathName() + " is abstract");
	return ConstructFromTemplate(*Class, Outer, Name, Class->GetDefaultObject());
}
