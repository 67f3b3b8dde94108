#pragma once

#include <optional>
#include <string>

/** One line of standard input, which a terminal does not echo. Nothing if the input has ended. */
std::optional<std::string> ReadPassword();
