/*
 * Provides two loopback servers and a builder for raw answers. The recording server stores each
 * request and leaves the response to a handler; the raw one works on a plain socket in its own
 * thread, so a test can choose the exact bytes and how the connection ends. Mutexes guard what the
 * serving threads share with the test.
 */
#include "support/Servers.h"

#include "Misc/AssertionMacros.h"

#include <utility>

FRecordingServer::FRecordingServer(const std::string& Body, const FLoopbackOptions& Options)
	: FRecordingServer([Body](const httplib::Request&, httplib::Response& Response) { Response.body = Body; }, Options)
{
}

FRecordingServer::FRecordingServer(const httplib::Server::Handler& Handler, const FLoopbackOptions& Options)
	: Server(
		  [this, Handler](const httplib::Request& Request, httplib::Response& Response)
		  {
			  // Held during the handler too, so handlers run one at a time, and a request is
			  // stored before its answer goes out.
			  const std::scoped_lock Lock(Mutex);
			  Requests.push_back(Request);
			  Handler(Request, Response);
		  },
		  Options)
{
}

std::vector<httplib::Request> FRecordingServer::TakeRequests()
{
	const std::scoped_lock Lock(Mutex);
	return std::exchange(Requests, {});
}

FRawServer::FRawServer(std::string Bytes, EEnding Ending) : Socket(socket(AF_INET, SOCK_STREAM, 0))
{
	sockaddr_in Address = {};
	Address.sin_family = AF_INET;
	Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	auto* const Generic = reinterpret_cast<sockaddr*>(&Address);
	socklen_t Size = sizeof(Address);
	// The port was left at zero, so the system picks a free one and getsockname writes it back for
	// the Url.
	HOST_CHECK(Socket >= 0 && bind(Socket, Generic, Size) == 0 && listen(Socket, 1) == 0 &&
			getsockname(Socket, Generic, &Size) == 0,
		"Cannot listen on loopback");

	Url = "http://127.0.0.1:" + std::to_string(ntohs(Address.sin_port));
	Thread = std::thread(&FRawServer::Serve, this, std::move(Bytes), Ending);
}

FRawServer::~FRawServer()
{
	shutdown(Socket, SHUT_RDWR); // Wakes the thread if nobody came.
	// Must precede close, as the thread may still use the socket. Unless the ending is Reset, it
	// returns only after the client of an accepted connection has hung up.
	Thread.join();
	close(Socket);
}

std::string FRawServer::GetOpening()
{
	const std::scoped_lock Lock(Mutex);
	return Opening;
}

void FRawServer::Serve(const std::string& Bytes, EEnding Ending)
{
	const int Connection = accept(Socket, nullptr, nullptr);
	if (Connection < 0)
	{
		return;
	}

	char Buffer[4096];
	if (const ssize_t Count = recv(Connection, Buffer, sizeof(Buffer), 0); Count > 0)
	{
		const std::scoped_lock Lock(Mutex);
		Opening.assign(Buffer, Count);
	}
	send(Connection, Bytes.data(), Bytes.size(), MSG_NOSIGNAL);
	if (Ending == EEnding::Reset)
	{
		// Lingering for zero seconds makes close send a reset.
		const linger Abort = {1, 0};
		setsockopt(Connection, SOL_SOCKET, SO_LINGER, &Abort, sizeof(Abort));
	}
	else
	{
		if (Ending == EEnding::Close)
		{
			// Ends only the sending side, so the loop below can still read.
			shutdown(Connection, SHUT_WR);
		}
		while (recv(Connection, Buffer, sizeof(Buffer), 0) > 0) // Closing with bytes unread would be a reset.
		{
		}
	}
	close(Connection);
}

std::string MakeHttpAnswer(int Status, const std::string& Body, const std::string& Headers)
{
	// With no further headers, the last line break directly forms the blank line before the body.
	return "HTTP/1.1 " + std::to_string(Status) + " Status\r\nContent-Length: " + std::to_string(Body.size()) + "\r\n" +
		Headers + "\r\n" + Body;
}
