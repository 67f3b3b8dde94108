/*
 * Checks logins whose answers come back after something has changed: the client is gone, a handler
 * logs in again or has the client collected, or a thousand calls overlap. LogIn only starts a
 * request, and the answers are heard while Host.TickUntilIdle runs. The server returns the user
 * name as Result, so a line tells which call it answers.
 */
#include "Host/GarbageCollection.h"
#include "support/Listener.h"
#include "support/Servers.h"

#include <deque>
#include <sys/resource.h>

namespace
{
class InFlight : public testing::Test
{
protected:
	void LogIn(UObject& Target, const std::string& User) const
	{
		CallFunction(Target, "Login", {Server.GetUrl(), User, ""});
	}

	static void EchoUser(const httplib::Request& Request, httplib::Response& Response)
	{
		// The name enters the JSON unescaped, so tests must use names without quotes or
		// backslashes.
		Response.body = R"({"Result":")" + Request.get_param_value("Username") + R"("})";
	}

	FRecordingServer Server{EchoUser};
	FTestHost Host;
	TStrongObjectPtr<UObject> Client = NewClient();
	FListener Listener{*Client};
};
}

TEST_F(InFlight, TheAnswerToAClientThatIsGoneIsDropped)
{
	const std::function<void()> Fates[] = {
		[&] { Client->MarkPendingKill(); },
		[&]
		{
			Client.Reset();
			FindUnreachableObjects();
		},
		[&]
		{
			Client.Reset();
			CollectGarbage();
		},
	};
	for (const auto& Fate : Fates)
	{
		Client = NewClient();
		FListener Orphan(*Client);
		LogIn(*Client, "ada");
		Fate();
		Host.TickUntilIdle();
		// The request did arrive, so the silence checked next is not that of a call never sent.
		EXPECT_EQ(Server.TakeRequests().size(), 1U);
		EXPECT_EQ(Orphan.Take(), FLines{});
	}
}

TEST_F(InFlight, AHandlerMayStartAnotherRequest)
{
	int NumHeard = 0;
	Listener.OnHeard = [&]
	{
		// Without the count each answer would start another login, and the host would never become
		// idle.
		if (++NumHeard == 1)
		{
			LogIn(*Client, "second");
		}
	};
	LogIn(*Client, "first");
	Host.TickUntilIdle();
	EXPECT_EQ(Listener.Take(), (FLines{"OnLoginResponse true Result=first", "OnLoginResponse true Result=second"}));
}

TEST_F(InFlight, AHandlerMayHaveItsClientCollected)
{
	FListener Next(*Client);
	Listener.OnHeard = [&]
	{
		Client.Reset();
		CollectGarbage();
	};
	LogIn(*Client, "ada");
	LogIn(*Client, "ada");
	Host.TickUntilIdle();
	// The first answer still reaches Next although Listener has just had the client collected; the
	// second finds no client, which leaves one line from two logins.
	EXPECT_EQ(Next.Take(), FLines{"OnLoginResponse true Result=ada"});
}

TEST_F(InFlight, AThousandCallsAreEachAnsweredOnceOnTheirOwnClient)
{
	rlimit OpenFiles;
	getrlimit(RLIMIT_NOFILE, &OpenFiles);
	OpenFiles.rlim_cur = OpenFiles.rlim_max; // Both ends of every connection are in this process.
	setrlimit(RLIMIT_NOFILE, &OpenFiles);

	constexpr int NumClients = 50;
	std::vector<TStrongObjectPtr<UObject>> Clients;
	// A deque never moves its elements as it grows; a listener cannot be copied, and its handlers
	// hold its address.
	std::deque<FListener> Listeners;
	std::vector<FLines> Expected(NumClients);
	for (int Index = 0; Index < NumClients; ++Index)
	{
		Listeners.emplace_back(*Clients.emplace_back(NewClient()));
	}
	for (int Call = 0; Call < 1000; ++Call)
	{
		LogIn(*Clients[Call % NumClients], std::to_string(Call));
		// Call 57 goes to client 7, and each client expects 20 lines.
		Expected[Call % NumClients].push_back("OnLoginResponse true Result=" + std::to_string(Call));
	}

	Host.TickUntilIdle();
	EXPECT_EQ(Server.TakeRequests().size(), 1000U);
	for (int Index = 0; Index < NumClients; ++Index)
	{
		EXPECT_THAT(Listeners[Index].Take(), testing::UnorderedElementsAreArray(Expected[Index]));
	}
}
