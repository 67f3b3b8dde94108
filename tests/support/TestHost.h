#pragma once

#include "Content.h"
#include "Host.h"

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <string>
#include <vector>

using FLines = std::vector<std::string>;

inline const std::string TestKey = "00112233445566778899AABBCCDDEEFF";
inline const std::string TestGameIni = "[Tessaline]\nDigestKey=" + TestKey + "\n";

/** A temporary folder with the two configuration files. */
class FConfigFolder
{
public:
	explicit FConfigFolder(const std::string& EngineIni = "", const std::string& GameIni = TestGameIni);
	FConfigFolder(const FConfigFolder&) = delete;
	~FConfigFolder();

	std::filesystem::path Path;
};

/** A host with a configuration of its own. */
class FTestHost : private FConfigFolder, public FHost
{
public:
	explicit FTestHost(const std::string& EngineIni = "", const std::string& GameIni = TestGameIni)
		: FConfigFolder(EngineIni, GameIni), FHost(Path)
	{
	}
};

/** Runs checks in a new process, for what happens once in a process. Its standard error must match. */
void InFreshProcess(const std::function<void()>& Checks, const testing::Matcher<const std::string&>& StandardError);

/** Matches a callable that throws that error, with the text in its message. */
template <typename ErrorType>
auto ThrowsWith(const std::string& Text)
{
	return testing::ThrowsMessage<ErrorType>(testing::HasSubstr(Text));
}
