#pragma once

#include "Misc/AssertionMacros.h"

#include <memory>
#include <utility>

/** Both modes count atomically here. They are kept apart because the engine does not convert between them. */
enum class ESPMode
{
	NotThreadSafe,
	ThreadSafe
};

template <typename T, ESPMode Mode = ESPMode::NotThreadSafe>
class TSharedPtr;

/** Shared ownership that is never empty, so moving one copies it. */
template <typename T, ESPMode Mode = ESPMode::NotThreadSafe>
class TSharedRef
{
public:
	explicit TSharedRef(std::shared_ptr<T> InObject) : Object(std::move(InObject))
	{
		HOST_CHECK(Object, "A shared reference cannot be empty");
	}
	TSharedRef(const TSharedRef&) = default;
	TSharedRef& operator=(const TSharedRef&) = default;

	T* operator->() const { return Object.get(); }
	T& operator*() const { return *Object; }

private:
	friend class TSharedPtr<T, Mode>;

	std::shared_ptr<T> Object;
};

/** Shared ownership that may be empty. */
template <typename T, ESPMode Mode>
class TSharedPtr
{
public:
	TSharedPtr(std::nullptr_t = nullptr) {}
	TSharedPtr(const TSharedRef<T, Mode>& Reference) : Object(Reference.Object) {}
	explicit TSharedPtr(std::shared_ptr<T> InObject) : Object(std::move(InObject)) {}

	bool IsValid() const { return Object != nullptr; }
	TSharedRef<T, Mode> ToSharedRef() const { return TSharedRef<T, Mode>(Object); }

	T* operator->() const { return &**this; }
	T& operator*() const
	{
		HOST_CHECK(Object, "An empty shared pointer was dereferenced");
		return *Object;
	}

private:
	std::shared_ptr<T> Object;
};
