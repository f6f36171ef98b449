// The server's field messages through their registered routes: the items on the field and
// their pick-ups, the weather and its particles, the battle clock, structure frames, goal
// messages, the look change, the war joins, the overlays, and what a fighter's arrival shows.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeFightManageHost.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/Drobi_FieldWeather.h"
#include "battle/TFightField.h"
#include "battle/TFightField_Recv.h"
#include "battle/TFightManage.h"
#include "net/Kestu_Connect_Recv.h"
#include "platform/Clock.h"
#include "support/NeutralLightHost.h"
#include "world/CellGrid.h"

namespace orvel {
namespace {

using test::Body;

constexpr std::int32_t kLocalId = 500;

class FieldEventsTest : public ::testing::Test {
protected:
	FieldEventsTest()
	{
		platform::SetClock(&clock);
		player = std::make_unique<TPlayer>();
		player->Id = kLocalId;
		player->FightState = 2;
		Player = player.get();
		manage = std::make_unique<TFightManage>(host);
		FightManage = manage.get();
		RegisterFieldEventReceive(dispatcher.Registry());
		Field();
		for (auto &c : F().Cells.Cells)
			c.Kind = 1;
	}
	~FieldEventsTest() override
	{
		FreeBattleField();
		FightManage = nullptr;
		manage.reset();
		Player = nullptr;
		platform::SetClock(nullptr);
	}
	TFightField &Field()
	{
		MakeBattleField(host.field, 0, 0, false, false);
		return *FightField;
	}
	TFightField &F() { return *FightField; }
	TFightManage &M() { return *manage; }
	test::FakeFieldHost &FH() { return host.field; }
	net::DispatchResult Send(const std::string &body)
	{
		return dispatcher.ReceiveMessage(static_cast<std::uint8_t>(body[0]), std::string_view(body).substr(1));
	}
	TFightHum &Place(std::int32_t slot, std::uint8_t x, std::uint8_t y, std::uint32_t id = 0, std::uint8_t kind = 7)
	{
		TFightHum &f = F().Fighter(slot);
		f.Active = 1;
		f.Id = id != 0 ? id : 1000 + static_cast<std::uint32_t>(slot);
		f.Kind = kind;
		f.Hp = 50;
		f.Sp = 20;
		F().EnterCell(slot, x, y);
		return f;
	}
	// A structure of the field covering the given cells.
	void Structure(std::int32_t slot, std::vector<GridCell> cells)
	{
		FieldElement &e = F().Elements[static_cast<std::size_t>(slot)];
		e.Present = 1;
		e.Live = 1;
		e.Footprint = std::move(cells);
		F().ElementCount = static_cast<std::uint16_t>(std::max<std::int32_t>(F().ElementCount, slot));
	}
	// A chip record of n cells of terrain 1 for the weather.
	void Chip(std::size_t n)
	{
		FH().chip = {};
		FH().chip.SceneNo = 7;
		for (std::size_t i = 0; i < n; ++i)
			FH().chip.Cells.push_back({ static_cast<std::uint8_t>(5 + i % 40), static_cast<std::uint8_t>(10 + i / 40), 1 });
		F().Weather->SetChip(1);
	}

