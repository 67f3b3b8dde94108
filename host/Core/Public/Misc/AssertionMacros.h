#pragma once

#include <string>

[[noreturn]] void HostAbort(const char* File, int Line, const std::string& Message);

/** Ends the program, in every build, when the host is misused. The message is evaluated only then. */
#define HOST_CHECK(Condition, Message) ((Condition) ? void() : HostAbort(__FILE__, __LINE__, Message))
