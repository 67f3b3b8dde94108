#include "Password.h"

#include <csignal>
#include <iostream>
#include <termios.h>
#include <unistd.h>

namespace
{
termios OriginalMode;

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
		termios QuietMode = OriginalMode;
		QuietMode.c_lflag = (QuietMode.c_lflag & ~ECHO) | ECHONL;
		tcsetattr(STDIN_FILENO, TCSANOW, &QuietMode);
		std::cerr << "Password: ";
	}

	std::string Line;
	const bool bRead = !std::getline(std::cin, Line).fail();
	if (bIsTerminal)
	{
		tcsetattr(STDIN_FILENO, TCSANOW, &OriginalMode);
	}

	if (Line.ends_with('\r'))
	{
		Line.pop_back();
	}
	return bRead ? std::optional(Line) : std::nullopt;
}
