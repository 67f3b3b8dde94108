/*
 * Checks the loading screen that a game instance puts up around a map load, by running whole loads
 * on a test host. The fixture makes a Blueprint of the game instance and one of the widget, hooks
 * into the movie player and the Blueprint's events, and notes in Events what happens, in order.
 * Load runs one map load, then hands that list over and empties it, so each check sees only its
 * own load. The tests outside the fixture set up hosts of their own.
 */
#include "Blueprint/UserWidget.h"
#include "Engine/World.h"
#include "Host/GarbageCollection.h"
#include "Host/Text.h"
#include "RecordingGameInstance.h"
#include "UObject/UObjectGlobals.h"
#include "Widgets/SWidget.h"
#include "support/TestHost.h"

namespace
{
std::string NameGameInstance(const std::string& ClassPath)
{
	return "[/Script/EngineSettings.GameMapsSettings]\nGameInstanceClass=" + ClassPath;
}

class LoadingScreen : public testing::Test
{
protected:
	LoadingScreen()
	{
		Blueprint.SetDefault("WidgetClass", Widget.GetClass());
		Blueprint.Implement("LevelLoaded", [this](const FEventCall&) { Events.push_back("LevelLoaded"); });
		Blueprint.Implement("ReceiveInit", [this](const FEventCall&) { BindingsAtInit = CountBindings(); });

		Host.GetMoviePlayer().OnShown.AddLambda(
			[this](const SWidget& Display)
			{
				// The pointers are weak, so that the fixture does not keep a widget alive and a
				// test can see when it is collected.
				Shown.emplace_back(Display.GetWidgetObject());
				Events.push_back(Display.GetWidgetObject()->IsA(Widget.GetClass()) ? "shown" : "shown another widget");
			});
		Host.GetMoviePlayer().OnHidden.AddLambda([this] { Events.push_back("hidden"); });
		Host.AddMap("Menu");
		Host.AddMap("Level");
		// Comes last, because the class named in the settings, the maps and the handler that
		// counts the bindings must be in place before the game instance is initialised.
		Host.StartGame();
	}

	UGameInstanceWithLoadingScreen& GetInstance() const
	{
		return static_cast<UGameInstanceWithLoadingScreen&>(*Host.GetGameInstance());
	}

	static int32 CountBindings()
	{
		return FCoreUObjectDelegates::PreLoadMap.NumBindings() +
			FCoreUObjectDelegates::PostLoadMapWithWorld.NumBindings();
	}

	FLines Load(const std::string& Map)
	{
		Host.LoadMap(Map);
		return std::exchange(Events, {});
	}

	const FLines WithScreen = {"shown", "hidden", "LevelLoaded"};
	const FLines WithoutScreen = {"LevelLoaded"};

	// The order of these members matters: the host is made before the two Blueprints and destroyed
	// after them.
	FTestHost Host{NameGameInstance("/Game/BP_Instance.BP_Instance_C")};
	FBlueprint Widget{"/Game/WBP_Loading", "/Script/UMG.UserWidget"};
	FBlueprint Blueprint{"/Game/BP_Instance", "/Script/Tessaline.GameInstanceWithLoadingScreen"};
	FLines Events;
	std::vector<FWeakObjectPtr> Shown;
	// No count can be negative, so -1 means that ReceiveInit has not run.
	int32 BindingsAtInit = -1;
};
}

TEST_F(LoadingScreen, IsUpDuringEveryLoadEvenAFailedOne)
{
	const FWeakObjectPtr FirstWorld = Host.GetWorld();
	EXPECT_EQ(Load("Menu"), WithScreen);
	// The load has replaced the first world and collected it.
	EXPECT_EQ(FirstWorld.Get(), nullptr);
	// No map of this name was added, so the load fails, yet the screen goes down again and
	// LevelLoaded is raised.
	EXPECT_EQ(Load("Missing"), WithScreen);
	EXPECT_EQ(Load("Level"), WithScreen);
}

TEST_F(LoadingScreen, DiffersFromTheDefaultSettingsOnlyInTheWidgetAndTheAutomaticEnding)
{
	FLoadingScreenAttributes Settings;
	// Copies the settings while the screen is up. After the load the player is back to its
	// defaults, as the last expectation shows.
	Host.GetMoviePlayer().OnShown.AddLambda([&](const SWidget&) { Settings = Host.GetMoviePlayer().GetSettings(); });
	Load("Menu");

	EXPECT_TRUE(Settings.WidgetLoadingScreen.IsValid());
	EXPECT_FALSE(Settings.bAutoCompleteWhenLoadingCompletes);
	EXPECT_EQ(Settings.MoviePaths.Num(), 0);
	EXPECT_EQ(Settings.MinimumLoadingScreenDisplayTime, -1.0f);
	EXPECT_TRUE(Settings.bMoviesAreSkippable);
	EXPECT_FALSE(Settings.bWaitForManualStop || Settings.bAllowInEarlyStartup || Settings.bAllowEngineTick);
	EXPECT_EQ(Settings.PlaybackType, MT_Normal);
	EXPECT_TRUE(Host.GetMoviePlayer().GetSettings().bAutoCompleteWhenLoadingCompletes);
}

