#pragma once

#include "CoreTypes.h"

class UObject;

/** A reference that the collector does not count: a slot of the object table, and the serial number of its tenant. */
class FWeakObjectPtr
{
public:
	FWeakObjectPtr(const UObject* Object = nullptr);

	/** Null once the object is destroyed or unreachable, and by default once it is marked for destruction. */
	UObject* Get(bool bEvenIfPendingKill = false) const;

private:
	int32 SlotIndex = -1;
	uint64 SerialNumber = 0;
};

template <typename T>
class TWeakObjectPtr
{
public:
	TWeakObjectPtr() = default;
	TWeakObjectPtr(const T* InObject) : Object(InObject) {}

	T* Get(bool bEvenIfPendingKill = false) const { return static_cast<T*>(Object.Get(bEvenIfPendingKill)); }

private:
	FWeakObjectPtr Object;
};
