#pragma once

#include <chrono>

/** What the host's main loop needs of the requests in flight. */
class FHttpManager
{
public:
	virtual ~FHttpManager() = default;

	/** Moves the transfers on without waiting, and completes the requests that have ended. */
	virtual void Tick() = 0;

	virtual bool IsIdle() const = 0;

	/** Sleeps, between ticks, until a transfer can move on or the time is up. */
	virtual void WaitForActivity(std::chrono::milliseconds Limit) = 0;
};
