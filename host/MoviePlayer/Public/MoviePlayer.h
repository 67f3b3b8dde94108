#pragma once

#include "CoreMinimal.h"

class SWidget;

enum EMoviePlaybackType
{
	MT_Normal,
	MT_Looped,
	MT_LoadingLoop,
};

/** The settings for one loading screen, with the engine's defaults. */
struct FLoadingScreenAttributes
{
	TSharedPtr<SWidget> WidgetLoadingScreen;
	TArray<FString> MoviePaths;
	float MinimumLoadingScreenDisplayTime = -1.0f;
	bool bAutoCompleteWhenLoadingCompletes = true;
	bool bMoviesAreSkippable = true;
	bool bWaitForManualStop = false;
	bool bAllowInEarlyStartup = false;
	bool bAllowEngineTick = false;
	EMoviePlaybackType PlaybackType = MT_Normal;
};

class IGameMoviePlayer
{
public:
	virtual ~IGameMoviePlayer() = default;

	/** Takes the settings for the next map load. */
	virtual void SetupLoadingScreen(const FLoadingScreenAttributes& Attributes) = 0;
};

/** Never null while the host is running. */
IGameMoviePlayer* GetMoviePlayer();
