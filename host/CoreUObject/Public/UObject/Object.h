#pragma once

#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtr.h"

/**
 * The base of all that the collector owns. An object lives while a TStrongObjectPtr leads to it, through classes,
 * outers and reflected properties. Objects belong to the game thread.
 */
class UObject
{
public:
	UObject() = default;
	UObject(const UObject&) = delete;
	UObject& operator=(const UObject&) = delete;
	virtual ~UObject();

	static UClass* StaticClass();

	UClass* GetClass() const;
	UObject* GetOuter() const { return Outer; }
	FName GetFName() const { return ObjectName; }
	bool IsA(const UClass* Base) const;

	/** Weak references stop resolving at once, and the next collection clears the strong ones. */
	void MarkPendingKill();

	/** The most derived function of that name. Its absence ends the program. */
	UFunction* FindFunctionChecked(FName FunctionName) const;

	/** Runs a function with a filled parameter block, which is left as it is. */
	void ProcessEvent(UFunction* Function, void* Parameters);

private:
	friend class FObjectTable;

	UClass* ObjectClass = nullptr;
	UObject* Outer = nullptr;
	FName ObjectName;
	int32 SlotIndex = -1;
};
