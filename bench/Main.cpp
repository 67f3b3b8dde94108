// Compares the game thread's CPU time for one whole Login with that of bare libcurl, and watches the memory.

#include "Content.h"
#include "Host.h"
#include "LoopbackServer.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <curl/curl.h>
#include <fstream>
#include <future>
#include <mutex>
#include <unistd.h>

namespace
{
constexpr int MaxInFlight = 32;
constexpr int NumSamples = 101;
constexpr int ExchangesPerSample = 320;
constexpr int ExchangesForMemory = 100'000;

constexpr const char* Answer =
	R"({"Result":"OK","Message":"Accesso eseguito con successo","Content":{"Id":"104217",)"
	R"("Name":"Nicolò","Cognome":"Bianchi","Username":"nicolo.bianchi","Email":"nicolo.bianchi@scuola.example",)"
	R"("IdDocente":"3318","DocenteNome":"Maria Grazia","DocenteCognome":"Esposito",)"
	R"("DocenteScuola":"Istituto Comprensivo Gianni Rodari","DocenteTipologiaScuola":"Secondaria di primo grado",)"
	R"("DocenteIdTipologiaScuola":"2","DocenteLocalitaIstitutoScolastico":"Forlì"}})";

void Require(bool bCondition, const char* Otherwise)
{
	if (!bCondition)
	{
		throw std::runtime_error(Otherwise);
	}
}

/** From the reflected call to the event heard. */
class FModuleClient
{
public:
	explicit FModuleClient(const std::string& Url) : Arguments{Url, "nicolo.bianchi", "pane & più marmellata"}
	{
		Blueprint.AddEvent("Heard", "/Script/Tessaline.LoginResponseSignature__DelegateSignature",
			[this](const FEventCall& Call) { NumAnswered += Call["bSuccess"].AsBool() ? 1 : 0; });
		BindEvent(*Client, "OnLoginResponse", *Listener, "Heard");
	}

	void Exchange(int InFlight)
	{
		NumAnswered = 0;
		for (int Index = 0; Index < InFlight; ++Index)
		{
			CallFunction(*Client, "Login", Arguments);
		}
		Host.TickUntilIdle();
		Require(NumAnswered == InFlight, "a login failed");
	}

private:
	FHost Host{CONFIG_FOLDER};
	FBlueprint Blueprint{"/Game/BP_Listener", "/Script/CoreUObject.Object"};
	TStrongObjectPtr<UObject> Listener = ConstructObjectFromClass("/Game/BP_Listener.BP_Listener_C");
	TStrongObjectPtr<UObject> Client = ConstructObjectFromClass("/Script/Tessaline.HTTPHelper");
	const std::vector<FValue> Arguments;
	int NumAnswered = 0;
};

/** Repeats a request of the module's, with the host's options and, like the host, an easy handle for each. */
class FBareClient
{
public:
	FBareClient(std::string InUrl, const httplib::Request& Model)
		: Url(std::move(InUrl)), Body(Model.body), UserAgent(Model.get_header_value("User-Agent"))
	{
		curl_multi_setopt(Multi.get(), CURLMOPT_MAXCONNECTS, 64L);
	}

	void Exchange(int InFlight)
	{
		for (int Index = 0; Index < InFlight; ++Index)
		{
			Start();
		}
		for (int Left = InFlight - Pump(); Left > 0; Left -= Pump())
		{
			curl_multi_poll(Multi.get(), nullptr, 0, 100, nullptr);
		}
	}

private:
	static std::size_t Discard(char*, std::size_t, std::size_t Count, void*) { return Count; }

