/*
 * Plays the part of a Blueprint graph that works through the host's reflective helpers, and pins
 * which constructions, calls, bindings, overrides and defaults end in an FContentError. One native
 * client and one Blueprint instance are set up first and then tried in turn. The second test
 * checks the text value made from a wide literal.
 */
#include "Engine/World.h"
#include "online/OnlineRecords.h"
#include "support/Listener.h"

TEST(Content, IsRefusedWhatAGraphCannotDo)
{
	const FTestHost Host;
	const TStrongObjectPtr<UObject> Client = NewClient();
	const FListener Listener(*Client);
	FBlueprint Blueprint("/Game/BP_Instance", "/Script/Tessaline.GameInstanceWithLoadingScreen");
	const TStrongObjectPtr<UObject> Instance = ConstructObjectFromClass("/Game/BP_Instance.BP_Instance_C");

	EXPECT_THROW(ConstructObjectFromClass("/Script/Engine.World"), FContentError);
	EXPECT_THROW(ConstructObjectFromClass("/Script/UMG.UserWidget"), FContentError);
	EXPECT_THROW(CallFunction(*Instance, "BeginLoadingScreen", {"Menu"}), FContentError);
	EXPECT_THROW(CallFunction(*Instance, "LevelLoaded", {}), FContentError);
	EXPECT_THROW(CallFunction(*Client, "Login", {"", "ada"}), FContentError);
	EXPECT_THROW(CallFunction(*Client, "Login", {"", "ada", 7}), FContentError);
	EXPECT_THROW(CallFunction(*Client, "Logout", {"", FValue::FromRecord(FOnlineSavegame())}), FContentError);
	EXPECT_THROW(BindEvent(*Client, "OnLoginResponse", *Listener.Object, "OnLoadScoreResponse"), FContentError);
	EXPECT_THROW(BindEvent(*Instance, "WidgetClass", *Listener.Object, "OnLoginResponse"), FContentError);
	EXPECT_THROW(Blueprint.Implement("EndLoadingScreen", {}), FContentError);
	// The first implementation of the event goes through, so the throw that follows comes from the
	// repetition.
	Blueprint.Implement("LevelLoaded", {});
	EXPECT_THROW(Blueprint.Implement("LevelLoaded", {}), FContentError);
	EXPECT_THROW(Blueprint.SetDefault("WidgetClass", UWorld::StaticClass()), FContentError);
	EXPECT_THROW(Blueprint.SetDefault("WidgetClass", Client.Get()), FContentError);
	// Id is read-only to Blueprints, as the listing in ReflectedSurfaceTest.cpp shows, whereas the
	// Password set below is not.
	EXPECT_THROW(MakeProfile(TEXT("17")).With("Id", "18"), FContentError);

	// These two, by contrast, are allowed.
	BindEvent(*Client, "OnLogoutResponse", *Listener.Object, "OnLoginResponse");
	// The quote and the line break must come out as escapes.
	EXPECT_EQ(FValue::FromRecord(FLoginRequest()).With("Password", "a\"\n").ToJson(),
		R"({"Username":"","Password":"a\"\n"})");
}

TEST(Content, TakesAWideLiteralForAText)
{
	EXPECT_EQ(FValue(TEXT("ada")).ToJson(), R"("ada")");
}
