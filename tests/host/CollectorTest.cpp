#include "Engine/World.h"
#include "Host/GarbageCollection.h"
#include "UObject/UObjectGlobals.h"
#include "support/TestHost.h"

TEST(Collector, KeepsWhatAStrongReferenceLeadsToAndNothingElse)
{
	UWorld* const Outer = NewObject<UWorld>();
	TStrongObjectPtr<UWorld> Held(NewObject<UWorld>(Outer));
	const FWeakObjectPtr WeakOuter = Outer;
	const FWeakObjectPtr WeakInner = NewObject<UWorld>(Held.Get());

	CollectGarbage();
	EXPECT_EQ(WeakOuter.Get(), Outer);
	EXPECT_EQ(WeakInner.Get(), nullptr);

	Held.Reset();
	CollectGarbage();
	NewObject<UWorld>(NewObject<UWorld>()); // These move into the freed slots.
	EXPECT_EQ(WeakOuter.Get(), nullptr);
}

TEST(Collector, TellsMarkedFromUnreachable)
{
	const TStrongObjectPtr<UWorld> Held(NewObject<UWorld>());
	const FWeakObjectPtr Weak = Held.Get();

	Held->MarkPendingKill();
	EXPECT_EQ(Weak.Get(), nullptr);
	EXPECT_NE(Weak.Get(/*bEvenIfPendingKill*/ true), nullptr);

	FindUnreachableObjects();
	EXPECT_EQ(Weak.Get(/*bEvenIfPendingKill*/ true), nullptr);
	EXPECT_EQ(Held.Get(), nullptr);
}
