// The security lock's settings window and its change and removal windows.
#include "features/trade/SecurityLock.h"

#include "features/trade/MoneyCommon.h"
#include "features/trade/MoneyHost.h"
#include "net/BodyReader.h"
#include "rules/TimedBoosts.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

TExchangeLockForm *ExchangeLockForm = nullptr;
TExchangeLockChangForm *ExchangeLockChangForm = nullptr;
TExchangeLockCancelForm *ExchangeLockCancelForm = nullptr;

namespace {

constexpr std::int32_t kLockMs = 1500;
constexpr std::uint8_t kLockQuery = 1;
constexpr std::uint8_t kLockStore = 2;

void LockNotice(std::string_view text, std::int32_t ms = kLockMs)
{
	Money()->Notice(text, ms);
}

void LockSend(std::uint8_t kind, std::uint8_t sub)
{
	Money()->Send(kind, sub, 0);
}

void CentreLockWindow(TJarvo_FixedForm &w, std::string_view picture, std::int32_t width, std::int32_t height)
{
	w.Setup(picture, (ScreenWidth - width) / 2, (ScreenHeight - height) / 2, width, height);
	w.Visible = false;
}

bool CodeFormOk(const TJarvo_Editor *e) { return e->Text.size() >= 6 && e->Text.size() <= 10; }

} // namespace

bool SecurityLockAvailable() { return ExchangeLockForm != nullptr && ExchangeLockForm->Available != 0; }

// ---- The settings window.

TExchangeLockForm::TExchangeLockForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TExchangeLockForm";
	CentreLockWindow(*this, "Form_ExchangeLock", 186, 292);
	MoneyButton(this, "Btn_Close_S_1", 164, 20, 17, 17)->OnMouseUp = [this] { CloseClick(); };
	MoneyButton(this, "Btn_Close_2", 96, 263, 67, 25)->OnMouseUp = [this] { CloseClick(); };
	MoneyButton(this, "Btn_OK_2", 28, 263, 67, 25)->OnMouseUp = [this] { SaveClick(); };
	for (std::size_t tag = 1; tag <= kLockBoxes; ++tag) {
		Boxes[tag] = MoneyButton(this, "btn_UnCheck_1", 19, 70 + 18 * static_cast<std::int32_t>(tag - 1), 16, 16);
		Boxes[tag]->Tag = static_cast<std::int32_t>(tag);
		Boxes[tag]->OnMouseUpTag = [this](std::int32_t t) { CheckClick(t); };
	}
	LockIcon = MoneyPicture(this, "Icon_Savelock", 150, 47, 14, 16);
	LockIcon->SetHint("Security lock: locked");
	LockIcon->OnMouseUp = [this] { UnlockClick(); };
	SetCodeButton = MoneyButton(this, "Btn_STSetPwd", 32, 174, 127, 25);
	SetCodeButton->OnMouseUp = [this] { SetCodeClick(); };
	UnlockButton = MoneyButton(this, "Btn_STUnLock", 32, 174, 127, 25);
	UnlockButton->OnMouseUp = [this] { UnlockClick(); };
	UnlockGrey = MoneyPicture(this, "Btn_STUnLock_g", 32, 174, 127, 25);
	ChangeButton = MoneyButton(this, "Btn_ExchangeLockChang", 32, 203, 127, 25);
	ChangeButton->OnMouseUp = [this] { ChangeClick(); };
	ChangeGrey = MoneyPicture(this, "Btn_ExcLockChg_g", 32, 203, 127, 25);
	RemoveButton = MoneyButton(this, "Btn_ExchangeLockDel", 32, 231, 127, 25);
	RemoveButton->OnMouseUp = [this] { RemoveClick(); };
	RemoveGrey = MoneyPicture(this, "Btn_ExcLockDel_g", 32, 231, 127, 25);
	for (TJarvo_GrBasic *b : { static_cast<TJarvo_GrBasic *>(SetCodeButton), static_cast<TJarvo_GrBasic *>(UnlockButton),
	         static_cast<TJarvo_GrBasic *>(ChangeButton), static_cast<TJarvo_GrBasic *>(RemoveButton) })
		b->Visible = false;
	if (ExchangeLockForm == nullptr) ExchangeLockForm = this;
}

