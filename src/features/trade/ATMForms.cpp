// The house teller's windows, the gold exchange and the teller's answers.
#include "features/trade/ATMForms.h"

#include <algorithm>
#include <limits>

#include "features/trade/MoneyCommon.h"
#include "features/trade/MoneyHost.h"
#include "gfx/Kilpa_texmgr.h"
#include "net/BodyReader.h"
#include "net/TBasicConnect.h"
#include "rules/MallAndCouple.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs the teller's deposit, transfer and receiver-list windows and the gold exchange. A click
// handler reads the typed amount, checks it against the balances and limits, stores it in the form
// and sends a request whose Send call carries only codes. The balances are not touched by the
// clicks: they change when ReceiveTellerAnswer or one of the exchange's Rev methods reads an
// answer. The transfer and the exchange put a question to the player before they send. Each global
// points to the first form built of its class, and the forms find one another through these
// globals.
TATMDepositForm *ATMDepositForm = nullptr;
TATMTransferForm *ATMTransferForm = nullptr;
TATMSubForm *ATMSubForm = nullptr;
TExchange *ExchangeForm = nullptr;

namespace {

constexpr std::int32_t kTellerMs = 1300;
constexpr TColor kTellerBlack = 0;

void TellerNotice(std::string_view text, std::int32_t ms = kTellerMs)
{
	Money()->Notice(text, ms);
}

void CentreTeller(TJarvo_FixedForm &w, std::string_view picture, std::int32_t width, std::int32_t height)
{
	// The place is worked out once, when the form is built: a width of 385 on a screen 1024 wide
	// gives a left edge of 639 / 2 = 319.
	w.Setup(picture, (ScreenWidth - width) / 2, (ScreenHeight - height) / 2, width, height);
	w.Visible = false;
}

TJarvo_Editor *TellerAmountEditor(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t w,
    std::int32_t h, std::int32_t maxLength)
{
	TJarvo_Editor *e = MoneyEditor(parent, x, y, w, h, true, maxLength, "0");
	e->FontColor = kTellerBlack;
	return e;
}

void TellerNumber(const TJarvo_GrBasic &w, std::int32_t x, std::int32_t y, std::int64_t value)
{
	UiTextBox(w.Left + x, w.Top + y, 0, w.FontColor, 0, 100, 16, std::to_string(value));
}

std::int64_t TellerBalance() { return PlayerMoney().TellerBalance; }

// The typed amount, or nothing for a blank field.
std::optional<std::int64_t> TellerTyped(const TJarvo_Editor *e)
{
	const std::string_view t = Trimmed(e->Text);
	if (t.empty()) return std::nullopt;
	// Text that is not a number counts as 0, so the callers answer it with "Can't be 0", while a
	// field of nothing but blanks gets "Can't be blank".
	return DecimalOf(t).value_or(0);
}

// The teller windows' closing lets the NPC's event go on and stops its wait for an answer.
void TellerClosed()
{
	ReleaseEventHoldAndWait(*Money());
}

} // namespace

// ---- Paying in and taking out.

TATMDepositForm::TATMDepositForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TATMDepositForm";
	CentreTeller(*this, "Form_ATM_Deposit", 385, 173);
	MoneyButton(this, "Btn_Close_S_1", 330, 24, 18, 18)->OnMouseUp = [this] { Hide(); };
	MoneyButton(this, "btn_close_1", 161, 138, 56, 20)->OnMouseUp = [this] { Hide(); };
	// Seven characters hold at most 9,999,999, which fits the 32-bit TellerAmount the click
	// handlers cast to.
	TakeOutEditor = TellerAmountEditor(this, 93, 100, 80, 20, 7);
	TJarvo_FixedButton *takeOut = MoneyButton(this, "Btn_ArrowR_5", 180, 95, 17, 17);
	takeOut->SetHint("Exit");
	takeOut->OnMouseUp = [this] { TakeOutClick(); };
	PayInEditor = TellerAmountEditor(this, 270, 100, 80, 20, 7);
	TJarvo_FixedButton *payIn = MoneyButton(this, "Btn_ArrowL_5", 180, 62, 17, 17);
	payIn->SetHint("Deposit ");
	payIn->OnMouseUp = [this] { PayInClick(); };
	if (ATMDepositForm == nullptr) ATMDepositForm = this;
}

