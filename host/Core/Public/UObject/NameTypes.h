#pragma once

#include "Containers/UnrealString.h"

/** An entry in the program's table of names. It keeps its spelling, and compares without regard to ASCII case. */
class FName
{
public:
	FName(const ANSICHAR* Text = "None");

	const std::string& ToUtf8() const { return Entry->Spelling; }
	FString ToString() const;

	bool operator==(FName Other) const { return Entry->LowerCase == Other.Entry->LowerCase; }
	bool operator!=(FName Other) const { return !(*this == Other); }

private:
	struct FEntry
	{
		std::string Spelling;
		const FEntry* LowerCase;
	};

	static const FEntry* FindOrAdd(const std::string& Text);

	const FEntry* Entry;
};
