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
	const auto s = static_cast<S>(sub);
	if (s != S::Answer && s != S::ToolRequest && s != S::SecondIdRequest && s != S::ToolText) return;
	auto *state = Source(sources_.gmTools, MsgKind::GmQuestion);
	if (state == nullptr) return;
	switch (s) {
	case S::Answer: {
		// The mode follows the question state; Param is not read.
		const std::uint8_t questionState = state->QuestionState();
		if (questionState == 1)
			Queue(EncodeQuestionAnswer(1, state->QuestionId()));
		else if (questionState == 199)
			Queue(EncodeQuestionAnswer(2, state->QuestionId()));
		break;
	}
	case S::ToolRequest:
		Queue(EncodeGmToolRequest(state->GmFirstId(), state->GmToolByte(), state->GmToolValue()));
		break;
	case S::SecondIdRequest:
		Queue(EncodeGmSecondIdRequest(state->GmSecondId()));
		break;
	case S::ToolText:
		Queue(EncodeGmToolText(state->GmEditText()));
		break;
	}
}

} // namespace orvel::net
