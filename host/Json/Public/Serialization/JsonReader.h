/*
 * Converts a text to UTF-8 as soon as a reader is made, and leaves the parsing to FJsonSerializer,
 * which reads the converted text.
 */
#pragma once

#include "CoreMinimal.h"

/** A text that is to be parsed. */
template <typename CharType = TCHAR>
class TJsonReader
{
public:
	explicit TJsonReader(const FString& Text) : Utf8(*Text, Text.Len()) {}

private:
	friend class FJsonSerializer;

	FTCHARToUTF8 Utf8;
};

template <typename CharType = TCHAR>
class TJsonReaderFactory
{
public:
	static TSharedRef<TJsonReader<CharType>> Create(const FString& Text)
	{
		return TSharedRef<TJsonReader<CharType>>(std::make_shared<TJsonReader<CharType>>(Text));
	}
};
