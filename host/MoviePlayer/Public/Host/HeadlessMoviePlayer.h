#pragma once

#include "MoviePlayer.h"

/**
 * The movie player, for as long as it exists. If it has a widget when a map starts loading, it shows it, and when the
 * load ends it takes it down and resets its settings. Showing is raising an event: it draws nothing and never waits.
 */
class FHeadlessMoviePlayer final : public IGameMoviePlayer
{
public:
	FHeadlessMoviePlayer();
	FHeadlessMoviePlayer(const FHeadlessMoviePlayer&) = delete;
	FHeadlessMoviePlayer& operator=(const FHeadlessMoviePlayer&) = delete;
	~FHeadlessMoviePlayer() override;

	void SetupLoadingScreen(const FLoadingScreenAttributes& Attributes) override { Settings = Attributes; }
	const FLoadingScreenAttributes& GetSettings() const { return Settings; }

	TMulticastDelegate<const SWidget&> OnShown;
	TMulticastDelegate<> OnHidden;

private:
	void Show();
	void Hide();

	FLoadingScreenAttributes Settings;
	FDelegateHandle PreLoadBinding;

	/** Valid while the screen is up. */
	FDelegateHandle PostLoadBinding;
};