TEST_F(LoadingScreen, HasAFreshWidgetThatOutlastsItsOwnLoadAndNoMore)
{
	Load("Menu");
	EXPECT_NE(Shown.at(0).Get(), nullptr);
	Load("Level");
	// The second load collects the first widget, while its own is still there until the next
	// collection.
	EXPECT_EQ(Shown.at(0).Get(), nullptr);
	EXPECT_NE(Shown.at(1).Get(), nullptr);
	CollectGarbage();
	EXPECT_EQ(Shown.at(1).Get(), nullptr);
}

TEST_F(LoadingScreen, KeepsItsWidgetClassLoaded)
{
	// The Blueprint is a temporary that is gone after this statement, so the property is left to
	// hold the class.
	GetInstance().WidgetClass = FBlueprint("/Game/WBP_Other", "/Script/UMG.UserWidget").GetClass();
	const FWeakObjectPtr Class = *GetInstance().WidgetClass;
	CollectGarbage();
	ASSERT_NE(Class.Get(), nullptr);
	EXPECT_EQ(Load("Menu").at(0), "shown another widget");

	// Shows that the property alone kept the class: once it is cleared, the next collection takes
	// the class.
	GetInstance().WidgetClass = nullptr;
	CollectGarbage();
	EXPECT_EQ(Class.Get(), nullptr);
}

TEST_F(LoadingScreen, HandsNothingOverWithoutAWidget)
{
	const auto ExpectNoScreen = [&]
	{
		// Called by hand first, because a load would put the player's settings back before they
		// could be looked at. A screen handed over would have turned the automatic ending off.
		GetInstance().BeginLoadingScreen(TEXT("Menu"));
		EXPECT_TRUE(Host.GetMoviePlayer().GetSettings().bAutoCompleteWhenLoadingCompletes);
		EXPECT_EQ(Load("Menu"), WithoutScreen);
	};

	// No class, one of the wrong kind, and one that cannot be created.
	for (UClass* const Class : std::vector<UClass*>{nullptr, UWorld::StaticClass(), UUserWidget::StaticClass()})
	{
		GetInstance().WidgetClass = Class;
		ExpectNoScreen();
	}

	GetInstance().WidgetClass = Widget.GetClass();
	// The mark is on the current world only. The load inside ExpectNoScreen brings a new one, so
	// the load of Level has its screen again.
	Host.GetWorld()->MarkPendingKill();
	ExpectNoScreen();
	EXPECT_EQ(Load("Level"), WithScreen);
}

TEST_F(LoadingScreen, IsNotShownForSeamlessTravel)
{
	// Does not go through Load, so the events are still in the fixture's list.
	Host.SeamlessTravel("Level");
	EXPECT_EQ(Events, WithoutScreen);
}

TEST_F(LoadingScreen, KeepsItsWidgetForTheOtherObserversWhenOneLoadsAMap)
{
	// Added last and therefore run first, so the fixture's own observer reads the widget only
	// after the nested load has ended. The lambda refers to Loader, which has its value by the
	// time the handler runs.
	const FDelegateHandle Loader = Host.GetMoviePlayer().OnShown.AddLambda(
		[&](const SWidget&)
		{
			// Without this, the nested load would show its own screen, call this handler again and
			// never end.
			Host.GetMoviePlayer().OnShown.Remove(Loader);
			Host.LoadMap("Level");
		});
	EXPECT_THAT(Load("Menu"), testing::Contains("shown"));
}

TEST_F(LoadingScreen, BindsAfterTheBlueprintsOwnInitialisationAndAgainAfterASecond)
{
	// The two more are one binding to PreLoadMap and one to PostLoadMapWithWorld, made after
	// ReceiveInit had taken its count.
	EXPECT_EQ(CountBindings(), BindingsAtInit + 2);
	// Binds both a second time, so LevelLoaded is raised twice for one load, while the screen is
	// still shown and hidden once.
	GetInstance().Init();
	EXPECT_EQ(Load("Menu"), (FLines{"shown", "hidden", "LevelLoaded", "LevelLoaded"}));
}

