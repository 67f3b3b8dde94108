/*
 * Runs HTTP requests on one libcurl multi handle. Start refuses a request on the spot, or files it
 * under Running, or under Ended if its URL is malformed. Tick advances the transfers, moves the
 * finished ones from Running to Ended, and then completes what Ended holds.
 */
#include "CurlManager.h"

#include <algorithm>

static void Check(CURLMcode Result)
{
	HOST_CHECK(Result == CURLM_OK, curl_multi_strerror(Result));
}

FCurlManager::FLibrary::FLibrary()
{
	HOST_CHECK(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK, "libcurl cannot start");
}

FCurlManager::FLibrary::~FLibrary()
{
	curl_global_cleanup();
}

FCurlManager::FCurlManager(FHttpSettings InSettings)
	: Settings(std::move(InSettings)), Multi(curl_multi_init(), &curl_multi_cleanup)
{
	// This bounds the idle connections that are kept. Those in use have no bound, as waiting for one would count
	// towards a request's time limit.
	Check(curl_multi_setopt(Multi.get(), CURLMOPT_MAXCONNECTS, 64L));
}

bool FCurlManager::IsAllowed(const FUrl& Url) const
{
	return Settings.AllowedDomains.empty() ||
		std::ranges::any_of(Settings.AllowedDomains, [&](const std::string& Domain) { return Url.IsInDomain(Domain); });
}

bool FCurlManager::Start(const FHttpRequestPtr& Request, const std::string& UrlText, const FHttpMessage& Message)
{
	FUrl Url(UrlText);
	if (!Settings.bEnabled || UrlText.empty() || !IsAllowed(Url))
	{
		// The handler runs inside this call, before the caller sees the false.
		FEndedRequest{Request, nullptr}.Complete();
		return false;
	}

	if (Url.IsValid())
	{
		auto Transfer = std::make_unique<FTransfer>(Multi.get(), std::move(Url), Message, Settings);
		CURL* const Handle = Transfer->GetHandle();
		Running[Handle] = {Request, std::move(Transfer)};
	}
	else
	{
		// A malformed URL gets here only when no domains are configured, as its empty host lies in
		// none of them.
		Ended.push_back({Request, nullptr});
	}
	return true;
}

void FCurlManager::Tick()
{
	int Count = 0;
	Check(curl_multi_perform(Multi.get(), &Count));
	while (const CURLMsg* const Report = curl_multi_info_read(Multi.get(), &Count))
	{
		// Finished owns the transfer until this pass ends. Destroying it removes the handle from
		// the multi handle, which invalidates Report, so the result has to be read first.
		const auto Finished = Running.extract(Report->easy_handle);
		Ended.push_back({Finished.mapped().Request, Finished.mapped().Transfer->TakeResponse(Report->data.result)});
	}

	// What a handler starts belongs to a later tick.
	for (const FEndedRequest& Request : std::exchange(Ended, {}))
	{
		Request.Complete();
	}
}

void FCurlManager::WaitForActivity(std::chrono::milliseconds Limit)
{
	// A request that has already ended needs a tick at once, so there is nothing to sleep for.
	if (Ended.empty())
	{
		Check(curl_multi_poll(Multi.get(), nullptr, 0, static_cast<int>(Limit.count()), nullptr));
	}
}

void FCurlManager::FEndedRequest::Complete() const
{
	Request->OnProcessRequestComplete().ExecuteIfBound(Request, Response, Response.IsValid());
}
