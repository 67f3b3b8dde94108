#pragma once

#include <type_traits>

template <typename T>
T&& MoveTemp(T& Value)
{
	static_assert(!std::is_const<T>::value, "A const object cannot be moved from");
	return static_cast<T&&>(Value);
}
