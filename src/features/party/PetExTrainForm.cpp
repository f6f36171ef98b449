// Extra training: the extra chooser, the extra training window and its help page.
#include "features/party/PetExTrainForm.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "features/party/PartyCommon.h"
#include "features/party/PartyHost.h"
#include "features/party/PetTrainForm.h"
#include "features/party/PetTrainHost.h"
#include "features/party/PetWindows.h"
#include "features/party/Zello_MiniPetInfo.h"
#include "items/windows/Hobra_EquipImage.h"
#include "rules/ItemSetRules.h"
#include "rules/TCalculator.h"
#include "text/Big5Cut.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Tree.h"
#include "ui/UiServices.h"

namespace orvel {

// Lets the player train one partner with extra-training items. Opening the chooser lists the
// eligible partners; painting it records their NPC ids line by line, and a pick turns such an id
// back into a partner slot and opens the training window on it. That window asks the host to use
// an item and learns the outcome by comparing the partner's EXP and level with stored values while
// it draws. The windows reach one another through the global pointers, which are tested for null,
// so a window that was not created is skipped.
TRuvo_PetChoseForm2 *Ruvo_PetChoseForm2 = nullptr;
TRuvo_exTrainForm *Ruvo_exTrainForm = nullptr;
TRuvo_exTrainHelp *Ruvo_exTrainHelp = nullptr;

namespace {

constexpr int kExNoticeMs = 2000;
constexpr std::uint8_t kDayMax = 6, kFatigueMax = 100;

void ExNotice(const std::string &text) { PetNotice(text, kExNoticeMs); }

// The eligible partners in partner-number order, skipping an NPC the table lacks.
template <class F> int WalkEligible(F visit)
{
	int n = 0;
	for (int no = 1; no <= 10; ++no) {
		const std::uint8_t s = PartnerSlotOfNo(no);
		const TFollowNpc *p = s != 0 ? PartnerInSlot(s) : nullptr;
		if (p == nullptr || !ExtraTrainable(*p)) continue;
		visit(n++, s, *p);
	}
	return n;
}

} // namespace

bool ExtraTrainable(const TFollowNpc &p)
{
	// NpcKnown stands before the table lookups, so byte 105 and list B are consulted just for ids
	// that passed it.
	return p.PartnerInUse != 0 && NpcKnown(p.Id) && FNpc->GetNpcByte105(PartnerNpc(p)) != 0
	    && TFNpc::IsNpcFixedListB(PartnerNpc(p));
}

// ---- The extra chooser.

TRuvo_PetChoseForm2::TRuvo_PetChoseForm2(TJarvo_GrBasic *AParent)
    : TPartnerPickForm(AParent, "Form_exTrain_1")
{
	ClassText = "TRuvo_PetChoseForm2";
	ShowInHideUI = true; // still drawn while a dialogue box hides the interface
	PartyButton(this, "Btn_Close_S_1", 217, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	PartyButton(this, "Btn_Close_2", 123, 263, 67, 25)->OnMouseUp = [this] { Hide(); };
	PartyButton(this, "Btn_Help_1", 55, 263, 67, 25)->OnMouseUp = [this] { HelpClick(); };
	PartnerList->SelectColor = 0xFFFFFF;
	PartnerList->FontColor = 0xFFFFFF;
	PartnerList->OnClick = [this](std::int32_t row) { PickRow(row); };
}

void TRuvo_PetChoseForm2::Show()
{
	// An empty visitor turns the walk into a plain count, and with nobody eligible the refusal
	// comes before the window is shown.
	if (WalkEligible([](int, std::uint8_t, const TFollowNpc &) { }) == 0) return ExNotice("Can't be trained");
	TJarvo_FixedForm::Show();
	FillList();
	if (PetTrainHost *t = PetTrain(); t->EquipWindowShown())
		Party()->HideEquipWindow();
}

void TRuvo_PetChoseForm2::Hide()
{
	TJarvo_FixedForm::Hide();
	// The training window works on this chooser's pick, so it closes together with the chooser,
	// and so does the help page.
	if (Ruvo_exTrainForm != nullptr) Ruvo_exTrainForm->Hide();
	if (Ruvo_exTrainHelp != nullptr) Ruvo_exTrainHelp->Hide();
}

void TRuvo_PetChoseForm2::Draw() { TJarvo_FixedForm::Draw(); }

void TRuvo_PetChoseForm2::FillList()
{
	int listed = 0;
	// An NPC the table lacks ends the fill there, without closing the window.
	if (!FillListOf(ExtraTrainable, listed)) return;
	// Nobody listed closes the window; no pick follows, since no line was listed.
	if (listed == 0) Hide();
}

void TRuvo_PetChoseForm2::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	TJarvo_FixedForm::Paint(Input);
	// Rows count from 1. They start hidden and come back as they are filled, so a shorter list
	// leaves no stale pictures.
	for (std::size_t r = 1; r <= 6; ++r)
		Rows[r]->Visible = false;
	std::size_t r = 1;
	const int count = WalkEligible([&](int n, std::uint8_t s, const TFollowNpc &p) {
		if (n >= PartnerList->TopIndex && r <= 6) {
			const TPoint at = Rows[r]->GetScreenPos();
			UiTextBox(at.X + NameOffset.X, at.Y + NameOffset.Y, 0, p.HireKind == 1 ? 0xFFFFFF : 255, 0, 100, 16, p.Name);
			Rows[r]->SourceKind = 0;
			Rows[r]->SlotNo = s;
			Rows[r]->Visible = true;
			++r;
		}
		// Stored for lines scrolled out of view too, because PickRow indexes by list line and not
		// by visible row.
		RowNpcIds[static_cast<std::size_t>(n)] = p.Id;
	});
	// The list was filled when the window opened. If partners have since joined, left or lost
	// eligibility and the count differs, the window closes rather than let lines and ids drift
	// apart.
	if (count != PartnerList->GetCount()) Hide();
}

void TRuvo_PetChoseForm2::PickRow(std::int32_t Row)
{
	// The line is checked against the filled list before it serves as an index; the ids themselves
	// come from Paint.
	if (Row < 0 || Row > 10 || Row >= PartnerList->GetCount() || Ruvo_exTrainForm == nullptr) return;
	const std::uint8_t slot = LastSlotWithNpc(RowNpcIds[static_cast<std::size_t>(Row)]);
	if (slot == 0) return;
	// PetSlot must be set first: the window's Show reads the partner through it to take the
	// starting EXP and level.
	Ruvo_exTrainForm->PetSlot = slot;
	Ruvo_exTrainForm->Show();
}

void TRuvo_PetChoseForm2::HelpClick()
{
	if (Ruvo_exTrainHelp != nullptr) Ruvo_exTrainHelp->Show();
}

// ---- The extra training window.

TRuvo_exTrainForm::TRuvo_exTrainForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TRuvo_exTrainForm";
	Setup("Form_exTrain_2", (ScreenWidth - 260) / 2, (ScreenHeight - 273) / 2, 260, 273);
	Visible = false;
	ShowInHideUI = true;
	PixelHitTest = false;
	PartyButton(this, "Btn_Close_S_1", 238, 23, 17, 17)->OnMouseUp = [this] { CloseClick(); };
	PartyButton(this, "Btn_Close_2", 135, 244, 67, 25)->OnMouseUp = [this] { CloseClick(); };
	TrainButton = PartyButton(this, "btn_exTrain_1", 63, 244, 67, 25);
	TrainButton->OnMouseUp = [this] { TrainClick(); };
	DrinkIcon = PetItemIcon(this, TRuvo_PetClsMenu::kDrinkA, 203, 196);
	DrinkIcon->SetHint("Use refreshing drink");
	DrinkIcon->OnMouseUp = [this] { DrinkClick(); };
	ItemIcon = PetItemIcon(this, kItemA, 210, 149);
	ItemIcon->OnMouseUp = [this] { TrainClick(); };
}

