// Mall, calculator, job change, points store, tactics bag and share card
// messages (server protocol).
#include "net/Kestu_Connect_Send_Mall.h"

#include "net/Kestu_Connect.h"
#include "net/SendFields.h"

namespace orvel::net {

std::string EncodeMallHeader(MallSub sub) { return HeaderOnly(MsgKind::Mall, sub); }

std::string EncodeMallText(MallSub sub, std::string_view text) { return HeaderAndText(MsgKind::Mall, sub, text); }

std::string EncodeMallByte(MallSub sub, std::uint8_t value) { return HeaderAndBytes(MsgKind::Mall, sub, value); }

std::string EncodeMallItem(MallSub sub, std::uint16_t mallItem)
{
	return StartBody(MsgKind::Mall, sub).U16(mallItem).Take();
}

std::string EncodeCalculator(double first, double second, std::int32_t operation)
{
	return StartBody(MsgKind::Calculator).F64(first).F64(second).I32(operation).Take();
}

std::string EncodeJobAsk(std::uint8_t career) { return HeaderAndBytes(MsgKind::JobChange, JobChangeSub::Ask, career); }

std::string EncodeJobChange(const CareerChoice &choice)
{
	return HeaderAndBytes(MsgKind::JobChange, JobChangeSub::Change, choice.career, choice.mirrorSlot, choice.suitSlot);
}

std::string EncodePointsStoreText(PointsStoreSub sub, std::string_view text)
{
	return HeaderAndText(MsgKind::PointsStore, sub, text);
}

std::string EncodePointsStoreHeader(PointsStoreSub sub) { return HeaderOnly(MsgKind::PointsStore, sub); }

std::string EncodeTacticsBag(std::uint8_t sub, std::string_view bagText)
{
	return HeaderAndText(MsgKind::TacticsBag, sub, bagText);
}

std::string EncodeShareCard(ShareCardSub sub, const ExpExchange &exchange)
{
	auto w = StartBody(MsgKind::ShareCard, sub);
	if (sub == ShareCardSub::PartnerExpLarge)
		w.I32(exchange.amount);
	else
		w.U16(CheckedU16(exchange.amount, "share card amount"));
	if (sub != ShareCardSub::SkillExp) w.U8(exchange.partner);
	return w.Take();
}

std::string BuildCartText(std::uint8_t entryCount, std::span<const MallCartEntry> entries)
{
	base::ByteWriter w;
	w.U8(entryCount);
	for (const auto &e : entries)
		if (e.quantity != 0) w.U16(e.mallItem).U8(e.kind).U8(e.quantity).U16(e.word);
	return w.Take();
}

std::string BuildMallGiftText(std::int32_t recipientId, const MallCartEntry &item)
{
	return base::ByteWriter()
	    .I32(recipientId)
	    .U8(1)
	    .U16(item.mallItem)
	    .U8(item.kind)
	    .U8(item.quantity)
	    .U16(item.word)
	    .Take();
}

std::string BuildPointsPurchaseText(std::span<const PointsGoods> goods)
{
	base::ByteWriter w;
	w.U8(Low8(static_cast<std::int64_t>(goods.size())));
	for (const auto &g : goods)
		w.U8(g.quantity).U8(g.code);
	return w.Take();
}

std::string BuildDepotWithdrawText(std::uint8_t position, std::uint16_t itemNo, std::uint8_t count)
{
	return base::ByteWriter().U8(position).U16(itemNo).U8(count).Take();
}

void TFConnect::SendMall(std::uint8_t sub, std::int32_t param)
{
	using S = MallSub;
	const auto s = static_cast<S>(sub);
	switch (s) {
	case S::ItemInfo:
		Queue(EncodeMallHeader(s));
		return;
	case S::Page:
		Queue(EncodeMallByte(s, Low8(param)));
		return;
	case S::BuyCart:
	case S::BuyCartSecond:
	case S::BuyCartThird:
	case S::Forge:
	case S::Gift:
	case S::GiftByGold:
	case S::GiftByBonus:
	case S::TryOn:
	case S::TakeOff:
		break;
	default:
		return; // 0 and 2 (which the shopping manager asks for) send nothing
	}
	auto *state = Source(sources_.mall, MsgKind::Mall);
	if (state == nullptr) return;
	switch (s) {
	case S::BuyCart:
	case S::BuyCartSecond:
	case S::BuyCartThird: {
		const std::string cart = state->CartText();
		if (!cart.empty()) Queue(EncodeMallText(s, cart));
		break;
	}
	case S::Forge:
		Queue(EncodeMallByte(s, state->ForgeSlot()));
		break;
	case S::Gift:
	case S::GiftByGold:
	case S::GiftByBonus:
		Queue(EncodeMallText(s, state->GiftText()));
		break;
	case S::TryOn:
	case S::TakeOff:
		Queue(EncodeMallItem(s, state->TryOnItem()));
		break;
	default:
		break;
	}
}

void TFConnect::SendCalculator(std::uint8_t sub)
{
	const auto s = static_cast<CalculatorSub>(sub);
	if (s != CalculatorSub::Pending && s != CalculatorSub::Current) return;
	auto *state = Source(sources_.mall, MsgKind::Calculator);
	if (state == nullptr) return;
	const CalculatorFields c = state->Calculator();
	Queue(EncodeCalculator(c.first, c.second, s == CalculatorSub::Pending ? c.pendingOperation : c.currentOperation));
}

void TFConnect::SendJobChange(std::uint8_t sub)
{
	const auto s = static_cast<JobChangeSub>(sub);
	if (s != JobChangeSub::Ask && s != JobChangeSub::Change) return;
	auto *state = Source(sources_.mall, MsgKind::JobChange);
	if (state == nullptr) return;
	const CareerChoice choice = state->Career();
	Queue(s == JobChangeSub::Ask ? EncodeJobAsk(choice.career) : EncodeJobChange(choice));
}

void TFConnect::SendPointsStore(std::uint8_t sub)
{
	using S = PointsStoreSub;
	const auto s = static_cast<S>(sub);
	if (s == S::Open || s == S::SecondPage) {
		Queue(EncodePointsStoreHeader(s));
		return;
	}
	if (s != S::Buy && s != S::DepotWithdraw) return;
	auto *state = Source(sources_.mall, MsgKind::PointsStore);
	if (state == nullptr) return;
	Queue(EncodePointsStoreText(s, s == S::Buy ? state->PointsPurchaseText() : state->DepotWithdrawText()));
}

void TFConnect::SendTacticsBag(std::uint8_t sub)
{
	if (auto *state = Source(sources_.mall, MsgKind::TacticsBag)) Queue(EncodeTacticsBag(sub, state->TacticsBagText()));
}

void TFConnect::SendShareCard(std::uint8_t sub)
{
	using S = ShareCardSub;
	const auto s = static_cast<S>(sub);
	if (s != S::SkillExp && s != S::PartnerExp && s != S::PartnerExpLarge) return;
	auto *state = Source(sources_.mall, MsgKind::ShareCard);
	if (state == nullptr) return;
	switch (s) {
	case S::SkillExp:
		Queue(EncodeShareCard(s, { state->ToShareAmount(), 0 }));
		break;
	case S::PartnerExp:
		Queue(EncodeShareCard(s, state->PartnerExpExchange()));
		break;
	default:
		Queue(EncodeShareCard(s, state->RedExpExchange()));
		break;
	}
}

} // namespace orvel::net
