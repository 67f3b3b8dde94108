#include "Misc/ConfigCacheIni.h"

#include "CoreGlobals.h"
#include "Host/Setting.h"
#include "Host/Text.h"

#include <fstream>
#include <functional>
#include <ini.h>

FConfigCacheIni* GConfig = nullptr;
FString GEngineIni;
FString GGameIni;

namespace
{
using FEntryHandler = std::function<void(const char* Section, const char* Key, const char* Value)>;

constexpr const char* ExpectedForms = "expected [Section], Key=Value or a ; comment";
constexpr std::string_view Blanks = " \t\r\v\f";

// No message quotes the file, since a line may hold a secret.
[[noreturn]] void RejectLine(const std::string& Path, int Line, const char* Reason)
{
	throw FConfigError(Path + ":" + std::to_string(Line) + ": " + Reason);
}

/**
 * inih would drop what follows a section's name, would take the blanks of "[ HTTP ]" for part of the name, and would
 * split "Url http://host" at its colon.
 */
bool WouldBeMisread(std::string_view Line)
{
	const auto SkipBlanks = [](std::string_view Text)
	{ return Text.substr(std::min(Text.find_first_not_of(Blanks), Text.size())); };
	const auto IsBlankOrComment = [](std::string_view Text)
	{ return Text.empty() || Text[0] == ';' || Text[0] == '#'; };

	Line = SkipBlanks(Line);
	if (Line.starts_with('['))
	{
		const std::size_t End = Line.find(']');
		const auto IsBlank = [](char Character) { return Blanks.find(Character) != std::string_view::npos; };
		return End == std::string_view::npos || IsBlank(Line[1]) || IsBlank(Line[End - 1]) ||
			!IsBlankOrComment(SkipBlanks(Line.substr(End + 1)));
	}
	return !IsBlankOrComment(Line) && Line.find(':') < Line.find('=');
}

std::string ReadText(const std::string& Path)
{
	std::ifstream File(Path, std::ios::binary);
	std::string Text;
	int LineNumber = 1;
	for (std::string Line; std::getline(File, Line); ++LineNumber)
	{
		if (Line.find('\0') != std::string::npos || ToUtf8(FromUtf8(Line)) != Line)
		{
			RejectLine(Path, LineNumber, "this is not UTF-8 text");
		}
		if (LineNumber == 1 && Line.starts_with(ByteOrderMark))
		{
			Line.erase(0, ByteOrderMark.size());
		}
		if (Line.find(ByteOrderMark) != std::string::npos)
		{
			RejectLine(Path, LineNumber, "a byte-order mark belongs only at the start of the file");
		}
		if (const std::size_t Return = Line.find('\r'); Return != std::string::npos && Return + 1 < Line.size())
		{
			RejectLine(Path, LineNumber, "a line must end with LF or CR LF, not with a bare CR");
		}
		if (WouldBeMisread(Line))
		{
			RejectLine(Path, LineNumber, ExpectedForms);
		}
		Text += Line + '\n';
	}
	if (!File.eof())
	{
		throw FConfigError(Path + ": the file cannot be read");
	}
	return Text;
}

/** Returns the number of the first malformed line, or zero. */
int ParseIni(const std::string& Text, FEntryHandler Handler)
{
	// Left to itself, inih cuts a value at " ;" and at 199 characters, and joins an indented line to the one before.
	ini_allow_inline_comments = false;
	ini_allow_multiline = false;
	ini_use_stack = false;
	ini_max_line = ini_initial_alloc = static_cast<int>(Text.size()) + 3;

	const auto Forward = [](void* User, const char* Section, const char* Key, const char* Value)
	{
		(*static_cast<FEntryHandler*>(User))(Section, Key, Value);
		return *Key != '\0' ? 1 : 0;
	};
	return ini_parse_string(Text.c_str(), Forward, &Handler);
}

std::string_view Unquote(std::string_view Value)
{
	const bool bQuoted = Value.size() >= 2 && Value.front() == '"' && Value.back() == '"';
	return bQuoted ? Value.substr(1, Value.size() - 2) : Value;
}
}

void FConfigCacheIni::LoadFile(const std::string& Path)
{
	const std::string File = ToUtf8(FromUtf8(Path)); // As GetString will be given it.
	const auto Store = [&](const char* Section, const char* Key, const char* Value) {
		Values[{File, ToLowerAscii(Section), ToLowerAscii(Key)}] = FromUtf8(Unquote(Value));
	};
	if (const int BadLine = ParseIni(ReadText(Path), Store))
	{
		RejectLine(Path, BadLine, ExpectedForms);
	}
}

bool FConfigCacheIni::GetString(const TCHAR* Section, const TCHAR* Key, FString& OutValue, const FString& File) const
{
	const auto Found = Values.find({ToUtf8(File), ToLowerAscii(ToUtf8(Section)), ToLowerAscii(ToUtf8(Key))});
	if (Found == Values.end())
	{
		return false;
	}
	OutValue = Found->second;
	return true;
}