void TATMDepositForm::Show()
{
	TJarvo_FixedForm::Show();
	TakeOutEditor->SetText("0");
	PayInEditor->SetText("0");
}

void TATMDepositForm::Hide()
{
	// Both close buttons end here, so the NPC's event is released whichever of them is used.
	TJarvo_FixedForm::Hide();
	TellerClosed();
}

void TATMDepositForm::Draw()
{
	TJarvo_FixedForm::Draw();
	TellerNumber(*this, 95, 68, TellerBalance());
	TellerNumber(*this, 270, 68, Money()->Gold());
}

void TATMDepositForm::PayInClick()
{
	MoneyHost *h = Money();
	const std::optional<std::int64_t> amount = TellerTyped(PayInEditor);
	if (!amount) return TellerNotice("Can't be blank");
	// The amount is stored before the checks, so a refused one also stays in TellerAmount; what
	// matters is that it is set by the time Send is called.
	TellerAmount = static_cast<std::int32_t>(*amount);
	if (TellerAmount == 0) return TellerNotice("Can't be 0");
	// The sums are done in 64 bits so that they cannot overflow. With 500 gold, paying in 600
	// gives -100 and is refused, while paying in exactly 500 leaves 0 and passes.
	if (static_cast<std::int64_t>(h->Gold()) - TellerAmount < 0) return TellerNotice("Insufficient");
	// A deposit that lands exactly on the limit is still accepted.
	if (TellerBalance() + TellerAmount > kMaxTellerBalance) return TellerNotice("ATM max deposit 400M");
	h->Send(29, 3, 0);
}

void TATMDepositForm::TakeOutClick()
{
	MoneyHost *h = Money();
	const std::optional<std::int64_t> amount = TellerTyped(TakeOutEditor);
	if (!amount) return TellerNotice("Can't be blank");
	// The mirror of PayInClick: here the teller balance must cover the amount and the carried gold
	// must have room for it.
	TellerAmount = static_cast<std::int32_t>(*amount);
	if (TellerAmount == 0) return TellerNotice("Can't be 0");
	if (TellerBalance() - TellerAmount < 0) return TellerNotice("Insufficient");
	if (static_cast<std::int64_t>(h->Gold()) + TellerAmount > kMaxCarriedGold) return TellerNotice("Gold at max");
	h->Send(29, 4, 0);
}

// ---- Transferring.

TATMTransferForm::TATMTransferForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TATMTransferForm";
	CentreTeller(*this, "Form_ATM_Transfer", 232, 223);
	MoneyButton(this, "Btn_Close_S_1", 200, 24, 18, 18)->OnMouseUp = [this] { Hide(); };
	MoneyButton(this, "Btn_List", 186, 150, 42, 20)->OnMouseUp = [] {
		if (ATMSubForm != nullptr) ATMSubForm->Show();
	};
	MoneyButton(this, "btn_ok_1", 58, 227, 56, 20)->OnMouseUp = [this] { TransferClick(); };
	MoneyButton(this, "Btn_Cancel_1", 134, 227, 56, 20)->OnMouseUp = [this] { Hide(); };
	ReceiverEditor = Make<TJarvo_Editor>(this);
	ReceiverEditor->Setup("Panel26", 65, 150, 115, 20, true, 0, 0, 104, 14);
	ReceiverEditor->SetBorder(1, 1, 1, 1);
	ReceiverEditor->FontColor = 0xFFFFFF;
	ReceiverEditor->PasteAllowed = true;
	ReceiverEditor->SetMaxLength(14);
	ReceiverEditor->SetText("");
	// Nine characters hold at most 999,999,999, still within the 32-bit TransferAmount.
	AmountEditor = TellerAmountEditor(this, 63, 170, 135, 44, 9);
	if (ATMTransferForm == nullptr) ATMTransferForm = this;
}

