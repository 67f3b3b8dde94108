#include "ObjectTable.h"

#include "Host/GarbageCollection.h"
#include "Host/Types.h"
#include "UObject/StrongObjectPtr.h"

#include <utility>

FObjectTable& FObjectTable::Get()
{
	// Never destroyed, as native types last until the process ends.
	static FObjectTable& Table = *new FObjectTable;
	return Table;
}

UObject* FObjectTable::Add(std::unique_ptr<UObject> Object, UClass* Class, UObject* Outer, FName Name)
{
	if (FreeIndices.empty())
	{
		FreeIndices.push_back(static_cast<int32>(Slots.size()));
		Slots.emplace_back();
	}
	Object->SlotIndex = FreeIndices.back();
	FreeIndices.pop_back();
	Object->ObjectClass = Class;
	Object->Outer = Outer;
	Object->ObjectName = Name;

	FSlot& Slot = GetSlot(*Object);
	Slot.Object = std::move(Object);
	Slot.SerialNumber = ++LastSerialNumber;
	return Slot.Object.get();
}

int32 FObjectTable::GetIndex(const UObject& Object)
{
	HOST_CHECK(Object.SlotIndex >= 0, "An object can be referred to only once NewObject has made it");
	return Object.SlotIndex;
}

void FObjectTable::FindUnreachable()
{
	std::vector<UObject*> Reached;
	for (FSlot& Slot : Slots)
	{
		Slot.bUnreachable = Slot.Object != nullptr;
		if (Slot.RootCount > 0 && !Slot.bPendingKill)
		{
			Reached.push_back(Slot.Object.get());
		}
	}

	while (!Reached.empty())
	{
		UObject* const Object = Reached.back();
		Reached.pop_back();
		if (Object && std::exchange(GetSlot(*Object).bUnreachable, false))
		{
			TraceReferences(*Object, Reached);
		}
	}
}

void FObjectTable::TraceReferences(UObject& Object, std::vector<UObject*>& OutReferences)
{
	OutReferences.push_back(Object.Outer);
	if (Object.ObjectClass)
	{
		OutReferences.push_back(Object.ObjectClass);
		for (const FProperty& Property : Object.ObjectClass->Properties)
		{
			if (Property.Type == EPropertyType::Object || Property.Type == EPropertyType::Class)
			{
				UObject*& Reference = *static_cast<UObject**>(Property.GetAddress(&Object));
				if (Reference && GetSlot(*Reference).bPendingKill)
				{
					Reference = nullptr;
				}
				OutReferences.push_back(Reference);
			}
		}
	}
	else if (const auto* const Class = dynamic_cast<const UClass*>(&Object))
	{
		OutReferences.insert(OutReferences.end(), {Class->SuperClass, Class->DefaultObject});
		OutReferences.insert(OutReferences.end(), Class->Functions.begin(), Class->Functions.end());
	}
}

void FObjectTable::DestroyUnreachable()
{
	// The destructors run last, when the table is consistent again.
	std::vector<std::unique_ptr<UObject>> Doomed;
	for (FSlot& Slot : Slots)
	{
		if (Slot.bUnreachable)
		{
			FreeIndices.push_back(Slot.Object->SlotIndex);
			Doomed.push_back(std::exchange(Slot, FSlot()).Object);
		}
	}
}

void FindUnreachableObjects()
{
	FObjectTable::Get().FindUnreachable();
}

void CollectGarbage()
{
	FindUnreachableObjects();
	FObjectTable::Get().DestroyUnreachable();
}

void ChangeRootCount(const UObject* Object, int32 Change)
{
	if (Object)
	{
		FObjectTable::Get().GetSlot(*Object).RootCount += Change;
	}
}

FWeakObjectPtr::FWeakObjectPtr(const UObject* Object)
{
	if (Object)
	{
		SlotIndex = FObjectTable::GetIndex(*Object);
		SerialNumber = FObjectTable::Get().GetSlot(SlotIndex).SerialNumber;
	}
}

UObject* FWeakObjectPtr::Get(bool bEvenIfPendingKill) const
{
	if (SlotIndex < 0)
	{
		return nullptr;
	}
	const FObjectTable::FSlot& Slot = FObjectTable::Get().GetSlot(SlotIndex);
	const bool bPresent = Slot.SerialNumber == SerialNumber && !Slot.bUnreachable;
	return bPresent && (bEvenIfPendingKill || !Slot.bPendingKill) ? Slot.Object.get() : nullptr;
}