TFollowNpc *TRuvo_exTrainForm::Pet() const { return PartnerInSlot(PetSlot); }

std::uint8_t TRuvo_exTrainForm::DayCount(const TFollowNpc &p) { return p.DailyTrainings; }
std::uint8_t TRuvo_exTrainForm::OwnFatigue(const TFollowNpc &p) { return p.Fatigue; }

std::int32_t TRuvo_exTrainForm::SkillBonus()
{
	// Without the skill table, the player or the skill there is no bonus.
	if (FSkill == nullptr || Player == nullptr || FSkill->IndexOfId(kSkill) == 0) return 0;
	const rSkillRec &rec = FSkill->GetSkillRecord(kSkill);
	// Key is the index into LearnedSkills, so key 0 and keys past its end give 0 instead of being
	// looked up. After that, a learned level of 12 with MaxGrade 10 yields 10.
	if (rec.Key == 0 || rec.Key >= Player->LearnedSkills.size()) return 0;
	return std::min<std::int32_t>(Player->LearnedSkills[rec.Key][0], rec.MaxGrade);
}

void TRuvo_exTrainForm::Show()
{
	// These values are the baseline for the gain notices in Draw. If they were not refreshed here,
	// switching to a partner with higher EXP would be announced as a gain.
	if (const TFollowNpc *p = Pet()) {
		PetLevel = p->Level;
		PetExp = static_cast<std::int32_t>(PartnerExp(*p));
	}
	TJarvo_Form::Show();
}

