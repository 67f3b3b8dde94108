/*
 * Answers requests with JSON that holds a result, a message and, on success, some content. The
 * constructor reads the settings, so a missing pupil value throws before the server starts. Answer
 * then checks the digest, next the login or the pupil's id, and last the path.
 */
#include "SampleService.h"

#include "CoreGlobals.h"
#include "Host/Setting.h"

namespace
{
nlohmann::json Accept(const char* Message, const nlohmann::json& Content)
{
	return {{"Result", "OK"}, {"Message", Message}, {"Content", Content}};
}

nlohmann::json Decline(const char* Message)
{
	return {{"Result", "ERROR"}, {"Message", Message}};
}

nlohmann::json ReadProfile()
{
	nlohmann::json Profile;
	for (const char* const Field : {"Id", "Name", "Cognome", "Username"})
	{
		Profile[Field] = ReadSamplePupil(Field);
	}
	return Profile;
}
}

std::string ReadSamplePupil(const char* Key)
{
	const FSetting Setting(GGameIni, "SamplePupil", Key);
	if (!Setting.IsPresent())
	{
		Setting.Reject("is missing, and is needed unless both --user and the four addresses are given");
	}
	return Setting.GetText();
}

// Members are built in the order of their declaration, so the settings are ready before the
// server's threads can call Answer.
FSampleService::FSampleService()
	: Key(FSetting(GGameIni, "Tessaline", "DigestKey").GetText()), Password(ReadSamplePupil("Password")),
	  Profile(ReadProfile()), Server([this](const httplib::Request& Request, httplib::Response& Response)
								  { Response.set_content(Answer(Request).dump(), "application/json"); })
{
}

nlohmann::json FSampleService::Answer(const httplib::Request& Request)
{
	// Handlers run at the same time and share Progress. The answer holds a copy of it, so it can
	// be dumped after the lock is released.
	const std::scoped_lock Lock(Mutex);
	if (Request.get_param_value("Digest") != Key)
	{
		return Decline("Unknown client");
	}
	if (Request.path == "/login")
	{
		const bool bKnown = Profile["Username"] == Request.get_param_value("Username") &&
			Password == Request.get_param_value("Password");
		return bKnown ? Accept("Welcome", Profile) : Decline("Wrong user name or password");
	}

	// Logout names the id differently from the score calls. An unknown path with a wrong id ends
	// here too, as "Unknown pupil".
	if (Profile["Id"] != Request.get_param_value(Request.path == "/logout" ? "IdStudente" : "userID"))
	{
		return Decline("Unknown pupil");
	}
	if (Request.path == "/logout")
	{
		return Accept("Goodbye", Profile);
	}
	if (Request.path == "/load-score")
	{
		return Accept(Progress.empty() ? "No progress yet" : "Progress loaded", Progress);
	}
	if (Request.path == "/send-score")
	{
		Progress["Id"] = "1";
		for (const char* const Field : {"userID", "currentLevel", "lastLevel", "totalScore", "selectedCharacters"})
		{
			// A field that the request lacks is stored as empty text, replacing what was saved
			// before.
			Progress[Field] = Request.get_param_value(Field);
		}
		return Accept("Progress saved", Progress);
	}
	return Decline("Unknown call");
}