void TATMTransferForm::Show()
{
	TJarvo_FixedForm::Show();
	ReceiverEditor->SetText("");
	AmountEditor->SetText("0");
}

void TATMTransferForm::Hide()
{
	TJarvo_FixedForm::Hide();
	TellerClosed();
	// The receiver list serves only this window's name field, so it closes along with it.
	if (ATMSubForm != nullptr) ATMSubForm->Hide();
}

void TATMTransferForm::Draw()
{
	TJarvo_FixedForm::Draw();
	TellerNumber(*this, 66, 85, TellerBalance());
}

void TATMTransferForm::TransferClick()
{
	MoneyHost *h = Money();
	const std::optional<std::int64_t> amount = TellerTyped(AmountEditor);
	if (!amount) return TellerNotice("Can't be blank");
	TransferAmount = static_cast<std::int32_t>(*amount);
	if (TransferAmount == 0) return TellerNotice("Can't be 0");
	if (TellerBalance() - TransferAmount < 0) return TellerNotice("Insufficient");
	// The server is given an id, not a name, so the typed name must belong to a player in the
	// world player table; anyone else is refused here.
	const std::optional<std::int32_t> receiver = h->WorldPlayerId(ReceiverEditor->Text);
	if (!receiver) return TellerNotice("Player offline or doesn't exist", 2000);
	// The body is the receiver's id followed by the amount. It is built before the question is
	// asked, so editing the fields while the question is open does not change what gets confirmed.
	TransferBody = net::TBasicConnect::IntToCode(*receiver) + net::TBasicConnect::IntToCode(TransferAmount);
	const std::string name = h->WorldPlayerName(*receiver).value_or(ReceiverEditor->Text);
	h->Ask("You'll trade" + std::to_string(TransferAmount) + "Transfer" + name + "is in acct?",
	    [this] { TransferConfirmed(); }, [this] { TransferDeclined(); });
}

void TATMTransferForm::TransferConfirmed()
{
	// The request goes out first, because Hide lets the NPC's event go on.
	Money()->Send(29, 5, 0);
	Hide();
}

// ---- The receiver list.

TATMSubForm::TATMSubForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TATMSubForm";
	CentreTeller(*this, "Form_ATM_List", 228, 321);
	// The boxes are numbered 1 and 2, friends and guild members, at x = 18 and x = 74. The same
	// number is the button's tag and the index into CheckButtons and CheckStates, so element 0 is
	// unused.
	for (std::int32_t i = 1; i <= 2; ++i) {
		TJarvo_FixedButton *b = MoneyButton(this, "btn_Check_1", 18 + 56 * (i - 1), 46, 16, 16);
		b->Tag = i;
		b->OnMouseUpTag = [this](std::int32_t tag) { CheckClick(tag); };
		CheckButtons[static_cast<std::size_t>(i)] = b;
	}
	auto *bar = Make<TJarvo_ScrollButton>(this);
	bar->Setup("Rail_H5", 190, 85, 17, 179, true, 0, 0, 17, 182);
	bar->SetThumbPicture("bar_H4", 0, 0, 9, 21);
	bar->SetCapSizes(7, 10);
	bar->FocusCandidate = false;
	ReceiverList = Make<TJarvo_SelectText>(this);
	ReceiverList->ClassText = "TransferList";
	ReceiverList->SetBounds(22, 72, 163, 210);
	ReceiverList->SetLineHeight(26);
	ReceiverList->FontColor = 0xFFFFFF;
	ReceiverList->SetScrollBar(bar);
	ReceiverList->OnDblClick = [this](std::int32_t index) { ReceiverChosen(index); };
	TJarvo_FixedButton *close = MoneyButton(this, "Btn_Close_s_1", 178, 26, 18, 18);
	close->SetHint("[ESC]");
	close->OnMouseUp = [this] { Hide(); };
	MoneyButton(this, "Btn_ArrowUp_1", 190, 68, 17, 17)->OnMouseUp = [this] { ReceiverList->ScrollUp(); };
	MoneyButton(this, "Btn_ArrowDn_1", 190, 264, 17, 17)->OnMouseUp = [this] { ReceiverList->ScrollDown(); };
	if (ATMSubForm == nullptr) ATMSubForm = this;
}

