#pragma once

#include <httplib.h>
#include <memory>
#include <string>
#include <thread>

struct FLoopbackOptions
{
	/**
	 * How many connections may be kept alive, each on a thread of its own. With none, a connection carries one request.
	 * Close them before the server ends, or it waits for them.
	 */
	int KeptConnections = 0;

	/** A PEM file with a certificate and its key, to speak https. */
	std::string CertificatePath{};
};

/** Answers POST requests on a loopback port that the system picks. The handler runs on several threads at once. */
class FLoopbackServer
{
public:
	explicit FLoopbackServer(httplib::Server::Handler Handler, const FLoopbackOptions& Options = {});
	~FLoopbackServer();

	/** With no path, as in "http://127.0.0.1:40123". */
	const std::string& GetUrl() const { return Url; }

private:
	std::unique_ptr<httplib::Server> Server;
	int ListeningSocket = -1;
	std::string Url;
	std::thread Thread;
};
