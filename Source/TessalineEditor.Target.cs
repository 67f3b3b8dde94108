using UnrealBuildTool;

public class TessalineEditorTarget : TargetRules
{
	public TessalineEditorTarget(TargetInfo Target) : base(Target)
	{
		Type = TargetType.Editor;
		ExtraModuleNames.Add("Tessaline");
	}
}
