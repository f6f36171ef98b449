// The item table: fixed item-number tables and groups (data tables subsystem).
#include <array>

#include "data/IdLists.h"
#include "data/TFItem.h"

namespace orvel {

namespace {

using data::IdRange;
using data::IdValue;

// Answers questions that depend on the item number alone, from constant tables compiled into the
// program, so these static methods work before the item table is read. Three shapes of table are
// used: id and value pairs, plain lists where the position is the answer, and inclusive id ranges
// for group membership. The methods below pass an id to the matching table, and an id that is not
// listed gives 0 or false. A few regular runs of ids are computed by arithmetic instead.
template <class T, std::size_t N> constexpr T ItemValueOf(std::uint16_t id, const std::array<IdValue<T>, N> &table)
{
	return data::ValueOf<T>(id, table);
}

template <std::size_t N> constexpr bool ItemInRanges(std::uint16_t id, const std::array<IdRange, N> &ranges)
{
	return data::InRanges(id, ranges);
}

// IsTacticsBag treats size 0 as "not a bag", so an entry added here needs a size above 0.
constexpr std::array<IdValue<std::uint8_t>, 3> ItemTacticsBags { { { 25154, 5 }, { 25155, 3 }, { 25193, 5 } } };

// The accessory table, numbered in this order.
constexpr std::array<std::uint16_t, 12> ItemAccessories { 25075, 25076, 25077, 25078, 25079, 25098, 25099, 25100, 25101,
	25102, 25125, 25126 };

// The position is the slot number that GetUtensilSlotNo returns, counted from 1: 39096 is 1, 39117
// is 3 and 39438 is 12. The ids are not in ascending order, and sorting them would change the
// numbers.
constexpr std::array<std::uint16_t, 12> ItemMaidPieces { 39096, 39302, 39117, 39118, 39119, 39434, 39301, 39303, 39437,
	39439, 39440, 39438 };

constexpr std::array<IdValue<std::uint8_t>, 5> ItemSpecialLevels { { { 34076, 2 }, { 34132, 3 }, { 34230, 3 },
	{ 34266, 3 }, { 39070, 1 } } };

// The values are separate bits, so the results for several items can be combined with OR: 39053
// and 39045 together give 5.
constexpr std::array<IdValue<std::uint8_t>, 4> ItemUtensilFlagBits { { { 39053, 1 }, { 39007, 2 }, { 39045, 4 },
	{ 37202, 8 } } };

// The numbers do not follow the order of the ids: 34511 has 1 and 34494 has 6. No two ids share a
// number, and 7, 8 and 9 are not used.
constexpr std::array<IdValue<std::uint8_t>, 15> ItemHouseShapes { { { 34494, 6 }, { 34503, 2 }, { 34504, 11 },
	{ 34505, 3 }, { 34506, 12 }, { 34507, 10 }, { 34508, 5 }, { 34509, 4 }, { 34510, 13 }, { 34511, 1 }, { 34513, 14 },
	{ 34537, 15 }, { 34547, 16 }, { 34638, 18 }, { 39491, 17 } } };

constexpr std::array<IdValue<std::uint8_t>, 3> Item25175Variants { { { 25175, 1 }, { 25178, 2 }, { 25179, 3 } } };
// The numbers run against the ids here: 30276 is 1 and 30275 is 2.
constexpr std::array<IdValue<std::uint8_t>, 3> Item30275Variants { { { 30275, 2 }, { 30276, 1 }, { 34254, 3 } } };
constexpr std::array<IdValue<std::uint8_t>, 4> Item30562Values { { { 30562, 4 }, { 30577, 5 }, { 34473, 1 },
	{ 34474, 2 } } };
// Two ids share 1 and two share 101, so the value does not identify the item.
constexpr std::array<IdValue<std::uint8_t>, 4> Item34089Values { { { 34089, 1 }, { 34122, 1 }, { 34137, 101 },
	{ 34139, 101 } } };
constexpr std::array<IdValue<std::uint8_t>, 7> Item34104Values { { { 34104, 1 }, { 34293, 1 }, { 34251, 2 },
	{ 34424, 2 }, { 34288, 3 }, { 34289, 3 }, { 34434, 3 } } };
constexpr std::array<IdValue<std::uint8_t>, 3> Item34245Variants { { { 34245, 1 }, { 34460, 2 }, { 34517, 3 } } };
constexpr std::array<IdValue<std::uint8_t>, 2> Item34284Variants { { { 34284, 1 }, { 34286, 2 } } };
constexpr std::array<IdValue<std::uint8_t>, 3> Item34408Variants { { { 34408, 1 }, { 34414, 2 }, { 34421, 3 } } };
constexpr std::array<IdValue<std::uint8_t>, 4> Item34594Numbers { { { 34594, 1 }, { 34602, 2 }, { 34622, 3 },
	{ 34644, 4 } } };
constexpr std::array<IdValue<std::uint8_t>, 3> Item48013Variants { { { 48013, 1 }, { 48017, 2 }, { 48018, 3 } } };

// Several ids share a target, for example 30051 and 30065 both lead to 48009, so the link cannot
// be turned back into one id. 30067 and 34075 belong to Item30045Group but have no link, so a
// member of that group can still give 0.
constexpr std::array<IdValue<std::uint16_t>, 11> Item30045Links { { { 30045, 48003 }, { 30046, 48001 },
	{ 30047, 48002 }, { 30048, 48004 }, { 30049, 48006 }, { 30050, 48007 }, { 30051, 48009 }, { 30052, 48010 },
	{ 30064, 48013 }, { 30065, 48009 }, { 30066, 48007 } } };

// One block of six maid items per maid, from 36100 upward.
constexpr std::array<std::uint16_t, 12> ItemMaidNpcs { 12002, 12004, 12007, 12009, 12015, 12017, 12052, 12053, 12057,
	12061, 12065, 12066 };
// The span holds 150 ids, which is 25 blocks of six, more than the 12 entries of ItemMaidNpcs.
// MaidItemSlot covers the whole span, while MaidNpcOfItem answers only for the first 12 blocks,
// 36100 to 36171.
constexpr std::uint16_t ItemMaidFirst = 36100;
constexpr std::uint16_t ItemMaidLast = 36249;

// Both ends of a range belong to it, so a single id is written with equal ends.
constexpr std::array<IdRange, 4> ItemUtensilGroupA { { { 39224, 39224 }, { 39237, 39238 }, { 39312, 39314 },
	{ 39494, 39494 } } };
constexpr std::array<IdRange, 7> ItemUtensilGroupB { { { 39218, 39218 }, { 39227, 39227 }, { 39232, 39236 },
	{ 39405, 39405 }, { 39420, 39420 }, { 39465, 39465 }, { 39562, 39562 } } };
constexpr std::array<IdRange, 9> ItemUtensilGroupE { { { 39166, 39167 }, { 39276, 39277 }, { 39416, 39416 },
	{ 39419, 39419 }, { 39431, 39432 }, { 39472, 39475 }, { 39537, 39537 }, { 39546, 39546 }, { 39556, 39556 } } };
constexpr std::array<IdRange, 16> ItemUtensilGroupF { { { 39116, 39116 }, { 39133, 39133 }, { 39158, 39159 },
	{ 39161, 39161 }, { 39171, 39171 }, { 39239, 39239 }, { 39268, 39269 }, { 39271, 39271 }, { 39395, 39395 },
	{ 39404, 39404 }, { 39457, 39457 }, { 39464, 39464 }, { 39479, 39480 }, { 39482, 39482 }, { 39511, 39511 },
	{ 39568, 39568 } } };

// The robot style parts: style rows 1..5, variant columns 1..6.
constexpr std::array<std::array<std::uint16_t, 6>, 5> ItemRobotSetTable { {
	{ 19003, 19001, 19004, 19002, 19005, 19006 },
	{ 19018, 19016, 19019, 19017, 19020, 19021 },
	{ 19024, 19022, 19025, 19023, 19026, 19027 },
	{ 19030, 19028, 19031, 19029, 19032, 19033 },
	{ 19036, 19034, 19037, 19035, 19038, 19039 },
} };

// Overlaps the ranges behind IsItem22154Group but is a different set: 22152 and 22164 are only in
// this one, 22169 only in the other.
constexpr std::array<IdRange, 2> Item22152Group { { { 22152, 22168 }, { 22176, 22177 } } };
constexpr std::array<IdRange, 2> Item25043Group { { { 25043, 25044 }, { 25069, 25069 } } };
constexpr std::array<IdRange, 3> Item30045Group { { { 30045, 30052 }, { 30064, 30067 }, { 34075, 34075 } } };
// Shares 34237 and 34253 with Item34237Group, so an id can belong to both groups.
constexpr std::array<IdRange, 4> Item34206Group { { { 34206, 34206 }, { 34220, 34220 }, { 34237, 34237 },
	{ 34253, 34253 } } };
constexpr std::array<IdRange, 3> Item34237Group { { { 34237, 34237 }, { 34253, 34253 }, { 34356, 34365 } } };
constexpr std::array<IdRange, 2> Item34278Group { { { 34278, 34283 }, { 34405, 34405 } } };

} // namespace

bool TFItem::IsTacticsBag(std::uint16_t id) { return GetTacticsBagSize(id) != 0; }

std::uint8_t TFItem::GetTacticsBagSize(std::uint16_t id) { return ItemValueOf(id, ItemTacticsBags); }

// Gives the place in the list counted from 1, so 25075 is 1, 25098 is 6 and 25126 is 12; 0 means
// the id is not in it.
std::uint8_t TFItem::GetItem25075No(std::uint16_t id)
{
	return static_cast<std::uint8_t>(data::PlaceIn(id, ItemAccessories));
}

// The first two runs of five ids number their items one by one: 25025 to 25029 give 1 to 5, and
// 25047 to 25051 give 6 to 10. The last two runs give one number for the whole run, so 11 and 12
// do not tell their five ids apart.
std::uint8_t TFItem::GetMapItemNo(std::uint16_t id)
{
	if (id >= 25025 && id <= 25029) return static_cast<std::uint8_t>(id - 25025 + 1);
	if (id >= 25047 && id <= 25051) return static_cast<std::uint8_t>(id - 25047 + 6);
	if (id >= 25131 && id <= 25135) return 11;
	if (id >= 25136 && id <= 25140) return 12;
	return 0;
}

std::uint8_t TFItem::GetUtensilSlotNo(std::uint16_t id)
{
	return static_cast<std::uint8_t>(data::PlaceIn(id, ItemMaidPieces));
}

std::uint8_t TFItem::GetSpecialItemLevel(std::uint16_t id) { return ItemValueOf(id, ItemSpecialLevels); }

std::uint8_t TFItem::GetUtensilFlagBits(std::uint16_t id) { return ItemValueOf(id, ItemUtensilFlagBits); }

// 58001 does not fit a signed 16-bit word, so the result is -7535. A cast back to std::uint16_t
// restores 58001, while widening it directly keeps the negative number.
std::int16_t TFItem::GetItem34004Link(std::uint16_t id)
{
	// The map number 58001 kept in a signed word, as the callers expect.
	return id == 34004 ? static_cast<std::int16_t>(static_cast<std::uint16_t>(58001)) : std::int16_t { 0 };
}

std::uint8_t TFItem::GetItem34494No(std::uint16_t id) { return ItemValueOf(id, ItemHouseShapes); }

std::uint8_t TFItem::GetItem25175Variant(std::uint16_t id) { return ItemValueOf(id, Item25175Variants); }
std::uint8_t TFItem::GetItem30275Variant(std::uint16_t id) { return ItemValueOf(id, Item30275Variants); }
std::uint8_t TFItem::GetItem30562Value(std::uint16_t id) { return ItemValueOf(id, Item30562Values); }
std::uint8_t TFItem::GetItem34089Value(std::uint16_t id) { return ItemValueOf(id, Item34089Values); }
std::uint8_t TFItem::GetItem34104Value(std::uint16_t id) { return ItemValueOf(id, Item34104Values); }
std::uint8_t TFItem::GetItem34245Variant(std::uint16_t id) { return ItemValueOf(id, Item34245Variants); }
std::uint8_t TFItem::GetItem34284Variant(std::uint16_t id) { return ItemValueOf(id, Item34284Variants); }
std::uint8_t TFItem::GetItem34408Variant(std::uint16_t id) { return ItemValueOf(id, Item34408Variants); }
std::uint8_t TFItem::GetItem34594No(std::uint16_t id) { return ItemValueOf(id, Item34594Numbers); }
std::uint8_t TFItem::GetItem48013Variant(std::uint16_t id) { return ItemValueOf(id, Item48013Variants); }

std::int32_t TFItem::GetItem34518Value(std::uint16_t id)
{
	// 301, 401, ... 701 for each of the two runs of five items.
	if (id >= 34518 && id <= 34522) return 301 + 100 * (id - 34518);
	// The second run repeats the values of the first: 34329 and 34520 both give 501.
	if (id >= 34327 && id <= 34331) return 301 + 100 * (id - 34327);
	return 0;
}

std::uint16_t TFItem::LinkedIdOf30045Group(std::uint16_t id) { return ItemValueOf(id, Item30045Links); }

// Returns the id itself for a member of the group, so the result serves both as a test and as the
// id.
std::uint16_t TFItem::GetUtensilGroupCId(std::uint16_t id)
{
	return id == 39107 || id == 39108 || id == 39111 || id == 39127 ? id : std::uint16_t { 0 };
}

std::uint8_t TFItem::MaidItemSlot(std::uint16_t id)
{
	if (id < ItemMaidFirst || id > ItemMaidLast) return 0;
	// The slot restarts at 1 with each block of six: 36100 is 1, 36105 is 6 and 36106 is 1 again.
	return static_cast<std::uint8_t>((id - ItemMaidFirst) % 6 + 1);
}

std::uint16_t TFItem::MaidNpcOfItem(std::uint16_t id)
{
	if (id < ItemMaidFirst || id > ItemMaidLast) return 0;
	std::size_t block = static_cast<std::size_t>((id - ItemMaidFirst) / 6);
	// 36113 is 13 past the start, so it falls in block 2 and gives 12007. Ids from 36172 on are
	// inside the span but past the end of the list, and this bound check keeps them from reading
	// beyond it.
	return block < ItemMaidNpcs.size() ? ItemMaidNpcs[block] : std::uint16_t { 0 };
}

// Numbers count from 1. 39111 is accepted by GetUtensilGroupCId but has no number here.
std::uint16_t TFItem::UtensilIdOfNo(int no)
{
	constexpr std::array<std::uint16_t, 3> rented { 39107, 39108, 39127 };
	return no >= 1 && no <= 3 ? rented[static_cast<std::size_t>(no - 1)] : std::uint16_t { 0 };
}

bool TFItem::IsUtensilGroupA(std::uint16_t id) { return ItemInRanges(id, ItemUtensilGroupA); }
bool TFItem::IsUtensilGroupB(std::uint16_t id) { return ItemInRanges(id, ItemUtensilGroupB); }
// The pieces drawn among the characters: neither the item table's fields nor any message
// of the housing names one, so the group holds none.
bool TFItem::IsUtensilGroupD(std::uint16_t) { return false; }

// Tells only whether the part is in the table; the row and column where it was found are not
// reported.
bool TFItem::IsInSetTable(std::uint16_t id)
{
	for (const auto &row : ItemRobotSetTable) {
		if (data::PlaceIn(id, row) != 0) return true;
	}
	return false;
}

bool TFItem::IsUtensilGroupE(std::uint16_t id) { return ItemInRanges(id, ItemUtensilGroupE); }
bool TFItem::IsUtensilGroupF(std::uint16_t id) { return ItemInRanges(id, ItemUtensilGroupF); }
bool TFItem::IsItem22152Group(std::uint16_t id) { return ItemInRanges(id, Item22152Group); }
bool TFItem::IsItem25043Group(std::uint16_t id) { return ItemInRanges(id, Item25043Group); }
bool TFItem::IsItem30045Group(std::uint16_t id) { return ItemInRanges(id, Item30045Group); }
bool TFItem::IsItem34206Group(std::uint16_t id) { return ItemInRanges(id, Item34206Group); }
bool TFItem::IsItem34237Group(std::uint16_t id) { return ItemInRanges(id, Item34237Group); }
bool TFItem::IsItem34278Group(std::uint16_t id) { return ItemInRanges(id, Item34278Group); }

} // namespace orvel
