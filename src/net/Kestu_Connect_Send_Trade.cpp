// Trade, express delivery and gold messages (server protocol).
#include "net/Kestu_Connect_Send_Trade.h"

#include "net/Kestu_Connect.h"
#include "net/SendBody.h"

namespace orvel::net {

namespace {

// Gold editors count an empty text as 0.
std::int32_t TradeGoldOf(std::string_view text) { return text.empty() ? 0 : ReadEditorInt(text); }

// An offer: the header, the gold, then one byte per offered slot or cell.
std::string TradeOfferBody(TradeSub sub, std::int32_t gold, std::span<const std::uint8_t> slots)
{
	// No slot count is written; the list simply runs to the end of the body. Gold 5 with slots 2
	// and 7 gives the two header bytes, four bytes of gold, then 2 and 7. An empty list leaves
	// just the header and the gold.
	auto w = StartBody(MsgKind::Trade, sub);
	w.I32(gold);
	for (std::uint8_t slot : slots)
		w.U8(slot);
	return w.Take();
}

} // namespace

std::string EncodeTradeTarget(TradeSub sub, std::int32_t targetId)
{
	return StartBody(MsgKind::Trade, sub).I32(targetId).Take();
}

std::string EncodeTradeOffer(std::int32_t gold, std::span<const std::uint8_t> slots)
{
	return TradeOfferBody(TradeSub::Offer, gold, slots);
}

std::string EncodeTradeState(TradeSub sub, std::uint8_t state)
{
	return StartBody(MsgKind::Trade, sub).U8(state).Take();
}

// Same start as the other offers, but a single partner byte stands where they have a list.
std::string EncodePartnerTradeOffer(std::int32_t gold, std::uint8_t partner)
{
	return StartBody(MsgKind::Trade, TradeSub::PartnerOffer).I32(gold).U8(partner).Take();
}

std::string EncodeExpress(std::string_view expressRequest)
{
	return HeaderAndText(MsgKind::Trade, TradeSub::Express, expressRequest);
}

std::string EncodeExpressCancel() { return HeaderOnly(MsgKind::Trade, TradeSub::ExpressCancel); }

std::string EncodeUseTradeItem(std::uint8_t slot)
{
	return StartBody(MsgKind::Trade, TradeSub::UseTradeItem).U8(slot).Take();
}

std::string EncodeGoldAmount(GoldSub sub, std::int32_t amount)
{
	return StartBody(MsgKind::Gold, sub).I32(amount).Take();
}

// The result has no message header, because EncodeExpress puts one in front. Two items give 12
// bytes: two 4-byte ids and two slot and count pairs.
std::string BuildExpressRequest(std::int32_t firstId, std::int32_t receiverId, std::span<const ExpressItem> items)
{
	base::ByteWriter w;
	w.I32(firstId).I32(receiverId);
	for (const auto &item : items)
		w.U8(item.slot).U8(item.count);
	return w.Take();
}

// Unlike BuildExpressRequest this already includes the header, so passing the result to a
// header-and-text encoder would write the header twice.
std::string BuildUtensilOfferBody(std::int32_t gold, std::span<const std::uint8_t> cells)
{
	return TradeOfferBody(TradeSub::UtensilOffer, gold, cells);
}

// The state is looked up inside the cases, so a sub-code without a case asks for nothing and sends
// nothing. When the lookup gives null, the message is dropped without an error from here.
void TFConnect::SendTrade(std::uint8_t sub)
{
	using S = TradeSub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.trade, MsgKind::Trade); };
	switch (s) {
	case S::AskTrade:
		if (auto *st = state()) Queue(EncodeTradeTarget(s, st->TradeTargetId()));
		return;
	case S::Offer:
		// The gold is read from the editor text at the moment of sending. An empty editor still
		// sends the offer, with 0 gold.
		if (auto *st = state()) Queue(EncodeTradeOffer(TradeGoldOf(st->TradeGoldText()), st->TradeOfferSlots()));
		return;
	case S::State:
		if (auto *st = state()) Queue(EncodeTradeState(s, st->TradeState()));
		return;
	case S::AskPartnerTrade:
		if (auto *st = state()) Queue(EncodeTradeTarget(s, st->PartnerTradeTargetId()));
		return;
	case S::PartnerOffer:
		if (auto *st = state())
			Queue(EncodePartnerTradeOffer(TradeGoldOf(st->PartnerTradeGoldText()), st->PartnerTradePartner()));
		return;
	case S::PartnerState:
		if (auto *st = state()) Queue(EncodeTradeState(s, st->PartnerTradeState()));
		return;
	case S::Express:
		if (auto *st = state()) Queue(EncodeExpress(st->ExpressRequest()));
		return;
	case S::ExpressCancel:
		// Needs no client state, so a cancel is queued even when there is no trade source.
		Queue(EncodeExpressCancel());
		return;
	case S::SendToLover:
		if (auto *st = state()) Queue(EncodeTradeTarget(s, st->LoverReceiverId()));
		return;
	case S::AskUtensilTrade:
		if (auto *st = state()) Queue(EncodeTradeTarget(s, st->UtensilTradeTargetId()));
		return;
	case S::UtensilOffer:
		// The state hands over a finished body, so no encoder runs here and the gold is not read
		// again.
		if (auto *st = state()) QueuePrepared(st->UtensilTradeBody());
		return;
	case S::UtensilState:
		if (auto *st = state()) Queue(EncodeTradeState(s, st->UtensilTradeState()));
		return;
	case S::UseTradeItem:
		if (auto *st = state()) Queue(EncodeUseTradeItem(st->TradeUseSlot()));
		return;
	}
}

void TFConnect::SendGold(std::uint8_t sub)
{
	using S = GoldSub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.trade, MsgKind::Gold); };
	// A sale amount goes only when it is above 0.
	const auto queueSale = [this, s](std::string_view text) {
		// An empty editor counts as 0 and therefore sends nothing, while a trade offer with an
		// empty gold text still goes out. The sub-code is captured from the call, so both sale
		// editors share this check.
		if (const std::int32_t amount = TradeGoldOf(text); amount > 0) Queue(EncodeGoldAmount(s, amount));
	};
	switch (s) {
	case S::GoldButton1:
	case S::GoldButton2:
		// Both buttons send the same form amount and differ only in the sub-code. The above-0
		// check for sales does not apply here, so 0 is sent too.
		if (auto *st = state()) Queue(EncodeGoldAmount(s, st->GoldFormAmount()));
		return;
	case S::SaleAmount1:
		if (auto *st = state()) queueSale(st->SaleAmountText1());
		return;
	case S::SaleAmount2:
		if (auto *st = state()) queueSale(st->SaleAmountText2());
		return;
	}
}

} // namespace orvel::net
