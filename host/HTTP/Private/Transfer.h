#pragma once

#include "HttpSettings.h"
#include "Interfaces/IHttpRequest.h"
#include "Url.h"

#include <curl/curl.h>
#include <memory>
#include <string>
#include <vector>

/** What a request sends. */
struct FHttpMessage
{
	/** Each as "Name: value". */
	std::vector<std::string> Headers;

	std::string Verb;
	std::string Content;
};

/** One exchange as libcurl runs it. It is part of the multi handle for as long as it exists. */
class FTransfer
{
public:
	/** The URL must be valid. */
	FTransfer(CURLM* InMulti, FUrl InUrl, const FHttpMessage& Message, const FHttpSettings& Settings);
	FTransfer(const FTransfer&) = delete;
	FTransfer& operator=(const FTransfer&) = delete;
	~FTransfer();

	CURL* GetHandle() const { return Easy.get(); }

	/** Given libcurl's verdict on the finished transfer. Empty if the transfer failed. */
	FHttpResponsePtr TakeResponse(CURLcode Result);

private:
	template <typename T>
	void SetOption(CURLoption Option, T Value);
	void AddHeader(const char* Line);

	static std::size_t ReceiveHeader(char* Bytes, std::size_t, std::size_t Count, void* Transfer);
	static std::size_t ReceiveBody(char* Bytes, std::size_t, std::size_t Count, void* Transfer);

	CURLM* Multi;
	FUrl Url;
	std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> Headers;
	std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> Easy;
	std::size_t HeaderSize = 0;
	bool bHeadersEnded = false;
	std::string Body;
};