void TExchangeLockForm::Show()
{
	if (Available == 0) return;
	TJarvo_FixedForm::Show();
	SettingsText = std::string(1, static_cast<char>(kLockQuery));
	LockSend(94, 16);
}

void TExchangeLockForm::Draw()
{
	RefreshButtons();
	UpdateLockIcon();
	TJarvo_FixedForm::Draw();
	if (Available == 0) Hide();
}

void TExchangeLockForm::RefreshButtons()
{
	const TPlayerBoosts &lock = PlayerBoosts();
	UnlockButton->Visible = false;
	UnlockGrey->Visible = false;
	SetCodeButton->Visible = true;
	ChangeButton->Visible = false;
	ChangeGrey->Visible = true;
	RemoveButton->Visible = false;
	RemoveGrey->Visible = true;
	if (lock.ItemLockOn != 1) return;
	SetCodeButton->Visible = false;
	(lock.ItemUnlocked == 0 ? UnlockButton->Visible : UnlockGrey->Visible) = true;
	ChangeButton->Visible = true;
	ChangeGrey->Visible = false;
	RemoveButton->Visible = true;
	RemoveGrey->Visible = false;
}

void TExchangeLockForm::UpdateLockIcon()
{
	const TPlayerBoosts &lock = PlayerBoosts();
	if (lock.ItemUnlocked != ShownOpen) {
		ShownOpen = lock.ItemUnlocked;
		const bool visible = LockIcon->Visible;
		if (ShownOpen != 0) {
			LockIcon->Setup("Icon_UnSavelock", 150, 47, 14, 18, true, 0, 0, 14, 18);
			LockIcon->SetHint("Security lock: unlocked");
		} else {
			LockIcon->Setup("Icon_Savelock", 150, 47, 14, 16, true, 0, 0, 14, 16);
			LockIcon->SetHint("Security lock: locked");
		}
		LockIcon->Visible = visible;
	}
	const bool shown = Available == 1 && lock.ItemLockOn == 1;
	if (static_cast<bool>(LockIcon->Visible) != shown) LockIcon->Visible = shown;
}

void TExchangeLockForm::ShowBox(std::size_t box)
{
	Boxes[box]->Setup(CheckState[box] != 0 ? "btn_Check_1" : "btn_UnCheck_1", 19,
	    70 + 18 * static_cast<std::int32_t>(box - 1), 16, 16, true, 0, 0, 16, 16);
}

void TExchangeLockForm::CheckClick(std::int32_t Tag)
{
	if (Tag < 1 || Tag > static_cast<std::int32_t>(kLockBoxes)) return;
	const auto tag = static_cast<std::size_t>(Tag);
	CheckState[tag] = CheckState[tag] != 0 ? 0 : 1;
	ShowBox(tag);
	if (tag != 4 && CheckState[4] != 0) {
		CheckState[4] = 0;
		ShowBox(4);
	}
	if (CheckState[4] != 0)
		for (std::size_t b = 1; b <= kLockBoxes; ++b) {
			CheckState[b] = 1;
			ShowBox(b);
		}
}

void TExchangeLockForm::SyncChecks(int Mode)
{
	if (Mode == 1) {
		Settings[1] = CheckState[1];
		for (std::size_t k : { 2, 3, 4, 6, 7 })
			Settings[k] = CheckState[2];
		Settings[5] = CheckState[3];
		Settings[8] = 0;
		Settings[9] = CheckState[4];
	} else if (Mode == 2) {
		CheckState[1] = Settings[1];
		CheckState[2] = Settings[2];
		CheckState[3] = Settings[5];
		CheckState[4] = Settings[9];
	}
}

bool TExchangeLockForm::Unchanged() const
{
	return CheckState[1] == Settings[1] && CheckState[2] == Settings[2] && CheckState[3] == Settings[5]
	    && CheckState[4] == Settings[9];
}

void TExchangeLockForm::SaveClick()
{
	if (Unchanged()) return Hide();
	const TPlayerBoosts &lock = PlayerBoosts();
	if (lock.ItemUnlocked == 0) {
		if (lock.ItemLockOn == 0) {
			LockNotice("Open the lock first", 2500);
			if (Drobi_SaveTradePassSetForm != nullptr) Drobi_SaveTradePassSetForm->ToggleVisible();
		} else {
			LockNotice("Enter unlock password to change settings", 2500);
			if (Drobi_SaveTradeUnLockForm != nullptr) Drobi_SaveTradeUnLockForm->Show();
		}
		return;
	}
	SyncChecks(1);
	SettingsText = std::string(1, static_cast<char>(kLockStore));
	for (std::size_t k = 1; k <= kLockKinds; ++k)
		SettingsText.push_back(Settings[k] != 0 ? '\x01' : '\x00');
	LockSend(94, 16);
}

