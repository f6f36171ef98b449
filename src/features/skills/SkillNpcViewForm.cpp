// The partner skill tree view: the partner kinds' trees, their grades and partner forgetting.
#include "features/skills/SkillNpcViewForm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFMark.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "data/TFSkillMenu.h"
#include "features/events/GormiWidgets.h"
#include "features/skills/SkillsHost.h"
#include "gfx/Kilpa_Chinese.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows the skill tree of one partner kind at a time and runs the forgetting of a partner's skill.
// Each draw lays out the cells from the skill menu table, tagging them with menu entries, and then
// reads those tags to fill in grades. The grade table, kept by class and slot, is filled from a
// server message and from the partner's own grades. Forgetting goes in steps: the first checks the
// choice and stores the partner and slot, the next works out the experience lost, the last sends
// the request.
TSkillNpcViewForm *SkillNpcViewForm = nullptr;

namespace {

constexpr std::uint8_t kPartnerKinds = 15, kPartnerPage = 6;

const TSkillMenuEntry *NpcViewEntry(std::int32_t e)
{
	// Entries count from 1 and are bounded by both the loaded count and the table's capacity. The
	// tag 0 of an empty cell therefore gives nullptr.
	if (e < 1 || e > SkillMenuEntryCount || e > SkillMenuEntryMax) return nullptr;
	return &SkillMenuEntries[static_cast<std::size_t>(e)];
}

std::uint8_t NpcViewSlotOf(std::uint16_t kind, std::uint16_t skill)
{
	const std::uint8_t slot = FNpc != nullptr ? FNpc->SkillSlotOf(kind, skill) : 0;
	// Grade rows have slots 1 to 6, so a larger number is folded to 0, which callers take as a
	// skill the kind lacks.
	return slot <= 6 ? slot : 0;
}

std::uint8_t NpcViewClassOf(std::uint16_t kind)
{
	const std::uint8_t c = FNpc != nullptr ? FNpc->GetNpcByte105(kind) : 0;
	// A class above 50 falls back to row 0, which keeps the index inside the 51 rows of
	// PartnerGrades.
	return c <= 50 ? c : 0;
}

std::uint8_t NpcViewPlayerGrade(std::uint16_t skillId)
{
	if (Player == nullptr || FSkill == nullptr || skillId == 0) return 0;
	const std::uint16_t key = FSkill->GetSkillKey(skillId);
	return key != 0 && key < Player->LearnedSkills.size() ? Player->LearnedSkills[key][0] : 0;
}

void NpcViewSetPicture(TJarvo_GrBasic &cell, const std::string &name)
{
	cell.PicName = name;
	cell.PicIndex = name.empty() ? -1 : UiPicIndex(name);
}

void NpcViewNotice(std::string_view text)
{
	SkillsHostOf()->Notice(text, 1500);
}

// Skills 21079 and 21080 of kind 12052 wait for the flag of mark record 21279.
bool HiddenByMark(std::uint16_t kind, std::uint16_t skill)
{
	if (kind != 12052 || (skill != 21079 && skill != 21080) || FMark == nullptr || Player == nullptr) return false;
	const std::uint16_t flag = FMark->GetMarkRecord(21279).FlagNo;
	// A mark record with flag number 0 hides nothing; otherwise the skill stays hidden until the
	// player's flag is set.
	return flag != 0 && Player->GetMarkFlag(flag) == 0;
}

} // namespace

TSkillNpcViewForm::TSkillNpcViewForm()
    : TSkillTreeViewForm(false)
{
	ClassText = "TSkillNpcViewForm";
	PrevPartnerButton = gormi::FixedButton(this, "Btn_ArrowL_5", 200, 80, 17, 17);
	PrevPartnerButton->OnMouseUp = [this] { PrevPartnerClick(); };
	NextPartnerButton = gormi::FixedButton(this, "Btn_ArrowR_5", 320, 80, 17, 17);
	NextPartnerButton->OnMouseUp = [this] { NextPartnerClick(); };
	SkillNpcViewForm = this;
}

TSkillNpcViewForm::~TSkillNpcViewForm()
{
	// The global is cleared only while it still points here, so destroying one window cannot drop
	// the pointer to a newer one.
	if (SkillNpcViewForm == this) SkillNpcViewForm = nullptr;
}

