#include "config/DigestKey.h"

#include "Misc/ConfigCacheIni.h"

DEFINE_LOG_CATEGORY_STATIC(LogTessaline, Log, All);

static bool IsWellFormedDigestKey(const FString& Key)
{
	for (const TCHAR Character : Key)
	{
		const bool bIsUpperCaseHex = (Character >= '0' && Character <= '9') || (Character >= 'A' && Character <= 'F');
		if (!bIsUpperCaseHex)
		{
			return false;
		}
	}
	return Key.Len() == 32;
}

static FString ReadDigestKey()
{
	FString Key;
	if (GConfig->GetString(TEXT("Tessaline"), TEXT("DigestKey"), Key, GGameIni) && IsWellFormedDigestKey(Key))
	{
		return Key;
	}

	UE_LOG(LogTessaline, Error,
		TEXT("Nothing will be sent: [Tessaline] DigestKey in DefaultGame.ini must be 32 characters of 0-9 and A-F."));
	return FString();
}

const FString& GetDigestKey()
{
	// Not a global, as the engine's configuration does not exist yet when globals are initialised.
	static const FString DigestKey = ReadDigestKey();
	return DigestKey;
}
