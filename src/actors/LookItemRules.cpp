// Item look rules: picture words, icons, colour codes and weapon styles of worn items.
#include "actors/LookItemRules.h"

#include <string>
#include <string_view>

#include "data/ItemRecord.h"
#include "data/TFItem.h"
#include "data/TableServices.h"
#include "gfx/Kilpa_texmgr.h"

namespace orvel {

namespace {

constexpr std::uint16_t kNoOwnPicture = 1000;

// Picture codes of a body set's families that decide a weapon style.
std::uint8_t WeaponStyleOfPicture(std::uint16_t p)
{
	// 3331 splits into family 3 and rest 331, which gives style 2.
	const int family = p / 1000;
	const int rest = p % 1000;
	if (family >= 2 && family <= 5) {
		if (rest == 232) return 1;
		if (rest == 331) return 2;
		if (rest >= 332 && rest <= 335) return 6;
	}
	// Whole codes that the endings above do not cover; 4347 and 5347 are not among them and give
	// 0.
	if (p == 2347 || p == 3347 || p == 4256) return 6;
	return 0;
}

// Asks for the cache at every lookup, so the one shared object can be made before the cache exists
// and follows a later change of it.
class ProgramCachePictures final : public TablePictures {
public:
	int GetPicIndex(std::string_view name) const override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		return cache != nullptr ? cache->GetPicIndex(name) : -1;
	}
};

} // namespace

const TablePictures &CachePictures()
{
	static const ProgramCachePictures pictures;
	return pictures;
}

std::uint16_t LookIdWithItem(const TFItem *items, int BodyType, std::uint16_t DefaultId, std::uint16_t ItemId)
{
	// The body type has to be tested before the record is read, because it becomes the index
	// BodyType - 1.
	if (ItemId == 0 || BodyType < 1 || BodyType > 4 || items == nullptr) return DefaultId;
	const rItemRec &r = items->GetItemRecord(ItemId);
	return r.BodyPic[static_cast<std::size_t>(BodyType - 1)] != kNoOwnPicture ? ItemId : DefaultId;
}

std::uint16_t GetItemIconNo(const TFItem *items, std::uint16_t ItemId, int BodyType)
{
	if (items == nullptr) return 0;
	return items->IconNumber(items->IndexOfId(ItemId), BodyType);
}

int ItemIconPictureIndex(const LookItemTables &tables, std::uint16_t ItemId, int BodyType)
{
	if (tables.pictures == nullptr) return -1;
	// The cache is searched by the icon number written in decimal, so icon 1234 is looked up as
	// "1234".
	return tables.pictures->GetPicIndex(std::to_string(GetItemIconNo(tables.items, ItemId, BodyType)));
}

std::array<std::int32_t, 4> ItemLookCodes(const TFItem *items, std::uint16_t ItemId, int BodyType)
{
	std::array<std::int32_t, 4> codes {};
	if (items == nullptr || BodyType < 1 || BodyType > 4) return codes;
	const rItemRec &r = items->GetItemRecord(ItemId);
	// The record is indexed by look first and body type second.
	for (std::size_t g = 0; g < 4; ++g)
		codes[g] = r.LookCodes[g][static_cast<std::size_t>(BodyType - 1)];
	return codes;
}

std::uint8_t WeaponStyleFor(const TFItem *items, int BodyType, std::uint16_t ItemId)
{
	if (ItemId == 0 || items == nullptr) return 0;
	const bool known = items->IndexOfId(ItemId) != 0;
	const rItemRec &r = items->GetItemRecord(ItemId);
	// A body type outside 1..4 leaves the picture word 0, which gives no style, so the LookStyle
	// bits alone decide.
	const std::uint16_t p = BodyType >= 1 && BodyType <= 4 ? r.BodyPic[static_cast<std::size_t>(BodyType - 1)] : 0;
	// Either bit, 0x80 or 0x20, wins over the picture and over bit 0x10 below: a known item with
	// LookStyle 0x30 gives 2, not 6.
	if (known && (r.LookStyle & 0xA0) != 0) return 2;
	if (const std::uint8_t style = WeaponStyleOfPicture(p); style != 0) return style;
	return (r.LookStyle & 0x10) != 0 ? 6 : 0;
}

} // namespace orvel
