#include "Host/HeadlessMoviePlayer.h"

#include "UObject/UObjectGlobals.h"
#include "Widgets/SWidget.h"

static IGameMoviePlayer* CurrentPlayer = nullptr;

IGameMoviePlayer* GetMoviePlayer()
{
	return CurrentPlayer;
}

FHeadlessMoviePlayer::FHeadlessMoviePlayer()
	: PreLoadBinding(FCoreUObjectDelegates::PreLoadMap.AddLambda([this](const FString&) { Show(); }))
{
	CurrentPlayer = this;
}

FHeadlessMoviePlayer::~FHeadlessMoviePlayer()
{
	CurrentPlayer = nullptr;
	FCoreUObjectDelegates::PreLoadMap.Remove(PreLoadBinding);
	FCoreUObjectDelegates::PostLoadMapWithWorld.Remove(PostLoadBinding);
}

void FHeadlessMoviePlayer::Show()
{
	if (Settings.WidgetLoadingScreen.IsValid() && !PostLoadBinding.IsValid())
	{
		// Bound last, this runs first: the screen is down by the time that the game hears of the new map.
		PostLoadBinding = FCoreUObjectDelegates::PostLoadMapWithWorld.AddLambda([this](UWorld*) { Hide(); });
		const TSharedPtr<SWidget> Widget = Settings.WidgetLoadingScreen; // An observer may load another map.
		OnShown.Broadcast(*Widget);
	}
}

void FHeadlessMoviePlayer::Hide()
{
	FCoreUObjectDelegates::PostLoadMapWithWorld.Remove(std::exchange(PostLoadBinding, {}));
	Settings = {};
	OnHidden.Broadcast();
}
