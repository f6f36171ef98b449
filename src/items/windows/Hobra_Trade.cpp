// The trade session managers.
#include "items/windows/Hobra_Trade.h"

#include <algorithm>
#include <span>
#include <string>

#include "data/TFItem.h"
#include "items/Kestu_Thing.h"
#include "items/Zello_ItemGrid.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "net/BodyReader.h"

namespace orvel {

// Carries a trade from the player's click to its end, for items, partners and utensils. The three
// RequestTrade methods share one routine that disarms the cursor, reads the chosen target, runs an
// ordered list of refusals and sends the request only when none applies. Server messages enter
// through the Rev methods, which work the trade window through the store host's port; those that
// open or end a trade first test whether a minigame or the trade option holds trading back.
// Offered goods are placed on the partner's grid as they are read. Apart from each manager's
// TargetId, no session state is kept here.
TTradeManage *TradeManage = nullptr;
TTradeFNpcManage *TradeFNpcManage = nullptr;
TTradeUtensilManage *TradeUtensilManage = nullptr;
TVenderManage *VenderManage = nullptr;

namespace {

// The field reads in RevTradeGoods fill this size without a gap, the last being two bytes at
// offset 26, so the size and those offsets have to change together.
constexpr std::size_t kGoodsRecord = 28;

// Without an item host the text is dropped, but a check that calls this still refuses.
void TradeNotice(std::string_view text, int ms)
{
	if (ItemWindowHost *h = ItemWindows().Host) h->Notice(text, ms);
}

// The refusals a trade of some kind tests, in the order that kind tests them.
enum class Check : std::uint8_t {
	NoInteraction,
	Minigame,
	TradeLocked,
	TargetFishing,
	OwnStall,
	TargetStall,
	TargetCollecting,
	TargetMining,
	TargetBusy,
	TargetSpectating,
	TargetLevel,
	TargetMapKind,
};

// Partner requests use this list too. Both lists hold the same twelve checks, so the order decides
// which refusal comes first: with the trade option at 2 and a fishing target, this list stops at
// TradeLocked, while the utensil list stops at TargetFishing.
constexpr Check kItemOrder[] { Check::NoInteraction, Check::Minigame, Check::TradeLocked, Check::TargetFishing,
	Check::OwnStall, Check::TargetStall, Check::TargetCollecting, Check::TargetMining, Check::TargetBusy,
	Check::TargetSpectating, Check::TargetLevel, Check::TargetMapKind };
constexpr Check kUtensilOrder[] { Check::NoInteraction, Check::TargetFishing, Check::TargetCollecting,
	Check::TargetMining, Check::Minigame, Check::OwnStall, Check::TargetStall, Check::TradeLocked, Check::TargetBusy,
	Check::TargetSpectating, Check::TargetLevel, Check::TargetMapKind };

void CancelWindow(TradeKind kind)
{
	// A store host must be in place before this runs; a null trade port just means there is no
	// window to cancel.
	StoreWindowHost *s = StoreHost();
	TradeWindowPort *trade = s->Trade();
	if (trade == nullptr) return;
	switch (kind) {
	case TradeKind::Item:
		return trade->CloseTrade();
	case TradeKind::Partner:
		return trade->ClosePartnerTrade();
	case TradeKind::Utensil:
		return trade->CloseUtensilTrade();
	}
}

// True when the check refuses (its text shown or the window cancelled).
bool Refuses(Check check, TradeKind kind, const StorePlayer &self, const TradeTarget &target, std::int32_t &targetId)
{
	const StoreWindowHost &s = *StoreHost();
	switch (check) {
	case Check::NoInteraction:
		// The comma expression runs the notice only when the condition holds and then yields true,
		// so showing the text and refusing stay one step.
		return s.NoInteractionMap(self.MapNo) && (TradeNotice("Can't trade here", 1200), true);
	case Check::Minigame:
		// This refusal shows no text; it only closes the window of the requested kind.
		return s.Minigame() != 0 && (CancelWindow(kind), true);
	case Check::TradeLocked:
		if (s.TradeOption() != 2) return false;
		// Only item trades explain the lock, while partner and utensil requests end with their
		// window cancelled and no text.
		if (kind == TradeKind::Item) TradeNotice("Trade is locked", 2000);
		return CancelWindow(kind), true;
	case Check::TargetFishing:
		return target.Fishing && (TradeNotice("Fishing now", 2000), true);
	case Check::OwnStall:
		return self.AnyStall() && (TradeNotice("Can't do. Stall open", 2000), true);
	case Check::TargetStall:
		return target.AnyStall && (TradeNotice("Target is setting stall", 2000), true);
	case Check::TargetCollecting:
		return target.Collecting && (TradeNotice("Collecting now", 2000), true);
	case Check::TargetMining:
		return target.Mining && (TradeNotice("Mining now", 2000), true);
	case Check::TargetBusy:
		return target.Busy && (TradeNotice("Unable to apply, player is busy", 1500), true);
	case Check::TargetSpectating:
		return target.FightState == 4 && (TradeNotice("Target is spectating", 1500), true);
	case Check::TargetLevel:
		return target.Level < 10 && (TradeNotice("Player's LV below 10!", 1500), true);
	case Check::TargetMapKind: {
		// The id is stored before the map kind is tested, so a refusal here still leaves the new
		// target in the manager, while one by an earlier check keeps the old id.
		targetId = target.Id;
		const int mapKind = s.MapKindOf(targetId);
		return (mapKind == 105 || mapKind == 106 || mapKind == 107) && (TradeNotice("Unable to trade", 1200), true);
	}
	}
	return false;
}

// Incoming messages use this in place of the full list of refusals, since the request checks need
// a chosen target and show notices.
bool TradeQuiet()
{
	const StoreWindowHost *s = StoreHost();
	return s->Minigame() != 0 || s->TradeOption() == 2;
}

// The two columns exist because one reason code can mean different things: code 7 is about too
// many items in an item trade, but about a pet already owned in a partner trade.
struct EndText {
	const char *items;
	const char *partners;
};
// Reason codes 0..14; nullptr falls back to "Trade interrupt".
constexpr EndText kEndTexts[] {
	{ "System busy, trade later", "System busy, trade later" },
	{ "Target disconnected", "Target disconnected" },
	{ "Player is busy", "Player is busy" },
	{ nullptr, nullptr }, // 3: by whether the window is shown
	{ "Trade complete", "Trade complete" },
	{ "Players on diff maps", "Players on diff maps" },
	{ "Not enough money", "Not enough money" },
	{ "Too many items placed", "Trade canceled, already have this pet" },
	{ "Can't trade now", "Can't trade now" },
	{ "Target's trade opted out", "Partner info changed!" },
	{ "Can't trade now", "Trade cancel. Only 4 pets max" },
	{ "Can't have two trades", "Trade canceled, already have this pet" },
	{ nullptr, "Partner's life is 0!" },
	{ nullptr, "Target's trade opted out" },
	{ "Can't trade crafting partner", "Can't trade crafting partner" },
};

void ShowEndText(int reason, bool partners, bool windowShown)
{
	// Reason 3 is settled before the table is read; its empty row there only keeps the later codes
	// at their own index.
	if (reason == 3) return TradeNotice(windowShown ? "Trade cancelled" : "Cancel deal", 3000);
	const char *text = nullptr;
	// The range test keeps an unknown code from the server out of the table; code 15, for example,
	// leaves text null and ends in the fallback.
	if (reason >= 0 && reason < static_cast<int>(std::size(kEndTexts)))
		text = partners ? kEndTexts[reason].partners : kEndTexts[reason].items;
	if (text == nullptr) return TradeNotice("Trade interrupt", 1000);
	TradeNotice(text, 3000);
}

} // namespace

void RunTradeRequest(TradeKind kind, std::int32_t &targetId)
{
	StoreWindowHost *s = StoreHost();
	ItemWindowHost *h = ItemWindows().Host;
	if (h == nullptr) return;
	const int cursor = kind == TradeKind::Item ? kItemTradeCursor
	    : kind == TradeKind::Partner           ? kPartnerTradeCursor
	                                           : kUtensilTradeCursor;
	if (s->CursorKind() != cursor) return;
	// The cursor is disarmed before the target is looked up, so a click that finds no target or is
	// refused also uses up the pending action.
	s->SetCursorKind(0, false);
	TradeTarget target;
	if (!s->ChosenTarget(target)) return;
	const StorePlayer self = s->Player();
	// The first refusal ends the request, so at most one notice appears and nothing is sent.
	for (const Check check : kind == TradeKind::Utensil ? std::span<const Check>(kUtensilOrder) : kItemOrder)
		if (Refuses(check, kind, self, target, targetId)) return;
	h->Send(25, kind == TradeKind::Item ? 1 : kind == TradeKind::Partner ? 10 : 40, 0);
}

void TTradeManage::RequestTrade() { RunTradeRequest(TradeKind::Item, TargetId); }
void TTradeFNpcManage::RequestTrade() { RunTradeRequest(TradeKind::Partner, TargetId); }
void TTradeUtensilManage::RequestTrade() { RunTradeRequest(TradeKind::Utensil, TargetId); }

void TTradeManage::RevTradeRequest(net::BodyReader &body)
{
	const std::int32_t id = body.I32(2);
	StoreWindowHost *s = StoreHost();
	TradeWindowPort *trade = s->Trade();
	if (trade == nullptr) return;
	// A request that arrives while trading is held back closes the item trade window instead of
	// opening it, and shows no text.
	if (TradeQuiet()) return trade->CloseTrade();
	trade->OpenTrade(id);
}

void TTradeFNpcManage::RevTradeRequest(net::BodyReader &body)
{
	const std::int32_t id = body.I32(2);
	StoreWindowHost *s = StoreHost();
	TradeWindowPort *trade = s->Trade();
	if (trade == nullptr) return;
	if (TradeQuiet()) return trade->ClosePartnerTrade();
	trade->OpenPartnerTrade(id);
}

void TTradeManage::RevTradeEnd(net::BodyReader &body)
{
	const int reason = body.U8(2);
	if (TradeQuiet()) return;
	TradeWindowPort *trade = StoreHost()->Trade();
	// The text has to come before the close, because reason 3 picks its wording by whether the
	// window is still shown.
	ShowEndText(reason, false, trade != nullptr && trade->TradeShown());
	if (trade != nullptr) trade->CloseTrade();
}

void TTradeFNpcManage::RevTradeEnd(net::BodyReader &body)
{
	const int reason = body.U8(2);
	if (TradeQuiet()) return;
	TradeWindowPort *trade = StoreHost()->Trade();
	ShowEndText(reason, true, trade != nullptr && trade->PartnerTradeShown());
	if (trade != nullptr) trade->HidePartnerTrade();
}

void TTradeManage::RevTradeGoods(net::BodyReader &body)
{
	StoreWindowHost *s = StoreHost();
	TradeWindowPort *trade = s->Trade();
	const TFItem *items = ItemWindows().Items;
	if (trade == nullptr) return;
	// Gold is the four bytes at offset 2, handed on as text; the goods records follow from offset
	// 6.
	trade->SetPartnerGold(std::to_string(body.I32(2)));
	// The length test keeps the unsigned subtraction from wrapping on a short body, and the
	// division drops an incomplete last record: 62 bytes give two records, 61 give one.
	const std::size_t n = body.Length() >= 6 ? (body.Length() - 6) / kGoodsRecord : 0;
	for (std::size_t r = 0; r < n; ++r) {
		const std::size_t at = 6 + kGoodsRecord * r;
		const std::uint16_t id = body.U16(at);
		// A footprint byte of 0 counts as one cell, as the grids count it.
		const TGridSize size = TZello_ItemGrid().GetItemSize(id, items);
		const int w = size.Width, h = size.Height;
		// The partner's grid is 5 columns by 4 rows, so a wider or taller item could never fit.
		// The whole trade closes at once, and the arrival of the offer is not reported.
		if (w > 5 || h >= 5) {
			TradeNotice("Can't trade that much items", 2000);
			return trade->CloseTrade();
		}
		int anchor = 0;
		// Cells are numbered from 1, row by row, and the first free place wins. On an empty grid a
		// 2 by 2 item takes anchor 1 and fills cells 1, 2, 6 and 7; a second one gets anchor 3,
		// and a third anchor 11.
		for (int c = 1; c <= 20 && anchor == 0; ++c) {
			const int column = (c - 1) % 5, row = (c - 1) / 5;
			// Without this bound an item starting in the last column would run on into the next
			// row, as cell numbers continue there.
			if (column + w > 5 || row + h > 4) continue;
			bool free = true;
			for (int y = 0; y < h && free; ++y)
				for (int x = 0; x < w && free; ++x)
					free = trade->PartnerCell(c + y * 5 + x) == 0;
			if (free) anchor = c;
		}
		// An item that finds no room goes into entry 0, which no cell shows.
		for (int y = 0; y < h && anchor != 0; ++y)
			for (int x = 0; x < w; ++x)
				trade->PartnerCell(anchor + y * 5 + x) = anchor;
		TItemInstance fields;
		fields.Damage = body.U8(at + 3);
		fields.AttrB = body.I32(at + 4);
		fields.AttrC = body.U16(at + 8);
		fields.AttrA = body.U8(at + 10);
		fields.ForgeLevel = body.U8(at + 11);
		fields.SocketItemId = body.U16(at + 12);
		fields.ExpireTime = body.F64(at + 14);
		fields.PlusLevel = body.U8(at + 22);
		fields.AttrD = body.U8(at + 23);
		fields.ModelItemId = body.U16(at + 24);
		fields.ContentItemId = body.U16(at + 26);
		// The item is stored under its anchor, the same number its cells hold, so any covered cell
		// leads to its entry.
		trade->PartnerItem(anchor).AddItem(items, nullptr, 0, id, body.U8(at + 2), fields);
	}
	trade->SetPartnerOfferArrived();
}

} // namespace orvel
