#include "UObject/ScriptDelegates.h"

#include "UObject/Object.h"

#include <algorithm>

void FMulticastScriptDelegate::AddUnique(UObject* Object, FName FunctionName)
{
	const auto IsSame = [&](const FHandler& Handler) { return Handler.Is(Object, FunctionName); };
	if (std::none_of(Handlers.begin(), Handlers.end(), IsSame))
	{
		Handlers.push_back({Object, FunctionName});
	}
}

void FMulticastScriptDelegate::Remove(UObject* Object, FName FunctionName)
{
	std::erase_if(Handlers, [&](const FHandler& Handler) { return Handler.Is(Object, FunctionName); });
}

void FMulticastScriptDelegate::ProcessMulticastDelegate(void* Parameters) const
{
	std::erase_if(Handlers, [](const FHandler& Handler) { return !Handler.Object.Get(); });

	const std::vector<FHandler> Snapshot = Handlers;
	for (const FHandler& Handler : Snapshot)
	{
		if (UObject* const Object = Handler.Object.Get())
		{
			Object->ProcessEvent(Object->FindFunctionChecked(Handler.FunctionName), Parameters);
		}
	}
}
