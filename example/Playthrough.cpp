// The game's content in miniature. What is C++ here is a Blueprint graph in the game, so it knows the module only by
// its reflected names.

#include "Playthrough.h"

#include "Content.h"
#include "Host.h"
#include "Widgets/SWidget.h"

#include <charconv>
#include <iostream>
#include <limits>
#include <optional>

namespace
{
constexpr int32 PointsEarned = 100;

void Print(const std::string& Line)
{
	std::cout << Line << std::endl;
}

/** A graph that holds the online client and hears its answers. */
class FOnlineGraph
{
public:
	FOnlineGraph(FHost& InHost, std::string InOkResult) : Host(InHost), OkResult(std::move(InOkResult))
	{
		// Bind before any call: a request that cannot be started is answered before the call returns.
		Bind("OnLoginResponse", "LoginResponseSignature");
		Bind("OnLogoutResponse", "LoginResponseSignature");
		Bind("OnSendScoreResponse", "SendScoreResponseSignature");
		Bind("OnLoadScoreResponse", "LoadScoreResponseSignature");
	}

	/** Calls the client and lets frames pass until it answers. Returns the answer's Content if the step worked. */
	std::optional<FValue> Call(const char* Function, const std::vector<FValue>& Arguments)
	{
		Answer.reset();
		CallFunction(*Client, Function, Arguments);
		Host.TickUntilIdle();

		// bSuccess says only that the service answered. Result says whether it accepted the call.
		if (!Answer || (*Answer)["Result"].AsText() != OkResult)
		{
			std::cerr << Function << " failed: " << (Answer ? "Result differs from OkResult" : "bSuccess is false")
					  << '\n';
			return std::nullopt;
		}
		return (*Answer)["Content"];
	}

private:
	void Bind(const char* Event, const std::string& Signature)
	{
		Blueprint.AddEvent(Event, "/Script/Tessaline." + Signature + "__DelegateSignature",
			[this, Event](const FEventCall& Heard)
			{
				Print(std::string(Event) + " " + Heard["bSuccess"].ToJson() + " " + Heard["ResponseStruct"].ToJson());
				if (Heard["bSuccess"].AsBool())
				{
					Answer = Heard["ResponseStruct"];
				}
			});
		BindEvent(*Client, Event, *Self, Event);
	}

	FHost& Host;
	const std::string OkResult;
	FBlueprint Blueprint{"/Game/BP_Online", "/Script/CoreUObject.Object"};
	TStrongObjectPtr<UObject> Self = ConstructObjectFromClass("/Game/BP_Online.BP_Online_C");

	/** Kept in a variable, or the next map load would collect it. */
	TStrongObjectPtr<UObject> Client = ConstructObjectFromClass("/Script/Tessaline.HTTPHelper");

	std::optional<FValue> Answer;
};

/** Progress comes as text and goes back as 32-bit numbers. Returns nothing for one that cannot go back unharmed. */
std::optional<int32> ReadNumber(const FValue& Progress, const char* Field, int32 Increase = 0)
{
	const std::string Text = Progress[Field].AsText();
	int32 Number = 0;
	std::from_chars(Text.data(), Text.data() + Text.size(), Number);
	if (!Text.empty() && (std::to_string(Number) != Text || Number > std::numeric_limits<int32>::max() - Increase))
	{
		std::cerr << "SendScore failed: the loaded " << Field << " cannot go back unharmed as a 32-bit number\n";
		return std::nullopt;
	}
	return Number + Increase;
}

bool PlayLevel(FHost& Host, FOnlineGraph& Online, const FServiceUrls& Urls, const FValue& Profile)
{
	// Without the stored progress, a score would overwrite it.
	const std::optional<FValue> Progress = Online.Call("LoadScore", {Urls.LoadScore, Profile});
	if (!Progress)
	{
		return false;
	}

	Host.LoadMap("/Game/Maps/Level");

	const std::optional<int32> Score = ReadNumber(*Progress, "totalScore", PointsEarned);
	const std::optional<int32> CurrentLevel = ReadNumber(*Progress, "currentLevel");
	const std::optional<int32> LastLevel = ReadNumber(*Progress, "lastLevel");
	const std::optional<int32> Character = ReadNumber(*Progress, "selectedCharacters");
	return Score && CurrentLevel && LastLevel && Character &&
		Online.Call("SendScore", {Urls.SendScore, Profile, *Score, *CurrentLevel, *LastLevel, *Character});
}
}

void StartGame(FHost& Host)
{
	Host.AddMap("/Game/Maps/Menu");
	Host.AddMap("/Game/Maps/Level");

	// DefaultEngine.ini names this Blueprint as the game instance class.
	const FBlueprint Widget("/Game/WBP_LoadingScreen", "/Script/UMG.UserWidget");
	FBlueprint GameInstance("/Game/BP_GameInstance", "/Script/Tessaline.GameInstanceWithLoadingScreen");
	GameInstance.SetDefault("WidgetClass", Widget.GetClass());
	GameInstance.Implement("LevelLoaded", [](const FEventCall&) { Print("LevelLoaded"); });

	// The host has no screen, so say what would be on it.
	Host.GetMoviePlayer().OnShown.AddLambda([](const SWidget& Shown)
		{ Print("LoadingScreen shown " + Shown.GetWidgetObject()->GetClass()->GetFName().ToUtf8()); });
	Host.GetMoviePlayer().OnHidden.AddLambda([] { Print("LoadingScreen hidden"); });

	Host.StartGame();
}

bool Play(FHost& Host, const FPlaySettings& Settings)
{
	Host.LoadMap("/Game/Maps/Menu");

	FOnlineGraph Online(Host, Settings.OkResult);
	const std::optional<FValue> Profile =
		Online.Call("Login", {Settings.Urls.Login, Settings.Username, Settings.Password});
	if (!Profile)
	{
		return false;
	}
	if ((*Profile)["Id"].AsText().empty())
	{
		std::cerr << "Login failed: the profile has no Id\n";
		return false;
	}

	const bool bPlayed = PlayLevel(Host, Online, Settings.Urls, *Profile);
	const bool bLoggedOut = Online.Call("Logout", {Settings.Urls.Logout, *Profile}).has_value();
	return bPlayed && bLoggedOut;
}
