// The structure action bar: which icons stand over a building and where, and the overhaul
// estimate of the damaged buildings around it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/guild/StructChgHotKey.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel::test {
namespace {

// Tests the action bar against a city made of plain fields: the fake host answers the bar's
// questions from them and notes what the bar opens, sends, asks or reports. ShowFor takes a slot's
// record and decides which icons stand and at what height; the click methods work on the selected
// slot. A question's callback is only stored, so nothing is sent for it until the test runs it.
// The host is registered globally for the length of each test.
class FakeActionHost final : public StructActionHost {
public:
	ActionBarRecord Record(int Slot) const override
	{
		// A slot without an entry gives a default record, which the bar treats as an empty slot.
		const auto it = records.find(Slot);
		return it != records.end() ? it->second : ActionBarRecord {};
	}
	bool HasLook(int) const override { return true; }
	bool InTable(std::uint16_t Id) const override { return Id != 999; }
	int MaxLevel(std::uint16_t) const override { return 5; }
	std::int32_t FullDurability(std::uint16_t, int) const override { return 100; }
	// Full costs by kind: 100 gold for 1, 50 ore for 2 and 80 food for the rest. The overhaul
	// takes 15 percent of them at half durability: 15, 7.5 and 12.
	std::int32_t Stat(std::uint16_t, int Kind, int) const override { return Kind == 1 ? 100 : Kind == 2 ? 50 : 80; }
	double Gold() const override { return gold; }
	double Ore() const override { return 1000; }
	double Food() const override { return 1000; }
	// Only entry 1 of the task list can be taken, and a slot of 0 means that it is free.
	int TaskSlot(int Entry) const override { return Entry == 1 ? queued : 0; }
	bool TroopTaskQueued() const override { return troopTask; }
	bool CancelFireFlag() const override { return cancelFire; }
	void SetCancelFireFlag(bool On) override { cancelFire = On; }
	// The square of a ring around the building's cell, as the city's footprint test.
	bool InArea(int Slot, int CornerX, int CornerY, int Range) const override
	{
		const ActionBarRecord r = Record(Slot);
		// The corner is the lowest X and the highest Y, and both ends count. Range 0 gives a span
		// of 1 and range 2 a span of 5.
		const int span = 2 * Range + 1;
		return r.X >= CornerX && r.X <= CornerX + span && r.Y >= CornerY - span && r.Y <= CornerY;
	}
	bool ChangeWindowShown() const override { return changeShown; }
	bool StrategicMapShown() const override { return false; }
	bool SearchButtonShown() const override { return search; }
	bool PlayerWalking() const override { return false; }
	bool CityAttacked() const override { return attacked; }
	bool CityInBattle() override { return false; }
	std::int32_t ViewLeft() const override { return 100; }
	std::int32_t ViewTop() const override { return 50; }
	void OpenChange(int Mode) override { opened.push_back(Mode); }
	int SelectedSlot() const override { return selected; }
	void OpenTrade() override { ++trades; }
	void OpenSally() override { }
	void OpenMill(int) override { }
	void SetCeaseFire() override { }
	void SendCity(std::uint8_t Sub, std::string Body) override { sent.push_back({ Sub, Body }); }
	void Ask(std::string_view Text, std::function<void()> OnOk) override
	{
		asked.emplace_back(Text);
		// Kept so that the test can press OK later by calling ok().
		ok = std::move(OnOk);
	}
	void Notice(std::string_view Text, std::int32_t) override { notices.emplace_back(Text); }

