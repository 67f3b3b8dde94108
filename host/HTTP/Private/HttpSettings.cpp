/*
 * Reads the HTTP settings from the engine's configuration. A parser takes one setting and either
 * returns its typed value or rejects it, so a bad value ends the read instead of falling back to a
 * default. The switch and the timeout keep their defaults when they are absent.
 */
#include "HttpSettings.h"

#include "CoreGlobals.h"
#include "Host/Setting.h"
#include "Host/Text.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace
{
bool ParseSwitch(const FSetting& Setting)
{
	const std::string Text = ToLowerAscii(Setting.GetText());
	const bool bOn = Text == "true" || Text == "1";
	if (!bOn && Text != "false" && Text != "0")
	{
		Setting.Reject("must be true or false");
	}
	return bOn;
}

// Expects lower case. An IPv6 address needs its brackets: in [::1] the first character from index
// 1 that is not part of an address is the bracket at index 4, which is also the last.
bool IsHostName(const std::string& Text)
{
	if (Text.starts_with('['))
	{
		return Text.ends_with(']') && Text.find_first_not_of("0123456789abcdef:.", 1) == Text.size() - 1;
	}
	return !Text.empty() && !Text.starts_with('.') &&
		Text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789.-_") == std::string::npos;
}

std::vector<std::string> ParseDomains(const FSetting& Setting)
{
	std::vector<std::string> Domains;
	std::istringstream List(ToLowerAscii(Setting.GetText()));
	// Reaching the end while skipping blanks makes the read fail, so empty text gives no domains
	// and a trailing comma passes. The gap in "a,,b" is an empty entry, and is refused.
	for (std::string Entry; std::getline(List >> std::ws, Entry, ',');)
	{
		Entry.erase(Entry.find_last_not_of(" \t") + 1);
		if (!IsHostName(Entry))
		{
			Setting.Reject("must be host names separated by commas, with no scheme, port or wildcard");
		}
		Domains.push_back(Entry);
	}
	return Domains;
}

std::chrono::milliseconds ParseTimeout(const FSetting& Setting)
{
	constexpr int MaxSeconds = 2'000'000; // libcurl counts the milliseconds in 31 bits.

	const std::string Text = Setting.GetText();
	const char* const End = Text.data() + Text.size();
	double Seconds = 0;
	// The number must fill the whole text: "30s" leaves ptr short of End. Empty text leaves
	// Seconds at 0, and the negated range also catches NaN.
	if (std::from_chars(Text.data(), End, Seconds).ptr != End || !(Seconds > 0 && Seconds <= MaxSeconds))
	{
		Setting.Reject("must be a number of seconds, above 0 and at most " + std::to_string(MaxSeconds));
	}
	// Rounding up turns 0.0001 seconds into 1 ms. Rounding down would give 0, which libcurl takes
	// for no limit.
	return std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<double>(Seconds));
}

std::string ParseCaBundlePath(const FSetting& Setting)
{
	std::ifstream File(Setting.GetPath());
	// A file that cannot be opened yields no lines, and so meets the same rejection as one without
	// certificates.
	for (std::string Line; std::getline(File, Line);)
	{
		if (Line.find("CERTIFICATE-----") != std::string::npos)
		{
			return Setting.GetPath();
		}
	}
	Setting.Reject("must name a readable file of PEM certificates");
}
}

FHttpSettings FHttpSettings::Read()
{
	FHttpSettings Settings;
	if (const FSetting Enable(GEngineIni, "HTTP", "bEnableHttp"); Enable.IsPresent())
	{
		Settings.bEnabled = ParseSwitch(Enable);
	}
	Settings.AllowedDomains = ParseDomains(FSetting(GEngineIni, "HTTP", "AllowedDomains"));
	if (const FSetting Limit(GEngineIni, "HTTP", "HttpTimeout"); Limit.IsPresent())
	{
		Settings.Timeout = ParseTimeout(Limit);
	}
	if (const FSetting Bundle(GEngineIni, "HTTP", "CaBundlePath"); !Bundle.GetText().empty())
	{
		Settings.CaBundlePath = ParseCaBundlePath(Bundle);
	}
	return Settings;
}
