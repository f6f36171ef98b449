// The item table: per-item rules that read record fields (data tables subsystem).
#include <algorithm>
#include <array>
#include <cmath>

#include "data/IdLists.h"
#include "data/TFItem.h"
#include "data/TFRobot.h"
#include "data/TableServices.h"

namespace orvel {

namespace {

// 0 cells in a footprint byte count as 1.
int ItemCells(std::uint8_t n) { return std::max<int>(1, n); }

// The gap between the ranges leaves out 22164 and 22165.
constexpr std::array<data::IdRange, 2> Item22154Ranges { { { 22154, 22163 }, { 22166, 22179 } } };

} // namespace

bool TFItem::IsEquipment(std::uint16_t id) const
{
	std::uint8_t kind = GetItemKind(id);
	return kind >= 1 && kind <= 6;
}

bool TFItem::IsRobotPart(std::uint16_t id) const
{
	std::uint8_t kind = GetItemKind(id);
	return kind >= 11 && kind <= 18;
}

bool TFItem::IsToolOrFurniture(std::uint16_t id) const
{
	std::uint8_t cls = GetItemClass(id);
	return cls == 29 || cls == 30;
}

bool TFItem::IsClass52Or54(std::uint16_t id) const
{
	std::uint8_t cls = GetItemClass(id);
	return cls == 52 || cls == 54;
}

// Compares the stored effect values as they are, without taking off the 100 that GetItemEffect
// removes, because here they hold item ids.
bool TFItem::IsFuelOf(std::uint16_t vehicle, std::uint16_t fuel) const
{
	if (vehicle == 0 || IndexOfId(vehicle) == 0) return false;
	const rItemRec &r = GetItemRecord(vehicle);
	return r.EffectValue[0] == fuel || r.EffectValue[1] == fuel;
}

std::uint8_t TFItem::GetSubKind161Or127(std::uint16_t id) const
{
	std::uint8_t sub = GetItemSubKind(id);
	if (sub == 161) return 1;
	if (sub == 127) return 2;
	return 0;
}

std::uint8_t TFItem::SubKindGrade(std::uint16_t id, std::uint8_t subKind) const
{
	const rItemRec &r = GetItemRecord(id);
	return r.SubKind == subKind ? r.Grade : 0;
}

// Writes grade in both cases, 0 when the sub-kind differs, so only the return value tells a grade
// 0 book from another item.
bool TFItem::GetSubKind141Grade(std::uint16_t id, std::uint8_t &grade) const
{
	const rItemRec &r = GetItemRecord(id);
	grade = r.SubKind == 141 ? r.Grade : 0;
	return r.SubKind == 141;
}

std::uint8_t TFItem::GetSubKindOGrade(std::uint16_t id) const { return id == 39058 ? 1 : SubKindGrade(id, 111); }

std::uint8_t TFItem::GetSubKindPGrade(std::uint16_t id) const { return id == 39177 ? 1 : SubKindGrade(id, 112); }

// 0 is a real grade here, which is why other ids answer 255. An id from 34356 to 34365 without a
// record reads the blank record.
std::uint8_t TFItem::GetItem34237Grade(std::uint16_t id) const
{
	if (id == 34237) return 0;
	if (id >= 34356 && id <= 34365) return GetItemRecord(id).Grade;
	return 255;
}

std::uint8_t TFItem::GetItem39073Grade(std::uint16_t id) const { return id == 39073 ? GetItemRecord(id).Grade : 0; }

std::uint8_t TFItem::GetKind9Variant(std::uint16_t id) const
{
	if (GetItemKind(id) != 9) return 0;
	if (id == 34059) return 1;
	if (id == 34194) return 2;
	return 255;
}

// One cell across and three down is enough to be multi-cell; a footprint of 0 by 0 counts as one
// cell.
bool TFItem::IsMultiCell(std::uint16_t id) const
{
	if (IndexOfId(id) == 0) return false;
	const rItemRec &r = GetItemRecord(id);
	return ItemCells(r.BagCellsAcross) > 1 || ItemCells(r.BagCellsDown) > 1;
}

// Works by exclusion: a known item stacks unless one of these tests rules it out. The missing-id
// test comes first because the blank record would pass the later ones.
bool TFItem::IsStackable(std::uint16_t id) const
{
	if (IndexOfId(id) == 0 || IsTacticsBag(id)) return false;
	const rItemRec &r = GetItemRecord(id);
	if ((r.Kind >= 1 && r.Kind <= 7) || (r.Kind >= 11 && r.Kind <= 18)) return false;
	if (r.Class == 39 || IsMultiCell(id)) return false;
	return r.SubKind != 130 && r.SubKind != 135 && r.SubKind != 151;
}

// The order of the tests decides. Classes other than 28, 29 and 30 are settled at once as 1, then
// single-cell tools and parts are picked out, and what remains is a house item only if all three
// house sizes are set. A single-cell class 29 item with a furniture picture therefore skips 2 and
// can end as 0.
std::uint8_t TFItem::GetBagKind(std::uint16_t id) const
{
	if (IndexOfId(id) == 0) return 255;
	const rItemRec &r = GetItemRecord(id);
	if (r.Class != 28 && r.Class != 29 && r.Class != 30) return 1;
	bool single = !IsMultiCell(id);
	if (r.Class == 29 && single && r.FurniturePic == 0 && r.TurnedPic == 0) return 2;
	if (r.Class == 28 && single) return 3;
	if (r.Class == 30 && (r.SubKind == 152 || r.SubKind == 153)) return 255;
	bool placeable = r.HouseSize[0] != 0 && r.HouseSize[1] != 0 && r.HouseSize[2] != 0;
	return placeable ? 0 : 255;
}

std::uint8_t TFItem::GetFurnitureFacing(std::uint16_t id) const
{
	const rItemRec &r = GetItemRecord(id);
	if ((r.FurnitureFlags & 4) == 0 || r.HouseSize[2] < 1 || r.HouseSize[2] > 4) return 0;
	return static_cast<std::uint8_t>(5 - r.HouseSize[2]);
}

// A missing id or a lock answers 255. Otherwise flag 0x0004 counts only together with 0x0001 or
// 0x0080: flags 0x0004 give 0, and 0x0005 give 255.
std::uint8_t TFItem::GetFlagRule4(std::uint16_t id) const
{
	if (IndexOfId(id) == 0) return 255;
	const rItemRec &r = GetItemRecord(id);
	if (r.Lock != 0) return 255;
	if ((r.Flags & 0x0004) == 0) return 0;
	return (r.Flags & (0x0001 | 0x0080)) != 0 ? 255 : 0;
}

// The first matching test wins, so a class 39 item two cells wide gives 2 and not 3. Only the
// width is tested, so a tall item one cell wide goes on to the later tests.
std::uint8_t TFItem::GetInsertClass(std::uint16_t id) const
{
	if (IndexOfId(id) == 0) return 255;
	const rItemRec &r = GetItemRecord(id);
	if (r.Lock != 0) return 255;
	if (r.Flags & 0x0004) return 1;
	if (ItemCells(r.BagCellsAcross) > 1) return 2;
	if (r.Class == 39) return 3;
	if (r.SkillWord != 0 || r.SubKind == 142) return 0;
	return 4;
}

// The look number has to be above 1000, the value that BuildSideTables treats as no picture.
bool TFItem::IsFlaggedLookEquip(std::uint16_t id) const
{
	const rItemRec &r = GetItemRecord(id);
	return r.Kind >= 1 && r.Kind <= 6 && r.LookWord >= 1001 && (r.Flags & 0x0200) != 0;
}

// When the result is false, change keeps what the caller had in it. An item 34259 of sub-kind 56
// is first set to mode 1 and ends as mode 2 with the pet flag.
bool TFItem::PrepareColorChange(std::uint16_t id, TColorChange &change) const
{
	if (IndexOfId(id) == 0) return false;
	bool dye = false;
	switch (GetItemSubKind(id)) {
	case 56:
		change = { 1, false };
		dye = true;
		break;
	case 57:
		change = { 2, false };
		dye = true;
		break;
	case 102:
		change = { 3, false };
		dye = true;
		break;
	default:
		break;
	}
	// The id test runs after the sub-kind test, so these ids win.
	switch (id) {
	case 34258:
		change = { 1, true };
		dye = true;
		break;
	case 34259:
		change = { 2, true };
		dye = true;
		break;
	case 34257:
		change = { 3, true };
		dye = true;
		break;
	default:
		break;
	}
	return dye;
}

// Flag 0x0010 is tested before the kind, so flagged equipment gives 1. Of the unflagged items only
// equipment is allowed, whereas NpcSaleRuleB refuses equipment.
int TFItem::NpcSaleRuleA(std::uint16_t id) const
{
	if (IndexOfId(id) == 0) return -1;
	if (GetItemFlags(id) & 0x0010) return 1;
	return IsEquipment(id) ? 0 : -1;
}

// Tools, furniture and parts are refused only when they take more than one cell.
int TFItem::NpcSaleRuleB(std::uint16_t id) const
{
	if (IndexOfId(id) == 0) return -1;
	if (GetItemFlags(id) & 0x0010) return 1;
	bool multi = IsMultiCell(id);
	if (IsEquipment(id) || IsOversized(id) || (IsToolOrFurniture(id) && multi) || (IsPart(id) && multi)) return -1;
	return 0;
}

// A missing id is allowed here, unlike in the NPC sale rules. The trade test comes before the
// class test, so a locked class 39 item gives 1 and not -1.
int TFItem::StallSaleRule(std::uint16_t id) const
{
	if (IndexOfId(id) == 0) return 0;
	const rItemRec &r = GetItemRecord(id);
	if ((r.Flags & 0x0002) != 0 || r.Lock != 0 || r.TradeLock > 0) return 1;
	return r.Class == 39 ? -1 : 0;
}

bool TFItem::FitsRobotModel(std::uint32_t model, std::uint16_t id) const
{
	if (IndexOfId(id) == 0) return false;
	const rItemRec &r = GetItemRecord(id);
	if (r.Class != 55) return false;
	// Without a model to compare, or without the robot table, a class 55 item is taken to fit.
	if (model == 0 || !robots_) return true;
	std::uint16_t robot = robots_->IndexOfKey(r.BodyPic[0]);
	if (robot == 0) return true;
	std::uint16_t robotModel = robots_->RecordAt(robot).Model;
	return robotModel == 0 || robotModel == model;
}

bool TFItem::IsUnmatchedJobSuit(std::uint16_t id) const
{
	constexpr std::array<std::uint8_t, 4> jobs { 8, 7, 9, 10 };
	if (id < 21191 || id > 21194) return false;
	// Without a linked player the job is 0, which is in none of the four places, so all four suits
	// count as unmatched. With a player, 21192 is matched by job 7.
	std::uint8_t job = player_ ? player_->ElementByte() : 0;
	return job != jobs[static_cast<std::size_t>(id - 21191)];
}

// The base amount grows by 1000 for each grade of the player's skill 14014 and stays at 10000
// without a player. With grade 3, 34206 gives 13000 and 34414 gives 16900.
std::int32_t TFItem::GetItem34206Amount(std::uint16_t id) const
{
	// Rounds before the cast, since 1.3 has no exact binary form and plain truncation could lose
	// 1.
	auto scaled = [](double v) { return static_cast<std::int32_t>(std::nearbyint(v * 1.3)); };
	int grade = player_ ? player_->SkillGrade(14014) : 0;
	std::int32_t byGrade = 10000 + 1000 * grade;
	switch (id) {
	case 34206:
	case 34220:
		return byGrade;
	case 34232:
		return 20000;
	case 34414:
		return scaled(byGrade);
	case 34394:
	case 34395:
	case 34396:
		return 10000;
	default:
		break;
	}
	if (IsItem34237Group(id)) return scaled(10000.0 + 1000.0 * GetItem34237Grade(id));
	return 0;
}

// Only lock value 1 excludes an item; other non-zero values pass, unlike in GetFlagRule4 and
// GetInsertClass.
bool TFItem::IsItem22154Group(std::uint16_t id) const
{
	return data::InRanges(id, Item22154Ranges) && GetItemRecord(id).Lock != 1;
}

} // namespace orvel
