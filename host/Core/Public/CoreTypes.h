/*
 * Names the fixed-width integers and makes TCHAR text UTF-16.
 */
#pragma once

#include <cstdint>

using uint8 = std::uint8_t;
using int32 = std::int32_t;
using uint32 = std::uint32_t;
using int64 = std::int64_t;
using uint64 = std::uint64_t;

using ANSICHAR = char;
using TCHAR = char16_t;

#define HOST_WIDEN(Literal) u##Literal
/* The extra step expands a macro argument before u is joined to it. */
#define TEXT(Literal) HOST_WIDEN(Literal)
