// The gift card table (item services): for each card item the client knows, a version and
// the gift options it can be exchanged for. Loaded from "Data\Gec.Dat", kept up to date by
// the server's 23/108 (mode 1 the catalogue, mode 2 the cards' data) and written back after
// every mode 2.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"

namespace orvel {

namespace net {
class BodyReader;
}

struct GiftOption {
	std::uint16_t ItemId = 0;
	std::uint8_t Count = 0;
};

struct GiftItemData {
	std::uint16_t CardItemId = 0; // 0: a free entry
	std::uint8_t Version = 0;
	std::uint8_t OptionCount = 0;
	// Shared with the window's copy of the open card; it never shrinks.
	std::shared_ptr<std::vector<GiftOption>> Options = std::make_shared<std::vector<GiftOption>>();

	// Option 1..OptionCount; an empty option outside.
	GiftOption Option(int k) const;
};

inline constexpr std::string_view kGiftCardFile = "Data\\Gec.Dat";

class GiftCardTable {
public:
	std::vector<GiftItemData> Cards;
	// 1 when the server confirmed the entry's data since start-up.
	std::vector<std::uint8_t> CardFetched;

	int CardCount() const { return static_cast<int>(Cards.size()); }
	// The first entry 1..CardCount of a card; 0 when none.
	int Find(std::uint16_t cardItemId) const;
	int FirstFree() const;

	// The file's bytes read into the table; fields past the end read 0. Returns what a
	// damaged file got (empty for a whole one).
	std::string Load(std::string_view bytes);
	std::string Save() const;
	// The file read at start-up (a missing file leaves the table empty) and written through
	// a temporary file, so a failed write keeps the old table; failed then tells the player.
	void LoadFile();
	bool SaveFile(platform::SaveFailed failed) const;

	// Mode 1: the entries the server no longer lists are freed; answers the ids the client
	// lacks or holds in another version. A cut body changes nothing and raises RangeError.
	std::vector<std::uint16_t> Catalogue(net::BodyReader &body);
	// Mode 2: the cards' data, each record updating its entry, a free one or a new one. A
	// cut record of a new card is dropped; one of a held card raises RangeError after what
	// was read (the caller then saves nothing).
	void CardData(net::BodyReader &body);

private:
	void Fill(GiftItemData &entry, std::uint16_t id, std::uint8_t version, const std::vector<GiftOption> &options);
	static void Free(GiftItemData &entry);
};

} // namespace orvel
