#pragma once

#include "CoreMinimal.h"
#include "Interfaces/IHttpRequest.h"
#include "UObject/Object.h"
#include "online/OnlineRecords.h"

#include "HTTPHelper.generated.h"

class FFormBody;
class FHttpModule;

// clang-format off
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FLoginResponseSignature, FGenericResponse, ResponseStruct, bool, bSuccess);
// No event has this type, but content may refer to it, by this spelling.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FLogouteResponseSignature, FGenericResponse, ResponseStruct, bool, bSuccess);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FSendScoreResponseSignature, FOnlineSavegameResponse, ResponseStruct, bool, bSuccess);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FLoadScoreResponseSignature, FOnlineSavegameResponse, ResponseStruct, bool, bSuccess);
// clang-format on

/**
 * The client of the game's online service. Each call posts one form and returns at once; its answer comes on the
 * matching event, on the game thread.
 *
 * Keep the client in a variable: a request does not keep it alive, and the answers of a collected client are dropped.
 * Bind before calling: a request that cannot be started is answered before the call returns.
 *
 * bSuccess says that the service answered, with a status of 200 to 206 and a body that is JSON or blank; when it is
 * false, the record is empty. Whether the service accepted the call is in the record's Result.
 */
UCLASS(BlueprintType)
class TESSALINE_API UHTTPHelper : public UObject
{
	GENERATED_BODY()

	/** Owned by the engine, and never null. */
	FHttpModule* HttpModule;

public:
	UHTTPHelper();

	/** Carries the answer to Login. */
	UPROPERTY(BlueprintAssignable, Category = "Online")
	FLoginResponseSignature OnLoginResponse;

	/** Carries the answer to Logout. */
	UPROPERTY(BlueprintAssignable, Category = "Online")
	FLoginResponseSignature OnLogoutResponse;

	/** Carries the answer to SendScore. */
	UPROPERTY(BlueprintAssignable, Category = "Online")
	FSendScoreResponseSignature OnSendScoreResponse;

	/** Carries the answer to LoadScore. */
	UPROPERTY(BlueprintAssignable, Category = "Online")
	FLoadScoreResponseSignature OnLoadScoreResponse;

	/** Logs a pupil in; OnLoginResponse brings the profile. Only an https address keeps the password secret. */
	UFUNCTION(BlueprintCallable, Category = "Online")
	void Login(FString Url, FString username, FString password);

	/** Logs out the pupil whose profile Login brought; OnLogoutResponse brings the answer. */
	UFUNCTION(BlueprintCallable, Category = "Online")
	void Logout(FString Url, FPlayerOnlineProfile onLineProfile);

	/** Stores the pupil's total score and progress; OnSendScoreResponse brings the answer. */
	UFUNCTION(BlueprintCallable, Category = "Online")
	void SendScore(FString Url, FPlayerOnlineProfile onLineProfile, int32 score, int32 currentLevel, int32 lastLevel,
		int32 selectedCharacter);

	/** Asks for the pupil's stored progress; OnLoadScoreResponse brings it. */
	UFUNCTION(BlueprintCallable, Category = "Online")
	void LoadScore(FString Url, FPlayerOnlineProfile onLineProfile);

private:
	using FCompletionHandler = void (UHTTPHelper::*)(FHttpRequestPtr, FHttpResponsePtr, bool);

	void Post(const FString& Url, const FFormBody& Form, FCompletionHandler Handler);
	TSharedRef<IHttpRequest> CreatePostRequest(FString Url, FString FormText) const;
	TSharedRef<IHttpRequest> CreateFormRequest(FString Url) const;

	void OnLoginRequestComplete(FHttpRequestPtr Request, FHttpResponsePtr Response, bool bTransferred);
	void OnLogoutRequestComplete(FHttpRequestPtr Request, FHttpResponsePtr Response, bool bTransferred);
	void OnSendScoreRequestComplete(FHttpRequestPtr Request, FHttpResponsePtr Response, bool bTransferred);
	void OnLoadScoreRequestComplete(FHttpRequestPtr Request, FHttpResponsePtr Response, bool bTransferred);

	template <typename RecordType, typename EventType>
	static void BroadcastAnswer(const EventType& Event, const FHttpResponsePtr& Response, bool bTransferred);

	static bool IsResponseOk(const FHttpResponsePtr& Response, bool bTransferred);

	/** Fills what it can of the record. Returns false, having filled nothing, if the body is neither JSON nor blank. */
	template <typename RecordType>
	static bool ParseResponseBody(const FHttpResponsePtr& Response, RecordType& OutRecord);
};
