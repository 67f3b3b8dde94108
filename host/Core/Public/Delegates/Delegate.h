#pragma once

#include "CoreTypes.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <typename T>
class TWeakObjectPtr;

/** Identifies one binding within the process. */
class FDelegateHandle
{
public:
	static FDelegateHandle Generate();

	bool IsValid() const { return Id != 0; }
	bool operator==(FDelegateHandle Other) const { return Id == Other.Id; }

private:
	uint64 Id = 0;
};

/** A handler as an event holds it. A binding never changes, so its copies share it. */
template <typename... ArgTypes>
class TBinding
{
public:
	virtual ~TBinding() = default;

	/** Runs the handler, unless its object is gone. Returns whether it ran. */
	virtual bool ExecuteIfSafe(ArgTypes... Args) const = 0;

	/** Whether an event may drop the binding. */
	virtual bool IsCompactable() const = 0;

	const FDelegateHandle Handle = FDelegateHandle::Generate();
};

/** Runs nothing once its object is marked for destruction, and can be dropped once the object is unreachable. */
template <typename ObjectType, typename... ArgTypes>
class TWeakObjectBinding final : public TBinding<ArgTypes...>
{
public:
	using FMethod = void (ObjectType::*)(ArgTypes...);

	TWeakObjectBinding(ObjectType* InObject, FMethod InMethod) : Object(InObject), Method(InMethod) {}

	bool ExecuteIfSafe(ArgTypes... Args) const override
	{
		ObjectType* const Target = Object.Get();
		if (!Target)
		{
			return false;
		}
		(Target->*Method)(Args...);
		return true;
	}

	bool IsCompactable() const override { return !Object.Get(/*bEvenIfPendingKill*/ true); }

private:
	TWeakObjectPtr<ObjectType> Object;
	FMethod Method;
};

template <typename... ArgTypes>
class TFunctionBinding final : public TBinding<ArgTypes...>
{
public:
	explicit TFunctionBinding(std::function<void(ArgTypes...)> InFunction) : Function(std::move(InFunction)) {}

	bool ExecuteIfSafe(ArgTypes... Args) const override
	{
		Function(Args...);
		return true;
	}

	bool IsCompactable() const override { return false; }

private:
	std::function<void(ArgTypes...)> Function;
};

/** An event with at most one handler. */
template <typename... ArgTypes>
class TDelegate
{
public:
	template <typename ObjectType>
	void BindUObject(ObjectType* Object, void (ObjectType::*Method)(ArgTypes...))
	{
		Binding = std::make_shared<TWeakObjectBinding<ObjectType, ArgTypes...>>(Object, Method);
	}

	bool ExecuteIfBound(ArgTypes... Args) const
	{
		const auto Running = Binding; // The handler may bind another in its place.
		return Running && Running->ExecuteIfSafe(Args...);
	}

private:
	std::shared_ptr<const TBinding<ArgTypes...>> Binding;
};

/**
 * An event with a list of handlers, which it runs from the last to the first. A new binding goes to the end, and the
 * last one takes the place of one that leaves. Handlers may add and remove bindings while they run.
 */
template <typename... ArgTypes>
class TMulticastDelegate
{
public:
	template <typename ObjectType>
	FDelegateHandle AddUObject(ObjectType* Object, void (ObjectType::*Method)(ArgTypes...))
	{
		return Add(std::make_shared<TWeakObjectBinding<ObjectType, ArgTypes...>>(Object, Method));
	}

	FDelegateHandle AddLambda(std::function<void(ArgTypes...)> Function)
	{
		return Add(std::make_shared<TFunctionBinding<ArgTypes...>>(std::move(Function)));
	}

	void Remove(FDelegateHandle Handle)
	{
		for (FBindingPtr& Binding : Bindings)
		{
			if (Binding && Binding->Handle == Handle)
			{
				Binding = nullptr;
			}
		}
		Compact();
	}

	void Broadcast(ArgTypes... Args)
	{
		++NumBroadcasts;
		for (std::size_t Index = Bindings.size(); Index-- > 0;)
		{
			if (const FBindingPtr Running = Bindings[Index])
			{
				Running->ExecuteIfSafe(Args...);
			}
		}
		--NumBroadcasts;
		Compact();
	}

	int32 NumBindings() const { return static_cast<int32>(Bindings.size()); }

private:
	using FBindingPtr = std::shared_ptr<const TBinding<ArgTypes...>>;

	FDelegateHandle Add(FBindingPtr Binding)
	{
		Compact();
		Bindings.push_back(std::move(Binding));
		return Bindings.back()->Handle;
	}

	void Compact()
	{
		if (NumBroadcasts > 0)
		{
			return;
		}
		for (std::size_t Index = 0; Index < Bindings.size();)
		{
			if (Bindings[Index] && !Bindings[Index]->IsCompactable())
			{
				++Index;
				continue;
			}
			Bindings[Index] = Bindings.back();
			Bindings.pop_back();
		}
	}

	/** An entry is null from its removal until no broadcast is walking the list. */
	std::vector<FBindingPtr> Bindings;
	int32 NumBroadcasts = 0;
};
