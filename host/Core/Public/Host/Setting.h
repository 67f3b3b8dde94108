#pragma once

#include "Containers/UnrealString.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

/** A configuration that the host cannot start with. The message names the file, and the line or the key. */
class FConfigError : public std::runtime_error
{
public:
	using std::runtime_error::runtime_error;
};

/** One key of the running host's configuration. */
class FSetting
{
public:
	/** The file is GEngineIni or GGameIni. */
	FSetting(const FString& File, const std::string& Section, const std::string& Key);

	bool IsPresent() const { return Value.has_value(); }

	/** Empty if the key is absent. */
	std::string GetText() const { return Value.value_or(""); }

	/** The value as a path, taken from the file's folder if it is relative. */
	std::filesystem::path GetPath() const;

	/** Throws an FConfigError that names the file and the key, and goes on with the reason: "must be a number". */
	[[noreturn]] void Reject(const std::string& Reason) const;

private:
	std::filesystem::path FilePath;
	std::string Name;
	std::optional<std::string> Value;
};
