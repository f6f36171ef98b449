// Connection start, chat, walking and jump messages (server protocol).
#include "net/Kestu_Connect_Send_Start.h"

#include "base/ByteWriter.h"
#include "net/Kestu_Connect.h"
#include "net/NoticeBox.h"
#include "net/SendBody.h"
#include "net/SendRandom.h"
#include "platform/TextCodec.h"

namespace orvel::net {

namespace {

// Must match what the server expects of the walking check byte.
constexpr std::int32_t kWalkCheckModulus = 10;

// One row per channel. The switch is a pointer to member, so the constant table can name a field
// before any ChatChannels object exists; SendChat applies it to the current switches.
struct ChatRule {
	ChatSub sub;
	std::uint8_t ChatChannels::*channelOn; // null: no switch
	// Read only when the row's switch is off, so a row with a switch needs a text and a row
	// without one may leave it null.
	const char *refusal;
	bool ownBalloon;
};

// Switch, refusal text and own-balloon echo of each chat channel.
constexpr ChatRule kChatRules[] = {
	{ ChatSub::World, &ChatChannels::worldOn, "Your World chat is off", true },
	{ ChatSub::Local, &ChatChannels::localOn, "Your Local chat is off", true },
	{ ChatSub::Whisper, &ChatChannels::whisperOn, "Your Whisper chat is off", false },
	{ ChatSub::GameMaster, nullptr, nullptr, false },
	{ ChatSub::Team, &ChatChannels::teamOn, "Your Team chat is off", true },
	{ ChatSub::Guild, &ChatChannels::guildOn, "您關閉組頻，無法組頻發話", true },
	{ ChatSub::Alliance, nullptr, nullptr, false },
};

constexpr int kChatRefusalMs = 2000;

} // namespace

std::string EncodeConnectStart() { return StartBody(MsgKind::ConnectStart).Take(); }

std::string EncodeChat(ChatSub sub, std::string_view text) { return HeaderAndText(MsgKind::Chat, sub, text); }

// The target's id stands before the text, which is why a whisper cannot go through EncodeChat.
std::string EncodeWhisper(std::int32_t targetId, std::string_view text)
{
	return StartBody(MsgKind::Chat, ChatSub::Whisper).I32(targetId).Bytes(text).Take();
}

// Coordinates are cut to 16 bits here, so a target of 65546 would be written as 10.
std::string EncodeWalk(std::uint8_t sub, const WalkRequest &request)
{
	return StartBody(MsgKind::Walk, sub)
	    .U8(request.direction)
	    .U16(static_cast<std::uint16_t>(request.targetX))
	    .U16(static_cast<std::uint16_t>(request.targetY))
	    .U8(request.check)
	    .U8(request.randomCheck)
	    .Take();
}

std::string EncodeJump(const JumpRequest &request)
{
	return StartBody(MsgKind::Jump)
	    .U16(request.map)
	    .U16(static_cast<std::uint16_t>(request.x))
	    .U16(static_cast<std::uint16_t>(request.y))
	    .Take();
}

// Player 1234567 at level 30 gives 7 + 30 = 37. The sum is cut to one byte, so 9 + 250 = 259
// becomes 3.
std::uint8_t WalkCheckByte(std::int32_t playerId, std::uint8_t level)
{
	return static_cast<std::uint8_t>(playerId % kWalkCheckModulus + level);
}

void TFConnect::SendConnectStart() { Queue(EncodeConnectStart()); }

void TFConnect::SendChat(std::uint8_t sub)
{
	const ChatRule *rule = nullptr;
	for (const auto &r : kChatRules)
		if (static_cast<std::uint8_t>(r.sub) == sub) rule = &r;
	// An unknown sub-code leaves before the text is taken, so the input bar keeps its line.
	if (rule == nullptr) return;
	auto *state = Source(sources_.start, MsgKind::Chat);
	if (state == nullptr) return;
	const std::string text = state->TakeChatText(); // refused or not
	// The null test must come first, since game master and alliance rows have no switch to read. A
	// refused line is already gone from the bar at this point.
	if (rule->channelOn != nullptr && state->Channels().*(rule->channelOn) == 0) {
		notice_.ShowText(platform::Utf8ToBig5(rule->refusal), kChatRefusalMs);
		return;
	}
	if (rule->sub == ChatSub::Whisper)
		Queue(EncodeWhisper(state->WhisperTarget(), text));
	else
		Queue(EncodeChat(rule->sub, text));
	// Reached only for a queued line, so a refused one never shows in the player's balloon.
	if (rule->ownBalloon && !state->IsPlayerInCityWar()) state->SayOwnLine(text);
}

void TFConnect::SendWalk(std::uint8_t sub)
{
	auto *state = Source(sources_.start, MsgKind::Walk);
	if (state == nullptr) return;
	// One snapshot serves the comparison, the request and the record of what was sent, so the
	// three cannot disagree.
	const WalkState walk = state->Walk();
	// Both coordinates must match to suppress the message: with (10, 20) sent last, (10, 21) still
	// goes out. The sub-code takes no part in the comparison.
	if (walk.moveBlocked != 0 || (walk.targetX == walk.sentTargetX && walk.targetY == walk.sentTargetY)) return;
	WalkRequest request;
	request.direction = walk.direction;
	request.targetX = walk.targetX;
	request.targetY = walk.targetY;
	request.check = WalkCheckByte(walk.playerId, walk.level);
	request.randomCheck = random_.Below(255);
	Queue(EncodeWalk(sub, request));
	// Without this record the next call would send the same target again.
	state->SetSentTarget(walk.targetX, walk.targetY);
}

void TFConnect::SendJump()
{
	if (auto *state = Source(sources_.start, MsgKind::Jump)) Queue(EncodeJump(state->Jump()));
}

} // namespace orvel::net
