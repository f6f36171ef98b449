// What the game-master and monitor tool tests share: a host that records what the tools
// send (built by the real send builder from the tools' own send adapters), say and show;
// the tools' objects as the client makes them; and a receive registry with their routes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Recv.h"
#include "net/Kestu_Connect_Send_Tools.h"
#include "net/NoticeBox.h"
#include "net/SendRandom.h"
#include "net/SendSink.h"
#include "platform/Clock.h"
#include "platform/TextCodec.h"
#include "support/ByteString.h"
#include "support/NeutralToolsHost.h"
#include "tools/Brelo_Question.h"
#include "tools/Hobra_GmForm.h"
#include "tools/Hobra_GmManage.h"
#include "tools/Morla_Monitor.h"
#include "tools/Tools_Recv.h"
#include "wiring/tools/GmToolsSendState.h"

namespace orvel::test {

// Both send paths of the host end here: messages connect builds from a kind and sub byte, and the
// finished bodies handed to SendBody. They share one list, so a test sees them in the order they
// were sent, whichever way they came. Sent() empties the list.
class ToolsSink : public net::SendSink {
public:
	void Hobra_AddSedQueue(std::string body) override { bodies.push_back(ToHex(body)); }
	std::vector<std::string> bodies; // hex
};

class ToolsNoticeBox : public net::NoticeBox {
public:
	void ShowText(std::string_view, int) override { }
};

class ToolsRandom : public net::SendRandom {
public:
	// The draw is fixed at 0, so a body with a random part comes out the same on every run and can
	// be compared byte for byte.
	std::uint8_t Below(std::uint8_t) override { return 0; }
};

// The kind-199 and kind-200 answers of the tools, as the walking host gives them.
class ToolsTestSendState : public net::ToolsSendState {
public:
	// Keeps a reference, not a copy: a test that changes the host's playerId later gets the new id
	// in the next body. The referenced int must outlive this object.
	explicit ToolsTestSendState(const std::int32_t &playerId) : playerId_(playerId) { }
	std::int32_t GmTarget() override { return GmTargetId(); }
	std::int32_t PlayerId() override { return playerId_; }
	std::int32_t GmRecordIndex() override { return GmCurrentMailIndex(); }
	net::GmRecord GmRecordAt(std::int32_t index) override { return GmMailRecord(index); }
	std::string MonitorText() override { return MonitorParam(); }
	std::string DebugMenuText() override { return {}; }
	std::string BuildingTestText() override { return {}; }
	std::int32_t TransportItemNo() override { return 0; }
	std::uint8_t RequiredTransportKind() override { return 0; }
	std::uint8_t PlayerRequestByte() override { return 0; }
	std::string PartyText() override { return {}; }
	std::string PartyOrderText() override { return {}; }
	std::string ReviewText() override { return {}; }
	std::string SummonText() override { return {}; }

private:
	const std::int32_t &playerId_;
};

class ToolsTestHost : public NeutralToolsHost {
public:
	// The members are already built when this body runs, so connect can take the address of tools.
	// The gmTools source is a shared instance, while tools belongs to this host.
	ToolsTestHost()
	{
		connect.Sources().gmTools = &GmToolsSendStateInstance();
		connect.Sources().tools = &tools;
	}
	std::int32_t PlayerId() const override { return playerId; }
	std::string PlayerName() const override { return playerName; }
	// An id missing from worldPlayers gives nullopt, which stays distinct from a player whose name
	// is empty.
	std::optional<std::string> WorldPlayerName(std::int32_t id) const override
	{
		const auto it = worldPlayers.find(id);
		if (it == worldPlayers.end()) return std::nullopt;
		return it->second;
	}
	bool InGame() const override { return inGame; }
	void Send(std::uint8_t kind, std::uint8_t sub) override { connect.SendMessage(kind, sub, 0); }
	void SendBody(std::string body) override { sink.Hobra_AddSedQueue(std::move(body)); }
	void ChatLine(std::int32_t speaker, std::string_view text, std::uint8_t channel) override
	{
		// The text is turned from Big5 into UTF-8, so expectations can be plain UTF-8 literals.
		// Speaker 101 on channel 2 saying Hi is kept as "101 2 Hi"; to_string prints the channel
		// as a number, not as a character.
		chat.push_back(std::to_string(speaker) + " " + std::to_string(channel) + " " + platform::Big5ToUtf8(text));
	}
	void SetChatBanned(bool value) override { banned.push_back(value); }
	void Notice(std::string_view text, std::int32_t ms) override
	{
		// Unlike chat lines, the text keeps its original bytes here, followed by a space and the
		// milliseconds.
		notices.push_back(std::string(text) + " " + std::to_string(ms));
	}
	void ShowNoticeBoard() override { ++noticeBoards; }
	void PlaySound(std::string_view file) override { sounds.emplace_back(file); }
	std::string ItemName(std::uint16_t id) const override
	{
		const auto it = items.find(id);
		return it == items.end() ? std::string {} : it->second;
	}
	bool BattleFieldExists() const override { return battle; }
	// Needs both flags, and clears neither, so repeated calls give the same answer until a test
	// changes them.
	bool TakeBattleQuestionSpeaker() override { return battle && side2Fighter; }
	void ShowQuestion(std::string_view text, std::string_view choices, std::function<void(std::int32_t)> choose,
	    std::function<void()> close) override
	{
		// Recorded as "text|choices". The callbacks are only stored: a test answers by calling
		// onChoose or onClose itself, and a second question replaces the first one's callbacks.
		questions.push_back(std::string(text) + "|" + std::string(choices));
		onChoose = std::move(choose);
		onClose = std::move(close);
	}
	void EndCommandInput() override { ++commandInputsEnded; }
	std::uint8_t PendingPlayerAction() const override { return pendingAction; }

