// A recording host for the event calendar and the quest windows, and a fixture with a mark
// table and a local player.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFMark.h"
#include "features/events/QuestWindowHost.h"
#include "support/FixtureTables.h"
#include "support/TempDir.h"

namespace orvel::test {

// Stands in for the game around the quest windows: what a window asks for is written down as text,
// and what it wants to know is answered from plain fields that a test sets beforehand. Questions
// and feed requests are not answered at once; their callbacks are kept until the test runs them.
// The fixture installs this host and a local player before each test and takes them away
// afterwards. A test that needs marks calls Marks, which writes a table, reads it back and makes
// it the current one.
class RecordingQuestWindowHost : public QuestWindowHost {
public:
	std::vector<std::string> notices, asked, sent, shown, hidden, calls;
	std::function<void()> pendingOk;
	bool restoring = false, teleportBlocked = false, inGuild = false, blinking = false, sceneReady = true;
	std::uint16_t npcCount = 0;

	void Notice(std::string_view text, std::int32_t ms) override { notices.push_back(std::string(text) + " " + std::to_string(ms)); }
	void Ask(std::string_view text, std::function<void()> ok) override
	{
		asked.emplace_back(text);
		// There is room for one question only, so a second one replaces the callback of the first,
		// while both texts stay in asked.
		pendingOk = std::move(ok);
	}
	void AskInSecondBox(std::string_view text, std::function<void()> ok) override
	{
		// Leaves two traces, this entry in calls and the text in asked, so a test can tell which
		// box was used.
		calls.push_back("second box");
		Ask(text, std::move(ok));
	}
	// The OK of the last question.
	void Ok()
	{
		// The callback is taken out and the field cleared before it runs. It may then ask a new
		// question without losing it, and a second Ok without a new question does nothing.
		auto ok = std::move(pendingOk);
		pendingOk = {};
		if (ok) ok();
	}
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		// Kind 88, sub 14 and param 0 are kept as "88/14 0".
		sent.push_back(std::to_string(kind) + "/" + std::to_string(sub) + " " + std::to_string(param));
	}
	bool Restoring() const override { return restoring; }
	bool IsTeleportBlocked() override { return teleportBlocked; }
	bool IsCityOrCastleEditMap(std::uint16_t map) const override { return map == 61001; }
	void StopWalking() override { calls.push_back("stop walking"); }
	bool InGuild() const override { return inGuild; }
	void GuildBaseTrip() override { calls.push_back("guild base trip"); }
	void ShowLuckyStar() override { calls.push_back("lucky star"); }
	bool ActivityButtonBlinking() const override { return blinking; }
	void BlinkActivityButton() override
	{
		// Stays set until the test clears it, as the windows read it back through
		// ActivityButtonBlinking.
		blinking = true;
		calls.push_back("blink");
	}
	std::string SceneName(std::uint16_t map) const override { return "Scene " + std::to_string(map); }
	bool SceneReady() const override { return sceneReady; }
	bool TalkToSceneNpc(std::uint16_t slot) override
	{
		if (slot > npcCount) return false;
		calls.push_back("talk to npc " + std::to_string(slot));
		return true;
	}
	std::vector<std::pair<std::uint16_t, std::uint16_t>> routes; // id, destination
	std::uint16_t RouteSlot(std::uint16_t routeId) const override
	{
		// Slots count from 1 so that 0 can mean that no route has this id.
		for (std::size_t i = 0; i < routes.size(); ++i)
			if (routes[i].first == routeId) return static_cast<std::uint16_t>(i + 1);
		return 0;
	}
	std::uint16_t RouteDestination(std::uint16_t slot) const override
	{
		return slot >= 1 && slot <= routes.size() ? routes[slot - 1].second : 0;
	}
	void OpenRecruitPosting(std::uint16_t quest) override { calls.push_back("recruit " + std::to_string(quest)); }
	std::function<void(std::string)> feedDone;
	std::vector<std::string> opened;
	std::string boards[3];
	// The request stays open until the test calls feedDone, which lets it look at the window
	// before the answer.
	void FetchForumFeed(std::function<void(std::string)> done) override { feedDone = std::move(done); }
	void OpenWebPage(std::string_view address) override { opened.emplace_back(address); }
	std::string ForumBoardAddress(int board) const override { return board >= 1 && board <= 2 ? boards[board] : std::string {}; }
	void BlinkForumButton() override { calls.push_back("blink forum"); }
	void ShowWindow(std::string_view name) override { shown.emplace_back(name); }
	void HideWindow(std::string_view name) override { hidden.emplace_back(name); }
};

inline rMarkRec QuestMark(const char *name, std::uint16_t id, std::uint16_t flag)
{
	rMarkRec r;
	r.Name = name;
	r.Id = id;
	r.FlagNo = flag;
	return r;
}

class QuestWindowTest : public ::testing::Test {
protected:
	TempDir dir;
	// Built from the path of dir, so dir has to be declared first; it is also destroyed last.
	ScopedGameFolder folder { dir.Path() };
	TFMark marks;
	std::unique_ptr<TPlayer> player = std::make_unique<TPlayer>();
	RecordingQuestWindowHost host;

	void SetUp() override
	{
		Player = player.get();
		SetQuestWindowHost(&host);
	}
	void TearDown() override
	{
		SetQuestWindowHost(nullptr);
		// FMark, like the host and the player, points into the fixture, which is gone after the
		// test.
		FMark = nullptr;
		Player = nullptr;
	}
	void Marks(const std::vector<rMarkRec> &records)
	{
		WriteTable(dir, TFMark::Spec, records);
		// A failed read leaves only this method; the calling test goes on, with FMark not set to
		// this table.
		ASSERT_TRUE(marks.ReadFile());
		FMark = &marks;
	}
};

} // namespace orvel::test
