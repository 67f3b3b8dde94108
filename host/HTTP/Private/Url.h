#pragma once

#include <curl/curl.h>
#include <memory>
#include <string>

/** A URL, parsed once so that the host that is checked is the host that is reached. */
class FUrl
{
public:
	explicit FUrl(const std::string& Text);

	/** False for a malformed URL, one without a scheme included. */
	bool IsValid() const { return !Host.empty(); }

	/** Whether the host is that domain or lies beneath it. The domain must be in lower case. */
	bool IsInDomain(const std::string& Domain) const;

	bool IsLoopback() const;

	CURLU* GetHandle() const { return Handle.get(); }

private:
	bool IsIPv4Address() const;

	std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> Handle;
	std::string Host;
};
