// Game-master question and tool messages (kind 16; server protocol): body
// encoders and the client state their builder reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvel::net {

// Mode 1 answers a question of mode 1, mode 2 one of mode 199; the answer is 1 to 4, or
// 255 for a question given up.
std::string EncodeQuestionAnswer(std::uint8_t mode, std::int32_t answer);
std::string EncodeGmMute(std::int32_t target, std::uint8_t muteByte, std::uint32_t muteValue);
std::string EncodeGmUnmute(std::int32_t target);
std::string EncodeGmAccountLookup(std::string_view account);

class GmToolsSendState {
public:
	virtual ~GmToolsSendState() = default;
	virtual std::uint8_t QuestionMode() = 0; // the open question's mode (TPlayer.QuestionMode)
	virtual std::int32_t Answer() = 0; // TBrelo_Question.Answer
	virtual std::int32_t MuteTarget() = 0; // TBrelo_GMForm.MuteTarget
	virtual std::int32_t UnmuteTarget() = 0; // TBrelo_GMForm.UnmuteTarget
	// Two values of the game-master window that nothing sets (0).
	virtual std::uint8_t MuteByte() = 0;
	virtual std::uint32_t MuteValue() = 0;
	virtual std::string AccountText() = 0; // TGmForm's GSIDEdit, Big5
};

} // namespace orvel::net
