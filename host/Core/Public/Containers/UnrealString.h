#pragma once

#include "CoreTypes.h"

#include <string>
#include <utility>

/** UTF-16 text, which may hold NUL. It has no ==, as the engine's ignores case and would hide faults in a test. */
class FString
{
public:
	FString() = default;
	FString(const TCHAR* Text) : Characters(Text) {}
	explicit FString(std::u16string Text) : Characters(std::move(Text)) {}

	static FString FromInt(int32 Number);

	int32 Len() const { return static_cast<int32>(Characters.size()); }
	bool IsEmpty() const { return Characters.empty(); }
	const TCHAR* operator*() const { return Characters.c_str(); }
	const TCHAR* begin() const { return Characters.data(); }
	const TCHAR* end() const { return Characters.data() + Characters.size(); }

	/** A copy without the leading white space. */
	FString TrimStart() const;

	FString& AppendChar(TCHAR Character)
	{
		Characters.push_back(Character);
		return *this;
	}

	FString& operator+=(const TCHAR* Text)
	{
		Characters += Text;
		return *this;
	}

	friend FString operator+(const FString& Left, const FString& Right)
	{
		return FString(Left.Characters + Right.Characters);
	}

private:
	std::u16string Characters;
};

/** Appends two upper-case hexadecimal digits. */
void ByteToHex(uint8 Byte, FString& Result);
