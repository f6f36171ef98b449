// Game-master question and tool messages (server protocol).
#include "net/Kestu_Connect_Send_GmTools.h"

#include "net/Kestu_Connect.h"
#include "net/MessageKinds.h"
#include "net/SendBody.h"

namespace orvel::net {

std::string EncodeQuestionAnswer(std::uint8_t mode, std::int32_t questionId)
{
	return StartBody(MsgKind::GmQuestion, GmQuestionSub::Answer).U8(mode).I32(questionId).Take();
}

std::string EncodeGmToolRequest(std::int32_t firstId, std::uint8_t toolByte, std::uint32_t toolValue)
{
	return StartBody(MsgKind::GmQuestion, GmQuestionSub::ToolRequest).I32(firstId).U8(toolByte).U32(toolValue).Take();
}

std::string EncodeGmSecondIdRequest(std::int32_t secondId)
{
	return StartBody(MsgKind::GmQuestion, GmQuestionSub::SecondIdRequest).I32(secondId).Take();
}

std::string EncodeGmToolText(std::string_view text)
{
	auto w = StartBody(MsgKind::GmQuestion, GmQuestionSub::ToolText);
	return Str8(w, text).Take();
}

void TFConnect::SendGmQuestion(std::uint8_t sub)
{
	using S = GmQuestionSub;
	const auto state = [this] { return Source(sources_.gmTools, MsgKind::GmQuestion); };
	switch (static_cast<S>(sub)) {
	case S::Answer:
		// The mode follows the question state; Param is not read.
		if (auto *st = state()) {
			const std::uint8_t questionState = st->QuestionState();
			if (questionState == 1)
				Queue(EncodeQuestionAnswer(1, st->QuestionId()));
			else if (questionState == 199)
				Queue(EncodeQuestionAnswer(2, st->QuestionId()));
		}
		return;
	case S::ToolRequest:
		if (auto *st = state()) Queue(EncodeGmToolRequest(st->GmFirstId(), st->GmToolByte(), st->GmToolValue()));
		return;
	case S::SecondIdRequest:
		if (auto *st = state()) Queue(EncodeGmSecondIdRequest(st->GmSecondId()));
		return;
	case S::ToolText:
		if (auto *st = state()) Queue(EncodeGmToolText(st->GmEditText()));
		return;
	}
}

} // namespace orvel::net
