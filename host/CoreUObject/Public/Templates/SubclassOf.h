#pragma once

#include "UObject/Class.h"

/** A reference to a class. It reads as null unless the class is T or derives from it. */
template <typename T>
class TSubclassOf
{
public:
	TSubclassOf(UClass* InClass = nullptr) : Class(InClass) {}

	UClass* operator*() const { return Class && Class->IsChildOf(T::StaticClass()) ? Class : nullptr; }
	operator UClass*() const { return **this; }

private:
	UClass* Class;
};
