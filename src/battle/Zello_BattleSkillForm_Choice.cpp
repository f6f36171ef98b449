// The battle skill window's choice of a row and the five remembered skills per fighter.
#include <algorithm>
#include <string>

#include "battle/BattleCommandWorld.h"
#include "battle/Zello_BattleMainForm.h"
#include "battle/Zello_BattleSkillForm.h"
#include "rules/SkillUseCheck.h"

namespace orvel {

namespace {

// Turns a click on a skill row into the commanding fighter's choice, and keeps five remembered
// skills for each kind of fighter. Both click handlers resolve the row to an id, pass it through
// RefusedBeforeChoice and end in ChooseFromRow. RememberSkill reloads the slots from the shared
// record, moves the used skill to the front, saves partner slots back and redraws the recent list.
// Slot arrays here count from 1 and leave element 0 unused, while the record's arrays count from
// 0, so copies between them shift by one.
constexpr std::uint8_t kSealed = 178;
constexpr std::uint8_t kSpSealed = 181;
constexpr std::uint16_t kOwnerCellSkill = 21087;
constexpr const char *kSealedNotice = "Can't use when sealed";

bool IsSkill12512Group(std::uint32_t Id) { return (Id >= 12512 && Id <= 12514) || (Id >= 13512 && Id <= 13514); }
bool IsSkill14033Group(std::uint32_t Id) { return Id == 14033 || Id == 14052 || Id == 14060; }

bool NpcHasSkill(const std::optional<std::array<std::uint16_t, 6>> &Skills, std::uint16_t Id)
{
	return Skills && std::find(Skills->begin(), Skills->end(), Id) != Skills->end();
}

// The level shown for a partner's remembered skill: its grade of that NPC skill, replaced by
// the equipment's level when that is non-zero; 0 when the partner has neither.
std::uint8_t PartnerSkillLevel(const BattleCommandWorld &W, std::int32_t PartnerSlot, std::uint16_t Id,
    const std::optional<std::array<std::uint16_t, 6>> &Skills, const CmdPartner &P, bool &Allowed)
{
	// A basic command counts as level 1 for any partner. Otherwise equipment replaces the grade
	// and is not added to it: grade 3 with equipment level 5 gives 5, and grade 3 with equipment
	// level 0 stays 3.
	Allowed = true;
	if (IsBasicCommand(Id)) return 1;
	std::uint8_t level = 0;
	bool own = false;
	if (Skills)
		for (std::size_t i = 0; i < 6; ++i)
			if ((*Skills)[i] == Id) {
				own = true;
				level = P.Grades[i];
				break;
			}
	const std::uint8_t equip = W.EquipSkillLevel(PartnerSlot, Id);
	if (equip != 0) level = equip;
	// Kept apart from the level because an own skill may have grade 0 and still be allowed.
	Allowed = own || equip != 0;
	return level;
}

} // namespace

// ---- Row clicks.

bool TZello_BattleSkillForm::RefusedBeforeChoice(const CmdFighter &F, std::uint16_t Id)
{
	// Returns true when the choice must stop. The callers have already checked that the world
	// exists, so it is used here without a test.
	BattleCommandWorld *w = CmdWorld();
	// The placeholder has no record of its own here, so the type and cost come from the real
	// special skill. The later checks still receive the placeholder id.
	const CmdSkill rec = Id == SpecialSkillPlaceholder ? w->Skill(w->SpecialSkillId()) : w->Skill(Id);
	if (F.StatusByte1 == kSealed || F.StatusByte2 == kSealed) {
		const std::uint8_t t = rec.Type;
		// Under this status a skill needs both a listed type and an id outside the four
		// exceptions: type 1 passes with most ids, but type 1 with id 15222 is refused.
		const bool typeOk = t == 1 || t == 2 || t == 10 || t == 11 || t == 12 || t == 13 || t == 20;
		const bool idOk = Id != 15222 && Id != 15225 && Id != 25067 && Id != 15166;
		if (!typeOk || !idOk) {
			w->Notice(kSealedNotice, 1200);
			return true;
		}
	}
	// This status blocks only skills with a cost; one whose Sp and Percent are both 0 goes on to
	// the next checks.
	if ((F.StatusByte1 == kSpSealed || F.StatusByte2 == kSpSealed) && (rec.Sp != 0 || rec.Percent != 0)) {
		w->Notice(kSealedNotice, 1200);
		return true;
	}
	// A true result means refusal, and no notice is raised from here.
	if (w->CheckSkillConsumable(Id)) return true;
	if (w->IsPassiveSkill(Id)) {
		w->Notice("Can't use passive skill", 1200);
		return true;
	}
	return false;
}

void TZello_BattleSkillForm::SkillListClick(std::int32_t Index)
{
	BattleCommandWorld *w = CmdWorld();
	if (w == nullptr || Index < 0 || Index >= SkillList->GetCount()) return;
	const std::uint16_t id = RowSkill(*SkillList, Index, true);
	const std::int32_t slot = w->CommandingSlot();
	const auto f = w->Fighter(slot);
	if (!f || RefusedBeforeChoice(*f, id)) return;
	// This skill needs no target click: it is sent straight to the cell of the fighter whose Id
	// equals the commanding fighter's OwnerId. If no such fighter is among slots 1 to 100, the
	// click falls through to the ordinary choice below.
	if (id == kOwnerCellSkill) {
		for (std::int32_t s = 1; s <= 100; ++s) {
			const auto g = w->Fighter(s);
			// OwnerId 0 means no owner, so it must not match a fighter whose Id is also 0.
			if (!g || g->Id != f->OwnerId || f->OwnerId == 0) continue;
			// Both tests come before ChooseSkill, so a refused cell leaves the fighter's choice as
			// it was.
			if (!w->SkillUsable(slot, kOwnerCellSkill) || !w->CellUsable(g->CellX, g->CellY)) return;
			if (IsSkill14033Group(g->ExtraStatus2)) {
				w->Notice("Player busy", 2000);
				return;
			}
			w->ChooseSkill(kOwnerCellSkill);
			w->SendSkillOnCell(g->CellX, g->CellY);
			return;
		}
	}
	ChooseFromRow(id, true);
}

void TZello_BattleSkillForm::RecentListClick(std::int32_t Index)
{
	BattleCommandWorld *w = CmdWorld();
	if (w == nullptr || Index < 0 || Index >= RecentList->GetCount()) return;
	const std::uint16_t id = RowSkill(*RecentList, Index, false);
	const auto f = w->Fighter(w->CommandingSlot());
	if (!f || RefusedBeforeChoice(*f, id)) return;
	ChooseFromRow(id, false);
}

void TZello_BattleSkillForm::ChooseFromRow(std::uint16_t Id, bool FromSkillList)
{
	BattleCommandWorld *w = CmdWorld();
	const std::int32_t slot = w->CommandingSlot();
	w->ChooseSkill(Id);
	// The fighter is read again because the choice may not have been taken. With ChosenSkill still
	// 0, the window stays open and the command buttons are left alone.
	const auto after = w->Fighter(slot);
	if (!after || after->ChosenSkill == 0) return;
	std::uint16_t chosen = after->ChosenSkill;
	// The placeholder stands for the player's real special skill from here on.
	if (chosen == SpecialSkillPlaceholder) chosen = w->SpecialSkillId();
	TZello_BattleMainForm *bar = Zello_BattleMainForm;
	if (bar != nullptr) bar->ShowCommandButtons(false);
	// Without a main form the commanding slot stands in, so the two slots compare equal and the
	// branch for differing slots is skipped.
	const std::int32_t barSlot = bar != nullptr ? bar->CommandSlot : slot;
	const bool targetKind3 = w->Skill(chosen).TargetKind == 3;
	// Example: with the bar on slot 1 and slot 3 commanding, a kind 3 skill from the full list is
	// cancelled, while the same skill from the recent list is commanded at once. When the slots
	// agree, only kind 3 is commanded here; other kinds just close the window.
	if (slot != barSlot) {
		if (FromSkillList && targetKind3) {
			w->CancelSkillChoice();
			if (bar != nullptr) bar->ShowCommandButtons(true);
			w->Notice("Can't use on this target", 1500);
			return;
		}
		w->DoCommand(barSlot);
	} else if (targetKind3) {
		w->DoCommand(barSlot);
	}
	Hide();
}

// ---- Remembered skills.

void TZello_BattleSkillForm::LoadFighterSkillSlots()
{
	SkillRecordSlots *memory = SkillRecord();
	if (memory == nullptr) return;
	SkillRecordSlots &record = *memory;
	// Partner records are synchronised before the copy, so the window takes over their updated
	// state.
	record.SyncPartnerSlots();
	const BattleCommandWorld *w = CmdWorld();
	const auto f = w != nullptr ? w->Fighter(w->CommandingSlot()) : std::nullopt;
	if (!f) return;
	// Only the group belonging to the commanding fighter's kind is refreshed; the other arrays
	// keep what they held.
	if (f->Kind == kCmdPlayer)
		std::copy(record.PlayerSlots.begin(), record.PlayerSlots.end(), PlayerSlots.begin() + 1);
	else if (f->Kind == kCmdPartner)
		std::copy(record.SecondFrameSlots.begin(), record.SecondFrameSlots.end(), SecondFrameSlots.begin() + 1);
	else if (f->Kind == kCmdExtra)
		for (std::size_t r = 0; r < 10; ++r) {
			PartnerSlots[r + 1].PartnerId = record.Partners[r].PartnerId;
			for (std::size_t i = 0; i < 5; ++i)
				PartnerSlots[r + 1].Skills[i + 1] = record.Partners[r].Skills[i];
		}
}

void TZello_BattleSkillForm::SaveFighterSlots(std::uint32_t PartnerNpcId)
{
	const BattleCommandWorld *w = CmdWorld();
	SkillRecordSlots *memory = SkillRecord();
	if (w == nullptr || memory == nullptr) return;
	SkillRecordSlots &record = *memory;
	const auto f = w->Fighter(w->CommandingSlot());
	for (std::uint8_t n = 1; n <= 10; ++n) {
		const std::uint8_t s = w->PartnerSlotByNo(n);
		// Slot 0 or a slot above 10 has no record, and Partners[s - 1u] would run outside the
		// array without this test.
		if (s == 0 || s > 10 || w->Partner(s).NpcId != PartnerNpcId || !f) continue;
		SkillRecordPartner &out = record.Partners[s - 1u];
		if (f->Kind == kCmdPartner) {
			out.PartnerId = static_cast<std::uint16_t>(PartnerNpcId);
			for (std::size_t i = 0; i < 5; ++i)
				out.Skills[i] = static_cast<std::uint16_t>(SecondFrameSlots[i + 1]);
		} else if (f->Kind == kCmdExtra) {
			out.PartnerId = static_cast<std::uint16_t>(PartnerNpcId);
			for (std::size_t i = 0; i < 5; ++i)
				out.Skills[i] = static_cast<std::uint16_t>(PartnerSlots[s].Skills[i + 1]);
		}
	}
	// Saving, synchronising and the change notice run even when no partner matched above.
	record.SaveSlots();
	record.SyncPartnerSlots();
	record.PartnerChanged(PartnerNpcId);
}

std::int32_t TZello_BattleSkillForm::PartnerRecordIndex(std::uint32_t PartnerId)
{
	// The search for an existing record comes first, so a partner cannot claim a second one while
	// its own is further down.
	for (std::int32_t r = 1; r <= 10; ++r)
		if (PartnerSlots[static_cast<std::size_t>(r)].PartnerId == PartnerId) return r;
	for (std::int32_t r = 1; r <= 10; ++r)
		if (PartnerSlots[static_cast<std::size_t>(r)].PartnerId == 0) {
			// A lookup also claims: asking for an unknown partner writes its id into the first
			// free record.
			PartnerSlots[static_cast<std::size_t>(r)].PartnerId = PartnerId;
			return r;
		}
	// All ten are taken: give up the first record whose partner the player no longer has,
	// else the first, so that the new partner finds a free one next time.
	const BattleCommandWorld *w = CmdWorld();
	std::size_t drop = 1;
	for (std::size_t r = 1; r <= 10 && w != nullptr; ++r)
		if (w->ExtraPartnerSlotById(PartnerSlots[r].PartnerId) == 0) {
			drop = r;
			break;
		}
	PartnerSlots[drop] = {};
	// 0 tells the caller that no record is available in this call, although one has just been
	// emptied.
	return 0;
}

void TZello_BattleSkillForm::ClearPartnerSlots(std::uint32_t PartnerId)
{
	for (std::size_t r = 1; r <= 10; ++r)
		if (PartnerSlots[r].PartnerId == PartnerId) {
			PartnerSlots[r] = {};
			return;
		}
}

void TZello_BattleSkillForm::RememberSkill(std::uint16_t SkillId, std::uint8_t FighterSlot)
{
	BattleCommandWorld *w = CmdWorld();
	if (w == nullptr) return;
	// Reloading and refilling come before the checks, so both lists are refreshed even when the
	// skill is then not remembered.
	LoadFighterSkillSlots();
	FillSkillList();
	FillRecentForCommanding();
	std::uint32_t id = (IsBasicCommand(SkillId) || SkillId == 10056) ? 10001 : SkillId;
	const auto f = w->Fighter(FighterSlot);
	if (!f) return;
	// Only the player's own fighter and partners owned by the player are remembered; other
	// fighters end here.
	const bool own = (f->Kind == kCmdPlayer && f->Id == w->PlayerId())
	    || ((f->Kind == kCmdPartner || f->Kind == kCmdExtra) && f->OwnerId == w->PlayerId());
	if (!own) return;
	// The real id is tested before the next line swaps a special skill for the placeholder.
	if (!w->Skill(static_cast<std::uint16_t>(id)).Known || IsSkill12512Group(id)) return;
	if (IsSpecialSkillId(id)) id = SpecialSkillPlaceholder;
	if (f->Kind == kCmdPlayer) {
		// A skill the player has through equipment is not remembered unless it is a keyed battle
		// skill. Slot 0 asks for the player's own equipment.
		if (!w->IsKeyedBattleSkill(static_cast<std::uint16_t>(id)) && !IsBasicCommand(id)
		    && w->EquipSkillLevel(0, static_cast<std::uint16_t>(id)) != 0)
			return;
		std::array<std::uint32_t, 5> slots {};
		std::copy(PlayerSlots.begin() + 1, PlayerSlots.end(), slots.begin());
		// With slots 12001, 12005, 0, 0, 0, using 12005 gives 12005, 12001, 0, 0, 0, and then
		// using 12007 gives 12007, 12005, 12001, 0, 0.
		MoveSkillToFront(slots, id);
		std::copy(slots.begin(), slots.end(), PlayerSlots.begin() + 1);
		FillPlayerSkills();
		return;
	}
	const std::int32_t partnerSlot
	    = f->Kind == kCmdPartner ? w->ActivePartnerSlot() : w->PartnerSlotByNo(f->PartnerNo);
	const std::uint32_t npc = f->Kind == kCmdPartner ? w->ActivePartnerNpcId() : f->Id;
	const auto skills = w->NpcSkills(npc);
	if (!skills) return;
	const bool granted = partnerSlot != 0 && w->EquipSkillLevel(partnerSlot, static_cast<std::uint16_t>(id)) != 0;
	// A partner's skill must be its own, a basic command or granted by equipment.
	if (!NpcHasSkill(skills, static_cast<std::uint16_t>(id)) && !IsBasicCommand(id) && !granted) return;
	if (f->Kind == kCmdPartner) {
		if ((id >= 10002 && id <= 10007) || (id >= 10018 && id <= 10020) || id == 10026 || id == 10027 || id == 10056)
			id = 10001;
		std::array<std::uint32_t, 5> slots {};
		std::copy(SecondFrameSlots.begin() + 1, SecondFrameSlots.end(), slots.begin());
		MoveSkillToFront(slots, id);
		std::copy(slots.begin(), slots.end(), SecondFrameSlots.begin() + 1);
		SaveFighterSlots(f->Id);
		FillSecondFrameSkills();
		return;
	}
	const std::int32_t r = PartnerRecordIndex(f->Id);
	if (r == 0) return;
	std::array<std::uint32_t, 5> slots {};
	auto &rec = PartnerSlots[static_cast<std::size_t>(r)];
	std::copy(rec.Skills.begin() + 1, rec.Skills.end(), slots.begin());
	MoveSkillToFront(slots, id);
	std::copy(slots.begin(), slots.end(), rec.Skills.begin() + 1);
	SaveFighterSlots(f->Id);
	FillPartnerSkills(f->Id);
}

std::uint16_t TZello_BattleSkillForm::GetSlotSkill(std::uint8_t Kind, std::uint32_t PartnerId, std::int32_t Slot)
{
	LoadFighterSkillSlots();
	FillSkillList();
	if (Slot < 1 || Slot > 5) return 10001;
	const auto orBasic = [](std::uint32_t v) { return static_cast<std::uint16_t>(v != 0 ? v : 10001); };
	const std::size_t i = static_cast<std::size_t>(Slot);
	if (Kind == kCmdPlayer) {
		// The fill runs before the read because it closes gaps: with 12001, 0, 12005 stored, slot
		// 2 answers 12005, not 10001.
		FillPlayerSkills();
		return orBasic(PlayerSlots[i]);
	}
	if (Kind == kCmdPartner) {
		FillSecondFrameSkills();
		return orBasic(SecondFrameSlots[i]);
	}
	if (Kind == kCmdExtra) {
		FillPartnerSkills(PartnerId);
		for (std::size_t r = 1; r <= 10; ++r)
			if (PartnerSlots[r].PartnerId == PartnerId && PartnerSlots[r].Skills[i] != 0)
				return static_cast<std::uint16_t>(PartnerSlots[r].Skills[i]);
	}
	return 10001;
}

// ---- The recent list.

void TZello_BattleSkillForm::FillPlayerSkills()
{
	const BattleCommandWorld *w = CmdWorld();
	if (w == nullptr) return;
	RecentList->Clear();
	// Empty slots and skills of the 12512 group are squeezed out and the result is written back,
	// so the loop below can stop at the first 0 and row i - 1 has no gaps.
	std::array<std::uint32_t, 5> kept {};
	std::size_t n = 0;
	for (std::size_t i = 1; i <= 5; ++i)
		if (PlayerSlots[i] != 0 && !IsSkill12512Group(PlayerSlots[i])) kept[n++] = PlayerSlots[i];
	std::copy(kept.begin(), kept.end(), PlayerSlots.begin() + 1);
	for (std::size_t i = 1; i <= 5 && PlayerSlots[i] != 0; ++i) {
		std::uint32_t id = PlayerSlots[i];
		std::uint8_t level = 1;
		if (IsBasicCommand(id)) {
			id = 10001;
		} else {
			const CmdSkill rec = id == SpecialSkillPlaceholder ? w->Skill(w->SpecialSkillId()) : w->Skill(static_cast<std::uint16_t>(id));
			level = w->LearnedGrade(rec.Key);
			if (const std::uint8_t e = w->EquipSkillLevel(0, static_cast<std::uint16_t>(id)); e != 0) level = e;
		}
		const CmdSkill rec = id == SpecialSkillPlaceholder ? w->Skill(w->SpecialSkillId()) : w->Skill(static_cast<std::uint16_t>(id));
		const auto row = static_cast<std::int32_t>(i - 1);
		RecentList->Insert(" ", row, "Icon_sk" + std::to_string(rec.Icon) + "s", std::to_string(id));
		AddSkillRow(static_cast<std::uint16_t>(id), level, row, true);
	}
}

void TZello_BattleSkillForm::FillPartnerRows(
    const std::array<std::uint32_t, 6> &Slots, std::int32_t PartnerSlot, std::uint32_t NpcId, bool Insert)
{
	const BattleCommandWorld *w = CmdWorld();
	const auto skills = w->NpcSkills(NpcId);
	const CmdPartner p = w->Partner(PartnerSlot);
	for (std::size_t i = 1; i <= 5; ++i) {
		std::uint32_t id = Slots[i];
		// Insert places a row at the slot's own index, so a gap must end the list. Appending takes
		// the index from the row count and can skip the gap.
		if (id == 0) {
			if (Insert) return;
			continue;
		}
		bool allowed = true;
		const std::uint8_t level = PartnerSkillLevel(*w, PartnerSlot, static_cast<std::uint16_t>(id), skills, p, allowed);
		// The first skill the partner may no longer use ends the list, including the slots after
		// it.
		if (!allowed) return;
		if (IsBasicCommand(id)) id = 10001;
		const CmdSkill rec = w->Skill(static_cast<std::uint16_t>(id));
		if (Insert) {
			const auto row = static_cast<std::int32_t>(i - 1);
			RecentList->Insert(" ", row, "Icon_sk" + std::to_string(rec.Icon) + "s", std::to_string(id));
			AddSkillRow(static_cast<std::uint16_t>(id), level, row, true);
		} else {
			RecentList->AddRecordItem(" ", "Icon_sk" + std::to_string(rec.Icon) + "s", std::to_string(id));
			AddSkillRow(static_cast<std::uint16_t>(id), level, RecentList->GetCount() - 1, true);
		}
	}
}

void TZello_BattleSkillForm::FillSecondFrameSkills()
{
	const BattleCommandWorld *w = CmdWorld();
	if (w == nullptr) return;
	RecentList->Clear();
	FillPartnerRows(SecondFrameSlots, w->ActivePartnerSlot(), w->ActivePartnerNpcId(), false);
}

void TZello_BattleSkillForm::FillPartnerSkills(std::uint32_t PartnerId)
{
	const BattleCommandWorld *w = CmdWorld();
	// All the tests come before Clear, so a partner that fails one leaves the previous rows on
	// show.
	if (w == nullptr || !w->NpcSkills(PartnerId)) return;
	const std::uint8_t p = w->ExtraPartnerSlotById(PartnerId);
	if (p < 1 || p > 10) return;
	const std::int32_t r = PartnerRecordIndex(PartnerId);
	if (r == 0) return;
	RecentList->Clear();
	FillPartnerRows(PartnerSlots[static_cast<std::size_t>(r)].Skills, p, PartnerId, true);
}

void TZello_BattleSkillForm::FillForFighter(std::int32_t Slot)
{
	const BattleCommandWorld *w = CmdWorld();
	if (w == nullptr) return;
	auto f = w->Fighter(Slot);
	// A clone has no slots of its own, so its main fighter's are shown.
	if (f && f->Kind == kCmdClone) f = w->Fighter(w->FindMainFighter(Slot));
	if (!f) return;
	if (f->Kind == kCmdPlayer) FillPlayerSkills();
	if (f->Kind == kCmdPartner) FillSecondFrameSkills();
	if (f->Kind == kCmdExtra) FillPartnerSkills(f->Id);
}

} // namespace orvel
