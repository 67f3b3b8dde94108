#pragma once

#include "UObject/ObjectMacros.h"

class UWorld;

/** Creates an object with its class's defaults. The class must not be abstract. */
UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name);

template <typename T>
T* NewObject(UObject* Outer = nullptr, UClass* Class = T::StaticClass(), FName Name = FName())
{
	return static_cast<T*>(StaticConstructObject(Class, Outer, Name));
}

struct FCoreUObjectDelegates
{
	/** Raised with the map's name before it loads. */
	static TMulticastDelegate<const FString&> PreLoadMap;

	/** Raised when a load or a seamless travel has ended, with no world if it failed. */
	static TMulticastDelegate<UWorld*> PostLoadMapWithWorld;
};
