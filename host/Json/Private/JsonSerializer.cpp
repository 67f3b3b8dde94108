#include "Serialization/JsonSerializer.h"

#include "Dom/JsonObject.h"

#include <nlohmann/json.hpp>

// The library refuses a number that overflows its floating-point type, though only the digits are wanted here. With
// long double, that takes nearly 5,000 of them.
using FJsonLibrary = nlohmann::basic_json<std::map, std::vector, std::string, bool, int64, uint64, long double>;

class FJsonTreeBuilder final : public nlohmann::json_sax<FJsonLibrary>
{
public:
	bool null() override { return Add(EJson::Null); }
	bool boolean(bool bValue) override { return Add(EJson::Boolean, bValue ? "true" : "false"); }
	bool number_unsigned(uint64 Number) override { return Add(EJson::Number, std::to_string(Number)); }
	bool number_float(long double, const std::string& Digits) override { return Add(EJson::Number, Digits); }
	bool string(std::string& Text) override { return Add(EJson::String, Text); }
	bool binary(binary_t&) override { return false; }
	bool start_object(std::size_t) override { return Add(EJson::Object); }
	bool start_array(std::size_t) override { return Add(EJson::Array); }
	bool end_object() override { return Close(); }
	bool end_array() override { return Close(); }
	bool parse_error(std::size_t, const std::string&, const FJsonLibrary::exception&) override { return false; }

	/** Only numbers with a minus sign come here. */
	bool number_integer(int64 Number) override
	{
		return Add(EJson::Number, Number == 0 ? "-0" : std::to_string(Number));
	}

	bool key(std::string& Name) override
	{
		MemberName = Name;
		return true;
	}

	TSharedPtr<FJsonValue> Root;

private:
	/** Destroying a tree takes stack for every level. */
	static constexpr std::size_t MaxDepth = 64;

	bool Add(EJson Type, std::string_view Text = "")
	{
		const TSharedPtr<FJsonValue> Value(std::make_shared<FJsonValue>());
		Value->Type = Type;
		Value->Utf8 = Text;
		if (Type == EJson::Object)
		{
			Value->Object = TSharedPtr<FJsonObject>(std::make_shared<FJsonObject>());
		}

		if (Open.empty())
		{
			Root = Value;
		}
		else if (Open.back()->Type == EJson::Array)
		{
			Open.back()->Elements.Add(Value);
		}
		else
		{
			Open.back()->Object->Members.emplace_back(std::move(MemberName), Value);
		}

		if (Type == EJson::Object || Type == EJson::Array)
		{
			Open.push_back(&*Value);
		}
		return !Open.empty() && Open.size() <= MaxDepth; // Nothing is open only after a bare value at the top.
	}

	bool Close()
	{
		Open.pop_back();
		return true;
	}

	/** The containers whose end is still to come, the innermost last. */
	std::vector<FJsonValue*> Open;
	std::string MemberName;
};

bool FJsonSerializer::Deserialize(const TSharedRef<TJsonReader<>>& Reader, TSharedPtr<FJsonValue>& OutValue)
{
	const std::string_view Text(Reader->Utf8.Get(), Reader->Utf8.Length());
	FJsonTreeBuilder Builder;

	// JSON never holds a raw NUL, but the library would take one for the end of the text.
	if (Text.find('\0') != std::string_view::npos || !FJsonLibrary::sax_parse(Text, &Builder))
	{
		return false;
	}
	OutValue = Builder.Root;
	return true;
}

bool FJsonSerializer::Deserialize(const TSharedRef<TJsonReader<>>& Reader, TArray<TSharedPtr<FJsonValue>>& OutArray)
{
	TSharedPtr<FJsonValue> Value;
	if (!Deserialize(Reader, Value) || Value->Type != EJson::Array)
	{
		return false;
	}
	OutArray = Value->AsArray();
	return true;
}
