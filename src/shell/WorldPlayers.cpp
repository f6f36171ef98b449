// The world player registry in the running client.
#include "shell/WorldPlayers.h"

#include <cstdint>
#include <memory>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Looks_Recv.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/Kestu_WorldPlayer_Recv.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Send_Actions.h"
#include "shell/Managers.h"

namespace orvel {

namespace {

class WorldPlayerManager final : public ManagerObject {
public:
	WorldPlayerManager() { WHumManage = &manage_; }
	~WorldPlayerManager() override
	{
		if (WHumManage == &manage_) WHumManage = nullptr;
	}

private:
	TWHumManage manage_;
};

// The actions family of the send builder. Only the local player's action is owned yet;
// every other field answers what its window sends while empty.
class ActionsSendAdapter final : public net::ActionsSendState {
public:
	std::string SkillStudyBody() override { return {}; }
	std::uint8_t EmoteNo() override { return 0; }
	std::uint8_t PlayerActionNo() override { return Player != nullptr ? Player->ActionCode : 0; }
	std::uint8_t SystemSwitch1() override { return 0; }
	std::uint8_t SystemSwitch2() override { return 0; }
	std::uint8_t SystemSwitch6() override { return 0; }
	std::uint8_t ChannelMask() override { return 0; }
	std::string BoardEditorText() override { return {}; }
	std::int32_t BoardSelectedIndex() override { return -1; }
	std::string PeerAddress() override { return {}; }
	std::string HotKeyBody() override { return {}; }
	std::uint8_t UpgradeSlot() override { return 0; }
	std::string CafeCodeText() override { return {}; }
};

} // namespace

std::string OwnCharacterName() { return Player != nullptr ? Player->Name : std::string(); }

void DescribeCharacters(const std::function<void(std::string_view name, std::int64_t value)> &fact)
{
	if (Player == nullptr || HumManage == nullptr) return;
	fact("player-motion", Player->Motion);
	std::int64_t shown = 0;
	for (std::int32_t slot = 1; slot <= HumManage->PlayerCount; ++slot)
		if (const TPlayers *p = Players.At(slot)) {
			++shown;
			fact("other-player " + std::to_string(p->Id) + " motion", p->Motion);
		}
	fact("other-players", shown);
}

void InstallWorldPlayers(net::TFConnect &connect, net::SendSink &queue)
{
	SetLooksSendQueue(&queue);
	static ActionsSendAdapter actions;
	connect.Sources().actions = &actions;
	SetManagerFactory("TWHumManage", [] { return std::make_unique<WorldPlayerManager>(); });
}

} // namespace orvel
