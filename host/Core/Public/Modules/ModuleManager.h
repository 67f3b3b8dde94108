#pragma once

#include "CoreGlobals.h"
#include "HAL/UnrealMemory.h"
#include "Modules/ModuleInterface.h"
#include "UObject/NameTypes.h"

#include <memory>
#include <new>
#include <vector>

/** Knows the statically linked modules by name, and owns those that are loaded. Game thread only. */
class FModuleManager
{
public:
	using FInitializer = std::unique_ptr<IModuleInterface> (*)();

	static FModuleManager& Get();

	void RegisterStaticallyLinkedModule(FName Name, FInitializer Initializer);

	/** Null unless the module is loaded. */
	IModuleInterface* GetModule(FName Name) const;

	/** Creates and starts the module, unless it is loaded already. An unknown name ends the program. */
	IModuleInterface& LoadModuleChecked(FName Name);

	/** Shuts the loaded modules down and destroys them, the last loaded first. */
	void UnloadModulesAtShutdown();

private:
	std::vector<std::pair<FName, FInitializer>> Linked;
	std::vector<std::pair<FName, std::unique_ptr<IModuleInterface>>> Loaded;
};

template <typename ModuleType>
struct TStaticallyLinkedModuleRegistrant
{
	explicit TStaticallyLinkedModuleRegistrant(FName Name)
	{
		FModuleManager::Get().RegisterStaticallyLinkedModule(Name, &Create);
	}

	static std::unique_ptr<IModuleInterface> Create() { return std::make_unique<ModuleType>(); }
};

class FDefaultGameModuleImpl : public IModuleInterface
{
public:
	bool IsGameModule() const override { return true; }
};

#define IMPLEMENT_MODULE(ModuleType, Name) \
	static const TStaticallyLinkedModuleRegistrant<ModuleType> ModuleRegistrant##Name(#Name)

// clang-format off
#define HOST_ALLOCATION_OPERATORS(New, Delete) \
	void* operator New(std::size_t Size) { return FMemory::Malloc(Size); } \
	void* operator New(std::size_t Size, const std::nothrow_t&) noexcept { return FMemory::Malloc(Size); } \
	void operator Delete(void* Block) noexcept { FMemory::Free(Block); } \
	void operator Delete(void* Block, std::size_t) noexcept { FMemory::Free(Block); } \
	void operator Delete(void* Block, const std::nothrow_t&) noexcept { FMemory::Free(Block); }
// clang-format on

/** Registers a module, and defines the values that the whole program takes from its primary game module. */
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleType, Name, ProjectName) \
	TCHAR GInternalProjectName[64] = TEXT(ProjectName); \
	bool GIsGameAgnosticExe = false; \
	const TCHAR* GForeignEngineDir = TEXT(UE_ENGINE_DIRECTORY); \
	HOST_ALLOCATION_OPERATORS(new, delete) \
	HOST_ALLOCATION_OPERATORS(new[], delete[]) \
	IMPLEMENT_MODULE(ModuleType, Name)
