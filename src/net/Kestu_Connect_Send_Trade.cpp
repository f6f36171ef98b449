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

std::string BuildExpressRequest(std::int32_t firstId, std::int32_t receiverId, std::span<const ExpressItem> items)
{
	base::ByteWriter w;
	w.I32(firstId).I32(receiverId);
	for (const auto &item : items)
		w.U8(item.slot).U8(item.count);
	return w.Take();
}

std::string BuildUtensilOfferBody(std::int32_t gold, std::span<const std::uint8_t> cells)
{
	return TradeOfferBody(TradeSub::UtensilOffer, gold, cells);
}

void TFConnect::SendTrade(std::uint8_t sub)
{
	using S = TradeSub;
	const auto s = static_cast<S>(sub);
	if (s == S::ExpressCancel) {
		Queue(EncodeExpressCancel());
		return;
	}
	switch (s) {
	case S::AskTrade:
	case S::Offer:
	case S::State:
	case S::AskPartnerTrade:
	case S::PartnerOffer:
	case S::PartnerState:
	case S::Express:
	case S::SendToLover:
	case S::AskUtensilTrade:
	case S::UtensilOffer:
	case S::UtensilState:
	case S::UseTradeItem:
		break;
	default:
		return;
	}
	auto *state = Source(sources_.trade, MsgKind::Trade);
	if (state == nullptr) return;
	switch (s) {
	case S::AskTrade:
		Queue(EncodeTradeTarget(s, state->TradeTargetId()));
		break;
	case S::Offer: {
		const std::int32_t gold = TradeGoldOf(state->TradeGoldText());
		Queue(EncodeTradeOffer(gold, state->TradeOfferSlots()));
		break;
	}
	case S::State:
		Queue(EncodeTradeState(s, state->TradeState()));
		break;
	case S::AskPartnerTrade:
		Queue(EncodeTradeTarget(s, state->PartnerTradeTargetId()));
		break;
	case S::PartnerOffer:
		Queue(EncodePartnerTradeOffer(TradeGoldOf(state->PartnerTradeGoldText()), state->PartnerTradePartner()));
		break;
	case S::PartnerState:
		Queue(EncodeTradeState(s, state->PartnerTradeState()));
		break;
	case S::Express:
		Queue(EncodeExpress(state->ExpressRequest()));
		break;
	case S::SendToLover:
		Queue(EncodeTradeTarget(s, state->LoverReceiverId()));
		break;
	case S::AskUtensilTrade:
		Queue(EncodeTradeTarget(s, state->UtensilTradeTargetId()));
		break;
	case S::UtensilOffer:
		Queue(state->UtensilTradeBody());
		break; // prepared whole, header included
	case S::UtensilState:
		Queue(EncodeTradeState(s, state->UtensilTradeState()));
		break;
	case S::UseTradeItem:
		Queue(EncodeUseTradeItem(state->TradeUseSlot()));
		break;
	default:
		break;
	}
}

void TFConnect::SendGold(std::uint8_t sub)
{
	using S = GoldSub;
	const auto s = static_cast<S>(sub);
	if (s != S::GoldButton1 && s != S::GoldButton2 && s != S::SaleAmount1 && s != S::SaleAmount2) return;
	auto *state = Source(sources_.trade, MsgKind::Gold);
	if (state == nullptr) return;
	if (s == S::GoldButton1 || s == S::GoldButton2) {
		Queue(EncodeGoldAmount(s, state->GoldFormAmount()));
		return;
	}
	// A sale amount goes only when it is above 0.
	const std::int32_t amount = TradeGoldOf(s == S::SaleAmount1 ? state->SaleAmountText1() : state->SaleAmountText2());
	if (amount > 0) Queue(EncodeGoldAmount(s, amount));
}

} // namespace orvel::net
