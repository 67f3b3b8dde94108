#include "online/HTTPHelper.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "HttpModule.h"
#include "Interfaces/IHttpResponse.h"
#include "JsonObjectConverter.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "config/DigestKey.h"
#include "online/FormBody.h"

static FFormBody MakeFormWithKey()
{
	FFormBody Form;
	Form.Add(TEXT("Digest"), GetDigestKey());
	return Form;
}

// The engine's parser wants an object or an array at the top, so a bare value such as true or "OK" is tried inside one.
static bool IsBareJsonValue(const FString& Text)
{
	TArray<TSharedPtr<FJsonValue>> Values;
	const TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(TEXT("[") + Text + TEXT("]"));
	return FJsonSerializer::Deserialize(Reader, Values) && Values.Num() == 1;
}

UHTTPHelper::UHTTPHelper() : HttpModule(&FHttpModule::Get()) {}

void UHTTPHelper::Login(FString Url, FString username, FString password)
{
	FFormBody Form = MakeFormWithKey();
	Form.Add(TEXT("Username"), username);
	Form.Add(TEXT("Password"), password);
	Post(Url, Form, &UHTTPHelper::OnLoginRequestComplete);
}

void UHTTPHelper::Logout(FString Url, FPlayerOnlineProfile onLineProfile)
{
	FFormBody Form = MakeFormWithKey();
	Form.Add(TEXT("IdStudente"), onLineProfile.Id);
	Post(Url, Form, &UHTTPHelper::OnLogoutRequestComplete);
}

void UHTTPHelper::SendScore(FString Url, FPlayerOnlineProfile onLineProfile, int32 score, int32 currentLevel,
	int32 lastLevel, int32 selectedCharacter)
{
	FFormBody Form = MakeFormWithKey();
	Form.Add(TEXT("userID"), onLineProfile.Id);
	Form.Add(TEXT("totalScore"), score);
	Form.Add(TEXT("currentLevel"), currentLevel);
	Form.Add(TEXT("lastLevel"), lastLevel);
	Form.Add(TEXT("selectedCharacters"), selectedCharacter);
	Post(Url, Form, &UHTTPHelper::OnSendScoreRequestComplete);
}

void UHTTPHelper::LoadScore(FString Url, FPlayerOnlineProfile onLineProfile)
{
	FFormBody Form = MakeFormWithKey();
	Form.Add(TEXT("userID"), onLineProfile.Id);
	Post(Url, Form, &UHTTPHelper::OnLoadScoreRequestComplete);
}

void UHTTPHelper::Post(const FString& Url, const FFormBody& Form, FCompletionHandler Handler)
{
	if (GetDigestKey().IsEmpty())
	{
		// Answer as the engine does when it refuses to start a request.
		(this->*Handler)(nullptr, nullptr, false);
		return;
	}

	const TSharedRef<IHttpRequest> Request = CreatePostRequest(Url, Form.ToString());
	Request->OnProcessRequestComplete().BindUObject(this, Handler);
	Request->ProcessRequest(); // A refusal reaches the handler too, so the result adds nothing.
}

TSharedRef<IHttpRequest> UHTTPHelper::CreatePostRequest(FString Url, FString FormText) const
{
	TSharedRef<IHttpRequest> Request = CreateFormRequest(MoveTemp(Url));
	Request->SetVerb(TEXT("POST"));
	Request->SetContentAsString(FormText);
	return Request;
}

TSharedRef<IHttpRequest> UHTTPHelper::CreateFormRequest(FString Url) const
{
	TSharedRef<IHttpRequest> Request = HttpModule->CreateRequest();
	Request->SetURL(Url);
	Request->SetHeader(TEXT("Content-Type"), TEXT("application/x-www-form-urlencoded"));
	return Request;
}

void UHTTPHelper::OnLoginRequestComplete(FHttpRequestPtr, FHttpResponsePtr Response, bool bTransferred)
{
	BroadcastAnswer<FGenericResponse>(OnLoginResponse, Response, bTransferred);
}

void UHTTPHelper::OnLogoutRequestComplete(FHttpRequestPtr, FHttpResponsePtr Response, bool bTransferred)
{
	BroadcastAnswer<FGenericResponse>(OnLogoutResponse, Response, bTransferred);
}

void UHTTPHelper::OnSendScoreRequestComplete(FHttpRequestPtr, FHttpResponsePtr Response, bool bTransferred)
{
	BroadcastAnswer<FOnlineSavegameResponse>(OnSendScoreResponse, Response, bTransferred);
}

void UHTTPHelper::OnLoadScoreRequestComplete(FHttpRequestPtr, FHttpResponsePtr Response, bool bTransferred)
{
	BroadcastAnswer<FOnlineSavegameResponse>(OnLoadScoreResponse, Response, bTransferred);
}

template <typename RecordType, typename EventType>
void UHTTPHelper::BroadcastAnswer(const EventType& Event, const FHttpResponsePtr& Response, bool bTransferred)
{
	RecordType Record;
	const bool bSuccess = IsResponseOk(Response, bTransferred) && ParseResponseBody(Response, Record);
	Event.Broadcast(Record, bSuccess);
}

bool UHTTPHelper::IsResponseOk(const FHttpResponsePtr& Response, bool bTransferred)
{
	return bTransferred && Response.IsValid() && EHttpResponseCodes::IsOk(Response->GetResponseCode());
}

template <typename RecordType>
bool UHTTPHelper::ParseResponseBody(const FHttpResponsePtr& Response, RecordType& OutRecord)
{
	const FString Body = Response->GetContentAsString();

	TSharedPtr<FJsonValue> Json;
	if (!FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Body), Json))
	{
		// A body that is neither blank nor JSON, such as a school proxy's page, must not pass for the service's answer.
		return Body.TrimStart().IsEmpty() || IsBareJsonValue(Body);
	}

	if (Json->Type == EJson::Object)
	{
		// An object that fits the record only in part still counts, so the converter's result is not examined.
		FJsonObjectConverter::JsonObjectToUStruct(Json->AsObject().ToSharedRef(), &OutRecord, 0, 0);
	}
	return true;
}