	std::map<int, ActionBarRecord> records;
	double gold = 1000;
	int queued = 0, selected = 1, trades = 0;
	bool troopTask = false, cancelFire = false, changeShown = false, search = false, attacked = false;
	std::vector<int> opened;
	std::vector<std::pair<int, std::string>> sent;
	std::vector<std::string> asked, notices;
	std::function<void()> ok;
};

class ActionBarTest : public ::testing::Test {
protected:
	// The bar is a member and is built before SetUp runs, so its constructor has to manage without
	// a host.
	void SetUp() override { SetStructActionHost(&host); }
	void TearDown() override { SetStructActionHost(nullptr); }
	// The icons shown, top to bottom, with their screen tops.
	std::vector<std::pair<std::string, int>> Shown() const
	{
		// The icons are listed in their fixed order and not sorted by height, so comparing the
		// tops also checks the stacking.
		std::vector<std::pair<std::string, int>> out;
		for (const TJarvo_FixedButton *b : { bar.LvUpButton, bar.RepairButton, bar.TradeButton, bar.CancelFireButton,
		         bar.RadarButton, bar.OverhaulButton, bar.SearchButton, bar.MillButton, bar.CancelButton })
			if (b->Visible) out.push_back({ b->PicName, b->Top });
		return out;
	}
	FakeActionHost host;
	TStructChg_HotKey bar;
};

TEST_F(ActionBarTest, TheIconsStandOverTheBuildingInTheirOrder)
{
	using Icons = std::vector<std::pair<std::string, int>>;
	struct Case {
		const char *name;
		ActionBarRecord record;
		std::function<void(FakeActionHost &)> setUp;
		Icons icons; // base = 300 - 50 + 80 = 330; the first row is 200 above
	};
	// A record starts with Id, X and Y, then the level, of which 5 is the top. The sixth value is
	// 1 for an idle building and 6 for a busy one, the seventh is the durability out of 100 and
	// the last the repair offer. Rows are 25 apart and a missing icon normally leaves no gap: 130,
	// 155, 180. The waiting wall task is the exception, where row 130 stays empty and repair
	// stands at 155.
	const std::vector<Case> cases {
		{ "an idle building", { 101, 30, 30, 1, 0, 1, 100, 0 }, [](FakeActionHost &) {},
		    Icons { { "Icon_LvUp", 130 }, { "Btn_Cancel_s", 155 } } },
		{ "damaged trading building", { 108, 30, 30, 1, 0, 1, 60, 0 }, [](FakeActionHost &) {},
		    Icons { { "Icon_LvUp", 130 }, { "Icon_Repair", 155 }, { "Btn_Trade_2", 180 }, { "Btn_Cancel_s", 205 } } },
		{ "at full durability with the repair offer", { 101, 30, 30, 5, 0, 1, 100, 50 }, [](FakeActionHost &) {},
		    Icons { { "Icon_Repair", 130 }, { "Btn_Cancel_s", 155 } } },
		{ "a wall while a wall task waits keeps the row empty", { 120, 30, 30, 1, 0, 1, 60, 0 },
		    [](FakeActionHost &h) { h.troopTask = true; }, Icons { { "Icon_Repair", 155 }, { "Btn_Cancel_s", 180 } } },
		{ "with the change window shown nothing", { 101, 30, 30, 1, 0, 1, 60, 0 },
		    [](FakeActionHost &h) { h.changeShown = true; }, Icons {} },
		{ "a busy building nothing", { 101, 30, 30, 1, 0, 6, 60, 0 }, [](FakeActionHost &) {}, Icons {} },
		{ "at the top with nothing to do: no cancel either", { 101, 30, 30, 5, 0, 1, 100, 0 },
		    [](FakeActionHost &) {}, Icons {} },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		// Assigning a fresh value resets every field but keeps the object's address, which is the
		// one registered with the bar.
		host = FakeActionHost {};
		host.records[3] = c.record;
		c.setUp(host);
		// The same bar serves all the cases, so each call must also hide icons left from the case
		// before.
		bar.ShowFor(200, 300, 3, 80, 80);
		EXPECT_EQ(Shown(), c.icons);
	}
	// An empty slot hides the bar at once.
	bar.Visible = true;
	// Visible was just forced on, so only this call can have turned it off. Slot 9 has no record.
	bar.ShowFor(200, 300, 9, 80, 80);
	EXPECT_FALSE(bar.Visible);
}

TEST_F(ActionBarTest, TheOverhaulCountsWhatTheStockAffordsAndAsksForIt)
{
	host.records[1] = { 130, 30, 30, 1, 0, 1, 100, 0 };
	host.records[2] = { 101, 30, 30, 1, 0, 1, 50, 0 }; // ring 0: 15 gold, 8 ore (7.5), 12 food
	host.records[3] = { 101, 33, 27, 1, 0, 1, 50, 0 }; // ring 2
	host.records[4] = { 101, 40, 20, 1, 0, 1, 50, 0 }; // too far
	// Buildings 2 and 3 lie within reach and are counted, 4 is not. Ore is rounded for each
	// building before adding: 7.5 becomes 8, and two make 16, where rounding the sum would give
	// 15.
	bar.AskOverhaul(1);
	ASSERT_EQ(host.asked.size(), 1u);
	EXPECT_EQ(host.asked[0], "Repair require gold #R30/#Rpcs ,Ore#R16/#Rpcs ,food#R24/#Rpcs ,Sure?");
	host.ok();
	// The body is the slot and then the building's Id in two bytes, low byte first: 130 is 0x82.
	// The length of 3 keeps the zero byte at the end.
	EXPECT_EQ(host.sent, (std::vector<std::pair<int, std::string>> { { 10, std::string("\x01\x82\x00", 3) } }));
	// A total equal to the stock is not affordable: with one queued task, "Nothing to rebuild".
	host.asked.clear();
	// The first damaged building already costs 15 gold, exactly the stock, so no building can be
	// counted. Which notice follows depends on the task entry: taken, it is "Nothing to rebuild";
	// free, it is "Not enough resources".
	host.gold = 15;
	host.queued = 7;
	bar.AskOverhaul(1);
	EXPECT_TRUE(host.asked.empty());
	EXPECT_EQ(host.notices.back(), "Nothing to rebuild");
	host.queued = 0;
	bar.AskOverhaul(1);
	EXPECT_EQ(host.notices.back(), "Not enough resources");
}

TEST_F(ActionBarTest, ActionsOpenTheChangeWindowOrRefuseUnderAttack)
{
	host.records[1] = { 101, 30, 30, 1, 0, 1, 100, 0 };
	bar.RepairClick();
	EXPECT_TRUE(host.opened.empty()) << "at full durability the repair opens nothing";
	bar.LvUpClick();
	bar.SearchClick();
	// Level-up opens the change window in mode 6 and search in mode 10. The repair click before
	// them added nothing.
	EXPECT_EQ(host.opened, (std::vector<int> { 6, 10 }));
	host.attacked = true;
	bar.OverhaulClick();
	EXPECT_EQ(host.notices.back(), "Can't overhaul under attack");
	host.cancelFire = true;
	// The city is still under attack here, yet calling off the fire goes through where the
	// overhaul was refused. Id 136 is 0x88 in the body, and the flag is cleared along with the
	// sending.
	host.records[1].Id = 136;
	bar.CancelFireClick();
	EXPECT_EQ(host.sent, (std::vector<std::pair<int, std::string>> { { 9, std::string("\x01\x88\x00", 3) } }));
	EXPECT_FALSE(host.cancelFire);
}

} // namespace
} // namespace orvel::test
