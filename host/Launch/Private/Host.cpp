#include "Host.h"

#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Host/GarbageCollection.h"
#include "Host/HttpManager.h"
#include "Host/Setting.h"
#include "Host/Text.h"
#include "Host/Types.h"
#include "HttpModule.h"
#include "Modules/ModuleManager.h"
#include "UObject/UObjectGlobals.h"

static FString LoadConfigFile(const std::filesystem::path& Path)
{
	GConfig->LoadFile(Path);
	return FromUtf8(Path.string());
}

static UClass* ReadGameInstanceClass()
{
	const FSetting Setting(GEngineIni, "/Script/EngineSettings.GameMapsSettings", "GameInstanceClass");
	const std::string Path = Setting.GetText();
	UClass* const Class = Path.empty() ? UGameInstance::StaticClass() : FindField<UClass>(Path);
	if (!Class)
	{
		Setting.Reject("names an unknown class: " + Path);
	}
	if (!Class->IsChildOf(UGameInstance::StaticClass()) || (Class->Flags & CLASS_Abstract))
	{
		Setting.Reject("names a class that cannot be the game instance: " + Path);
	}
	return Class;
}

static void RaisePostLoadMap(UWorld* LoadedWorld)
{
	const TStrongObjectPtr<UWorld> Held(LoadedWorld); // A handler may load another map.
	FCoreUObjectDelegates::PostLoadMapWithWorld.Broadcast(LoadedWorld);
}

FHost::FShutdown::FShutdown()
{
	HOST_CHECK(!GConfig, "A host is running already");
	GConfig = &Config;
}

FHost::FShutdown::~FShutdown()
{
	// These events outlast the host.
	FCoreUObjectDelegates::PreLoadMap = {};
	FCoreUObjectDelegates::PostLoadMapWithWorld = {};

	// Objects go before the modules that they may point to.
	ReleaseDefaultObjects();
	CollectGarbage();
	FModuleManager::Get().UnloadModulesAtShutdown();
	GConfig = nullptr;
	GEngineIni = GGameIni = FString();
}

FHost::FHost(const std::filesystem::path& ConfigFolder)
{
	GEngineIni = LoadConfigFile(ConfigFolder / "DefaultEngine.ini");
	GGameIni = LoadConfigFile(ConfigFolder / "DefaultGame.ini");

	// Loaded here rather than on the game's first demand, since an FConfigError must not pass through a game module.
	FHttpModule::Get();

	FModuleManager::Get().LoadModuleChecked(ToUtf8(GInternalProjectName).c_str());
	ProcessTypeRegistrations();
}

FHost::~FHost() = default;

void FHost::StartGame()
{
	HOST_CHECK(!GetWorld(), "The game has started already");
	GameInstance.Reset(NewObject<UGameInstance>(nullptr, ReadGameInstanceClass()));
	ReplaceWorld("Untitled");
	GameInstance->Init();
}

void FHost::Tick()
{
	FHttpModule::Get().GetHttpManager().Tick();
}

void FHost::TickUntilIdle()
{
	FHttpManager& Http = FHttpModule::Get().GetHttpManager();
	for (Tick(); !Http.IsIdle(); Tick())
	{
		Http.WaitForActivity(std::chrono::milliseconds(100));
	}
}

bool FHost::LoadMap(const std::string& Name)
{
	FCoreUObjectDelegates::PreLoadMap.Broadcast(FromUtf8(Name));
	const bool bExists = Maps.contains(Name);
	if (bExists)
	{
		ReplaceWorld(Name);
	}
	RaisePostLoadMap(bExists ? GetWorld() : nullptr);
	return bExists;
}

bool FHost::SeamlessTravel(const std::string& Name)
{
	if (!Maps.contains(Name))
	{
		return false;
	}
	ReplaceWorld(Name);
	RaisePostLoadMap(GetWorld());
	return true;
}

void FHost::ReplaceWorld(const std::string& Name)
{
	World.Reset();
	CollectGarbage();
	World.Reset(NewObject<UWorld>(nullptr, UWorld::StaticClass(), Name.c_str()));
	World->SetGameInstance(GetGameInstance());
}

UGameInstance* FHost::GetGameInstance() const
{
	return GameInstance.Get();
}

UWorld* FHost::GetWorld() const
{
	return World.Get();
}
