/*
 * Checks how the status and the body of an HTTP answer become the success flag and the record that
 * a listener hears. ExpectBodies sets up a server for each body, calls LoadScore, ticks until the
 * host is idle and compares the one line heard. The flag and the fields are separate matters: an
 * answer can succeed and still leave fields empty.
 */
#include "support/Listener.h"
#include "support/Servers.h"

using namespace std::string_literals;

namespace
{
class Answer : public testing::Test
{
protected:
	/** Gives LoadScore each body in turn, and expects that flag and those fields. */
	void ExpectBodies(const std::vector<std::pair<std::string, std::string>>& Cases, int Status = 200)
	{
		for (const auto& [Body, Expected] : Cases)
		{
			const FRawServer Server(MakeHttpAnswer(Status, Body, "Connection: close\r\n"));
			CallFunction(*Client, "LoadScore", {Server.GetUrl(), MakeProfile(TEXT("17"))});
			Host.TickUntilIdle();
			// Comparing the whole list also rules out a second answer. The message shows 200 bytes
			// at most, since one body has a million.
			EXPECT_EQ(Listener.Take(), FLines{"OnLoadScoreResponse " + Expected})
				<< Status << " " << Body.substr(0, 200);
		}
	}

	// The client is made while the host runs and the listener is bound to the client, so the three
	// must stay in this order; they go in reverse.
	FTestHost Host;
	TStrongObjectPtr<UObject> Client = NewClient();
	FListener Listener{*Client};
};

std::string Nest(std::size_t Depth)
{
	// The object itself counts as a level, so a depth of 2 gives one pair of brackets around the
	// 7. Depth must be at least 1, or the subtraction would wrap around.
	return R"({"Result":)" + std::string(Depth - 1, '[') + "7" + std::string(Depth - 1, ']') + "}";
}
}

TEST_F(Answer, SucceedsOnlyWithAStatusOf200To206)
{
	for (const int Status : {200, 201, 206})
	{
		// The body says ERROR and the flag is still true: the status decides, not the Result.
		// Below, an OK in the body does not help either, and its fields are dropped.
		ExpectBodies({{R"({"Result":"ERROR"})", "true Result=ERROR"}}, Status);
	}
	for (const int Status : {199, 207, 300, 404, 500})
	{
		ExpectBodies({{R"({"Result":"OK"})", "false"}}, Status);
	}
	ExpectBodies({{"", "true"}}, 204);
}

TEST_F(Answer, FailsWithAnEmptyRecordWhenTheBodyIsNotJson)
{
	// Anything after the first value spoils the body, even a zero byte. "1, 2" would pass if the
	// body were put in brackets before parsing. Nest(65) is one level deeper than is taken, and
	// the million brackets must fail in the same way without using up the stack.
	ExpectBodies({
		{"<html>Blocked by the school's filter</html>", "false"},
		{"OK", "false"},
		{R"({"Result":"OK","Content":{"Id":"1")", "false"},
		{R"({"Result":"OK"} Warning: deprecated)", "false"},
		{R"({"Result":"OK",})", "false"},
		{"{\"Result\":\"OK\"}\0x"s, "false"},
		{"\0"s, "false"},
		{"1, 2", "false"},
		{"1] [2", "false"},
		{Nest(65), "false"},
		{std::string(1'000'000, '['), "false"},
	});
}

TEST_F(Answer, SucceedsWithAnEmptyRecordWhenTheBodyIsBlankOrNoObject)
{
	ExpectBodies({
		{"", "true"},
		{" \t\r\n", "true"},
		{"\xEF\xBB\xBF", "true"},
		{R"([{"Result":"OK"}])", "true"},
		{R"( "OK" )", "true"},
		{"null", "true"},
		{"-1.5", "true"},
	});
}

TEST_F(Answer, FillsTheFieldsByName)
{
	// Case does not count in names, and of two members with the same name the last wins. Null
	// leaves a field empty, and a member without a field is ignored. An array stands for its first
	// element, and an empty one for nothing.
	ExpectBodies({
		{R"({"Content":{"selectedCharacters":"f","totalScore":"e","lastLevel":"d","currentLevel":"c","userID":"b",
			"Id":"a"},"Message":"m","Result":"r"})",
			"true Result=r Message=m Content.Id=a Content.userID=b Content.currentLevel=c Content.lastLevel=d "
			"Content.totalScore=e Content.selectedCharacters=f"},
		{R"({"RESULT":"r","content":{"userid":"b"}})", "true Result=r Content.userID=b"},
		{R"({"Password":"p","Id":"1","Result":null,"Message":"m","Content":null})", "true Message=m"},
		{R"({"Result":"first","result":"last"})", "true Result=last"},
		{R"({"Result":[],"Message":["m","n"],"Content":[{"Id":"1"},{"Id":"2"}]})", "true Message=m Content.Id=1"},
		{Nest(64), "true Result=7"},
	});
}

TEST_F(Answer, KeepsTextsAndNumbersAsTheyWereSent)
{
	// Numbers are carried over digit by digit: 2.50 keeps its zero, 9007199254740993 has no exact
	// double, and 1E400 exceeds the range of one. A byte that is not valid UTF-8 turns into the
	// replacement character instead of failing the answer.
	ExpectBodies({
		{R"({"Result":true,"Message":false})", "true Result=true Message=false"},
		{R"({"Result":2,"Message":-0})", "true Result=2 Message=-0"},
		{R"({"Result":2.50,"Message":1E400})", "true Result=2.50 Message=1E400"},
		{R"({"Result":-9007199254740993,"Message":123456789012345678901234567890})",
			"true Result=-9007199254740993 Message=123456789012345678901234567890"},
		{R"({"Result":"Forlì \u00e8 \ud83d\ude00","Message":"a\u0000b"})", "true Result=Forlì è 😀 Message=a\0b"s},
		{"\xEF\xBB\xBF{\"Result\":\"Forl\xEC!\"}\n", "true Result=Forl\uFFFD!"},
	});
}

TEST_F(Answer, LeavesEmptyOnlyTheFieldThatItsMemberDoesNotFitAndStillSucceeds)
{
	// A misfit costs its own field and not its neighbours. For an array only the first element is
	// tried, so [{},"2"] leaves userID empty although a text follows. A record is found inside one
	// pair of brackets but not inside two.
	ExpectBodies({
		{R"({"Content":{"Id":"1"},"Message":{},"Result":"r"})", "true Result=r Content.Id=1"},
		{R"({"Content":{"Id":{"o":"x"},"totalScore":"900"}})", "true Content.totalScore=900"},
		{R"({"Content":{"Id":"1","userID":[{},"2"],"lastLevel":"3"}})", "true Content.Id=1 Content.lastLevel=3"},
		{R"({"Result":"r","Content":"text"})", "true Result=r"},
		{R"({"Result":"r","Content":7})", "true Result=r"},
		{R"({"Result":"r","Content":[[{"Id":"1"}]]})", "true Result=r"},
	});
}

TEST_F(Answer, ToALoginCarriesTheProfile)
{
	// The number 17 arrives as a text, and userID is dropped because a profile has no such field.
	const FRecordingServer Server(R"({"Content":{"Id":17,"DocenteLocalitaIstitutoScolastico":"Forlì","userID":"x"}})");
	CallFunction(*Client, "Login", {Server.GetUrl(), "ada", "secret"});
	Host.TickUntilIdle();
	EXPECT_EQ(
		Listener.Take(), FLines{"OnLoginResponse true Content.Id=17 Content.DocenteLocalitaIstitutoScolastico=Forlì"});
}
