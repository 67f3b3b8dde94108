#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

struct FSourceFile
{
	std::string Path;
	std::string Text;
};

/** Markup that the tool cannot handle. The message is "<file>:<line>: error: <reason>". */
class FMarkupError : public std::runtime_error
{
public:
	FMarkupError(const std::string& Path, int Line, const std::string& Reason)
		: std::runtime_error(Path + ":" + std::to_string(Line) + ": error: " + Reason)
	{
	}
};

/**
 * Returns a module's glue by file name: "<header>.generated.h" for each header, and "<module>.gen.cpp".
 * The known headers are other modules', whose types this one may use. Throws FMarkupError.
 */
std::map<std::string, std::string> GenerateGlue(
	const std::string& Module, const std::vector<FSourceFile>& Headers, const std::vector<FSourceFile>& KnownHeaders);
