// The auto-play tool window: its controls, showing, drawing, the option boxes, the
// logout-mode drop-down and the item slots.
#include "features/autoplay/Cirva_AutoPlayForm.h"

#include <charconv>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/autoplay/AutoPlayGoHomeSaveForm.h"
#include "features/autoplay/AutoPlayHost.h"
#include "features/autoplay/AutoSlgPlayForm.h"
#include "ui/UiServices.h"

namespace orvel {

TCirva_AutoPlayForm *Cirva_AutoPlayForm = nullptr;

AutoPlayState *LocalAutoPlay() { return Player != nullptr ? &Player->AutoPlay : nullptr; }

namespace {

constexpr std::int32_t kToolWidth = 263;
constexpr std::int32_t kToolHeight = 504;

TJarvo_Editor *ToolEditor(
    TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t digits, const char *text)
{
	auto *e = new TJarvo_Editor(parent);
	e->Setup("", x, y, w, 18);
	e->FontColor = 0xFFFFFF;
	e->CharFilter = 1;
	e->MaxLength = digits;
	e->MaxLengthOn = true;
	e->PixelHitTest = false;
	e->SetText(text);
	return e;
}

const char *CheckPicture(bool on) { return on ? "btn_Check_1" : "btn_UnCheck_1"; }

void SetButtonPicture(TJarvo_FixedButton *b, const char *pic)
{
	if (b == nullptr) return;
	b->PicName = pic;
	b->PicIndex = UiPicIndex(pic);
}

} // namespace

TCirva_AutoPlayForm::TCirva_AutoPlayForm()
{
	ClassText = "TCirva_AutoPlayForm";
	Setup("form_autoPlay_1", (ScreenWidth - kToolWidth) / 2, (ScreenHeight - kToolHeight) / 2, kToolWidth, kToolHeight);
	PixelHitTest = false;
	Visible = false;
	BtnCloseSmall = AutoPlayButton(this, "Btn_Close_S_1", 241, 23, 17, 17);
	BtnCloseSmall->OnMouseUp = [this] { Hide(); };
	BtnOK = AutoPlayButton(this, "Btn_OK_2", 30, 475, 67, 25);
	BtnOK->OnMouseUp = [this] { Start(); };
	BtnStop = AutoPlayButton(this, "Btn_Stop_2", 99, 475, 67, 25);
	BtnStop->OnMouseUp = [this] { StopAutoPlay(); };
	BtnClose = AutoPlayButton(this, "Btn_Close_2", 168, 475, 67, 25);
	BtnClose->OnMouseUp = [this] { Hide(); };
	BtnPlusSet = AutoPlayButton(this, "Btn_PlusSet", 139, 61, 88, 25);
	BtnPlusSet->OnMouseUp = [this] { PlusSetClick(); };
	BtnReadFile = AutoPlayButton(this, "Btn_readFile_1", 34, 194, 44, 20);
	BtnReadFile->OnMouseUp = [this] { LoadProfile(true, false); };
	BtnReadFile->Visible = false;
	BtnSaveFile = AutoPlayButton(this, "Btn_saveFile_1", 134, 194, 44, 20);
	BtnSaveFile->OnMouseUp = [this] { SaveProfile(false); };
	BtnSaveFile->Visible = false;
	BtnFlySave = AutoPlayButton(this, "Btn_FlySave", 170, 444, 72, 21);
	BtnFlySave->OnMouseUp = [] {
		if (AutoPlayGoHomeSaveForm != nullptr) AutoPlayGoHomeSaveForm->Show();
	};
	for (std::int32_t i = 1; i <= 11; ++i) {
		std::int32_t top = 0;
		if (i <= 3)
			top = 56 + 22 * (i - 1);
		else if (i <= 7)
			top = 165 + 22 * (i - 1);
		else if (i <= 10)
			top = 165 + 22 * (i - 2);
		else
			top = 412;
		TJarvo_FixedButton *box = AutoPlayButton(this, "btn_UnCheck_1", 27, top, 16, 16);
		box->Tag = i;
		box->OnMouseUpTag = [this](std::int32_t tag) { CheckClick(tag); };
		CheckButtons[static_cast<std::size_t>(i)] = box;
	}
	CheckButtons[7]->Visible = false;
	static constexpr std::int32_t kEditorTops[5] = { 0, 121, 143, 186, 208 };
	for (std::size_t i = 1; i <= 4; ++i) {
		auto *bar = new TPerScrollBar(this);
		bar->Setup("rail_w4", 119, 150 + 22 * static_cast<std::int32_t>(i - 1), 96, 4, true, 0, 0, 143, 4);
		bar->SetVertical(false);
		bar->SetRange(100, 1);
		bar->SetThumbPicture("bar_w3", 0, 0, 0, 0);
		bar->SetGripPicture(i % 2 == 1 ? "Main_Hp" : "Main_Sp", 0, 0, 0, 0);
		bar->SetPosition(70);
		bar->Tag = static_cast<std::int32_t>(i);
		bar->HintMode = 2;
		PercentBars[i] = bar;
		ValueEditors[i] = ToolEditor(this, 119, kEditorTops[i], 80, 5, "50");
		ValueEditors[i]->Visible = false;
	}
	ValueEditors[5] = ToolEditor(this, 115, 253, 30, 3, "10");
	ValueEditors[6] = ToolEditor(this, 115, 275, 30, 3, "10");
	ValueEditors[7] = ToolEditor(this, 70, 298, 40, 4, "120");
	SlotRangeEditors[1] = ToolEditor(this, 105, 121, 30, 2, "1");
	SlotRangeEditors[2] = ToolEditor(this, 191, 121, 30, 2, "50");
	for (std::size_t i = 1; i <= 5; ++i) {
		auto *slot = new TMorla_ItemUnit(this);
		slot->Setup("", 49 + 34 * static_cast<std::int32_t>(i - 1), 364, 30, 30);
		slot->ClassText = "ThrowItem";
		slot->SetIconKind(18);
		slot->Tag = static_cast<std::int32_t>(i);
		DiscardSlots[i] = slot;
	}
	for (std::size_t i = 1; i <= 2; ++i) {
		auto *slot = new TMorla_ItemUnit(this);
		slot->Setup("", 151 + 34 * static_cast<std::int32_t>(i - 1), 404, 30, 30);
		slot->ClassText = "UseExpItem";
		slot->SetIconKind(41);
		slot->Tag = static_cast<std::int32_t>(i);
		ExpSlots[i] = slot;
	}
	BtnAutoReconnect = AutoPlayButton(this, "btn_UnCheck_1", 27, 444, 16, 16);
	BtnAutoReconnect->OnMouseUp = [this] { AutoReconnectClick(); };
	BtnModeLogout = AutoPlayButton(this, "btn_autologout", 165, 297, 74, 21);
	BtnModeLogout->OnMouseUp = [this] { LogoutModeClick(); };
	BtnModeLogout->Visible = false;
	BtnModeSavedPoint = AutoPlayButton(this, "btn_autoreturn", 165, 297, 74, 21);
	BtnModeSavedPoint->OnMouseUp = [this] { SavedPointModeClick(); };
	BtnModeSavedPoint->Visible = false;
}

void TCirva_AutoPlayForm::ShowCheck(std::int32_t Index)
{
	if (Index < 1 || Index > 11) return;
	SetButtonPicture(
	    CheckButtons[static_cast<std::size_t>(Index)], CheckPicture(CheckState[static_cast<std::size_t>(Index)]));
}

void TCirva_AutoPlayForm::Show()
{
	TJarvo_FixedForm::Show();
	AutoPlayState *s = LocalAutoPlay();
	if (s != nullptr) {
		for (std::size_t i = 1; i <= 11; ++i) {
			CheckState[i] = s->AutoOptions[i] != 0;
			ShowCheck(static_cast<std::int32_t>(i));
		}
		for (std::size_t i = 1; i <= 7; ++i)
			ValueEditors[i]->SetText(std::to_string(s->AutoValues[i]));
		for (std::size_t i = 1; i <= 4; ++i) {
			std::int32_t v = s->AutoValues[i];
			if (v > 100 || v < 0) v = 70;
			PercentBars[i]->SetPosition(v);
			ValueEditors[i]->SetText(std::to_string(v));
		}
	}
	for (std::int32_t i = 1; i <= 5; ++i)
		SetDiscardItem(i, static_cast<std::uint16_t>(DiscardItemIds[static_cast<std::size_t>(i)]));
	for (std::int32_t i = 1; i <= 2; ++i)
		SetExpItem(i, static_cast<std::uint16_t>(ExpItemIds[static_cast<std::size_t>(i)]));
	if (UpgradeNotice) {
		AutoHost().ChatLine("(Reminder):Remote upgraded");
		UpgradeNotice = false;
	}
	// The box is refreshed by the click on the flipped flag: the flag comes back as it was and
	// its record is saved again when on; with the timed logout ticked too, the click asks instead.
	AutoHost().SetAutoReconnect(!AutoHost().AutoReconnect());
	AutoReconnectClick();
	if (AutoSlgPlayForm != nullptr) AutoSlgPlayForm->LoadFromPlayer();
	BtnModeLogout->Visible = false;
	BtnModeSavedPoint->Visible = false;
	modeListOpen_ = false;
}

void TCirva_AutoPlayForm::Draw()
{
	TJarvo_FixedButton *current = LogoutMode == 1 ? BtnModeLogout : BtnModeSavedPoint;
	current->SetPosition(165, 297);
	current->Visible = true;
	TJarvo_FixedForm::Draw();
	for (std::size_t i = 1; i <= 4; ++i) {
		TPerScrollBar *bar = PercentBars[i];
		bar->UpdateHint();
		const TPoint at = bar->GetScreenPos();
		UiTextBox(at.X + bar->Width, at.Y - 3, 0, 0xFFFFFF, 0, 126, 18, std::to_string(bar->Position) + "%");
	}
}

void TCirva_AutoPlayForm::CheckClick(std::int32_t Index)
{
	if (Index < 1 || Index > 11) return;
	const auto i = static_cast<std::size_t>(Index);
	if (Index == 8 && !CheckState[8] && AutoHost().AutoReconnect()) {
		AutoHost().Ask(
		    "Timed logout will cancel re-connection", [this] { ChooseTimedLogout(); }, [this] { CancelChoice(); });
		return;
	}
	CheckState[i] = !CheckState[i];
	if (CheckState[i]) {
		if (CheckState[4] && !CheckState[3]) {
			CheckState[3] = true;
			ShowCheck(3);
		}
	} else if (!CheckState[3] && CheckState[4]) {
		CheckState[4] = false;
		ShowCheck(4);
	}
	ShowCheck(Index);
}

void TCirva_AutoPlayForm::LogoutModeClick()
{
	if (LogoutMode == 1) {
		modeListOpen_ = !modeListOpen_;
		BtnModeSavedPoint->SetPosition(165, 318);
		BtnModeSavedPoint->Visible = modeListOpen_;
		return;
	}
	// The open list's other entry: it becomes the current mode.
	BtnModeSavedPoint->Visible = false;
	LogoutMode = 1;
	modeListOpen_ = false;
}

void TCirva_AutoPlayForm::SavedPointModeClick()
{
	if (LogoutMode == 0) {
		modeListOpen_ = !modeListOpen_;
		BtnModeLogout->SetPosition(165, 318);
		BtnModeLogout->Visible = modeListOpen_;
		return;
	}
	BtnModeLogout->Visible = false;
	LogoutMode = 0;
	modeListOpen_ = false;
}

void TCirva_AutoPlayForm::ResetSettings()
{
	if (AutoPlayState *s = LocalAutoPlay()) {
		s->AutoOptions = {};
		for (std::size_t i = 1; i <= 4; ++i)
			s->AutoValues[i] = 50;
		s->AutoValues[5] = 3;
		s->AutoValues[6] = 3;
		s->AutoExpCount = 0;
		s->AutoExploitCount = 0;
		s->AutoSlotFirst = 1;
		s->AutoSlotLast = 50;
		s->AutoDiscardIds = {};
		s->AutoExpItemIds = {};
		s->PlusSets[1] = DefaultAutoPlayPlusSet();
		s->PlusSets[2] = DefaultAutoPlayPlusSet();
	}
	for (std::int32_t i = 1; i <= 5; ++i)
		ClearDiscardItem(i);
	for (std::int32_t i = 1; i <= 2; ++i)
		ClearExpItem(i);
	LogoutMode = 1;
}

void TCirva_AutoPlayForm::PlusSetClick()
{
	if (AutoSlgPlayForm != nullptr) AutoSlgPlayForm->ToggleVisible();
}

// ---- The item slots.

void TCirva_AutoPlayForm::SetDiscardItem(std::int32_t Slot, std::uint16_t ItemId)
{
	if (Slot < 1 || Slot > 5 || ItemId == 0 || FItem == nullptr || Player == nullptr) return;
	AutoPlayHost &host = AutoHost();
	if (Player->Level < 10) return host.Notice("Can't use until LV10", 2000);
	if (Player->OnlineTimeReached == 0) return host.Notice("Not enough time online", 2000);
	if (FItem->IndexOfId(ItemId) == 0) return;
	const std::uint16_t flags = FItem->GetItemFlags(ItemId);
	const std::uint8_t sub = FItem->GetItemSubKind(ItemId);
	if (FItem->IsToolOrFurniture(ItemId) || FItem->IsMultiCell(ItemId) || FItem->IsOversized(ItemId)
	    || (flags & 0x83) != 0 || sub == 104 || sub == 152 || sub == 153 || ItemId == 34058
	    || FItem->IsTacticsBag(ItemId))
		return host.Notice("Unable to set this item", 2000);
	for (std::int32_t other = 1; other <= 5; ++other)
		if (other != Slot && DiscardItemIds[static_cast<std::size_t>(other)] == ItemId) ClearDiscardItem(other);
	TMorla_ItemUnit *slot = DiscardSlots[static_cast<std::size_t>(Slot)];
	slot->ItemId = ItemId;
	slot->PicIndex = FItem->GetItemPicIndex(ItemId);
	slot->SetHint(ItemEffectHint(ItemId, EffectNames::DiscardSlots));
	slot->OnRightMouseUpTag = [this](std::int32_t tag) { ClearDiscardItem(tag); };
	DiscardItemIds[static_cast<std::size_t>(Slot)] = ItemId;
}

void TCirva_AutoPlayForm::SetExpItem(std::int32_t Slot, std::uint16_t ItemId)
{
	if (Slot < 1 || Slot > 2 || ItemId == 0 || FItem == nullptr) return;
	if (FItem->IndexOfId(ItemId) == 0 || FItem->GetItemSubKind(ItemId) != 161)
		return AutoHost().Notice("Unable to set this item", 2000);
	for (std::int32_t other = 1; other <= 2; ++other)
		if (other != Slot && ExpItemIds[static_cast<std::size_t>(other)] == ItemId) ClearExpItem(other);
	TMorla_ItemUnit *slot = ExpSlots[static_cast<std::size_t>(Slot)];
	slot->ItemId = ItemId;
	slot->PicIndex = FItem->GetItemPicIndex(ItemId);
	slot->SetHint(FItem->GetItemName(ItemId));
	slot->OnRightMouseUpTag = [this](std::int32_t tag) { ClearExpItem(tag); };
	ExpItemIds[static_cast<std::size_t>(Slot)] = ItemId;
}

namespace {

void ToolClearSlot(TMorla_ItemUnit *slot)
{
	if (slot == nullptr) return;
	slot->ItemId = 0;
	slot->PicIndex = -1;
	slot->SetHint("");
	slot->OnRightMouseUpTag = nullptr;
}

} // namespace

void TCirva_AutoPlayForm::ClearDiscardItem(std::int32_t Slot)
{
	if (Slot < 1 || Slot > 5) return;
	ToolClearSlot(DiscardSlots[static_cast<std::size_t>(Slot)]);
	DiscardItemIds[static_cast<std::size_t>(Slot)] = 0;
}

void TCirva_AutoPlayForm::ClearExpItem(std::int32_t Slot)
{
	if (Slot < 1 || Slot > 2) return;
	ToolClearSlot(ExpSlots[static_cast<std::size_t>(Slot)]);
	ExpItemIds[static_cast<std::size_t>(Slot)] = 0;
}

} // namespace orvel
