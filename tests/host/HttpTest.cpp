/*
 * Checks how the client's HTTP layer treats addresses, broken transfers, size limits, TLS and
 * shutdown, mostly through the answer to a login. LogIn starts a host with the given settings,
 * makes the call, ticks until the host is idle and returns when the answer came and what it said.
 * The servers either send fixed bytes or record the requests that reach them, so a test can also
 * show that nothing was sent.
 */
#include "support/Listener.h"
#include "support/Servers.h"

using namespace std::string_literals;
using EEnding = FRawServer::EEnding;

namespace
{
const std::string Refused = "at once: OnLoginResponse false";
const std::string Failed = "later: OnLoginResponse false";
const std::string Worked = "later: OnLoginResponse true Result=OK";
const std::string Ok = R"({"Result":"OK"})";

/** Logs in on a host with those [HTTP] settings, and tells when the one answer came and what it was. */
std::string LogIn(const std::string& Url, const std::string& Settings = "")
{
	FTestHost Host("[HTTP]\n" + Settings);
	const TStrongObjectPtr<UObject> Client = NewClient();
	FListener Listener(*Client);
	std::string When = "at once: ";
	std::string Outcome;
	// Appends, so a second answer would make the outcome longer than the expected texts. When is
	// read as the answer arrives, so it tells an answer inside the call from one on a later tick.
	Listener.OnHeard = [&] { Outcome += When + Listener.Take().at(0); };

	CallFunction(*Client, "Login", {Url, "ada", "secret"});
	When = "later: ";
	Host.TickUntilIdle();
	return Outcome;
}

std::string GetPort(const std::string& Url)
{
	return Url.substr(Url.rfind(':'));
}
}

TEST(Http, RefusesInsideTheCallAndSendsNothing)
{
	FRecordingServer Server;
	const std::string Port = GetPort(Server.GetUrl());
	EXPECT_EQ(LogIn(""), Refused);
	EXPECT_EQ(LogIn(Server.GetUrl(), "bEnableHttp=False"), Refused);
	for (const char* const Host : {"127.0.0.1", "myschool.localhost", "school.localhost.evil.localhost",
			 "school.localhost@127.0.0.1", "school.localhost:x@localhost"})
	{
		EXPECT_EQ(
			LogIn("http://"s + Host + Port + "/school.localhost", "AllowedDomains=school.localhost,0.0.1"), Refused)
			<< Host;
	}
	// The addresses carry this server's port, so a request that got through would show up here.
	EXPECT_THAT(Server.TakeRequests(), testing::IsEmpty());
}

TEST(Http, AllowsAListedDomainAndItsSubdomains)
{
	const FRecordingServer Server;
	// Case does not count, nor do the blanks around the comma in the setting.
	for (const char* const Host : {"127.0.0.1", "school.localhost", "API.School.localhost"})
	{
		EXPECT_EQ(
			LogIn("http://"s + Host + GetPort(Server.GetUrl()), "AllowedDomains=SCHOOL.localhost , 127.0.0.1"), Worked)
			<< Host;
	}
}

TEST(Http, FailsOnALaterTickForAnAddressThatItCannotUse)
{
	FRecordingServer Server;
	const std::string Port = GetPort(Server.GetUrl());
	const FConfigFolder Files(Ok);
	// If gopher were spoken, the decoded path would reach the server as a complete POST request
	// and be recorded.
	const std::string Smuggled = "gopher://127.0.0.1" + Port + "/_POST%20/%20HTTP/1.1%0D%0AContent-Length:0%0D%0A";
	// The server is a temporary that is destroyed at the end of this statement; only its address
	// lives on.
	const std::string ClosedPort = FRawServer("").GetUrl();
	for (const std::string& Url : {"not an address"s, "127.0.0.1" + Port, Server.GetUrl() + "/a\0b"s,
			 "file://localhost" + (Files.Path / "DefaultEngine.ini").string(), Smuggled, ClosedPort})
	{
		EXPECT_EQ(LogIn(Url), Failed) << Url;
	}
	EXPECT_THAT(Server.TakeRequests(), testing::IsEmpty());
}

