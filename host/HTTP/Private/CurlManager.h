/*
 * Declares the manager that owns the started requests. One with a valid URL waits in Running while
 * libcurl works on it, and then in Ended for its completion.
 */
#pragma once

#include "Host/HttpManager.h"
#include "Transfer.h"

#include <unordered_map>

/** Holds the started requests, and runs their transfers on libcurl's multi interface. */
class FCurlManager final : public FHttpManager
{
public:
	explicit FCurlManager(FHttpSettings InSettings);

	/** As IHttpRequest::ProcessRequest. */
	bool Start(const FHttpRequestPtr& Request, const std::string& UrlText, const FHttpMessage& Message);

	void Tick() override;
	bool IsIdle() const override { return Running.empty() && Ended.empty(); }
	void WaitForActivity(std::chrono::milliseconds Limit) override;

private:
	struct FLibrary
	{
		FLibrary();
		~FLibrary();
	};

	struct FRunningRequest
	{
		/* Keeps the request alive while its transfer runs, even if the caller lets go of it. */
		FHttpRequestPtr Request;
		std::unique_ptr<FTransfer> Transfer;
	};

	struct FEndedRequest
	{
		FHttpRequestPtr Request;
		FHttpResponsePtr Response;

		void Complete() const;
	};

	bool IsAllowed(const FUrl& Url) const;

	const FHttpSettings Settings;
	/* Members are destroyed in reverse order, and that order matters: the transfers leave the
	   multi handle, then it is cleaned up, and libcurl's global state goes last. */
	const FLibrary Library;
	const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> Multi;
	std::unordered_map<CURL*, FRunningRequest> Running;

	/** Those that the next tick completes. */
	std::vector<FEndedRequest> Ended;
};
