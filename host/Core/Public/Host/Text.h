#pragma once

#include "Containers/UnrealString.h"

#include <string>
#include <string_view>

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// What is ill-formed becomes U+FFFD, in both directions.
std::string ToUtf8(const FString& Text);
FString FromUtf8(std::string_view Bytes);

std::string ToLowerAscii(std::string_view Text);
bool EqualsIgnoringAsciiCase(std::string_view Left, std::string_view Right);