TEST(Http, FailsABrokenTransfer)
{
	const std::string Head = "HTTP/1.1 200 OK\r\n";
	// Most cases break off early: no status line, headers without their blank line, 15 of 99
	// announced bytes, or chunks without the closing chunk of size zero. The last has its whole
	// body but no length, so only an orderly close could mark its end, and a reset does not.
	const std::pair<std::string, EEnding> Cases[] = {
		{"", EEnding::Close},
		{"", EEnding::Reset},
		{Ok, EEnding::Close},
		{Head + "Content-Type: text/plain\r\n", EEnding::Close},
		{"HTTP/1.1 100 Continue\r\n\r\n" + Head, EEnding::Close},
		{Head + "Content-Length: 99\r\n\r\n" + Ok, EEnding::Close},
		{Head + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n", EEnding::Close},
		{Head + "\r\n" + Ok, EEnding::Reset},
	};
	for (const auto& [Bytes, Ending] : Cases)
	{
		// The temporary server lives until the end of the full expression, and so for the whole
		// login.
		EXPECT_EQ(LogIn(FRawServer(Bytes, Ending).GetUrl()), Failed) << Bytes;
	}
	// The same bytes as in the reset case: with the connection left open they run into the
	// timeout, and with an orderly close they are a complete answer.
	EXPECT_EQ(LogIn(FRawServer(Head + "\r\n" + Ok, EEnding::Stall).GetUrl(), "HttpTimeout=0.2"), Failed);
	EXPECT_EQ(LogIn(FRawServer(Head + "\r\n" + Ok, EEnding::Close).GetUrl()), Worked);
}

TEST(Http, TakesABodyOfOneMebibyteAndNoMore)
{
	// Blanks after the object are still valid JSON, so the padding brings the body to 1048576
	// bytes without changing its meaning.
	const std::string Largest = Ok + std::string((1 << 20) - Ok.size(), ' ');
	EXPECT_EQ(LogIn(FRawServer(MakeHttpAnswer(200, Largest)).GetUrl()), Worked);
	EXPECT_EQ(LogIn(FRawServer(MakeHttpAnswer(200, Largest + " ")).GetUrl()), Failed);
}

TEST(Http, TakesOneMebibyteOfHeadersAndTrailersAndNoMore)
{
	const auto LogInWith = [](std::size_t Size)
	{
		const std::string Head = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
		std::string Trailers;
		// Size counts Head and Trailers, not the chunk in between. Each line takes 1000 bytes, 5
		// of them for "X: " and the line break, until fewer than 2000 are left; the last line then
		// takes them all, so 1999 left means 1994 letters. At least 1000 bytes are thus left for
		// it, and the subtraction of 5 cannot wrap around.
		for (std::size_t Left = Size - Head.size(); Left > 0; Left = Size - Head.size() - Trailers.size())
		{
			Trailers += "X: " + std::string((Left < 2000 ? Left : 1000) - 5, 'a') + "\r\n";
		}
		return LogIn(FRawServer(Head + "F\r\n" + Ok + "\r\n0\r\n" + Trailers + "\r\n").GetUrl());
	};
	EXPECT_EQ(LogInWith(1 << 20), Worked);
	EXPECT_EQ(LogInWith((1 << 20) + 1), Failed);
}

TEST(Http, OffersNoHttp2)
{
	// The first message of TLS is in the clear. It has the list of protocols, and each of them, after its length.
	FRawServer Server("");
	LogIn("https://127.0.0.1" + GetPort(Server.GetUrl()));
	// 00 09 is the length of the list and 08 that of its one entry: 1 + 8 = 9, which leaves no
	// room for a second protocol.
	EXPECT_THAT(Server.GetOpening(), testing::HasSubstr("\x00\x09\x08http/1.1"s));
}

TEST(Http, FollowsNoRedirect)
{
	FRecordingServer Elsewhere;
	// The body alone would pass for a success, so it is the status of 307 that makes the login
	// fail.
	EXPECT_EQ(LogIn(FRawServer(MakeHttpAnswer(307, Ok, "Location: " + Elsewhere.GetUrl() + "\r\n")).GetUrl()), Failed);
	EXPECT_THAT(Elsewhere.TakeRequests(), testing::IsEmpty());
}

TEST(Http, TalksOnlyToAServerWithATrustedCertificateForItsName)
{
	const std::string Right = CERTIFICATE_FOLDER "/127.0.0.1.pem";
	const std::string Misnamed = CERTIFICATE_FOLDER "/elsewhere.example.pem";
	FRecordingServer Server(Ok, {.CertificatePath = Right});
	FRecordingServer Impostor(Ok, {.CertificatePath = Misnamed});

	EXPECT_EQ(LogIn(Server.GetUrl(), "CaBundlePath=" + Right), Worked);
	EXPECT_EQ(LogIn(Server.GetUrl()), Failed);
	// The bundle vouches for this certificate, so what remains to fail is the name in it.
	EXPECT_EQ(LogIn(Impostor.GetUrl(), "CaBundlePath=" + Misnamed), Failed);
	// The login without the bundle failed before it sent its request.
	EXPECT_EQ(Server.TakeRequests().size(), 1U);
	EXPECT_THAT(Impostor.TakeRequests(), testing::IsEmpty());
}

TEST(Http, ShutsDownWithRequestsInFlight)
{
	// A hang would run into the test's time limit, and the sanitizer reports a leak.
	const FRawServer Server("", EEnding::Stall);
	FTestHost Host("[HTTP]\nHttpTimeout=3600");
	const TStrongObjectPtr<UObject> Client = NewClient();
	FListener Listener(*Client);

	CallFunction(*Client, "Login", {Server.GetUrl(), "ada", "secret"});
	// The first login gets two ticks and the other two get none, so the shutdown meets requests at
	// different stages. It happens at the closing brace, where the host is destroyed while the
	// server, declared before it, still stalls.
	Host.Tick();
	Host.Tick();
	CallFunction(*Client, "Login", {Server.GetUrl(), "ada", "secret"});
	CallFunction(*Client, "Login", {"not an address", "ada", "secret"});
	// Even the unusable address has no answer yet, since that failure waits for a later tick.
	EXPECT_EQ(Listener.Take(), FLines{});
}
