// Using a skill from the skill window: in battle for the acting fighter through the battle
// field, outside battle a pending use that the next click on a character sends (51/1).
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/BattleCommandWorld.h"
#include "battle/Zello_BattleMainForm.h"
#include "data/DataTables.h"
#include "features/skills/SkillsHost.h"
#include "features/skills/Zello_SkillForm.h"
#include "rules/SkillUseCheck.h"

namespace orvel {

namespace {

// UseSkillOnTarget passes these two codes to the host's Send once a target has passed its checks.
constexpr std::uint8_t kSkillOutsideKind = 51, kSkillOutsideSub = 1;
constexpr std::uint8_t kStatusSealed = 178, kStatusSpSealed = 181;
constexpr std::uint16_t kBattleOnlySkill = 17011, kOwnerCellSkill = 21087;
constexpr const char *kSealedText = "Can't use when sealed";
// "Can't use it on yourself", stored and shown in Big5.
constexpr const char *kNotOnSelfText = "\xB5\x4C\xAA\x6B\xB9\xEF\xA6\xDB\xA4\x76\xA8\xCF\xA5\xCE";

void SkillUseNotice(std::string_view Text, std::int32_t Ms)
{
	SkillsHostOf()->Notice(Text, Ms);
}

// Gives 0 while the skill table is not loaded, which SkillUseActsOnCharacter then treats as a
// skill that needs no target.
std::uint8_t SkillUseCategory(std::uint16_t Skill)
{
	return FSkill != nullptr ? FSkill->GetSkillByte29(Skill) : 0;
}

// The acting character's own energy (attribute 66, 16-bit).
std::uint16_t SkillUseEnergy(const THuman &Actor) { return static_cast<std::uint16_t>(Actor.GetAttr(66)); }

// The energy, SP and battle-only checks of a character outside battle; false after a refusal.
bool SkillUsePassesResources(std::uint16_t Skill, const THuman &Actor)
{
	// The checks run in a fixed order and stop at the first refusal, so a character short of both
	// energy and SP sees just the energy notice.
	if (!MeetsSkillRequirement(SkillUseEnergy(Actor), Skill)) {
		SkillUseNotice("Low energy", 1200);
		return false;
	}
	if (!HasEnoughSPForSkill(Actor.Sp, Skill, Actor.MaxSp)) {
		SkillUseNotice("Low SP", 1200);
		return false;
	}
	if (Player->FightState == 0 && Skill == kBattleOnlySkill) {
		SkillUseNotice("Can only use in battle", 1200);
		return false;
	}
	return true;
}

bool SkillUseActsOnCharacter(std::uint16_t Skill)
{
	const std::uint8_t c = SkillUseCategory(Skill);
	return c == 6 || c == 7;
}

} // namespace

// A zero PendingSkill means that nothing is pending. PendingActor cannot show this, because 0
// there stands for the player.
void TZello_SkillForm::ClearPending()
{
	PendingSkill = 0;
	PendingActor = 0;
	PendingTargetKind = 0;
	PendingTargetId = 0;
	PendingOwnerId = 0;
}

// Actor is 0 for the player or a partner's party slot, the same numbering UseSkillOnTarget uses to
// find the actor again.
void TZello_SkillForm::StartPending(std::uint16_t Skill, std::uint8_t Actor)
{
	PendingSkill = Skill;
	PendingActor = Actor;
	SkillsHostOf()->SetCursorMode(15);
	if (BattleCommandWorld *w = CmdWorld()) w->SetCursorKind(7);
	Hide();
}

void TZello_SkillForm::CancelSkillTarget()
{
	ClearPending();
	SkillsHostOf()->SetCursorMode(0);
	if (BattleCommandWorld *w = CmdWorld()) w->SetCursorKind(7);
}

// Drops an earlier pending use before looking at the row, so even a click on an invalid line
// cancels it. The presence of a battle field then decides the route.
void TZello_SkillForm::UseSkill(std::int32_t Index)
{
	ClearPending();
	if (Index < 0 || Index >= SkillList->GetCount() || Player == nullptr || FSkill == nullptr) return;
	const std::uint16_t line = LineSkill(Index);
	if (line == 0) return;
	const BattleCommandWorld *w = CmdWorld();
	// A special skill goes into battle as the placeholder, with its real id kept as the second
	// argument so that its record can still be found.
	if (w != nullptr && w->HasField())
		UseSkillInBattle(IsSpecialSkillId(line) ? kSkillPlaceholder : line, line);
	else
		UseSkillOutsideBattle(line);
}

void TZello_SkillForm::UseSkillOutsideBattle(std::uint16_t Skill)
{
	if (Owner == 0) {
		if (FSkill->IsPassiveSkill(Skill)) return SkillUseNotice("Can't use passive skill", 1200);
		if (!SkillUsePassesResources(Skill, *Player)) return;
		// A skill of any other category passes the checks and then does nothing here, without a
		// notice.
		if (SkillUseActsOnCharacter(Skill)) StartPending(Skill, 0);
		return;
	}
	// Only the first four partner numbers use skills from here.
	if (Owner > 4) return;
	// Owner counts partners while PartnerAt and PendingActor take party slots, so the number is
	// converted once and the slot is used from here on.
	const std::uint8_t slot = Player->PartnerSlotByNo(Owner);
	if (slot == 0 || FNpc == nullptr) return;
	const TFollowNpc &partner = Player->PartnerAt(slot);
	// The range test must come before the cast: an Id of 65537 would otherwise be looked up as 1.
	if (partner.Id > 65535 || FNpc->SkillSlotOf(static_cast<std::uint16_t>(partner.Id), Skill) == 0) return;
	if (!SkillUsePassesResources(Skill, partner)) return;
	if (SkillUseActsOnCharacter(Skill)) StartPending(Skill, slot);
}

// Relies on UseSkill having checked that the battle world and the skill table exist; neither is
// tested again here.
void TZello_SkillForm::UseSkillInBattle(std::uint16_t Skill, std::uint16_t LineId)
{
	BattleCommandWorld *w = CmdWorld();
	const std::int32_t slot = w->ActingSlot();
	const auto f = w->Fighter(slot);
	if (!f) return;
	const std::uint16_t recordId = Skill == kSkillPlaceholder ? LineId : Skill;
	const rSkillRec &rec = FSkill->GetSkillRecord(recordId);
	const auto sealed = [&f](std::uint8_t status) { return f->StatusByte1 == status || f->StatusByte2 == status; };
	// While sealed, a skill must be in one of the listed categories and also not be one of the
	// four excluded ids.
	if (sealed(kStatusSealed)) {
		const std::uint8_t c = rec.Byte29;
		const bool categoryOk = c == 1 || c == 2 || c == 10 || c == 11 || c == 12 || c == 13 || c == 20;
		const bool idOk = Skill != 15222 && Skill != 15225 && Skill != 25067 && Skill != 15166;
		if (!categoryOk || !idOk) return SkillUseNotice(kSealedText, 1200);
	}
	// This status blocks a skill with a flat or a percentage SP cost; one that costs no SP goes
	// on.
	if (sealed(kStatusSpSealed) && (rec.SpCost != 0 || rec.SpPercent != 0)) return SkillUseNotice(kSealedText, 1200);
	if (w->CheckSkillConsumable(Skill)) return;
	if (FSkill->IsPassiveSkill(Skill)) return SkillUseNotice("Can't use passive skill", 1200);
	// With an owner set, this skill takes no target click: the fighter whose Id equals OwnerId is
	// searched for in slots 1 to 100 and the skill is sent on its cell. If none matches, the
	// normal choice below is used.
	if (Skill == kOwnerCellSkill && f->OwnerId != 0) {
		for (std::int32_t s = 1; s <= 100; ++s) {
			const auto linked = w->Fighter(s);
			if (!linked || linked->Id != f->OwnerId) continue;
			if (!w->SkillUsable(slot, kOwnerCellSkill) || !w->CellUsable(linked->CellX, linked->CellY)) return;
			if (FSkill->IsSkill14033Group(linked->ChosenSkill)) return SkillUseNotice("Player busy", 2000);
			w->ChooseSkill(kOwnerCellSkill);
			w->SendSkillOnCell(linked->CellX, linked->CellY);
			return;
		}
	}
	// Whether the choice was accepted is read back from the fighter. A ChosenSkill of 0 ends the
	// method with the window still open and the cursor unchanged.
	w->ChooseSkill(Skill);
	const auto after = w->Fighter(slot);
	if (!after || after->ChosenSkill == 0) return;
	std::uint16_t chosen = after->ChosenSkill;
	// The target kind belongs to the real skill, so the placeholder is resolved before
	// IsTargetKind3 is asked.
	if (chosen == kSkillPlaceholder) chosen = w->SpecialSkillId();
	SkillsHostOf()->SetCursorMode(15);
	w->SetCursorKind(7);
	if (Zello_BattleMainForm != nullptr) Zello_BattleMainForm->ShowCommandButtons(false);
	if (FSkill->IsTargetKind3(chosen)) w->DoCommand(slot);
	Hide();
}

void TZello_SkillForm::UseSkillOnTarget(std::uint8_t TargetKind, std::uint32_t TargetId, std::uint32_t OwnerId)
{
	if (PendingSkill == 0 || Player == nullptr) return;
	const auto skill = static_cast<std::uint16_t>(PendingSkill);
	const THuman *actor = PendingActor == 0 ? static_cast<const THuman *>(Player)
	    : PendingActor <= 4                 ? &Player->PartnerAt(PendingActor)
	                                        : nullptr;
	if (actor != nullptr && !MeetsSkillRequirement(SkillUseEnergy(*actor), skill)
	    && !HasEnoughSPForSkill(actor->Sp, skill, actor->MaxSp)) {
		CancelSkillTarget();
		return SkillUseNotice("Low SP", 1200);
	}
	if (SkillUseCategory(skill) == 6) {
		// A partner counts as itself only if both its Id and its owner match, so another player's
		// partner with the same Id is still a valid target.
		const bool self = (OwnerId == 0 && TargetId == Player->Id)
		    || (OwnerId == Player->Id && PendingActor != 0 && TargetId == Player->PartnerAt(PendingActor).Id);
		// Unlike the low SP refusal above, this one keeps the pending use, so the player can click
		// another character.
		if (self) return SkillUseNotice(kNotOnSelfText, 1200);
	}
	PendingTargetKind = TargetKind;
	PendingTargetId = TargetId;
	PendingOwnerId = OwnerId;
	// Send gets just the two codes, so the target has to be in the pending fields before this
	// call.
	SkillsHostOf()->Send(kSkillOutsideKind, kSkillOutsideSub);
}

} // namespace orvel