	platform::FakeClock clock { 100000 };
	test::FakeFightManageHost host;
	std::unique_ptr<TPlayer> player;
	std::unique_ptr<TFightManage> manage;
	net::ReceiveDispatcher dispatcher;
};

// ---- Items on the field (11/13).

std::string ItemList(std::vector<std::array<int, 3>> items)
{
	std::string b = Body({ 11, 13, 1, static_cast<int>(items.size()) });
	for (const auto &[id, x, y] : items)
		b += Body({ id & 0xFF, id >> 8, x, y, 1, 0 });
	return b;
}

std::string Picked(int x, int y) { return Body({ 11, 13, 2, x, 0, y, 0 }); }

TEST_F(FieldEventsTest, ItemsLieOnTheirCellsAndAPickUpMarksTheFirstAtTheCellOrItsStructure)
{
	FH().itemIcons = { { 2001, 71 }, { 2002, 72 } };
	struct Case {
		const char *name;
		std::vector<std::array<int, 3>> items;
		std::vector<GridCell> structure; // structure 1's cells, none when empty
		std::array<int, 2> report;
		int picked; // entry marked, 0 none
	};
	const Case cases[] = {
		{ "own cell", { { 2001, 10, 20 } }, {}, { 10, 20 }, 1 },
		{ "another cell", { { 2001, 10, 20 } }, {}, { 10, 21 }, 0 },
		{ "any cell of its structure", { { 2001, 10, 20 } }, { { 10, 20 }, { 11, 20 }, { 11, 21 } }, { 11, 21 }, 1 },
		{ "beyond a (0, 0) end of the cell list", { { 2001, 10, 20 } }, { { 10, 20 }, { 0, 0 }, { 11, 21 } },
		    { 11, 21 }, 0 },
		{ "two on one cell mark the lower", { { 2001, 10, 20 }, { 2002, 10, 20 } }, {}, { 10, 20 }, 1 },
		{ "an unknown item is not laid", { { 999, 10, 20 }, { 2002, 12, 20 } }, {}, { 12, 20 }, 1 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		FreeBattleField();
		Field();
		for (auto &cell : F().Cells.Cells)
			cell.Kind = 1;
		if (!c.structure.empty()) Structure(1, c.structure);
		EXPECT_EQ(Send(ItemList(c.items)), net::DispatchResult::Handled);
		EXPECT_EQ(Send(Picked(c.report[0], c.report[1])), net::DispatchResult::Handled);
		for (int k = 1; k < 4; ++k)
			EXPECT_EQ(F().FieldItems.At(k).Picked, k == c.picked ? 1 : 0) << k;
	}
}

TEST_F(FieldEventsTest, TheItemListFillsFifteenEntriesAndPickedOnesGoAtTheReset)
{
	Field();
	FH().itemIcons = { { 2001, 71 } };
	EXPECT_EQ(Send(Body({ 11, 13, 1, 0 })), net::DispatchResult::Handled);
	EXPECT_EQ(F().FieldItems.At(1).ItemId, 0);
	std::vector<std::array<int, 3>> sixteen;
	for (int i = 0; i < 16; ++i)
		sixteen.push_back({ 2001, 3, 2 * i });
	Send(ItemList(sixteen));
	EXPECT_EQ(F().FieldItems.At(15).CellY, 28);
	const ScreenPoint p = CellToScreen(3, 2);
	EXPECT_EQ(F().FieldItems.At(2).ScreenX, p.X + 32);
	EXPECT_EQ(F().FieldItems.At(2).ScreenY, p.Y);
	EXPECT_EQ(F().FieldItems.At(2).Picture, 71);
	// Picked stays drawn until the reset frees it; the sixteenth now finds room.
	Send(Picked(3, 2));
	EXPECT_EQ(F().FieldItems.At(2).Picked, 1);
	EXPECT_EQ(FH().obtainedShown, 0); // not a battle on the map
	F().FieldItems.ResetEntries();
	EXPECT_EQ(F().FieldItems.At(2), TbattleFieldItemManager::Entry {});
	EXPECT_EQ(F().FieldItems.At(3).ItemId, 2001);
	Send(ItemList({ { 2001, 9, 9 } }));
	EXPECT_EQ(F().FieldItems.At(2).CellX, 9);
	// In a battle on the map a pick-up announces the player's gains, each report again.
	F().SideView = 1;
	Send(Picked(9, 9));
	Send(Picked(9, 9));
	EXPECT_EQ(FH().obtainedShown, 2);
	EXPECT_EQ(F().FieldItems.At(2).Picked, 1);
}

TEST_F(FieldEventsTest, FieldMessagesWithoutAFieldAreDropped)
{
	FreeBattleField();
	for (const std::string &b : { ItemList({ { 2001, 1, 1 } }), Picked(1, 1), Body({ 81, 3, 1 }), Body({ 53, 26, 1, 0, 0, 3 }),
	         Body({ 11, 24, 5, 0 }), Body({ 86, 7, 200, 1 }), Body({ 53, 22, 1, 1, 1 }) })
		EXPECT_EQ(Send(b), net::DispatchResult::Handled);
	EXPECT_EQ(FightField, nullptr);
}

TEST_F(FieldEventsTest, CutBodiesStopTheHandlerKeepingWhatItChanged)
{
	Field();
	FH().itemIcons = { { 2001, 71 } };
	// Two entries announced, one whole: the first stays on the field.
	EXPECT_EQ(Send(Body({ 11, 13, 1, 2, 0xD1, 0x07, 4, 4, 1, 0, 0xD1 })), net::DispatchResult::Failed);
	EXPECT_EQ(F().FieldItems.At(1).CellX, 4);
	EXPECT_EQ(Send(Body({ 53, 23, 2, 1, 2, 0 })), net::DispatchResult::Failed);
	EXPECT_EQ(Send(Body({ 53, 26 })), net::DispatchResult::Failed);
	EXPECT_EQ(Send(Body({ 81, 3 })), net::DispatchResult::Failed);
	EXPECT_EQ(F().BattleClockOn, 0);
}

// ---- Weather (53/26).

TEST_F(FieldEventsTest, ParticleCountsByKindMapSizeAndTheSkillsLastTurns)
{
	struct Case {
		std::uint8_t kind;
		std::size_t cells;
		std::uint8_t strength; // the skill's byte 51; 0 for no skill
		std::uint8_t turns;
		std::uint8_t particles;
	};
	const Case cases[] = {
		{ 2, 250, 0, 5, 57 },
		{ 1, 100, 3, 1, 2 }, // last turn: 8 div 3
		{ 1, 101, 0, 0, 12 },
		{ 1, 350, 0, 0, 14 },
		{ 2, 100, 0, 0, 22 },
		{ 2, 301, 0, 0, 70 },
		{ 2, 250, 2, 5, 19 }, // 2 x 2 below 5 turns
		{ 2, 250, 3, 5, 57 },
		{ 2, 250, 3, 0, 19 },
	};
	FH().skills[4] = FieldSkill {};
	FH().skills[4].Id = 30101;
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << int(c.kind) << " " << c.cells << " " << int(c.strength) << " "
		                                << int(c.turns));
		FreeBattleField();
		Field();
		for (auto &cell : F().Cells.Cells)
			cell.Kind = 1;
		Chip(c.cells);
		FH().skills[4].WeatherStrength = c.strength;
		const int skill = c.strength != 0 ? 30101 : 0;
		Send(Body({ 53, 26, c.kind, skill & 0xFF, skill >> 8, c.turns }));
		F().DrawWeather();
		EXPECT_EQ(F().Weather->ParticleCount, c.particles);
	}
}

TEST_F(FieldEventsTest, WeatherStateFromTheMessage)
{
	Field();
	Chip(50);
	FH().skills[4] = FieldSkill {};
	FH().skills[4].Id = 30101;
	TDrobi_FieldWeather &w = *F().Weather;
	Send(Body({ 53, 26, 2, 0x95, 0x75, 4 }));
	F().DrawWeather();
	ASSERT_EQ(w.ParticleCount, 7);
	EXPECT_EQ(w.GetSkill(), 30101);
	// The same kind again only changes skill and turns; an unknown skill keeps the last.
	Send(Body({ 53, 26, 2, 0x01, 0x00, 2 }));
	EXPECT_EQ(w.ParticleCount, 7);
	EXPECT_EQ(w.GetSkill(), 30101);
	EXPECT_EQ(w.GetTurns(), 2);
	// Kind 3 switches it off; kind 0 too, without taking skill or turns.
	Send(Body({ 53, 26, 3, 0x95, 0x75, 4 }));
	EXPECT_EQ(w.GetKind(), 0);
	EXPECT_EQ(w.ParticleCount, 0);
	Send(Body({ 53, 26, 1, 0, 0, 4 }));
	Send(Body({ 53, 26, 0, 0x95, 0x75, 4 }));
	EXPECT_EQ(w.GetKind(), 0);
	EXPECT_EQ(w.GetTurns(), 0);
	EXPECT_EQ(w.GetSkill(), 0);
	// Chip indexes outside 1..700 or of a chip without scene number are refused.
	w.SetChip(701);
	w.SetChip(2);
	EXPECT_EQ(w.WeatherChip, 1);
}

TEST_F(FieldEventsTest, TheTintsTheWaveAndAChipWithoutFittingCells)
{
	Field();
	Chip(50);
	for (auto &cell : F().Cells.Cells)
		cell.Kind = 4; // no particle cell
	Send(Body({ 53, 26, 1, 0, 0, 3 }));
	F().Draw();
	EXPECT_EQ(F().Weather->ParticleCount, 0);
	ASSERT_EQ(FH().blends.size(), 1u);
	EXPECT_EQ(FH().blends[0], MakeARGB(10, 255, 125, 0));
	ASSERT_EQ(FH().waves.size(), 1u);
	EXPECT_EQ(FH().waves[0], (std::array<std::int32_t, 6> { 40, 1, 20, 80, 0, 0 }));
	for (int i = 0; i < 158; ++i)
		F().Weather->DrawWave();
	EXPECT_EQ(F().Weather->WavePhase, 159);
	F().Weather->DrawWave();
	EXPECT_EQ(F().Weather->WavePhase, 0);
	F().Weather->DrawWave();
	EXPECT_EQ(F().Weather->WavePhase, 1);
	FH().blends.clear();
	Send(Body({ 53, 26, 2, 0, 0, 3 }));
	F().DrawWeather();
	ASSERT_FALSE(FH().blends.empty());
	EXPECT_EQ(FH().blends[0], MakeARGB(20, 0, 120, 255));
}

TEST_F(FieldEventsTest, ParticleSettingsByKindAndAStrongSkillsWeather)
{
	struct Case {
		std::uint8_t kind;
		std::uint8_t strength; // the skill's byte 51; 0 for no skill
		const char *picture;
		std::uint8_t frames, first;
		std::int32_t interval;
		std::uint8_t level;
		std::uint16_t scale;
	};
	// Every draw answers 65 modulo its range.
	const Case cases[] = {
		{ 1, 0, "S10703", 9, 1, 115, 30, 100 },
		{ 1, 3, "S10703", 9, 1, 115, 30, 100 }, // a strong skill changes nothing for kind 1
		{ 2, 0, "S10771", 7, 2, 15, 20, 75 },
		{ 2, 2, "S10771", 7, 2, 15, 20, 75 }, // 2 x 2 below 5 turns: not strong
		{ 2, 3, "S10771", 7, 2, 10, 20, 86 }, // strong: the interval by 2/3, a larger scale
	};
	FH().skills[4] = FieldSkill {};
	FH().skills[4].Id = 30101;
	FH().roll = 65;
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << int(c.kind) << " " << int(c.strength));
		FreeBattleField();
		Field();
		for (auto &cell : F().Cells.Cells)
			cell.Kind = 1;
		Chip(50);
		FH().skills[4].WeatherStrength = c.strength;
		const int skill = c.strength != 0 ? 30101 : 0;
		Send(Body({ 53, 26, c.kind, skill & 0xFF, skill >> 8, 5 }));
		F().DrawWeather();
		ASSERT_GE(F().Weather->ParticleCount, 1);
		const TMAlphaLight &l = *F().Weather->Particles[1];
		EXPECT_EQ(l.Code, c.picture);
		EXPECT_EQ(l.FrameCount, c.frames);
		EXPECT_EQ(l.FirstFrame, c.first);
		EXPECT_EQ(l.Interval, c.interval);
		EXPECT_EQ(l.Level, c.level);
		EXPECT_EQ(l.Percent, c.scale);
	}
}

