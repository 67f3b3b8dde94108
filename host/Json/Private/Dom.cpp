/*
 * Reads texts, containers and members out of a parsed JSON tree. Text stays in UTF-8 and is
 * converted at each request, while containers are returned by reference into the tree.
 */
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Host/Text.h"

#include <algorithm>

bool FJsonValue::TryGetString(FString& OutText) const
{
	const bool bHasText = Type == EJson::String || Type == EJson::Number || Type == EJson::Boolean;
	if (bHasText)
	{
		OutText = FromUtf8(Utf8);
	}
	return bHasText;
}

const TArray<TSharedPtr<FJsonValue>>& FJsonValue::AsArray() const
{
	HOST_CHECK(Type == EJson::Array, "This JSON value is not an array");
	return Elements;
}

const TSharedPtr<FJsonObject>& FJsonValue::AsObject() const
{
	HOST_CHECK(Type == EJson::Object, "This JSON value is not an object");
	return Object;
}

TSharedPtr<FJsonValue> FJsonObject::FindMember(const std::string& Utf8Name) const
{
	// Searches from the back, so of "id" and a later "ID" the later one wins.
	const auto Found = std::find_if(Members.rbegin(), Members.rend(),
		[&](const auto& Member) { return EqualsIgnoringAsciiCase(Member.first, Utf8Name); });
	return Found != Members.rend() ? Found->second : nullptr;
}
