#pragma once

#include "Dom/JsonValue.h"

class FJsonObject
{
public:
	/** The last member of that name, whatever the case of its ASCII letters. Empty if there is none. */
	TSharedPtr<FJsonValue> FindMember(const std::string& Utf8Name) const;

private:
	friend class FJsonTreeBuilder;

	std::vector<std::pair<std::string, TSharedPtr<FJsonValue>>> Members;
};
