#include "online/FormBody.h"

static bool IsUnescapedInForm(uint8 Byte)
{
	return (Byte >= 'a' && Byte <= 'z') || (Byte >= 'A' && Byte <= 'Z') || (Byte >= '0' && Byte <= '9') ||
		Byte == '*' || Byte == '-' || Byte == '.' || Byte == '_';
}

// The form encoding of the WHATWG URL Standard. The engine's UrlEncode differs from it on the space, '*' and '~'.
static void AppendFormEncoded(const FString& Value, FString& OutText)
{
	const FTCHARToUTF8 Utf8(*Value, Value.Len());
	for (int32 Index = 0; Index < Utf8.Length(); ++Index)
	{
		const uint8 Byte = static_cast<uint8>(Utf8.Get()[Index]);
		if (IsUnescapedInForm(Byte))
		{
			OutText.AppendChar(static_cast<TCHAR>(Byte));
		}
		else if (Byte == ' ')
		{
			OutText.AppendChar(TEXT('+'));
		}
		else
		{
			OutText.AppendChar(TEXT('%'));
			ByteToHex(Byte, OutText);
		}
	}
}

void FFormBody::Add(const TCHAR* Name, const FString& Value)
{
	if (!Text.IsEmpty())
	{
		Text.AppendChar(TEXT('&'));
	}
	Text += Name;
	Text.AppendChar(TEXT('='));
	AppendFormEncoded(Value, Text);
}

void FFormBody::Add(const TCHAR* Name, int32 Value)
{
	Add(Name, FString::FromInt(Value));
}
