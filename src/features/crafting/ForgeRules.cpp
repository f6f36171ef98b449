// The forging and repair rules.
#include "features/crafting/ForgeRules.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "data/ItemRecord.h"
#include "data/TFItem.h"
#include "rules/ItemSetRules.h"
#include "rules/SmallFunctions.h"

namespace orvel {

namespace {

// Inclusive id ranges of the forge list.
constexpr std::pair<std::uint16_t, std::uint16_t> kForgeListed[] = {
	{ 10064, 10067 }, { 10069, 10069 }, { 10080, 10082 }, { 11080, 11081 }, { 11083, 11084 }, { 12045, 12048 },
	{ 14044, 14044 }, { 14047, 14048 }, { 14065, 14065 }, { 14067, 14067 }, { 14076, 14076 }, { 14078, 14080 },
	{ 14099, 14099 }, { 14101, 14101 }, { 15057, 15058 }, { 18047, 18047 }, { 20059, 20063 }, { 20065, 20065 },
	{ 21156, 21161 }, { 21242, 21242 }, { 21244, 21244 }, { 21246, 21246 }, { 21248, 21248 }, { 21250, 21250 },
	{ 21252, 21252 }, { 23179, 23179 }, { 23181, 23181 }, { 23183, 23183 }, { 23185, 23185 }, { 23187, 23187 },
	{ 23189, 23189 }, { 24137, 24142 }, { 24206, 24206 }, { 24208, 24208 }, { 24210, 24210 }, { 24212, 24212 },
	{ 24214, 24214 }, { 24216, 24216 },
};

// The effect kinds a forging raises; the bonus also counts 217, the forging check does not.
constexpr std::uint16_t kForgeCheckKinds[] = { 25, 26, 207, 208, 210, 211, 214, 215, 216 };
// Holds ten kinds where the check list holds nine, so an item whose sole raised effect is 217
// earns a bonus here but is refused by ForgeableRecord.
constexpr std::uint16_t kForgeBonusKinds[] = { 25, 26, 207, 208, 210, 211, 214, 215, 216, 217 };
// Indexed directly by forge level, 0 to 10. ForgeBonus bounds the level by kMaxForgeLevel alone,
// so raising that constant needs more values here, or the read runs past the end.
constexpr int kForgeBonusByLevel[] = { 0, 2, 4, 6, 8, 10, 12, 14, 18, 24, 32 };

// The array comes in by reference so that its length is deduced, which lets the nine-entry and the
// ten-entry list share one search.
template <std::size_t N> bool OneOf(std::uint16_t v, const std::uint16_t (&list)[N])
{
	return std::find(std::begin(list), std::end(list), v) != std::end(list);
}

// Counts how many of the record's first two effects have a listed kind and a value above 100, so
// the result is 0, 1 or 2. A value of exactly 100 does not count.
template <std::size_t N> int PositiveEffects(const rItemRec &rec, const std::uint16_t (&kinds)[N])
{
	int n = 0;
	for (std::size_t k = 0; k < 2; ++k)
		if (OneOf(rec.EffectKind[k], kinds) && rec.EffectValue[k] > 100) ++n;
	return n;
}

} // namespace

bool IsForgeListedItem(std::uint16_t itemId)
{
	// Both ends of a range belong to it: 10067 and 10069 are listed, while 10068 falls in the gap
	// between them.
	return std::any_of(std::begin(kForgeListed), std::end(kForgeListed),
	    [itemId](const auto &r) { return itemId >= r.first && itemId <= r.second; });
}

// The suffix takes 14 of the 26 bytes, so a name of up to 12 bytes keeps it whole; a longer name
// pushes the suffix's end off.
std::string ForgedToMaxText(std::string_view name) { return CutBig5Bytes(std::string(name) + " forged to max", 26); }

ForgeCheck CheckForgeItem(const TFItem &items, std::uint16_t itemId, std::uint8_t forgeLevel)
{
	const auto refuse = [](std::string text, int ms) { return ForgeCheck { true, { std::move(text), ms } }; };
	// An unknown item is sorted out first, because ForgeableRecord needs an item that is in the
	// table. The empty text makes this refusal silent.
	if (items.IndexOfId(itemId) == 0) return refuse({}, 0);
	if (items.IsFirearm(itemId)) return refuse("Cant upgrade guns", 1000);
	if (!ForgeableRecord(items, itemId)) return refuse("Can't forge this", 1000);
	// Tested last, so an item that could not be forged anyway gets that answer and not the one
	// about the maximum.
	if (forgeLevel >= kMaxForgeLevel) return refuse(ForgedToMaxText(items.GetItemName(itemId)), 2000);
	return {};
}

bool ForgeableRecord(const TFItem &items, std::uint16_t itemId)
{
	const rItemRec &rec = items.GetItemRecord(itemId);
	// The forge list lifts just the NpcWord bar; a listed item must still pass the kind, job suit,
	// flag and effect tests.
	return rec.Kind >= 1 && rec.Kind <= 6 && (rec.NpcWord == 0 || IsForgeListedItem(itemId)) && !IsJobSuitItem(itemId)
	    && (rec.Flags & 0x200) == 0 && PositiveEffects(rec, kForgeCheckKinds) != 0;
}

int ForgeBonus(const rItemRec &rec, std::uint8_t level)
{
	// Must come before the table read, since a level above 10 would index past its end.
	if (rec.Kind < 1 || rec.Kind > 6 || level == 0 || level > kMaxForgeLevel) return 0;
	const int value = kForgeBonusByLevel[level];
	// With two raised effects each gets half: level 9 has the value 24, so one effect gets 24 and
	// two get 12 each. The table values are all even, so halving loses nothing.
	switch (PositiveEffects(rec, kForgeBonusKinds)) {
	case 1: return value;
	case 2: return value / 2;
	default: return 0;
	}
}

std::uint8_t RepairKindOf(std::uint16_t toolId) { return TFItem::GetItem34104Value(toolId); }

std::string RepairDoneText(std::uint8_t kind, std::string_view name, std::uint8_t wear)
{
	// Wear 8 is the first that the fine kit reports apart (the ceiling of 7.5).
	if (kind == 2) return std::string(name) + "equipped";
	if (kind == 3 && wear >= 8) return std::string(name) + " fixed" + "3";
	return std::string(name) + " fixed";
}

RepairKindCheck CheckRepairKind(std::uint8_t kind, const rItemRec &rec)
{
	// Class 11 is the firearm class; kinds 1 and 3 stop it, and kind 2 lets it through.
	const bool firearm = rec.Class == 11;
	switch (kind) {
	case 1:
	case 3:
		if (firearm) return { true, false, { "Unable to repair gun", 1000 } };
		// Stop stays false here, so the caller has to look at Refused as well; any uses count
		// other than 0 sets it.
		return { false, rec.UseCount != 0, {} };
	case 2:
		if (rec.Class >= 1 && rec.Class <= 16 && !firearm) return { true, false, { "Repair only firearms", 1000 } };
		return {};
	default:
		return {};
	}
}

bool IsSameWeaponGroup(std::uint8_t a, std::uint8_t b)
{
	// The range test must come first: group() gives 0 for whatever it does not know, so class 12
	// would otherwise match class 1.
	if (a < 1 || a > 10 || b < 1 || b > 10) return false;
	// Classes 5 and 10 both give 2 and match, 4 gives 1 and matches only itself, and the remaining
	// classes share 0.
	const auto group = [](std::uint8_t c) { return c == 4 ? 1 : (c == 5 || c == 10) ? 2 : 0; };
	return group(a) == group(b);
}

bool IsFreeLook(std::uint16_t id)
{
	constexpr std::pair<std::uint16_t, std::uint16_t> kFree[] = { { 10088, 10089 }, { 10110, 10111 }, { 10132, 10132 },
		{ 10134, 10134 }, { 11138, 11139 }, { 11153, 11154 }, { 11159, 11159 }, { 12076, 12076 }, { 12082, 12083 },
		{ 12085, 12088 }, { 14152, 14153 }, { 14157, 14157 }, { 14161, 14161 }, { 14163, 14166 }, { 14168, 14170 },
		{ 15066, 15067 }, { 18058, 18058 } };
	// A single id is stored as a range with equal ends, so one inclusive test serves both forms.
	return std::any_of(std::begin(kFree), std::end(kFree), [id](const auto &r) { return id >= r.first && id <= r.second; });
}

bool ModelGroupsMatch(std::uint8_t target, std::uint8_t design)
{
	// The two arguments are not interchangeable. Target 6 takes design 0 or 6 but not 7, while
	// target 0 takes any design and targets 3 to 5 take none.
	switch (target) {
	case 0: return true;
	case 1:
	case 2:
	case 6:
	case 7: return design == 0 || design == target;
	case 3:
	case 4:
	case 5: return false;
	// These targets accept every design, as the design is not looked at; other unlisted targets
	// accept none.
	default: return target == 10 || target == 12 || target == 14 || target == 15 || target == 16 || target == 17;
	}
}

} // namespace orvel
