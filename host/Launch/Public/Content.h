#pragma once

// What a game's content can do, for C++ that plays the content. All of it goes by reflected names, and whatever the
// reflected flags forbid a graph to do throws FContentError.

#include "UObject/StrongObjectPtr.h"
#include "Value.h"

#include <functional>
#include <string>
#include <vector>

/** One run of a Blueprint's event. */
struct FEventCall
{
	/** The argument of that name. */
	FValue operator[](FName ParameterName) const;

	const UFunction& Function;
	std::vector<FValue> Arguments;
};

/** It may be called from a game module, so no exception may leave it. */
using FEventBody = std::function<void(const FEventCall&)>;

/** A Blueprint class, which stays loaded while this or anything else refers to it. */
class FBlueprint
{
public:
	/** The asset "/Game/BP_Pupil" gives the class "/Game/BP_Pupil.BP_Pupil_C". */
	FBlueprint(const std::string& AssetPath, const std::string& ParentPath);

	/** Sets a property in the class defaults. */
	void SetDefault(FName PropertyName, const FValue& Value);

	/** Gives a body to an event that the parent offers, once. */
	void Implement(FName EventName, FEventBody Body);

	/** Adds a custom event with the parameters of a signature, so that it can be bound to events of that type. */
	void AddEvent(FName EventName, const std::string& SignaturePath, FEventBody Body);

	UClass* GetClass() const { return Class.Get(); }

private:
	void AddFunction(FName Name, const UFunction& Signature, FEventBody Body);

	TStrongObjectPtr<UClass> Class;
};

/** The result stands for the variable in which a graph keeps the new object. */
TStrongObjectPtr<UObject> ConstructObjectFromClass(const std::string& ClassPath);

void BindEvent(UObject& Target, FName EventName, UObject& Listener, FName HandlerName);
void UnbindEvent(UObject& Target, FName EventName, UObject& Listener, FName HandlerName);

/** Calls a function as a compiled graph does, with an expression for each argument. */
void CallFunction(UObject& Target, FName FunctionName, const std::vector<FValue>& Arguments);

/** Makes the same call through the generic invocation, with a filled parameter block. */
void CallFunctionWithBlock(UObject& Target, FName FunctionName, const std::vector<FValue>& Arguments);
