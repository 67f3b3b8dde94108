#include "Password.h"

#include <csignal>
#include <iostream>
#include <termios.h>
#include <unistd.h>

namespace
{
termios OriginalMode;

/** Also a signal handler. */
void PromptWithoutEcho(int = 0)
{
	termios QuietMode = OriginalMode;
	QuietMode.c_lflag = (QuietMode.c_lflag & ~ECHO) | ECHONL;
	tcsetattr(STDIN_FILENO, TCSANOW, &QuietMode);

	constexpr char Prompt[] = "Password: ";
	[[maybe_unused]] const ssize_t Written = write(STDERR_FILENO, Prompt, sizeof(Prompt) - 1);
}

void RestoreTerminalAndEnd(int Signal)
{
	tcsetattr(STDIN_FILENO, TCSANOW, &OriginalMode);
	std::signal(Signal, SIG_DFL);
	std::raise(Signal);
}
}

std::optional<std::string> ReadPassword()
{
	const bool bIsTerminal = tcgetattr(STDIN_FILENO, &OriginalMode) == 0;
	if (bIsTerminal)
	{
		for (const int Signal : {SIGINT, SIGQUIT, SIGTERM})
		{
			std::signal(Signal, RestoreTerminalAndEnd);
		}
		std::signal(SIGCONT, PromptWithoutEcho); // After Ctrl-Z, the shell has turned the echo back on.
		PromptWithoutEcho();
	}

	std::string Line;
	const bool bRead = !std::getline(std::cin, Line).fail();
	if (bIsTerminal)
	{
		std::signal(SIGCONT, SIG_DFL);
		tcsetattr(STDIN_FILENO, TCSANOW, &OriginalMode);
	}

	if (Line.ends_with('\r'))
	{
		Line.pop_back();
	}
	return bRead ? std::optional(Line) : std::nullopt;
}