void TRuvo_exTrainForm::CloseClick()
{
	Hide();
	// The chooser's Hide also reaches the help page, so one click closes the three windows.
	if (Ruvo_PetChoseForm2 != nullptr) Ruvo_PetChoseForm2->Hide();
}

void TRuvo_exTrainForm::TrainClick()
{
	const TFollowNpc *p = Pet();
	if (p == nullptr) return;
	// Equality passes: with attribute 40 at 50, a partner of level 51 is refused and one of level
	// 50 is not.
	if (Player != nullptr && Player->GetAttr(40) < p->Level)
		return ExNotice(CutBig5(CutBig5(p->Name + "'s EXP higher. ", 29) + "Can't train ", 41));
	if (DayCount(*p) >= kDayMax) return ExNotice("Daily training max. ");
	if (OwnFatigue(*p) >= kFatigueMax) return ExNotice(CutBig5(CutBig5(p->Name + " fatigued. ", 25) + "Can't train ", 37));
	// Item 34552 is used up before 34551 when the bag holds both; slot 0 means not found.
	int slot = FirstBagSlotOf(kItemB);
	if (slot == 0) slot = FirstBagSlotOf(kItemA);
	if (slot == 0) return ExNotice("Don't have " + ItemName(kItemA));
	PetTrain()->UseItem(slot, 1, p->PartnerNo, 1);
}

void TRuvo_exTrainForm::DrinkClick()
{
	int slot = FirstBagSlotOf(TRuvo_PetClsMenu::kDrinkB);
	if (slot == 0) slot = FirstBagSlotOf(TRuvo_PetClsMenu::kDrinkA);
	if (slot == 0) return ExNotice("No Refresh Drink");
	const TFollowNpc *p = Pet();
	// The drink is requested even when no partner is found, with partner number 0.
	PetTrain()->UseItem(slot, 1, p != nullptr ? p->PartnerNo : 0, 0);
}

