// Game-master question and tool messages (server protocol).
#include "net/Kestu_Connect_Send_GmTools.h"

#include "net/Kestu_Connect.h"
#include "net/MessageKinds.h"
#include "net/SendBody.h"

namespace orvel::net {

std::string EncodeQuestionAnswer(std::uint8_t mode, std::int32_t answer)
{
	return StartBody(MsgKind::GmQuestion, GmQuestionSub::Answer).U8(mode).I32(answer).Take();
}

std::string EncodeGmMute(std::int32_t target, std::uint8_t muteByte, std::uint32_t muteValue)
{
	return StartBody(MsgKind::GmQuestion, GmQuestionSub::Mute).I32(target).U8(muteByte).U32(muteValue).Take();
}

std::string EncodeGmUnmute(std::int32_t target)
{
	return StartBody(MsgKind::GmQuestion, GmQuestionSub::Unmute).I32(target).Take();
}

std::string EncodeGmAccountLookup(std::string_view account)
{
	auto w = StartBody(MsgKind::GmQuestion, GmQuestionSub::AccountLookup);
	return Str8(w, account).Take();
}

void TFConnect::SendGmQuestion(std::uint8_t sub)
{
	using S = GmQuestionSub;
	const auto state = [this] { return Source(sources_.gmTools, MsgKind::GmQuestion); };
	switch (static_cast<S>(sub)) {
	case S::Answer:
		// The mode follows the open question's mode; Param is not read.
		if (auto *st = state()) {
			const std::uint8_t mode = st->QuestionMode();
			if (mode == 1)
				Queue(EncodeQuestionAnswer(1, st->Answer()));
			else if (mode == 199)
				Queue(EncodeQuestionAnswer(2, st->Answer()));
		}
		return;
	case S::Mute:
		if (auto *st = state()) Queue(EncodeGmMute(st->MuteTarget(), st->MuteByte(), st->MuteValue()));
		return;
	case S::Unmute:
		if (auto *st = state()) Queue(EncodeGmUnmute(st->UnmuteTarget()));
		return;
	case S::AccountLookup:
		if (auto *st = state()) Queue(EncodeGmAccountLookup(st->AccountText()));
		return;
	}
}

} // namespace orvel::net
