// Game-master question and tool messages (kind 16; server protocol): body
// encoders and the client state their builder reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvel::net {

// Mode 1 answers a running question, mode 2 gives it up.
std::string EncodeQuestionAnswer(std::uint8_t mode, std::int32_t questionId);
std::string EncodeGmToolRequest(std::int32_t firstId, std::uint8_t toolByte, std::uint32_t toolValue);
std::string EncodeGmSecondIdRequest(std::int32_t secondId);
std::string EncodeGmToolText(std::string_view text);

class GmToolsSendState {
public:
	virtual ~GmToolsSendState() = default;
	virtual std::uint8_t QuestionState() = 0; // TPlayer.QuestionState
	virtual std::int32_t QuestionId() = 0; // TBrelo_Question.QuestionId
	virtual std::int32_t GmFirstId() = 0; // TBrelo_GMForm.FirstId
	virtual std::int32_t GmSecondId() = 0; // TBrelo_GMForm.SecondId
	virtual std::uint8_t GmToolByte() = 0; // TGmForm.ToolByte
	virtual std::uint32_t GmToolValue() = 0; // TGmForm.ToolValue
	virtual std::string GmEditText() = 0; // the game-master window's edit box
};

} // namespace orvel::net
