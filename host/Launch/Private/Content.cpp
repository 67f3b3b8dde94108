/*
 * Lets content made at run time work with reflected classes by name: it derives Blueprint classes,
 * sets their defaults, adds events to them, constructs objects, binds events and calls functions.
 * Names are looked up and their flags tested before anything is done with them, and a refusal
 * throws FContentError. Arguments travel in one of two ways: CallFunction passes a script that the
 * callee steps through, and CallFunctionWithBlock passes a filled parameter block to ProcessEvent.
 * A body made by AddFunction takes its arguments from the frame and hands them to the graph as an
 * FEventCall.
 */
#include "Content.h"

#include "Host/Types.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/Stack.h"
#include "UObject/UObjectGlobals.h"

#include <algorithm>

namespace
{
[[noreturn]] void Refuse(const UField& Type, FName Member, const char* Reason)
{
	throw FContentError(Type.GetPathName() + ": " + Member.ToUtf8() + " " + Reason);
}

const FProperty& FindProperty(const UClass& Class, FName Name, uint32 NeededFlag, const char* Otherwise)
{
	const FProperty* const Property = Class.FindProperty(Name);
	// A missing property and one without the flag are refused with the same reason.
	if (!Property || !(Property->Flags & NeededFlag))
	{
		Refuse(Class, Name, Otherwise);
	}
	return *Property;
}

UFunction& FindFunction(const UClass& Class, FName Name, uint32 NeededFlag, const char* Otherwise)
{
	UFunction* const Function = Class.FindFunctionByName(Name);
	if (!Function || !(Function->Flags & NeededFlag))
	{
		Refuse(Class, Name, Otherwise);
	}
	return *Function;
}

UFunction& FindCallable(const UObject& Target, FName Name, const std::vector<FValue>& Arguments)
{
	UFunction& Function =
		FindFunction(*Target.GetClass(), Name, FUNC_BlueprintCallable, "is no function that a graph can call");
	// The counts must agree before the loop, which uses the index of an argument to reach the
	// parameter.
	if (Arguments.size() != Function.Properties.size())
	{
		Refuse(*Target.GetClass(), Name, "was given the wrong number of arguments");
	}
	for (std::size_t Index = 0; Index < Arguments.size(); ++Index)
	{
		Arguments[Index].CheckFits(Function.Properties[Index]);
	}
	return Function;
}

FMulticastScriptDelegate& FindEventFor(UObject& Target, FName EventName, const UObject& Listener, FName HandlerName)
{
	const FProperty& Event =
		FindProperty(*Target.GetClass(), EventName, CPF_BlueprintAssignable, "is no event that a graph can bind to");
	const UFunction* const Handler = Listener.GetClass()->FindFunctionByName(HandlerName);
	const auto IsSameType = [](const FProperty& A, const FProperty& B)
	{ return A.Type == B.Type && A.Target == B.Target; };
	// Compares the parameters in order by type and target, not by name, and a different count
	// fails too. The event's Target is its signature.
	if (!Handler || !std::ranges::equal(Handler->Properties, Event.Target->Properties, IsSameType))
	{
		Refuse(*Listener.GetClass(), HandlerName, "is no function with the event's parameters");
	}
	return *static_cast<FMulticastScriptDelegate*>(Event.GetAddress(&Target));
}
}

FValue FEventCall::operator[](FName ParameterName) const
{
	const FProperty* const Parameter = Function.FindProperty(ParameterName);
	if (!Parameter)
	{
		Refuse(Function, ParameterName, "is no parameter");
	}
	// Arguments are in the order of the parameters, so the distance from the first parameter is
	// the index: 2 for the third one.
	return Arguments[Parameter - Function.Properties.data()];
}

FBlueprint::FBlueprint(const std::string& AssetPath, const std::string& ParentPath)
{
	UClass* const Parent = FindField<UClass>(ParentPath);
	// UObject itself is accepted as a parent without the Blueprintable flag.
	if (!Parent || !(Parent == UObject::StaticClass() || (Parent->Flags & CLASS_Blueprintable)))
	{
		throw FContentError(ParentPath + " is no class that a Blueprint can derive from");
	}

	// "/Game/Items/Sword" gives the class Sword_C in a package named by the full path. Without a
	// slash, npos + 1 wraps to 0 and the whole path is used.
	const std::string ClassName = AssetPath.substr(AssetPath.rfind('/') + 1) + "_C";
	Class.Reset(NewField<UClass>(NewField<UPackage>(nullptr, AssetPath.c_str()), ClassName.c_str()));
	Class->Flags = CLASS_BlueprintType | CLASS_Blueprintable;
	Class->SetSuperClass(Parent);
}

void FBlueprint::SetDefault(FName PropertyName, const FValue& Value)
{
	const FProperty& Property = FindProperty(*Class, PropertyName, CPF_Edit, "is no property that a designer can edit");
	// Has to come before Copy, which gets only addresses and a count and writes straight into the
	// class's default object.
	Value.CheckFits(Property);
	Property.Ops->Copy(Property.GetAddress(Class->GetDefaultObject()), Value.GetData(), 1);
}

