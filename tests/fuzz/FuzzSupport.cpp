// The fuzz targets' shared helpers.
#include "FuzzSupport.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "base/Log.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace orvel::fuzz {
namespace {

// Gives fuzz targets a temporary game folder and cuts their raw input into numbers and parts,
// while the Seed functions write the same layout for starting inputs. Prepare sets up the folder
// that the file helpers then write to and remove from.
std::string SlashName(std::string_view name)
{
	std::string out(name);
	std::replace(out.begin(), out.end(), '\\', '/');
	return out;
}

test::TempDir &Folder()
{
	// Created on first use and kept until the program ends, so the path given to the game stays
	// valid for every input.
	static test::TempDir folder;
	return folder;
}

} // namespace

void Prepare()
{
	static const bool done = [] {
		base::SetLogSink([](base::LogLevel, std::string_view) {});
		platform::SetGameFolder(Folder().Path());
		return true;
	}();
	(void)done;
}

void WriteGameFile(std::string_view name, std::string_view bytes) { Folder().Write(name, bytes); }

void RemoveGameFile(std::string_view name)
{
	std::error_code ec;
	// With the error code, a file that does not exist causes no exception.
	std::filesystem::remove(Folder().Path() / SlashName(name), ec);
}

std::uint8_t Input::Byte()
{
	if (rest_.empty()) return 0;
	const auto value = static_cast<std::uint8_t>(rest_.front());
	rest_.remove_prefix(1);
	return value;
}

std::uint16_t Input::U16()
{
	// The low byte is read in a statement of its own, since the order of two reads within one
	// expression is not fixed.
	const std::uint16_t low = Byte();
	return static_cast<std::uint16_t>(low | Byte() << 8);
}

std::string_view Input::Part()
{
	const std::size_t length = std::min<std::size_t>(U16(), rest_.size());
	const std::string_view part = rest_.substr(0, length);
	rest_.remove_prefix(length);
	return part;
}

std::string_view Input::Rest()
{
	const std::string_view rest = rest_;
	rest_ = {};
	return rest;
}

std::string SeedByte(std::uint8_t value) { return std::string(1, static_cast<char>(value)); }

std::string SeedU16(std::uint16_t value) { return { static_cast<char>(value & 0xFF), static_cast<char>(value >> 8) }; }

std::string SeedPart(std::string_view bytes)
{
	// Length and bytes are both capped at 65535, so they always agree.
	return SeedU16(static_cast<std::uint16_t>(std::min<std::size_t>(bytes.size(), 0xFFFF)))
	    + std::string(bytes.substr(0, 0xFFFF));
}

} // namespace orvel::fuzz
