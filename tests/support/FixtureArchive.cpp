// Writer of picture-archive fixtures for tests.
#include "support/FixtureArchive.h"

#include <algorithm>

#include "base/ByteWriter.h"

namespace orvel::test {

// Entries are gathered in call order and turned into bytes only by Build, which writes the
// directory and collects the data in one pass. The adders return the same object so that calls
// chain, and they differ in whether the length byte, or the offset and size, are taken from the
// caller. Names and bytes are copied, so the caller's views may end after the call.
FixtureArchive &FixtureArchive::Add(std::string_view name, std::string_view bytes)
{
	entries_.push_back({ std::string(name), static_cast<std::uint8_t>(name.size()), std::string(bytes), {}, {} });
	return *this;
}

FixtureArchive &FixtureArchive::AddLying(std::string_view name, std::int32_t offset, std::int32_t size)
{
	entries_.push_back({ std::string(name), static_cast<std::uint8_t>(name.size()), {}, offset, size });
	return *this;
}

FixtureArchive &FixtureArchive::AddWithLengthByte(std::string_view name, std::uint8_t length, std::string_view bytes)
{
	entries_.push_back({ std::string(name), length, std::string(bytes), {}, {} });
	return *this;
}

std::string FixtureArchive::Build() const
{
	const std::size_t entrySize = kind_ == 2 ? 36 : 32;
	const std::size_t nameField = kind_ == 2 ? 22 : 23;
	base::ByteWriter out;
	out.U16(static_cast<std::uint16_t>(entries_.size()));
	// Data starts after the count and directory: two kind 1 entries put it at 2 + 2 * 32 = 66.
	std::size_t dataAt = 2 + entries_.size() * entrySize;
	std::string data;
	for (const Entry &e : entries_) {
		if (kind_ == 2) out.U8(0);
		out.U8(e.lengthByte);
		std::string field = e.name.substr(0, std::min(e.name.size(), nameField));
		field.resize(nameField, '\0');
		out.Bytes(field);
		// The offset relies on data not yet holding this entry's bytes, so the append must stay
		// last.
		out.I32(e.offset.value_or(static_cast<std::int32_t>(dataAt + data.size())));
		out.I32(e.size.value_or(static_cast<std::int32_t>(e.bytes.size())));
		if (kind_ == 2) out.U32(0);
		data += e.bytes;
	}
	out.Bytes(data);
	return out.Take();
}

} // namespace orvel::test
