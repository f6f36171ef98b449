// The item mall's small rules (item mall): prices, the quantity limits of a points
// purchase, the bonus figures, the item text of an offer, the upgrade families of points
// forging and the saved-list file's records.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

class TFItem;
struct rItemRec;

// The price of one purchase: price x percent / 100 rounded with halves going up.
std::int32_t MallUnitPrice(std::int32_t price, std::int32_t percent);

// The largest quantity one purchase may take: 250 pieces in all.
constexpr std::int32_t MallPieceCap(std::int32_t pieces, std::int32_t quantity)
{
	return pieces > 0 && pieces * quantity > 250 ? 250 / pieces : quantity;
}

// One step of the quantity window's clamps: the quantity after it and the notice it shows
// (empty for none).
struct MallClamp {
	std::int32_t quantity = 0;
	std::string notice;
	bool changed = false;
};
// The clamps in their order: stock of a limited offer, the 250-piece cap (up to 50), the
// 50 limit, the server's limit of a category 8 offer.
MallClamp ClampMallQuantity(std::int32_t quantity, std::uint8_t badge, std::int32_t stock, std::int32_t pieces,
    std::uint8_t category, std::int32_t serverLimit);

// The bonus figures of a points purchase: the bonus points it earns and the points still
// missing to the next step of 3, or no figure ("---").
struct MallReward {
	std::int32_t bonus = 0;
	std::optional<std::int32_t> missing;
};
MallReward MallRewardFigures(std::int32_t unit, std::int32_t quantity, std::int32_t pieces);

// The item text of a catalogue item: note width 18 (22 in the cart); the front rows and the
// index item window describe items 34270 and 34292; the cart leaves out the descriptions
// of magic bottles, 34270, 34292 and 34203 and the trade prefix.
enum class MallTextUse : std::uint8_t { Page, Front, Cart };
std::string BuildMallItemText(const TFItem &items, std::uint16_t item, MallTextUse use);

// The upgrade families of points forging: a look word and the items of levels +0 to +6.
inline constexpr int kUpgradeFamilyRows = 19;
extern const std::array<std::array<std::uint16_t, 8>, kUpgradeFamilyRows> UpgradeFamilies;
// The first row (0-based) and column (1..7) holding the item of that look word.
struct UpgradeFamilyPlace {
	int row = -1;
	int column = 0;
	bool found() const { return row >= 0; }
};
UpgradeFamilyPlace FindUpgradeFamily(std::uint16_t look, std::uint16_t item);
// The item of the next level, 0 at the family's last level.
std::uint16_t NextUpgradeLevel(const UpgradeFamilyPlace &place);

// The saved-list file: records of a length byte and that many scrambled bytes, each a
// 16-bit value; the format value first, then item id, category, offer number and pieces of
// each entry, oldest first.
inline constexpr std::uint16_t kSavedListFormat = 1028;
inline constexpr std::uint32_t kSavedListNumberKey = 0x5A3C71;
inline constexpr std::uint8_t kSavedListByteKey = 0x6B;
struct SavedListRecord {
	std::uint16_t item = 0, category = 0, offer = 0, pieces = 0;
	bool operator==(const SavedListRecord &) const = default;
};
std::string SavedListFileName(std::int32_t characterId);
std::string EncodeSavedList(const std::vector<SavedListRecord> &entries);
// The whole groups read: a short text, a category above 255 or a cut group ends the read.
// Damage, when given, says what was taken of a damaged file (left alone for a whole one).
std::vector<SavedListRecord> DecodeSavedList(std::string_view bytes, std::string *damage = nullptr);

} // namespace orvel
