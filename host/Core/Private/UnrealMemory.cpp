/*
 * Counts blocks per thread: one freed on another thread lowers that thread's balance, which can go
 * negative.
 */
#include "HAL/UnrealMemory.h"

#include <cstdio>
#include <cstdlib>

static thread_local int64 ThreadBalance = 0;

void* FMemory::Malloc(std::size_t Size)
{
	// For zero bytes malloc may return null, which would pass for exhaustion.
	void* const Block = std::malloc(Size > 0 ? Size : 1);
	if (!Block)
	{
		std::fputs("Out of memory\n", stderr); // HOST_CHECK would allocate.
		std::abort();
	}
	++ThreadBalance;
	return Block;
}

void FMemory::Free(void* Block)
{
	ThreadBalance -= Block ? 1 : 0;
	std::free(Block);
}

int64 FMemory::GetThreadBalance()
{
	return ThreadBalance;
}
