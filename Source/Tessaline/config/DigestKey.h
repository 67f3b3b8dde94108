#pragma once

#include "CoreMinimal.h"

/**
 * The client key that every request carries: DigestKey in section [Tessaline] of DefaultGame.ini.
 *
 * The first call reads it, for good. A key that is missing, or is not 32 characters of 0-9 and A-F, is logged as an
 * error by that call and returned as an empty string.
 */
const FString& GetDigestKey();
