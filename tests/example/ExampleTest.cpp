#include "support/Servers.h"
#include "support/TestHost.h"

#include <fstream>
#include <map>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace
{
const std::string SamplePupil = "[SamplePupil]\nUsername=ada\nPassword=sesame\nId=9\nName=Ada\nCognome=Rossi\n";

struct FRun
{
	int Status = -1;
	FLines Output;
	std::string Errors;
};

FRun RunExample(const std::string& GameIni, const std::string& Arguments = "", const std::string& Input = "",
	const std::string& GameInstance = "/Script/Tessaline.GameInstanceWithLoadingScreen")
{
	const FConfigFolder Folder("[/Script/EngineSettings.GameMapsSettings]\nGameInstanceClass=" + GameInstance, GameIni);
	std::ofstream(Folder.Path / "in") << Input;

	// Nothing listens at this proxy, so loopback must bypass it.
	const std::string Command = "cd '" + Folder.Path.string() +
		"' && http_proxy=http://127.0.0.1:1 no_proxy= NO_PROXY= '" EXAMPLE_PROGRAM "' --config . " + Arguments +
		" <in >out 2>err";
	const int Status = std::system(Command.c_str());

	FRun Run;
	Run.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
	std::ifstream Output(Folder.Path / "out");
	for (std::string Line; std::getline(Output, Line);)
	{
		Run.Output.push_back(Line);
	}
	std::getline(std::ifstream(Folder.Path / "err"), Run.Errors, '\0');
	return Run;
}

/** Plays against a service that accepts every call but those given other answers, and lists what that received. */
std::pair<FRun, FLines> RunAgainst(std::map<std::string, std::string> Answers)
{
	FRecordingServer Server([&](const httplib::Request& Request, httplib::Response& Response)
		{ Response.body = Answers.emplace(Request.path, R"({"Result":"yes","Content":{"Id":5}})").first->second; });
	const std::string& Url = Server.GetUrl();
	const FRun Run = RunExample(TestGameIni + "[Example]\nOkResult=yes\nLoginUrl=" + Url + "/in\nLogoutUrl=" + Url +
			"/out\nSendScoreUrl=" + Url + "/send\nLoadScoreUrl=" + Url + "/load",
		"--user bob", " pass word\r\nsecond line\n");

	FLines Received;
	for (const httplib::Request& Request : Server.TakeRequests())
	{
		Received.push_back(Request.path + Request.body.substr(Request.body.find('&')));
	}
	return {Run, Received};
}

/** What a terminal shows until it has shown that text, or has closed or been silent for long. */
std::string ReadUntil(int Terminal, const std::string& Text)
{
	std::string Shown;
	pollfd Wanted = {Terminal, POLLIN, 0};
	for (char Byte = 0; !Shown.ends_with(Text) && poll(&Wanted, 1, 20'000) == 1 && read(Terminal, &Byte, 1) == 1;)
	{
		Shown += Byte;
	}
	return Shown;
}
}

TEST(Example, PlaysThroughAgainstItsSampleService)
{
	const FRun Run = RunExample(TestGameIni + SamplePupil, "", "", "/Game/BP_GameInstance.BP_GameInstance_C");
	EXPECT_EQ(Run.Status, 0);
	EXPECT_EQ(Run.Errors, "");
	const char* const Shown = "LoadingScreen shown WBP_LoadingScreen_C";
	EXPECT_THAT(Run.Output,
		ElementsAre(Shown, "LoadingScreen hidden", "LevelLoaded", StartsWith("OnLoginResponse true {"),
			StartsWith("OnLoadScoreResponse true {"), Shown, "LoadingScreen hidden", "LevelLoaded",
			testing::AllOf(
				StartsWith("OnSendScoreResponse true {"), HasSubstr(R"("lastLevel":"0","totalScore":"100")")),
			StartsWith("OnLogoutResponse true {")));
}

TEST(Example, SendsTheLoadedProgressBackWithMorePoints)
{
	const auto [Run, Received] =
		RunAgainst({{"/load", R"({"Result":"yes","Content":{"totalScore":-30,"currentLevel":"2","lastLevel":3}})"}});
	EXPECT_EQ(Run.Status, 0);
	EXPECT_EQ(Run.Output.size(), 4U); // The native game instance adds no lines.
	EXPECT_THAT(Received,
		ElementsAre("/in&Username=bob&Password=+pass+word", "/load&userID=5",
			"/send&userID=5&totalScore=70&currentLevel=2&lastLevel=3&selectedCharacters=0", "/out&IdStudente=5"));
}

TEST(Example, StopsAtAFailedStepAndLogsOutIfItLoggedIn)
{
	const std::tuple<const char*, const char*, const char*, const char*> Cases[] = {
		{"/in", R"({"Result":"YES"})", "Login", "/in"},
		{"/in", R"({"Result":"yes","Content":{"Id":""}})", "Login", "/in"},
		{"/load", "<html>", "LoadScore", "/in/load/out"},
		{"/load", "", "LoadScore", "/in/load/out"},
		{"/load", R"({"Result":"yes","Content":{"lastLevel":"3rd"}})", "SendScore", "/in/load/out"},
		{"/load", R"({"Result":"yes","Content":{"totalScore":2147483548}})", "SendScore", "/in/load/out"},
		{"/load", R"({"Result":"yes","Content":{"selectedCharacters":"0101"}})", "SendScore", "/in/load/out"},
		{"/load", R"({"Result":"yes","Content":{"currentLevel":"-0"}})", "SendScore", "/in/load/out"},
		{"/send", "{}", "SendScore", "/in/load/send/out"},
		{"/out", "{}", "Logout", "/in/load/send/out"},
	};
	for (const auto& [Path, Answer, Step, ExpectedPaths] : Cases)
	{
		const auto [Run, Received] = RunAgainst({{Path, Answer}});
		std::string Paths;
		for (const std::string& Request : Received)
		{
			Paths += Request.substr(0, Request.find('&'));
		}
		EXPECT_EQ(Paths, ExpectedPaths) << Answer;
		EXPECT_EQ(Run.Status, 1) << Answer;
		EXPECT_THAT(Run.Errors, StartsWith(std::string(Step) + " failed"));
	}
}

TEST(Example, SaysWhatIsWrongAndNoSecret)
{
	const std::string Good = TestGameIni + SamplePupil;
	const std::tuple<FRun, int, const char*> Cases[] = {
		{RunExample(Good, "--user ada", "sesame!\n"), 1, "Login failed"},
		{RunExample("[Tessaline]\nDigestKey=sesame\n" + SamplePupil), 1, "DigestKey"},
		{RunExample(Good, "--user ada"), 2, "password"},
		{RunExample(Good, "--verbose"), 2, "--verbose"},
		{RunExample(Good + "sesame"), 2, "DefaultGame.ini:9:"},
		{RunExample(Good + "[Example]\nLoginUrl=http://127.0.0.1"), 2, "LogoutUrl"},
		{RunExample(TestGameIni), 2, "[SamplePupil]"},
	};
	for (const auto& [Run, Status, Complaint] : Cases)
	{
		EXPECT_EQ(Run.Status, Status) << Complaint;
		EXPECT_THAT(Run.Errors, HasSubstr(Complaint));
		EXPECT_THAT(Run.Errors + testing::PrintToString(Run.Output),
			testing::Not(testing::AnyOf(HasSubstr("sesame"), HasSubstr(TestKey))));
	}
}

TEST(Example, DoesNotEchoThePasswordEvenAfterItWasSuspended)
{
	const FConfigFolder Folder("", TestGameIni + SamplePupil);
	int Terminal = -1;
	const pid_t Child = forkpty(&Terminal, nullptr, nullptr, nullptr);
	ASSERT_GE(Child, 0);
	if (Child == 0)
	{
		execl(EXAMPLE_PROGRAM, EXAMPLE_PROGRAM, "--config", Folder.Path.c_str(), "--user", "ada", nullptr);
		_exit(EXIT_FAILURE);
	}
	ReadUntil(Terminal, "Password: ");

	// A shell turns the echo on for itself when a job stops, and leaves it so when the job goes on.
	kill(Child, SIGSTOP);
	waitpid(Child, nullptr, WUNTRACED);
	termios Mode = {};
	tcgetattr(Terminal, &Mode);
	EXPECT_FALSE(Mode.c_lflag & ECHO);
	Mode.c_lflag |= ECHO;
	tcsetattr(Terminal, TCSANOW, &Mode);
	kill(Child, SIGCONT);
	ReadUntil(Terminal, "Password: ");

	EXPECT_EQ(write(Terminal, "sesame\n", 7), 7);
	EXPECT_THAT(
		ReadUntil(Terminal, "Goodbye"), testing::AllOf(HasSubstr("Goodbye"), testing::Not(HasSubstr("sesame"))));
	tcgetattr(Terminal, &Mode);
	EXPECT_TRUE(Mode.c_lflag & ECHO);
	close(Terminal);
	waitpid(Child, nullptr, 0);
}
