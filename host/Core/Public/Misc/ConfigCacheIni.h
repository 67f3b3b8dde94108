#pragma once

#include "Containers/UnrealString.h"

#include <map>
#include <string>
#include <tuple>

/** The loaded .ini files. Sections and keys ignore case, and of a key given twice the last holds. */
class FConfigCacheIni
{
public:
	/** Throws FConfigError if the file cannot be read or is malformed. */
	void LoadFile(const std::string& Path);

	bool GetString(const TCHAR* Section, const TCHAR* Key, FString& OutValue, const FString& File) const;

private:
	/** By file, section and key. */
	std::map<std::tuple<std::string, std::string, std::string>, FString> Values;
};
