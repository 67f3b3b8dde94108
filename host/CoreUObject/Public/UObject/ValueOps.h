#pragma once

#include "CoreTypes.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <type_traits>

/**
 * How to handle the values of one native type without knowing it. A type has no way to offer more than this: none
 * serialises, compares, prints or hashes itself, reports references or needs a step after construction or loading.
 */
struct FValueOps
{
	std::size_t Size;
	std::size_t Alignment;

	/** Plain data starts as zeros, is copied byte for byte and needs no destruction. Anything else needs all three
	 * below. */
	bool bIsPlainData;

	void (*Construct)(void* Memory);
	void (*Destruct)(void* Value);

	/** Assigns consecutive values, and reports that it has. */
	bool (*Copy)(void* Destination, const void* Source, int32 Count);
};

template <typename T>
const FValueOps* GetValueOps()
{
	static const FValueOps Ops = {
		sizeof(T),
		alignof(T),
		std::is_trivial<T>::value,
		[](void* Memory) { new (Memory) T(); },
		[](void* Value) { static_cast<T*>(Value)->~T(); },
		[](void* Destination, const void* Source, int32 Count)
		{
			std::copy_n(static_cast<const T*>(Source), Count, static_cast<T*>(Destination));
			return true;
		},
	};
	return &Ops;
}
