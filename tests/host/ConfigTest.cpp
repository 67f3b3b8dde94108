#include "Host/Setting.h"
#include "support/TestHost.h"

using namespace std::string_literals;

TEST(Config, GivesValuesWhole)
{
	const std::string Long(100'000, 'x');
	const FTestHost Host("",
		"\xEF\xBB\xBF; note: a=b\r\n[Section] ; note\r\nLong=" + Long +
			"\r\n  Marks = a ;b #c=d:è \nQuoted=\" padded \"\nTwice=1\ntwice=2");
	EXPECT_EQ(FSetting(GGameIni, "Section", "Long").GetText(), Long);
	EXPECT_EQ(FSetting(GGameIni, "section", "MARKS").GetText(), "a ;b #c=d:è");
	EXPECT_EQ(FSetting(GGameIni, "Section", "Quoted").GetText(), " padded ");
	EXPECT_EQ(FSetting(GGameIni, "Section", "Twice").GetText(), "2");
	EXPECT_FALSE(FSetting(GEngineIni, "Section", "Twice").IsPresent());
}

TEST(Config, ABadOneStopsTheStartAndSaysWhere)
{
	const std::string Instance = "[/Script/EngineSettings.GameMapsSettings]\nGameInstanceClass=";
	const std::pair<std::string, const char*> Cases[] = {
		{"[HTTP]\n\nno equals sign", "DefaultEngine.ini:3:"},
		{"[HTTP", "DefaultEngine.ini:1:"},
		{"[HTTP] bEnableHttp=false", "DefaultEngine.ini:1:"},
		{"[ HTTP ]\nbEnableHttp=false", "DefaultEngine.ini:1:"},
		{"\n\f[HTTP\t]\nbEnableHttp=false", "DefaultEngine.ini:2:"},
		{"; c\r[HTTP]\rbEnableHttp=false\r", "DefaultEngine.ini:1:"},
		{"[HTTP]\n\uFEFFbEnableHttp=false", "DefaultEngine.ini:2:"},
		{"[\uFEFFHTTP]\nbEnableHttp=false", "DefaultEngine.ini:1:"},
		{"[HTTP]\nUrl http://school.example/?a=b", "DefaultEngine.ini:2:"},
		{"[HTTP]\n+AllowedDomains=school.example", "AllowedDomains"},
		{"[HTTP]\nA=b\0c"s, "DefaultEngine.ini:2:"},
		{"[HTTP]\nA=Forl\xEC", "DefaultEngine.ini:2:"},
		{"[HTTP]\nbEnableHttp=perhaps", "DefaultEngine.ini: [HTTP] bEnableHttp"},
		{"[HTTP]\nHttpTimeout=5s", "HttpTimeout"},
		{"[HTTP]\nHttpTimeout=0", "HttpTimeout"},
		{"[HTTP]\nHttpTimeout=nan", "HttpTimeout"},
		{"[HTTP]\nHttpTimeout=1e30", "HttpTimeout"},
		{"[HTTP]\nAllowedDomains=https://school.example", "AllowedDomains"},
		{"[HTTP]\nAllowedDomains=,", "AllowedDomains"},
		{"[HTTP]\nCaBundlePath=missing.pem", "CaBundlePath"},
		{"[HTTP]\nCaBundlePath=DefaultGame.ini", "CaBundlePath"},
		{Instance + "/Script/Tessaline.Nothing", "unknown class: /Script/Tessaline.Nothing"},
		{Instance + "/Script/Tessaline.HTTPHelper", "cannot be the game instance: /Script/Tessaline.HTTPHelper"},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_THAT([&] { FTestHost(Case.first).StartGame(); }, ThrowsWith<FConfigError>(Case.second)) << Case.first;
	}

	const FConfigFolder Folder;
	const auto Start = [&] { const FHost Host(Folder.Path); };
	std::filesystem::remove(Folder.Path / "DefaultGame.ini");
	EXPECT_THAT(Start, ThrowsWith<FConfigError>("DefaultGame.ini: the file cannot be read"));
	std::filesystem::create_directory(Folder.Path / "DefaultGame.ini");
	EXPECT_THAT(Start, ThrowsWith<FConfigError>("DefaultGame.ini: the file cannot be read"));
}