	std::int32_t playerId = 101;
	std::string playerName = "Tester";
	std::map<std::int32_t, std::string> worldPlayers;
	std::map<std::uint16_t, std::string> items;
	bool inGame = true;
	bool battle = false;
	bool side2Fighter = false;
	std::uint8_t pendingAction = 0;
	std::vector<std::string> chat, notices, questions, sounds;
	std::vector<bool> banned;
	int noticeBoards = 0;
	int commandInputsEnded = 0;
	std::function<void(std::int32_t)> onChoose;
	std::function<void()> onClose;

	// Declaration order matters: connect is built from the sink, notice box and random source, so
	// these come before it, and playerId comes before tools, which refers to it.
	ToolsSink sink;
	ToolsNoticeBox noticeBox;
	ToolsRandom random;
	ToolsTestSendState tools { playerId };
	net::TFConnect connect { sink, noticeBox, random };
};

// The tools' objects and routes, as the client makes them, with a fixed clock.
class ToolsTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		net::MaySend = 1;
		platform::SetClock(&clock);
		SetToolsHost(&host);
		GmManage = &manage;
		GMTargets = &targets;
		GmForm = &gm;
		Form5 = &monitor;
		MonitorManager = &monitorManager;
		PlayerQuestionMode = 0;
		RegisterToolsReceive(dispatcher.Registry());
	}
	// Runs before the fixture's members are destroyed, so no global is left pointing at a dead
	// object when the next test starts.
	void TearDown() override
	{
		MonitorManager = nullptr;
		Form5 = nullptr;
		GmForm = nullptr;
		GMTargets = nullptr;
		GmManage = nullptr;
		PlayerQuestionMode = 0;
		SetToolsHost(nullptr);
		platform::SetClock(nullptr);
		net::MaySend = 0;
	}
	// Hands a received body (hex, kind byte first) to its route.
	void Receive(std::string_view hex)
	{
		// The body needs at least its kind byte; with an empty one, substr(1) throws
		// std::out_of_range. The named string also keeps the bytes alive while the route reads its
		// view.
		const std::string body = Hex(hex);
		// Bytes C7 01 02 go to kind 199 with 01 02 as the content. The cast keeps kinds above 127
		// from turning negative where char is signed.
		dispatcher.ReceiveMessage(static_cast<std::uint8_t>(body[0]), std::string_view(body).substr(1));
	}
	void ReceiveBytes(const std::string &body)
	{
		dispatcher.ReceiveMessage(static_cast<std::uint8_t>(body[0]), std::string_view(body).substr(1));
	}
	std::vector<std::string> Sent()
	{
		// Each call returns just what was sent since the previous one. The clear is needed because
		// a moved-from vector has no guaranteed content.
		std::vector<std::string> out = std::move(host.sink.bodies);
		host.sink.bodies.clear();
		return out;
	}
	const std::vector<std::string> &MemoLines(std::string_view memo) const { return gm.Memo(memo).Lines(); }
	const std::vector<std::string> &MonitorLines(std::string_view memo) const { return monitor.Memo(memo).Lines(); }

	// 2026/12/19 12:00:00 local.
	platform::FakeClock clock { 1000, 46375.5 };
	ToolsTestHost host;
	TGmManage manage;
	TBrelo_GMForm targets;
	TGmForm gm;
	TForm5 monitor;
	// The manager's first captions already ask the host, so it is installed before them.
	struct HostInstall {
		explicit HostInstall(ToolsHost &h) { SetToolsHost(&h); }
	} installed { host };
	// Holds on to its place after monitor, which it is built from. Its constructor runs before
	// SetUp, so the fixed clock is not yet installed at that point.
	TMonitorManager monitorManager { monitor };
	net::ReceiveDispatcher dispatcher;
};

} // namespace orvel::test
