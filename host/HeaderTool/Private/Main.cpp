/*
 * Reads the module's headers and the known headers of other modules into memory, has GenerateGlue
 * turn them into glue, and writes each result into the output folder. No file is written until all
 * the glue exists, so an error in the markup leaves the folder untouched. An exception from
 * reading, generating or writing ends as one line on the error stream and exit code 1.
 */
#include "HeaderTool.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>

static std::vector<FSourceFile> ReadFiles(const std::vector<std::string>& Paths)
{
	std::vector<FSourceFile> Files;
	for (const std::string& Path : Paths)
	{
		std::ifstream File(Path, std::ios::binary);
		if (!File)
		{
			throw std::runtime_error(Path + ": error: the file cannot be read");
		}
		Files.push_back({Path, std::string(std::istreambuf_iterator<char>(File), {})});
	}
	return Files;
}

static void WriteFile(const std::filesystem::path& Path, const std::string& Text)
{
	std::filesystem::create_directories(Path.parent_path());
	std::ofstream File(Path, std::ios::binary);
	// A write error may show only when the buffer goes out, so the flush comes before the stream's
	// state is tested.
	if (!(File << "// Written by the header tool. Edit the markup instead.\n\n" << Text << std::flush))
	{
		throw std::runtime_error(Path.string() + ": error: the file cannot be written");
	}
}

int main(int ArgumentCount, char** Arguments)
try
{
	std::vector<std::string> Headers;
	std::vector<std::string> KnownHeaders;
	std::string Module;
	std::string OutFolder;

	CLI::App App("Writes the glue for a module's reflection markup.");
	App.add_option("headers", Headers, "The module's headers that hold markup")->required();
	App.add_option("--known", KnownHeaders, "A header of another module, whose types this one may use");
	App.add_option("--module", Module, "The module's name")->required();
	App.add_option("--out", OutFolder, "The folder to write into")->required();
	CLI11_PARSE(App, ArgumentCount, Arguments);

	for (const auto& [Name, Text] : GenerateGlue(Module, ReadFiles(Headers), ReadFiles(KnownHeaders)))
	{
		WriteFile(std::filesystem::path(OutFolder) / Name, Text);
	}
	return 0;
}
catch (const std::exception& Error)
{
	std::cerr << Error.what() << '\n';
	return 1;
}
