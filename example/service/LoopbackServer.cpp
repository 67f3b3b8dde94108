/*
 * Runs an httplib server on a background thread for as long as the object lives. The constructor
 * sets it up, binds it, then waits until it reports that it is running. The destructor stops it
 * and joins the thread.
 */
#include "LoopbackServer.h"

#include <limits>

FLoopbackServer::FLoopbackServer(httplib::Server::Handler Handler, const FLoopbackOptions& Options)
{
	const char* const Pem = Options.CertificatePath.c_str();
	const bool bSecure = !Options.CertificatePath.empty();
	Server = bSecure ? std::make_unique<httplib::SSLServer>(Pem, Pem) : std::make_unique<httplib::Server>();

	Server->Post(".*", std::move(Handler));
	Server->set_tcp_nodelay(true);
	Server->set_keep_alive_max_count(Options.KeptConnections > 0 ? std::numeric_limits<int>::max() : 1);
	// A kept connection holds its thread until it closes, so with 4 kept the pool has 12 and eight
	// remain for other requests.
	Server->new_task_queue = [NumThreads = Options.KeptConnections + 8] { return new httplib::ThreadPool(NumThreads); };
	// The library calls this while binding, so the socket is known before listen needs it.
	Server->set_socket_options([this](int Socket) { ListeningSocket = Socket; });

	// Listening again widens the library's backlog of five.
	const int Port = Server->bind_to_any_port("127.0.0.1");
	if (Port < 0 || listen(ListeningSocket, SOMAXCONN) != 0)
	{
		throw std::runtime_error("cannot listen on loopback");
	}
	Url = std::string(bSecure ? "https" : "http") + "://127.0.0.1:" + std::to_string(Port);

	Thread = std::thread([this] { Server->listen_after_bind(); });
	while (!Server->is_running()) // Until it is, it would not notice being stopped.
	{
		std::this_thread::yield();
	}
}

FLoopbackServer::~FLoopbackServer()
{
	Server->stop();
	Thread.join();
}
