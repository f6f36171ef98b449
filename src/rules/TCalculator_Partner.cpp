// The equipment bonus totals of a partner (player state and game rules): the player's
// pipeline with the partner's own set rules, no job bonus, and two amplifiers: one from
// a partner item scaled by the bond with the local player, one from a mount booster
// scaled by the partner's lives.
#include <algorithm>
#include <array>
#include <cstdint>

#include "data/DataTables.h"
#include "rules/AccessoryRules.h"
#include "rules/EquipTotalsKit.h"
#include "rules/ItemSetRules.h"
#include "rules/PetBonds.h"
#include "rules/RuleActors.h"
#include "rules/RulesLinks.h"
#include "rules/TCalculator.h"

namespace orvel {

using namespace equip;

namespace {

constexpr bool IsPartnerKind(std::uint8_t kind) { return kind == 4 || kind == 14 || kind == 24; }

std::uint32_t NpcOf(const RuleHuman &p) { return p.NpcId() > 0 ? static_cast<std::uint32_t>(p.NpcId()) : 0; }

bool IsNpc14272Group(const RuleHuman &p)
{
	return p.NpcId() > 0 && p.NpcId() <= 65535 && TFNpc::IsNpc14272Group(static_cast<std::uint16_t>(p.NpcId()));
}

bool WearsExtra(const RuleHuman &p, std::uint16_t id)
{
	for (int s = 1; s <= 12; ++s)
		if (p.EquipItemId(s) == id) return true;
	return false;
}

bool WearsStatCalculator(const RuleHuman &p)
{
	for (int s = 1; s <= 12; ++s) {
		const rItemRec *r = KnownItem(p.EquipItemId(s));
		if (r && r->SubKind == 136) return true;
	}
	return false;
}

// The local player's level of skill 14047, capped at the skill's highest grade.
std::int32_t FixedListSkillLevel()
{
	constexpr std::uint16_t kSkill = 14047;
	const RulePlayer *player = Links().player;
	if (!player || !FSkill || FSkill->IndexOfId(kSkill) == 0) return 0;
	const rSkillRec &skill = FSkill->GetSkillRecord(kSkill);
	if (skill.Key == 0) return 0;
	return std::min<std::int32_t>(player->SkillLevelOfNo(skill.Key), skill.MaxGrade);
}

struct Bond {
	std::int64_t sum = 0; // B
	std::int64_t intimacy = 0;
};

// Partners on the fixed list ignore the stored pet stats: the four good values are each four times
// the player's skill level and hate is 0. Level 10 gives 40 each, a sum of 120 and a third of 40.
Bond BondOf(const RuleHuman &p)
{
	std::int64_t sympathy, trust, intimacy, kindness, hate;
	if (p.NpcId() > 0 && p.NpcId() <= 65535 && TFNpc::IsNpcFixedListA(static_cast<std::uint16_t>(p.NpcId()))) {
		const std::int64_t g = 4 * FixedListSkillLevel();
		sympathy = trust = intimacy = kindness = g;
		hate = 0;
	} else {
		const RulePlayer *player = Links().player;
		sympathy = PetStat(player, p.NpcId(), 1);
		trust = PetStat(player, p.NpcId(), 2);
		intimacy = PetStat(player, p.NpcId(), 3);
		kindness = PetStat(player, p.NpcId(), 4);
		hate = PetStat(player, p.NpcId(), 6);
	}
	Bond b;
	// Hate is ignored below 50 and subtracted in full from there: sympathy 60, kindness 50 and
	// trust 40 give 150 at hate 49 but 100 at hate 50. Intimacy is not part of the sum and travels
	// separately for PartnerItem25117Bonus.
	b.sum = (hate >= 50 ? sympathy + kindness - hate : sympathy + kindness) + trust;
	b.intimacy = intimacy;
	return b;
}

// B / 3 as the double it is kept in.
long double ThirdOfBond(const Bond &b) { return static_cast<double>(b.sum) / 3.0; }

// The divisor is the mount tier, and tier 0 is turned away before the division. The integer
// factors 8, 6 and 4 halve without loss. With factor 8, tier 2, three lives and an amount of 250
// the product is 4 * 3 * 250 = 3000, which gives 30.
std::int32_t MountBoost(const RuleHuman &p, std::uint16_t booster, std::int64_t factor, std::int32_t amount, int divisor)
{
	if ((divisor != 1 && divisor != 2) || !WearsExtra(p, booster)) return 0;
	const std::int64_t product = calc::Mul(calc::Mul(factor / divisor, p.GetAttr(attr::Lives)), amount);
	return calc::ToI32(calc::Round(product / 100.0L));
}

enum class PartnerItem { None, Item25117, StatCalculator, Item25119 };

constexpr int kBoostable[] = { attr::AtkBonus, attr::DefBonus, attr::SpdBonus, attr::MatkBonus, attr::MdefBonus };

// The attribute a boosted bonus code scales from.
int BaseAttrOf(int code)
{
	switch (code) {
	case attr::AtkBonus:
		return attr::Atk;
	case attr::DefBonus:
		return attr::Def;
	case attr::SpdBonus:
		return attr::Spd;
	case attr::MatkBonus:
		return attr::Matk;
	default:
		return attr::Mdef;
	}
}

bool IsBoostable(int code)
{
	for (int c : kBoostable)
		if (c == code) return true;
	return false;
}

// What a partner wears that scales its amounts, found once per computation.
class Amplifiers {
public:
	Amplifiers(const TCalculator &calc, const RuleHuman &p)
	    : calc_(calc)
	    , p_(p)
	{
		// One partner item takes effect even when several are worn: 25117 comes first, then an
		// item of sub-kind 136, then 25119.
		if (WearsExtra(p, 25117))
			item_ = PartnerItem::Item25117;
		else if (WearsStatCalculator(p))
			item_ = PartnerItem::StatCalculator;
		else if (WearsExtra(p, 25119))
			item_ = PartnerItem::Item25119;
		// The order goes from factor 8 to 6 to 4, so the strongest booster worn is the one used.
		for (std::uint16_t id : { 25165, 25164, 25163 })
			if (WearsExtra(p, id)) {
				booster_ = id;
				break;
			}
		tier_ = calc.PartnerMountTier(p);
		if (const rItemRec *mount = KnownItem(p.LookItemId(6)))
			mountCodes_ = { mount->EffectKind[0], mount->EffectKind[1] };
	}