TFollowNpc *TSkillNpcViewForm::KindPartner() const
{
	if (Player == nullptr) return nullptr;
	for (std::size_t slot = 1; slot <= 10; ++slot)
		if (TFollowNpc *p = Player->PartnerSlot[slot].get(); p != nullptr && p->Id == ShownKind()) return p;
	return nullptr;
}

void TSkillNpcViewForm::ShowView()
{
	TJarvo_FixedForm::Show();
	Sheet = 1;
	// With page 1 set, the LayoutCells call below returns at once. The partner tree is laid out
	// after SelectPartnerPage has set page 6.
	Page = 1;
	ClearPageMarks();
	if (Player != nullptr && Player->Kind == KindLocalPlayer)
		NpcViewSetPicture(*this, Player->Element == 2 ? "Form_SKillWater11" : "Form_SKillFire11");
	LayoutCells();
}

void TSkillNpcViewForm::SelectPartnerPage()
{
	ClearPageMarks();
	PageButtons[kPartnerPage]->Sticky = true;
	PageMarks[kPartnerPage]->Visible = true;
	Page = kPartnerPage;
	// Entering the page starts again at the first kind. RefreshPage comes last because it builds
	// the picture name from Page and PartnerIndex.
	PartnerIndex = 1;
	RefreshPage();
}

void TSkillNpcViewForm::SelectPage(std::uint8_t n)
{
	if (n < 1 || n > 5) return;
	CloseClick();
	if (SkillTreeViewForm == nullptr) return;
	// The player's window opens where this one stood. It must be visible before its page is
	// chosen, so the order is position, show, select.
	SkillTreeViewForm->SetPosition(Left, Top);
	SkillTreeViewForm->Show();
	SkillTreeViewForm->SelectPage(n);
}

void TSkillNpcViewForm::PrevPartnerClick()
{
	// The kinds form a ring: going back from 1 leads to 15, and NextPartnerClick goes from 15 to
	// 1. Index 0 of the tree table is thus not reached.
	PartnerIndex = PartnerIndex <= 1 ? kPartnerKinds : static_cast<std::uint8_t>(PartnerIndex - 1);
	LayoutCells();
	ClearForgetMarks();
	RefreshPage();
}

void TSkillNpcViewForm::NextPartnerClick()
{
	PartnerIndex = PartnerIndex >= kPartnerKinds ? 1 : static_cast<std::uint8_t>(PartnerIndex + 1);
	LayoutCells();
	ClearForgetMarks();
	RefreshPage();
}

void TSkillNpcViewForm::RefreshPage()
{
	// A later sheet can be kept on page 1 alone. On the partner page Sheet is compared with the
	// menu entries, so it has to return to 1.
	if (Page != 1 && Sheet >= 2) Sheet = 1;
	// The forget mode belongs to the player's window; this view just follows it.
	const bool forget = SkillTreeViewForm != nullptr && SkillTreeViewForm->ForgetMode == 1;
	if (Page == kPartnerPage) {
		char number[8];
		std::snprintf(number, sizeof number, "%.2d", PartnerIndex);
		// Kind 3 gives "Form_SKillNpc031", and "Form_SKillNpc031Dec" in forget mode.
		NpcViewSetPicture(*this, std::string("Form_SKillNpc") + number + "1" + (forget ? "Dec" : ""));
	} else {
		const bool water = Player != nullptr && Player->Element == 2;
		NpcViewSetPicture(*this, forget ? "Form_SkillDec" : water ? "Form_SkFormWater" : "Form_SkFormFire");
	}
	LayoutCells();
}

void TSkillNpcViewForm::CloseClick() { TJarvo_FixedForm::Hide(); }

bool TSkillNpcViewForm::EntryOnPartnerPage(std::int32_t e) const
{
	const TSkillMenuEntry *entry = NpcViewEntry(e);
	if (entry == nullptr) return false;
	const auto &w = entry->Words;
	const PartnerTreeEntry &tree = PartnerTreeTable[PartnerIndex];
	// An entry belongs here when it has a skill id, lies on the shown sheet and matches both the
	// line and the NPC id of the kind. For kind 1 that means words 5 and 6 are 2 and 12002.
	return w[1] != 0 && w[4] == Sheet && w[5] == tree.Line && w[6] == tree.NpcId;
}

