/*
 * Checks whom one broadcast of a client's logout event reaches when handlers are bound twice,
 * dead, killed or rebound. The fixture binds First before Second, and the tests alter these
 * bindings, call Send and compare the lines that each listener took.
 */
#include "Host/GarbageCollection.h"
#include "online/HTTPHelper.h"
#include "support/Listener.h"

namespace
{
class Broadcast : public testing::Test
{
protected:
	FLoginResponseSignature& GetEvent() const { return static_cast<UHTTPHelper&>(*Client).OnLogoutResponse; }

	void Send() const
	{
		FGenericResponse Record;
		Record.Content.Id = TEXT("17");
		GetEvent().Broadcast(Record, true);
	}

	const FLines Once = {"OnLogoutResponse true Content.Id=17"};
	FTestHost Host;
	TStrongObjectPtr<UObject> Client = NewClient();
	FListener First{*Client};
	FListener Second{*Client};
};
}

TEST_F(Broadcast, ReachesEachHandlerOfThatClientOnce)
{
	FListener Other(*NewClient());
	// The constructor of First has already made this binding, so a repeated one must not add a
	// second line.
	BindEvent(*Client, "OnLogoutResponse", *First.Object, "OnLogoutResponse");
	Send();
	EXPECT_EQ(First.Take(), Once);
	EXPECT_EQ(Second.Take(), Once);
	EXPECT_EQ(Other.Take(), FLines{});
}

TEST_F(Broadcast, SkipsAndDropsDeadHandlers)
{
	FListener Marked(*Client);
	First.Object.Reset();
	CollectGarbage();
	Marked.Object->MarkPendingKill();
	Send();
	EXPECT_EQ(First.Take(), FLines{});
	EXPECT_EQ(Marked.Take(), FLines{});
	EXPECT_EQ(Second.Take(), Once);
	EXPECT_EQ(GetEvent().NumBindings(), 1);
}

TEST_F(Broadcast, SkipsAHandlerThatDiesDuringIt)
{
	First.OnHeard = [&]
	{
		// Relies on First being called before Second, in the order of binding.
		Second.Object.Reset();
		CollectGarbage();
	};
	Send();
	EXPECT_EQ(Second.Take(), FLines{});
}

TEST_F(Broadcast, WorksOnASnapshotOfTheHandlers)
{
	FListener Late(*NewClient());
	First.OnHeard = [&]
	{
		UnbindEvent(*Client, "OnLogoutResponse", *First.Object, "OnLogoutResponse");
		UnbindEvent(*Client, "OnLogoutResponse", *Second.Object, "OnLogoutResponse");
		BindEvent(*Client, "OnLogoutResponse", *Late.Object, "OnLogoutResponse");
	};
	Send();
	EXPECT_EQ(Second.Take(), Once);
	Send();
	EXPECT_EQ(First.Take(), Once);
	EXPECT_EQ(Second.Take(), FLines{});
	// Late is read here for the first time, so a single line from two broadcasts shows that the
	// first one passed it by.
	EXPECT_EQ(Late.Take(), Once);
}
