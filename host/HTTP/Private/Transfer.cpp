#include "Transfer.h"

#include "Host/Text.h"
#include "Interfaces/IHttpResponse.h"

namespace
{
constexpr std::size_t MaxBodySize = std::size_t{1024} * 1024;

/** For headers and trailers together, all of which libcurl keeps in memory. */
constexpr std::size_t MaxHeaderSize = std::size_t{1024} * 1024;

class FHttpResponse final : public IHttpResponse
{
public:
	FHttpResponse(int32 InStatusCode, std::string InBody) : StatusCode(InStatusCode), Body(std::move(InBody)) {}

	int32 GetResponseCode() const override { return StatusCode; }

	FString GetContentAsString() const override
	{
		return FromUtf8(std::string_view(Body).substr(Body.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0));
	}

private:
	const int32 StatusCode;
	const std::string Body;
};

const std::string& GetUserAgent()
{
	static const std::string UserAgent = ToUtf8(GInternalProjectName) + "/4.22-host Linux";
	return UserAgent;
}
}

template <typename T>
void FTransfer::SetOption(CURLoption Option, T Value)
{
	const CURLcode Result = curl_easy_setopt(Easy.get(), Option, Value);
	HOST_CHECK(Result == CURLE_OK, "libcurl option " + std::to_string(Option) + ": " + curl_easy_strerror(Result));
}

FTransfer::FTransfer(CURLM* InMulti, FUrl InUrl, const FHttpMessage& Message, const FHttpSettings& Settings)
	: Multi(InMulti), Url(std::move(InUrl)), Headers(nullptr, &curl_slist_free_all),
	  Easy(curl_easy_init(), &curl_easy_cleanup)
{
	// By libcurl's own defaults, certificates and host names are verified and redirects are not followed.
	SetOption(CURLOPT_CURLU, Url.GetHandle());
	SetOption(CURLOPT_PROTOCOLS_STR, "http,https");
	SetOption(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1}); // A broken HTTP/2 transfer can pass for a whole one.
	SetOption(CURLOPT_TIMEOUT_MS, static_cast<long>(Settings.Timeout.count()));
	SetOption(CURLOPT_NOSIGNAL, 1L);
	SetOption(CURLOPT_QUICK_EXIT, 1L); // Otherwise, giving up on a name lookup waits for it.
	if (Url.IsLoopback())
	{
		SetOption(CURLOPT_PROXY, ""); // A proxy that the environment names has a loopback of its own.
	}
	if (!Settings.CaBundlePath.empty())
	{
		SetOption(CURLOPT_CAINFO, Settings.CaBundlePath.c_str());
		SetOption(CURLOPT_CAPATH, nullptr);
	}

	HOST_CHECK(Message.Verb == "POST", "The host sends only POST requests");
	SetOption(CURLOPT_POSTFIELDSIZE, static_cast<long>(Message.Content.size()));
	SetOption(CURLOPT_COPYPOSTFIELDS, Message.Content.data());
	SetOption(CURLOPT_USERAGENT, GetUserAgent().c_str());
	for (const std::string& Header : Message.Headers)
	{
		AddHeader(Header.c_str());
	}
	AddHeader("Expect:"); // Send a long body without asking first.
	SetOption(CURLOPT_HTTPHEADER, Headers.get());

	SetOption(CURLOPT_HEADERFUNCTION, &ReceiveHeader);
	SetOption(CURLOPT_HEADERDATA, this);
	SetOption(CURLOPT_WRITEFUNCTION, &ReceiveBody);
	SetOption(CURLOPT_WRITEDATA, this);

	const CURLMcode Result = curl_multi_add_handle(Multi, Easy.get());
	HOST_CHECK(Result == CURLM_OK, curl_multi_strerror(Result));
}

FTransfer::~FTransfer()
{
	curl_multi_remove_handle(Multi, Easy.get());
}

void FTransfer::AddHeader(const char* Line)
{
	Headers.reset(curl_slist_append(Headers.release(), Line));
	HOST_CHECK(Headers, "libcurl is out of memory");
}

std::size_t FTransfer::ReceiveHeader(char* Bytes, std::size_t, std::size_t Count, void* Transfer)
{
	FTransfer& Self = *static_cast<FTransfer*>(Transfer);
	Self.HeaderSize += Count;
	if (Self.HeaderSize > MaxHeaderSize)
	{
		return CURL_WRITEFUNC_ERROR;
	}

	// An interim answer or a proxy's may come first, each with a status line and an end of its own.
	const std::string_view Line(Bytes, Count);
	Self.bHeadersEnded = Line == "\r\n" || Line == "\n" || (Self.bHeadersEnded && !Line.starts_with("HTTP/"));
	return Count;
}

std::size_t FTransfer::ReceiveBody(char* Bytes, std::size_t, std::size_t Count, void* Transfer)
{
	std::string& Received = static_cast<FTransfer*>(Transfer)->Body;
	if (Received.size() + Count > MaxBodySize)
	{
		return CURL_WRITEFUNC_ERROR;
	}
	Received.append(Bytes, Count);
	return Count;
}

FHttpResponsePtr FTransfer::TakeResponse(CURLcode Result)
{
	// libcurl takes an answer that is cut off among its headers for a whole one with no body.
	long StatusCode = 0;
	if (Result != CURLE_OK || !bHeadersEnded ||
		curl_easy_getinfo(Easy.get(), CURLINFO_RESPONSE_CODE, &StatusCode) != CURLE_OK)
	{
		return nullptr;
	}
	return FHttpResponsePtr(std::make_shared<FHttpResponse>(static_cast<int32>(StatusCode), std::move(Body)));
}