	void Start()
	{
		CURL* const Easy = curl_easy_init();
		curl_easy_setopt(Easy, CURLOPT_URL, Url.c_str());
		curl_easy_setopt(Easy, CURLOPT_PROTOCOLS_STR, "http,https");
		curl_easy_setopt(Easy, CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
		curl_easy_setopt(Easy, CURLOPT_TIMEOUT_MS, 30'000L);
		curl_easy_setopt(Easy, CURLOPT_NOSIGNAL, 1L);
		curl_easy_setopt(Easy, CURLOPT_QUICK_EXIT, 1L);
		curl_easy_setopt(Easy, CURLOPT_PROXY, "");
		curl_easy_setopt(Easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(Body.size()));
		curl_easy_setopt(Easy, CURLOPT_COPYPOSTFIELDS, Body.data());
		curl_easy_setopt(Easy, CURLOPT_USERAGENT, UserAgent.c_str());
		curl_easy_setopt(Easy, CURLOPT_HTTPHEADER, Headers.get());
		curl_easy_setopt(Easy, CURLOPT_HEADERFUNCTION, &Discard);
		curl_easy_setopt(Easy, CURLOPT_WRITEFUNCTION, &Discard);
		curl_multi_add_handle(Multi.get(), Easy);
	}

	/** Returns how many transfers have ended. */
	int Pump()
	{
		int NumEnded = 0;
		int Count = 0;
		curl_multi_perform(Multi.get(), &Count);
		for (; const CURLMsg* const Report = curl_multi_info_read(Multi.get(), &Count); ++NumEnded)
		{
			Require(Report->data.result == CURLE_OK, "a bare transfer failed");
			CURL* const Easy = Report->easy_handle;
			curl_multi_remove_handle(Multi.get(), Easy);
			curl_easy_cleanup(Easy);
		}
		return NumEnded;
	}

	const std::string Url;
	const std::string Body;
	const std::string UserAgent;
	const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> Headers{
		curl_slist_append(curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded"), "Expect:"),
		&curl_slist_free_all};
	const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> Multi{curl_multi_init(), &curl_multi_cleanup};
};

double GetThreadMicroseconds()
{
	timespec Time;
	clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Time);
	return static_cast<double>(Time.tv_sec) * 1e6 + static_cast<double>(Time.tv_nsec) / 1e3;
}

long GetResidentKilobytes()
{
	long TotalPages = 0;
	long ResidentPages = 0;
	Require(!(std::ifstream("/proc/self/statm") >> TotalPages >> ResidentPages).fail(), "the memory use is unknown");
	return ResidentPages * sysconf(_SC_PAGESIZE) / 1024;
}

/** Returns the microseconds of CPU for each exchange. */
template <typename ClientType>
double Run(ClientType& Client, int InFlight, int NumExchanges)
{
	const double Start = GetThreadMicroseconds();
	for (int Done = 0; Done < NumExchanges; Done += InFlight)
	{
		Client.Exchange(InFlight);
	}
	return (GetThreadMicroseconds() - Start) / NumExchanges;
}

double GetMedian(std::vector<double> Samples)
{
	std::ranges::sort(Samples);
	return Samples[Samples.size() / 2];
}

void Compare(FBareClient& Bare, FModuleClient& Module, int InFlight)
{
	std::vector<double> BareSamples;
	std::vector<double> ModuleSamples;
	for (int Sample = 0; Sample < NumSamples; ++Sample)
	{
		BareSamples.push_back(Run(Bare, InFlight, ExchangesPerSample));
		ModuleSamples.push_back(Run(Module, InFlight, ExchangesPerSample));
	}
	const double BareTime = GetMedian(BareSamples);
	const double ModuleTime = GetMedian(ModuleSamples);
	std::printf("in_flight=%d bare_us=%.1f module_us=%.1f cpu_ratio=%.2f\n", InFlight, BareTime, ModuleTime,
		ModuleTime / BareTime);
}
}

int main()
try
{
	std::promise<httplib::Request> FirstRequest;
	std::once_flag Once;
	const FLoopbackServer Server(
		[&](const httplib::Request& Request, httplib::Response& Response)
		{
			std::call_once(Once, [&] { FirstRequest.set_value(Request); });
			Response.set_content(Answer, "application/json");
		},
		{.KeptConnections = 2 * MaxInFlight});
	const std::string Url = Server.GetUrl() + "/login";

	FModuleClient Module(Url);
	Module.Exchange(1);
	FBareClient Bare(Url, FirstRequest.get_future().get());

	// The comparisons are also the warm-up for the memory.
	Compare(Bare, Module, 1);
	Compare(Bare, Module, MaxInFlight);

	const long Before = GetResidentKilobytes();
	Run(Module, MaxInFlight, ExchangesForMemory);
	std::printf("rss_growth_kb=%ld\n", GetResidentKilobytes() - Before);
	return 0;
}
catch (const std::exception& Error)
{
	std::fprintf(stderr, "The benchmark stopped: %s\n", Error.what());
	return 1;
}
