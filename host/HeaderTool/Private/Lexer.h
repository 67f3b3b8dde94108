#pragma once

#include "HeaderTool.h"

#include <string>
#include <vector>

/** A word, a literal with its quotes, a whole preprocessor line, or any other single character. */
struct FToken
{
	std::string Text;
	int Line;

	bool IsWord() const;
	bool IsDirective() const { return Text.starts_with('#'); }
};

/** Leaves out comments and white space, and ends the list with an empty token. Throws FMarkupError. */
std::vector<FToken> Tokenize(const FSourceFile& Source);