void TSkillNpcViewForm::LayoutCells()
{
	// Pages 1..5 of this window are never seen: the player's window shows them.
	if (Page != kPartnerPage) return;
	// Every cell is emptied first, so that cells past the last one placed do not keep an entry of
	// the kind shown before.
	for (std::size_t i = 0; i <= kCells; ++i) {
		TSkillTreeView *up = LearnedCells[i], *low = IconCells[i];
		for (TSkillTreeView *c : { up, low }) {
			NpcViewSetPicture(*c, "");
			c->SetHint("");
			c->Tag = 0;
			c->Grade = 0;
			c->CellSlot = static_cast<std::uint8_t>(i);
		}
		// The upper picture starts hidden and appears only for a skill with a grade; the lower
		// icon remains visible either way.
		up->Visible = false;
		low->Visible = true;
		low->HoverHighlight = false;
	}
	if (Player == nullptr || Player->Kind != KindLocalPlayer || SkillMenuEntryCount == 0 || FSkill == nullptr) return;
	const std::uint16_t kind = ShownKind();
	const std::uint8_t cls = NpcViewClassOf(kind);
	std::size_t k = 1;
	const int count = std::min<int>(SkillMenuEntryCount, SkillMenuEntryMax);
	for (int e = 1; e <= count && k <= kCells; ++e) {
		if (!EntryOnPartnerPage(e)) continue;
		const auto &w = SkillMenuEntries[static_cast<std::size_t>(e)].Words;
		TSkillTreeView *up = LearnedCells[k], *low = IconCells[k];
		// Word 9 tells where the grade comes from: 1 reads the grade table, 2 the player's own
		// learned skills. For 0 the upper picture stays hidden until RefreshGrades decides.
		if (w[9] == 1) {
			const std::uint8_t slot = NpcViewSlotOf(kind, w[1]);
			// Skipping before k is advanced means that a rejected entry uses up no cell.
			if (slot == 0) continue;
			up->Visible = PartnerGrades[cls][slot] != 0;
		} else if (w[9] == 2) {
			if (FSkill->IndexOfId(w[1]) == 0) continue;
			up->Visible = NpcViewPlayerGrade(w[1]) > 0;
		}
		const rSkillRec &rec = FSkill->GetSkillRecord(w[1]);
		up->Tag = e;
		NpcViewSetPicture(*up, "BtnSk" + std::to_string(w[1]));
		low->Tag = e;
		NpcViewSetPicture(*low, "Icon_sk" + std::to_string(rec.IconNo) + "s_g");
		// Words 3 and 2 are the column and row, counted from 1: column 3, row 2 lands at 116, 107.
		const std::int32_t x = 36 + 40 * (w[3] - 1), y = 73 + 34 * (w[2] - 1);
		up->SetPosition(x, y);
		low->SetPosition(x, y);
		up->SetHint(rec.Name);
		low->SetHint(rec.Name);
		++k;
	}
}

