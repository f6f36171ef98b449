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
	switch (s) {
	case S::GiftWindow:
	case S::CoupleInfo:
	case S::AskDivorce:
	case S::TeleportToSpouse:
	case S::DivorceWindow:
		Queue(EncodeMarriageHeader(s));
		return;
	case S::Propose:
	case S::WalkTogether:
	case S::Answer:
	case S::Wedding:
	case S::Divorce:
		break;
	default:
		return;
	}
	auto *state = Source(sources_.marriage, MsgKind::Marriage);
	if (state == nullptr) return;
	switch (s) {
	case S::Propose:
		if (auto target = state->TakeProposalTarget()) Queue(EncodeMarriagePlayer(s, *target));
		break;
	case S::WalkTogether:
		if (state->MarryToken() != 0) Queue(EncodeMarriagePlayer(s, state->PlayerId()));
		break;
	case S::Answer:
		if (state->MarryToken() != 0) Queue(EncodeMarriageAnswer(Low8(param)));
		break;
	case S::Wedding:
		Queue(EncodeCoupleAnswer(s, state->WeddingPair(), Low8(param)));
		break;
	case S::Divorce:
		Queue(EncodeCoupleAnswer(s, state->DivorcePair(), Low8(param)));
		break;
	default:
		break;
	}
}

} // namespace orvel::net
