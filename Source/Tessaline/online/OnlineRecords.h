#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "OnlineRecords.generated.h"

// The service's JSON answers fill these records by field name, and Blueprints find the fields by the same names.
// Renaming one breaks both, and nothing reports it.

/** A pupil, with the pupil's teacher and school. */
USTRUCT(BlueprintType)
struct FPlayerOnlineProfile
{
	GENERATED_BODY()

	/** The pupil's identifier at the service. No other field is ever sent back. */
	UPROPERTY(BlueprintReadOnly, Category = "Online")
	FString Id;

	/** The pupil's first name. */
	UPROPERTY(BlueprintReadOnly, Category = "Online")
	FString Name;

	/** The pupil's surname. */
	UPROPERTY(BlueprintReadOnly, Category = "Online")
	FString Cognome;

	/** The pupil's user name. */
	UPROPERTY(BlueprintReadOnly, Category = "Online")
	FString Username;

	/** The pupil's e-mail address. */
	UPROPERTY(BlueprintReadOnly, Category = "Online")
	FString Email;

	/** The teacher's identifier. */
	UPROPERTY(BlueprintReadOnly, Category = "Online")
	FString IdDocente;

	/** The teacher's first name. */
	UPROPERTY(BlueprintReadOnly, Category = "Online")
	FString DocenteNome;

	/** The teacher's surname. */
	UPROPERTY(BlueprintReadOnly, Category = "Online")
	FString DocenteCognome;

	/** The teacher's school. */
	UPROPERTY(BlueprintReadOnly, Category = "Online")
	FString DocenteScuola;

	/** The type of that school. */
	UPROPERTY(BlueprintReadOnly, Category = "Online")
	FString DocenteTipologiaScuola;

	/** The identifier of that type of school. */
	UPROPERTY(BlueprintReadOnly, Category = "Online")
	FString DocenteIdTipologiaScuola;

	/** The town of that school. */
	UPROPERTY(BlueprintReadOnly, Category = "Online")
	FString DocenteLocalitaIstitutoScolastico;
};

/** A pupil's stored progress. Its numbers arrive as text. */
USTRUCT(BlueprintType)
struct FOnlineSavegame
{
	GENERATED_BODY()

	/** The service's identifier for this progress. */
	UPROPERTY(BlueprintReadOnly, Category = "Online")
	FString Id;

	/** The Id of the profile that it belongs to. */
	UPROPERTY(BlueprintReadOnly, Category = "Online")
	FString userID;

	UPROPERTY(BlueprintReadOnly, Category = "Online")
	FString currentLevel;

	UPROPERTY(BlueprintReadOnly, Category = "Online")
	FString lastLevel;

	UPROPERTY(BlueprintReadOnly, Category = "Online")
	FString totalScore;

	UPROPERTY(BlueprintReadOnly, Category = "Online")
	FString selectedCharacters;
};

/** The answer to Login and Logout. */
USTRUCT(BlueprintType)
struct FGenericResponse
{
	GENERATED_BODY()

	/** The service's own verdict on the call. */
	UPROPERTY(BlueprintReadOnly, Category = "Online")
	FString Result;

	/** The service's message. */
	UPROPERTY(BlueprintReadOnly, Category = "Online")
	FString Message;

	/** The pupil's profile. */
	UPROPERTY(BlueprintReadOnly, Category = "Online")
	FPlayerOnlineProfile Content;
};

/** The answer to SendScore and LoadScore. */
USTRUCT(BlueprintType)
struct FOnlineSavegameResponse
{
	GENERATED_BODY()

	/** The service's own verdict on the call. */
	UPROPERTY(BlueprintReadOnly, Category = "Online")
	FString Result;

	/** The service's message. */
	UPROPERTY(BlueprintReadOnly, Category = "Online")
	FString Message;

	/** The stored progress. */
	UPROPERTY(BlueprintReadOnly, Category = "Online")
	FOnlineSavegame Content;
};

/** A user name and a password, for graphs to keep together. The client itself does not use it. */
USTRUCT(BlueprintType)
struct FLoginRequest
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadWrite, Category = "Online")
	FString Username;

	UPROPERTY(BlueprintReadWrite, Category = "Online")
	FString Password;
};
