/*
 * Writes fatal messages and logged errors to standard error; after a fatal one, the process aborts
 * without running destructors.
 */
#include "Host/Text.h"
#include "Logging/LogMacros.h"
#include "Misc/AssertionMacros.h"

#include <cstdio>
#include <cstdlib>

void HostAbort(const char* File, int Line, const std::string& Message)
{
	std::fprintf(stderr, "%s:%d: %s\n", File, Line, Message.c_str());
	std::abort();
}

void FLogCategory::Error(const TCHAR* Message) const
{
	std::fprintf(stderr, "%s: Error: %s\n", Name, ToUtf8(Message).c_str());
}
