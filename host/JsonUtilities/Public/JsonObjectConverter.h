#pragma once

#include "Dom/JsonObject.h"
#include "UObject/Class.h"

/**
 * Fills a record's fields, in order, from the members of the same name. A missing member, a null, an empty array or
 * an object that meets a text field leaves the field as it is, and any other array stands for its first element. At a
 * value that does not fit a record field the conversion stops, and returns false.
 *
 * Both filters must be zero, and every field must be a text or a record.
 */
class FJsonObjectConverter
{
public:
	static bool JsonObjectToUStruct(const TSharedRef<FJsonObject>& Object, const UStruct* Struct, void* OutRecord,
		int64 CheckFlags, int64 SkipFlags);

	template <typename RecordType>
	static bool JsonObjectToUStruct(
		const TSharedRef<FJsonObject>& Object, RecordType* OutRecord, int64 CheckFlags, int64 SkipFlags)
	{
		return JsonObjectToUStruct(Object, RecordType::StaticStruct(), OutRecord, CheckFlags, SkipFlags);
	}
};
