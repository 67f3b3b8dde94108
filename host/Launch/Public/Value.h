#pragma once

#include "UObject/Class.h"

#include <memory>
#include <stdexcept>
#include <string>

/** Content tried what a graph cannot do. The editor would have refused to compile it. */
class FContentError : public std::logic_error
{
public:
	using std::logic_error::logic_error;
};

/**
 * What a pin of a graph carries: a value that knows its reflected type, and never changes. Its texts are read and
 * written as UTF-8. It does not keep an object alive. Misuse throws FContentError.
 */
class FValue
{
public:
	FValue(bool bValue);
	FValue(int32 Number);
	FValue(const FString& Text);
	FValue(const std::string& Text);
	FValue(const char* Text) : FValue(std::string(Text)) {}
	FValue(const TCHAR* Text) : FValue(FString(Text)) {}
	FValue(UObject* Object);

	/** Any other pointer would become a boolean. */
	FValue(const void*) = delete;

	/** An empty value of the property's type. */
	explicit FValue(const FProperty& Property);

	/** A copy of a native record. */
	template <typename RecordType>
	static FValue FromRecord(const RecordType& Record)
	{
		return FValue(EPropertyType::Struct, RecordType::StaticStruct(), std::make_shared<RecordType>(Record));
	}

	/** A field of a record. */
	FValue operator[](FName FieldName) const;

	/** A copy of a record with one field set. */
	FValue With(FName FieldName, const FValue& Value) const;

	bool AsBool() const;
	std::string AsText() const;

	/** On one line, and a record with all its fields in order. */
	std::string ToJson() const;

	/** Throws unless this can be assigned to the property. */
	void CheckFits(const FProperty& Property) const;

	const void* GetData() const { return Data.get(); }

	/** For whoever has just made the value empty, to fill it before anything else sees it. */
	void* GetDataToFill() { return Data.get(); }

private:
	FValue(EPropertyType InType, const UStruct* InRecord, std::shared_ptr<void> InData);

	const FProperty& FindVisibleField(FName FieldName) const;

	template <typename T>
	const T& As(EPropertyType Expected) const;

	EPropertyType Type;

	/** Means nothing unless the value is a record. */
	const UStruct* Record;

	std::shared_ptr<void> Data;
};

/** Default-constructed storage for a record, a parameter block or any other value. */
std::shared_ptr<void> MakeStorage(const FValueOps& Ops);
