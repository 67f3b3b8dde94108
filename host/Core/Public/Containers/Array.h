/*
 * Wraps a vector with 32-bit signed sizes; elements can be added and read, not changed.
 */
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"

#include <utility>
#include <vector>

template <typename T>
class TArray
{
public:
	int32 Num() const { return static_cast<int32>(Elements.size()); }
	void Add(T Element) { Elements.push_back(std::move(Element)); }

	const T& operator[](int32 Index) const
	{
		/* A negative index is caught before it turns unsigned. */
		HOST_CHECK(Index >= 0 && Index < Num(), "An array index is out of bounds");
		return Elements[Index];
	}

private:
	std::vector<T> Elements;
};
