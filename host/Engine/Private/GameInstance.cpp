/*
 * Raises the start event and reads the current world through a weak pointer, so the world can be
 * null.
 */
#include "Engine/GameInstance.h"

#include "Engine/World.h"

void UGameInstance::Init()
{
	ReceiveInit();
}

UWorld* UGameInstance::GetWorld() const
{
	return CurrentWorld.Get();
}
