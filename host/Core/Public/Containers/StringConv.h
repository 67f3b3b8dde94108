#pragma once

#include "CoreTypes.h"

#include <string>

/** The UTF-8 form of a text. A lone surrogate becomes U+FFFD. */
class FTCHARToUTF8
{
public:
	FTCHARToUTF8(const TCHAR* Text, int32 TextLength);

	const ANSICHAR* Get() const { return Bytes.c_str(); }
	int32 Length() const { return static_cast<int32>(Bytes.size()); }

private:
	std::string Bytes;
};
