#include "Blueprint/UserWidget.h"

#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "UObject/UObjectGlobals.h"
#include "Widgets/SWidget.h"

UUserWidget* UUserWidget::CreateWidgetInstance(UWorld* World, UClass* WidgetClass)
{
	HOST_CHECK(World && WidgetClass, "A widget needs a world and a widget class");
	if (WidgetClass->Flags & CLASS_Abstract)
	{
		return nullptr;
	}
	// The world is not the outer, or a widget that outlasts a map would keep it loaded.
	return NewObject<UUserWidget>(World->GetGameInstance(), WidgetClass);
}

TSharedRef<SWidget> UUserWidget::TakeWidget()
{
	std::shared_ptr<SWidget> Widget = DisplayWidget.lock();
	if (!Widget)
	{
		Widget = std::make_shared<SWidget>(this);
		DisplayWidget = Widget;
	}
	return TSharedRef<SWidget>(Widget);
}
