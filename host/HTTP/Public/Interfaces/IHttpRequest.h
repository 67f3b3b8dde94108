#pragma once

#include "CoreMinimal.h"

class IHttpRequest;
class IHttpResponse;

using FHttpRequestPtr = TSharedPtr<IHttpRequest>;
using FHttpResponsePtr = TSharedPtr<IHttpResponse, ESPMode::ThreadSafe>;

/** Given the request, and either a response and true or no response and false. */
using FHttpRequestCompleteDelegate = TDelegate<FHttpRequestPtr, FHttpResponsePtr, bool>;

/** A request, to be set up and then started once. Game thread only. */
class IHttpRequest
{
public:
	virtual ~IHttpRequest() = default;

	virtual void SetURL(const FString& Url) = 0;
	virtual void SetHeader(const FString& Name, const FString& Value) = 0;
	virtual void SetVerb(const FString& Verb) = 0;

	/** The text is sent as UTF-8. */
	virtual void SetContentAsString(const FString& Content) = 0;

	virtual FHttpRequestCompleteDelegate& OnProcessRequestComplete() = 0;

	/**
	 * Starts the request, which the HTTP module then holds until it completes from a later tick. If HTTP is off, the
	 * URL is empty or its host is not allowed, the request completes at once instead, and this returns false.
	 */
	virtual bool ProcessRequest() = 0;
};
