// The auto-play settings window: pages, switches, modes, number boxes, save and cancel.
#include "features/autoplay/AutoSlgPlayForm.h"

#include <charconv>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/autoplay/AutoPlayHost.h"
#include "features/autoplay/Cirva_AutoPlayForm.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

// Edits battle settings in working copies, PlayerSet for page 0 and SlotSets for partners, while
// the player's records stay untouched until OK. LoadFromPlayer fills the copies, RefreshPage puts
// the current page on the controls, and the click handlers change the record that PageSet returns.
// Draw also carries state: it moves the typed numbers into the current record, so a page change
// must refresh the boxes before the next Draw. Dirty tells whether copies and saved records
// differ, and it decides whether the Cancel button shows.
TAutoSlgPlayForm *AutoSlgPlayForm = nullptr;

namespace {

constexpr std::int32_t kSlgWidth = 263;
constexpr std::int32_t kSlgHeight = 502;

// Name and index are set together, since the index is looked up from the name and would otherwise
// stay on the old picture.
void SlgPicture(TJarvo_GrBasic *b, const char *pic)
{
	b->PicName = pic;
	b->PicIndex = UiPicIndex(pic);
}

std::uint8_t SlgPartnerCount() { return Player != nullptr ? Player->PartnerCount : 0; }

// The fields the window compares with the saved records (not the summaries or the owner).
bool SlgSameSettings(AutoPlaySet a, AutoPlaySet b)
{
	// Both parameters are copies, so levelling these fields in a does not touch the caller's
	// record.
	a.PlayerOn = b.PlayerOn;
	a.PartnersOn = b.PartnersOn;
	a.OwnerId = b.OwnerId;
	a.Options[0] = b.Options[0];
	return a == b;
}

} // namespace

