#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "GameInstance.generated.h"

class UWorld;

/** The one object that lasts from the start of a game to its end, across map loads. */
UCLASS(Config = Game, Transient, BlueprintType, Blueprintable)
class ENGINE_API UGameInstance : public UObject
{
	GENERATED_BODY()

public:
	/** Raises ReceiveInit. */
	virtual void Init();

	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveInit();

	/** The current world, if there is one. */
	UWorld* GetWorld() const;

private:
	friend class UWorld;

	TWeakObjectPtr<UWorld> CurrentWorld;
};
