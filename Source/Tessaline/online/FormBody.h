#pragma once

#include "CoreMinimal.h"

/** An application/x-www-form-urlencoded body. Fields keep their order; values are encoded, names are not. */
class FFormBody
{
public:
	void Add(const TCHAR* Name, const FString& Value);
	void Add(const TCHAR* Name, int32 Value);

	const FString& ToString() const { return Text; }

private:
	FString Text;
};
