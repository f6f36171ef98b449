// The gift card table: any card file read, then any 23/108 catalogues and card data. The
// table written afterwards reads back to the same bytes, and its fetched marks follow its
// entries. Input: a 16-bit length, that many bytes of file, then bodies each led by a
// length byte (the mode byte first).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "features/crafting/GiftCardTable.h"
#include "net/BodyReader.h"
#include "net/NetErrors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	orvel::fuzz::Prepare();
	const std::string_view in(reinterpret_cast<const char *>(data), size);
	if (in.size() < 2) return 0;
	const std::size_t fileSize = std::min<std::size_t>(static_cast<std::uint8_t>(in[0]) | static_cast<std::uint8_t>(in[1]) << 8, in.size() - 2);
	orvel::GiftCardTable table;
	table.Load(in.substr(2, fileSize));
	for (std::size_t at = 2 + fileSize; at < in.size();) {
		const std::size_t n = std::min<std::size_t>(static_cast<std::uint8_t>(in[at]), in.size() - at - 1);
		const std::string body = std::string(1, static_cast<char>(108)) + std::string(in.substr(at + 1, n));
		at += 1 + n;
		orvel::net::BodyReader reader(23, body);
		try {
			const std::uint8_t mode = reader.U8(2);
			reader.Seek(3);
			if (mode == 1) table.Catalogue(reader);
			if (mode == 2) table.CardData(reader);
		} catch (const orvel::net::RangeError &) {
		}
		if (table.CardFetched.size() != table.Cards.size()) __builtin_trap();
	}
	const std::string saved = table.Save();
	orvel::GiftCardTable again;
	again.Load(saved);
	if (again.Save() != saved) __builtin_trap();
	return 0;
}
