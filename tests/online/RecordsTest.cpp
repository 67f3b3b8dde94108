/*
 * Checks that response records are copied as independent values through their reflected
 * operations, and that an event's parameters start with the record, followed at once by a flag of
 * one byte.
 */
#include "Host/Text.h"
#include "online/HTTPHelper.h"
#include "support/TestHost.h"

TEST(Records, AreCopiedAsValuesThroughTheirReflectedOperations)
{
	const FValueOps& Ops = *FGenericResponse::StaticStruct()->Ops;
	EXPECT_FALSE(Ops.bIsPlainData);

	FGenericResponse Sources[3];
	FGenericResponse Copies[3];
	Sources[0].Result = TEXT("first");
	Sources[2].Content.DocenteScuola = TEXT("a name that is too long to be stored in place");

	// A count of zero succeeds and leaves the target untouched.
	EXPECT_TRUE(Ops.Copy(Copies, Sources, 0));
	EXPECT_TRUE(Copies[0].Result.IsEmpty());

	EXPECT_TRUE(Ops.Copy(Copies, Sources, 3));
	Sources[2] = {};
	// The copy must outlive its cleared source and also survive being copied onto itself.
	Ops.Copy(Copies, Copies, 3);
	EXPECT_EQ(ToUtf8(Copies[0].Result), "first");
	EXPECT_EQ(ToUtf8(Copies[2].Content.DocenteScuola), "a name that is too long to be stored in place");
}

TEST(Records, LeadAnEventsParameterBlockWithTheFlagDirectlyBehind)
{
	const std::vector<FProperty>& Parameters = FLoadScoreResponseSignature::StaticSignature()->Properties;
	EXPECT_EQ(Parameters.at(0).Offset, 0U);
	EXPECT_EQ(Parameters.at(1).Offset, sizeof(FOnlineSavegameResponse));
	EXPECT_EQ(Parameters.at(1).Ops->Size, 1U);
}