TAutoSlgPlayForm::TAutoSlgPlayForm()
{
	ClassText = "TAutoSlgPlayForm";
	Setup(
	    "Form_AutoPlayerPlus_1", (ScreenWidth - kSlgWidth) / 2, (ScreenHeight - kSlgHeight) / 2, kSlgWidth, kSlgHeight);
	PixelHitTest = false;
	Visible = false;
	AutoPlayButton(this, "Btn_Close_S_1", 241, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	AutoPlayButton(this, "Btn_Close_2", 168, 474, 67, 25)->OnMouseUp = [this] { Hide(); };
	AutoPlayButton(this, "Btn_OK_2", 30, 474, 67, 25)->OnMouseUp = [this] { OkClick(); };
	BtnCancel = AutoPlayButton(this, "Btn_Cancel_s", 99, 474, 67, 25);
	BtnCancel->OnMouseUp = [this] { CancelClick(); };
	BtnCancel->Visible = false;
	TJarvo_FixedButton *prev = AutoPlayButton(this, "Btn_ArrowL_11", 62, 54, 17, 17);
	prev->SetHint("Previous");
	prev->Tag = 1;
	prev->OnMouseUpTag = [this](std::int32_t t) { PageArrowClick(t); };
	TJarvo_FixedButton *next = AutoPlayButton(this, "Btn_ArrowR_11", 191, 54, 17, 17);
	next->SetHint("Next");
	next->Tag = 2;
	next->OnMouseUpTag = [this](std::int32_t t) { PageArrowClick(t); };
	// Entry 0 is a filler so that the index equals the option number; option 2 sits at 345, so the
	// boxes do not run down the window in numeric order.
	static constexpr std::int32_t kBoxTops[8] = { 0, 81, 345, 168, 375, 444, 289, 315 };
	for (std::size_t i = 1; i <= 7; ++i) {
		TJarvo_FixedButton *box = AutoPlayButton(this, "btn_UnCheck_1", 24, kBoxTops[i], 16, 16);
		box->Tag = static_cast<std::int32_t>(i);
		box->OnMouseUpTag = [this](std::int32_t t) { OptionClick(t); };
		CheckBoxes[i] = box;
	}
	// The list number goes into the key for drops and into the handler for double clicks.
	// InBasicWindow = 1 is what sends drops on these keys to this window.
	const auto makeKey = [this](std::uint8_t list, std::int32_t row, const char *name, std::int32_t x, std::int32_t y) {
		auto *key = new TMorla_MethodKey(this);
		key->Setup("", x, y, 30, 30);
		key->SetHolderKind(17);
		key->ClassText = name;
		key->Tag = row;
		key->InBasicWindow = 1;
		key->ListNo = list;
		key->OnDblClickTag = [this, list](std::int32_t t) { KeyDblClick(list, t); };
		return key;
	};
	for (std::int32_t row = 1; row <= 2; ++row)
		AttackKeys[static_cast<std::size_t>(row)] = makeKey(1, row, "DefaultSkill", 147, 103 + 33 * (row - 1));
	for (std::int32_t row = 1; row <= 3; ++row) {
		ActionKeys[static_cast<std::size_t>(row)] = makeKey(2, row, "ProcSetSkill", 111, 189 + 33 * (row - 1));
		// Row 1 is set apart from the formula: the tops are 188, 222 and 255, beside keys at 189,
		// 222 and 255.
		TJarvo_FixedButton *role = AutoPlayButton(this, "Btn_Role_1", 166, row == 1 ? 188 : 222 + 33 * (row - 2), 67, 25);
		role->Tag = row;
		role->OnMouseUpTag = [this](std::int32_t t) { RoleButtonClick(t); };
		role->Visible = false;
		RoleButtons[static_cast<std::size_t>(row)] = role;
		// Created at 0, 0 and hidden; RoleButtonClick places the three choices beside the clicked
		// row each time the popup opens.
		TJarvo_FixedButton *choice = AutoPlayButton(this,
		    row == 1       ? "Btn_Role_1"
		        : row == 2 ? "Btn_Role_2"
		                   : "Btn_Role_3",
		    0, 0, 67, 25);
		choice->Tag = row;
		choice->OnMouseUpTag = [this](std::int32_t t) { RoleChoiceClick(t); };
		choice->Visible = false;
		RoleChoices[static_cast<std::size_t>(row)] = choice;
	}
	// Rows 1 and 2 stand at 219, 369 and 219, 402, row 3 at 159, 435. CheckRecoverEntry repeats
	// these numbers when it places a key again, so change both together.
	for (std::int32_t row = 1; row <= 3; ++row)
		RecoverKeys[static_cast<std::size_t>(row)]
		    = makeKey(3, row, "HealMethod", row < 3 ? 219 : 159, row < 3 ? 369 + 33 * (row - 1) : 435);
	BtnTarget = AutoPlayButton(this, "Btn_LessTar", 117, 310, 88, 25);
	BtnTarget->OnMouseDown = [this] { TargetModeMouseDown(); };
	BtnMove = AutoPlayButton(this, "Btn_StandOrigin", 117, 340, 75, 25);
	BtnMove->OnMouseUp = [this] { MoveModeClick(); };
	// Rows of "self", "smaller than", value: HP, SP and the revive row, whose parts are hidden
	// but its recovery key.
	for (std::size_t i = 1; i <= 3; ++i) {
		const std::int32_t top = 371 + 33 * static_cast<std::int32_t>(i - 1);
		auto *self = Make<TJarvo_Image>(this);
		self->Setup("Btn_Role_Self", 59, top, 67, 25);
		auto *smaller = Make<TJarvo_Image>(this);
		smaller->Setup("Btn_Smaller", 144, top, 28, 24);
		auto *e = new TJarvo_Editor(this);
		e->Setup("", 171, top + 3, 52, 18);
		e->FontColor = 0xFFFFFF;
		e->CharFilter = 1;
		// Five characters give at most 99999, well inside the 32-bit value that Draw parses.
		e->MaxLength = 5;
		e->MaxLengthOn = true;
		e->PasteAllowed = true;
		e->PixelHitTest = false;
		e->SetText("0");
		const bool shown = i < 3;
		self->Visible = smaller->Visible = e->Visible = shown;
		RowLabels[i] = { self, smaller };
		NumberBoxes[i] = e;
	}
	ResetData();
}

// Resets only the window's own state, neither the controls nor the player's records. With PlayerId
// back at 0, the next Show for a player with a nonzero id loads that player's settings.
void TAutoSlgPlayForm::ResetData()
{
	Page = 0;
	PlayerId = 0;
	Dirty = false;
	RolePopupOpen = 0;
	RolePopupX = RolePopupY = 0;
	RolePopupRow = 1;
	PlayerSet = DefaultAutoPlaySet();
	SlotSets[0] = {};
	for (std::size_t slot = 1; slot <= 10; ++slot)
		SlotSets[slot] = DefaultAutoPlaySet();
}

// A page is a partner's number, not its slot: if partner 2 stands in slot 5, page 2 edits
// SlotSets[5]. Callers must test for nullptr, as a partner can leave while its page is open.
AutoPlaySet *TAutoSlgPlayForm::PageSet()
{
	if (Page == 0) return &PlayerSet;
	const std::uint8_t slot = Player != nullptr ? Player->PartnerSlotByNo(Page) : 0;
	return slot >= 1 && slot <= 10 ? &SlotSets[slot] : nullptr;
}

// Returns a copy for reading; a page without a slot gives a blank record instead of a null
// pointer.
AutoPlaySet TAutoSlgPlayForm::GetPageSet(std::uint8_t APage) const
{
	if (APage == 0) return PlayerSet;
	const std::uint8_t slot = Player != nullptr ? Player->PartnerSlotByNo(APage) : 0;
	return slot >= 1 && slot <= 10 ? SlotSets[slot] : AutoPlaySet {};
}

void TAutoSlgPlayForm::LoadFromPlayer()
{
	if (Player == nullptr) return;
	PlayerSet = Player->OwnAutoPlaySet;
	for (std::size_t slot = 1; slot <= 10; ++slot)
		SlotSets[slot] = Player->PartnerAutoPlaySets[slot];
}

// Opens only while the main auto-play window is visible. Another player id forces a load; for the
// same player, edits left from an earlier opening without OK are thrown away.
void TAutoSlgPlayForm::Show()
{
	if (Cirva_AutoPlayForm == nullptr || !Cirva_AutoPlayForm->Visible) return;
	const std::uint32_t id = Player != nullptr ? Player->Id : 0;
	if (id != PlayerId) {
		PlayerId = id;
		LoadFromPlayer();
	} else {
		CompareWithPlayer();
		if (Dirty) {
			LoadFromPlayer();
			Dirty = false;
		}
	}
	RefreshPage();
	TJarvo_FixedForm::Show();
}

void TAutoSlgPlayForm::ToggleVisible()
{
	if (Visible)
		Hide();
	else
		Show();
}

void TAutoSlgPlayForm::RefreshPage()
{
	const AutoPlaySet set = GetPageSet(Page);
	for (std::size_t i = 1; i <= 7; ++i) {
		CheckBoxes[i]->Visible = true;
		SlgPicture(CheckBoxes[i], set.Options[i] != 0 ? "btn_Check_1" : "btn_UnCheck_1");
	}
	for (std::size_t row = 1; row <= 2; ++row) {
		const std::uint16_t id = set.AttackSkill[row];
		ShowKey(AttackKeys[row], 2, id, id != 0 ? UiPicIndex(SkillKeyPicture(id)) : -1, 1);
	}
	for (std::size_t row = 1; row <= 3; ++row) {
		const std::uint16_t id = set.ActionSkill[row];
		ShowKey(ActionKeys[row], 2, id, id != 0 ? UiPicIndex(SkillKeyPicture(id)) : -1, 2);
		const std::uint8_t kind = set.RecoverKind[row - 1];
		// An id above 65535 becomes 0 and so an empty key; a bare cast would turn 70000 into 4464,
		// the id of something else.
		const auto rid = static_cast<std::uint16_t>(set.RecoverId[row - 1] > 65535 ? 0 : set.RecoverId[row - 1]);
		std::int32_t pic = -1;
		if (rid != 0)
			pic = kind == 1 && FItem != nullptr ? FItem->GetItemPicIndex(rid) : UiPicIndex(SkillKeyPicture(rid));
		ShowKey(RecoverKeys[row], kind, rid, pic, 3);
	}
	if (set.MoveMode == 1) SlgPicture(BtnMove, "Btn_AutoNormal_1");
	if (set.MoveMode == 2) SlgPicture(BtnMove, "Btn_StandOrigin");
	for (std::size_t i = 1; i <= 2; ++i) {
		NumberBoxes[i]->Visible = true;
		// Draw reads these boxes back into the current page's record, so without this step the
		// numbers of the page just left would be written into the new one.
		NumberBoxes[i]->SetText(std::to_string(set.Threshold[i - 1]));
	}
	SlgPicture(BtnTarget, set.TargetMode == 2 ? "Btn_MoreTar" : set.TargetMode == 3 ? "Btn_PracTar" : "Btn_LessTar");
	CompareWithPlayer();
}

// Starts from "changed" and clears the flag only after all eleven pages match, so the early return
// on the first difference leaves Dirty set. Without a player it also stays set.
void TAutoSlgPlayForm::CompareWithPlayer()
{
	Dirty = true;
	if (Player == nullptr) return;
	for (std::uint8_t page = 0; page <= 10; ++page)
		if (!SlgSameSettings(GetPageSet(page), Player->GetAutoPlaySet(page, false))) return;
	Dirty = false;
}

void TAutoSlgPlayForm::OkClick()
{
	if (Player == nullptr) return;
	// Options[0] is derived: 1 when at least one of options 1 to 7 is on, otherwise 0. It must be
	// computed before the records are copied to the player, because PlayerOn and PartnersOn are
	// taken from it.
	const auto summarise = [](AutoPlaySet &set) {
		set.Options[0] = 0;
		for (std::size_t i = 1; i <= 7; ++i)
			if (set.Options[i] != 0) set.Options[0] = 1;
	};
	summarise(PlayerSet);
	for (std::size_t slot = 1; slot <= 10; ++slot)
		summarise(SlotSets[slot]);
	Player->OwnAutoPlaySet = PlayerSet;
	Player->OwnAutoPlaySet.PlayerOn = PlayerSet.Options[0];
	std::uint8_t partnersOn = 0;
	for (std::size_t slot = 1; slot <= 10; ++slot) {
		Player->PartnerAutoPlaySets[slot] = SlotSets[slot];
		if (SlotSets[slot].Options[0] != 0) partnersOn = 1;
	}
	// Kept on the player's own record alone: if only slot 4 has an option on, PartnersOn is 1
	// while PlayerOn may be 0.
	Player->OwnAutoPlaySet.PartnersOn = partnersOn;
	Hide();
	try {
		if (Cirva_AutoPlayForm != nullptr) Cirva_AutoPlayForm->SaveBattleProfile();
	} catch (...) {
		// the records are saved; the file is written at the next start
	}
	// Comes out equal although PlayerOn and PartnersOn were written only on the player's side,
	// since SlgSameSettings leaves them out.
	CompareWithPlayer();
}

// Takes back the edits of all pages, not just the one shown, and keeps the window open.
void TAutoSlgPlayForm::CancelClick()
{
	LoadFromPlayer();
	RefreshPage();
	Dirty = false;
}

// Goes round through the player's page: with three partners, Previous on page 0 leads to 3 and
// Next on page 3 leads to 0.
void TAutoSlgPlayForm::PageArrowClick(std::int32_t Tag)
{
	const std::uint8_t n = SlgPartnerCount();
	if (Tag == 1) Page = Page == 0 ? n : static_cast<std::uint8_t>(Page - 1);
	if (Tag == 2) Page = Page == n ? 0 : static_cast<std::uint8_t>(Page + 1);
	RefreshPage();
}

void TAutoSlgPlayForm::OptionClick(std::int32_t Tag)
{
	AutoPlaySet *set = PageSet();
	if (set == nullptr || Tag < 1 || Tag > 7) return;
	const auto i = static_cast<std::size_t>(Tag);
	set->Options[i] = set->Options[i] != 0 ? 0 : 1;
	SlgPicture(CheckBoxes[i], set->Options[i] != 0 ? "btn_Check_1" : "btn_UnCheck_1");
	CompareWithPlayer();
}

void TAutoSlgPlayForm::MoveModeClick()
{
	AutoPlaySet *set = PageSet();
	if (set == nullptr) return;
	// Mode 1 becomes 2, and every other value becomes 1, so a record with an unset mode gets a
	// valid one at the first click.
	set->MoveMode = set->MoveMode == 1 ? 2 : 1;
	SlgPicture(BtnMove, set->MoveMode == 1 ? "Btn_AutoNormal_1" : "Btn_StandOrigin");
	CompareWithPlayer();
}

void TAutoSlgPlayForm::TargetModeMouseDown()
{
	AutoPlaySet *set = PageSet();
	if (set == nullptr) return;
	// Steps 1, 2, 3 and back to 1; a value outside these also goes to 1.
	set->TargetMode = set->TargetMode == 1 ? 2 : set->TargetMode == 2 ? 3 : 1;
	SlgPicture(BtnTarget, set->TargetMode == 2 ? "Btn_MoreTar" : set->TargetMode == 3 ? "Btn_PracTar" : "Btn_LessTar");
	CompareWithPlayer();
}

void TAutoSlgPlayForm::ForgetPartner(std::uint32_t CharId)
{
	// Zero is turned away because it would match each record whose OwnerId is 0.
	if (CharId == 0 || Player == nullptr) return;
	for (std::size_t slot = 1; slot <= 10; ++slot) {
		if (Player->PartnerAutoPlaySets[slot].OwnerId == CharId) {
			Player->PartnerAutoPlaySets[slot] = {};
			SlotSets[slot] = {};
		}
		// Catches a working copy that still carries the partner's id when the player's record of
		// that slot does not.
		if (SlotSets[slot].OwnerId == CharId) SlotSets[slot] = {};
	}
	if (Cirva_AutoPlayForm != nullptr) Cirva_AutoPlayForm->SaveBattleProfile();
}

void TAutoSlgPlayForm::Draw()
{
	// This window cannot outlive the main one on screen: once that is hidden, the next Draw hides
	// this one too.
	if (Cirva_AutoPlayForm == nullptr || !Cirva_AutoPlayForm->Visible) {
		Hide();
		return;
	}
	TJarvo_FixedForm::Draw();
	// The shown partner may have left since the last Draw. Going back to page 0 needs the refresh,
	// or the partner's numbers would be read into the player's record below.
	if (Page != 0 && PageSet() == nullptr) {
		Page = 0;
		RefreshPage();
	}
	std::string name;
	if (Player != nullptr) {
		const std::uint8_t slot = Page == 0 ? 0 : Player->PartnerSlotByNo(Page);
		name = Page == 0 ? Player->Name : Player->PartnerAt(slot).Name;
	}
	const TPoint at = GetScreenPos();
	// Centres the name by counting 8 pixels a character: six characters take 48, so the text
	// starts 24 left of the middle, plus 4.
	UiTextBox(at.X + Width / 2 - static_cast<std::int32_t>(8 * name.size()) / 2 + 4, at.Y + 56, 0, FontColor, 0x00FFFF,
	    230, 18, name);
	if (RolePopupOpen != 0 && Handler != nullptr && Handler->InputDevice != nullptr)
		TrackRolePopup(Handler->InputDevice->X, Handler->InputDevice->Y);
	AutoPlaySet *set = PageSet();
	if (set == nullptr) return;
	for (std::size_t row = 1; row <= 3; ++row) {
		TJarvo_FixedButton *b = RoleButtons[row];
		b->Visible = set->ActionSkill[row] != 0;
		const std::uint8_t role = set->ActionRole[row - 1];
		if (role >= 1 && role <= 3) SlgPicture(b, role == 1 ? "Btn_Role_1" : role == 2 ? "Btn_Role_2" : "Btn_Role_3");
		if (b->Visible)
			UiDrawPic(UiPicIndex("Icon_To"), at.X + 145, at.Y + 195 + 33 * static_cast<std::int32_t>(row - 1));
	}
	for (std::size_t i = 1; i <= 2; ++i) {
		const std::string &text = NumberBoxes[i]->Text;
		// An emptied box keeps the last threshold, so a number can be deleted and retyped. Text
		// that does not start with a number gives 0.
		if (text.empty()) continue;
		std::int32_t v = 0;
		std::from_chars(text.data(), text.data() + text.size(), v);
		set->Threshold[i - 1] = v;
	}
	if (Player != nullptr) {
		const AutoPlaySet saved = Player->GetAutoPlaySet(Page, false);
		// Compares text, so an emptied box also counts as a change. Dirty is only raised here;
		// CompareWithPlayer is what lowers it.
		if (std::to_string(saved.Threshold[0]) != NumberBoxes[1]->Text
		    || std::to_string(saved.Threshold[1]) != NumberBoxes[2]->Text)
			Dirty = true;
	}
	BtnCancel->Visible = Dirty;
}

} // namespace orvel