void TATMSubForm::Show()
{
	TJarvo_FixedForm::Show();
	// The names are gathered again at each opening, since friends and guild members can change in
	// between.
	RefreshList();
}

void TATMSubForm::RefreshList()
{
	ReceiverList->Clear();
	const MoneyHost *h = Money();
	auto add = [this](const std::string &name) {
		// A name already listed is skipped, so a guild member who is also a friend appears once,
		// in the friends' part. Empty names are left out too.
		if (!name.empty() && ReceiverList->IndexOf(name) < 0) ReceiverList->AddItem(name);
	};
	if (CheckStates[1] != 0)
		for (const std::string &name : h->FriendNames())
			add(name);
	if (CheckStates[2] != 0)
		for (const std::string &name : h->GuildMemberNames())
			add(name);
}

void TATMSubForm::CheckClick(std::int32_t Tag)
{
	// The tag indexes both arrays, so anything but the two boxes is turned away before it is used.
	if (Tag < 1 || Tag > 2) return;
	const auto t = static_cast<std::size_t>(Tag);
	CheckStates[t] = CheckStates[t] != 0 ? 0 : 1;
	CheckButtons[t]->PicIndex = UiPicIndex(CheckStates[t] != 0 ? "btn_Check_1" : "btn_UnCheck_1");
	RefreshList();
}

void TATMSubForm::ReceiverChosen(std::int32_t Index)
{
	const MoneyHost *h = Money();
	const std::string name = ReceiverList->GetItem(Index);
	if (name.empty()) return;
	// A name that is no longer in the world player table leaves the list open, so another can be
	// chosen; TransferClick looks the name up again later.
	if (!h->WorldPlayerId(name)) return TellerNotice("Player offline or doesn't exist", 1500);
	if (ATMTransferForm != nullptr) ATMTransferForm->ReceiverEditor->SetText(name);
	Hide();
}

// ---- The teller's answers.

void ReceiveTellerAnswer(net::BodyReader &Body)
{
	MoneyHost *h = Money();
	TradeMoney &money = PlayerMoney();
	// The values start at byte 2 of the body, and each case checks the length before it reads: a
	// 32-bit value at 2 needs 6 bytes, a second one at 6 needs 10.
	switch (Body.SubCode()) {
	case 10:
		if (Body.Length() >= 6) money.TellerBalance = Body.U32(2);
		return;
	case 8: {
		if (Body.Length() < 6) return;
		const std::int32_t amount = Body.I32(2);
		// Added in 64 bits and then held between 0 and the teller's limit before it goes back into
		// the unsigned balance.
		const std::int64_t sum = std::min<std::int64_t>(static_cast<std::int64_t>(money.TellerBalance) + amount,
		    kMaxTellerBalance);
		money.TellerBalance = static_cast<std::uint32_t>(std::max<std::int64_t>(sum, 0));
		// A body without a sender counts as sender 0. The balance has been updated by then; only
		// the chat line is left out, as it is for a sender whose name is not known.
		const std::int32_t sender = Body.Length() >= 10 ? Body.I32(6) : 0;
		if (sender == 0) return;
		const std::optional<std::string> name = h->WorldPlayerName(sender);
		if (!name) return;
		// The first cut leaves 16 bytes of the name after "receive". The second holds the text to
		// 31 bytes before the amount is added, so the number is never cut: with a 16-byte name, 23
		// + 11 = 34 bytes become 31 and "Transferred" ends as "Transfer".
		const std::string line = ("receive" + *name).substr(0, 23) + "Transferred";
		h->ChatLine(10, line.substr(0, 31) + std::to_string(amount), 0);
		return;
	}
	case 9: {
		if (Body.Length() < 6) return;
		const std::int32_t amount = Body.I32(2);
		money.TellerBalance = static_cast<std::uint32_t>(money.TellerBalance - static_cast<std::uint32_t>(amount));
		// As with sub code 8, a receiver of 0 or without a known name drops the chat line but not
		// the change of balance.
		const std::int32_t receiver = Body.Length() >= 10 ? Body.I32(6) : 0;
		if (receiver == 0) return;
		if (const std::optional<std::string> name = h->WorldPlayerName(receiver))
			h->ChatLine(10, "Gold amount" + std::to_string(amount) + "Transfer" + *name + "Account", 0);
		return;
	}
	case 11: TellerNotice("Player ATM deposit max", 2000); return;
	default: return;
	}
}

