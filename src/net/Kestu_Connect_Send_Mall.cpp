// Mall, calculator, job change, points store, tactics bag and share card
// messages (server protocol).
#include "net/Kestu_Connect_Send_Mall.h"

#include "net/Kestu_Connect.h"
#include "net/SendFields.h"

namespace orvel::net {

// Builds and queues the messages of the mall and of the smaller windows that share its state
// source, sources_.mall. The Build functions lay out inner texts without a message header; the
// Encode functions put kind and sub-code in front of a text or of plain fields. Each TFConnect
// method picks the encoder from the sub-code, reads the state at that moment and passes the body
// to Queue. Where the state is needed and Source gives null, nothing is queued.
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

// The sub-code decides the layout. SkillExp is a 16-bit amount alone, PartnerExp adds the partner
// byte, and PartnerExpLarge has a 32-bit amount and the partner byte. An amount of 70000 therefore
// fits the large form only; the other two pass through CheckedU16 first.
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

// The count byte is written as given and is not reduced for skipped entries: a count of 3 with one
// zero quantity gives 3 followed by two records. With no entries the text is still one byte long,
// never empty.
std::string BuildCartText(std::uint8_t entryCount, std::span<const MallCartEntry> entries)
{
	base::ByteWriter w;
	w.U8(entryCount);
	for (const auto &e : entries)
		if (e.quantity != 0) w.U16(e.mallItem).U8(e.kind).U8(e.quantity).U16(e.word);
	return w.Take();
}

// The item fields keep the order of a cart record, after the recipient and a fixed 1. Quantity is
// not tested here, so an item with quantity 0 is still written.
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

// Here the count is that of the pairs that follow, which holds for up to 255 goods since it is a
// single byte. Two goods give 2, then quantity and code twice.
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

// 0 and 2 (which the shopping manager asks for) send nothing.
void TFConnect::SendMall(std::uint8_t sub, std::int32_t param)
{
	using S = MallSub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.mall, MsgKind::Mall); };
	switch (s) {
	case S::ItemInfo:
		Queue(EncodeMallHeader(s));
		return;
	case S::Page:
		// The only case that uses param; the other sub-codes ignore it.
		Queue(EncodeMallByte(s, Low8(param)));
		return;
	case S::BuyCart:
	case S::BuyCartSecond:
	case S::BuyCartThird:
		// The text is fetched once and kept, so the one tested for being empty is the one sent. An
		// empty cart sends nothing, whereas the gift cases below send their text without such a
		// test.
		if (auto *st = state())
			if (const std::string cart = st->CartText(); !cart.empty()) Queue(EncodeMallText(s, cart));
		return;
	case S::Forge:
		if (auto *st = state()) Queue(EncodeMallByte(s, st->ForgeSlot()));
		return;
	case S::Gift:
	case S::GiftByGold:
	case S::GiftByBonus:
		if (auto *st = state()) Queue(EncodeMallText(s, st->GiftText()));
		return;
	case S::TryOn:
	case S::TakeOff:
		if (auto *st = state()) Queue(EncodeMallItem(s, st->TryOnItem()));
		return;
	}
}

void TFConnect::SendCalculator(std::uint8_t sub)
{
	// Both carry the two numbers; they differ in the operation that follows.
	const auto queue = [this](std::int32_t CalculatorFields::*operation) {
		if (auto *st = Source(sources_.mall, MsgKind::Calculator)) {
			const CalculatorFields c = st->Calculator();
			Queue(EncodeCalculator(c.first, c.second, c.*operation));
		}
	};
	switch (static_cast<CalculatorSub>(sub)) {
	case CalculatorSub::Pending:
		queue(&CalculatorFields::pendingOperation);
		return;
	case CalculatorSub::Current:
		queue(&CalculatorFields::currentOperation);
		return;
	}
}

void TFConnect::SendJobChange(std::uint8_t sub)
{
	const auto state = [this] { return Source(sources_.mall, MsgKind::JobChange); };
	switch (static_cast<JobChangeSub>(sub)) {
	case JobChangeSub::Ask:
		// Asking sends the career alone; the two slots of the same choice go out with Change.
		if (auto *st = state()) Queue(EncodeJobAsk(st->Career().career));
		return;
	case JobChangeSub::Change:
		if (auto *st = state()) Queue(EncodeJobChange(st->Career()));
		return;
	}
}

void TFConnect::SendPointsStore(std::uint8_t sub)
{
	using S = PointsStoreSub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.mall, MsgKind::PointsStore); };
	switch (s) {
	case S::Buy:
		if (auto *st = state()) Queue(EncodePointsStoreText(s, st->PointsPurchaseText()));
		return;
	case S::Open:
	case S::SecondPage:
		Queue(EncodePointsStoreHeader(s));
		return;
	case S::DepotWithdraw:
		if (auto *st = state()) Queue(EncodePointsStoreText(s, st->DepotWithdrawText()));
		return;
	}
}

void TFConnect::SendTacticsBag(std::uint8_t sub)
{
	// There is no switch here: the caller's sub-code is passed on unchanged, whatever its value.
	if (auto *state = Source(sources_.mall, MsgKind::TacticsBag)) Queue(EncodeTacticsBag(sub, state->TacticsBagText()));
}

void TFConnect::SendShareCard(std::uint8_t sub)
{
	using S = ShareCardSub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.mall, MsgKind::ShareCard); };
	switch (s) {
	case S::SkillExp:
		// The partner of 0 only fills the struct, as EncodeShareCard leaves that byte out for
		// SkillExp.
		if (auto *st = state()) Queue(EncodeShareCard(s, { st->ToShareAmount(), 0 }));
		return;
	case S::PartnerExp:
		if (auto *st = state()) Queue(EncodeShareCard(s, st->PartnerExpExchange()));
		return;
	case S::PartnerExpLarge:
		// The large form has its own state call, so its amount is read separately from that of
		// PartnerExp.
		if (auto *st = state()) Queue(EncodeShareCard(s, st->RedExpExchange()));
		return;
	}
}

} // namespace orvel::net
