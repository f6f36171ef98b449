// The equipment bonus totals of the stat calculator (player state and game rules): item
// effects with their enhancement, refine, inlay and adjustment bonuses, set bonuses, job
// bonuses, the special and level-bonus accessories, written into a character's seven
// equipment bonus values.
#include <algorithm>
#include <array>
#include <cmath>

#include "data/DataTables.h"
#include "rules/EquipTotalsKit.h"
#include "rules/ItemSetRules.h"
#include "rules/RuleActors.h"
#include "rules/RulesLinks.h"
#include "rules/TCalculator.h"

namespace orvel {

namespace equip {

namespace {

// Indexed by refine level 0..10, with larger steps from level 8 on. All entries are even, so the
// halved share that callers take with >> 1 loses nothing: level 9 gives 24 whole or 12 halved.
constexpr std::array<std::int32_t, 11> kRefineBonusTable { 0, 2, 4, 6, 8, 10, 12, 14, 18, 24, 32 };

int SetBonusOfCount(int count)
{
	switch (count) {
	case 1:
		return 1;
	case 2:
		return 3;
	case 3:
		return 5;
	case 4:
		return 9;
	case 5:
		return 15;
	default:
		return 0;
	}
}

} // namespace

bool IsBonusCode(int code)
{
	for (int c : kBonusCodes)
		if (c == code) return true;
	return false;
}

const rItemRec *KnownItem(std::uint16_t id)
{
	if (id == 0 || !FItem || FItem->IndexOfId(id) == 0) return nullptr;
	return &FItem->GetItemRecord(id);
}

std::int32_t RefineBonus(int level)
{
	return level >= 0 && level <= 10 ? kRefineBonusTable[static_cast<std::size_t>(level)] : 0;
}

// Codes outside 0..255 are dropped without an error. Other codes are summed even when they are not
// among kBonusCodes, but the functions that write the totals back read just those.
void Totals::Add(int code, std::int64_t amount)
{
	if (code >= 0 && code < 256)
		v[static_cast<std::size_t>(code)] = calc::Add(v[static_cast<std::size_t>(code)], amount);
}

// Effect values are stored with 100 added, so 115 means +15, 100 nothing and 90 means -10. Two
// counts are kept because enhancement, refine and set bonuses go by bonusCodes, while the inlay
// goes by not250.
PositiveEffects CountPositive(const rItemRec &r)
{
	PositiveEffects n;
	for (std::size_t k = 0; k < 2; ++k) {
		if (r.EffectValue[k] > 100 && IsBonusCode(r.EffectKind[k])) ++n.bonusCodes;
		if (r.EffectValue[k] > 100 && r.EffectKind[k] != 250) ++n.not250;
	}
	return n;
}

std::int32_t InlayBonusOf(std::uint16_t inlayId, const PositiveEffects &n)
{
	const rItemRec *gem = KnownItem(inlayId);
	return gem && gem->Class == 52 ? ByCount(n.not250, 2 * gem->Grade, gem->Grade) : 0;
}

// A group 20 piece joins whichever group is best represented among the other pieces. Another group
// 20 piece raises all twelve counters: with groups 3, 3 and 20 beside it, counter 3 reaches 3 and
// the bonus is 5. Pieces with the same id as this one are not counted.
int WildcardSetBonus(const RuleHuman &c, int slot, std::uint16_t id)
{
	std::array<int, 13> counters {};
	for (int t = 1; t <= 6; ++t) {
		const std::uint16_t other = c.LookItemId(t);
		if (t == slot || other == 0 || other == id) continue;
		const int g = SetNumberOfItem(other);
		if (g == 20) {
			for (int k = 1; k <= 12; ++k)
				++counters[static_cast<std::size_t>(k)];
		} else if (g > 0) {
			// The counters cover groups 1..12, so a higher group other than 20 ends the
			// computation with an exception instead of writing past the array.
			if (g > 12) throw CalcRangeError("set group out of range");
			++counters[static_cast<std::size_t>(g)];
		}
	}
	int most = 0;
	for (int k = 1; k <= 12; ++k)
		most = std::max(most, counters[static_cast<std::size_t>(k)]);
	return SetBonusOfCount(most);
}

// The totals are added to what the bonuses hold now. Callers rely on this: they clear a bonus
// beforehand when the new total is to replace it, and the extra slots have stored their share
// there by the time the look slots are added.
void AddTotalsToBonuses(const TCalculator &calc, RuleHuman &c, const Totals &totals, bool apply)
{
	for (int code : kBonusCodes) {
		const std::int32_t value = calc::ToI32(calc::Add(c.GetAttr(code), totals.At(code)));
		if (code == attr::MaxHpBonus || code == attr::MaxSpBonus) {
			const bool hp = code == attr::MaxHpBonus;
			if (!apply) {
				c.SetEquipBonusField(code, value);
				continue;
			}
			c.SetAttr(code, value);
			// The order matters: the bonus is stored first, the maximum is worked out after it,
			// and the current value is then sent through its setter again under the new maximum.
			c.SetAttr(hp ? attr::MaxHp : attr::MaxSp, hp ? calc.MaxHP(c) : calc.MaxSP(c));
			c.SetAttr(hp ? attr::Hp : attr::Sp, c.GetAttr(hp ? attr::Hp : attr::Sp));
		} else {
			c.SetAttr(code, value, 0);
		}
	}
}

// Overwrites the bonuses instead of adding to them, so it has to run before AddTotalsToBonuses or
// it would erase the look-slot share. Maximum HP and SP are not recomputed here; with passHpSp
// false even their bonuses are left alone.
void SetBonusesToTotals(RuleHuman &c, const Totals &totals, bool passHpSp)
{
	for (int code : kBonusCodes) {
		const std::int32_t value = calc::ToI32(totals.At(code));
		if (code == attr::MaxHpBonus || code == attr::MaxSpBonus) {
			if (passHpSp) c.SetAttr(code, value);
		} else {
			c.SetAttr(code, value, 0);
		}
	}
}

} // namespace equip

using namespace equip;

namespace {

struct AccessoryFlags {
	bool atk = false, def = false, spd = false;
};

// Flags are only switched on, so accessories combine: 25170 with 25171 gives the same flags as
// 25188 alone, and a second copy changes nothing. The atk flag governs Atk and Matk together, the
// def flag Def and Mdef.
AccessoryFlags ScanSpecialAccessories(const RuleHuman &c)
{
	AccessoryFlags f;
	for (int s = 1; s <= 12; ++s) {
		const std::uint16_t id = c.EquipItemId(s);
		if (!KnownItem(id)) continue;
		switch (id) {
		case 25170:
			f.atk = true;
			break;
		case 25171:
			f.spd = true;
			break;
		case 25172:
			f.def = true;
			break;
		case 25188:
			f.atk = f.spd = true;
			break;
		case 25189:
			f.atk = f.def = true;
			break;
		case 25190:
			f.def = f.spd = true;
			break;
		case 25191:
			f.atk = f.def = f.spd = true;
			break;
		default:
			break;
		}
	}
	return f;
}

struct SetBonus {
	int sb = 0;
	int kind6 = 0;
};

SetBonus PlayerSetBonus(const RuleHuman &c, int slot, std::uint16_t id)
{
	SetBonus b;
	const int group = SetNumberOfItem(id);
	if (group == 20) {
		b.sb = WildcardSetBonus(c, slot, id);
		return b;
	}
	int pairs = 0;
	for (int t = 1; t <= 6; ++t) {
		const std::uint16_t other = c.LookItemId(t);
		if (other == 0) continue;
		if (other != id && IsSameSetLow(id, other)) ++b.sb;
		if (group == 6
		    && (other == 21110 || other == 23079 || other == 24127 || other == 10052 || SetNumberOfItem(other) == 20))
			++b.kind6;
		if (IsSameSetHigh(id, other)) ++pairs;
	}
	// One to three matches count as they are, four become 7 and five become 11. The group 6
	// companions are then added on top: four matches and three companions give 7 + 2 = 9.
	if (b.sb == 4)
		b.sb = 7;
	else if (b.sb == 5)
		b.sb = 11;
	if (b.kind6 == 2)
		b.sb += 1;
	else if (b.kind6 == 3)
		b.sb += 2;
	else if (b.kind6 >= 4)
		b.sb += 5;
	// Two or more high-set matches replace the value built so far: an sb of 7 with three matches
	// becomes 4. This count has no id check, so the piece's own slot is tested as well.
	constexpr int kPairBonus[7] = { 0, 0, 2, 4, 6, 14, 22 };
	if (pairs >= 2 && pairs <= 6) b.sb = kPairBonus[pairs];
	return b;
}

} // namespace

// effect counts from 1. Both shares are rounded by adding 0.5 and cutting off: at one half an
// amount of 15 gives 8, at one tenth 14 gives 1. EquipSetTotals asks for effect, enhancement,
// refine, inlay and adjustment separately, so each part is rounded on its own, and summing them
// first could change the result.
std::int32_t TCalculator::JobEquipBonus(std::uint16_t itemId, int effect, const RuleHuman &c, std::int32_t amount) const
{
	const rItemRec *item = KnownItem(itemId);
	if (!item || effect < 1 || effect > 2) return 0;
	const int code = item->EffectKind[static_cast<std::size_t>(effect - 1)];
	const int job = c.GetAttr(attr::Job);
	const auto trunc = [](long double x) { return calc::ToI32(static_cast<std::int64_t>(std::trunc(x))); };
	if (item->Kind == 3 && ((job == 7 && code == attr::AtkBonus) || (job == 9 && code == attr::MatkBonus))
	    && MeetsJobStatRule(c))
		return trunc(amount * 0.5L + 0.5L);
	if (item->Kind >= 1 && item->Kind <= 6
	    && ((job == 8 && (code == attr::DefBonus || code == attr::MdefBonus)) || (job == 10 && code == attr::SpdBonus))
	    && MeetsJobStatRule(c))
		return trunc(amount * 0.1L + 0.5L);
	return 0;
}

// Up to level 100 this is a quarter of the level; above that a power term is added: level 110
// gives 28 + 19.95, rounded to 48. For the player it turns linear at 196, continuing from the 421
// of level 195 by one per level, so 200 gives 426. No player, an empty partner slot or a number
// outside 0..10 gives 0.
std::int32_t TCalculator::LevelBonus(int partner) const
{
	const RulePlayer *player = Links().player;
	if (!player) return 0;
	std::int64_t level = 0;
	if (partner == 0) {
		level = player->GetAttr(attr::TotalLevel);
		if (level >= 196) return calc::ToI32(calc::Add(calc::RoundHalfUp(49 + calc::Power(95, 1.3L)), level - 195));
	} else {
		const RuleHuman *p = partner >= 1 && partner <= 10 ? player->Partner(partner) : nullptr;
		level = p ? static_cast<std::uint8_t>(p->GetAttr(attr::Level)) : 0;
	}
	if (level > 100)
		return calc::ToI32(calc::RoundHalfUp(
		    calc::RoundHalfUp(level / 4.0L) + calc::Power(static_cast<long double>(level - 100), 1.3L)));
	return calc::ToI32(calc::RoundHalfUp(level / 4.0L));
}

void TCalculator::ResetEquipBonuses(RuleHuman *c) const
{
	if (!c) return;
	c->SetAttr(attr::MaxHpBonus, 0);
	c->SetAttr(attr::MaxHp, MaxHP(*c));
	c->SetAttr(attr::Hp, c->GetAttr(attr::Hp));
	c->SetAttr(attr::MaxSpBonus, 0);
	c->SetAttr(attr::MaxSp, MaxSP(*c));
	c->SetAttr(attr::Sp, c->GetAttr(attr::Sp));
	for (int code : { attr::AtkBonus, attr::DefBonus, attr::MatkBonus, attr::MdefBonus, attr::SpdBonus })
		c->SetAttr(code, 0, 0);
}

namespace {

struct Bases {
	std::int64_t atk = 0, matk = 0, spd = 0;
};

// 20 % of each positive base goes to its bonus.
void AddFifthOfBases(Totals &totals, const Bases &bases)
{
	if (bases.atk > 0) totals.Add(attr::AtkBonus, calc::RoundHalfUp(bases.atk * 0.2L));
	if (bases.matk > 0) totals.Add(attr::MatkBonus, calc::RoundHalfUp(bases.matk * 0.2L));
	if (bases.spd > 0) totals.Add(attr::SpdBonus, calc::RoundHalfUp(bases.spd * 0.2L));
}

} // namespace

std::int32_t TCalculator::EquipSetTotals(RuleHuman &c, bool apply, bool withExtraSlots) const
{
	Totals totals;
	const AccessoryFlags flags = ScanSpecialAccessories(c);
	Bases bases;
	// The bonus is cleared before the stat is read, so the base for the 20 % is taken while the
	// bonus is 0 rather than on top of an earlier result.
	if (flags.atk) {
		c.SetAttr(attr::AtkBonus, 0, 0);
		bases.atk = c.GetAttr(attr::Atk);
		c.SetAttr(attr::MatkBonus, 0, 0);
		bases.matk = c.GetAttr(attr::Matk);
	}
	if (flags.def) {
		c.SetAttr(attr::DefBonus, 0, 0);
		c.SetAttr(attr::MdefBonus, 0, 0);
	}
	if (flags.spd) {
		c.SetAttr(attr::SpdBonus, 0, 0);
		bases.spd = c.GetAttr(attr::Spd);
	}
	bool seen = false;
	for (int s = 1; s <= 6; ++s) {
		const RuleEquip worn = c.LookItem(s);
		const rItemRec *r = KnownItem(worn.ItemId);
		if (!r) continue;
		const SetBonus set = PlayerSetBonus(c, s, worn.ItemId);
		seen = true;
		const std::uint16_t id = worn.ItemId;
		const PositiveEffects positive = CountPositive(*r);
		const int positiveBonus = positive.bonusCodes;
		const auto job = [&](int k, std::int32_t amount) { return JobEquipBonus(id, k, c, amount); };
		const bool elementRule
		    = c.GetAttr(attr::Element) == 4 && (c.GetAttr(attr::Job) == 3 || c.GetAttr(attr::Job) == 6);
		for (int k = 1; k <= 2; ++k) {
			const int code = r->EffectKind[static_cast<std::size_t>(k - 1)];
			if (code == 0) continue;
			const std::int32_t v = calc::ToI32(calc::Add(r->EffectValue[static_cast<std::size_t>(k - 1)], -100));
			// Sub-kind 138 reads its first value as a percentage of the current Spd: a stored 120
			// is 20 %, so a Spd of 150 yields a bonus of 30. Its second effect adds no amount
			// here.
			if (r->SubKind == 138) {
				if (k == 1) totals.Add(attr::SpdBonus, calc::RoundHalfUp(c.GetAttr(attr::Spd) * (v / 100.0L)));
			} else {
				totals.Add(code, calc::Add(v, job(k, v)));
				if (r->SubKind == 142 && k == 1 && elementRule) totals.Add(attr::SpdBonus, c.GetAttr(attr::Spd));
			}
			// Cleared because AddTotalsToBonuses adds to the stored bonus. It comes after the Spd
			// reads above, which take the stat as it stood before this clearing.
			if (IsBonusCode(code)) c.SetAttr(code, 0, 0);
			if (k == 1 && (r->SubKind == 138 || (r->SubKind == 142 && elementRule))) c.SetAttr(attr::SpdBonus, 0, 0);
		}
		const auto toPositive = [&](std::int32_t bonus) {
			for (int k = 1; k <= 2; ++k)
				if (r->EffectValue[static_cast<std::size_t>(k - 1)] > 100)
					totals.Add(r->EffectKind[static_cast<std::size_t>(k - 1)], calc::Add(bonus, job(k, bonus)));
		};
		const std::int32_t enhance = worn.Enhance != 0 ? ByCount(positiveBonus, 2 * worn.Enhance, worn.Enhance) : 0;
		if (worn.Enhance != 0) toPositive(enhance);
		const std::int32_t refine = worn.Refine >= 1 && worn.Refine <= 10
		    ? ByCount(positiveBonus, RefineBonus(worn.Refine), RefineBonus(worn.Refine) >> 1)
		    : 0;
		if (worn.Refine >= 1 && worn.Refine <= 10) toPositive(refine);
		const std::int32_t inlay = InlayBonusOf(worn.InlayId, positive);
		if (inlay != 0) toPositive(inlay);
		const int a[3] = { 0, SignedNibbleOf(worn.Adjust, 1), SignedNibbleOf(worn.Adjust, 2) };
		if (worn.Adjust != 0)
			for (int k = 1; k <= 2; ++k)
				if (r->EffectKind[static_cast<std::size_t>(k - 1)] != 0)
					totals.Add(r->EffectKind[static_cast<std::size_t>(k - 1)], calc::Add(a[k], job(k, a[k])));
		if (set.sb != 0) {
			// A piece with a single positive bonus effect gets the whole set bonus on it: an sb of
			// 5 becomes 10, the sum a piece with two such effects receives as 5 + 5.
			const int sb = positiveBonus == 1 ? set.sb * 2 : set.sb;
			for (int k = 1; k <= 2; ++k) {
				if (r->EffectValue[static_cast<std::size_t>(k - 1)] <= 100) continue;
				totals.Add(r->EffectKind[static_cast<std::size_t>(k - 1)], sb);
				if (set.kind6 > 1) break; // only the first positive effect
			}
		}
		for (int k = 1; k <= 2; ++k) {
			if (r->EffectValue[static_cast<std::size_t>(k - 1)] <= 100) continue;
			const int code = r->EffectKind[static_cast<std::size_t>(k - 1)];
			const std::int64_t amount = static_cast<std::int64_t>(r->EffectValue[static_cast<std::size_t>(k - 1)]) - 100
			    + enhance + a[k] + refine + inlay;
			if (flags.atk && code == attr::AtkBonus) bases.atk += amount;
			if (flags.atk && code == attr::MatkBonus) bases.matk += amount;
			if (flags.spd && code == attr::SpdBonus) bases.spd += amount;
		}
	}
	// This must come before the totals are written, because ExtraSlotTotals overwrites the bonuses
	// and AddTotalsToBonuses then adds to them. Passing true makes the HP and SP bonuses of the
	// extra slots part of that.
	const bool extra = withExtraSlots && ExtraSlotTotals(c, true);
	AddFifthOfBases(totals, bases);
	if (!seen && !extra) {
		ResetEquipBonuses(&c);
		return 0;
	}
	AddTotalsToBonuses(*this, c, totals, apply);
	return 0;
}

bool TCalculator::ExtraSlotTotals(RuleHuman &c, bool apply) const
{
	// Slot 12 opens the extra slots: while it is empty, items in slots 1..11 give nothing and the
	// bonuses are reset.
	if (c.EquipItemId(12) == 0) {
		ResetEquipBonuses(&c);
		return false;
	}
	Totals totals;
	const AccessoryFlags flags = ScanSpecialAccessories(c);
	int levelAccessories = 0;
	for (int s = 1; s <= 12; ++s) {
		const std::uint16_t id = c.EquipItemId(s);
		if (id == 25175 || id == 25178 || id == 25179) ++levelAccessories;
	}
	if (flags.atk) {
		c.SetAttr(attr::AtkBonus, 0, 0);
		c.SetAttr(attr::MatkBonus, 0, 0);
	}
	if (flags.def) {
		c.SetAttr(attr::DefBonus, 0, 0);
		c.SetAttr(attr::MdefBonus, 0, 0);
	}
	if (flags.spd) c.SetAttr(attr::SpdBonus, 0, 0);
	// Starts from 0 without the character's stats, which EquipSetTotals already counts; here just
	// the accessory amounts get the 20 %.
	Bases bases;
	bool seen = false;
	for (int s = 1; s <= 12; ++s) {
		const RuleEquip worn = c.EquipItem(s);
		const rItemRec *r = KnownItem(worn.ItemId);
		if (!r) continue;
		if (r->Class == 55 && !FItem->FitsRobotModel(0, worn.ItemId)) continue;
		if (s >= 7 && s <= 11 && Links().accessoryExcluded && Links().accessoryExcluded(c, s)) continue;
		seen = true;
		const PositiveEffects positive = CountPositive(*r);
		const int positiveBonus = positive.bonusCodes;
		for (int k = 1; k <= 2; ++k) {
			const int code = r->EffectKind[static_cast<std::size_t>(k - 1)];
			if (code == 0) continue;
			const std::int32_t v = calc::ToI32(calc::Add(r->EffectValue[static_cast<std::size_t>(k - 1)], -100));
			if (r->SubKind == 138) {
				if (k == 1) totals.Add(attr::SpdBonus, calc::RoundHalfUp(c.GetAttr(attr::Spd) * (v / 100.0L)));
			} else if (r->SubKind != 142) {
				totals.Add(code, v);
			}
			if (IsBonusCode(code)) c.SetAttr(code, 0, 0);
			if (k == 1 && r->SubKind == 138) c.SetAttr(attr::SpdBonus, 0, 0);
		}
		const auto toPositive = [&](std::int32_t bonus) {
			for (std::size_t k = 0; k < 2; ++k)
				if (r->EffectValue[k] > 100) totals.Add(r->EffectKind[k], bonus);
		};
		const std::int32_t enhance = worn.Enhance != 0 ? ByCount(positiveBonus, 2 * worn.Enhance, worn.Enhance) : 0;
		if (worn.Enhance != 0) toPositive(enhance);
		const std::int32_t inlay = InlayBonusOf(worn.InlayId, positive);
		if (inlay != 0) toPositive(inlay);
		const int a[3] = { 0, SignedNibbleOf(worn.Adjust, 1), SignedNibbleOf(worn.Adjust, 2) };
		if (worn.Adjust != 0)
			for (std::size_t k = 0; k < 2; ++k)
				if (r->EffectKind[k] != 0) totals.Add(r->EffectKind[k], a[k + 1]);
		for (std::size_t k = 0; k < 2; ++k) {
			if (r->EffectValue[k] <= 100) continue;
			const std::int64_t amount = static_cast<std::int64_t>(r->EffectValue[k]) - 100 + enhance + a[k + 1] + inlay;
			if (flags.atk && r->EffectKind[k] == attr::AtkBonus) bases.atk += amount;
			if (flags.atk && r->EffectKind[k] == attr::MatkBonus) bases.matk += amount;
			if (flags.spd && r->EffectKind[k] == attr::SpdBonus) bases.spd += amount;
		}
		// The level accessories cancel each other: with two or more worn, same or different, none
		// gives its level bonus. A single one also enters the 20 % base when the matching flag is
		// set, so a level bonus of 48 raises that share by 9.6 before rounding.
		if (levelAccessories == 1) {
			if (worn.ItemId == 25175) {
				c.SetAttr(attr::SpdBonus, 0, 0);
				totals.Add(attr::SpdBonus, LevelBonus(0));
				if (flags.spd) bases.spd += LevelBonus(0);
			} else if (worn.ItemId == 25178) {
				c.SetAttr(attr::AtkBonus, 0, 0);
				totals.Add(attr::AtkBonus, LevelBonus(0));
				if (flags.atk) bases.atk += LevelBonus(0);
			} else if (worn.ItemId == 25179) {
				c.SetAttr(attr::MatkBonus, 0, 0);
				totals.Add(attr::MatkBonus, LevelBonus(0));
				if (flags.atk) bases.matk += LevelBonus(0);
			}
		}
	}
	AddFifthOfBases(totals, bases);
	if (flags.def) {
		totals.Add(attr::DefBonus, 100);
		totals.Add(attr::MdefBonus, 100);
	}
	if (!seen) {
		ResetEquipBonuses(&c);
		return true;
	}
	SetBonusesToTotals(c, totals, apply);
	return true;
}

} // namespace orvel
