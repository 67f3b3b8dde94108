#pragma once

#include "support/TestHost.h"

TStrongObjectPtr<UObject> NewClient();

/** A profile with this Id, and with a name that must never be sent. */
FValue MakeProfile(const FString& Id);

/** A Blueprint object that is bound to a client's four events. Each handler is named after its event. */
class FListener
{
public:
	explicit FListener(UObject& Client);
	FListener(const FListener&) = delete;

	/** What was heard since the last call, with the fields that are not empty: "OnLoginResponse true Content.Id=17". */
	FLines Take() { return std::exchange(Heard, {}); }

	TStrongObjectPtr<UObject> Object;

	/** Runs inside each handler. */
	std::function<void()> OnHeard = [] {};

private:
	FLines Heard;
};
