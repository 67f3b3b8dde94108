#include "UObject/Stack.h"

void FFrame::Step(void* Local)
{
	HOST_CHECK(NumRead < Function.Properties.size(), Function.GetPathName() + " read more arguments than it has");
	const FProperty& Parameter = Function.Properties[NumRead++];
	if (Code)
	{
		HOST_CHECK(*Code, Function.GetPathName() + " was called with too few arguments");
		(*Code++)(Local);
	}
	else
	{
		Parameter.Ops->Copy(Local, Parameter.GetAddress(Block), 1);
	}
}

void FFrame::Finish()
{
	if (Code)
	{
		HOST_CHECK(!*Code, Function.GetPathName() + " left arguments unread");
		++Code;
	}
}