void FBlueprint::Implement(FName EventName, FEventBody Body)
{
	const UFunction& Event =
		FindFunction(*Class->SuperClass, EventName, FUNC_BlueprintEvent, "is no event that a Blueprint can implement");
	// While the Blueprint has no function of that name, the lookup ends at the parent's event. Any
	// other result is an implementation that was added before.
	if (Class->FindFunctionByName(EventName) != &Event)
	{
		Refuse(*Class, EventName, "is implemented already");
	}
	AddFunction(EventName, Event, std::move(Body));
}

void FBlueprint::AddEvent(FName EventName, const std::string& SignaturePath, FEventBody Body)
{
	const UFunction* const Signature = FindField<UFunction>(SignaturePath);
	if (!Signature || !(Signature->Flags & FUNC_MulticastDelegate))
	{
		throw FContentError(SignaturePath + " is no event signature");
	}
	// Unlike Implement, this needs a name that the lookup does not find at all, and the signature
	// serves only for its parameters.
	if (Class->FindFunctionByName(EventName))
	{
		Refuse(*Class, EventName, "exists already");
	}
	AddFunction(EventName, *Signature, std::move(Body));
}

void FBlueprint::AddFunction(FName Name, const UFunction& Signature, FEventBody Body)
{
	UFunction* const Function = NewField<UFunction>(GetClass(), Name);
	Function->Flags = FUNC_BlueprintEvent;
	// Parameters and Ops are copied together, so a block made for the new function has the layout
	// that the signature's parameters expect.
	Function->Properties = Signature.Properties;
	Function->Ops = Signature.Ops;
	Function->Body = [Graph = std::move(Body)](UObject*, FFrame& Stack, void*)
	{
		FEventCall Call = {Stack.Function, {}};
		for (const FProperty& Parameter : Stack.Function.Properties)
		{
			// Steps once for each parameter, in declared order, and calls Finish before the graph
			// runs, so the graph sees only complete arguments.
			Stack.Step(Call.Arguments.emplace_back(Parameter).GetDataToFill());
		}
		Stack.Finish();
		Graph(Call);
	};
	Class->Functions.push_back(Function);
}

TStrongObjectPtr<UObject> ConstructObjectFromClass(const std::string& ClassPath)
{
	UClass* const Class = FindField<UClass>(ClassPath);
	if (!Class || !(Class->Flags & CLASS_BlueprintType) || (Class->Flags & CLASS_Abstract))
	{
		throw FContentError(ClassPath + " is no class that a graph can construct");
	}
	return TStrongObjectPtr<UObject>(NewObject<UObject>(nullptr, Class));
}

void BindEvent(UObject& Target, FName EventName, UObject& Listener, FName HandlerName)
{
	// AddUnique keeps one entry when the same listener and handler are bound twice.
	FindEventFor(Target, EventName, Listener, HandlerName).AddUnique(&Listener, HandlerName);
}

void UnbindEvent(UObject& Target, FName EventName, UObject& Listener, FName HandlerName)
{
	FindEventFor(Target, EventName, Listener, HandlerName).Remove(&Listener, HandlerName);
}

void CallFunction(UObject& Target, FName FunctionName, const std::vector<FValue>& Arguments)
{
	UFunction& Function = FindCallable(Target, FunctionName, Arguments);
	// One entry more than there are arguments: two arguments make three entries, of which the last
	// stays empty and marks the end.
	std::vector<FExpression> Script(Arguments.size() + 1);
	for (std::size_t Index = 0; Index < Arguments.size(); ++Index)
	{
		// Keeps the argument's address and copies the value only when the callee steps over it, so
		// Arguments must live until Invoke returns.
		Script[Index] = [Ops = Function.Properties[Index].Ops, Argument = Arguments[Index].GetData()](void* Local)
		{ Ops->Copy(Local, Argument, 1); };
	}

	FFrame Stack = FFrame::FromScript(Function, Script.data());
	Function.Invoke(&Target, Stack);
	// After two arguments, Code must stand past all three entries. A function without a body steps
	// over nothing, so it is exempt.
	HOST_CHECK(!Function.Body || Stack.Code == Script.data() + Script.size(),
		Function.GetPathName() + " did not step past its arguments");
}

void CallFunctionWithBlock(UObject& Target, FName FunctionName, const std::vector<FValue>& Arguments)
{
	UFunction& Function = FindCallable(Target, FunctionName, Arguments);
	// The block holds all the parameters, each at the address that its property works out, and
	// lives until ProcessEvent has returned.
	const std::shared_ptr<void> Block = MakeStorage(*Function.Ops);
	for (std::size_t Index = 0; Index < Arguments.size(); ++Index)
	{
		const FProperty& Parameter = Function.Properties[Index];
		Parameter.Ops->Copy(Parameter.GetAddress(Block.get()), Arguments[Index].GetData(), 1);
	}
	Target.ProcessEvent(&Function, Block.get());
}
