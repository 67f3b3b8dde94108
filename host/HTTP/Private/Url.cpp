/*
 * Parses a URL with libcurl and keeps its host in lower case for the domain checks. A failure at
 * any step leaves Host empty, which marks the URL as invalid.
 */
#include "Url.h"

#include "Host/Text.h"

#include <arpa/inet.h>

FUrl::FUrl(const std::string& Text) : Handle(curl_url(), &curl_url_cleanup)
{
	// libcurl would stop at a NUL, and go to an address that nobody gave.
	char* ParsedHost = nullptr;
	if (Text.find('\0') == std::string::npos &&
		curl_url_set(Handle.get(), CURLUPART_URL, Text.c_str(), 0) == CURLUE_OK &&
		curl_url_get(Handle.get(), CURLUPART_HOST, &ParsedHost, 0) == CURLUE_OK)
	{
		Host = ToLowerAscii(ParsedHost);
		curl_free(ParsedHost);
	}
}

bool FUrl::IsInDomain(const std::string& Domain) const
{
	return Host == Domain || (Host.ends_with('.' + Domain) && !IsIPv4Address());
}

bool FUrl::IsLoopback() const
{
	// A name such as 127.example.com is no loopback, hence the address check.
	return (Host.starts_with("127.") && IsIPv4Address()) || Host == "[::1]" || IsInDomain("localhost");
}

bool FUrl::IsIPv4Address() const
{
	in_addr Address;
	return inet_pton(AF_INET, Host.c_str(), &Address) == 1;
}
