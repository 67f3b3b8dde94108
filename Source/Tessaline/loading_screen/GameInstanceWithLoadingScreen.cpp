#include "loading_screen/GameInstanceWithLoadingScreen.h"

#include "Blueprint/UserWidget.h"
#include "Engine/World.h"
#include "MoviePlayer.h"
#include "UObject/UObjectGlobals.h"

void UGameInstanceWithLoadingScreen::Init()
{
	Super::Init();

	// The bindings are weak, so they need no removal. Handlers run from the last bound to the first, which puts
	// BeginLoadingScreen ahead of the handler with which the movie player starts the screen.
	FCoreUObjectDelegates::PreLoadMap.AddUObject(this, &UGameInstanceWithLoadingScreen::BeginLoadingScreen);
	FCoreUObjectDelegates::PostLoadMapWithWorld.AddUObject(this, &UGameInstanceWithLoadingScreen::EndLoadingScreen);
}

void UGameInstanceWithLoadingScreen::BeginLoadingScreen(const FString& /*MapName*/)
{
	UWorld* const World = GetWorld();
	UUserWidget* const Widget = (World && WidgetClass) ? CreateWidget<UUserWidget>(World, WidgetClass) : nullptr;
	if (!Widget)
	{
		return;
	}

	// The movie player forgets its settings after each load. Until then, the display widget keeps Widget alive.
	FLoadingScreenAttributes LoadingScreen;
	LoadingScreen.WidgetLoadingScreen = Widget->TakeWidget();
	LoadingScreen.bAutoCompleteWhenLoadingCompletes = false;
	GetMoviePlayer()->SetupLoadingScreen(LoadingScreen);
}

void UGameInstanceWithLoadingScreen::EndLoadingScreen(UWorld* /*InLoadedWorld*/)
{
	LevelLoaded();
}
