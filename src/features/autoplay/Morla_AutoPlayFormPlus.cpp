// The plus auto-play settings window and keeper.
#include "features/autoplay/Morla_AutoPlayFormPlus.h"

#include <charconv>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "features/autoplay/AutoPlayHost.h"
#include "features/autoplay/Cirva_AutoPlayForm.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

// Keeps an editable copy of two setting records and shows one of them at a time. LoadFromPlayer
// copies the player's records into Working, Relayout writes Working[Tab] to the controls, Draw
// reads the number editors back into it, and Apply stores both copies in the player's records.
// Hide ends in Revert, so whatever was not stored by then is dropped. Modified is shared by all of
// these steps: it shows the cancel button and makes Show reload the copy. Relayout recomputes it,
// so a caller that wants a certain value has to set it afterwards.
TMorla_AutoPlayFormPlus *Morla_AutoPlayFormPlus = nullptr;

namespace {

constexpr std::int32_t kPlusWidth = 271;
constexpr std::int32_t kPlusHeight = 458;

AutoPlayPlusSet PlusWithSummary(AutoPlayPlusSet set)
{
	// Options[0] is derived: 1 as soon as one of switches 1 to 6 is on, otherwise 0. Both sets
	// travel through here in Apply before they are stored.
	set.Options[0] = 0;
	for (std::size_t k = 1; k <= 6; ++k)
		if (set.Options[k] != 0) set.Options[0] = 1;
	return set;
}

// The fields the modified test compares: all but ProcSetKind and CompareMode.
bool PlusSameForEdits(AutoPlayPlusSet a, AutoPlayPlusSet b)
{
	// Both arguments are copies, so levelling these fields takes them out of the comparison
	// without touching the caller's sets.
	for (std::size_t k = 0; k < 3; ++k)
		a.ProcSetKind[k] = b.ProcSetKind[k];
	a.CompareMode = b.CompareMode;
	return a == b;
}

bool ToolVisible() { return Cirva_AutoPlayForm != nullptr && Cirva_AutoPlayForm->Visible; }

std::int32_t ParsedEditor(const TJarvo_Editor *e, std::int32_t fallback)
{
	// An empty editor keeps the old value. Otherwise leading digits count: "12a" gives 12, while
	// text without a leading number, or a number too large for 32 bits, leaves 0.
	if (e->Text.empty()) return fallback;
	std::int32_t v = 0;
	std::from_chars(e->Text.data(), e->Text.data() + e->Text.size(), v);
	return v;
}

} // namespace

