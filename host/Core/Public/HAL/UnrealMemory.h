#pragma once

#include "CoreTypes.h"

#include <cstddef>

/** The host's allocator. */
struct FMemory
{
	/** Aligned for any ordinary type. Never null: running out of memory ends the program. */
	static void* Malloc(std::size_t Size);
	static void Free(void* Block);

	/** The blocks that this thread has taken, less those that it has given back. */
	static int64 GetThreadBalance();
};