TEST_F(LoadingScreen, RaisesLevelLoadedOnTheMostDerivedClass)
{
	FBlueprint Child("/Game/BP_Child", "/Game/BP_Instance.BP_Instance_C");
	auto* const Instance = NewObject<UGameInstanceWithLoadingScreen>(nullptr, Child.GetClass());
	EXPECT_EQ(*Instance->WidgetClass, Widget.GetClass());

	// With no LevelLoaded on the child yet, this reaches the parent's. The next call finds the
	// child's own, which replaces the parent's, and the plain native instance has none and adds
	// nothing.
	Instance->EndLoadingScreen(nullptr);
	Child.Implement("LevelLoaded", [this](const FEventCall&) { Events.push_back("child"); });
	Instance->EndLoadingScreen(nullptr);
	NewObject<UGameInstanceWithLoadingScreen>()->EndLoadingScreen(nullptr);
	EXPECT_EQ(Events, (FLines{"LevelLoaded", "child"}));
}

TEST_F(LoadingScreen, IsInertOnceMarkedAndUnboundOnceCollected)
{
	const int32 Before = CountBindings();
	GetInstance().MarkPendingKill();
	EXPECT_EQ(Load("Missing"), FLines{}); // A failed load collects nothing.
	// Marking silences the instance but removes no binding; the two go only after it has been
	// collected.
	EXPECT_EQ(CountBindings(), Before);

	CollectGarbage();
	EXPECT_EQ(Load("Menu"), FLines{});
	EXPECT_EQ(CountBindings(), Before - 2);
}

TEST(MapLoad, KeepsItsWorldForTheOtherHandlersWhenLevelLoadedLoadsAnother)
{
	for (const auto Travel : {&FHost::LoadMap, &FHost::SeamlessTravel})
	{
		FTestHost Host(NameGameInstance("/Game/BP_Instance.BP_Instance_C"));
		Host.AddMap("Menu");
		Host.AddMap("Level");
		FLines Worlds;
		// Bound before the game starts, and so before the instance binds. As handlers run from
		// last to first, this one comes after the instance's and needs the world to outlast
		// whatever LevelLoaded does.
		FCoreUObjectDelegates::PostLoadMapWithWorld.AddLambda(
			[&](UWorld* World) { Worlds.push_back(World->GetFName().ToUtf8()); });
		FBlueprint Blueprint("/Game/BP_Instance", "/Script/Tessaline.GameInstanceWithLoadingScreen");
		Blueprint.Implement("LevelLoaded",
			[&](const FEventCall&)
			{
				// Ends the recursion: the nested load raises LevelLoaded again, but with Level as
				// the current world.
				if (Host.GetWorld()->GetFName() == "Menu")
				{
					Host.LoadMap("Level");
				}
			});
		Host.StartGame();

		(Host.*Travel)("Menu");
		// The nested load reports Level in full before the outer broadcast goes on to this handler
		// with Menu.
		EXPECT_EQ(Worlds, (FLines{"Level", "Menu"}));
	}
}

TEST(MapLoad, LeavesNoBindingToTheNextHost)
{
	{
		FTestHost Host(NameGameInstance("/Script/Tessaline.GameInstanceWithLoadingScreen"));
		Host.StartGame();
		// Nobody removes this binding, so the zero below has to come from the end of the host and
		// not from an instance that unbinds itself.
		FCoreUObjectDelegates::PreLoadMap.AddLambda([](const FString&) {});
	}
	EXPECT_EQ(FCoreUObjectDelegates::PreLoadMap.NumBindings(), 0);
	EXPECT_EQ(FCoreUObjectDelegates::PostLoadMapWithWorld.NumBindings(), 0);
}

TEST(NativeGameInstance, HasItsOverridesRunByTheEventsAndTheEntryPoints)
{
	FTestHost Host(NameGameInstance("/Script/TestFixtures.RecordingGameInstance"));
	Host.AddMap("Menu");
	Host.AddMap("Level");
	Host.StartGame();
	auto& Instance = static_cast<URecordingGameInstance&>(*Host.GetGameInstance());

	EXPECT_TRUE(Host.LoadMap("Menu"));
	EXPECT_FALSE(Host.LoadMap("Missing"));
	EXPECT_TRUE(Host.SeamlessTravel("Level"));
	// The failed load ends without the name of a world. Seamless travel has an End but no Begin,
	// since it puts up no screen.
	EXPECT_EQ(ToUtf8(std::exchange(Instance.Calls, {})), "Begin(Menu)End(Menu)Begin(Missing)End()End(Level)");

	FString MapName = TEXT("Named");
	UWorld* World = Host.GetWorld();
	// ProcessEvent takes the address of a block of parameters. With one parameter, the address of
	// the variable will do, which makes it a pointer to a pointer for the world below.
	Instance.ProcessEvent(Instance.FindFunctionChecked("BeginLoadingScreen"), &MapName);
	Instance.ProcessEvent(Instance.FindFunctionChecked("EndLoadingScreen"), &World);
	EXPECT_EQ(ToUtf8(Instance.Calls), "Begin(Named)End(Level)");
}
