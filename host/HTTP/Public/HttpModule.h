#pragma once

#include "Interfaces/IHttpRequest.h"
#include "Modules/ModuleInterface.h"

class FHttpManager;

/** Requests that are in flight when the module shuts down are dropped, and do not complete. */
class FHttpModule : public IModuleInterface
{
public:
	/** The first call loads the module, which reads [HTTP] of the engine's configuration and may throw FConfigError. */
	static FHttpModule& Get();

	void StartupModule() override;
	void ShutdownModule() override;

	TSharedRef<IHttpRequest> CreateRequest();

	/** For the host's tick: see Host/HttpManager.h. */
	FHttpManager& GetHttpManager() { return *Manager; }

private:
	std::shared_ptr<FHttpManager> Manager;
};
