// The bank gold window.
#include "features/trade/MoneyAccountForm.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/trade/MoneyCommon.h"
#include "features/trade/MoneyHost.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Moves gold between the player's purse and the bank by request. A click turns the typed text into
// RequestAmount, checks it against the balance it comes from, raises a pending flag and sends 29/1
// or 29/2. The balances are not changed here: Draw reads them from Player each frame, so a new
// value appears as soon as Player holds it. Either pending flag blocks both buttons, which leaves
// one request open at a time.
TMoneyAccountForm *MoneyAccountForm = nullptr;

namespace {

TJarvo_Editor *AccountAmountEditor(TJarvo_GrBasic *parent, std::int32_t x)
{
	TJarvo_Editor *e = MoneyEditor(parent, x, 105, 80, 13, true, 7, "0");
	e->SetAlignment(2);
	return e;
}

std::string AccountPadded(std::int32_t value)
{
	std::string text = std::to_string(value);
	// Seven places, filled from the left: 42 gets five spaces in front, and a longer number is
	// kept whole.
	if (text.size() < 7) text.insert(0, 7 - text.size(), ' ');
	return text;
}

} // namespace

// Leading zeros count for nothing, however many: only the value is held to the cap.
std::int32_t AccountAmountOf(std::string_view text)
{
	if (text.empty()) return 0;
	std::int32_t value = 0;
	for (char ch : text) {
		// One character that is not a digit makes the whole text count as 0, so "12a" asks for
		// nothing, while "007" gives 7.
		if (ch < '0' || ch > '9') return 0;
		value = value * 10 + (ch - '0');
		// Tested after each digit, so a long text ends here before the value can grow further. Too
		// large an amount becomes 0 and is not cut down to the cap.
		if (value > TMoneyAccountForm::kGoldCap) return 0;
	}
	return value;
}

TMoneyAccountForm::TMoneyAccountForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TMoneyAccountForm";
	Setup("Form_BankMoney_1", (ScreenWidth - 377) / 2, (ScreenHeight - 133) / 2, 377, 173);
	Visible = false;
	WithdrawEditor = AccountAmountEditor(this, 70);
	DepositEditor = AccountAmountEditor(this, 271);
	DepositButton = MoneyButton(this, "Btn_ArrowL_11", 183, 70, 17, 17);
	DepositButton->SetHint("Deposit ");
	DepositButton->OnMouseUp = [this] { DepositClick(); };
	WithdrawButton = MoneyButton(this, "Btn_ArrowR_11", 183, 94, 17, 17);
	WithdrawButton->SetHint("Exit");
	WithdrawButton->OnMouseUp = [this] { WithdrawClick(); };
	CloseButton = MoneyButton(this, "btn_close_1", 148, 144, 88, 25);
	CloseButton->OnMouseUp = [this] { CloseClick(); };
	CloseSmallButton = MoneyButton(this, "Btn_Close_S_1", 356, 23, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { CloseClick(); };
	RefreshAmounts();
	if (MoneyAccountForm == nullptr) MoneyAccountForm = this;
}

TMoneyAccountForm::~TMoneyAccountForm()
{
	if (MoneyAccountForm == this) MoneyAccountForm = nullptr;
}

void TMoneyAccountForm::WithdrawClick()
{
	MoneyHost *h = Money();
	if (Player == nullptr || WithdrawPending != 0 || DepositPending != 0) return;
	if (h->Gold() >= kGoldCap) return;
	RequestAmount = AccountAmountOf(WithdrawEditor->Text);
	// Comes before the zero test so that asking for too much gives a notice, while an empty or
	// unreadable field ends without one.
	if (Player->BankGold < RequestAmount) return h->Notice("Can't withdraw, not enough money", 2000);
	if (RequestAmount <= 0) return;
	// Raised before sending, and Hide does not clear it, so closing and reopening the window does
	// not allow a second request.
	WithdrawPending = 1;
	h->Send(29, 1, 0);
}

void TMoneyAccountForm::DepositClick()
{
	MoneyHost *h = Money();
	if (Player == nullptr || WithdrawPending != 0 || DepositPending != 0) return;
	// A bank already at the cap takes no deposit; WithdrawClick tests the carried gold in the same
	// way.
	if (Player->BankGold >= kGoldCap) return;
	RequestAmount = AccountAmountOf(DepositEditor->Text);
	if (h->Gold() < RequestAmount) return h->Notice("Can't store, not enough money", 2000);
	if (RequestAmount <= 0) return;
	DepositPending = 1;
	h->Send(29, 2, 0);
}

void TMoneyAccountForm::CloseClick()
{
	Hide();
	// Released here and not in Hide, so a Show that is refused hides the window without releasing
	// the hold.
	Money()->ReleaseEventHold();
}

void TMoneyAccountForm::RefreshAmounts()
{
	// Without a player the texts keep what they last held.
	if (Player == nullptr) return;
	BankText = AccountPadded(Player->BankGold);
	CarriedText = AccountPadded(Player->Gold);
}

void TMoneyAccountForm::Show()
{
	TJarvo_FixedForm::Show();
	MoneyHost *h = Money();
	// A refused opening is a hiding like any other: the fields go back to "0".
	if (h->ItemActionLocked(7, true, 0)) Hide();
}

void TMoneyAccountForm::Hide()
{
	TJarvo_FixedForm::Hide();
	// Runs on every way of closing, so an amount typed earlier cannot be sent by a click after
	// reopening.
	WithdrawEditor->SetText("0");
	DepositEditor->SetText("0");
}

void TMoneyAccountForm::Draw()
{
	TJarvo_FixedForm::Draw();
	// The balances are read again each frame, so every change of either shows at once.
	RefreshAmounts();
	UiTextBox(Left + 80, Top + 70, 2, 0xFFFFFF, 0, 100, 16, BankText);
	UiTextBox(Left + 280, Top + 70, 2, 0xFFFFFF, 0, 100, 16, CarriedText);
}

} // namespace orvel
