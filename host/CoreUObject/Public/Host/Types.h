#pragma once

#include "UObject/Class.h"

#include <memory>
#include <string_view>
#include <vector>

/** Builds the queued types, and the default objects of the classes among them. */
void ProcessTypeRegistrations();

/** Leaves every class's default object to the collector. */
void ReleaseDefaultObjects();

/** Every package and type that exists, in the order of creation. */
const std::vector<UField*>& GetAllFields();

UField* FindFieldByPath(std::string_view Path);

/** Null if there is no such package or type, or if it is not a T. Paths ignore case. */
template <typename T>
T* FindField(std::string_view Path)
{
	return dynamic_cast<T*>(FindFieldByPath(Path));
}

void AdoptField(std::unique_ptr<UField> Field, UField* Outer, FName Name);

/** Creates an empty package or type, which the collector owns like any other object. */
template <typename T>
T* NewField(UField* Outer, FName Name)
{
	auto Field = std::make_unique<T>();
	T* const Created = Field.get();
	AdoptField(std::move(Field), Outer, Name);
	return Created;
}
