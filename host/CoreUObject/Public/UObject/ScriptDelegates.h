#pragma once

#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtr.h"

#include <vector>

/** A dynamic multicast event: a list of weakly held objects, each with the name of its function to call. */
class FMulticastScriptDelegate
{
public:
	/** Does nothing if that handler is bound already. */
	void AddUnique(UObject* Object, FName FunctionName);
	void Remove(UObject* Object, FName FunctionName);

	int32 NumBindings() const { return static_cast<int32>(Handlers.size()); }

protected:
	/**
	 * Drops the dead handlers, then calls the others in the order in which they were bound. A handler may change the
	 * list, which counts from the next broadcast on, and may even have the event's owner collected.
	 */
	void ProcessMulticastDelegate(void* Parameters) const;

private:
	struct FHandler
	{
		FWeakObjectPtr Object;
		FName FunctionName;

		bool Is(const UObject* Other, FName OtherName) const
		{
			return Object.Get() == Other && FunctionName == OtherName;
		}
	};

	mutable std::vector<FHandler> Handlers;
};

/** Declares an event type. The header tool defines its StaticSignature. */
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(EventType, Type1, Name1, Type2, Name2) \
	class EventType : public FMulticastScriptDelegate \
	{ \
	public: \
		struct FParameters \
		{ \
			std::decay_t<Type1> Name1; \
			std::decay_t<Type2> Name2; \
		}; \
		static UFunction* StaticSignature(); \
		void Broadcast(Type1 Name1, Type2 Name2) const \
		{ \
			FParameters Block = {Name1, Name2}; \
			ProcessMulticastDelegate(&Block); \
		} \
	}
