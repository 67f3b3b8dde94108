/*
 * Pins the order in which a multicast delegate runs its handlers, also when they are changed
 * during a broadcast.
 */
#include "Delegates/Delegate.h"

#include <gtest/gtest.h>

TEST(MulticastDelegate, RunsFromLastToFirstAndFillsAGapWithTheLast)
{
	TMulticastDelegate<> Event;
	std::string Order;
	const auto Add = [&](char Name) { return Event.AddLambda([&Order, Name] { Order += Name; }); };
	const auto Raise = [&]
	{
		Event.Broadcast();
		return std::exchange(Order, "");
	};

	const FDelegateHandle A = Add('a');
	const FDelegateHandle B = Add('b');
	Add('c');
	Add('d');
	EXPECT_EQ(Raise(), "dcba");
	Event.Remove(A);
	EXPECT_EQ(Raise(), "cbd");

	FDelegateHandle Meddler;
	Meddler = Event.AddLambda(
		[&]
		{
			Event.Remove(Meddler);
			Event.Remove(B);
			Add('e');
		});
	// The handler e comes too late for this broadcast. It then fills the gap of b, giving d, e, c,
	// which run backwards as "ced".
	EXPECT_EQ(Raise(), "cd");
	EXPECT_EQ(Raise(), "ced");
}