	bool HasItem() const { return item_ != PartnerItem::None; }
	bool HasMount() const { return booster_ != 0 && tier_ != 0; }

	std::int32_t ItemAmp(std::int64_t amount) const
	{
		const std::int32_t x = calc::ToI32(amount);
		switch (item_) {
		case PartnerItem::Item25117:
			return calc_.PartnerItem25117Bonus(p_, x);
		case PartnerItem::StatCalculator:
			return calc_.StatCalculatorBonus(p_, x);
		case PartnerItem::Item25119:
			return calc_.PartnerItem25119Bonus(p_, x);
		default:
			return 0;
		}
	}
	// The tier serves as the divisor: a tier 1 mount boosts one effect in full, a tier 2 mount
	// boosts two effects at half each.
	std::int32_t MountAmp(std::int64_t amount) const
	{
		const std::int32_t x = calc::ToI32(amount);
		switch (booster_) {
		case 25165:
			return calc_.MountBoost25165(p_, x, tier_);
		case 25164:
			return calc_.MountBoost25164(p_, x, tier_);
		case 25163:
			return calc_.MountBoost25163(p_, x, tier_);
		default:
			return 0;
		}
	}
	// The mount effects (the first for tier 1, both for tier 2) that name the code.
	int MountMatches(int code) const
	{
		if (!HasMount() || !IsBoostable(code)) return 0;
		// The count reaches 2 when both effects of a tier 2 mount name the same code, and callers
		// then add the boost twice.
		int n = mountCodes_[0] == code ? 1 : 0;
		if (tier_ == 2 && mountCodes_[1] == code) ++n;
		return n;
	}
	// The boosted codes, once per mount effect naming one.
	template <class F> void ForEachBoostedEffect(F &&f) const
	{
		if (!HasMount()) return;
		for (int e = 0; e < tier_; ++e)
			if (IsBoostable(mountCodes_[static_cast<std::size_t>(e)])) f(mountCodes_[static_cast<std::size_t>(e)]);
	}

