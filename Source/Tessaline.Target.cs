using UnrealBuildTool;

public class TessalineTarget : TargetRules
{
	public TessalineTarget(TargetInfo Target) : base(Target)
	{
		Type = TargetType.Game;
		ExtraModuleNames.Add("Tessaline");
	}
}