// ---- The gold exchange.

TExchange::TExchange(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TExchange";
	CentreTeller(*this, "Form_Exchange", 190, 243);
	MoneyButton(this, "Btn_Close_S_1", 163, 9, 18, 18)->OnMouseUp = [this] { Hide(); };
	MoneyButton(this, "Btn_Close_2", 109, 200, 39, 20)->OnMouseUp = [this] { Hide(); };
	MoneyButton(this, "Btn_ok_2", 49, 200, 39, 20)->OnMouseUp = [this] { ExchangeClick(); };
	PointsEditor = TellerAmountEditor(this, 65, 106, 80, 20, 4);
	// The fee label is a loose picture of the "default" folder; one more try when the first fails.
	if (TJarvo_CachePicDB *cache = GetPicCache())
		for (int attempt = 0; attempt < 2 && FeeLabelPicture < 0; ++attempt) {
			cache->LoadPicFile("default\\", "Form_headling", 0, true);
			FeeLabelPicture = cache->GetPicIndex("Form_headling");
		}
	if (ExchangeForm == nullptr) ExchangeForm = this;
}

bool TExchange::FeeApplies() const
{
	const MoneyHost *h = Money();
	const std::uint16_t map = h->MapNumber();
	// The fee is due in another player's house; maps 10005 and 10080 are exempt whoever owns the
	// house.
	return map != 10005 && map != 10080 && h->HouseOwnerId() != h->PlayerId();
}

std::int64_t TExchange::Yield(std::int64_t points) const
{
	std::int64_t gold = points * ExchangeRate;
	// At a rate of 300, 5 points give 1500 gold, or 500 where the fee applies. A yield of 0 is
	// left at 0, so an untouched field does not show -1000.
	if (FeeApplies() && gold != 0) gold -= 1000;
	return gold;
}

