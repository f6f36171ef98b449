// Marriage messages (kind 45; server protocol).
#include "net/Kestu_Connect_Send_Marriage.h"

#include "net/Kestu_Connect.h"
#include "net/SendFields.h"

namespace orvel::net {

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

void TFConnect::SendMarriage(std::uint8_t sub, std::int32_t param)
{
	using S = MarriageSub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.marriage, MsgKind::Marriage); };
	switch (s) {
	case S::GiftWindow:
	case S::CoupleInfo:
	case S::AskDivorce:
	case S::TeleportToSpouse:
	case S::DivorceWindow:
		Queue(EncodeMarriageHeader(s));
		return;
	case S::Propose:
		if (auto *st = state())
			if (auto target = st->TakeProposalTarget()) Queue(EncodeMarriagePlayer(s, *target));
		return;
	case S::WalkTogether:
		if (auto *st = state(); st != nullptr && st->MarryToken() != 0) Queue(EncodeMarriagePlayer(s, st->PlayerId()));
		return;
	case S::Answer:
		if (auto *st = state(); st != nullptr && st->MarryToken() != 0) Queue(EncodeMarriageAnswer(Low8(param)));
		return;
	case S::Wedding:
		if (auto *st = state()) Queue(EncodeCoupleAnswer(s, st->WeddingPair(), Low8(param)));
		return;
	case S::Divorce:
		if (auto *st = state()) Queue(EncodeCoupleAnswer(s, st->DivorcePair(), Low8(param)));
		return;
	}
}

} // namespace orvel::net
