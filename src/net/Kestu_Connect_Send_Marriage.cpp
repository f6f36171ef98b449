// Marriage messages (kind 45; server protocol).
#include "net/Kestu_Connect_Send_Marriage.h"

#include "net/Kestu_Connect.h"
#include "net/SendFields.h"

namespace orvel::net {

// Builds and queues the marriage messages. SendMarriage maps the sub-code to an encoder, takes the
// ids, texts and amounts from sources_.marriage and uses param only as the answer byte. Some
// requests need no state, some need it to exist, and those about the spouse also need a marriage
// token that is not 0.
std::string EncodeMarriageHeader(MarriageSub sub) { return HeaderOnly(MsgKind::Marriage, sub); }

std::string EncodeMarriagePlayer(MarriageSub sub, std::int32_t playerId)
{
	return StartBody(MsgKind::Marriage, sub).I32(playerId).Take();
}

std::string EncodeMarriageAnswer(std::uint8_t answer)
{
	return HeaderAndBytes(MsgKind::Marriage, MarriageSub::Answer, answer);
}

std::string EncodeCoupleAnswer(MarriageSub sub, const CouplePair &pair, std::uint8_t answer)
{
	return StartBody(MsgKind::Marriage, sub).I32(pair.first).I32(pair.second).U8(answer).Take();
}

std::string EncodeCashGift(const CashGiftFields &gift)
{
	return StartBody(MsgKind::Marriage, MarriageSub::CashGift).I32(gift.recipient).I32(gift.amount).Take();
}

std::string EncodeEventText(std::string_view text)
{
	return StartBody(MsgKind::Marriage, MarriageSub::EventText).Bytes(text).Take();
}

// The sender's id comes first, then the name through Str8 and last the text as plain bytes.
std::string EncodeSpouseMail(std::int32_t playerId, const SpouseMailFields &mail)
{
	auto w = StartBody(MsgKind::Marriage, MarriageSub::SpouseMail);
	w.I32(playerId);
	return Str8(w, mail.name).Bytes(mail.text).Take();
}

void TFConnect::SendMarriage(std::uint8_t sub, std::int32_t param)
{
	using S = MarriageSub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.marriage, MsgKind::Marriage); };
	// Sub-codes 7 to 10 concern the spouse: nothing goes while there is none.
	const auto married = [&state] {
		// The null test must come first, because MarryToken is called on the same pointer. Callers
		// get null both for a missing state and for a token of 0.
		auto *st = state();
		return st != nullptr && st->MarryToken() != 0 ? st : nullptr;
	};
	switch (s) {
	case S::Request3:
	case S::CoupleInfo:
	case S::AskDivorce:
	case S::TeleportToSpouse:
	case S::DivorceWindow:
	case S::Request100:
		Queue(EncodeMarriageHeader(s));
		return;
	case S::SpouseRequest7:
	case S::SpouseRequest10:
		// The pointer serves as a gate only; the body is the bare header.
		if (married()) Queue(EncodeMarriageHeader(s));
		return;
	case S::CashGift:
		if (auto *st = state()) Queue(EncodeCashGift(st->CashGift()));
		return;
	case S::EventText:
		if (auto *st = state()) Queue(EncodeEventText(st->EventInputText()));
		return;
	case S::SpouseMail:
		if (auto *st = state()) Queue(EncodeSpouseMail(st->PlayerId(), st->SpouseMail()));
		return;
	case S::Propose:
		// Taking the target uses it up, so a repeated call without a new proposal sends nothing.
		// The test is for presence, not value: an id of 0 would still be sent.
		if (auto *st = state())
			if (auto target = st->TakeProposalTarget()) Queue(EncodeMarriagePlayer(s, *target));
		return;
	case S::WalkTogether:
		// The id sent is the player's own, not the spouse's token that opened the gate.
		if (auto *st = married()) Queue(EncodeMarriagePlayer(s, st->PlayerId()));
		return;
	case S::Answer:
		if (married()) Queue(EncodeMarriageAnswer(Low8(param)));
		return;
	case S::Wedding:
		// Wedding and Divorce answers need the state but not a marriage token, and read the pair
		// when the answer is sent.
		if (auto *st = state()) Queue(EncodeCoupleAnswer(s, st->WeddingPair(), Low8(param)));
		return;
	case S::Divorce:
		if (auto *st = state()) Queue(EncodeCoupleAnswer(s, st->DivorcePair(), Low8(param)));
		return;
	}
}

} // namespace orvel::net
