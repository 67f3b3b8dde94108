#pragma once

#include "UObject/Object.h"

#include <memory>
#include <vector>

/** Owns every object. */
class FObjectTable
{
public:
	struct FSlot
	{
		std::unique_ptr<UObject> Object;

		/** Zero while the slot is free. */
		uint64 SerialNumber = 0;

		int32 RootCount = 0;
		bool bPendingKill = false;
		bool bUnreachable = false;
	};

	static FObjectTable& Get();

	UObject* Add(std::unique_ptr<UObject> Object, UClass* Class, UObject* Outer, FName Name);

	static int32 GetIndex(const UObject& Object);
	FSlot& GetSlot(int32 Index) { return Slots[Index]; }
	FSlot& GetSlot(const UObject& Object) { return Slots[GetIndex(Object)]; }

	void FindUnreachable();
	void DestroyUnreachable();

private:
	/** Lists what the object keeps alive, and clears those of its properties whose object is marked for destruction. */
	void TraceReferences(UObject& Object, std::vector<UObject*>& OutReferences);

	std::vector<FSlot> Slots;
	std::vector<int32> FreeIndices;
	uint64 LastSerialNumber = 0;
};
