// The received messages of the trade and money windows.
#include "features/trade/TradeWindows_Recv.h"

#include "features/trade/Doska_ChartForms.h"
#include "features/trade/Doska_LeaveWordForm.h"
#include "features/trade/Hobra_SaleMenu.h"
#include "features/trade/InnForms.h"
#include "features/trade/MoneyAccountForm.h"
#include "features/trade/Stall_Recv.h"
#include "features/trade/Zello_NpcStoreForm.h"
#include "features/trade/Zello_TradeItemForm.h"
#include "features/trade/Zello_TradeUtensilForm.h"
#include "items/Jarvo_item.h"
#include "items/Kestu_ThingLists.h"
#include "items/windows/ItemWindowHost.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Memo.h"

namespace orvel {

namespace {

// Wires the messages of the trade, bank, sale, inn and board windows to the window globals, and
// writes the state of those windows as text lines. A route reaches its window through
// OnTradeWindow, which does nothing when the window does not exist; 23/65 instead clears a shared
// byte. Some messages merely open a window, others hand it the body to read. DescribeTradeWindows
// takes in the stall windows' dump too.
template <class W, class F> void OnTradeWindow(W *window, F &&f)
{
	if (window != nullptr) f(*window);
}

} // namespace

void RegisterTradeWindowRoutes(net::ReceiveRegistry &registry)
{
	// One handler serves 40, 41 and 42, and the number is not passed on, so only the body can tell
	// the window which message came.
	for (std::uint8_t sub = 40; sub <= 42; ++sub)
		registry.Register(25, sub, [](net::BodyReader &b) {
			OnTradeWindow(Zello_TradeUtensilForm, [&b](TZello_TradeUtensilForm &w) { w.RevTradeUtensil(b); });
		});
	// 27/3 and 27/4 open the same window and differ in the kind alone, 1 or 0, which is set before
	// it shows.
	registry.Register(27, 3, [](net::BodyReader &) {
		OnTradeWindow(Zello_SaleToNpcForm, [](TZello_SaleToNpcForm &w) {
			w.SetSaleKind(1);
			w.Show();
		});
	});
	registry.Register(27, 4, [](net::BodyReader &) {
		OnTradeWindow(Zello_SaleToNpcForm, [](TZello_SaleToNpcForm &w) {
			w.SetSaleKind(0);
			w.Show();
		});
	});
	registry.Register(29, 5, [](net::BodyReader &) {
		OnTradeWindow(MoneyAccountForm, [](TMoneyAccountForm &w) { w.Show(); });
	});
	// Clears the mark of a pending withdrawal, as 29/8 does for a deposit. The two are kept apart,
	// so an answer to one leaves the other still waiting.
	registry.Register(29, 7, [](net::BodyReader &) {
		OnTradeWindow(MoneyAccountForm, [](TMoneyAccountForm &w) { w.WithdrawPending = 0; });
	});
	registry.Register(29, 8, [](net::BodyReader &) {
		OnTradeWindow(MoneyAccountForm, [](TMoneyAccountForm &w) { w.DepositPending = 0; });
	});
	registry.Register(23, 64, [](net::BodyReader &) {
		OnTradeWindow(Hobra_SaleMenu, [](THobra_SaleMenu &w) { w.Show(); });
	});
	registry.Register(23, 63, [](net::BodyReader &b) {
		OnTradeWindow(Hobra_SaleNetMenu, [&b](THobra_SaleNetMenu &w) { w.RevWebList(b); });
	});
	// The request byte lives outside the windows, so it is cleared even when no sale window
	// exists.
	registry.Register(23, 65, [](net::BodyReader &) { SaleRequestByte() = 0; });
	registry.Register(23, 67, [](net::BodyReader &b) {
		OnTradeWindow(Hobra_SaleMenu, [&b](THobra_SaleMenu &w) { w.RevWebsiteResult(b); });
	});
	registry.Register(31, 1, [](net::BodyReader &b) {
		OnTradeWindow(INNAnsForm, [&b](TINNAnsForm &w) { w.RevResult(b); });
	});
	registry.Register(31, 2, [](net::BodyReader &b) {
		OnTradeWindow(INNAskForm, [&b](TINNAskForm &w) { w.RevOffer(b); });
	});
	registry.Register(31, 10, [](net::BodyReader &) {
		OnTradeWindow(INNAnsForm, [](TINNAnsForm &w) { w.RevRestStart(); });
	});
	registry.Register(36, 1, [](net::BodyReader &) {
		OnTradeWindow(Doska_AnnounceForm, [](TDoska_AnnounceForm &w) { w.Show(); });
	});
	registry.Register(36, 2, [](net::BodyReader &b) {
		OnTradeWindow(Doska_AnnounceForm, [&b](TDoska_AnnounceForm &w) { w.RevAnnounceText(b); });
	});
	registry.Register(36, 8, [](net::BodyReader &b) {
		// Nothing else opens the ranking: the list shows once it has come.
		OnTradeWindow(Doska_ChartOrderForm, [&b](TDoska_ChartOrderForm &w) {
			w.RevAllChartOrder(b);
			w.Show();
		});
	});
	// Among the board's handlers this one alone calls Show; those of 36/4 to 36/7 just hand over
	// the body.
	registry.Register(36, 3, [](net::BodyReader &) {
		OnTradeWindow(Doska_LeaveWordForm, [](TDoska_LeaveWordForm &w) { w.Show(); });
	});
	registry.Register(36, 4, [](net::BodyReader &b) {
		OnTradeWindow(Doska_LeaveWordForm, [&b](TDoska_LeaveWordForm &w) { w.RevAllLeaveWord(b); });
	});
	registry.Register(36, 5, [](net::BodyReader &b) {
		OnTradeWindow(Doska_LeaveWordForm, [&b](TDoska_LeaveWordForm &w) { w.RevLeaveWord(b); });
	});
	registry.Register(36, 6, [](net::BodyReader &b) {
		OnTradeWindow(Doska_LeaveWordForm, [&b](TDoska_LeaveWordForm &w) { w.RevClearLeaveWord(b); });
	});
	registry.Register(36, 7, [](net::BodyReader &b) {
		OnTradeWindow(Doska_LeaveWordForm, [&b](TDoska_LeaveWordForm &w) { w.RevRequestDone(b); });
	});
}

// A window's block is written when the window exists and is visible; the inn, stall and bag-lock
// blocks have tests of their own.
void DescribeTradeWindows(std::string &out)
{
	if (const TZello_TradeItemForm *t = Zello_TradeItemForm; t != nullptr && t->Visible) {
		out += "trade-partner " + std::to_string(t->PartnerId) + " gold " + t->PartnerGoldEditor->Text + " own-gold "
		    + t->OwnGoldEditor->Text + " confirmed " + std::to_string(t->Confirmed) + " arrived "
		    + std::to_string(t->PartnerOfferArrived) + "\n";
		// Places count from 1 to 20. Both sides are tested at the same k, so lines of the two
		// offers can alternate; the tag tells them apart.
		for (int k = 1; k <= 20; ++k) {
			const TThing &p = t->PartnerOffer[static_cast<std::size_t>(k)];
			if (p.ItemId != 0)
				out += "trade-offer " + std::to_string(k) + " " + std::to_string(p.ItemId) + " x"
				    + std::to_string(p.Count) + "\n";
			const TThing &o = t->OwnOffer[static_cast<std::size_t>(k)];
			if (o.ItemId != 0)
				out += "trade-own " + std::to_string(k) + " " + std::to_string(o.ItemId) + " x" + std::to_string(o.Count)
				    + " slot " + std::to_string(t->OfferSourceSlot[static_cast<std::size_t>(k)]) + "\n";
		}
	}
	if (const TMoneyAccountForm *m = MoneyAccountForm; m != nullptr && m->Visible)
		out += "bank-gold pending " + std::to_string(m->WithdrawPending) + " " + std::to_string(m->DepositPending)
		    + "\n";
	if (const THobra_SaleMenu *s = Hobra_SaleMenu; s != nullptr && s->Visible) {
		out += "sale-request " + std::to_string(SaleRequestByte()) + "\n";
		// Bag cells run from 1 to 50 and box cells from 1 to 10, empty ones passed over; a ticked
		// bag cell gets an added word.
		for (int n = 1; n <= 50; ++n)
			if (const THobra_SaleCell &c = *s->BagCells[static_cast<std::size_t>(n)]; c.ItemId != 0)
				out += "sale-bag " + std::to_string(n) + " " + std::to_string(c.ItemId) + " x" + std::to_string(c.Count)
				    + (c.Ticked != 0 ? " ticked" : "") + "\n";
		for (int n = 1; n <= 10; ++n)
			if (const THobra_SaleCell &c = *s->BoxCells[static_cast<std::size_t>(n)]; c.ItemId != 0)
				out += "sale-box " + std::to_string(n) + " " + std::to_string(c.ItemId) + " x" + std::to_string(c.Count)
				    + "\n";
	}
	if (const TDoska_LeaveWordForm *b = Doska_LeaveWordForm; b != nullptr && b->Visible) {
		out += "board-page " + std::to_string(b->CurrentPage) + "/" + std::to_string(b->PageCount) + " top "
		    + std::to_string(b->MessageList->TopIndex) + " busy " + std::to_string(b->Busy) + "\n";
		const std::vector<std::string> &rows = b->MessageList->Names;
		// The row count comes from Names alone, so SecondTexts must be at least as long.
		for (std::size_t i = 0; i < rows.size(); ++i)
			out += "board-row " + std::to_string(i) + " " + rows[i] + " | " + b->MessageList->SecondTexts[i] + " | "
			    + b->MessageList->GetItem(static_cast<std::int32_t>(i)) + "\n";
		const std::vector<TRoleLook> &looks = b->MessageList->Looks;
		// Looks has its own loop and length, so a list with fewer looks than rows is still read
		// within its bounds.
		for (std::size_t i = 0; i < looks.size(); ++i)
			out += "board-look " + std::to_string(i) + " body " + std::to_string(looks[i].BodyType) + " figure "
			    + std::to_string(looks[i].Figure) + " codes " + std::to_string(looks[i].LookCode1) + " "
			    + std::to_string(looks[i].LookCode2) + "\n";
	}
	if (const TDoska_AnnounceForm *a = Doska_AnnounceForm; a != nullptr && a->Visible)
		for (const std::string &line : a->TextMemo->Lines) out += "announce-text " + line + "\n";
	// Visible is not tested here: a rest is written while it runs or seconds remain, even with the
	// window hidden.
	if (const TINNAnsForm *inn = INNAnsForm; inn != nullptr && (inn->Resting != 0 || inn->RestSeconds != 0))
		out += "inn-rest " + std::to_string(inn->Resting) + " state " + std::to_string(inn->RestState) + " seconds "
		    + std::to_string(inn->RestSeconds) + "\n";
	// Called in the middle, so the stall lines come after the inn's and before the sale to the
	// npc; moving the call changes the order of the dump.
	DescribeStallWindows(out);
	if (const TZello_SaleToNpcForm *sale = Zello_SaleToNpcForm; sale != nullptr && sale->Visible) {
		// There may be no drag object, or one at rest; both are written as dragging 0.
		const TJarvo_DragItem *drag = ItemWindows().Drag;
		out += "sale-to-npc kind " + std::to_string(sale->SaleKind) + " marked " + std::to_string(sale->MarkedCount)
		    + " value " + std::to_string(sale->SaleValue()) + " dragging "
		    + std::to_string(drag != nullptr && drag->Dragging ? drag->ItemId : 0) + "\n";
	}
	// Every bag slot some window holds, with its lock code.
	if (const TPlayerItems *lists = ItemWindows().Lists) {
		// The line is written even with no lock set, as bag-locks alone, so an unlocked bag
		// differs from having no Lists. Slot 3 with code 2 adds 3:2.
		std::string locks;
		for (int slot = 1; slot <= 50; ++slot)
			if (const std::uint8_t code = lists->SlotState(slot).LockCode; code != 0)
				locks += " " + std::to_string(slot) + ":" + std::to_string(code);
		out += "bag-locks" + locks + "\n";
	}
}

} // namespace orvel
