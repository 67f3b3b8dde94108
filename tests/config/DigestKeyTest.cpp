#include "support/Listener.h"
#include "support/Servers.h"

static void ExpectNothingIsSent(const std::string& GameIni)
{
	FRecordingServer Server;
	FTestHost Host("", GameIni);
	const TStrongObjectPtr<UObject> Client = NewClient();
	FListener Listener(*Client);

	const FValue Profile = MakeProfile(TEXT("17"));
	CallFunction(*Client, "Login", {Server.GetUrl(), "ada", "secret"});
	CallFunction(*Client, "Logout", {Server.GetUrl(), Profile});
	CallFunction(*Client, "SendScore", {Server.GetUrl(), Profile, 1, 2, 3, 4});
	CallFunction(*Client, "LoadScore", {Server.GetUrl(), Profile});
	EXPECT_EQ(Listener.Take(),
		(FLines{"OnLoginResponse false", "OnLogoutResponse false", "OnSendScoreResponse false",
			"OnLoadScoreResponse false"}));

	Host.TickUntilIdle();
	EXPECT_EQ(Listener.Take(), FLines{});
	EXPECT_THAT(Server.TakeRequests(), testing::IsEmpty());
}

TEST(DigestKey, ABadOneSendsNothingAndIsLoggedOnceWithoutItsValue)
{
	const std::string Log = "LogTessaline: Error: Nothing will be sent: [Tessaline] DigestKey in DefaultGame.ini "
							"must be 32 characters of 0-9 and A-F.\n";
	for (const char* const GameIni : {
			 "",
			 "[Other]\nDigestKey=00112233445566778899AABBCCDDEEFF",
			 "[Tessaline]\nDigestKey=00112233445566778899AABBCCDDEEF",
			 "[Tessaline]\nDigestKey=00112233445566778899AABBCCDDEEFF0",
			 "[Tessaline]\nDigestKey=00112233445566778899aabbccddeeff",
			 "[Tessaline]\nDigestKey=00112233445566778899AABBCCDDEEFG",
		 })
	{
		SCOPED_TRACE(GameIni);
		InFreshProcess([&] { ExpectNothingIsSent(GameIni); }, testing::Eq(Log));
	}
}