TEST_F(FieldEventsTest, TheBlueWeatherFlashesAfterItsIntervalAndThenWaitsSixToTenSeconds)
{
	FreeBattleField();
	FH().roll = 60; // the first interval (Random(5) + 1) x 1000 is one second
	Field();
	for (auto &cell : F().Cells.Cells)
		cell.Kind = 1;
	Chip(50);
	Send(Body({ 53, 26, 2, 0, 0, 5 }));
	TDrobi_FieldWeather &w = *F().Weather;
	const std::uint32_t tint = MakeARGB(20, 0, 120, 255);
	const auto frame = [&](std::uint32_t ms) {
		clock.Advance(ms);
		FH().blends.clear();
		F().DrawWeather();
		return FH().blends;
	};
	EXPECT_EQ(frame(999), (std::vector<std::uint32_t> { tint }));
	EXPECT_EQ(frame(1), (std::vector<std::uint32_t> { tint, MakeARGB(40, 250, 250, 250) }));
	EXPECT_EQ(w.FlashInterval, 6000);
	// The third flash waits its interval plus (Random(5) + m) x 100 from the field's start.
	EXPECT_EQ(frame(5099), (std::vector<std::uint32_t> { tint }));
	EXPECT_EQ(frame(1), (std::vector<std::uint32_t> { tint, MakeARGB(30, 250, 250, 250) }));
	// The kind-1 weather never flashes: its tint alone.
	Send(Body({ 53, 26, 1, 0, 0, 5 }));
	EXPECT_EQ(frame(10000), (std::vector<std::uint32_t> { MakeARGB(10, 255, 125, 0) }));
}

// ---- The battle clock (81/3).

TEST_F(FieldEventsTest, TheClockShowsItsStartWarnsOnceAfterASecondAndCountsDown)
{
	struct Case {
		int flag;
		std::uint8_t modeBefore;
		std::int32_t minutes; // shown at the start
		const char *warning; // after a second, none when null
		std::int32_t secondsAfter;
	};
	const Case cases[] = {
		{ 1, 1, 3, "Attention! 3 minutes left", 179 },
		{ 0, 1, 5, "Attention! 5 minutes left", 299 },
		{ 0, 2, 5, nullptr, 299 },
		{ 2, 1, 5, "Attention! 5 minutes left", 299 }, // only a byte of 1 is true
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.flag);
		FreeBattleField();
		Field();
		F().BattleClockMode = c.modeBefore;
		FH().notices.clear();
		FH().fontNumbers.clear();
		Send(Body({ 81, 3, c.flag }));
		F().RunBattleClock();
		ASSERT_EQ(FH().fontNumbers.size(), 3u);
		EXPECT_EQ(FH().fontNumbers[0].value, c.minutes);
		EXPECT_TRUE(FH().notices.empty());
		clock.Advance(999);
		F().RunBattleClock();
		EXPECT_TRUE(FH().notices.empty());
		clock.Advance(1);
		F().RunBattleClock();
		EXPECT_EQ(F().BattleClockSeconds, c.secondsAfter);
		if (c.warning != nullptr) EXPECT_EQ(FH().notices, std::vector<std::string> { c.warning });
		else EXPECT_TRUE(FH().notices.empty());
	}
}

