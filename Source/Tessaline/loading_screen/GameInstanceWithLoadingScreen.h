#pragma once

#include "CoreMinimal.h"
#include "Engine/GameInstance.h"
#include "Templates/SubclassOf.h"

#include "GameInstanceWithLoadingScreen.generated.h"

class UUserWidget;
class UWorld;

/**
 * A game instance that shows a widget while a map loads. Derive a Blueprint from it, choose its WidgetClass, and make
 * it the project's game instance class.
 */
UCLASS()
class TESSALINE_API UGameInstanceWithLoadingScreen : public UGameInstance
{
	GENERATED_BODY()

public:
	/** The widget to show while a map loads. Without one, maps load with no loading screen. */
	UPROPERTY(EditAnywhere, Category = "Loading Screen")
	TSubclassOf<UUserWidget> WidgetClass;

	virtual void Init() override;

	/** Runs before a map loads, and hands a new widget to the movie player, which shows it and takes it down. */
	UFUNCTION()
	virtual void BeginLoadingScreen(const FString& MapName);

	/** Runs when a map load has ended, with no world if it failed. */
	UFUNCTION()
	virtual void EndLoadingScreen(UWorld* InLoadedWorld);

	/** Fires when a map load has ended, even a failed one, and at the end of a seamless travel. */
	UFUNCTION(BlueprintImplementableEvent, Category = "Loading Screen")
	void LevelLoaded();
};