void TExchangeLockForm::CloseClick()
{
	if (Unchanged()) return Hide();
	MoneyHost *h = Money();
	h->Ask("Closing will not save the changes. Are you sure to close?", [this] { Hide(); }, [] { });
}

void TExchangeLockForm::SetCodeClick()
{
	if (Drobi_SaveTradePassSetForm != nullptr) Drobi_SaveTradePassSetForm->ToggleVisible();
}

void TExchangeLockForm::UnlockClick() { SecurityLockIconClick(); }

void SecurityLockIconClick()
{
	if (PlayerBoosts().ItemUnlocked == 1) return LockNotice("Unlocked! But will be locked upon next login");
	if (Drobi_SaveTradeUnLockForm != nullptr) Drobi_SaveTradeUnLockForm->ToggleVisible();
}

void TExchangeLockForm::ChangeClick()
{
	if (PlayerBoosts().ItemLockOn != 0) {
		if (ExchangeLockChangForm != nullptr) ExchangeLockChangForm->Show();
		return;
	}
	LockNotice("Open the lock first", 2500);
	if (Drobi_SaveTradePassSetForm != nullptr) Drobi_SaveTradePassSetForm->ToggleVisible();
}

void TExchangeLockForm::RemoveClick()
{
	if (PlayerBoosts().ItemLockOn != 0) {
		if (ExchangeLockCancelForm != nullptr) ExchangeLockCancelForm->Show();
		return;
	}
	LockNotice("Open the lock first");
}

void TExchangeLockForm::ReceiveSettings(net::BodyReader &Body)
{
	if (Body.Length() < 4) return;
	const std::uint16_t mask = Body.U16(2);
	for (std::size_t k = 1; k <= kLockKinds; ++k)
		Settings[k] = static_cast<std::uint8_t>((mask >> (k - 1)) & 1);
	SyncChecks(2);
	for (std::size_t b = 1; b <= kLockBoxes; ++b)
		ShowBox(b);
	TPlayerBoosts &lock = PlayerBoosts();
	for (std::size_t k = 1; k < lock.SavelockFlags.size(); ++k)
		lock.SavelockFlags[k] = Settings[k];
}

void TExchangeLockForm::ReceiveNotice(net::BodyReader &Body)
{
	if (Body.Length() < 3) return;
	switch (Body.U8(2)) {
	case 1:
		if (Body.Length() >= 4 && Body.U8(3) == 2) LockNotice("Player trade locked", 2000);
		return;
	case 2:
		LockNotice("Setting complete", 2000);
		Hide();
		return;
	case 3: {
		const bool on = Body.Length() >= 4 && Body.U8(3) == 1;
		Available = on ? 1 : 0;
		Money()->ShowSystemLockButton(on);
		return;
	}
	case 4: LockNotice("Open the lock first", 2000); return;
	default: return;
	}
}

void TExchangeLockForm::ClearTicks()
{
	CheckState.fill(0);
	Settings.fill(0);
	for (std::size_t b = 1; b <= kLockBoxes; ++b)
		ShowBox(b);
}

// ---- Changing the code.

TExchangeLockChangForm::TExchangeLockChangForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TExchangeLockChangForm";
	CentreLockWindow(*this, "Form_ExchangeLockChang", 440, 300);
	MoneyButton(this, "Btn_Close_S_1", 418, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	MoneyButton(this, "Btn_Close_2", 223, 271, 67, 25)->OnMouseUp = [this] { Hide(); };
	MoneyButton(this, "Btn_OK_2", 142, 271, 67, 25)->OnMouseUp = [this] { OkClick(); };
	for (std::int32_t tag = 1; tag <= 3; ++tag) {
		TJarvo_Editor *e = SecurityCodeField(this, 92, 89 + 29 * tag, tag);
		e->OnTab = [this] { NextField(); };
		e->OnMouseUpTag = [this](std::int32_t t) { FieldClick(t); };
		Fields[static_cast<std::size_t>(tag)] = e;
	}
	if (ExchangeLockChangForm == nullptr) ExchangeLockChangForm = this;
}