// The field's reset (at its making and its going) stops a running short clock, puts the
// mode back to the five-minute one and drops the player's own retreat mark.
TEST_F(FieldEventsTest, TheResetStopsTheClockBackToFiveMinutesAndDropsTheOwnRetreatMark)
{
	FreeBattleField();
	FH().pics["SC_F_1"] = 64;
	Field();
	EXPECT_EQ(F().ClockColonPicture, 64);
	F().BattleMap = 59003;
	Send(Body({ 81, 3, 1 }));
	const std::string retreat = Body({ 11, 11, kLocalId & 0xFF, kLocalId >> 8, 0, 0 });
	net::BodyReader r(11, std::string_view(retreat).substr(1));
	M().RevRetreat(r);
	ASSERT_EQ(F().BattleClockMode, 2);
	ASSERT_EQ(F().LocalRetreat, 2);
	F().ResetBattleClock();
	EXPECT_EQ(F().BattleClockOn, 0);
	EXPECT_EQ(F().BattleClockSeconds, 180);
	EXPECT_EQ(F().LocalRetreat, 0);
	FH().fontNumbers.clear();
	F().RunBattleClock();
	EXPECT_TRUE(FH().fontNumbers.empty()) << "a stopped clock is not drawn";
	// A long clock after the reset warns of five minutes again.
	Send(Body({ 81, 3, 0 }));
	clock.Advance(1000);
	F().RunBattleClock();
	EXPECT_EQ(FH().notices, std::vector<std::string> { "Attention! 5 minutes left" });
	EXPECT_EQ(FH().noticeMs, std::vector<std::int32_t> { 4000 });
}

TEST_F(FieldEventsTest, TheClockEndsOnceAtZeroAndDrawsItsDigits)
{
	Field();
	F().ClockColonPicture = 88;
	Send(Body({ 81, 3, 1 }));
	F().BattleClockSeconds = 1;
	clock.Advance(5000); // a late frame still takes one step
	F().RunBattleClock();
	EXPECT_EQ(FH().notices, std::vector<std::string> { "Time's up! Battle ending" });
	for (int i = 0; i < 3; ++i) {
		clock.Advance(1000);
		F().RunBattleClock();
	}
	EXPECT_EQ(FH().notices.size(), 1u);
	EXPECT_EQ(F().BattleClockSeconds, 0);
	ASSERT_GE(FH().fontNumbers.size(), 3u);
	for (std::size_t i = FH().fontNumbers.size() - 3; i < FH().fontNumbers.size(); ++i)
		EXPECT_EQ(FH().fontNumbers[i].value, 0) << "0:00 stays on screen";
	FH().fontNumbers.clear();
	FH().drawn.clear();
	F().BattleClockSeconds = 125;
	F().BattleClockStamp = platform::TickCount();
	F().RunBattleClock();
	ASSERT_EQ(FH().fontNumbers.size(), 3u);
	const std::vector<std::array<std::int32_t, 3>> digits { { 2, 370, 150 }, { 0, 420, 150 }, { 5, 440, 150 } };
	for (std::size_t i = 0; i < 3; ++i) {
		EXPECT_EQ(FH().fontNumbers[i].font, "Num_YellowRed10_4");
		EXPECT_EQ((std::array<std::int32_t, 3> { FH().fontNumbers[i].value, FH().fontNumbers[i].x, FH().fontNumbers[i].y }),
		    digits[i]);
	}
	ASSERT_EQ(FH().drawn.size(), 1u);
	EXPECT_EQ(FH().drawn[0].pic, 88);
	EXPECT_EQ(FH().drawn[0].x, 380);
	EXPECT_EQ(FH().drawn[0].y, 146);
	// Off: nothing counts or shows.
	F().ResetBattleClock();
	FH().fontNumbers.clear();
	F().RunBattleClock();
	EXPECT_TRUE(FH().fontNumbers.empty());
	EXPECT_EQ(F().BattleClockSeconds, 180);
}

TEST_F(FieldEventsTest, TheTimeResetStopsTheClock)
{
	Field();
	Send(Body({ 81, 3, 1 }));
	ASSERT_EQ(F().BattleClockOn, 1);
	net::BodyReader reset(51, std::string_view("\x02", 1));
	F().RevTimeReset(reset);
	EXPECT_EQ(F().BattleClockOn, 0);
	EXPECT_EQ(FH().notices, (std::vector<std::string> { "Time been reset" }));
}

// ---- Structure frames (53/22, 53/23).

TEST_F(FieldEventsTest, StructureFramesByState)
{
	struct Case {
		int structure, state, frames;
		std::uint8_t shownState, animFrames, animFrame; // after; the start is 0, 1, 1 with frame 3 of 4
	};
	const Case cases[] = {
		{ 2, 1, 6, 1, 6, 6 },
		{ 2, 2, 6, 2, 6, 1 },
		{ 2, 3, 0, 3, 1, 1 },
		{ 2, 4, 5, 4, 5, 3 },
		{ 2, 6, 5, 9, 4, 3 }, // state above 5: nothing
		{ 3, 1, 5, 9, 4, 3 }, // above the count
		{ 0, 1, 5, 9, 4, 3 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << c.structure << "/" << c.state << "/" << c.frames);
		FreeBattleField();
		Field();
		Structure(1, { { 1, 1 } });
		Structure(2, { { 2, 2 } });
		FieldElement &e = F().Elements[2];
		e.ShowState = 9;
		e.AnimFrames = 4;
		e.AnimFrame = 3;
		Send(Body({ 53, 22, c.structure, c.state, c.frames }));
		EXPECT_EQ(e.ShowState, c.shownState);
		EXPECT_EQ(e.AnimFrames, c.animFrames);
		EXPECT_EQ(e.AnimFrame, c.animFrame);
	}
	// The list form applies each record in order, passing over structure 0.
	Send(Body({ 53, 23, 3, 0, 2, 2, 2, 5, 7, 1, 2, 3 }));
	EXPECT_EQ(F().Elements[2].ShowState, 5);
	EXPECT_EQ(F().Elements[1].ShowState, 2);
	EXPECT_EQ(F().Elements[1].AnimFrame, 1);
}

