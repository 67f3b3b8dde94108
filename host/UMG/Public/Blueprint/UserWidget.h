#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"

#include "UserWidget.generated.h"

class SWidget;
class UWorld;

/** The base of the widgets that designers make. */
UCLASS(Abstract, BlueprintType, Blueprintable)
class UMG_API UUserWidget : public UObject
{
	GENERATED_BODY()

public:
	/** Null if the class is abstract. Neither argument may be null. */
	static UUserWidget* CreateWidgetInstance(UWorld* World, UClass* WidgetClass);

	/** The display widget, made on demand. It keeps this object alive, not the other way round. */
	TSharedRef<SWidget> TakeWidget();

private:
	std::weak_ptr<SWidget> DisplayWidget;
};

template <typename WidgetType>
WidgetType* CreateWidget(UWorld* World, TSubclassOf<UUserWidget> WidgetClass)
{
	return static_cast<WidgetType*>(UUserWidget::CreateWidgetInstance(World, TSubclassOf<WidgetType>(*WidgetClass)));
}
