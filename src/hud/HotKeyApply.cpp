// The hot-key bar's use of a pending key on a chosen character.
#include "hud/HotKeyApply.h"

#include "hud/IngameWorld.h"
#include "hud/Jarvo_HotKeyForm.h"

namespace orvel {

namespace {

// Finishes a hot-key use once a target is picked. ApplyPendingToTarget and ApplyPendingToSelf
// gather the target's values for HotKeyApplyTo, which checks that a use is still pending, gets a
// verdict from HotKeySkillNeed or HotKeyItemNeed, and then sends or shows a notice. Whatever the
// outcome, the pending key and the cursor are cleared, so one pick answers one key.
constexpr std::uint8_t kApplyItemKind = 23;
constexpr std::uint8_t kApplyUseSub = 20;
constexpr std::uint8_t kApplyChoosing = 7; // the cursor of choosing a target
constexpr HotKeyVerdict kApplyNoHeal { false, "No need to heal", 1200 };
constexpr HotKeyVerdict kApplyNotSelf { false, "Can't use on yourself", 1200 };
constexpr HotKeyVerdict kApplyNotNow { false, "Not needed now", 1500 };
constexpr HotKeyVerdict kApplySend { true, {}, 0 };

} // namespace

HotKeyVerdict HotKeySkillNeed(std::uint8_t targetClass, std::uint8_t sourceSlot, const HotKeyUseTarget &t)
{
	const bool own = sourceSlot == t.slot; // the key's owner is the target itself
	const bool hpShort = t.hp < t.maxHp, spShort = t.sp < t.maxSp;
	switch (targetClass) {
	case 6:
		// Tested before SP, so an owner who is short of SP still gets the self notice.
		if (own) return kApplyNotSelf;
		return spShort ? kApplySend : kApplyNoHeal;
	case 7:
		return hpShort ? kApplySend : kApplyNoHeal;
	case 14:
		if (own) return kApplyNotSelf;
		return hpShort || spShort ? kApplySend : kApplyNoHeal;
	default:
		return kApplySend;
	}
}

HotKeyVerdict HotKeyItemNeed(const std::array<std::uint16_t, 2> &effects, const HotKeyUseTarget &t)
{
	// The first useful effect settles it. A break leaves just the switch, so the second effect
	// still gets its turn: with effects 25 and 26, full HP and 40 of 100 SP, 25 passes and 26
	// sends.
	for (const std::uint16_t effect : effects) {
		switch (effect) {
		case 36:
			return kApplySend;
		case 64:
		case 72:
			// Ends the whole check for the player, even if the second effect would have been of
			// use.
			if (t.self) return { false, "Can't be used by player", 1500 };
			if ((effect == 64 ? t.loyalty : t.petStat2) < 100) return kApplySend;
			break;
		case 25:
			if (t.hp < t.maxHp) return kApplySend;
			break;
		case 26:
			if (t.sp < t.maxSp) return kApplySend;
			break;
		default:
			break;
		}
	}
	return kApplyNotNow;
}

namespace {

void HotKeyApplyTo(TJarvo_HotKeyForm &bar, const HotKeyUseTarget &target, std::int32_t targetId)
{
	IngameWorld &game = Ingame();
	const bool pending = game.Player().BattleState == 0 && game.CursorKind() == kApplyChoosing && bar.PendingId != 0
	    && (bar.PendingKind == HotKeyKind::Item || bar.PendingKind == HotKeyKind::Skill);
	if (!pending) {
		bar.ClearPending();
		return;
	}
	HotKeyVerdict verdict;
	if (bar.PendingKind == HotKeyKind::Skill) {
		verdict = HotKeySkillNeed(game.SkillTargetClass(bar.PendingId), bar.SourceSlot, target);
	} else {
		bar.SourceSlot = 0;
		if (game.ItemSlotOf(bar.PendingId) == 0 || !game.ItemKnown(bar.PendingId)) {
			bar.ClearPending();
			return;
		}
		verdict = HotKeyItemNeed(game.ItemEffectKinds(bar.PendingId), target);
	}
	if (verdict.send) {
		// The send call passes just two numbers, so the target is stored in the bar before it, and
		// the pending id is cleared after it.
		bar.TargetId = targetId;
		bar.TargetKind = target.self ? 2 : 4;
		bar.TargetSlot = target.slot;
		game.Send(kApplyItemKind, kApplyUseSub);
	} else if (!verdict.notice.empty()) {
		game.ShowNotice(verdict.notice, verdict.ms);
	}
	bar.ClearPending();
}

} // namespace

void TJarvo_HotKeyForm::ApplyPendingToTarget()
{
	const std::uint8_t slot = Ingame().ChosenPartnerSlot();
	const std::optional<IngamePartner> partner = Ingame().Partner(slot);
	if (!partner) {
		ClearPending();
		return;
	}
	HotKeyApplyTo(*this,
	    { false, slot, partner->Hp, partner->MaxHp, partner->Sp, partner->MaxSp, partner->Loyalty, partner->PetStat2 },
	    partner->Id);
}

void TJarvo_HotKeyForm::ApplyPendingToSelf()
{
	const IngamePlayer p = Ingame().Player();
	// The two pet values go unread here, since HotKeyItemNeed returns for the player before
	// comparing them.
	HotKeyApplyTo(*this, { true, 0, p.Hp, p.MaxHp, p.Sp, p.MaxSp, 0, 0 }, 0);
}

void TJarvo_HotKeyForm::BeginItemPlacing(std::uint16_t itemId)
{
	PendingId = itemId;
	PendingKind = HotKeyKind::Item;
	// Kind 15 is not the choosing cursor 7, so applying to a target in this state fails the
	// pending test and just clears the item.
	Ingame().SetCursorKind(15);
}

void TJarvo_HotKeyForm::ClearPending()
{
	PendingId = 0;
	PendingKind = HotKeyKind::Empty;
	Ingame().SetCursorKind(0);
}

} // namespace orvel
