// Connection start, chat, walking and jump messages (kinds 0, 2, 6, 7; server
// protocol): their body encoders and the client state their builder reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/MessageKinds.h"

namespace orvel::net {

struct WalkRequest {
	std::uint8_t direction = 0;
	std::int32_t targetX = 0; // sent as its low 16 bits
	std::int32_t targetY = 0;
	std::uint8_t check = 0;
	std::uint8_t randomCheck = 0;
};

struct JumpRequest {
	std::uint16_t map = 0;
	std::int32_t x = 0; // sent as its low 16 bits
	std::int32_t y = 0;
};

// The single byte that opens every game connection.
std::string EncodeConnectStart();
// A chat line of any channel but the whisper.
std::string EncodeChat(ChatSub sub, std::string_view text);
std::string EncodeWhisper(std::int32_t targetId, std::string_view text);
// Any sub-code is written as given; the client uses Step and Stop.
std::string EncodeWalk(std::uint8_t sub, const WalkRequest &request);
std::string EncodeJump(const JumpRequest &request);
// The walking check byte: the player's id by a small modulus plus the level.
std::uint8_t WalkCheckByte(std::int32_t playerId, std::uint8_t level);

// Channel switches of the chat channel window; 0 is off.
struct ChatChannels {
	std::uint8_t localOn = 1;
	std::uint8_t whisperOn = 1;
	std::uint8_t teamOn = 1;
	std::uint8_t guildOn = 1;
	std::uint8_t worldOn = 1;
};

// The local player's walking fields.
struct WalkState {
	std::uint8_t moveBlocked = 0;
	std::uint8_t direction = 0;
	std::int32_t targetX = 0;
	std::int32_t targetY = 0;
	std::int32_t sentTargetX = 0;
	std::int32_t sentTargetY = 0;
	std::int32_t playerId = 0;
	std::uint8_t level = 0;
};

class StartSendState {
public:
	virtual ~StartSendState() = default;
	// ChatText and WhisperTarget of the input bar in use: the separate chat
	// window's bar while that window is shown, else the main bar. The bar clears
	// ChatText after the call.
	virtual std::string TakeChatText() = 0;
	virtual std::int32_t WhisperTarget() = 0;
	virtual ChatChannels Channels() = 0;
	virtual bool IsPlayerInCityWar() = 0;
	// Shows the line in the local player's own speech balloon (kind 0).
	virtual void SayOwnLine(std::string_view text) = 0;
	virtual WalkState Walk() = 0;
	virtual void SetSentTarget(std::int32_t x, std::int32_t y) = 0;
	// JumpMap, JumpX and JumpY of the jump holder.
	virtual JumpRequest Jump() = 0;
};

} // namespace orvel::net
