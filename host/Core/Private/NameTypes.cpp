/*
 * Interns names, so that equal spellings share one entry, which points to its lower-case form's
 * entry.
 */
#include "UObject/NameTypes.h"

#include "Host/Text.h"

#include <unordered_map>

FName::FName(const ANSICHAR* Text) : Entry(FindOrAdd(Text)) {}

FString FName::ToString() const
{
	return FromUtf8(Entry->Spelling);
}

const FName::FEntry* FName::FindOrAdd(const std::string& Text)
{
	// Never destroyed, as globals hold names until the process ends.
	static auto& Table = *new std::unordered_map<std::string, FEntry>;

	const auto [Position, bAdded] = Table.try_emplace(Text);
	FEntry& Found = Position->second;
	if (bAdded)
	{
		Found.Spelling = Text;
		// "Foo" adds "foo", which then finds itself. Found stays valid, as rehashing moves no
		// elements.
		Found.LowerCase = FindOrAdd(ToLowerAscii(Text));
	}
	return &Found;
}