// 53/22 resolves the stage pictures "M" + the number text + "_01".. (a missing one repeats the
// one before); the structure's drawing then shows the stage its play mode moves to, at most
// once an interval.
TEST_F(FieldEventsTest, StructureStagesMoveByTheirPlayMode)
{
	struct Step {
		std::uint8_t frame, mode;
	};
	struct Case {
		int state;
		std::vector<Step> steps; // after each interval; three stages
	};
	const Case cases[] = {
		{ 0, { { 2, 0 }, { 3, 0 }, { 1, 0 } } }, // cycling
		{ 1, { { 3, 1 }, { 3, 1 } } }, // holding the last
		{ 2, { { 2, 2 }, { 3, 2 }, { 1, 0 }, { 1, 0 } } }, // once, then resting with one stage
		{ 3, { { 2, 3 }, { 3, 3 }, { 3, 1 }, { 3, 1 } } }, // once, then holding
		{ 4, { { 2, 0 }, { 3, 0 } } }, // no mode of its own: cycling as mode 0
		{ 5, { { 1, 0 }, { 1, 0 } } }, // back to one stage
	};
	FH().pics["M20500_01"] = 51;
	FH().pics["M20500_03"] = 53;
	for (const Case &c : cases) {
		SCOPED_TRACE(c.state);
		FreeBattleField();
		Field();
		Structure(2, { { 2, 2 } });
		FieldElement &e = F().Elements[2];
		e.Picture = 50;
		e.NumberText = "20500";
		EXPECT_EQ(F().StagePicture(e), 50); // no state yet: its own picture
		Send(Body({ 53, 22, 2, c.state, 3 }));
		EXPECT_EQ(e.StagePics, (std::array<std::int32_t, 5> { 50, 51, 51, 53, -1 }));
		for (std::size_t i = 0; i < c.steps.size(); ++i) {
			SCOPED_TRACE(i);
			clock.Advance(499);
			const std::uint8_t before = e.AnimFrame;
			F().StepStage(e);
			if (c.state == 0 || c.state == 2 || c.state == 3) EXPECT_EQ(e.AnimFrame, before); // timed modes wait
			clock.Advance(1);
			F().StepStage(e);
			EXPECT_EQ(e.AnimFrame, c.steps[i].frame);
			EXPECT_EQ(e.ShowState, c.steps[i].mode);
			EXPECT_EQ(F().StagePicture(e), e.StagePics[e.AnimFrame]);
		}
	}
}

// ---- Goals (86/7, 86/8).

std::string GoalEntry(int kind, int sub, int v1, int v2 = 0, int group = 1)
{
	return Body({ kind, sub & 0xFF, sub >> 8, v1 & 0xFF, v1 >> 8, v2 & 0xFF, v2 >> 8, 0, 0, 0, 0, 0, group });
}

TEST_F(FieldEventsTest, OnlyTheFirstGoalListResetsAndARemovalShiftsTheLaterGoalsDown)
{
	Field();
	Send(Body({ 86, 7, 1, 2 }) + GoalEntry(2, 1, 10) + GoalEntry(11, 4, 20));
	ASSERT_EQ(F().GoalCount, 2);
	Send(Body({ 86, 7, 1, 3 }) + GoalEntry(2, 1, 11) + GoalEntry(11, 4, 21) + GoalEntry(11, 4, 22));
	ASSERT_EQ(F().GoalCount, 5);
	// A key whose kind is not 11 is never taken off.
	Send(Body({ 86, 8, 0, 1, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 1 }));
	EXPECT_EQ(F().GoalCount, 5);
	// Goal 4 (kind 11, value 21) goes; goal 5 moves into its place.
	Send(Body({ 86, 8, 0, 4, 0, 21, 0, 0, 0, 0, 0, 0, 0, 0, 1 }));
	ASSERT_EQ(F().GoalCount, 4);
	EXPECT_EQ(F().GoalConditions[4].Value1, 22);
	EXPECT_EQ(F().GoalConditions[5], rGoalCondition {});
	Send(Body({ 86, 7, 200, 1 }));
	EXPECT_EQ(F().GoalWindowOn, 1);
}

TEST_F(FieldEventsTest, GoalsTheGoalWindowLeavesOut)
{
	struct Case {
		std::int32_t map;
		std::int32_t otherKind, otherValue;
		std::int32_t kind, value;
		std::uint16_t target;
		bool hidden;
	};
	const Case cases[] = {
		{ 59312001, 11, 4, 2, 3, 0, true },
		{ 59312001, 11, 4, 2, 4, 0, false },
		{ 59312001, 11, 3, 2, 3, 0, false },
		{ 30023, 11, 9, 2, 2, 20297, true },
		{ 30023, 11, 9, 2, 2, 20298, false },
		{ 30023, 2, 9, 2, 2, 20297, false },
		{ 10001, 11, 4, 2, 3, 0, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.map);
		FreeBattleField();
		Field();
		F().BattleMap = c.map;
		rBattleGoalRec g;
		g.GoalKind = c.kind;
		g.Value = c.value;
		g.TargetNpc = c.target;
		g.Text = "Goal";
		F().AddGoal(g);
		rBattleGoalRec other;
		other.GoalKind = c.otherKind;
		other.Value = c.otherValue;
		other.Text = "Other";
		F().AddGoal(other);
		EXPECT_EQ(F().IsGoalHidden(1), c.hidden);
		// The goal lists, which the conditions window shows, leave a hidden goal out.
		F().BuildGoalTexts();
		EXPECT_EQ(std::ranges::count(F().WinTexts, "Goal") == 0, c.hidden);
		EXPECT_EQ(std::ranges::count(F().WinTexts, "Other") + std::ranges::count(F().LoseTexts, "Other"), 1);
	}
}

// ---- Looks (53/25), the war marker and the war joins.

std::string LookEntry(int x, int y, int body, int item)
{
	std::string e = Body({ x, y, 0, 0, 0, 0, body, 3, 4, 5 });
	e += Body({ 0x1C, 0x0E, 0x7E, 0x1A, 0x1C, 0x0E, 0x7E, 0x1A }); // 444444444 twice
	e += Body({ item & 0xFF, item >> 8, 0, 0 });
	e.append(20, '\0');
	e += Body({ 0x39, 0x30 });
	return e;
}

TEST_F(FieldEventsTest, ALookChangeCountsEveryEntryAndDressesTheFightersOnItsCells)
{
	Field();
	Place(7, 10, 20);
	Send(Body({ 53, 25, 5 }) + LookEntry(4, 4, 2, 0) + LookEntry(10, 20, 3, 0) + LookEntry(60, 1, 1, 0)
	    + LookEntry(5, 5, 1, 0) + LookEntry(10, 20, 1, 0));
	EXPECT_EQ(F().LookOrderCount, 5);
	const TFightHum &f = F().Fighter(7);
	EXPECT_EQ(f.LookOrder, 2); // the fifth entry is past the four that count
	EXPECT_EQ(F().LookOrderSlots[1], 7);
	EXPECT_EQ(F().LookOrderSlots[0], 0);
	EXPECT_EQ(f.BodyType, 3);
	EXPECT_EQ(f.LookValue1, 3);
	EXPECT_EQ(f.LookValue2, 4);
	EXPECT_EQ(f.LookValue3, 5);
	EXPECT_EQ(f.PictureOverride, 0x3039);
	EXPECT_NE(f.LookLight, nullptr);
}

