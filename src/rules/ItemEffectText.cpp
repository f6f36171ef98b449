// Item effect text (player state and game rules).
#include "rules/ItemEffectText.h"

#include <algorithm>

#include "data/DataTables.h"
#include "rules/ItemSetRules.h"

namespace orvel {

namespace {

// Turns an item's two effects into names, values and text. A stored value is the real one plus
// 100, so 130 means +30 and 100 means no value. BuildItemEffectText works out the bonuses and
// attribute adjustments, keeps the totals for each effect and passes the same figures to
// ItemEffectsText. That function writes them by a style, so windows differ by their style and not
// by code of their own.
constexpr std::int32_t kPlusTable[11] = { 0, 2, 4, 6, 8, 10, 12, 14, 18, 24, 32 };

bool IsStatCode(std::int32_t code)
{
	return code == 25 || code == 26 || code == 207 || code == 208 || code == 210 || code == 211
	    || (code >= 214 && code <= 217);
}

std::string Plus(std::int32_t v) { return "+" + std::to_string(v); }

} // namespace

const char *ItemEffectName(std::int32_t code, EffectNameSet names)
{
	struct Name {
		std::int32_t code;
		const char *name;
		EffectNameSet from; // the smallest set that names it
	};
	using enum EffectNameSet;
	// StallGoods leaves out a code that a smaller set names, so the rank test below cannot serve
	// it; it borrows the StatLines names instead.
	if (names == StallGoods) return code == 36 ? "" : ItemEffectName(code, StatLines);
	static constexpr Name kNames[] = { { 25, "Hp", Stats }, { 26, "Sp", Stats }, { 36, "EXP", Recipe },
		{ 64, "Friend", ItemText }, { 65, "Lives", StatLines }, { 66, "Anger", StatLines },
		{ 70, "Fatigue", StatLines }, { 71, "Hate", StatLines }, { 72, "Trust", ItemText },
		{ 100, "Bulletproof", Stats }, { 207, "MaxHp", Stats }, { 208, "MaxSp", Stats }, { 210, "ATK", Stats },
		{ 211, "DEF", Stats }, { 214, "SPD", Stats }, { 215, "MATK", Stats }, { 216, "MDEF", Stats },
		{ 217, "Shooting", Stats } };
	// The sets grow in the order of the enum, and this comparison relies on that order. EXP starts
	// at Recipe, so ItemText gets an empty name and StatLines gets "EXP".
	for (const Name &n : kNames)
		if (n.code == code) return n.from <= names ? n.name : "";
	return "";
}

std::array<ShownEffect, 2> RecordEffects(const rItemRec &item)
{
	std::array<ShownEffect, 2> shown;
	for (std::size_t e = 0; e < 2; ++e)
		shown[e] = { .Code = item.EffectKind[e], .Stored = item.EffectValue[e] };
	return shown;
}

std::string ItemEffectsText(std::span<const ShownEffect> effects, const EffectTextStyle &style)
{
	std::string text;
	for (const ShownEffect &e : effects) {
		if (e.Code == 250 || (style.SkipsAbsent && e.Code == 0) || (style.Skips73 && e.Code == 73)) continue;
		const std::string_view name = ItemEffectName(e.Code, style.Names);
		if (style.SkipsUnnamed && name.empty()) continue;
		// A stored 100 never shows a value; a stored 0 does so only in a style where it stands for
		// -100.
		const bool hasValue = e.Stored != 100 && (e.Stored != 0 || style.ZeroIsValue);
		if (!hasValue && !style.NameWithoutValue) continue;
		if (!text.empty() && (!name.empty() || !style.SeparatorNeedsName)) text += style.Separator;
		text += name;
		if (!hasValue) continue;
		if (style.TightColon)
			text += ":";
		else if (!name.empty())
			text += ": ";
		// Stored 130 with an adjustment of -3 writes "+27", and stored 80 without one writes
		// "-20". The sum is made in 64 bits so extreme stored values cannot overflow.
		const std::int64_t v = static_cast<std::int64_t>(e.Stored) - 100 + e.Adjust;
		text += v >= 0 ? "+" + std::to_string(v) : "-" + std::to_string(-v);
		const bool percent = style.PercentBySubKind ? (e.SubKind == 113 && e.Code == 36) || (e.SubKind == 119 && e.Code == 100)
		                                            : e.Code == 100;
		if (percent) text += "%";
		text += style.AfterValue;
		// Tested on the stored value before the adjustment: 102 with -5 writes "-3" and is still
		// followed by its bonuses.
		if (e.Stored <= 100) continue;
		for (const std::int32_t bonus : e.Bonus)
			if (bonus > 0) text += Plus(bonus);
	}
	return text;
}

void BuildItemEffectText(std::uint16_t itemId, int forgeLevel, int plusLevel, TItemEffectText &result,
    std::uint8_t attributeByte, std::uint16_t secondItemId)
{
	result = {};
	if (!FItem) return;
	const rItemRec &item = FItem->GetItemRecord(itemId);
	int positiveStats = 0, positiveOthers = 0;
	for (std::size_t k = 0; k < 2; ++k) {
		const std::int32_t code = item.EffectKind[k], stored = item.EffectValue[k];
		// The two counts differ on purpose of use: a raising EXP effect, code 36, counts towards
		// the set bonus but not towards the forge and plus bonuses.
		if (IsStatCode(code) && stored > 100) ++positiveStats;
		if (code != 0 && code != 250 && stored > 100) ++positiveOthers;
	}
	const auto byCount = [](int count, std::int32_t one, std::int32_t two) {
		return count == 1 ? one : count == 2 ? two : 0;
	};
	// Forge level 3 gives +6 with one raising stat, or +3 to each of two; with none there is no
	// bonus.
	if (item.Kind >= 1 && item.Kind <= 5 && forgeLevel > 0)
		result.ForgeBonus = byCount(positiveStats, forgeLevel * 2, forgeLevel);
	if (item.Kind >= 1 && item.Kind <= 6 && plusLevel > 0) {
		// Levels above 10 use the last entry, so level 12 gives 32 for one raising stat and 16
		// each for two.
		const std::int32_t bonus = kPlusTable[std::min(plusLevel, 10)];
		result.PlusBonus = byCount(positiveStats, bonus, bonus / 2);
	}
	if (FItem->IsEquipment(itemId) && secondItemId != 0 && FItem->IsClass52Or54(secondItemId)) {
		const std::int32_t grade = FItem->GetItemRecord(secondItemId).Grade;
		result.SetBonus = byCount(positiveOthers, grade * 2, grade);
	}
	if (attributeByte > 0) {
		// Effect 1 takes the byte as it is; for effect 2 the low half is moved up into the high
		// half's place, so 0x35 is passed as 0x50.
		result.Attr[1] = SignedNibble(attributeByte);
		result.Attr[2] = SignedNibble(static_cast<std::uint8_t>(attributeByte << 4));
	}
	std::array<ShownEffect, 2> shown = RecordEffects(item);
	for (std::size_t i = 1; i <= 2; ++i) {
		const std::int32_t code = item.EffectKind[i - 1], stored = item.EffectValue[i - 1];
		result.Code[i] = code;
		// Set before the skip below, so the text also gets the figures of effects that have no
		// total.
		shown[i - 1].Adjust = result.Attr[i];
		shown[i - 1].Bonus = { result.SetBonus, result.ForgeBonus, result.PlusBonus };
		if (code == 0 || code == 73 || code == 250 || stored == 0 || stored == 100) continue;
		const std::int32_t v = stored - 100 + result.Attr[i];
		result.Total[i] = v;
		if (v != 0) result.Detail[i] = Plus(v);
		result.Base[i] = stored - 100;
		// Only an effect that raises by itself takes bonuses; an attribute adjustment cannot make
		// it qualify.
		if (stored - 100 > 0) {
			if (result.ForgeBonus > 0) {
				result.Total[i] += result.ForgeBonus;
				result.Detail[i] += Plus(result.ForgeBonus);
			}
			if (result.SetBonus != 0) {
				result.Total[i] += result.SetBonus;
				result.Detail[i] += Plus(result.SetBonus);
			}
			// The plus bonus enters the total but not the detail. Stored 110 with adjustment 2,
			// forge 6 and plus 4 gives a total of 22 and the detail "+12+6".
			if (result.PlusBonus > 0) result.Total[i] += result.PlusBonus;
		}
	}
	result.Text = ItemEffectsText(shown, kCraftingEffectStyle);
}

} // namespace orvel
