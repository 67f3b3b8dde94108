#pragma once

#include "LoopbackServer.h"

#include <mutex>
#include <nlohmann/json.hpp>

/** A value of [SamplePupil] in the game's configuration. Throws FConfigError if there is none. */
std::string ReadSamplePupil(const char* Key);

/**
 * A small online service at /login, /logout, /send-score and /load-score. It takes the client key and its one pupil
 * from the game's configuration, and keeps the progress in memory.
 */
class FSampleService
{
public:
	FSampleService();

	const std::string& GetUrl() const { return Server.GetUrl(); }

private:
	nlohmann::json Answer(const httplib::Request& Request);

	const std::string Key;
	const std::string Password;
	nlohmann::json Profile;

	std::mutex Mutex;
	nlohmann::json Progress = nlohmann::json::object();

	/** Last, as its threads use all of the above. */
	FLoopbackServer Server;
};
