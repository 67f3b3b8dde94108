/*
 * Checks the form that each client operation posts and the event that its answer raises. A test
 * starts one call, then Receive ticks the host until it is idle and takes the single request that
 * the server recorded. Taking it empties the server's list, so one test can run many cases in
 * turn.
 */
#include "support/Listener.h"
#include "support/Servers.h"

using namespace std::string_literals;

namespace
{
class Request : public testing::Test
{
protected:
	/** Waits for the one request that has been started. */
	httplib::Request Receive()
	{
		Host.TickUntilIdle();
		const std::vector<httplib::Request> Received = Server.TakeRequests();
		EXPECT_EQ(Received.size(), 1U);
		// Throws if nothing came, which ends the test instead of reading past the end.
		return Received.at(0);
	}

	FRecordingServer Server;
	const std::string Url = Server.GetUrl() + "/api/pupil.php?v=2";
	FTestHost Host;
	TStrongObjectPtr<UObject> Client = NewClient();
	FListener Listener{*Client};
};
}

TEST_F(Request, EachOperationPostsItsFormAndAnswersOnItsEvent)
{
	// Sent unencoded, the ampersand would start a new field; encoded, the Id reads 1%267.
	const FValue Profile = MakeProfile(TEXT("1&7"));
	const std::tuple<const char*, std::vector<FValue>, std::string> Cases[] = {
		{"Login", {Url, "ada l", "p=w"}, "&Username=ada+l&Password=p%3Dw"},
		{"Login", {Url, "", ""}, "&Username=&Password="},
		{"Logout", {Url, Profile}, "&IdStudente=1%267"},
		{"LoadScore", {Url, Profile}, "&userID=1%267"},
		{"LoadScore", {Url, MakeProfile(TEXT(""))}, "&userID="},
		{"SendScore", {Url, Profile, INT32_MIN, INT32_MAX, 0, -5},
			"&userID=1%267&totalScore=-2147483648&currentLevel=2147483647&lastLevel=0&selectedCharacters=-5"},
	};
	const std::string KeyField = "Digest=" + TestKey;
	for (const auto Call : {CallFunction, CallFunctionWithBlock})
	{
		for (const auto& [Function, Arguments, Fields] : Cases)
		{
			Call(*Client, Function, Arguments);
			// Nothing may be heard before the host ticks, so an answer never arrives within the
			// call itself.
			EXPECT_EQ(Listener.Take(), FLines{});
			EXPECT_EQ(Receive().body, KeyField + Fields);
			EXPECT_EQ(Listener.Take(), FLines{"On"s + Function + "Response true Result=OK"});
		}
	}
}

TEST_F(Request, GoesToTheGivenAddressAsAForm)
{
	CallFunction(*Client, "Login", {Url, "ada", "secret"});
	const httplib::Request Received = Receive();
	EXPECT_EQ(Received.method, "POST");
	EXPECT_EQ(Received.target, "/api/pupil.php?v=2");
	EXPECT_EQ(Received.get_header_value_count("Content-Type"), 1U);
	EXPECT_EQ(Received.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
	EXPECT_THAT(Received.get_header_value("User-Agent"), testing::StartsWith("Tessaline/"));
}

TEST_F(Request, EncodesValuesAsTheFormFormatRequires)
{
	// A space becomes a plus, so a real plus must become %2B: " a+b " gives "+a%2Bb+". Other
	// characters outside the first case are sent as their UTF-8 bytes, four for a surrogate pair.
	// Half a pair has no such form and is replaced by U+FFFD, which is %EF%BF%BD.
	const std::pair<std::u16string, const char*> Cases[] = {
		{u"azAZ09*-._", "azAZ09*-._"},
		{u" a+b ", "+a%2Bb+"},
		{u"&=%~!'()/:@[`{\r\n\x7F", "%26%3D%25%7E%21%27%28%29%2F%3A%40%5B%60%7B%0D%0A%7F"},
		{u"Nicolò€", "Nicol%C3%B2%E2%82%AC"},
		{u"\U0001F600", "%F0%9F%98%80"},
		{u"a\0b"s, "a%00b"},
		{u"\xD83Dx", "%EF%BF%BDx"},
	};
	for (const auto& [Password, Encoded] : Cases)
	{
		CallFunction(*Client, "Login", {Url, "u", FString(Password)});
		EXPECT_EQ(Receive().body, "Digest=" + TestKey + "&Username=u&Password=" + Encoded);
	}
}
