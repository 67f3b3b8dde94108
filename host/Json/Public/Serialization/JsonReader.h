#pragma once

#include "CoreMinimal.h"

/** A text that is to be parsed. */
template <typename CharType = TCHAR>
class TJsonReader
{
public:
	explicit TJsonReader(FString InText) : Text(MoveTemp(InText)) {}

private:
	friend class FJsonSerializer;

	FString Text;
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
