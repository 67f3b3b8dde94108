#pragma once

#include "Containers/UnrealString.h"

class FConfigCacheIni;

/** The configuration, and the names of its two files. Null and empty unless the host is running. */
extern FConfigCacheIni* GConfig;
extern FString GEngineIni;
extern FString GGameIni;

// Defined by the primary game module, through IMPLEMENT_PRIMARY_GAME_MODULE.
extern TCHAR GInternalProjectName[64];
extern bool GIsGameAgnosticExe;
extern const TCHAR* GForeignEngineDir;