void TSkillNpcViewForm::RefreshGrades()
{
	if (Page != kPartnerPage || Player == nullptr || Player->Kind != KindLocalPlayer || FSkill == nullptr) return;
	const std::uint16_t kind = ShownKind();
	const std::uint8_t cls = NpcViewClassOf(kind);
	const TFollowNpc *partner = KindPartner();
	for (std::size_t k = 1; k <= kCells; ++k) {
		TSkillTreeView *up = LearnedCells[k];
		// This relies on the tags LayoutCells has set. Passing the test also proves that the tag
		// names a valid entry, so the pointer on the next line is not null.
		if (!EntryOnPartnerPage(up->Tag)) continue;
		const auto &w = NpcViewEntry(up->Tag)->Words;
		const std::uint8_t slot = NpcViewSlotOf(kind, w[1]);
		const std::uint8_t named = NpcViewSlotOf(kind, FSkill->GetSkillRecord(w[1]).Id);
		// When named is 0 the reference falls on the spare slot 0; the tests of named below keep
		// that slot from being written.
		std::int32_t &grade = PartnerGrades[cls][named];
		if (w[9] == 0) {
			if (slot == 0 || HiddenByMark(kind, w[1])) continue;
			if (grade != 0) up->Visible = true;
			if (grade > 0) up->Grade = static_cast<std::uint8_t>(std::min(grade, 255));
			// The table takes the partner's grade after the cell has been set from it, so a change
			// reaches the cell at the next refresh. Without such a partner the last known grade
			// stays.
			if (partner != nullptr && named != 0) grade = partner->SkillLearned[named];
		} else if (w[9] == 1) {
			// An empty table grade is filled with the skill's MaxGrade, which lets LayoutCells
			// show the upper picture on its next pass.
			if (named != 0 && grade == 0) grade = FSkill->GetSkillRecord(w[1]).MaxGrade;
		} else if (w[9] == 2) {
			if (const std::uint8_t own = NpcViewPlayerGrade(w[1]); own > 0) {
				up->Grade = own;
				up->Visible = true;
			}
		}
	}
}

std::string TSkillNpcViewForm::PartnerName() const
{
	if (const TFollowNpc *p = KindPartner()) return p->Name;
	return FNpc != nullptr ? FNpc->GetNpcName(ShownKind()) : std::string {};
}

void TSkillNpcViewForm::Draw()
{
	TJarvo_FixedForm::Draw();
	// The order matters: LayoutCells wipes tags, grades and visibility, and RefreshGrades then
	// restores the grades through the new tags.
	LayoutCells();
	RefreshGrades();
	const TPoint at = GetScreenPos();
	TKilpa_Chinese::DrawTextLine(at.X + 524, at.Y + 250, 2, 0xFFFFFF, 0, 0, 0, std::to_string(Sheet) + "/1");
	const std::string name = PartnerName();
	// Centres the name by moving it 2.7 pixels left per character after the first: 11 bytes give
	// 27. Converting to double before subtracting lets an empty name give -3 instead of wrapping
	// round.
	const auto shift = static_cast<std::int32_t>(std::lround((static_cast<double>(name.size()) - 1) * 2.7));
	TKilpa_Chinese::DrawTextBox(at.X + 255 - shift, at.Y + 80, 2, 0xFFFFFF, 0, 176, 18, name);
}

void TSkillNpcViewForm::RevPartnerGrades(std::string_view payload)
{
	// Past the sub-code: the flag, then whole records of seven bytes.
	if (payload.size() < 2 || static_cast<std::uint8_t>(payload[1]) != 1) return;
	const std::string_view records = payload.substr(2);
	for (std::size_t at = 0; at + 7 <= records.size(); at += 7) {
		const auto cls = static_cast<std::uint8_t>(records[at]);
		// A class outside the table ends the reading, but the records before it are already
		// stored. A last piece shorter than seven bytes is ignored.
		if (cls > 50) return;
		for (std::size_t s = 1; s <= 6; ++s)
			PartnerGrades[cls][s] = static_cast<std::uint8_t>(records[at + s]);
	}
}

std::int32_t TSkillNpcViewForm::PartnerSkillExpOfEntry(std::int32_t Entry) const
{
	// The result 0 covers both a skill without experience and a partner, entry or slot that cannot
	// be found.
	const TFollowNpc *partner = KindPartner();
	const TSkillMenuEntry *entry = NpcViewEntry(Entry);
	if (partner == nullptr || entry == nullptr || FSkill == nullptr || FSkill->IndexOfId(entry->Words[1]) == 0) return 0;
	const std::uint16_t id = FSkill->GetSkillRecord(entry->Words[1]).Id;
	const std::uint8_t slot = NpcViewSlotOf(ShownKind(), id);
	return id == 0 || slot == 0 ? 0 : static_cast<std::int32_t>(partner->SkillExp[slot]);
}

