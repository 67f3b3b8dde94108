#pragma once

#include "CoreMinimal.h"

class FJsonObject;

enum class EJson
{
	Null,
	String,
	Number,
	Boolean,
	Array,
	Object,
};

/** One value of a parsed document. Asking for it as what it is not ends the program. */
class FJsonValue
{
public:
	/** Also takes a boolean, as "true" or "false", and a number, with its digits as they were sent. */
	bool TryGetString(FString& OutText) const;

	const TArray<TSharedPtr<FJsonValue>>& AsArray() const;
	const TSharedPtr<FJsonObject>& AsObject() const;

	EJson Type = EJson::Null;

private:
	friend class FJsonTreeBuilder;

	/** Converted only if it is asked for. */
	std::string Utf8;

	TArray<TSharedPtr<FJsonValue>> Elements;
	TSharedPtr<FJsonObject> Object;
};
