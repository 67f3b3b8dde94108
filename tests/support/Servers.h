#pragma once

#include "LoopbackServer.h"

#include <mutex>
#include <vector>

/** A well-behaved server that keeps the requests that it has received. */
class FRecordingServer
{
public:
	/** Answers every request alike. */
	explicit FRecordingServer(const std::string& Body = R"({"Result":"OK"})", const FLoopbackOptions& Options = {});
	explicit FRecordingServer(const httplib::Server::Handler& Handler, const FLoopbackOptions& Options = {});

	const std::string& GetUrl() const { return Server.GetUrl(); }
	std::vector<httplib::Request> TakeRequests();

private:
	std::mutex Mutex;
	std::vector<httplib::Request> Requests;
	FLoopbackServer Server;
};

/** A server that takes one connection, reads a request, and answers with exactly the bytes that it was given. */
class FRawServer
{
public:
	enum class EEnding
	{
		Close,
		Reset,

		/** Says no more, until the client hangs up. */
		Stall,
	};

	explicit FRawServer(std::string Bytes, EEnding Ending = EEnding::Close);
	~FRawServer();

	const std::string& GetUrl() const { return Url; }

	/** The first bytes that the client sent. Empty until they have come. */
	std::string GetOpening();

private:
	void Serve(const std::string& Bytes, EEnding Ending);

	int Socket;
	std::string Url;
	std::mutex Mutex;
	std::string Opening;
	std::thread Thread;
};

/** The bytes of a whole answer. Each further header must end in "\r\n". */
std::string MakeHttpAnswer(int Status, const std::string& Body, const std::string& Headers = "");
