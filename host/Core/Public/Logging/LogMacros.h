#pragma once

#include "CoreTypes.h"

struct FLogCategory
{
	const char* Name;

	/** Writes one line to standard error. Errors are all that the host can log. */
	void Error(const TCHAR* Message) const;
};

#define DEFINE_LOG_CATEGORY_STATIC(Category, DefaultVerbosity, CompiledVerbosity) \
	static const FLogCategory Category = {#Category}

#define UE_LOG(Category, Verbosity, Message) Category.Verbosity(Message)
