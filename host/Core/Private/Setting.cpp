/*
 * Looks a key up once, at construction, and keeps its value as UTF-8 for the getters.
 */
#include "Host/Setting.h"

#include "CoreGlobals.h"
#include "Host/Text.h"
#include "Misc/AssertionMacros.h"
#include "Misc/ConfigCacheIni.h"

FSetting::FSetting(const FString& File, const std::string& Section, const std::string& Key)
	: FilePath(ToUtf8(File)), Name("[" + Section + "] " + Key)
{
	HOST_CHECK(GConfig, Name + " was read while no host is running");
	FString Text;
	// The loader keeps a leading + as part of the key, so "+Key=1" is stored apart from "Key=1".
	if (GConfig->GetString(*FromUtf8(Section), *FromUtf8('+' + Key), Text, File))
	{
		Reject("must be given once and without +, as the host has no list settings");
	}
	if (GConfig->GetString(*FromUtf8(Section), *FromUtf8(Key), Text, File))
	{
		Value = ToUtf8(Text);
	}
}

std::filesystem::path FSetting::GetPath() const
{
	// An absolute value replaces the folder; an empty one yields the folder itself.
	return std::filesystem::absolute(FilePath).parent_path() / GetText();
}

void FSetting::Reject(const std::string& Reason) const
{
	throw FConfigError(FilePath.string() + ": " + Name + " " + Reason);
}
