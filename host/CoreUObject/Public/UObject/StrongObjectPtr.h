#pragma once

#include "UObject/WeakObjectPtr.h"

#include <utility>

/** Counts the holders that keep an object from being collected. Does nothing for null. */
void ChangeRootCount(const UObject* Object, int32 Change);

/** Keeps an object alive. If the object is marked for destruction, it is collected all the same and this turns null. */
template <typename T>
class TStrongObjectPtr
{
public:
	explicit TStrongObjectPtr(T* InObject = nullptr) : Object(InObject) { ChangeRootCount(Get(), +1); }
	TStrongObjectPtr(const TStrongObjectPtr& Other) : TStrongObjectPtr(Other.Get()) {}
	~TStrongObjectPtr() { ChangeRootCount(Get(), -1); }

	TStrongObjectPtr& operator=(TStrongObjectPtr Other)
	{
		std::swap(Object, Other.Object);
		return *this;
	}

	void Reset(T* InObject = nullptr) { *this = TStrongObjectPtr(InObject); }

	T* Get() const { return Object.Get(/*bEvenIfPendingKill*/ true); }
	T* operator->() const { return Get(); }
	T& operator*() const { return *Get(); }

private:
	TWeakObjectPtr<T> Object;
};
