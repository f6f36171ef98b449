// The security lock's first-code and unlock windows, and the 35/5 results by selector.
#include <functional>

#include "features/trade/MoneyCommon.h"
#include "features/trade/MoneyHost.h"
#include "features/trade/SecurityLock.h"
#include "net/BodyReader.h"
#include "rules/TimedBoosts.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

TDrobi_SaveTradePassSetForm *Drobi_SaveTradePassSetForm = nullptr;
TDrobi_SaveTradeUnLockForm *Drobi_SaveTradeUnLockForm = nullptr;

namespace {

constexpr std::int32_t kCodeMs = 1500;

void CodeNotice(std::string_view text, std::int32_t ms = kCodeMs)
{
	Money()->Notice(text, ms);
}

bool CodeLengthOk(const TJarvo_Editor *e) { return e->Text.size() >= 6 && e->Text.size() <= 10; }

// Close and OK sound on release and never take the focus, so the window's focus stays on a field.
void CodeWindowButtons(TJarvo_FixedForm &w, std::int32_t closeX, std::int32_t closeY, std::int32_t row,
    std::int32_t closeX2, std::int32_t okX, std::function<void()> ok)
{
	TJarvo_FixedButton *smallClose = MoneyButton(&w, "Btn_Close_S_1", closeX, closeY, 17, 17);
	smallClose->SetHint("Turn off");
	smallClose->OnMouseUp = [&w] { w.Hide(); };
	TJarvo_FixedButton *close = MoneyButton(&w, "Btn_Close_2", closeX2, row, 67, 25);
	close->OnMouseUp = [&w] { w.Hide(); };
	TJarvo_FixedButton *okButton = MoneyButton(&w, "Btn_OK_2", okX, row, 67, 25);
	okButton->OnMouseUp = std::move(ok);
	for (TJarvo_FixedButton *b : { close, okButton }) {
		b->PressSound = 255;
		b->ReleaseSound = true;
	}
}

} // namespace

// ---- Setting a first code.

TDrobi_SaveTradePassSetForm::TDrobi_SaveTradePassSetForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TDrobi_SaveTradePassSetForm";
	Setup("Form_STSetPwd", (ScreenWidth - 440) / 2, (ScreenHeight - 300) / 2, 440, 300);
	Visible = false;
	CodeWindowButtons(*this, 417, 23, 271, 223, 142, [this] { OkClick(); });
	for (std::int32_t tag = 1; tag <= 2; ++tag) {
		TJarvo_Editor *e = SecurityCodeField(this, 92, 108 + 30 * tag, tag);
		e->OnEnter = [this] { EnterKey(); };
		e->OnTab = [this] { NextField(); };
		e->OnMouseUpTag = [this](std::int32_t t) { FieldClick(t); };
		Fields[static_cast<std::size_t>(tag)] = e;
	}
	if (Drobi_SaveTradePassSetForm == nullptr) Drobi_SaveTradePassSetForm = this;
}

void TDrobi_SaveTradePassSetForm::Show()
{
	TJarvo_FixedForm::Show();
	FieldClick(1);
}

void TDrobi_SaveTradePassSetForm::Hide()
{
	TJarvo_FixedForm::Hide();
	Fields[1]->SetText("");
	Fields[2]->SetText("");
}

void TDrobi_SaveTradePassSetForm::FieldClick(std::int32_t Tag)
{
	if (Tag < 1 || Tag > 2) return;
	CurrentField = static_cast<std::uint8_t>(Tag);
	FocusField(*this, Fields[CurrentField]);
}

void TDrobi_SaveTradePassSetForm::NextField()
{
	CurrentField = CurrentField >= 2 ? 1 : static_cast<std::uint8_t>(CurrentField + 1);
	FocusField(*this, Fields[CurrentField]);
}

void TDrobi_SaveTradePassSetForm::EnterKey()
{
	CurrentField = static_cast<std::uint8_t>(CurrentField + 1);
	if (CurrentField > 2) {
		CurrentField = 2;
		OkClick();
	}
	if (Visible) FocusField(*this, Fields[CurrentField]);
}