TMorla_AutoPlayFormPlus::TMorla_AutoPlayFormPlus()
{
	ClassText = "TMorla_AutoPlayFormPlus";
	Setup("Form_AutoPlayerPlus_1", (ScreenWidth - kPlusWidth) / 2, (ScreenHeight - kPlusHeight) / 2, kPlusWidth,
	    kPlusHeight);
	PixelHitTest = false;
	Visible = false;
	AutoPlayButton(this, "Btn_Close_S_1", 249, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	AutoPlayButton(this, "Btn_Close_2", 145, 429, 67, 25)->OnMouseUp = [this] { Hide(); };
	BtnCancel = AutoPlayButton(this, "Btn_Cancel_3", 100, 453, 67, 25);
	BtnCancel->OnMouseUp = [this] { Revert(); };
	BtnCancel->Visible = false;
	AutoPlayButton(this, "Btn_OK_2", 64, 429, 67, 25)->OnMouseUp = [this] { Apply(); };
	for (std::int32_t tag = 1; tag <= 3; ++tag) {
		auto *tab = AutoPlayButton(this, ("Icon_AutoTab_" + std::to_string(tag)).c_str(), 19 + 66 * (tag - 1), 41, 66, 21);
		tab->Tag = tag;
		tab->OnMouseUpTag = [this](std::int32_t t) { TabClick(t); };
		tab->FocusCandidate = false;
		tab->ReleaseSound = true;
		TabButtons[static_cast<std::size_t>(tag)] = tab;
	}
	// The row, option and compare buttons are made without a size: the pointer never
	// reaches them, but the window keeps their pictures and visibility up to date.
	const auto unsized = [this](const char *pic, std::int32_t tag, const TTagEvent &event) {
		auto *b = AutoPlayButton(this, pic, 0, 0, 0, 0);
		b->Tag = tag;
		b->OnMouseUpTag = event;
		return b;
	};
	for (std::int32_t tag = 1; tag <= 4; ++tag)
		SlotRoleButtons[static_cast<std::size_t>(tag)]
		    = unsized("", tag, [this](std::int32_t t) { SlotRoleClick(t); });
	for (std::int32_t tag = 1; tag <= 6; ++tag)
		OptionButtons[static_cast<std::size_t>(tag)] = unsized("", tag, [this](std::int32_t t) { OptionClick(t); });
	OptionButtons[4]->Visible = false;
	for (std::int32_t tag = 1; tag <= 3; ++tag)
		HealRoleButtons[static_cast<std::size_t>(tag)]
		    = unsized("Btn_Role_4", tag, [this](std::int32_t t) { HealRoleClick(t); });
	HealRoleButtons[3]->Visible = false;
	for (std::size_t i = 1; i <= 3; ++i) {
		auto *e = new TJarvo_Editor(this);
		e->Setup("", 0, 0, 0, 0);
		e->CharFilter = 1;
		e->MaxLength = 5;
		e->MaxLengthOn = true;
		e->PasteAllowed = true;
		e->SetText("0");
		Editors[i] = e;
	}
	static constexpr const char *kGroups[10] = { "", "DefaultSkill", "DefaultSkill", "ProcSetSkill", "ProcSetSkill",
		"ProcSetSkill", "HealMethod", "HealMethod", "HealMethod", "EmFaintMethod" };
	for (std::size_t tag = 1; tag <= 9; ++tag) {
		auto *key = new TMorla_MethodKey(this);
		// Keys 6 to 9 get their place here, the same one ShowKey computes: key 7 lands at 187,
		// 305. Keys 1 to 5 have none until Relayout runs ShowKey on them.
		if (tag >= 6) {
			const bool pair = tag <= 7;
			key->Setup("", pair ? 187 : tag == 8 ? 162 : 92,
			    pair ? 269 + 36 * static_cast<std::int32_t>(tag - 6) : tag == 8 ? 410 : 375, 30, 30);
		}
		key->ClassText = kGroups[tag];
		key->SetHolderKind(17);
		key->Tag = static_cast<std::int32_t>(tag);
		key->OnDblClickTag = [this](std::int32_t t) { KeyDblClick(t); };
		Keys[tag] = key;
	}
	// The tag is the choice handed to RoleChoiceClick, not the button's index: button 4 reports
	// choice 4, button 5 reports choice 2.
	static constexpr std::int32_t kChoiceTags[7] = { 0, 1, 2, 3, 4, 2, 3 };
	for (std::size_t i = 1; i <= 6; ++i) {
		ChoiceButtons[i] = unsized("", kChoiceTags[i], [this](std::int32_t t) { RoleChoiceClick(t); });
		ChoiceButtons[i]->Visible = i <= 3;
	}
	CompareButton = AutoPlayButton(this, "", 0, 0, 0, 0);
	CompareButton->OnMouseDown = [this] { CompareMouseDown(); };
	CompareButton->Visible = false;
	pics_.RoleSelectFrame = UiPicIndex("Icon_RoleSelectFrame");
	pics_.Role4 = UiPicIndex("Btn_Role_4");
	pics_.Role1 = UiPicIndex("Btn_Role_1");
	pics_.Role2 = UiPicIndex("Btn_Role_2");
	pics_.Role3 = UiPicIndex("Btn_Role_3");
	pics_.Check = UiPicIndex("btn_Check_1");
	pics_.UnCheck = UiPicIndex("btn_UnCheck_1");
	pics_.To = UiPicIndex("Icon_To");
	pics_.Basic10001 = UiPicIndex("Icon_sk60022s");
	pics_.Basic60021 = UiPicIndex("Icon_sk60021s");
	pics_.Basic60041 = UiPicIndex("Icon_sk60041s");
	pics_.Smaller = UiPicIndex("Btn_Smaller");
	pics_.Surpass = UiPicIndex("Btn_Surpass");
	// Has to follow the tab loop, because it writes through TabButtons.
	ResetData();
}

// Null on the third tab, which has no record; callers test for that before they edit.
AutoPlayPlusSet *TMorla_AutoPlayFormPlus::Current() { return Tab == 1 || Tab == 2 ? &Working[Tab] : nullptr; }

void TMorla_AutoPlayFormPlus::ResetData()
{
	for (std::size_t tag = 1; tag <= 3; ++tag)
		TabButtons[tag]->Sticky = TabButtons[tag]->Pressed = tag == 1;
	Working[1] = DefaultAutoPlayPlusSet();
	Working[2] = DefaultAutoPlayPlusSet();
	Tab = 1;
	PopupOpen = false;
	PopupGroup = 0;
	PopupX = PopupY = 0;
	SelectedSlot = 0;
	Modified = false;
	// With 0 here the next Show under a nonzero player id loads that player's records.
	PlayerId = 0;
}

void TMorla_AutoPlayFormPlus::ShowRole(TJarvo_FixedButton *Button, std::uint32_t Choice, bool HealRow)
{
	static constexpr const char *kRoleNames[5] = { "", "Btn_Role_1", "Btn_Role_2", "Btn_Role_3", "Btn_Role_4" };
	if (HealRow ? Choice < 2 || Choice > 4 : Choice < 1 || Choice > 3) return;
	const std::int32_t pics[5] = { -1, pics_.Role1, pics_.Role2, pics_.Role3, pics_.Role4 };
	Button->PicName = kRoleNames[Choice];
	Button->PicIndex = pics[Choice];
}

void TMorla_AutoPlayFormPlus::ShowCheck(TJarvo_FixedButton *Button, bool Set)
{
	Button->PicName = Set ? "btn_Check_1" : "btn_UnCheck_1";
	Button->PicIndex = Set ? pics_.Check : pics_.UnCheck;
}

void TMorla_AutoPlayFormPlus::LoadFromPlayer()
{
	// Without a local record the working copy stays as it is.
	if (const AutoPlayState *s = LocalAutoPlay()) {
		Working[1] = s->PlusSets[1];
		Working[2] = s->PlusSets[2];
	}
}

void TMorla_AutoPlayFormPlus::Apply()
{
	// The summary goes into Working first, so the stored sets and the working sets are equal
	// afterwards.
	for (std::size_t k = 1; k <= 2; ++k)
		Working[k] = PlusWithSummary(Working[k]);
	if (AutoPlayState *s = LocalAutoPlay()) {
		s->PlusSets[1] = Working[1];
		s->PlusSets[2] = Working[2];
	}
	// Storing has to come before this call: Hide reloads Working from the records, and in the
	// other order the edits would be lost.
	Hide();
	CheckModified();
}

void TMorla_AutoPlayFormPlus::Revert()
{
	LoadFromPlayer();
	Relayout(Tab);
	// Set after Relayout, whose own check leaves the flag true when there is no local record.
	Modified = false;
}

void TMorla_AutoPlayFormPlus::CheckModified()
{
	// Starts from true, so a missing record counts as modified. Both sets are compared, whichever
	// tab is showing.
	Modified = true;
	const AutoPlayState *s = LocalAutoPlay();
	if (s == nullptr) return;
	if (PlusSameForEdits(Working[1], s->PlusSets[1]) && PlusSameForEdits(Working[2], s->PlusSets[2])) Modified = false;
}

void TMorla_AutoPlayFormPlus::MarkLoaded()
{
	Modified = true;
	if (Tab == 1 || Tab == 2) Relayout(Tab);
	// Repeated on purpose: Relayout ends in CheckModified, which clears the flag when the loaded
	// sets equal the stored ones.
	Modified = true;
}

void TMorla_AutoPlayFormPlus::Show()
{
	if (!ToolVisible()) return;
	const std::uint32_t id = Player != nullptr ? Player->Id : 0;
	if (id != PlayerId) {
		PlayerId = id;
		LoadFromPlayer();
	} else {
		// For the same player the copy is reloaded only if it differs from the records; a new id
		// loads in either case.
		CheckModified();
		if (Modified) {
			LoadFromPlayer();
			Modified = false;
		}
	}
	Relayout(Tab);
	TJarvo_FixedForm::Show();
}

void TMorla_AutoPlayFormPlus::Hide()
{
	TJarvo_FixedForm::Hide();
	Revert();
}

void TMorla_AutoPlayFormPlus::Draw()
{
	if (!ToolVisible()) {
		Hide();
		return;
	}
	TJarvo_FixedForm::Draw();
	const TPoint at = GetScreenPos();
	AutoPlayPlusSet *r = Current();
	if (r != nullptr) {
		// The order of the tests matters: the handler and its device are checked before use, and
		// TrackRolePopup closes the popup itself once the pointer has left, so no frame is drawn
		// around hidden choices.
		if (PopupOpen && Handler != nullptr && Handler->InputDevice != nullptr
		    && TrackRolePopup(Handler->InputDevice->X, Handler->InputDevice->Y) && pics_.RoleSelectFrame != -1) {
			if (PopupGroup == 1)
				UiDrawPic(pics_.RoleSelectFrame, at.X + PopupX + 43, at.Y + PopupY - 43);
			else
				UiDrawPic(pics_.RoleSelectFrame, at.X + PopupX - 3, at.Y + PopupY - 66);
		}
		// The editors overwrite Working on each Draw. Code that changes these numbers while the
		// window shows has to call Relayout, as MarkLoaded does, or the old text is written back.
		r->Threshold[0] = ParsedEditor(Editors[1], r->Threshold[0]);
		r->Threshold[1] = ParsedEditor(Editors[2], r->Threshold[1]);
		r->CompareValue = ParsedEditor(Editors[3], r->CompareValue);
		for (std::size_t k = 1; k <= 3; ++k)
			if (SlotRoleButtons[k]->Visible && r->ProcSetSkill[k - 1] != 0)
				UiDrawPic(pics_.To, at.X + 145, at.Y + 185 + 30 * static_cast<std::int32_t>(k - 1));
		if (SlotRoleButtons[4]->Visible && r->EmFaintMethod != 0) UiDrawPic(pics_.To, at.X + 133, at.Y + 382);
	}
	if (Modified) {
		BtnCancel->Visible = true;
		return;
	}
	const AutoPlayState *s = LocalAutoPlay();
	if (r != nullptr && s != nullptr) {
		// An emptied editor also counts as an edit here, although Working keeps its last number.
		// The cancel button then appears with the next Draw.
		const AutoPlayPlusSet &stored = s->PlusSets[Tab];
		// A text comparison: "05" against a stored 5 counts as an edit.
		if (Editors[1]->Text != std::to_string(stored.Threshold[0])
		    || Editors[2]->Text != std::to_string(stored.Threshold[1])
		    || Editors[3]->Text != std::to_string(stored.CompareValue))
			Modified = true;
	}
	BtnCancel->Visible = false;
}

void TMorla_AutoPlayFormPlus::TabClick(std::int32_t Tag)
{
	if (Tag < 1 || Tag > 3) return;
	for (std::size_t tag = 1; tag <= 3; ++tag)
		TabButtons[tag]->Sticky = TabButtons[tag]->Pressed = tag == static_cast<std::size_t>(Tag);
	// Tab has to change before Relayout, which reaches SetCompareMode, and that writes to the set
	// chosen by Tab.
	Tab = static_cast<std::uint8_t>(Tag);
	Relayout(Tab);
	CheckModified();
}

void TMorla_AutoPlayFormPlus::Relayout(std::uint8_t ATab)
{
	const bool settings = ATab == 1 || ATab == 2;
	PicName = settings ? "Form_AutoPlayerPlus_1" : "Form_AutoPlayerPlus_2";
	PicIndex = UiPicIndex(PicName);
	Width = 240;
	Height = 489;
	if (!settings) {
		for (TJarvo_GrBasic *b : { SlotRoleButtons[1], SlotRoleButtons[2], SlotRoleButtons[3], SlotRoleButtons[4],
		         OptionButtons[1], OptionButtons[2], OptionButtons[3], OptionButtons[4], OptionButtons[5],
		         OptionButtons[6], HealRoleButtons[1], HealRoleButtons[2], HealRoleButtons[3], CompareButton })
			b->Visible = false;
		for (std::size_t i = 1; i <= 3; ++i)
			Editors[i]->Visible = false;
		for (std::size_t tag = 1; tag <= 9; ++tag)
			Keys[tag]->Visible = false;
		return CheckModified();
	}
	const AutoPlayPlusSet &r = Working[ATab];
	for (std::size_t k = 1; k <= 4; ++k) {
		// A row's target button shows only while its key holds something; for the first three rows
		// that is the process skill, for the fourth the faint method.
		const bool filled = k <= 3 ? r.ProcSetSkill[k - 1] != 0 : r.EmFaintMethod != 0;
		SlotRoleButtons[k]->Visible = filled;
		ShowRole(SlotRoleButtons[k], k <= 3 ? r.ProcSetRole[k - 1] : r.EmFaintRole, false);
	}
	for (std::size_t k : { 1, 2, 3, 5, 6 }) {
		OptionButtons[k]->Visible = true;
		ShowCheck(OptionButtons[k], r.Options[k] != 0);
	}
	OptionButtons[4]->Visible = false;
	Editors[1]->Visible = Editors[2]->Visible = true;
	Editors[1]->SetText(std::to_string(r.Threshold[0]));
	Editors[2]->SetText(std::to_string(r.Threshold[1]));
	for (std::size_t k = 1; k <= 2; ++k) {
		HealRoleButtons[k]->Visible = true;
		ShowRole(HealRoleButtons[k], r.HealRole[k - 1], true);
	}
	HealRoleButtons[3]->Visible = false;
	Editors[3]->Visible = true;
	Editors[3]->SetText(std::to_string(r.CompareValue));
	CompareButton->Visible = true;
	// This also writes the mode to Working[Tab], so ATab has to be the current Tab; the value then
	// merely replaces itself.
	SetCompareMode(r.CompareMode);
	const auto skillPic = [](std::uint32_t id, bool basic) {
		return UiPicIndex(SkillKeyPicture(static_cast<std::uint16_t>(id), basic));
	};
	const auto fill = [&](std::uint8_t tag, std::uint8_t kind, std::uint32_t id, bool basic) {
		Keys[tag]->Visible = true;
		// The cast drops ShowKey's result, since this helper returns nothing.
		if (id == 0) return void(ShowKey(tag, 0, 0, -1, true));
		const std::int32_t pic = kind == 1 && FItem != nullptr ? FItem->GetItemPicIndex(static_cast<std::uint16_t>(id))
		                                                       : skillPic(id, basic);
		ShowKey(tag, kind, static_cast<std::uint16_t>(id), pic, false);
	};
	// These two rows and the faint row store no kind, so 2, a skill, is passed; CheckKeyEntry
	// refuses items on them.
	for (std::uint8_t k = 0; k < 2; ++k)
		fill(static_cast<std::uint8_t>(k + 1), 2, r.DefaultSkill[k], true);
	for (std::uint8_t k = 0; k < 3; ++k)
		fill(static_cast<std::uint8_t>(k + 3), r.ProcSetKind[k], r.ProcSetSkill[k], true);
	for (std::uint8_t k = 0; k < 3; ++k)
		fill(static_cast<std::uint8_t>(k + 6), r.HealKind[k], r.HealMethod[k], false);
	fill(9, 2, r.EmFaintMethod, true);
	CheckModified();
}

} // namespace orvel