void TSkillNpcViewForm::TryForget(std::int32_t SkillIndex, std::int32_t Cell)
{
	if (SkillTreeViewForm == nullptr || SkillTreeViewForm->ForgetMode != 1) return;
	// The previous choice is cleared before the checks, so after a refusal ConfirmForget finds
	// index 0 and does nothing.
	ForgetSkillIndex = 0;
	CardSlot = 0;
	ForgetCell = 0;
	PartnerSkillSlot = 0;
	SkillsHost *host = SkillsHostOf();
	if (Player == nullptr || Player->FightState != 0 || FSkill == nullptr) return;
	if (SkillIndex < 1 || SkillIndex > FSkill->RecordCount() || Cell < 0 || Cell > static_cast<std::int32_t>(kCells)) return;
	PartnerSlot = Player->PartnerSlotById(ShownKind());
	const TFollowNpc *partner = PartnerSlot >= 1 && PartnerSlot <= 10 ? Player->PartnerSlot[PartnerSlot].get() : nullptr;
	if (partner == nullptr) {
		NpcViewNotice("Partner is not in team");
		return;
	}
	const rSkillRec &rec = FSkill->RecordAt(SkillIndex);
	PartnerSkillSlot = NpcViewSlotOf(static_cast<std::uint16_t>(partner->Id), rec.Id);
	// A skill outside the partner kind's six slots is passed over without a notice, as is one
	// without experience further down.
	if (PartnerSkillSlot == 0) return;
	if (rec.Basic == 1 || rec.Basic == 2) {
		NpcViewNotice("Can't forget basic skill");
		return;
	}
	if (host->FreeBagCellFor(10001) == 0) {
		NpcViewNotice("No inventory space");
		return;
	}
	if (partner->SkillExp[static_cast<std::size_t>(PartnerSkillSlot)] == 0) return;
	const std::uint8_t card = FindForgetCard();
	if (card == 0) {
		NpcViewNotice("Can't forget skill, no card");
		return;
	}
	// Looks through all records for skills that name this one as a prerequisite. One of them
	// blocks the forgetting only if this partner has experience in it, so a chain is forgotten
	// from its far end backwards.
	for (std::uint16_t r = 1; r <= FSkill->RecordCount(); ++r) {
		const rSkillRec &other = FSkill->RecordAt(r);
		if (other.Prereq1 != rec.Id && other.Prereq2 != rec.Id) continue;
		const std::uint8_t slot = NpcViewSlotOf(static_cast<std::uint16_t>(partner->Id), other.Id);
		if (slot != 0 && partner->SkillExp[slot] > 0) {
			NpcViewNotice("Forget related skill first");
			return;
		}
	}
	AskForget(rec.Name, SkillIndex, Cell, card);
}

void TSkillNpcViewForm::ConfirmForget()
{
	SkillsHost *host = SkillsHostOf();
	if (FSkill == nullptr || Player == nullptr || ForgetSkillIndex < 1
	    || ForgetSkillIndex > FSkill->RecordCount() || PartnerSkillSlot < 1 || PartnerSkillSlot > 6)
		return;
	// The partner is looked up again by its slot, as it may have left since TryForget stored the
	// number.
	const TFollowNpc *partner = PartnerSlot >= 1 && PartnerSlot <= 10 ? Player->PartnerSlot[PartnerSlot].get() : nullptr;
	if (partner == nullptr) return;
	const auto slot = static_cast<std::size_t>(PartnerSkillSlot);
	const rSkillRec &rec = FSkill->RecordAt(ForgetSkillIndex);
	const std::uint32_t exp = partner->SkillExp[slot];
	// The loss depends on the player's own grade in skill 14014, the value of the chosen card and
	// the experience the partner has in the skill.
	const std::int64_t taken = ForgetTakenExp(NpcViewPlayerGrade(14014), host->BagItemValue(CardSlot), exp);
	AskGradeLeft(partner->SkillLearned[slot], ForgetGradeLeft(rec.Id, exp, taken));
}

void TSkillNpcViewForm::SendForget() { MarkAndSend(94, 9); }

void TSkillNpcViewForm::Describe(std::string &out) const
{
	out += "partner-tree-view page " + std::to_string(Page) + " kind " + std::to_string(PartnerIndex) + " picture "
	    + PicName + " name \"" + PartnerName() + "\"\n";
	DescribeCells(out, "partner-tree-view-cell ");
}

} // namespace orvel
