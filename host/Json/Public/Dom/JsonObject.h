#pragma once

#include "Dom/JsonValue.h"

class FJsonObject
{
public:
	/** The last member of that name, whatever the case of its ASCII letters. Empty if there is none. */
	TSharedPtr<FJsonValue> TryGetField(const FString& Name) const;

private:
	friend class FJsonTreeBuilder;

	std::vector<std::pair<FString, TSharedPtr<FJsonValue>>> Members;
};
