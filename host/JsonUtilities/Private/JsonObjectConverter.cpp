/*
 * Walks a record's fields and looks up the JSON member for each, with JsonObjectToUStruct and
 * FillField calling each other for nested records. Fields that were filled before a failure keep
 * their new values.
 */
#include "JsonObjectConverter.h"

static bool FillField(const FJsonValue& Value, const FProperty& Field, void* Address)
{
	const bool bIsRecord = Field.Type == EPropertyType::Struct;
	HOST_CHECK(bIsRecord || Field.Type == EPropertyType::String,
		"The host cannot fill " + Field.Name.ToUtf8() + " from JSON: it is neither a text nor a record");

	switch (Value.Type)
	{
	case EJson::Null:
		return true;
	case EJson::Array:
	{
		if (Value.AsArray().Num() == 0)
		{
			return true;
		}
		const FJsonValue& First = *Value.AsArray()[0];
		// A record field needs an object right here, so [{}] fits but [null] and [[{}]] fail. A
		// text field goes on inward, so [["a"]] gives "a".
		return (!bIsRecord || First.Type == EJson::Object) && FillField(First, Field, Address);
	}
	case EJson::Object:
		return !bIsRecord ||
			FJsonObjectConverter::JsonObjectToUStruct(Value.AsObject().ToSharedRef(), Field.Target, Address, 0, 0);
	default:
		return !bIsRecord && Value.TryGetString(*static_cast<FString*>(Address));
	}
}

bool FJsonObjectConverter::JsonObjectToUStruct(
	const TSharedRef<FJsonObject>& Object, const UStruct* Struct, void* OutRecord, int64 CheckFlags, int64 SkipFlags)
{
	HOST_CHECK(CheckFlags == 0 && SkipFlags == 0, "The host cannot choose fields by their flags");
	for (const FProperty& Field : Struct->Properties)
	{
		const TSharedPtr<FJsonValue> Member = Object->FindMember(Field.Name.ToUtf8());
		if (Member.IsValid() && !FillField(*Member, Field, Field.GetAddress(OutRecord)))
		{
			return false;
		}
	}
	return true;
}
