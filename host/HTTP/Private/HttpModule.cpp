/*
 * Supplies the module's requests. A request gathers its URL, verb, headers and body as UTF-8 and
 * hands them to the manager, which the module creates from the settings at startup and releases at
 * shutdown.
 */
#include "HttpModule.h"

#include "CurlManager.h"
#include "Host/Text.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(FHttpModule, HTTP);

namespace
{
class FHttpRequest final : public IHttpRequest, public std::enable_shared_from_this<FHttpRequest>
{
public:
	explicit FHttpRequest(FCurlManager& InManager) : Manager(InManager) {}

	void SetURL(const FString& InUrl) override { Url = ToUtf8(InUrl); }
	void SetVerb(const FString& Verb) override { Message.Verb = ToUtf8(Verb); }
	void SetContentAsString(const FString& Content) override { Message.Content = ToUtf8(Content); }
	FHttpRequestCompleteDelegate& OnProcessRequestComplete() override { return OnComplete; }

	void SetHeader(const FString& Name, const FString& Value) override
	{
		Message.Headers.push_back(ToUtf8(Name) + ": " + ToUtf8(Value));
	}

	bool ProcessRequest() override
	{
		// The flag stays set when the manager refuses the request, so a refused one cannot be
		// started again either.
		HOST_CHECK(!std::exchange(bStarted, true), "The host cannot start a request twice");
		// This needs a shared pointer to own the request already, as CreateRequest sees to.
		return Manager.Start(FHttpRequestPtr(shared_from_this()), Url, Message);
	}

private:
	FCurlManager& Manager;
	std::string Url;
	FHttpMessage Message;
	FHttpRequestCompleteDelegate OnComplete;
	bool bStarted = false;
};
}

FHttpModule& FHttpModule::Get()
{
	static const FName ModuleName = "HTTP";
	return static_cast<FHttpModule&>(FModuleManager::Get().LoadModuleChecked(ModuleName));
}

void FHttpModule::StartupModule()
{
	Manager = std::make_shared<FCurlManager>(FHttpSettings::Read());
}

void FHttpModule::ShutdownModule()
{
	Manager.reset();
}

TSharedRef<IHttpRequest> FHttpModule::CreateRequest()
{
	// StartupModule must have run. It is the one place that fills Manager, and it does so with an
	// FCurlManager, so the downcast holds.
	return TSharedRef<IHttpRequest>(std::make_shared<FHttpRequest>(static_cast<FCurlManager&>(*Manager)));
}
