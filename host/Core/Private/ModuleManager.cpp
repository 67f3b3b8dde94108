/*
 * Keeps two lists: Linked, which registration fills, and Loaded, in the order of loading. A load
 * looks in Loaded first and otherwise creates the module through its Linked entry.
 */
#include "Modules/ModuleManager.h"

#include "Misc/AssertionMacros.h"

#include <algorithm>

template <typename TableType>
static auto FindByName(TableType& Table, FName Name)
{
	return std::find_if(Table.begin(), Table.end(), [Name](const auto& Entry) { return Entry.first == Name; });
}

// Created on first use, so static registrants can call it whatever the order of initialisation.
FModuleManager& FModuleManager::Get()
{
	static FModuleManager Manager;
	return Manager;
}

void FModuleManager::RegisterStaticallyLinkedModule(FName Name, FInitializer Initializer)
{
	Linked.emplace_back(Name, Initializer);
}

IModuleInterface* FModuleManager::GetModule(FName Name) const
{
	const auto Found = FindByName(Loaded, Name);
	return Found != Loaded.end() ? Found->second.get() : nullptr;
}

IModuleInterface& FModuleManager::LoadModuleChecked(FName Name)
{
	if (IModuleInterface* const Module = GetModule(Name))
	{
		return *Module;
	}

	const auto Found = FindByName(Linked, Name);
	HOST_CHECK(Found != Linked.end(), "No module named " + Name.ToUtf8() + " is linked");
	std::unique_ptr<IModuleInterface> Module = Found->second();
	Module->StartupModule();
	// The module joins the list only after its startup, so GetModule returns null for it until
	// then.
	return *Loaded.emplace_back(Name, std::move(Module)).second;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	// An entry is popped after its callbacks, which can therefore still find the module.
	for (; !Loaded.empty(); Loaded.pop_back())
	{
		IModuleInterface& Module = *Loaded.back().second;
		Module.PreUnloadCallback();
		if (Module.SupportsAutomaticShutdown())
		{
			Module.ShutdownModule();
		}
	}
}
