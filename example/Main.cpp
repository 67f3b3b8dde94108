#include "Host.h"
#include "Host/Setting.h"
#include "Password.h"
#include "Playthrough.h"
#include "service/SampleService.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace
{
enum EExitStatus
{
	EveryStepWorked = 0,
	StepFailed = 1,
	BadArgumentsOrConfig = 2,
};

/** Nothing if all four are empty. */
std::optional<FServiceUrls> ReadServiceUrls()
{
	const FSetting Urls[] = {
		{GGameIni, "Example", "LoginUrl"},
		{GGameIni, "Example", "LogoutUrl"},
		{GGameIni, "Example", "SendScoreUrl"},
		{GGameIni, "Example", "LoadScoreUrl"},
	};
	const auto IsEmpty = [](const FSetting& Url) { return Url.GetText().empty(); };
	if (std::ranges::all_of(Urls, IsEmpty))
	{
		return std::nullopt;
	}
	if (const FSetting* const Empty = std::ranges::find_if(Urls, IsEmpty); Empty != std::end(Urls))
	{
		Empty->Reject("is empty: give all four addresses, or none for the sample service");
	}
	return FServiceUrls{Urls[0].GetText(), Urls[1].GetText(), Urls[2].GetText(), Urls[3].GetText()};
}

EExitStatus Run(const std::string& ConfigFolder, const std::optional<std::string>& User)
{
	FHost Host(ConfigFolder);
	StartGame(Host);

	std::optional<FSampleService> SampleService;
	std::optional<FServiceUrls> Urls = ReadServiceUrls();
	if (!Urls)
	{
		const std::string& Base = SampleService.emplace().GetUrl();
		Urls = {Base + "/login", Base + "/logout", Base + "/send-score", Base + "/load-score"};
	}

	const std::optional<std::string> Password = User ? ReadPassword() : ReadSamplePupil("Password");
	if (!Password)
	{
		std::cerr << "--user needs a password on standard input\n";
		return BadArgumentsOrConfig;
	}

	const FSetting OkResult(GGameIni, "Example", "OkResult");
	const FPlaySettings Settings = {
		.Urls = *Urls,
		.OkResult = OkResult.IsPresent() ? OkResult.GetText() : "OK",
		.Username = User ? *User : ReadSamplePupil("Username"),
		.Password = *Password,
	};
	return Play(Host, Settings) ? EveryStepWorked : StepFailed;
}
}

int main(int ArgumentCount, char** Arguments)
try
{
	std::string ConfigFolder = DEFAULT_CONFIG_FOLDER;
	std::optional<std::string> User;

	CLI::App App(
		"Logs a pupil in, loads the progress, sends it back with 100 more points and logs out.", "tessaline-example");
	App.add_option(
		   "--config", ConfigFolder, "The folder of DefaultEngine.ini and DefaultGame.ini (default: example/Config)")
		->type_name("DIR");
	App.add_option("--user", User, "Log in as this pupil, with a password read from standard input")->type_name("NAME");
	try
	{
		App.parse(ArgumentCount, Arguments);
	}
	catch (const CLI::ParseError& Error)
	{
		return App.exit(Error) == 0 ? EveryStepWorked : BadArgumentsOrConfig; // --help ends up here too.
	}
	return Run(ConfigFolder, User);
}
catch (const FConfigError& Error)
{
	std::cerr << Error.what() << '\n';
	return BadArgumentsOrConfig;
}
catch (const std::exception& Error)
{
	std::cerr << "The example could not play: " << Error.what() << '\n';
	return StepFailed;
}
