/*
 * Numbers handles from one, atomically, so zero stays invalid.
 */
#include "Delegates/Delegate.h"

#include <atomic>

FDelegateHandle FDelegateHandle::Generate()
{
	static std::atomic<uint64> LastId = 0;

	FDelegateHandle Handle;
	Handle.Id = ++LastId;
	return Handle;
}
