#include "support/TestHost.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest-spi.h>
#include <iostream>

FConfigFolder::FConfigFolder(const std::string& EngineIni, const std::string& GameIni)
{
	std::string Pattern = std::filesystem::temp_directory_path() / "tessaline-XXXXXX";
	HOST_CHECK(mkdtemp(Pattern.data()), "Cannot create " + Pattern);
	Path = Pattern;
	std::ofstream(Path / "DefaultEngine.ini") << EngineIni;
	std::ofstream(Path / "DefaultGame.ini") << GameIni;
}

FConfigFolder::~FConfigFolder()
{
	std::error_code Ignored;
	std::filesystem::remove_all(Path, Ignored);
}

/** GoogleTest prints nothing from a child process, so its failures go to standard error and into the exit status. */
static int RunAndReport(const std::function<void()>& Checks)
{
	testing::TestPartResultArray Failures;
	const testing::ScopedFakeTestPartResultReporter Reporter(&Failures);
	Checks();
	for (int Index = 0; Index < Failures.size(); ++Index)
	{
		std::cerr << Failures.GetTestPartResult(Index);
	}
	return Failures.size() > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

void InFreshProcess(const std::function<void()>& Checks, const testing::Matcher<const std::string&>& StandardError)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe"); // This style starts the program anew; the other only forks.
	EXPECT_EXIT(std::exit(RunAndReport(Checks)), testing::ExitedWithCode(EXIT_SUCCESS), StandardError);
}
