#include "Value.h"

#include "Host/Text.h"

#include <nlohmann/json.hpp>

static std::string QuoteJson(const std::string& Text)
{
	return nlohmann::json(Text).dump();
}

std::shared_ptr<void> MakeStorage(const FValueOps& Ops)
{
	HOST_CHECK(Ops.Alignment <= alignof(std::max_align_t), "The host cannot hold an over-aligned value");
	void* const Memory = ::operator new(Ops.Size);
	Ops.Construct(Memory);
	return {Memory,
		[&Ops](void* Value)
		{
			Ops.Destruct(Value);
			::operator delete(Value);
		}};
}

FValue::FValue(EPropertyType InType, const UStruct* InRecord, std::shared_ptr<void> InData)
	: Type(InType), Record(InRecord), Data(std::move(InData))
{
}

FValue::FValue(bool bValue) : FValue(EPropertyType::Bool, nullptr, std::make_shared<bool>(bValue)) {}

FValue::FValue(int32 Number) : FValue(EPropertyType::Int, nullptr, std::make_shared<int32>(Number)) {}

FValue::FValue(const FString& Text) : FValue(EPropertyType::String, nullptr, std::make_shared<FString>(Text)) {}

FValue::FValue(const std::string& Text) : FValue(FromUtf8(Text)) {}

FValue::FValue(UObject* Object) : FValue(EPropertyType::Object, nullptr, std::make_shared<UObject*>(Object)) {}

FValue::FValue(const FProperty& Property) : FValue(Property.Type, Property.Target, MakeStorage(*Property.Ops)) {}

template <typename T>
const T& FValue::As(EPropertyType Expected) const
{
	if (Type != Expected)
	{
		throw FContentError("A value was read as a type that it does not have");
	}
	return *static_cast<const T*>(GetData());
}

bool FValue::AsBool() const
{
	return As<bool>(EPropertyType::Bool);
}

std::string FValue::AsText() const
{
	return ToUtf8(As<FString>(EPropertyType::String));
}

const FProperty& FValue::FindVisibleField(FName FieldName) const
{
	const FProperty* const Field = Type == EPropertyType::Struct ? Record->FindProperty(FieldName) : nullptr;
	if (!Field || !(Field->Flags & CPF_BlueprintVisible))
	{
		throw FContentError("This value has no field " + FieldName.ToUtf8() + " that a graph can see");
	}
	return *Field;
}

FValue FValue::operator[](FName FieldName) const
{
	const FProperty& Field = FindVisibleField(FieldName);
	return FValue(Field.Type, Field.Target, std::shared_ptr<void>(Data, Field.GetAddress(Data.get())));
}

FValue FValue::With(FName FieldName, const FValue& Value) const
{
	const FProperty& Field = FindVisibleField(FieldName);
	if (Field.Flags & CPF_BlueprintReadOnly)
	{
		throw FContentError(Record->GetPathName() + ": " + FieldName.ToUtf8() + " is read-only");
	}
	Value.CheckFits(Field);

	FValue Changed(Type, Record, MakeStorage(*Record->Ops));
	Record->Ops->Copy(Changed.GetDataToFill(), GetData(), 1);
	Field.Ops->Copy(Field.GetAddress(Changed.GetDataToFill()), Value.GetData(), 1);
	return Changed;
}

void FValue::CheckFits(const FProperty& Property) const
{
	const auto IsReference = [](EPropertyType Kind)
	{ return Kind == EPropertyType::Object || Kind == EPropertyType::Class; };

	bool bFits = Type == Property.Type && (Type != EPropertyType::Struct || Record == Property.Target);
	if (IsReference(Type) && IsReference(Property.Type))
	{
		const UObject* const Object = As<UObject*>(Type);
		const UClass* Class = Object ? Object->GetClass() : nullptr;
		if (Object && Property.Type == EPropertyType::Class)
		{
			Class = Class == UObject::StaticClass() ? dynamic_cast<const UClass*>(Object) : nullptr;
		}
		bFits = !Object || (Class && Class->IsChildOf(Property.Target));
	}
	if (!bFits)
	{
		throw FContentError(Property.Name.ToUtf8() + " cannot take a value of this type");
	}
}

std::string FValue::ToJson() const
{
	switch (Type)
	{
	case EPropertyType::Bool:
		return AsBool() ? "true" : "false";
	case EPropertyType::String:
		return QuoteJson(AsText());
	case EPropertyType::Struct:
	{
		std::string Members;
		for (const FProperty& Field : Record->Properties)
		{
			Members += Members.empty() ? "" : ",";
			Members += QuoteJson(Field.Name.ToUtf8()) + ":" + (*this)[Field.Name].ToJson();
		}
		return "{" + Members + "}";
	}
	default:
		throw FContentError("Only a boolean, a text or a record can be written as JSON");
	}
}