void TExchangeLockChangForm::Show()
{
	if (!SecurityLockAvailable()) return;
	TJarvo_FixedForm::Show();
	for (std::size_t f = 1; f <= 3; ++f)
		Fields[f]->SetText("");
}

void TExchangeLockChangForm::Draw()
{
	TJarvo_FixedForm::Draw();
	if (!SecurityLockAvailable()) Hide();
}

void TExchangeLockChangForm::NextField()
{
	CurrentField = CurrentField >= 3 ? 1 : static_cast<std::uint8_t>(CurrentField + 1);
	FocusField(*this, Fields[CurrentField]);
}

void TExchangeLockChangForm::FieldClick(std::int32_t Tag)
{
	if (Tag < 1 || Tag > 3) return;
	CurrentField = static_cast<std::uint8_t>(Tag);
	FocusField(*this, Fields[CurrentField]);
}

void TExchangeLockChangForm::OkClick()
{
	if (Fields[1]->Text.empty()) return LockNotice("Enter the code");
	if (Fields[2]->Text.empty()) return LockNotice("Enter new security code");
	if (Fields[3]->Text.empty()) return LockNotice("Repeat the code");
	for (std::size_t f = 1; f <= 3; ++f)
		if (!CodeFormOk(Fields[f])) return LockNotice("Enter 6-10 letters or numbers");
	if (!SameIgnoringCase(Fields[2]->Text, Fields[3]->Text)) return LockNotice("Com. code and Repeat code doesn't match");
	if (SameIgnoringCase(Fields[1]->Text, Fields[2]->Text)) return LockNotice("New code is same");
	LockSend(35, 7);
}

void TExchangeLockChangForm::ReceiveResult(net::BodyReader &Body)
{
	if (Body.Length() < 4) return;
	const std::uint8_t result = Body.U8(3);
	if (result == 0) {
		LockNotice("Code changed!");
		Hide();
	} else if (result == 6 || result == 7) {
		LockNotice("Code shouldn't match with password");
	} else {
		LockNotice("Wrong pass");
	}
}

// ---- Removing the lock.

TExchangeLockCancelForm::TExchangeLockCancelForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TExchangeLockCancelForm";
	CentreLockWindow(*this, "Form_ExchangeLockCancel", 245, 151);
	MoneyButton(this, "Btn_Close_S_1", 222, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	MoneyButton(this, "Btn_Close_2", 133, 122, 67, 25)->OnMouseUp = [this] { Hide(); };
	MoneyButton(this, "Btn_OK_2", 52, 122, 67, 25)->OnMouseUp = [this] { OkClick(); };
	CodeField = SecurityCodeField(this, 95, 63, 0);
	if (ExchangeLockCancelForm == nullptr) ExchangeLockCancelForm = this;
}

void TExchangeLockCancelForm::Show()
{
	if (!SecurityLockAvailable()) return;
	TJarvo_FixedForm::Show();
	CodeField->SetText("");
}

void TExchangeLockCancelForm::Draw()
{
	TJarvo_FixedForm::Draw();
	if (!SecurityLockAvailable()) Hide();
}

void TExchangeLockCancelForm::OkClick()
{
	if (CodeField->Text.empty()) return LockNotice("Enter the code");
	if (!CodeFormOk(CodeField)) return LockNotice("Enter 6-10 letters or numbers");
	MoneyHost *h = Money();
	h->Ask("Disabling the lock may risk your account security. Are you sure to disable?",
	    [this] { ConfirmRemove(); }, [this] { CancelRemove(); });
}

void TExchangeLockCancelForm::ConfirmRemove() { LockSend(35, 8); }

void TExchangeLockCancelForm::CancelRemove() { Hide(); }

void TExchangeLockCancelForm::ReceiveResult(net::BodyReader &Body)
{
	if (Body.Length() < 4) return;
	if (Body.U8(3) != 0) return LockNotice("Wrong pass");
	LockNotice("Lock removed");
	Hide();
	TPlayerBoosts &lock = PlayerBoosts();
	lock.ItemLockOn = 0;
	lock.ItemUnlocked = 0;
	lock.SavelockFlags.fill(0);
	if (ExchangeLockForm != nullptr) ExchangeLockForm->ClearTicks();
}

} // namespace orvel
