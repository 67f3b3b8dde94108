#pragma once

#include "Host/HeadlessMoviePlayer.h"
#include "Misc/ConfigCacheIni.h"
#include "UObject/StrongObjectPtr.h"

#include <filesystem>
#include <set>
#include <string>

class UGameInstance;
class UWorld;

/**
 * The running host, from start-up to shut-down. There is at most one at a time, and the thread that made it is the game
 * thread. Content must let go of its objects before the host ends.
 */
class FHost
{
public:
	/** Reads DefaultEngine.ini and DefaultGame.ini, loads the modules and builds their types. Throws FConfigError. */
	explicit FHost(const std::filesystem::path& ConfigFolder);
	FHost(const FHost&) = delete;
	FHost& operator=(const FHost&) = delete;
	~FHost();

	/** Creates the configured game instance in an empty world, and initialises it. Throws FConfigError. */
	void StartGame();

	/** One frame. It never waits. */
	void Tick();

	/** Ticks until no request is in flight, sleeping in between. */
	void TickUntilIdle();

	/** Makes a map exist, so that it can be loaded. */
	void AddMap(const std::string& Name) { Maps.insert(Name); }

	/** Replaces the world, collecting garbage on the way. For an unknown map it keeps the world and returns false. */
	bool LoadMap(const std::string& Name);

	/** As LoadMap, but raises only the after-load event, and nothing for an unknown map. */
	bool SeamlessTravel(const std::string& Name);

	UGameInstance* GetGameInstance() const;
	UWorld* GetWorld() const;
	FHeadlessMoviePlayer& GetMoviePlayer() { return MoviePlayer; }

private:
	/** Comes first, so that its destructor runs last, and also when start-up fails. */
	struct FShutdown
	{
		FShutdown();
		~FShutdown();

		FConfigCacheIni Config;
	};

	void ReplaceWorld(const std::string& Name);

	FShutdown Shutdown;
	FHeadlessMoviePlayer MoviePlayer;
	std::set<std::string> Maps;
	TStrongObjectPtr<UGameInstance> GameInstance;
	TStrongObjectPtr<UWorld> World;
};
