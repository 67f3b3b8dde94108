#pragma once

#include "UObject/Object.h"
#include "UObject/StrongObjectPtr.h"

/** A widget as the screen holds it. It draws nothing, and keeps the object that it stands for alive while it exists. */
class SWidget
{
public:
	explicit SWidget(UObject* InWidgetObject) : WidgetObject(InWidgetObject) {}

	UObject* GetWidgetObject() const { return WidgetObject.Get(); }

private:
	TStrongObjectPtr<UObject> WidgetObject;
};
