// Answers of the connection-start, chat, walking and jump messages (wiring).
#include "wiring/login/StartSendState.h"

#include "actors/Kestu_HumManage.h"
#include "hud/ChatShell.h"
#include "hud/SystemSwitches.h"
#include "net/Kestu_Connect_Send_Start.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_Form.h"
#include "wiring/features/guild/CastleAnswers.h"

namespace orvel {

namespace {

// Gathers what outgoing start, chat, walking and jump messages carry, reading it from the chat
// bar, the chat switches, Player and a window looked up by name when asked. The object has no
// fields of its own, so one shared instance is enough. A missing player or window gives a
// default-built answer instead of an error. SetSentTarget stores on the player the pair that the
// next Walk hands back as sentTargetX and sentTargetY.
class ShellStartSendState final : public net::StartSendState {
public:
	// The chat input bar in use and the chat channel window's applied switches.
	std::string TakeChatText() override { return ChatTakeSendText(); }
	std::int32_t WhisperTarget() override { return ChatSendTarget(); }
	net::ChatChannels Channels() override
	{
		net::ChatChannels on;
		on.localOn = ChatChannelApplied(1) ? 1 : 0;
		on.whisperOn = ChatChannelApplied(2) ? 1 : 0;
		on.teamOn = ChatChannelApplied(3) ? 1 : 0;
		on.guildOn = ChatChannelApplied(4) ? 1 : 0;
		on.worldOn = ChatChannelApplied(5) ? 1 : 0;
		return on;
	}
	bool IsPlayerInCityWar() override { return CastlePlayerInCityWar(); }
	void SayOwnLine(std::string_view text) override
	{
		if (Player != nullptr) Player->Say(text, 0);
	}

	net::WalkState Walk() override
	{
		net::WalkState walk;
		if (Player == nullptr) return walk;
		walk.moveBlocked = Player->NpcTalkLock;
		walk.direction = Player->EndMotion;
		walk.targetX = Player->WalkTargetX;
		walk.targetY = Player->WalkTargetY;
		walk.sentTargetX = Player->LastSentTargetX;
		walk.sentTargetY = Player->LastSentTargetY;
		walk.playerId = static_cast<std::int32_t>(Player->Id);
		walk.level = Player->Level;
		return walk;
	}
	void SetSentTarget(std::int32_t x, std::int32_t y) override
	{
		if (Player == nullptr) return;
		Player->LastSentTargetX = x;
		Player->LastSentTargetY = y;
	}
	net::JumpRequest Jump() override
	{
		net::JumpRequest jump;
		// The cast also gives null when the window found under this name is of another class, and
		// the request then keeps its defaults.
		if (const auto *holder = dynamic_cast<const TBrelo_Twinkle *>(Windows().Find("Brelo_Twinkle"))) {
			jump.map = holder->JumpMap;
			jump.x = holder->JumpX;
			jump.y = holder->JumpY;
		}
		return jump;
	}
};

} // namespace

net::StartSendState &StartSendAdapter()
{
	// Built on the first call and kept until the program ends, so callers may hold the reference.
	static ShellStartSendState adapter;
	return adapter;
}

} // namespace orvel
