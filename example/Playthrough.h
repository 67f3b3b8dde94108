#pragma once

#include <string>

class FHost;

struct FServiceUrls
{
	std::string Login;
	std::string Logout;
	std::string SendScore;
	std::string LoadScore;
};

struct FPlaySettings
{
	FServiceUrls Urls;
	std::string OkResult;
	std::string Username;
	std::string Password;
};

/** Defines the game's maps and Blueprints, and starts the game. Throws FConfigError. */
void StartGame(FHost& Host);

/** Plays from the menu to the logout. Returns whether every step worked; standard error says which did not. */
bool Play(FHost& Host, const FPlaySettings& Settings);
