#pragma once

#include <chrono>
#include <string>
#include <vector>

/** Section [HTTP] of the engine's configuration. */
struct FHttpSettings
{
	/** Throws FConfigError for a bad value. */
	static FHttpSettings Read();

	bool bEnabled = true;

	/** In lower case. With none, every host is allowed. */
	std::vector<std::string> AllowedDomains;

	std::chrono::milliseconds Timeout = std::chrono::seconds(30);

	/** Empty for the system's certificates. */
	std::string CaBundlePath;
};