void TExchange::Draw()
{
	TJarvo_FixedForm::Draw();
	const std::string rate = std::to_string(ExchangeRate);
	// The box is 8 pixels wide for each character, so a rate of 250 gets 24.
	UiTextBox(Left + 90, Top + 60, 0, FontColor, 0, 8 * static_cast<std::int32_t>(rate.size()), 16, rate);
	// With an empty field GoldToReceive keeps its last value; ExchangeClick tests for the empty
	// field itself.
	if (PointsEditor->Text.empty()) return;
	// Four digits of points at a 32-bit rate can pass the 32-bit range: the yield is held there.
	GoldToReceive = static_cast<std::int32_t>(std::clamp<std::int64_t>(Yield(DecimalOf(PointsEditor->Text).value_or(0)),
	    std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
	if (FeeApplies() && FeeLabelPicture >= 0) UiDrawPicPart(FeeLabelPicture, Left + 99, Top + 133, 0, 0, 77, 13);
	const std::string gold = std::to_string(GoldToReceive);
	UiTextBox(Left + 70, Top + 165, 0, FontColor, 0, 8 * static_cast<std::int32_t>(gold.size()), 16, gold);
}

void TExchange::Hide()
{
	TJarvo_FixedForm::Hide();
	// Unlike the deposit and transfer windows, closing this one does not release the NPC's event;
	// it only puts the points back to 0.
	PointsEditor->SetText("0");
}

void TExchange::ExchangeClick()
{
	MoneyHost *h = Money();
	// GoldToReceive is the value the last Draw worked out from the field, so the check depends on
	// the window having been drawn since the points were typed.
	if (static_cast<std::int64_t>(h->Gold()) + GoldToReceive > kMaxCarriedGold) {
		TellerNotice("Gold at max");
		// A rate of 0 lowers nothing: there is no number of points to divide into.
		if (ExchangeRate > 0) {
			// The points are lowered to what the purse can still hold, rounded down: with room for
			// 1000 gold at a rate of 300 that is 3 points for 900 gold. The click then goes on to
			// the question with the lowered numbers.
			const std::int64_t points = (kMaxCarriedGold - static_cast<std::int64_t>(h->Gold())) / ExchangeRate;
			PointsEditor->SetText(std::to_string(points));
			GoldToReceive = static_cast<std::int32_t>(points * ExchangeRate);
		}
	}
	// This also ends a click whose points were just lowered to 0 because the purse is full.
	if (GoldToReceive == 0 || PointsEditor->Text.empty()) return;
	const std::int64_t points = DecimalOf(PointsEditor->Text).value_or(0);
	if (static_cast<std::int64_t>(PlayerMall().MallPoints) - points < 0) return TellerNotice("Not enough point", 1000);
	std::string text = " deducted#R" + std::to_string(points) + "/#R/#B" + "pt for  " + "#R#B"
	    + std::to_string(GoldToReceive) + "/#R/#B" + "'s gold ";
	if (FeeApplies()) text += "#R#B(Pay handling fee 1000)/#R/#B";
	text += ", are you sure?";
	h->Ask(text, [this] { ExchangeConfirmed(); }, [this] { ExchangeDeclined(); });
}

void TExchange::ExchangeConfirmed()
{
	// Sent before the field is put back to 0, so the typed points are still there while the
	// request is made.
	Money()->Send(23, 109, 0);
	PointsEditor->SetText("0");
	Hide();
}

void TExchange::ExchangeDeclined()
{
	PointsEditor->SetText("0");
	Hide();
}

void TExchange::RevExchangeRate(net::BodyReader &Body)
{
	if (Body.Length() < 6) return;
	ExchangeRate = Body.I32(2);
	// The window is opened by the arrival of the rate, so a body too short to hold one leaves it
	// as it was.
	TJarvo_FixedForm::Show();
}

void TExchange::RevExchangeDone(net::BodyReader &Body)
{
	MoneyHost *h = Money();
	if (Body.Length() < 10) return;
	// The first value is the new gold total and replaces the old one; the second is only shown in
	// the chat line.
	h->SetGold(Body.I32(2));
	h->ChatLine(10, "Exchange success" + std::to_string(Body.I32(6)), 0);
}

void TExchange::RevTellerFee(net::BodyReader &Body)
{
	MoneyHost *h = Money();
	if (Body.Length() < 3) return;
	// The result byte is at 2, the owner's id at 3..6 and a value at 7..10. The last two are
	// optional and read as 0 when the body ends before them.
	const std::uint8_t result = Body.U8(2);
	const std::int32_t owner = Body.Length() >= 7 ? Body.I32(3) : 0;
	const std::int32_t value = Body.Length() >= 11 ? Body.I32(7) : 0;
	switch (result) {
	case 1: h->ChatLine(10, "Pay ATM fee 1000g", 0); return;
	case 2: TellerNotice(h->WorldPlayerName(owner).value_or("") + "'s ATM busy and unavailable", 1000); return;
	case 3:
		// For results 3 and 4 the value is a new total, not the 1000 that was added: result 3 sets
		// the carried gold, result 4 the teller balance.
		h->SetGold(value);
		h->ChatLine(10, "Receive ATM fee 1000g", 0);
		return;
	case 4:
		PlayerMoney().TellerBalance = static_cast<std::uint32_t>(value);
		h->ChatLine(10, "Max reached. Transfer 1000 to ATM", 0);
		return;
	case 5: TellerNotice("Not open now", 1000); return;
	default: return;
	}
}

} // namespace orvel