TEST_F(FieldEventsTest, WarKeepersAndTheTwoWaysIntoARunningWar)
{
	Field();
	struct Keeper {
		std::uint8_t kind;
		std::uint32_t id;
		std::uint8_t no;
	};
	for (const Keeper k : { Keeper { 7, 17928, 0 }, Keeper { 3, 17929, 0 }, Keeper { 7, 17927, 1 }, Keeper { 7, 17929, 2 } }) {
		TFightHum &f = F().Fighter(9);
		f.Kind = k.kind;
		f.Id = k.id;
		EXPECT_EQ(f.WarKeeperNo(), k.no) << k.id;
	}
	Send(Body({ 11, 24, 0x39, 0x30 }));
	EXPECT_EQ(F().WarMarkerId, 0x3039);
	host.markers = { { 0x3039, 6 } };
	host.castleWar = host.castleMap = true;
	player->FightState = 2;
	EXPECT_FALSE(M().TryJoinWarA()); // only a watcher joins
	player->FightState = 4;
	EXPECT_TRUE(M().TryJoinWarA());
	EXPECT_EQ(host.sent, (std::vector<std::uint8_t> { 1, 2 }));
	EXPECT_EQ(host.resultStatus, 3);
	EXPECT_EQ(M().ApplyKind, 41);
	EXPECT_EQ(M().ApplyTargetId, 0x3039);
	EXPECT_EQ(M().ApplyTargetNo, 6);
	host.sent.clear();
	EXPECT_FALSE(M().TryJoinWarB());
	F().BattleMap = 99991;
	host.joinWarFlag = true;
	host.resultStatus = 0;
	EXPECT_TRUE(M().TryJoinWarB());
	EXPECT_EQ(host.sent, (std::vector<std::uint8_t> { 1, 2 }));
	EXPECT_EQ(host.resultStatus, 3);
	EXPECT_EQ(M().ApplyKind, 43);
	// The join button: a war's own join stands alone; without one (and no side-one player)
	// 11/11 applies as kind 5 with the target id kept from before.
	host.sent.clear();
	M().JoinCastleWar();
	EXPECT_EQ(host.sent, (std::vector<std::uint8_t> { 1, 2 }));
	EXPECT_EQ(M().ApplyKind, 41);
	host.castleWar = false;
	EXPECT_FALSE(M().TryJoinWarA());
	EXPECT_FALSE(M().TryJoinWarB());
	host.sent.clear();
	M().JoinCastleWar();
	EXPECT_EQ(host.sent, (std::vector<std::uint8_t> { 11 }));
	EXPECT_EQ(M().ApplyKind, 5);
	EXPECT_EQ(M().ApplyTargetId, 0x3039);
	EXPECT_EQ(M().ApplyTargetNo, 0);
}

// ---- Overlays.

TEST_F(FieldEventsTest, ItemFlightsRiseOnTheirOwnCellAndFallBackToThePicture1000)
{
	Field();
	FH().itemIcons = { { 2001, 71 } };
	TFightHum &f = Place(3, 10, 20);
	f.AddLightCell(10, 20, 2001);
	f.AddLightCell(12, 20, 999);
	f.StartItemFlights();
	EXPECT_TRUE(f.LightListA.empty());
	ASSERT_EQ(F().ItemFlights.size(), 2u);
	// From the last record to the first.
	const rFightCell &own = *F().Cell(10, 20);
	EXPECT_EQ(F().ItemFlights[0]->PicName, "1000");
	EXPECT_EQ(F().ItemFlights[1]->PicName, "71");
	EXPECT_EQ(F().ItemFlights[1]->TargetX, own.CenterX);
	EXPECT_EQ(F().ItemFlights[1]->TargetY, own.CenterY - 100);
	EXPECT_EQ(F().ItemFlights[0]->TargetY, F().Cell(12, 20)->CenterY);
}

TEST_F(FieldEventsTest, CollapsedArenaCellsAndTheWatchersTurnNumber)
{
	Field();
	F().BattleMap = 59003;
	FH().battleState = 4;
	player->FightState = 4;
	// A fighting player or another map keeps its turn.
	for (const std::int32_t map : { 59003, 59004, 59005 }) {
		F().BattleMap = map;
		F().TurnNo = 0;
		Send(Body({ 11, 246, 5, 0, 0, 0 }));
		EXPECT_EQ(F().TurnNo, map == 59005 ? 0 : 5) << map;
	}
	F().BattleMap = 59003;
	FH().battleState = 2;
	F().TurnNo = 0;
	Send(Body({ 11, 246, 5, 0, 0, 0 }));
	EXPECT_EQ(F().TurnNo, 0);
	// A watcher at turn 5 sees rows 1..3 of both halves at rest at once.
	FH().battleState = 4;
	F().TurnNo = 5;
	F().DrawCollapsedCells();
	EXPECT_EQ(F().TrapGrid.At(8, 14), 6); // row 1 of the first half
	EXPECT_EQ(F().TrapGrid.At(18, 34), 6); // row 1 of the second half
	EXPECT_EQ(F().TrapGrid.At(9, 16), 6); // row 3
	EXPECT_EQ(F().TrapGrid.At(9, 17), 0); // row 4
	// A fresh collapse plays frames 1..6 and rests on 6.
	FH().battleState = 2;
	F().TrapGrid.At(9, 17) = 1;
	for (int i = 0; i < 7; ++i)
		F().DrawCollapsedCells();
	EXPECT_EQ(F().TrapGrid.At(9, 17), 6);
	EXPECT_TRUE(F().IsTrapCell(9, 17));
	EXPECT_FALSE(F().IsTrapCell(51, 17));
}

TEST_F(FieldEventsTest, TheSkillBannerLoadsOnceThenCentresAtTheTopOfTheScreen)
{
	Field();
	TFightHum &f = Place(3, 10, 20);
	f.BannerName = "Ln7";
	f.FirstActor = 1;
	f.ActionBusy = 1;
	TFightHum &idle = Place(4, 12, 20);
	idle.BannerName = "Ln8";
	idle.FirstActor = 1; // not performing: no banner
	F().BannerOn = 1;
	FH().loaded.clear();
	F().DrawSkillBanner();
	EXPECT_EQ(FH().loaded, std::vector<std::string> { "Ln7" });
	EXPECT_TRUE(FH().drawn.empty());
	FH().pics["Ln7"] = 61;
	FH().widths[61] = 301;
	F().DrawSkillBanner();
	ASSERT_EQ(FH().drawn.size(), 1u);
	EXPECT_EQ((std::array<std::int32_t, 3> { FH().drawn[0].pic, FH().drawn[0].x, FH().drawn[0].y }),
	    (std::array<std::int32_t, 3> { 61, 249, 45 }));
	FH().drawn.clear();
	F().BannerOn = 0;
	F().DrawSkillBanner();
	EXPECT_TRUE(FH().drawn.empty());
}

