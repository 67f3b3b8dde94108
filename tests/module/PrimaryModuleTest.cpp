/*
 * Checks that the game module carries this project's name, is there exactly as long as a host, and
 * sends the program's allocations through the host's memory functions.
 */
#include "Host/Text.h"
#include "Modules/ModuleManager.h"
#include "support/TestHost.h"

TEST(PrimaryModule, IsLoadedAsTheGameModuleOfThisProjectForAsLongAsTheHostRuns)
{
	EXPECT_EQ(ToUtf8(GInternalProjectName), "Tessaline");
	EXPECT_FALSE(GIsGameAgnosticExe);
	const auto ProgramFolder = std::filesystem::path(EXAMPLE_PROGRAM).parent_path();
	EXPECT_TRUE(std::filesystem::exists(ProgramFolder / ToUtf8(GForeignEngineDir) / "Core"));
	{
		const FTestHost Host;
		const IModuleInterface* const Module = FModuleManager::Get().GetModule("Tessaline");
		ASSERT_NE(Module, nullptr);
		EXPECT_TRUE(Module->IsGameModule());
	}
	EXPECT_EQ(FModuleManager::Get().GetModule("Tessaline"), nullptr);
}

TEST(PrimaryModule, RoutesTheProgramsAllocationsToTheHost)
{
	const int64 Before = FMemory::GetThreadBalance();
	void* const Blocks[] = {operator new(8), operator new(8, std::nothrow), operator new[](8)};
	// Taken into a local, because an expectation might itself allocate and shift the balance. The
	// plain, the nothrow and the array form count one each, hence the 3 below.
	const int64 During = FMemory::GetThreadBalance();
	operator delete(Blocks[0]);
	operator delete(Blocks[1], std::nothrow);
	operator delete[](Blocks[2]);

	EXPECT_EQ(FMemory::GetThreadBalance(), Before);
	EXPECT_EQ(During, Before + 3);
}
