// The payment questions of the crane and the boxing machine.
#include "minigames/MachinePayment.h"

#include "minigames/MachineHost.h"
#include "minigames/SportHost.h"

namespace orvel {

namespace {

// Leads the player from a press to a paid play through a chain of dialogue boxes: how to pay, what
// it costs, then the machine's Pay callback with the chosen kind. Nothing is kept here between the
// steps; the payment data travels inside the callbacks. MachineCanPay is the separate check on
// balance and bag.
constexpr std::string_view kPayAskBox = "Jarvo_TalkMsgFormPlus18";
constexpr std::string_view kPayConfirmBox = "Jarvo_TalkMsgFormPlus24";

std::uint16_t TokenOf(std::uint8_t kind) { return kind == 3 ? kTokenItem2 : kTokenItem; }

std::function<void()> PayBy(const MachinePayment &p, std::uint8_t kind)
{
	// Copies the callback and the kind, since the answer may come after p is gone; an empty Pay
	// makes it do nothing.
	return [pay = p.Pay, kind] {
		if (pay) pay(kind);
	};
}

void Notice(std::string_view text)
{
	SportHostOf()->Notice(text, 1300);
}

void AskPoints(const MachinePayment &p, std::string_view box)
{
	MachineHost *m = MachineHostOf();
	m->Ask(box,
	    "Points:" + std::to_string(p.Points) + "\r" + std::string(p.PointsCost) + std::to_string(p.Price)
	        + " Points! Continue?",
	    PayBy(p, 1));
}

} // namespace

void MachineAskPayment(const MachinePayment &p)
{
	MachineHost *m = MachineHostOf();
	if (MachineTokens(*m) > 0) {
		// The copied p still holds string views and the Points of this moment, so the cost texts
		// must outlive the box.
		m->Choose(
		    kPayAskBox, "How do you want to play?", "Points\r\nToken", [p](int row) { MachineConfirmPayment(p, row); },
		    nullptr);
		return;
	}
	if (p.BagCheckFirst && !MachineFreeBagSlot(*m)) return Notice(kMachineFullBag);
	AskPoints(p, kPayAskBox);
}

void MachineConfirmPayment(const MachinePayment &p, int row)
{
	MachineHost *m = MachineHostOf();
	if (!MachineFreeBagSlot(*m)) return Notice(kMachineFullBag);
	if (row == 0) return AskPoints(p, kPayConfirmBox);
	if (row != 1 && row != 2) return;
	// Row 1 becomes kind 2 and row 2 kind 3, the numbers Pay expects.
	const auto kind = static_cast<std::uint8_t>(row + 1);
	m->Ask(kPayConfirmBox,
	    "Tokens:" + std::to_string(m->CountBagItem(TokenOf(kind))) + "pcs \r" + std::string(p.TokenCost)
	        + std::to_string(p.Price) + "Points\nContinue?",
	    PayBy(p, kind));
}

void MachineAskPlayAgain(const MachinePayment &p, std::uint8_t payKind)
{
	MachineHost *m = MachineHostOf();
	const std::string price = std::to_string(p.Price);
	if (payKind == 2 || payKind == 3) {
		m->Ask(kPayAskBox,
		    "Tokens:" + std::to_string(m->CountBagItem(TokenOf(payKind))) + "pcs \rPlay again?Tokens req." + price
		        + "pcs ",
		    PayBy(p, payKind));
		return;
	}
	m->Ask(kPayAskBox, "Points:" + std::to_string(p.Points) + "\rPlay again?Require" + price + "pts", PayBy(p, 1));
}

bool MachineCanPay(const MachinePayment &p, std::uint8_t kind)
{
	MachineHost *m = MachineHostOf();
	if (kind == 1 && p.Points < p.Price) {
		Notice("Insufficient points!");
		return false;
	}
	// One kind has to cover the price alone: at price 2, one token of each is refused for either
	// kind.
	if (kind != 1 && m->CountBagItem(TokenOf(kind)) < p.Price) {
		Notice("Not enough token");
		return false;
	}
	if (!MachineFreeBagSlot(*m)) {
		Notice(kMachineFullBag);
		return false;
	}
	return true;
}

} // namespace orvel
