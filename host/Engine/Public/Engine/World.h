#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "World.generated.h"

class UGameInstance;

/** A loaded map. The host's worlds have a name and nothing in them. */
UCLASS()
class ENGINE_API UWorld : public UObject
{
	GENERATED_BODY()

public:
	UGameInstance* GetGameInstance() const;

	/** Makes this the game instance's current world. */
	void SetGameInstance(UGameInstance* InGameInstance);

private:
	TWeakObjectPtr<UGameInstance> GameInstance;
};
