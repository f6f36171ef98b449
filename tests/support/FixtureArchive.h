// Writer of picture-archive fixtures for tests: a 16-bit entry count, a directory of
// 32-byte (kind 1) or 36-byte (kind 2) entries, then the entry data back to back.
// Entries can be made to lie about their data (offset or size past the file).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel::test {

class FixtureArchive {
public:
	explicit FixtureArchive(std::uint8_t kind = 1)
	    : kind_(kind)
	{
	}

	// An entry named name (with its extension) holding bytes.
	FixtureArchive &Add(std::string_view name, std::string_view bytes);
	// An entry whose directory gives offset and size as stated, with no data of its own.
	FixtureArchive &AddLying(std::string_view name, std::int32_t offset, std::int32_t size);
	// An entry whose stored name length byte is length, whatever the name's own length.
	FixtureArchive &AddWithLengthByte(std::string_view name, std::uint8_t length, std::string_view bytes);

	std::string Build() const;

private:
	struct Entry {
		std::string name;
		std::uint8_t lengthByte;
		std::string bytes;
		std::optional<std::int32_t> offset;
		std::optional<std::int32_t> size;
	};

	std::uint8_t kind_;
	std::vector<Entry> entries_;
};

} // namespace orvel::test
