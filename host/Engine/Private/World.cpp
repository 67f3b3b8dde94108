/*
 * Links a world and its game instance in both directions through weak pointers, so neither keeps
 * the other alive.
 */
#include "Engine/World.h"

#include "Engine/GameInstance.h"

UGameInstance* UWorld::GetGameInstance() const
{
	return GameInstance.Get();
}

void UWorld::SetGameInstance(UGameInstance* InGameInstance)
{
	GameInstance = InGameInstance;
	if (InGameInstance)
	{
		InGameInstance->CurrentWorld = this;
	}
}