TEST_F(FieldEventsTest, BarsShowOverShownFightersOnlyWhileTheGroundRuns)
{
	Field();
	TFightHum &shown = Place(3, 10, 20);
	Place(4, 12, 20).WaitsNextTurn = 1;
	Place(5, 14, 20).Visible = 0;
	F().DrawFighterBars();
	ASSERT_EQ(FH().bars.size(), 1u);
	EXPECT_EQ(FH().bars[0].first, shown.ScrollOffsetX());
	EXPECT_EQ(FH().bars[0].second, shown.LiftY());
	FH().bars.clear();
	FH().ground.Running = false;
	F().DrawFighterBars();
	EXPECT_TRUE(FH().bars.empty());
	// Without a ground the bars show.
	FH().hasGround = false;
	F().DrawFighterBars();
	EXPECT_EQ(FH().bars.size(), 1u);
}

// ---- Arrival: pick-ups and mines.

TEST_F(FieldEventsTest, PickUpsRiseInTheirFontsWithOneSoundAndTakeThePickedItems)
{
	Field();
	FH().itemIcons = { { 2001, 71 } };
	TFightHum &f = Place(3, 10, 20);
	Send(ItemList({ { 2001, 10, 20 } }));
	Send(Picked(10, 20));
	f.PickupEffects[0] = { 25, 40, 40, 40 };
	f.PickupEffects[1] = { 66, 7, 7, 7 };
	f.ShowArrivalEffects();
	ASSERT_EQ(f.NumberList.size(), 2u);
	EXPECT_EQ(f.NumberList[0]->Text, "40");
	EXPECT_EQ(f.NumberList[0]->FontStyle, 8);
	EXPECT_EQ(f.NumberList[1]->Text, "7");
	EXPECT_EQ(f.NumberList[1]->FontStyle, 10);
	EXPECT_EQ(FH().sounds, std::vector<std::string> { "sound\\SEB0304.wav" });
	EXPECT_EQ(F().FieldItems.At(1).ItemId, 0);
	EXPECT_EQ(f.PickupEffects[0].Code, 0);
	// A record of another kind stays and shows nothing.
	f.PickupEffects[0] = { 30, 5, 0, 0 };
	f.ShowPickupEffects();
	EXPECT_EQ(f.PickupEffects[0].Code, 30);
	EXPECT_EQ(FH().sounds.size(), 1u);
}

TEST_F(FieldEventsTest, AMineEmptiesItsValueAndTellsTheChatOfTheLocalPlayersFighters)
{
	FH().npcNames = { { 10003, "Slime" } };
	struct Case {
		const char *name;
		std::uint32_t id;
		std::uint32_t owner;
		std::uint8_t kind;
		std::uint8_t mineKind;
		std::vector<std::string> chat;
	};
	const Case cases[] = {
		{ "the local player", kLocalId, 0, 1, 25, { "Heromineblowndamaged" } },
		{ "a partner", 10003, kLocalId, 4, 26, { "Slimemineblowndamaged" } },
		{ "a monster", 10003, 0, 7, 26, {} },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		FreeBattleField();
		Field();
		FH().chat.clear();
		TFightHum &f = Place(3, 10, 20, c.id, c.kind);
		f.OwnerId = c.owner;
		f.Name = "Hero";
		f.MineEffects[0] = { c.mineKind, 33, 10, 20 };
		f.ShowArrivalEffects();
		EXPECT_EQ(c.mineKind == 25 ? f.Hp : f.Sp, 0);
		EXPECT_EQ(c.mineKind == 25 ? f.Sp : f.Hp, c.mineKind == 25 ? 20 : 50);
		ASSERT_EQ(f.NumberList.size(), 1u);
		EXPECT_EQ(f.NumberList[0]->Text, "33");
		EXPECT_EQ(f.NumberList[0]->FontStyle, c.mineKind == 25 ? 8 : 9);
		EXPECT_EQ(f.HitFlash, 1);
		EXPECT_EQ(f.MineBlown, 1);
		EXPECT_NE(f.Light(FighterLight::KnockDown).FrameCount, 0);
		EXPECT_EQ(FH().captureAsks, std::vector<std::uint16_t> { static_cast<std::uint16_t>(c.id) });
		FH().captureAsks.clear();
		EXPECT_EQ(FH().chat, c.chat);
		EXPECT_EQ(f.MineEffects[0].Code, 0);
	}
}

TEST_F(FieldEventsTest, AMineOnAnEmptyCellWaitsForTheNextArrival)
{
	Field();
	TFightHum &f = Place(3, 10, 20);
	f.MineEffects[0] = { 25, 33, 12, 20 };
	f.ShowArrivalEffects();
	EXPECT_EQ(f.MineEffects[0].Code, 25);
	EXPECT_EQ(f.MineBlown, 0);
	f.MineEffects[0].A = 0;
	f.Hp = 50;
	f.BlowMines();
	EXPECT_EQ(f.Hp, 50); // no mine cell: nothing
}

