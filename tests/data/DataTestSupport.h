// Shared helpers of the data table tests: a game folder for one test, a log capture, and
// checks that decode fields from raw record bytes placed at their stored offsets.
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Log.h"
#include "data/RecordLayout.h"
#include "data/TableServices.h"
#include "support/FixtureTables.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace orvel::test {

// The local player as the item rules ask it: its body, its element and its grade of
// skill 14014.
class FakeTablePlayer : public TablePlayer {
public:
	std::uint8_t body = 1;
	std::uint8_t element = 0;
	int grade = 0;
	std::uint8_t BodyType() const override { return body; }
	std::uint8_t ElementByte() const override { return element; }
	int SkillGrade(std::uint16_t skillId) const override { return skillId == 14014 ? grade : 0; }
};

// A temporary game folder made current for one test.
class TableFolder {
public:
	TableFolder()
	    : scope_(dir_.Path())
	{
	}
	const TempDir &Dir() const { return dir_; }

private:
	TempDir dir_;
	ScopedGameFolder scope_;
};

// One number field as a table file stores it: its offset, its width in bytes (1, 2 or 4)
// and a value that uses every byte, with its sign where the field is signed.
template <class Rec> struct StoredInt {
	const char *name;
	std::size_t offset;
	int width;
	std::int64_t value;
	std::function<std::int64_t(const Rec &)> get;
};

// A real field: a double (width 8) or a single (width 4).
template <class Rec> struct StoredReal {
	const char *name;
	std::size_t offset;
	int width;
	double value;
	std::function<double(const Rec &)> get;
};

// A short string field: its offset and the longest text it holds.
template <class Rec> struct StoredText {
	const char *name;
	std::size_t offset;
	std::size_t maxLength;
	std::function<std::string(const Rec &)> get;
};

// A record of Rec's size filled with 0xA5 bytes, so a field read at the wrong offset, with
// the wrong width or the wrong sign shows a different value.
template <class Rec> std::string FilledRecord() { return std::string(data::RecordLayout<Rec>::Size, '\xA5'); }

template <class Rec> Rec DecodeBytes(const std::string &bytes)
{
	return data::DecodeRecord<Rec>({ reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size() });
}

inline void PutLittleEndian(std::string &bytes, std::size_t offset, std::uint64_t value, int width)
{
	for (int i = 0; i < width; ++i)
		bytes[offset + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Each field alone in a filled record decodes to its value.
template <class Rec> void ExpectStoredInts(std::span<const StoredInt<Rec>> fields)
{
	for (const StoredInt<Rec> &f : fields) {
		SCOPED_TRACE(f.name);
		std::string bytes = FilledRecord<Rec>();
		ASSERT_LE(f.offset + static_cast<std::size_t>(f.width), bytes.size());
		PutLittleEndian(bytes, f.offset, static_cast<std::uint64_t>(f.value), f.width);
		EXPECT_EQ(f.get(DecodeBytes<Rec>(bytes)), f.value);
	}
}

template <class Rec> void ExpectStoredReals(std::span<const StoredReal<Rec>> fields)
{
	for (const StoredReal<Rec> &f : fields) {
		SCOPED_TRACE(f.name);
		std::string bytes = FilledRecord<Rec>();
		ASSERT_LE(f.offset + static_cast<std::size_t>(f.width), bytes.size());
		std::uint64_t pattern = f.width == 8 ? std::bit_cast<std::uint64_t>(f.value)
		                                     : std::bit_cast<std::uint32_t>(static_cast<float>(f.value));
		PutLittleEndian(bytes, f.offset, pattern, f.width);
		EXPECT_EQ(f.get(DecodeBytes<Rec>(bytes)), f.value);
	}
}

// The longest text reads whole; a length byte that claims more is cut to the field.
template <class Rec> void ExpectStoredTexts(std::span<const StoredText<Rec>> fields)
{
	for (const StoredText<Rec> &f : fields) {
		SCOPED_TRACE(f.name);
		std::string bytes = FilledRecord<Rec>();
		ASSERT_LE(f.offset + 1 + f.maxLength, bytes.size());
		std::string text(f.maxLength, 'n');
		bytes.replace(f.offset + 1, f.maxLength, text);
		bytes[f.offset] = static_cast<char>(f.maxLength);
		EXPECT_EQ(f.get(DecodeBytes<Rec>(bytes)), text);
		bytes[f.offset] = static_cast<char>(255);
		EXPECT_EQ(f.get(DecodeBytes<Rec>(bytes)), text);
	}
}

} // namespace orvel::test
