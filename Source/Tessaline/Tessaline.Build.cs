using UnrealBuildTool;

public class Tessaline : ModuleRules
{
	public Tessaline(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = PCHUsageMode.UseExplicitOrSharedPCHs;

		// Headers are included by their path from here, as in "online/HTTPHelper.h".
		PublicIncludePaths.Add(ModuleDirectory);

		PublicDependencyModuleNames.AddRange(new string[]
		{
			"Core", "CoreUObject", "Engine", "HTTP", "Json", "JsonUtilities", "UMG", "MoviePlayer"
		});
	}
}
