// Accessory stacking rules (player state and game rules).
#include "rules/AccessoryRules.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "data/DataTables.h"
#include "rules/RuleActors.h"

namespace orvel {

namespace {

using Range = std::pair<std::uint16_t, std::uint16_t>;

// Both ends of a range count, so a single id is written with the same number twice, as in { 25110,
// 25110 }.
bool InRanges(std::uint16_t id, std::initializer_list<Range> ranges)
{
	for (const Range &r : ranges)
		if (id >= r.first && id <= r.second) return true;
	return false;
}

bool IsBoundFree(std::uint16_t id)
{
	return InRanges(id,
	    { { 25070, 25071 }, { 25088, 25095 }, { 25110, 25110 }, { 25112, 25114 }, { 25120, 25121 }, { 25143, 25144 },
	        { 25160, 25161 }, { 25175, 25175 }, { 25178, 25180 }, { 25195, 25208 }, { 25305, 25305 } });
}

// The family of the judged slot's item (table A) and of another slot's item (table B).
int FamilyA(std::uint16_t id)
{
	if (InRanges(id, { { 25088, 25095 }, { 25198, 25205 } })) return 1;
	if (InRanges(id, { { 25064, 25068 }, { 25081, 25087 }, { 25213, 25218 } })) return 2;
	if (id == 25120 || id == 25160) return 3;
	if (id == 25121 || id == 25161) return 4;
	if (id == 25112 || id == 25195) return 5;
	if (id == 25113 || id == 25196) return 6;
	if (id == 25114 || id == 25197) return 7;
	return 0;
}

// Table B differs from table A on purpose-built ids: 25198..25205 are family 1 in A but 0 here, so
// they can be outranked yet outrank nothing, while 25207 and 25208 have a family here but none in
// A, so they outrank others and are never outranked themselves.
int FamilyB(std::uint16_t id)
{
	if (InRanges(id, { { 25088, 25095 } })) return 1;
	if (id == 25207) return 3;
	if (id == 25208) return 4;
	const int a = FamilyA(id);
	return a == 1 ? 0 : a;
}

// The slot's item when the rules apply to it at all.
std::uint16_t JudgedItem(const RuleHuman &c, int slot)
{
	// Answering 0 while FItem is null lets both callers use FItem without a test of their own once
	// they hold a non-zero id.
	if (c.Id() == 0 || slot < 7 || slot > 11 || !FItem) return 0;
	const std::uint16_t id = c.EquipItemId(slot);
	return id != 0 && FItem->IndexOfId(id) != 0 ? id : 0;
}

} // namespace

bool IsDuplicateAccessory(const RuleHuman &c, int slot)
{
	const std::uint16_t id = JudgedItem(c, slot);
	if (id == 0) return false;
	// An item outside the bound-free list is judged only when its record's NpcWord equals the
	// wearer's id.
	if (!IsBoundFree(id) && FItem->GetItemRecord(id).NpcWord != c.Id()) return false;
	const bool pair = id == 25207 || id == 25208;
	// Only lower slots are searched, so the first copy still counts: with one item in slots 8 and
	// 10, slot 8 gives false and slot 10 true.
	for (int s = 7; s < slot; ++s) {
		const std::uint16_t other = c.EquipItemId(s);
		if (other == id || (pair && (other == 25207 || other == 25208))) return true;
	}
	return false;
}

bool IsOutrankedAccessory(const RuleHuman &c, int slot)
{
	const std::uint16_t id = JudgedItem(c, slot);
	const int family = id != 0 ? FamilyA(id) : 0;
	if (family == 0) return false;
	const std::uint8_t grade = FItem->GetItemRecord(id).Grade;
	for (int s = 7; s <= 11; ++s) {
		if (s == slot) continue;
		const std::uint16_t other = c.EquipItemId(s);
		// The grade must be strictly higher, so two family members of equal grade both keep
		// counting.
		if (other != 0 && FamilyB(other) == family && FItem->GetItemRecord(other).Grade > grade) return true;
	}
	return false;
}

} // namespace orvel
