// The record-file readers' stream (events, quests and story scenes): little-endian
// fields read in file order from a byte span. A field the data no longer holds keeps
// the value it had, so a file that ends early leaves its defaults.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>

namespace orvel {

class RecordStream {
public:
	explicit RecordStream(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

	// Reads an integer field; when fewer bytes remain, the field is left as it was and
	// the stream ends.
	template <class Field> void Read(Field &field)
	{
		static_assert(std::is_integral_v<Field>);
		if (!Has(sizeof(Field))) {
			pos_ = bytes_.size();
			return;
		}
		std::make_unsigned_t<Field> value = 0;
		for (std::size_t i = 0; i < sizeof(Field); ++i)
			value = static_cast<std::make_unsigned_t<Field>>(value | (static_cast<std::make_unsigned_t<Field>>(bytes_[pos_ + i]) << (8 * i)));
		pos_ += sizeof(Field);
		field = static_cast<Field>(value);
	}

	// A 20-byte name field: a length byte (at most 19 used) and the characters.
	void ReadName(std::string &name)
	{
		constexpr std::size_t kNameField = 20;
		if (!Has(kNameField)) {
			pos_ = bytes_.size();
			return;
		}
		const std::size_t length = bytes_[pos_] < kNameField ? bytes_[pos_] : kNameField - 1;
		name.assign(reinterpret_cast<const char *>(bytes_.data() + pos_ + 1), length);
		pos_ += kNameField;
	}

	// n raw bytes into out (n bytes long); left as they were when the data is short.
	void ReadRaw(std::uint8_t *out, std::size_t n)
	{
		if (!Has(n)) {
			pos_ = bytes_.size();
			return;
		}
		std::memcpy(out, bytes_.data() + pos_, n);
		pos_ += n;
	}

	bool AtEnd() const { return pos_ >= bytes_.size(); }
	std::size_t Position() const { return pos_; }

private:
	bool Has(std::size_t n) const { return bytes_.size() - pos_ >= n; }

	std::span<const std::uint8_t> bytes_;
	std::size_t pos_ = 0;
};

} // namespace orvel