	// An amount of a code passed through both amplifiers.
	void Apply(Totals &totals, int code, std::int64_t amount) const
	{
		// Adds just the extra, so the plain amount has to be put into the totals separately. Both
		// amplifiers work on that same plain amount; neither multiplies the other's result. The
		// item covers AtkBonus and MatkBonus alone.
		if (HasItem() && (code == attr::AtkBonus || code == attr::MatkBonus)) totals.Add(code, ItemAmp(amount));
		for (int n = MountMatches(code); n > 0; --n)
			totals.Add(code, MountAmp(amount));
	}

	// The bonuses the amplifiers replace start from 0.
	void ClearAmplifiedBonuses(RuleHuman &c) const
	{
		if (HasItem()) {
			c.SetAttr(attr::AtkBonus, 0, 0);
			c.SetAttr(attr::MatkBonus, 0, 0);
		}
		ForEachBoostedEffect([&](int code) { c.SetAttr(code, 0, 0); });
	}

private:
	// Held by reference, so both must outlive this object. Which item, booster and mount apply is
	// settled at construction, but bond and lives are read at each call.
	const TCalculator &calc_;
	const RuleHuman &p_;
	PartnerItem item_ = PartnerItem::None;
	std::uint16_t booster_ = 0;
	int tier_ = 0;
	std::array<int, 2> mountCodes_ {};
};

void ZeroBonusFields(RuleHuman &c)
{
	for (int code : kBonusCodes)
		c.SetEquipBonusField(code, 0);
}

struct PartnerSet {
	int sb = 0;
	int group6 = 0; // the group-6 count
	// For partners other than npc 12009 a group 6 piece takes group6Value in place of sb; for npc
	// 12009 the group 6 count is already worked into sb.
	int group6Value = 0;
	int pairing = 0; // P
};

PartnerSet PartnerSetBonus(const RuleHuman &c, int slot, std::uint16_t id)
{
	PartnerSet b;
	const std::uint32_t npc = NpcOf(c);
	const int group = SetNumberOfItem(id);
	if (IsPairedItemForPet(npc, id))
		for (int t = 1; t <= 6; ++t) {
			const std::uint16_t other = c.LookItemId(t);
			if (t != slot && other != 0 && other != id && IsPairedItem(id, other)) ++b.pairing;
		}
	if (group == 20) {
		b.sb = WildcardSetBonus(c, slot, id);
		return b;
	}
	bool group6Worn = false;
	for (int t = 1; t <= 6; ++t)
		if (c.LookItemId(t) != 0 && SetNumberOfItem(c.LookItemId(t)) == 6) group6Worn = true;
	int petSet = 0;
	int pairs = 0;
	for (int t = 1; t <= 6; ++t) {
		const std::uint16_t other = c.LookItemId(t);
		if (other == 0) continue;
		const int otherGroup = SetNumberOfItem(other);
		if (other != id && IsSameSetLow(id, other)) ++b.sb;
		if (IsSetItemForPet(npc, other)) ++petSet;
		if (group6Worn) {
			// For a piece outside group 6, a group 20 piece is added and taken away again at once,
			// so it leaves the count unchanged; for a piece of group 6 it counts. The piece's own
			// slot takes part as well.
			if (IsSet6OrWildItem(other) || otherGroup == 20) ++b.group6;
			if (b.group6 != 0 && group != 6 && otherGroup == 20) --b.group6;
		}
		if (IsSameSetHigh(id, other)) ++pairs;
	}
	if (b.sb == 4)
		b.sb = 7;
	else if (b.sb == 5)
		b.sb = 11;
	// The steps add up: three pieces of the partner's own set give 1, four or five give 2 and six
	// give 4. The piece itself must belong to that set.
	if (IsSetItemForPet(npc, id)) {
		if (petSet >= 3) b.sb += 1;
		if (petSet >= 4) b.sb += 1;
		if (petSet >= 6) b.sb += 2;
	}
	if (npc == 12009) {
		if (b.group6 == 2)
			b.sb += 3;
		else if (b.group6 == 3)
			b.sb += 5;
		else if (b.group6 >= 4)
			b.sb += 11;
	} else {
		constexpr int kGroup6Value[7] = { 0, 0, 2, 4, 8, 12, 16 };
		b.group6Value = b.group6 >= 2 && b.group6 <= 6 ? kGroup6Value[b.group6] : 0;
	}
	constexpr int kPetPairBonus[7] = { 0, 0, 2, 6, 10, 18, 30 };
	constexpr int kPairBonus[7] = { 0, 0, 2, 4, 6, 14, 22 };
	// Replaces everything gathered in sb, including the set steps above. Five matches give 18 for
	// the partner's own high set and 14 otherwise; below two matches sb stays.
	if (pairs >= 2 && pairs <= 6) b.sb = IsHighSetItemForPet(npc, id) ? kPetPairBonus[pairs] : kPairBonus[pairs];
	return b;
}

bool Positive(const rItemRec &r, int k) { return r.EffectValue[static_cast<std::size_t>(k - 1)] > 100; }
int CodeOf(const rItemRec &r, int k) { return r.EffectKind[static_cast<std::size_t>(k - 1)]; }

// The effect amounts of one item; a stored value of 0 counts as absent too.
void AddPartnerEffects(RuleHuman &c, const rItemRec &r, Totals &totals)
{
	for (int k = 1; k <= 2; ++k) {
		const int code = CodeOf(r, k);
		const std::int32_t stored = r.EffectValue[static_cast<std::size_t>(k - 1)];
		// Without this check a stored 0 would be read as -100, since amounts are kept with 100
		// added.
		if (code == 0 || stored == 0) continue;
		const std::int32_t v = calc::ToI32(calc::Add(stored, -100));
		if (r.SubKind == 138) {
			if (k == 1) totals.Add(attr::SpdBonus, calc::RoundHalfUp(c.GetAttr(attr::Spd) * (v / 100.0L)));
		} else {
			totals.Add(code, v);
		}
		if (IsBonusCode(code)) c.SetAttr(code, 0, 0);
		if (k == 1 && r.SubKind == 138) c.SetAttr(attr::SpdBonus, 0, 0);
	}
}

// The bonuses of one item that both the worn and the extra slots give: enhancement, an
// optional refine and the inlay; answers the enhancement bonus and the two adjustments.
struct ItemBonuses {
	std::int32_t enhance = 0;
	std::array<int, 3> adjust {};
};

ItemBonuses AddItemBonuses(
    const rItemRec &r, const RuleEquip &worn, bool withRefine, const Amplifiers &amps, Totals &totals)
{
	ItemBonuses out;
	const PositiveEffects positive = CountPositive(r);
	const auto toPositive = [&](std::int32_t bonus, bool amplified) {
		for (int k = 1; k <= 2; ++k) {
			if (!Positive(r, k)) continue;
			totals.Add(CodeOf(r, k), bonus);
			if (amplified) amps.Apply(totals, CodeOf(r, k), bonus);
		}
	};
	if (worn.Enhance != 0) {
		out.enhance = ByCount(positive.bonusCodes, 2 * worn.Enhance, worn.Enhance);
		// Enhancement is left unamplified here because AddAdjustmentAndAmplifiedEffects amplifies
		// it together with the effect and the adjustment; passing true would count it twice.
		toPositive(out.enhance, false);
	}
	if (withRefine && worn.Refine >= 1 && worn.Refine <= 10)
		toPositive(ByCount(positive.bonusCodes, RefineBonus(worn.Refine), RefineBonus(worn.Refine) >> 1), true);
	if (const std::int32_t inlay = InlayBonusOf(worn.InlayId, positive); inlay != 0) toPositive(inlay, true);
	out.adjust = { 0, SignedNibbleOf(worn.Adjust, 1), SignedNibbleOf(worn.Adjust, 2) };
	return out;
}

void AddAdjustmentAndAmplifiedEffects(
    const rItemRec &r, const RuleEquip &worn, const ItemBonuses &b, const Amplifiers &amps, Totals &totals)
{
	int atkEffect = 0, matkEffect = 0;
	if (worn.Adjust != 0)
		for (int k = 1; k <= 2; ++k) {
			if (CodeOf(r, k) != 0) totals.Add(CodeOf(r, k), b.adjust[static_cast<std::size_t>(k)]);
			if (Positive(r, k) && CodeOf(r, k) == attr::AtkBonus && atkEffect == 0) atkEffect = k;
			if (Positive(r, k) && CodeOf(r, k) == attr::MatkBonus && matkEffect == 0) matkEffect = k;
		}
	// Effect, enhancement and adjustment go through an amplifier as one sum and are rounded once.
	// The plain parts enter the totals elsewhere, so this loop adds only the extra.
	for (int k = 1; k <= 2; ++k) {
		if (!Positive(r, k)) continue;
		const int code = CodeOf(r, k);
		const std::int64_t v = static_cast<std::int64_t>(r.EffectValue[static_cast<std::size_t>(k - 1)]) - 100;
		if (amps.HasItem() && (code == attr::AtkBonus || code == attr::MatkBonus)) {
			const int a = k == atkEffect ? b.adjust[1] : k == matkEffect ? b.adjust[2] : 0;
			totals.Add(code, amps.ItemAmp(v + b.enhance + a));
		}
		for (int n = amps.MountMatches(code); n > 0; --n)
			totals.Add(code, amps.MountAmp(v + b.enhance + b.adjust[static_cast<std::size_t>(k)]));
	}
}

} // namespace

std::int32_t PlayerFixedListSkillLevel() { return FixedListSkillLevel(); }

// The result is the extra, in percent of the amount: a bond sum of 240 has a third of 80, so an
// amount of 50 gives 40. The npc 14272 group skips the bond and gets the full amount.
std::int32_t TCalculator::StatCalculatorBonus(const RuleHuman &p, std::int32_t amount) const
{
	if (!WearsStatCalculator(p)) return 0;
	if (IsNpc14272Group(p)) return calc::ToI32(calc::Round(amount));
	return calc::ToI32(calc::Round(amount * ThirdOfBond(BondOf(p)) / 100));
}

// A fifth of the intimacy joins the third of the bond: intimacy 60 and a sum of 240 make 12 + 80 =
// 92 %, so an amount of 50 gives 46. The npc 14272 group gets a fixed 120 %, here 60.
std::int32_t TCalculator::PartnerItem25117Bonus(const RuleHuman &p, std::int32_t amount) const
{
	if (!WearsExtra(p, 25117)) return 0;
	if (IsNpc14272Group(p)) return calc::ToI32(calc::Round(amount * 120 / 100.0L));
	const Bond b = BondOf(p);
	return calc::ToI32(calc::Round((b.intimacy / 5.0L + ThirdOfBond(b)) * amount / 100));
}

// Half the rate of StatCalculatorBonus, halved before the single rounding: a bond sum of 240 and
// an amount of 50 give 20. In the npc 14272 group an amount of 25 is 12.5, and the tie goes to the
// even 12.
std::int32_t TCalculator::PartnerItem25119Bonus(const RuleHuman &p, std::int32_t amount) const
{
	if (!WearsExtra(p, 25119)) return 0;
	if (IsNpc14272Group(p)) return calc::ToI32(calc::Round(amount / 2.0L));
	return calc::ToI32(calc::Round(amount * ThirdOfBond(BondOf(p)) / 100 / 2));
}

// The factor is the percentage per life at tier 1. With three lives and an amount of 200 this
// booster adds 48, 25164 adds 36 and 25163 adds 24; tier 2 halves each.
std::int32_t TCalculator::MountBoost25165(const RuleHuman &p, std::int32_t amount, int divisor) const
{
	return MountBoost(p, 25165, 8, amount, divisor);
}

std::int32_t TCalculator::MountBoost25164(const RuleHuman &p, std::int32_t amount, int divisor) const
{
	return MountBoost(p, 25164, 6, amount, divisor);
}

std::int32_t TCalculator::MountBoost25163(const RuleHuman &p, std::int32_t amount, int divisor) const
{
	return MountBoost(p, 25163, 4, amount, divisor);
}

int TCalculator::PartnerMountTier(const RuleHuman &p) const
{
	const std::uint16_t mount = p.LookItemId(6);
	if ((mount >= 25025 && mount <= 25029) || (mount >= 25131 && mount <= 25135)) return 1;
	if (mount >= 25047 && mount <= 25051) return 2;
	return 0;
}

std::int32_t TCalculator::PartnerEquipSetTotals(RuleHuman &c, bool apply, bool withExtraSlots) const
{
	Totals totals;
	if (!IsPartnerKind(c.Kind())) {
		ZeroBonusFields(c);
		return 0;
	}
	const Amplifiers amps(*this, c);
	if (amps.HasItem()) {
		// The bonus is set to 0 before the stat is read, so the amplifier works on the stat while
		// its bonus is 0. The stat itself is amplified here and not again for the extra slots,
		// where just the accessory amounts are.
		c.SetAttr(attr::AtkBonus, 0, 0);
		totals.Add(attr::AtkBonus, amps.ItemAmp(c.GetAttr(attr::Atk)));
		c.SetAttr(attr::MatkBonus, 0, 0);
		totals.Add(attr::MatkBonus, amps.ItemAmp(c.GetAttr(attr::Matk)));
	}
	amps.ForEachBoostedEffect([&](int code) {
		c.SetAttr(code, 0, 0);
		totals.Add(code, amps.MountAmp(c.GetAttr(BaseAttrOf(code))));
	});
	const std::uint32_t npc = NpcOf(c);
	bool seen = false;
	for (int s = 1; s <= 6; ++s) {
		const RuleEquip worn = c.LookItem(s);
		const rItemRec *r = KnownItem(worn.ItemId);
		if (!r) continue;
		const PartnerSet set = PartnerSetBonus(c, s, worn.ItemId);
		seen = true;
		AddPartnerEffects(c, *r, totals);
		const ItemBonuses b = AddItemBonuses(*r, worn, true, amps, totals);
		AddAdjustmentAndAmplifiedEffects(*r, worn, b, amps, totals);
		if (set.sb > 0) {
			const int sb = CountPositive(*r).bonusCodes == 1 ? set.sb * 2 : set.sb;
			const bool ownGroup6 = SetNumberOfItem(worn.ItemId) == 6;
			for (int k = 1; k <= 2; ++k) {
				if (!Positive(*r, k)) continue;
				// A group 6 piece puts its value on its first positive effect alone. The doubling
				// above reaches it just for npc 12009, as group6Value is added unchanged.
				if (ownGroup6) {
					totals.Add(CodeOf(*r, k), npc == 12009 ? sb : set.group6Value);
					break;
				}
				totals.Add(CodeOf(*r, k), sb);
				if (npc == 12009 && set.group6 > 1) break;
			}
		}
		// Pairing goes to the first effect only and bypasses the amplifiers. Kind 2 gets 6 and
		// kind 5 gets 4 whatever the count; other kinds get the number of paired pieces.
		if (set.pairing > 0 && Positive(*r, 1))
			totals.Add(CodeOf(*r, 1), r->Kind == 2 ? 6 : r->Kind == 5 ? 4 : set.pairing);
	}
	// PartnerExtraSlotTotals overwrites the bonuses, so it must finish before AddTotalsToBonuses
	// adds the look-slot totals.
	const bool extra = withExtraSlots && PartnerExtraSlotTotals(c, true);
	if (!seen && !extra) {
		ResetEquipBonuses(&c);
		return 0;
	}
	AddTotalsToBonuses(*this, c, totals, apply);
	return 0;
}

// The partner's maximum HP and SP bonuses are passed on whatever apply says.
bool TCalculator::PartnerExtraSlotTotals(RuleHuman &c, bool) const
{
	if (c.EquipItemId(12) == 0) {
		ResetEquipBonuses(&c);
		return false;
	}
	if (!IsPartnerKind(c.Kind())) {
		ZeroBonusFields(c);
		return false;
	}
	Totals totals;
	const Amplifiers amps(*this, c);
	int levelAccessories = 0;
	for (int s = 1; s <= 12; ++s) {
		const std::uint16_t id = c.EquipItemId(s);
		if (id == 25175 || id == 25178 || id == 25179) ++levelAccessories;
	}
	amps.ClearAmplifiedBonuses(c);
	// Finds which of the player's ten partners this character is, by id, because LevelBonus goes
	// by slot number. It stays 0 without a match, and LevelBonus(0) then uses the player's total
	// level.
	int partnerSlot = 0;
	if (const RulePlayer *player = Links().player; player && c.Id() != 0)
		for (int i = 1; i <= 10 && partnerSlot == 0; ++i)
			if (const RuleHuman *p = player->Partner(i); p && p->Id() == c.Id()) partnerSlot = i;
	const auto &excluded = Links().accessoryExcluded;
	bool seen = false;
	for (int s = 1; s <= 12; ++s) {
		const RuleEquip worn = c.EquipItem(s);
		const rItemRec *r = KnownItem(worn.ItemId);
		if (!r) continue;
		if (r->Class == 55 && !FItem->FitsRobotModel(NpcOf(c), worn.ItemId)) continue;
		if (s >= 7 && s <= 11
		    && (IsDuplicateAccessory(c, s) || IsOutrankedAccessory(c, s) || (excluded && excluded(c, s))))
			continue;
		seen = true;
		AddPartnerEffects(c, *r, totals);
		const ItemBonuses b = AddItemBonuses(*r, worn, false, amps, totals);
		AddAdjustmentAndAmplifiedEffects(*r, worn, b, amps, totals);
		if (levelAccessories != 1) continue;
		int code = 0;
		if (worn.ItemId == 25175)
			code = attr::SpdBonus;
		else if (worn.ItemId == 25178)
			code = attr::AtkBonus;
		else if (worn.ItemId == 25179)
			code = attr::MatkBonus;
		if (code == 0) continue;
		const std::int32_t bonus = LevelBonus(partnerSlot);
		c.SetAttr(code, 0, 0);
		totals.Add(code, bonus);
		amps.Apply(totals, code, bonus);
	}
	// Unlike the player's version this answers false when no item counted, so with no look item
	// counted either the caller resets the bonuses instead of adding to them.
	if (!seen) {
		ResetEquipBonuses(&c);
		return false;
	}
	SetBonusesToTotals(c, totals, true);
	return true;
}

std::uint32_t PartnerExpItemGain(const TCalculator &Calc, std::int32_t Percent, std::uint32_t PartnerExp,
    std::uint8_t PartnerLevel)
{
	const std::int64_t base = Calc.TotalExpOfLevel(PartnerLevel, false);
	// At level 255 the next level would wrap to 0 in eight bits, so the step is taken as 0.
	const std::int64_t next = PartnerLevel < 255 ? Calc.ExpOfLevel(static_cast<std::uint8_t>(PartnerLevel + 1), false) : 0;
	// A level without a step to the next one gains nothing but the least.
	const double into = next != 0 ? static_cast<double>(static_cast<std::int64_t>(PartnerExp) - base) / static_cast<double>(next) : 0.0;
	// The percentage is added to the progress within the level. With a level total of 1000, a step
	// of 400, 1100 EXP and 25 percent, (0.25 + 0.25) * 400 puts the partner at 1200, a gain of
	// 100.
	const double raised = (static_cast<double>(Percent) / 100.0 + into) * static_cast<double>(next);
	// Converting a double outside the 64-bit range is undefined, hence the clamp before the cast.
	const std::int64_t reached = base + static_cast<std::int64_t>(std::clamp(raised, -4.0e18, 4.0e18));
	const std::int64_t gain = reached - static_cast<std::int64_t>(PartnerExp);
	return gain <= 0 ? 1U : static_cast<std::uint32_t>(std::min<std::int64_t>(gain, 0xFFFFFFFF));
}

bool PartnerExpFits(const TCalculator &Calc, std::uint8_t PlayerLevel, std::uint8_t PlayerRebirths,
    std::uint32_t Gain, std::uint32_t PartnerExp, std::uint8_t PartnerLevel)
{
	const int total = TotalLevel(PlayerLevel, PlayerRebirths);
	if (PartnerLevel > total) return false;
	// The sum is formed in 64 bits and then capped, since a 32-bit sum could wrap to a small value
	// and pass the checks below.
	const std::uint64_t reached = static_cast<std::uint64_t>(PartnerExp) + Gain;
	const std::uint32_t sum = static_cast<std::uint32_t>(std::min<std::uint64_t>(reached, 0xFFFFFFFF));
	// Needed because LevelOfExp answers at most 195 without rebirth: for a partner level with the
	// player at 195 or more, reaching the next level's total would go unnoticed by the last check.
	if (PartnerLevel == total && PartnerLevel < 255
	    && sum >= Calc.TotalExpOfLevel(static_cast<std::uint8_t>(PartnerLevel + 1), false))
		return false;
	return Calc.LevelOfExp(sum, false, 1) <= total;
}

} // namespace orvel
