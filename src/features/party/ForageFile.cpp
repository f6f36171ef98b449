// The foraging record of a character.
#include "features/party/ForageFile.h"

namespace orvel {

// Names, writes and reads a character's foraging record: four entries, each a plain length byte
// followed by scrambled decimal digits, with entry 0 fixed at 0.
std::string ForageFileName(std::uint32_t characterId) { return "User\\" + std::to_string(characterId) + "Forage"; }

// Item 305 becomes a length byte of 3 and three scrambled digits. The length itself is not
// scrambled, so a reader can step over a record without decoding it.
std::string EncodeForageFile(const ForageItems &items)
{
	std::string out;
	for (std::size_t i = 0; i < items.size(); ++i) {
		const std::string text = i == 0 ? "0" : std::to_string(items[i]);
		out.push_back(static_cast<char>(text.size()));
		for (const char c : text)
			out.push_back(static_cast<char>(static_cast<std::uint8_t>(c) ^ ForageFileKey));
	}
	return out;
}

ForageItems DecodeForageFile(std::string_view bytes, std::string *damage)
{
	ForageItems items {};
	std::size_t at = 0;
	std::size_t good = 0; // records 1..3 that hold a number
	for (std::size_t i = 0; i < items.size() && at < bytes.size(); ++i) {
		const std::size_t length = static_cast<std::uint8_t>(bytes[at++]);
		if (length > bytes.size() - at) break; // a record cut short ends the file
		std::uint32_t value = 0;
		// Five digits are enough for 65535 and keep value far from overflowing. A bad record still
		// uses up its index, so the later items stay in their own slots.
		bool decimal = length > 0 && length <= 5;
		for (std::size_t k = 0; k < length; ++k) {
			const auto c = static_cast<char>(static_cast<std::uint8_t>(bytes[at + k]) ^ ForageFileKey);
			if (c < '0' || c > '9') decimal = false;
			if (decimal) value = value * 10 + static_cast<std::uint32_t>(c - '0');
		}
		at += length;
		if (decimal && value <= 65535 && i != 0) {
			items[i] = static_cast<std::uint16_t>(value);
			++good;
		}
	}
	if (damage == nullptr) return items;
	if (good < items.size() - 1)
		*damage = "left " + std::to_string(items.size() - 1 - good)
		    + " of 3 slots empty (records missing, not decimal or above 65535)";
	else if (at < bytes.size())
		*damage = "ignored the rest after byte " + std::to_string(at);
	return items;
}

} // namespace orvel