void TDrobi_SaveTradePassSetForm::OkClick()
{
	if (Fields[1]->Text.empty()) return CodeNotice("Enter new security code");
	if (Fields[2]->Text.empty()) return CodeNotice("Repeat the code");
	if (!CodeLengthOk(Fields[1]) || !CodeLengthOk(Fields[2])) return CodeNotice("Enter 6-10 letters or numbers");
	if (!SameIgnoringCase(Fields[1]->Text, Fields[2]->Text))
		return CodeNotice("Com. code and Repeat code doesn't match");
	Money()->Send(35, 5, 0);
}

void TDrobi_SaveTradePassSetForm::ReceiveResult(net::BodyReader &Body)
{
	// A body that ends before its result byte counts as a success.
	const std::uint8_t result = Body.Length() >= 4 ? Body.U8(3) : 0;
	if (result == 3 || result == 4) return CodeNotice("Code shouldn't match with password");
	if (result != 0) return CodeNotice("Set lock password failed");
	TPlayerBoosts &lock = PlayerBoosts();
	lock.ItemLockOn = 1;
	lock.ItemUnlocked = 1;
	CodeNotice("Set lock pass success", 3000);
	MoneyHost *h = Money();
	h->ChatLine(0, "Set lock success, activates next login", 0);
	h->ChatLine(0, "Go to System -> Security Lock to block items", 0);
	Hide();
}

// ---- Opening the lock until the next login.

TDrobi_SaveTradeUnLockForm::TDrobi_SaveTradeUnLockForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TDrobi_SaveTradeUnLockForm";
	Setup("Form_STUnLock", (ScreenWidth - 245) / 2, (ScreenHeight - 138) / 2, 245, 138);
	Visible = false;
	CodeWindowButtons(*this, 223, 23, 109, 132, 51, [this] { OkClick(); });
	CodeField = SecurityCodeField(this, 92, 62, 0);
	CodeField->OnEnter = [this] { OkClick(); };
	CodeField->OnMouseUp = [this] { FocusField(*this, CodeField); };
	if (Drobi_SaveTradeUnLockForm == nullptr) Drobi_SaveTradeUnLockForm = this;
}

void TDrobi_SaveTradeUnLockForm::Show()
{
	TJarvo_FixedForm::Show();
	FocusField(*this, CodeField);
}

void TDrobi_SaveTradeUnLockForm::Hide()
{
	TJarvo_FixedForm::Hide();
	CodeField->SetText("");
}

void TDrobi_SaveTradeUnLockForm::OkClick()
{
	if (CodeLengthOk(CodeField)) {
		Money()->Send(35, 6, 0);
		return;
	}
	CodeNotice("Enter 6-10 letters or numbers");
	FocusField(*this, CodeField);
}

void TDrobi_SaveTradeUnLockForm::ReceiveResult(net::BodyReader &Body)
{
	if (Body.Length() < 4) return;
	if (Body.U8(3) == 1) {
		PlayerBoosts().ItemUnlocked = 1;
		CodeNotice("Unlocked");
		Hide();
		return;
	}
	CodeNotice("Wrong pass");
	CodeField->SetText("");
	FocusField(*this, CodeField);
}

void ReceiveSecurityCodeResult(net::BodyReader &Body)
{
	if (Body.Length() < 3) return;
	switch (Body.U8(2)) {
	case 1:
		if (Drobi_SaveTradePassSetForm != nullptr) Drobi_SaveTradePassSetForm->ReceiveResult(Body);
		return;
	case 2:
		if (Drobi_SaveTradeUnLockForm != nullptr) Drobi_SaveTradeUnLockForm->ReceiveResult(Body);
		return;
	case 3:
		if (ExchangeLockChangForm != nullptr) ExchangeLockChangForm->ReceiveResult(Body);
		return;
	case 4:
		if (ExchangeLockCancelForm != nullptr) ExchangeLockCancelForm->ReceiveResult(Body);
		return;
	default: return;
	}
}

} // namespace orvel
