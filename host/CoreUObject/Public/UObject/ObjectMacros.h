#pragma once

#include "CoreMinimal.h"

class UClass;
class UFunction;
class UObject;
class UScriptStruct;

// The markup is for the header tool. The compiler sees only the body that the tool wrote for this file and line.
#define UCLASS(...)
#define USTRUCT(...)
#define UPROPERTY(...)
#define UFUNCTION(...)

#define HOST_PASTE_BODY(FileId, Line) FileId##_##Line##_GENERATED_BODY
#define HOST_EXPAND_BODY(FileId, Line) HOST_PASTE_BODY(FileId, Line)
#define GENERATED_BODY() HOST_EXPAND_BODY(CURRENT_FILE_ID, __LINE__)

// There is no flag for "public": the header tool reflects nothing else.

enum EPropertyFlags : uint32
{
	CPF_Edit = 1 << 0,
	CPF_BlueprintVisible = 1 << 1,
	CPF_BlueprintReadOnly = 1 << 2,
	CPF_BlueprintAssignable = 1 << 3,
	CPF_InstancedReference = 1 << 4,
	CPF_Parm = 1 << 5,
	CPF_ConstReferenceParm = 1 << 6,
};

enum EFunctionFlags : uint32
{
	FUNC_Native = 1 << 0,
	FUNC_Final = 1 << 1,
	FUNC_BlueprintCallable = 1 << 2,
	FUNC_BlueprintEvent = 1 << 3,
	FUNC_MulticastDelegate = 1 << 4,
};

enum EStructFlags : uint32
{
	STRUCT_Native = 1 << 0,
	STRUCT_BlueprintType = 1 << 1,
};

enum EClassFlags : uint32
{
	CLASS_Native = 1 << 0,
	CLASS_RequiredAPI = 1 << 1,
	CLASS_MatchedSerializers = 1 << 2,
	CLASS_Abstract = 1 << 3,
	CLASS_Transient = 1 << 4,
	CLASS_HasInstancedReference = 1 << 5,
	CLASS_BlueprintType = 1 << 6,
	CLASS_Blueprintable = 1 << 7,

	CLASS_Inherit = CLASS_Transient | CLASS_HasInstancedReference | CLASS_BlueprintType | CLASS_Blueprintable,
};

enum EPackageFlags : uint32
{
	PKG_CompiledIn = 1 << 0,
};
