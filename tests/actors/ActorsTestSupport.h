// Shared doubles of the characters' tests: a local player and character manager made for
// one test, a send builder whose queue records the bodies, and a notice box that records
// what it shows.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_WorldPlayer.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Send_Actions.h"
#include "net/SendFixture.h"
#include "support/ByteString.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel::test {

class RecordingNoticeBox final : public TJarvo_TalkMsgFormPlus {
public:
	void ShowText(std::string_view Text, std::int32_t ADurationMs, bool, bool) override
	{
		shown.emplace_back(std::string(Text), ADurationMs);
	}
	std::vector<std::pair<std::string, std::int32_t>> shown;
};

// The actions family as the shell answers it: the local player's action, empty windows.
class PlayerActionsState final : public net::ActionsSendState {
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

// The globals the characters' code reads, made for one test and put back after it.
class ActorsScene {
public:
	ActorsScene()
	{
		WHumManage = &registry;
		player = std::make_unique<TPlayer>();
		player->Id = 7;
		player->MapNo = 10001;
		player->BodyType = 3;
		Player = player.get();
		manage = std::make_unique<THumManage>();
		HumManage = manage.get();
		TalkBoxes().Notice = &notices;
		connect.Sources().actions = &actions;
		net::FConnect = &connect;
		net::MaySend = 1;
	}
	~ActorsScene()
	{
		net::MaySend = 0;
		net::FConnect = nullptr;
		TalkBoxes().Notice = nullptr;
		Players.FreeAll();
		HumManage = nullptr;
		Player = nullptr;
		WHumManage = nullptr;
	}
	ActorsScene(const ActorsScene &) = delete;
	ActorsScene &operator=(const ActorsScene &) = delete;

	// Another player standing on the map in a slot, with an id.
	TPlayers &OtherPlayer(std::int32_t slot, std::uint32_t id)
	{
		TPlayers &p = Players.Make(slot);
		p.Id = id;
		if (slot > HumManage->PlayerCount) HumManage->PlayerCount = slot;
		return p;
	}
	std::vector<std::string> SentHex() const
	{
		std::vector<std::string> out;
		for (const auto &b : sink.bodies)
			out.push_back(ToHex(b));
		return out;
	}

	TWHumManage registry;
	std::unique_ptr<TPlayer> player;
	std::unique_ptr<THumManage> manage;
	RecordingNoticeBox notices;
	net::testing::RecordingSink sink;
	net::testing::RecordingNotice netNotice;
	net::testing::ScriptedRandom random;
	net::TFConnect connect { sink, netNotice, random };
	PlayerActionsState actions;
};

} // namespace orvel::test
