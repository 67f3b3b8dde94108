/*
 * Converts between UTF-16 and UTF-8 through ICU, and folds ASCII case. Both conversions reserve
 * room for the worst case, let ICU fill it, then shrink the text to the length it reports.
 */
#include "Host/Text.h"

#include "Containers/StringConv.h"
#include "Misc/AssertionMacros.h"

#include <algorithm>
#include <unicode/uchar.h>
#include <unicode/ustring.h>

namespace
{
constexpr UChar32 ReplacementCharacter = 0xFFFD;

// Bytes outside A to Z pass unchanged, so multi-byte UTF-8 characters stay whole.
char ToLower(char Character)
{
	return Character >= 'A' && Character <= 'Z' ? static_cast<char>(Character - 'A' + 'a') : Character;
}

std::string EncodeUtf8(const TCHAR* Text, int32 TextLength)
{
	// A euro sign is one unit and three bytes; a surrogate pair is two units and needs four of its
	// six.
	const int32 Capacity = TextLength * 3; // No UTF-16 unit takes more.
	std::string Bytes(Capacity, '\0');
	int32 Length = 0;
	UErrorCode Status = U_ZERO_ERROR;
	u_strToUTF8WithSub(Bytes.data(), Capacity, &Length, Text, TextLength, ReplacementCharacter, nullptr, &Status);
	// A completely filled buffer has no room for a terminator, which ICU reports as a mere
	// warning.
	HOST_CHECK(U_SUCCESS(Status), u_errorName(Status));
	Bytes.resize(Length);
	return Bytes;
}
}

FTCHARToUTF8::FTCHARToUTF8(const TCHAR* Text, int32 TextLength) : Bytes(EncodeUtf8(Text, TextLength)) {}

std::string ToUtf8(const FString& Text)
{
	return EncodeUtf8(*Text, Text.Len());
}

FString FromUtf8(std::string_view Bytes)
{
	const auto NumBytes = static_cast<int32>(Bytes.size());
	// UTF-16 never needs more units than there were bytes: four bytes become at most a surrogate
	// pair.
	std::u16string Text(NumBytes, u'\0');
	int32 Length = 0;
	UErrorCode Status = U_ZERO_ERROR;
	u_strFromUTF8WithSub(
		Text.data(), NumBytes, &Length, Bytes.data(), NumBytes, ReplacementCharacter, nullptr, &Status);
	HOST_CHECK(U_SUCCESS(Status), u_errorName(Status));
	Text.resize(Length);
	return FString(std::move(Text));
}

std::string ToLowerAscii(std::string_view Text)
{
	std::string Lower(Text);
	std::transform(Lower.begin(), Lower.end(), Lower.begin(), ToLower);
	return Lower;
}

bool EqualsIgnoringAsciiCase(std::string_view Left, std::string_view Right)
{
	return std::ranges::equal(Left, Right, {}, ToLower, ToLower);
}

FString FString::FromInt(int32 Number)
{
	return FromUtf8(std::to_string(Number));
}

FString FString::TrimStart() const
{
	return FString(std::u16string(std::find_if_not(begin(), end(), u_isUWhiteSpace), end()));
}

void ByteToHex(uint8 Byte, FString& Result)
{
	const TCHAR* const Digits = TEXT("0123456789ABCDEF");
	// 175 gives 10 and 15, so "AF"; 7 gives "07".
	Result.AppendChar(Digits[Byte / 16]).AppendChar(Digits[Byte % 16]);
}
