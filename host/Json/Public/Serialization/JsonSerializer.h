#pragma once

#include "Dom/JsonValue.h"
#include "Serialization/JsonReader.h"

/**
 * Parses strict JSON that nests no deeper than 64. As in the engine, a document must be an object or an array.
 * A failure leaves the output as it was.
 */
class FJsonSerializer
{
public:
	static bool Deserialize(const TSharedRef<TJsonReader<>>& Reader, TSharedPtr<FJsonValue>& OutValue);

	/** Fails unless the document is an array. */
	static bool Deserialize(const TSharedRef<TJsonReader<>>& Reader, TArray<TSharedPtr<FJsonValue>>& OutArray);
};
