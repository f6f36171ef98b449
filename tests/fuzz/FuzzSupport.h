// What the fuzz targets share: a quiet log, a game folder of their own, and the layout
// of an input cut into parts, which the seed maker writes and the targets read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvel::fuzz {

// Sends the log nowhere (the readers note every damaged file) and makes a fresh temporary
// folder the game folder; call first in every input, it does the work once.
void Prepare();

// Writes a file of the fuzz game folder (name as the game gives it, with \ or /).
void WriteGameFile(std::string_view name, std::string_view bytes);
void RemoveGameFile(std::string_view name);

// An input read front to back: single bytes, 16-bit numbers (little-endian) and parts
// that a 16-bit length leads; past the end everything reads as zero or empty.
class Input {
public:
	Input(const std::uint8_t *data, std::size_t size)
	    : rest_(reinterpret_cast<const char *>(data), size)
	{
	}
	std::uint8_t Byte();
	std::uint16_t U16();
	std::string_view Part();
	std::string_view Rest();
	bool Empty() const { return rest_.empty(); }

private:
	std::string_view rest_;
};

// The writers of the same layout, for seeds.
std::string SeedByte(std::uint8_t value);
std::string SeedU16(std::uint16_t value);
std::string SeedPart(std::string_view bytes);

} // namespace orvel::fuzz
