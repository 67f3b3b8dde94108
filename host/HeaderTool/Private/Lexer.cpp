#include "Lexer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace
{
bool IsWordCharacter(unsigned char Character)
{
	return std::isalnum(Character) || Character == '_';
}

bool StartsRawString(std::string_view Text)
{
	return std::ranges::any_of(std::array{"R\"", "LR\"", "uR\"", "UR\"", "u8R\""},
		[&](const char* Opening) { return Text.starts_with(Opening); });
}

/** The length of the text up to and including the first closing character that no backslash escapes. */
std::size_t MeasureUpTo(std::string_view Text, char Closing)
{
	std::size_t Index = 1;
	while (Index < Text.size() && Text[Index] != Closing)
	{
		Index += Text[Index] == '\\' ? 2 : 1;
	}
	return Index + 1;
}

/** The length of the token or comment that the text starts with. It may pass the end of the text. */
std::size_t Measure(std::string_view Text)
{
	if (Text.starts_with("/*"))
	{
		return std::min(Text.find("*/", 2), Text.size()) + 2;
	}
	if (Text.starts_with("//") || Text.starts_with('#'))
	{
		return MeasureUpTo(Text, '\n');
	}
	if (Text.starts_with('"') || Text.starts_with('\''))
	{
		return MeasureUpTo(Text, Text.front());
	}

	// In a number, as in 1'000, an apostrophe starts no literal.
	const bool bIsNumber = std::isdigit(static_cast<unsigned char>(Text.front()));
	const auto Belongs = [&](char Character) { return IsWordCharacter(Character) || (bIsNumber && Character == '\''); };
	return std::max<std::size_t>(std::find_if_not(Text.begin(), Text.end(), Belongs) - Text.begin(), 1);
}
}

bool FToken::IsWord() const
{
	return !Text.empty() && IsWordCharacter(Text.front());
}

std::vector<FToken> Tokenize(const FSourceFile& Source)
{
	std::vector<FToken> Tokens;
	int Line = 1;
	for (std::string_view Rest = Source.Text; !Rest.empty();)
	{
		if (StartsRawString(Rest))
		{
			throw FMarkupError(Source.Path, Line, "a raw string is not supported");
		}
		const std::string_view Text = Rest.substr(0, Measure(Rest));
		const bool bIsComment = Text.starts_with("//") || Text.starts_with("/*");
		if (!bIsComment && !std::isspace(static_cast<unsigned char>(Text.front())))
		{
			Tokens.push_back({std::string(Text), Line});
		}
		Line += static_cast<int>(std::count(Text.begin(), Text.end(), '\n'));
		Rest.remove_prefix(Text.size());
	}
	Tokens.push_back({"", Line});
	return Tokens;
}