void TRuvo_exTrainForm::Draw()
{
	TJarvo_Form::Draw();
	// Cleared ahead of the early return below, so a mark from an earlier frame does not linger
	// once the partner is gone.
	ItemIcon->ForbidMark = 0;
	DrinkIcon->Count = BagCountOf(TRuvo_PetClsMenu::kDrinkA, TRuvo_PetClsMenu::kDrinkB);
	ItemIcon->Count = BagCountOf(kItemA, kItemB);
	const TFollowNpc *p = Pet();
	if (p == nullptr) return;
	const TPoint at = GetScreenPos();
	PetTrainHost *t = PetTrain();
	// The EXP bar and the attributes with the skill's bonus.
	const std::int32_t ox = at.X + 165, oy = at.Y + 66;
	UiDrawPic(UiPicIndex("Main_Empty"), ox, oy);
	if (Calculator != nullptr) {
		const bool reborn = PetRebirthOf(*p) != 0;
		// EXP is counted from the start of the current level: with 1500 EXP, a base of 1200 and a
		// need of 400 the ratio is 0.75, so an 80-pixel bar is drawn 60 wide and the text says 75.
		const double base = Calculator->TotalExpOfLevel(p->Level, reborn);
		// The sum is capped as an int, since 255 + 1 cast to a byte would become 0.
		const double need = Calculator->ExpOfLevel(static_cast<std::uint8_t>(std::min(p->Level + 1, 255)), reborn);
		const double ratio = need > 0 ? std::min(1.0, (PartnerExp(*p) - base) / need) : 0;
		const std::int32_t bar = UiPicIndex("Main_Exp");
		if (bar != -1 && ratio > 0)
			UiDrawPicPart(bar, ox + 1, oy + 1, 0, 0, static_cast<std::int32_t>(std::ceil(UiPicWidth(bar) * ratio)), UiPicHeight(bar));
		DrawInfoPercent(ox + 26, oy - 1, static_cast<std::int32_t>(std::max(ratio, 0.0) * 100));
	}
	const std::array<std::int32_t, 5> a = PetAttributes(*p);
	const std::int32_t b = SkillBonus();
	for (std::size_t r = 0; r < 5; ++r) {
		const std::int32_t y = at.Y + 79 + 14 * static_cast<std::int32_t>(r);
		DrawInfoNumber(ox, y, a[r]);
		// Integer halving: a bonus of 5 shows +5 on the first row and +2 on the others, while a
		// bonus of 1 halves to 0 and is not drawn there.
		const std::int32_t bonus = r == 0 ? b : b / 2;
		if (bonus > 0) {
			UiTextBox(at.X + 195, y - 3, 0, 0xFFFFFF, 0, 20, 16, "+");
			DrawInfoNumber(at.X + 205, y, bonus);
		}
	}
	// The fatigue row, and hate for a pet.
	const std::int32_t x0 = at.X + 24, y0 = at.Y + 160;
	const auto row = [t, x0](std::int32_t value, std::int32_t y) {
		t->DrawBar(value, 100, x0 + 67, y + 37);
		UiTextBox(x0 + 152, y + 35, 2, 0xFFFFFF, 0, 40, 16, std::to_string(value));
	};
	row(OwnFatigue(*p), y0);
	if (PetKindOfNpcId(p->Id) != 0)
		row(Party()->PetStat(PartnerNpc(*p), 6), y0 + 18);
	t->DrawHead(PartnerNpc(*p), p->Name, at.X + 24, at.Y + 43);
	UiDrawPic(UiPicIndex("Main_Word_Lv"), at.X + 34, at.Y + 148);
	DrawWhiteLevel(at.X + 36, at.Y + 148, p->Level);
	// The news of every gain, shown at once.
	std::string news;
	const auto exp = static_cast<std::int32_t>(PartnerExp(*p));
	// Taking over the new value makes a gain appear once instead of on every frame; a fall in EXP
	// leaves the baseline as it is.
	if (exp > PetExp) {
		news = CutBig5(p->Name + " EXP gained: ", 29) + std::to_string(exp - PetExp);
		ExNotice(news);
		PetExp = exp;
	}
	if (p->Level > PetLevel) {
		// The EXP text is put in front, so when both values rise in the same frame this second
		// notice still carries both.
		ExNotice(news + "\r" + p->Name + " leveled up " + std::to_string(p->Level));
		PetLevel = p->Level;
	}
	// Switched on again every frame before the limits are tested, so the button returns once
	// fatigue drops below 100 or the day's count below 6.
	TrainButton->Visible = ItemIcon->Visible = true;
	// A picture takes the place of the hidden button, while the item icon stays visible; a click
	// on it runs TrainClick, whose checks then name the reason.
	if (DayCount(*p) >= kDayMax || OwnFatigue(*p) >= kFatigueMax) {
		UiDrawPic(ItemIcon->PicIndex, at.X + 210, at.Y + 149);
		// The icon draws the mark over itself, after this window's own drawing.
		ItemIcon->ForbidMark = 1;
		UiDrawPic(UiPicIndex("btn_exTrain_2"), at.X + 63, at.Y + 244);
		TrainButton->Visible = false;
	}
}

TRuvo_exTrainHelp::TRuvo_exTrainHelp(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TRuvo_exTrainHelp";
	Setup("Form_exTrain_3", (ScreenWidth - 309) / 2, (ScreenHeight - 281) / 2, 309, 281);
	Visible = false;
	ShowInHideUI = true;
	PartyButton(this, "Btn_Close_S_1", 287, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	PartyButton(this, "Btn_Close_1", 113, 252, 88, 25)->OnMouseUp = [this] { Hide(); };
}

} // namespace orvel
