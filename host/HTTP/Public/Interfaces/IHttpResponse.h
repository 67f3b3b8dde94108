#pragma once

#include "CoreMinimal.h"

namespace EHttpResponseCodes
{
inline bool IsOk(int32 StatusCode)
{
	return StatusCode >= 200 && StatusCode <= 206;
}
}

class IHttpResponse
{
public:
	virtual ~IHttpResponse() = default;

	virtual int32 GetResponseCode() const = 0;

	/** The body as UTF-8, whatever type it declares, less a leading byte-order mark. Bad bytes become U+FFFD. */
	virtual FString GetContentAsString() const = 0;
};
