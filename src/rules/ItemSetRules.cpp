// Item-set and pet tables (player state and game rules).
#include "rules/ItemSetRules.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "actors/NpcLookClasses.h"
#include "data/DataTables.h"

namespace orvel {

namespace {

// Sorts item, NPC and job numbers into the groups the game rules ask about, keeping no state of
// its own. Set questions go through SetNumberOfItem, whose answer lies in 1..6, 7..12 or is 20,
// and the low and high tests split on those ranges; pair questions go through PairOf.
// IsNpcGroupItem and IsMallSpecialItem also read the loaded NPC and item tables. A pet's kind is
// its position in this array plus one, so the order must stay.
constexpr std::array<std::uint16_t, 9> kPetNpcs { 12002, 12004, 12007, 12009, 12011, 12015, 12017, 12052, 12028 };

struct SetRow {
	int set;
	std::array<std::uint16_t, 5> items; // zero entries are empty
	std::uint16_t pet;
};

// Sets 1..6 have four items and 7..12 have five. Each of the six pets has one set in either range,
// e.g. 12004 has sets 1 and 8, so a set's number also decides which tests accept it.
constexpr SetRow kSets[] = {
	{ 1, { 21109, 23075, 24096, 10049 }, 12004 },
	{ 2, { 21113, 23080, 24100, 20054 }, 12002 },
	{ 3, { 21114, 23081, 24101, 18037 }, 12017 },
	{ 4, { 21115, 23082, 24102, 14041 }, 12015 },
	{ 5, { 21116, 23083, 24103, 10050 }, 12007 },
	{ 6, { 21110, 23079, 24127, 10052 }, 12009 },
	{ 7, { 21252, 23189, 24216, 10067, 10081 }, 12009 },
	{ 8, { 21242, 23179, 24206, 10065, 10080 }, 12004 },
	{ 9, { 21244, 23181, 24208, 20060, 20065 }, 12002 },
	{ 10, { 21246, 23183, 24210, 14079, 14101 }, 12017 },
	{ 11, { 21248, 23185, 24212, 14099, 14078 }, 12015 },
	{ 12, { 21250, 23187, 24214, 10066, 10082 }, 12007 },
};

constexpr bool IsWildcardItem(std::uint16_t id)
{
	return (id >= 21203 && id <= 21216) || (id >= 23130 && id <= 23143) || (id >= 24173 && id <= 24179) || id == 22147
	    || id == 25149;
}

struct PairRow {
	std::uint16_t a, b, pet;
};
constexpr PairRow kPairs[] = { { 21156, 24137, 12004 }, { 21157, 24138, 12002 }, { 21158, 24139, 12017 },
	{ 21159, 24140, 12015 }, { 21160, 24141, 12007 }, { 21161, 24142, 12009 } };

const PairRow *PairOf(std::uint16_t id)
{
	for (const PairRow &p : kPairs)
		if (p.a == id || p.b == id) return &p;
	return nullptr;
}

std::uint16_t PetOfSet(int set)
{
	for (const SetRow &r : kSets)
		if (r.set == set) return r.pet;
	return 0;
}

bool InList(std::uint16_t id, std::initializer_list<std::uint16_t> list)
{
	return std::find(list.begin(), list.end(), id) != list.end();
}

} // namespace

int PetKindOfNpcId(std::uint32_t npcId)
{
	// 12015 sits at index 5 and is kind 6.
	for (std::size_t i = 0; i < kPetNpcs.size(); ++i)
		if (kPetNpcs[i] == npcId) return static_cast<int>(i) + 1;
	return 0;
}

std::uint16_t NpcIdOfPetKind(int kind) { return kind >= 1 && kind <= 9 ? kPetNpcs[kind - 1] : 0; }

bool IsBasicPetNpc(std::uint32_t npcId)
{
	const int kind = PetKindOfNpcId(npcId);
	// Leaves the six pets that kSets and kPairs name; 12011 (kind 5), 12052 and 12028 drop out.
	return kind >= 1 && kind <= 7 && kind != 5;
}

int SetNumberOfItem(std::uint16_t itemId)
{
	// The four-item sets end in a zero entry, so without this test id 0 would be found in set 1.
	if (itemId == 0) return 0;
	for (const SetRow &r : kSets)
		if (std::find(r.items.begin(), r.items.end(), itemId) != r.items.end()) return r.set;
	return IsWildcardItem(itemId) ? 20 : 0;
}

bool IsSameSetLow(std::uint16_t itemA, std::uint16_t itemB)
{
	const int a = SetNumberOfItem(itemA), b = SetNumberOfItem(itemB);
	// The order of arguments matters: a wildcard counts only as itemB. 21109 with 21203 gives 1
	// and 20, which is true; swapped, a is 20 and the answer is false.
	return a >= 1 && a <= 6 && (b == a || b == 20);
}

bool IsSameSetHigh(std::uint16_t itemA, std::uint16_t itemB)
{
	const int a = SetNumberOfItem(itemA), b = SetNumberOfItem(itemB);
	return a >= 7 && a <= 12 && (b == a || b == 20);
}

bool IsSetItemForPet(std::uint32_t npcId, std::uint16_t itemId)
{
	const int set = SetNumberOfItem(itemId);
	// A wildcard is accepted before the NPC is looked at, so npcId plays no part for it.
	if (set == 20) return true;
	return set >= 1 && set <= 6 && PetOfSet(set) == npcId;
}

bool IsHighSetItemForPet(std::uint32_t npcId, std::uint16_t itemId)
{
	const int set = SetNumberOfItem(itemId);
	// Unlike the low sets, the wildcards do not count here.
	return set >= 7 && set <= 12 && PetOfSet(set) == npcId;
}

bool IsPairedItem(std::uint16_t itemA, std::uint16_t itemB)
{
	const PairRow *p = PairOf(itemA);
	// An item also pairs with itself: 21156 matches both 24137 and 21156.
	return p && (itemB == p->a || itemB == p->b);
}

bool IsPairedItemForPet(std::uint32_t npcId, std::uint16_t itemId)
{
	const PairRow *p = PairOf(itemId);
	return p && p->pet == npcId;
}

bool IsSet6OrWildItem(std::uint16_t itemId) { return InList(itemId, { 21110, 23079, 24127, 10052, 22147, 25149 }); }

bool IsNpcGroupItem(std::uint32_t npcId, std::uint16_t itemId)
{
	// The range test must come before the narrowing: 77538 cut to 16 bits would read as NPC 12002.
	if (itemId == 0 || !FNpc || npcId > 0xFFFF || FNpc->IndexOfId(static_cast<std::uint16_t>(npcId)) == 0) return false;
	// The groups are the NPC look classes the characters dress NPCs by.
	const std::int32_t group = FNpc->GetNpcRecord(static_cast<std::uint16_t>(npcId)).Dword136;
	// Bounds the group before it is cut to a byte, where 257 would turn into 1.
	if (group <= 0 || group > 27) return false;
	const auto row = NpcLookClassItems(static_cast<std::uint8_t>(group));
	return std::find(row.begin(), row.end(), itemId) != row.end();
}

bool IsPartnerWeaponItem(std::uint16_t id)
{
	return InList(id,
	    { 10064, 10069, 11080, 11081, 11083, 11084, 12045, 12046, 12047, 12048, 14076, 14080, 15057, 15058, 18047,
	        20059, 20061, 20062, 20063 });
}

bool IsForgeListItem(std::uint16_t id)
{
	// Together with the list below this covers all items of sets 7..12 and both sides of kPairs,
	// so a change to those tables has to be repeated here.
	if ((id >= 10065 && id <= 10067) || (id >= 10080 && id <= 10082) || (id >= 21156 && id <= 21161)
	    || (id >= 24137 && id <= 24142))
		return true;
	return InList(id,
	           { 14044, 14047, 14048, 14065, 14067, 14078, 14079, 14099, 14101, 20060, 20065, 21242, 21244, 21246,
	               21248, 21250, 21252, 23179, 23181, 23183, 23185, 23187, 23189, 24206, 24208, 24210, 24212, 24214,
	               24216 })
	    || IsPartnerWeaponItem(id);
}

bool IsMallSpecialItem(std::uint16_t itemId)
{
	if (itemId == 35033 || itemId == 35058 || itemId == 35067) return true;
	return FItem && FItem->GetItemSubKind(itemId) == 159;
}

int UtensilLevelOf(std::uint16_t itemId, int mode)
{
	int n = TFItem::GetUtensilSlotNo(itemId);
	if (n < 1 || n > 12) return 0;
	// Slots 7..12 repeat the levels of 1..6. Slot 9 becomes 3, which mode 0 reports as 2 and the
	// other modes as 3.
	if (n > 6) n -= 6;
	if (mode == 0) return n == 1 ? 1 : 2;
	return n;
}

bool JobsCompatible(int jobA, int jobB)
{
	// With both jobs held to 1..10, the default case below can only mean 1..3 or 6..9.
	if (jobA < 1 || jobA > 10 || jobB < 1 || jobB > 10) return false;
	const bool fighterA = (jobA >= 1 && jobA <= 3) || (jobA >= 6 && jobA <= 9);
	switch (jobB) {
	case 4:
		return jobA == 4;
	case 5:
	case 10:
		return jobA == 5 || jobA == 10;
	default:
		return fighterA;
	}
}

int SpecialItemSlot(std::uint16_t itemId)
{
	constexpr std::uint16_t kList[8] = { 13051, 0, 13056, 13057, 13052, 13053, 13054, 13055 };
	// Position 2 of the list is zero, so id 0 would otherwise be reported as slot 2.
	if (itemId == 0) return 0;
	for (int i = 0; i < 8; ++i)
		if (kList[i] == itemId) return i + 1;
	return 0;
}

void ApplyGradeToId(std::uint16_t &id, int grade)
{
	// The grade is used as an index into three-entry arrays. A higher grade gives a lower id:
	// 14079 becomes 14082 at grade 0 and 14080 at grade 2.
	if (grade < 0 || grade > 2) return;
	const std::size_t g = static_cast<std::size_t>(grade);
	if (id == 14079)
		id = std::array<std::uint16_t, 3> { 14082, 14081, 14080 }[g];
	else if (id == 21088)
		id = std::array<std::uint16_t, 3> { 21094, 21093, 21092 }[g];
	else if (id == 21090)
		id = std::array<std::uint16_t, 3> { 21097, 21096, 21095 }[g];
}

} // namespace orvel