// Record 2 blows as record 1 does, on record 1's cell, also when record 1 holds no kind.
TEST_F(FieldEventsTest, TheSecondMineRecordBlowsOnTheFirstRecordsCell)
{
	struct Case {
		const char *name;
		std::uint8_t first, second;
		std::vector<std::int32_t> fonts;
	};
	const Case cases[] = {
		{ "both records", 25, 26, { 8, 9 } },
		{ "record 2 alone", 0, 26, { 9 } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		FreeBattleField();
		Field();
		TFightHum &f = Place(3, 10, 20);
		f.MineEffects[0] = { c.first, 12, 10, 20 };
		f.MineEffects[1] = { c.second, 7, 0, 0 };
		f.BlowMines();
		EXPECT_EQ(f.Hp, c.first == 25 ? 0 : 50);
		EXPECT_EQ(f.Sp, 0);
		std::vector<std::int32_t> fonts;
		for (const auto &n : f.NumberList)
			fonts.push_back(n->FontStyle);
		EXPECT_EQ(fonts, c.fonts);
		EXPECT_EQ(f.MineBlown, 1);
		EXPECT_EQ(f.MineEffects[1].Code, 0);
	}
}

// The knock-down light sounds at its first frame; a victim drawn in its picture form (here a
// robot body) also falls with the light "S10136", 13 frames of 80 ms from frame 1.
TEST_F(FieldEventsTest, AMinesKnockDownSoundsAtOnceAndAPictureFormVictimFallsToo)
{
	struct Sounds : test::NeutralLightHost {
		std::vector<std::string> played;
		void PlaySound(std::string_view path) override { played.emplace_back(path); }
	} sounds;
	SetLightHost(&sounds);
	for (const bool robot : { false, true }) {
		SCOPED_TRACE(robot ? "robot form" : "plain figure");
		FreeBattleField();
		Field();
		sounds.played.clear();
		TFightHum &f = Place(3, 10, 20);
		f.RobotForm = robot ? 1 : 0;
		f.EquipSlotAt(12).ItemId = robot ? 19023 : 0;
		f.MineEffects[0] = { 25, 12, 10, 20 };
		f.BlowMines();
		TMLight &knock = f.Light(FighterLight::KnockDown);
		ASSERT_NE(knock.FrameCount, 0);
		knock.Draw(0, 0);
		EXPECT_EQ(sounds.played, std::vector<std::string> { "sound\\Seb0052.wav" });
		const TMLight &fall = f.Light(FighterLight::Fall);
		if (robot) {
			EXPECT_EQ(fall.Code, "S10136");
			EXPECT_EQ(fall.FrameCount, 13);
			EXPECT_EQ(fall.FirstFrame, 1);
			EXPECT_EQ(fall.Interval, 80);
		} else {
			EXPECT_EQ(fall.FrameCount, 0);
		}
	}
	SetLightHost(nullptr);
}

// ---- Field overlays.

// A flight starts at the fighter's cell and travels 0.36 pixels a millisecond; once there it
// is gone on the next update. The drawing shifts it by the view without moving it.
TEST_F(FieldEventsTest, AnItemFlightTravelsAtItsSpeedAndIsGoneAfterArriving)
{
	Field();
	TFightHum &f = Place(3, 10, 20);
	f.AddLightCell(10, 20, 2001);
	f.StartItemFlights();
	ASSERT_EQ(F().ItemFlights.size(), 1u);
	const TLight &l = *F().ItemFlights[0];
	const rFightCell &own = *F().Cell(10, 20);
	EXPECT_EQ(ScreenPoint(l.X, l.Y), ScreenPoint(own.CenterX, own.CenterY));
	EXPECT_EQ(l.Level, 255);
	clock.Advance(100);
	F().UpdateItemFlights();
	EXPECT_EQ(ScreenPoint(l.X, l.Y), ScreenPoint(own.CenterX, own.CenterY - 36));
	F().ScrollX = 30;
	F().ScrollY = 20;
	F().DrawItemFlights();
	EXPECT_EQ(ScreenPoint(l.X, l.Y), ScreenPoint(own.CenterX, own.CenterY - 36));
	clock.Advance(1000);
	F().UpdateItemFlights();
	EXPECT_EQ(ScreenPoint(l.X, l.Y), ScreenPoint(own.CenterX, own.CenterY - 100));
	ASSERT_EQ(F().ItemFlights.size(), 1u);
	F().UpdateItemFlights();
	EXPECT_TRUE(F().ItemFlights.empty());
}

// A fighter's waiting flights take off when its fallen state plays on and when it leaves the
// field.
TEST_F(FieldEventsTest, WaitingFlightsTakeOffWhenTheFighterLiesFallenOrLeaves)
{
	Field();
	TFightHum &fallen = Place(3, 10, 20);
	fallen.AddLightCell(12, 20, 2001);
	fallen.PoseOverride = 0;
	fallen.StepFallenState(false);
	EXPECT_EQ(F().ItemFlights.size(), 1u);
	EXPECT_TRUE(fallen.LightListA.empty());
	Place(4, 14, 20).AddLightCell(16, 20, 2001);
	F().RemoveFighter(4);
	F().Update(); // the leaver is freed when the frame's update ends
	ASSERT_EQ(F().ItemFlights.size(), 2u);
	EXPECT_EQ(F().ItemFlights[1]->TargetX, F().Cell(16, 20)->CenterX);
}

// A collapsed cell's splinter picture stands on the cell's point less the view, 10 pixels
// higher, frame after frame; each frame's picture is loaded once.
TEST_F(FieldEventsTest, ASplinterStandsTenPixelsAboveItsCellInTheView)
{
	Field();
	F().BattleMap = 59004;
	FH().battleState = 2;
	FH().pics = { { "splinter01", 41 }, { "splinter02", 42 } };
	F().ScrollX = 30;
	F().ScrollY = 20;
	const GridCell cell { 9, 17 };
	F().TrapGrid.At(cell.X, cell.Y) = 1;
	const ScreenPoint p = CellToScreen(cell.X, cell.Y);
	FH().loaded.clear();
	for (const std::int32_t pic : { 41, 42 }) {
		FH().drawn.clear();
		F().DrawCollapsedCells();
		ASSERT_EQ(FH().drawn.size(), 1u);
		EXPECT_EQ((std::array<std::int32_t, 3> { FH().drawn[0].pic, FH().drawn[0].x, FH().drawn[0].y }),
		    (std::array<std::int32_t, 3> { pic, p.X - 30, p.Y - 20 - 10 }));
	}
	EXPECT_EQ(FH().loaded, (std::vector<std::string> { "splinter01", "splinter02" }));
}

// No bars over a fighter playing its entry or one the field hides; a goal's kill target gets
// the goal mark with its bars.
TEST_F(FieldEventsTest, BarsLeaveOutEntriesAndHiddenFightersAndMarkAGoalsTarget)
{
	struct Case {
		const char *name;
		std::uint16_t action;
		bool hidden, goal;
		std::size_t bars, marks;
	};
	const Case cases[] = {
		{ "a plain fighter", 0, false, false, 1, 0 },
		{ "playing its entry", 38, false, false, 0, 0 },
		{ "hidden by the field", 0, true, false, 0, 0 },
		{ "a goal's kill target", 0, false, true, 1, 1 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		FreeBattleField();
		Field();
		FH().pics["Win_Target"] = 77;
		FH().bars.clear();
		FH().drawn.clear();
		TFightHum &f = Place(3, 10, 20, 10003);
		F().Actions->Action(3)->Kind = c.action;
		if (c.hidden) {
			F().HiddenFighterSlot = 3;
			F().HiddenFighterId = 10003;
		}
		if (c.goal) {
			F().GoalCount = 1;
			rBattleGoalRec &g = F().Goals[1];
			g.GoalKind = 2;
			g.SubKind = 2;
			g.Value = 1;
			g.TargetNpc = f.Id;
		}
		F().DrawFighterBars();
		EXPECT_EQ(FH().bars.size(), c.bars);
		EXPECT_EQ(static_cast<std::size_t>(std::count_if(FH().drawn.begin(), FH().drawn.end(),
		              [](const test::DrawnPic &d) { return d.pic == 77; })),
		    c.marks);
	}
}

} // namespace
} // namespace orvel
