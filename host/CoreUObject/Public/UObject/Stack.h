#pragma once

#include "UObject/Class.h"

#include <functional>

/** One argument of a call in a script: it assigns its value to the local. An empty one ends the argument list. */
using FExpression = std::function<void(void* Local)>;

/** One call. It hands out the arguments in declared order, from a script or from a parameter block. */
class FFrame
{
public:
	static FFrame FromScript(const UFunction& Function, const FExpression* Code) { return {Function, Code, nullptr}; }
	static FFrame FromBlock(const UFunction& Function, const void* Block) { return {Function, nullptr, Block}; }

	/** Assigns the next argument to a local of its parameter's type. */
	void Step(void* Local);

	/** Steps past the end of the argument list. */
	void Finish();

	const UFunction& Function;

	/** The position in the script, or null if there is none. */
	const FExpression* Code;

private:
	FFrame(const UFunction& InFunction, const FExpression* InCode, const void* InBlock)
		: Function(InFunction), Code(InCode), Block(InBlock)
	{
	}

	const void* Block;
	std::size_t NumRead = 0;
};
