/*
 * Builds what the online tests share: a client, a profile, and a listener that turns events into
 * lines of text. The listener's constructor walks the properties of the client's class, taking
 * each for an event, and gives its Blueprint object a bound handler of the same name.
 */
#include "support/Listener.h"

#include "UObject/UObjectGlobals.h"
#include "online/OnlineRecords.h"

static std::string DescribeFields(const UStruct& Type, const FValue& Record, const std::string& Prefix)
{
	std::string Text;
	for (const FProperty& Field : Type.Properties)
	{
		const std::string Name = Prefix + Field.Name.ToUtf8();
		if (Field.Type == EPropertyType::Struct)
		{
			// The path grows with the depth: Id within Content is written as Content.Id.
			Text += DescribeFields(*Field.Target, Record[Field.Name], Name + ".");
		}
		else if (const std::string Value = Record[Field.Name].AsText(); !Value.empty())
		{
			Text.append(" ").append(Name).append("=").append(Value);
		}
	}
	return Text;
}

TStrongObjectPtr<UObject> NewClient()
{
	return ConstructObjectFromClass("/Script/Tessaline.HTTPHelper");
}

FValue MakeProfile(const FString& Id)
{
	FPlayerOnlineProfile Profile;
	Profile.Id = Id;
	Profile.Name = TEXT("Ada");
	return FValue::FromRecord(Profile);
}

FListener::FListener(UObject& Client)
{
	FBlueprint Blueprint("/Game/BP_Listener", "/Script/CoreUObject.Object");
	Object.Reset(NewObject<UObject>(nullptr, Blueprint.GetClass()));
	for (const FProperty& Event : Client.GetClass()->Properties)
	{
		Blueprint.AddEvent(Event.Name, Event.Target->GetPathName(),
			[this](const FEventCall& Call)
			{
				Heard.push_back(Call.Function.GetFName().ToUtf8() + " " + Call["bSuccess"].ToJson() +
					DescribeFields(*Call.Function.Properties[0].Target, Call["ResponseStruct"], ""));
				// Comes after the line is stored, so a callback that calls Take also gets the
				// current event.
				OnHeard();
			});
		BindEvent(Client, Event.Name, *Object, Event.Name);
	}
}
