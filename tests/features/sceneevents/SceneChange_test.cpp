// The scene change and what comes with it: the map's objects and dialogue box, the scene
// music by map, season and house, the stronghold title, the partner's level notice, the
// partner standing in the scene while it talks, and the spa trip waiting for the event.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EventWorldTest.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/SpriteCatalogue.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "rules/RulesTables.h"
#include "actors/ActorsTestKit.h"
#include "support/NeutralActorWorld.h"
#include "support/NeutralMovingHost.h"

namespace orvel {
namespace {

rSceneRec SceneRecord(std::uint16_t id, std::string music)
{
	rSceneRec r;
	r.Id = id;
	r.Name = "scene" + std::to_string(id);
	r.Music = std::move(music);
	return r;
}

rNpcRec NpcRecord(std::uint16_t id, std::uint16_t base)
{
	rNpcRec r;
	r.Id = id;
	r.Name = "npc" + std::to_string(id);
	r.BaseNpcId = base;
	return r;
}

class SceneChangeTest : public EventWorldTest {
protected:
	void SetUp() override
	{
		EventWorldTest::SetUp();
		tables.Scenes({ SceneRecord(10005, "BGM0001"), SceneRecord(10118, "BGM0002"), SceneRecord(60016, "BGM0003"),
		    SceneRecord(63600, "BGM0004"), SceneRecord(63253, ""), SceneRecord(63254, "") });
		// 501 is a partner's own record of the scene's NPC 500.
		tables.Npcs({ NpcRecord(500, 0), NpcRecord(501, 500), NpcRecord(600, 0) });
		Player->Name = "Hero";
	}
	// The active partner in slot 1, of the NPC record with that id.
	TFollowNpc &GivePartner(std::uint16_t npcId)
	{
		auto partner = std::make_unique<TFollowNpc>(1, 0);
		partner->Name = "Pal";
		partner->NpcTableIndex = FNpc->IndexOfId(npcId);
		Player->PartnerSlot[1] = std::move(partner);
		Player->ActivePartner = 1;
		Player->ActivePartnerId = 77;
		return *Player->PartnerSlot[1];
	}
	test::RulesTables tables;
};

TEST_F(SceneChangeTest, TheSceneMusicFollowsTheMapTheSeasonAndTheOverride)
{
	struct Case {
		std::uint16_t map;
		std::uint8_t christmas;
		const char *override;
		const char *played; // with the wait before it
	};
	for (const Case &c : { Case { 10005, 0, "", "200 Sound\\BGM0001.wav" }, Case { 10118, 0, "", "200 Sound\\BGM0002.wav" },
	         Case { 10118, 1, "", "200 Sound\\BGM0040.wav" }, Case { 10005, 1, "", "200 Sound\\BGM0001.wav" },
	         Case { 10005, 0, "BGM0007", "200 Sound\\BGM0007.wav" }, Case { 60016, 0, "", "200 Sound\\BGM0031.wav" } }) {
		host.music.clear();
		Player->MapNo = c.map;
		Player->ChristmasFlag = c.christmas;
		events.MusicOverride = c.override;
		events.PlaySceneMusic();
		EXPECT_EQ(host.music, (std::vector<std::string> { c.played })) << c.map << " " << int(c.christmas);
	}
	host.music.clear();
	Player->MapNo = 10001; // not in the scene table
	events.PlaySceneMusic();
	EXPECT_TRUE(host.music.empty());
}

TEST_F(SceneChangeTest, AHouseIsSilentOnceThenPlaysItsSongOrItsFloorsMusic)
{
	host.houseFlag = true; // an outdoor map clears the house's flag
	Player->MapNo = 10005;
	events.PlaySceneMusic();
	EXPECT_FALSE(host.houseFlag);
	host.music.clear();
	Player->MapNo = 63600;
	Player->HouseArea = 0;
	events.PlaySceneMusic();
	EXPECT_TRUE(host.music.empty());
	EXPECT_TRUE(host.houseFlag);
	events.PlaySceneMusic(); // the song file is missing: nothing
	EXPECT_TRUE(host.music.empty());
	host.filesExist = true;
	events.PlaySceneMusic();
	EXPECT_EQ(host.music, (std::vector<std::string> { "150 Sound\\BGM0047.wav" }));
	host.music.clear();
	Player->HouseArea = 2; // a floor with a map of its own plays the scene's music
	events.PlaySceneMusic();
	EXPECT_EQ(host.music, (std::vector<std::string> { "100 Sound\\BGM0004.wav" }));
}

TEST_F(SceneChangeTest, BelowMap10000ASceneChangeOnlyHidesReportsAndClearsTargets)
{
	Player->MapNo = 10005;
	Player->SetMarkFlag(339, 1);
	HumManage->Pointed.Active = HumManage->Chosen.Active = 1;
	events.NewMapNo = 9999;
	events.NewX = events.NewY = 100;
	events.OnSceneChanged();
	EXPECT_EQ(host.sent, (std::vector<std::string> { "24/5 0" }));
	EXPECT_EQ(HumManage->Pointed.Active, 0);
	EXPECT_EQ(HumManage->Chosen.Active, 0);
	EXPECT_EQ(host.hidden.size(), 9u);
	EXPECT_TRUE(host.calls.empty()); // no map, no camps, no dialogue box
	EXPECT_EQ(Player->MapNo, 10005);
	EXPECT_EQ(events.EventFileNo, 0);
}

TEST_F(SceneChangeTest, ASceneChangeLoadsItsMapPlacesThePlayerAndFreesTheCamps)
{
	Player->AutoWalking = 1;
	Player->Mining = 1;
	host.originX = 40;
	host.originY = 20;
	events.NewMapNo = 10005;
	events.NewX = 300;
	events.NewY = 260;
	events.OnSceneChanged();
	EXPECT_EQ(host.calls, (std::vector<std::string> { "map 10005 300,260", "clear camps", "hide dialogue" }));
	EXPECT_EQ(Player->MapNo, 10005);
	EXPECT_EQ(Player->MapX, 340);
	EXPECT_EQ(Player->MapY, 280);
	EXPECT_EQ(Player->WalkTargetX, 340);
	EXPECT_EQ(Player->CellX, 17);
	EXPECT_EQ(Player->CellY, 14);
	EXPECT_EQ(Player->AutoWalking, 0);
	EXPECT_EQ(Player->Mining, 0);
}

TEST_F(SceneChangeTest, TheActivePartnerComesAlongAndTheChangeIsTimed)
{
	TFollowNpc &partner = GivePartner(600);
	partner.Id = 77;
	partner.MapX = partner.MapY = 5000;
	partner.WalkStarted = 1;
	clock.Advance(250);
	const std::uint32_t now = clock.TickCount();
	events.NewMapNo = 10005;
	events.NewX = 300;
	events.NewY = 260;
	events.OnSceneChanged();
	// Partners stand a little way (under 30 pixels) from the player's new place.
	EXPECT_GE(partner.MapX, Player->MapX);
	EXPECT_LT(partner.MapX, Player->MapX + 30);
	EXPECT_GE(partner.MapY, Player->MapY);
	EXPECT_LT(partner.MapY, Player->MapY + 30);
	EXPECT_EQ(partner.WalkStarted, 0);
	EXPECT_EQ(events.LastMapChangeTick, now);
}

TEST_F(SceneChangeTest, AStrongholdPutsThePlayerAtItsFixedPointWhateverTheServerSent)
{
	host.originX = 60;
	for (const auto &[x, y] : { std::pair { 100, 200 }, std::pair { 0, 0 }, std::pair { 1500, 900 } }) {
		host.calls.clear();
		Player->MapNo = 10005;
		events.NewMapNo = 63252;
		events.NewX = x;
		events.NewY = y;
		events.OnSceneChanged();
		EXPECT_EQ(host.calls.front(), "map 11197 562,535");
		EXPECT_EQ(Player->MapNo, 63252);
		EXPECT_EQ(Player->MapX, 60 + 562) << x;
		EXPECT_EQ(Player->MapY, 535) << y;
	}
}

TEST_F(SceneChangeTest, HousesSetUpTheirObjectsOnlyInAreasWithoutAMapOfTheirOwn)
{
	struct Case {
		std::uint8_t area;
		const char *map;
		bool objects;
	};
	for (const Case &c : { Case { 0, "map 10000 592,619", true }, Case { 6, "map 10000 592,619", true },
	         Case { 2, "map 10081 592,619", false }, Case { 7, "map 10084 592,619", false } }) {
		host.calls.clear();
		Player->HouseArea = c.area;
		events.NewMapNo = 63501;
		events.NewX = 592;
		events.NewY = 619;
		events.OnSceneChanged();
		EXPECT_EQ(host.calls.front(), c.map) << int(c.area);
		EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "house objects"), c.objects ? 1 : 0) << int(c.area);
	}
}

TEST_F(SceneChangeTest, TheHousesLowerAreasPlayEventFile10000AndTheUpperOnes10186)
{
	for (const auto &[area, file] : { std::pair { 0, "10000" }, std::pair { 1, "10000" }, std::pair { 5, "10186" },
	         std::pair { 6, "10186" }, std::pair { 2, "10081" } }) {
		Player->HouseArea = static_cast<std::uint8_t>(area);
		EXPECT_EQ(events.EventFileNameOf(63600), file) << area;
	}
	EXPECT_EQ(events.EventFileNameOf(63253), "11197"); // a stronghold plays its base scene
}

// A title still playing from the scene before stops first: when a scene's title is shown
// (whether it has a picture, a text or nothing at all) and when a scene's events load.
TEST_F(SceneChangeTest, ANewTitleOrSceneStopsTheTitleStillPlaying)
{
	rSceneRec titled = SceneRecord(10118, "BGM0002");
	titled.TitlePic1 = 3;
	tables.Scenes({ SceneRecord(10005, "BGM0001"), titled });
	struct Case {
		std::uint16_t map;
		std::vector<std::string> titles;
	} cases[] = {
		{ 10118, { "hide", "T3" } },
		{ 10005, { "hide" } }, // no picture and no text
		{ 12345, { "hide" } }, // not in the scene table
	};
	for (const Case &c : cases) {
		host.titles.clear();
		events.ShowSceneTitle(c.map);
		EXPECT_EQ(host.titles, c.titles) << c.map;
	}
	host.titles.clear();
	events.NewMapNo = 10005;
	events.OnSceneChanged();
	EXPECT_EQ(host.titles, std::vector<std::string> { "hide" });
}

TEST_F(SceneChangeTest, AStrongholdIsTitledByItsHoldingGuild)
{
	const std::string label = "\xAD\x78\xB9\xCE\xBE\xDA\xC2\x49";
	struct Case {
		std::uint16_t map, ownPlace;
		std::string owner;
	};
	for (const Case &c : { Case { 63253, 63253, "Own" }, Case { 63253, 63254, "Ally" }, Case { 63254, 0, "" } }) {
		host.notices.clear();
		host.ownStronghold = c.ownPlace;
		events.ShowSceneTitle(c.map);
		EXPECT_EQ(events.PlaceOwnerName, c.owner) << c.map;
		EXPECT_EQ(HumManage->SceneName, c.owner + label);
		EXPECT_EQ(host.notices, (std::vector<std::string> { c.owner + label }));
	}
}

TEST_F(SceneChangeTest, APartnersLevelNoticeNeedsAnActivePartner)
{
	events.RevEventNotice(7, 12, 0);
	EXPECT_TRUE(host.notices.empty());
	EXPECT_TRUE(host.calls.empty());
	GivePartner(600);
	events.RevEventNotice(7, 12, 0);
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Pal leveled to12 LV" }));
	EXPECT_EQ(host.calls, (std::vector<std::string> { "sound sound\\wav0153.wav" }));
}

TEST_F(SceneChangeTest, EventNoticesByCode)
{
	const std::string legion = "\xAD\x78\xB9\xCE";
	struct Case {
		std::uint8_t code;
		std::int32_t v;
		std::string notice; // empty: none
	} cases[] = { { 1, 30, "EXP gained 30pts" }, { 2, 0, "Reg. success" }, { 2, 3, "Reg. failed" },
		{ 2, 4, "Reg. failed" }, { 2, 5, "Server is busy, try again" }, { 2, 0x101, "Teammate already registered for TGC" },
		{ 3, 3, "Can't cancel, unlike prev member" }, { 3, 5, "Cancel deal" }, { 4, 0, "TGC register ended" },
		{ 5, 9, "Hero leveled to9 LV" }, { 6, 0, "Max LV reached" }, { 8, -2, "Got Exploit -2pts" },
		{ 10, 4, legion + "Got Exploit  4pts" }, { 11, 4, "" } };
	for (const Case &c : cases) {
		host.notices.clear();
		events.RevEventNotice(c.code, c.v, 0);
		EXPECT_EQ(host.notices, c.notice.empty() ? std::vector<std::string> {} : std::vector<std::string> { c.notice })
		    << int { c.code } << "/" << c.v;
	}
	// The name and the fixed words are cut together before the value.
	Player->Name = std::string(30, 'n');
	host.notices.clear();
	events.RevEventNotice(5, 9, 0);
	EXPECT_EQ(host.notices, (std::vector<std::string> { std::string(28, 'n') + "9 LV" }));
	// A two-byte character across the cut goes whole, never its lead byte alone.
	Player->Name = "n";
	for (int k = 0; k < 14; ++k)
		Player->Name += "\xAD\x78";
	host.notices.clear();
	events.RevEventNotice(5, 9, 0);
	EXPECT_EQ(host.notices, (std::vector<std::string> { Player->Name.substr(0, 27) + "9 LV" }));
}

TEST_F(SceneChangeTest, TheTreasureHopRisesFallsAndLands)
{
	TMapNpc &npc = MapNpc.Make(3);
	events.StartTreasure(1, 3);
	events.StartTreasure(1, 4); // a second start while one runs is ignored
	std::vector<std::int32_t> lifts;
	for (int frame = 0; frame < 8; ++frame) {
		events.UpdateTreasure();
		lifts.push_back(npc.Lift);
	}
	EXPECT_EQ(lifts, (std::vector<std::int32_t> { -10, -20, -30, -40, -50, -40, -20, 0 }));
	EXPECT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(events.TreasureFlag, 0);
	EXPECT_EQ(events.TreasureLights[1].Light.Active, 1);
	EXPECT_EQ(events.TreasureLights[1].Kind, 0);
	// Slot 0 ends at once and reports.
	host.sent.clear();
	events.StartTreasure(1, 0);
	events.UpdateTreasure();
	EXPECT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(events.TreasureFlag, 0);
}

TEST_F(SceneChangeTest, ASeventhTreasureLightReplacesTheLongestRunning)
{
	for (std::int32_t s = 1; s <= 6; ++s) {
		events.ShowTreasureLight(10 * s, 0, 0, 0);
		events.TreasureLights[static_cast<std::size_t>(s)].Light.FrameStep = s == 4 ? 9 : 2;
	}
	EXPECT_EQ(events.TreasureLights[6].X, 60);
	events.ShowTreasureLight(70, 5, 0, 0);
	EXPECT_EQ(events.TreasureLights[4].X, 70);
	EXPECT_EQ(events.TreasureLights[4].Y, 5);
	// On a tie the lowest slot goes.
	for (std::size_t s = 1; s <= 6; ++s)
		events.TreasureLights[s].Light.FrameStep = 3;
	events.ShowTreasureLight(80, 0, 0, 0);
	EXPECT_EQ(events.TreasureLights[1].X, 80);
}

TEST_F(SceneChangeTest, APartnerTalkingInTheSceneHidesUntilTheEventEnds)
{
	auto role = std::make_unique<TRole>();
	role->EventCount = 1;
	events.Scene.Roles[1] = std::move(role);
	events.Scene.NpcCount = 1;
	MapNpc.Make(1).Id = 500;
	HumManage->Chosen = { 1, 1501, 1, 3 };
	struct Case {
		std::uint16_t partnerNpc;
		std::uint8_t shownWhileTalking;
	};
	for (const Case &c : { Case { 501, 0 }, Case { 600, 1 } }) {
		TFollowNpc &partner = GivePartner(c.partnerNpc);
		events.EventRunning = events.WaitingServer = 0;
		events.ClickNpc();
		EXPECT_EQ(partner.Shown, c.shownWhileTalking) << c.partnerNpc;
		events.EndEvent();
		EXPECT_EQ(partner.Shown, 1);
		EXPECT_EQ(HumManage->Chosen.Active, 1); // the same map keeps the target
	}
	events.ClickNpc();
	Player->MapNo = 10005; // the event took the player elsewhere
	events.EndEvent();
	EXPECT_EQ(HumManage->Chosen.Active, 0);
}

// A walk grid of 20-pixel cells, all free until marked.
class GridWorld : public test::NeutralActorWorld {
public:
	std::int32_t WalkEntry(std::int32_t c, std::int32_t r) const override
	{
		const auto it = cells.find({ c, r });
		return it != cells.end() ? it->second : 0;
	}
	void SetWalkEntry(std::int32_t c, std::int32_t r, std::uint8_t v) override { cells[{ c, r }] = v; }
	std::map<std::pair<std::int32_t, std::int32_t>, std::uint8_t> cells;
};

// Random draws at the top of their range; one slot keeps its cells.
class EdgeMovingHost : public test::NeutralMovingHost {
public:
	std::int32_t RandomBelow(std::int32_t n) override { return n > 0 ? n - 1 : 0; }
	bool NpcStays(std::int32_t slot) const override { return slot == staySlot; }
	std::int32_t staySlot = -1;
};

class SceneNpcsTest : public SceneChangeTest {
protected:
	void SetUp() override
	{
		SceneChangeTest::SetUp();
		SetActorWorld(&grid);
		SetMovingHost(&moving);
	}
	void TearDown() override
	{
		SetMovingHost(nullptr);
		SetActorWorld(nullptr);
		SceneChangeTest::TearDown();
	}
	TRole &Role(std::int32_t slot, std::uint8_t moveKind)
	{
		auto role = std::make_unique<TRole>();
		role->Id = 600;
		role->MoveKind = moveKind;
		TRole &r = *role;
		events.Scene.Roles[static_cast<std::size_t>(slot)] = std::move(role);
		events.Scene.NpcCount = std::max(events.Scene.NpcCount, slot);
		return r;
	}
	GridWorld grid;
	EdgeMovingHost moving;
};

// Loading a scene lists its type-10 NPCs, in slot order, for their own flat pass; the
// list of the scene before goes.
TEST_F(SceneNpcsTest, TheScenesFlatNpcsAreListedForTheirOwnPass)
{
	rNpcRec flat = NpcRecord(700, 0);
	flat.Type = 10;
	rNpcRec standing = NpcRecord(701, 0);
	standing.Type = 9;
	tables.Npcs({ flat, standing, NpcRecord(600, 0) });
	FlatNpcList.fill(0);
	FlatNpcList[1] = 9;
	FlatNpcList[2] = 8;
	FlatNpcList[3] = 7;
	const std::vector<std::uint16_t> ids { 700, 701, 600, 700 };
	for (std::size_t i = 1; i <= ids.size(); ++i) {
		auto role = std::make_unique<TRole>();
		role->Id = ids[i - 1];
		events.Scene.Roles[i] = std::move(role);
	}
	events.Scene.NpcCount = static_cast<std::int32_t>(ids.size());
	events.LoadSceneEvents();
	EXPECT_EQ(FlatNpcList[1], 1);
	EXPECT_EQ(FlatNpcList[2], 4);
	EXPECT_EQ(FlatNpcList[3], 0);
	FlatNpcList.fill(0);
}

// NPC 38021 takes its fixed drawing values (half width under scale state 172) as the scene
// loads; another NPC keeps the normal ones.
TEST_F(SceneNpcsTest, Npc38021TakesItsFixedLookValues)
{
	tables.Npcs({ NpcRecord(38021, 0), NpcRecord(600, 0) });
	Role(1, 1).Id = 38021;
	Role(2, 1);
	events.LoadSceneEvents();
	ASSERT_NE(MapNpc.At(1), nullptr);
	ASSERT_NE(MapNpc.At(2), nullptr);
	EXPECT_EQ(MapNpc.At(1)->DrawScaleX, 5);
	EXPECT_EQ(MapNpc.At(1)->ScaleStateByte, 172);
	EXPECT_EQ(MapNpc.At(2)->DrawScaleX, 10);
	EXPECT_EQ(MapNpc.At(2)->ScaleStateByte, 0);
}

// A scene NPC on a mount takes it (its motions then ridden ones); a standing NPC starts its
// stand at a random frame below its stand's frame count, frame 0 when the stand has none.
TEST_F(SceneNpcsTest, ScenesNpcsRideTheirMountsAndStandOutOfStep)
{
	test::FixtureSpriteSet figures; // action 1000: NPC 600's figure, four frames standing facing down
	figures.Actions.resize(1);
	for (int f = 0; f < 4; ++f)
		figures.Actions[0].Strips[12].push_back(test::FixtureFrame::Solid(4, 4, 20));
	test::WriteSpriteFiles(tables.Dir(), "001", figures);
	test::MakeCatalogue();
	struct Case {
		const char *what;
		std::uint8_t moveKind, mountFlag;
		std::uint16_t mountWord;
		std::int32_t draw;
		std::uint8_t mounted, frame, motionGroup;
	} cases[] = {
		{ "standing", 1, 0, 0, 2, 0, 2, 8 },
		{ "standing, the last frame", 1, 0, 0, 9, 0, 3, 8 },
		{ "walking its route", 4, 0, 0, 2, 0, 0, 8 },
		{ "riding", 1, 1, 501, 2, 1, 0, 18 }, // the ridden stand has no frames
	};
	for (const Case &c : cases) {
		host.randomDraw = c.draw;
		TRole &r = Role(1, c.moveKind);
		r.MountFlag = c.mountFlag;
		r.MountWord = c.mountWord;
		events.LoadSceneEvents();
		const TMapNpc *npc = MapNpc.At(1);
		ASSERT_NE(npc, nullptr) << c.what;
		EXPECT_EQ(npc->Mounted, c.mounted) << c.what;
		EXPECT_EQ(npc->Horse != nullptr ? npc->Horse->NpcId : 0, c.mountWord) << c.what;
		EXPECT_EQ(npc->FrameNo, c.frame) << c.what;
		EXPECT_EQ(THuman::MotionGroup(npc->Motion), c.motionGroup) << c.what;
		MapNpc.FreeAll();
	}
	FreeSpriteSets();
}

// The roles, doors and mines free the events they name as the scene goes: an event two of
// them name is freed by the first, and the second finds the count too low for it.
TEST_F(SceneChangeTest, AnEventTwoOwnersNameIsFreedOnceAndTheSecondSaysWrongNumber)
{
	struct Case {
		const char *what;
		std::uint8_t doorEvent; // the event the door names; the role names event 1
		std::size_t boxes;
	} cases[] = { { "each its own", 2, 0 }, { "one shared", 1, 1 } };
	for (const Case &c : cases) {
		host.boxes.clear();
		TEventCatalogue &scene = events.Scene;
		for (std::uint8_t e = 1; e <= 2; ++e) {
			scene.Events[e] = std::make_unique<TEvent>();
			scene.EventSlotOf[e] = e;
		}
		scene.EventCount = c.doorEvent == 1 ? 1 : 2;
		scene.Roles[1] = std::make_unique<TRole>();
		scene.Roles[1]->EventNos[1] = 1;
		scene.Roles[1]->EventCount = 1;
		scene.NpcCount = 1;
		scene.Doors[1] = std::make_unique<TDoor>();
		scene.Doors[1]->EventNos[1] = c.doorEvent;
		scene.Doors[1]->EventCount = 1;
		scene.DoorCount = 1;
		events.ResetSceneEvents();
		EXPECT_EQ(host.boxes, std::vector<std::string>(c.boxes, "Wrong number")) << c.what;
		EXPECT_EQ(scene.Events[1], nullptr) << c.what;
		EXPECT_EQ(scene.Events[2], nullptr) << c.what;
		EXPECT_EQ(scene.Doors[1], nullptr) << c.what;
	}
}

// A wanderer's route starts at its box's corner and fills 29 points inside the box.
TEST_F(SceneNpcsTest, AWanderersRouteStartsAtItsCornerWithTwentyNinePointsInItsBox)
{
	host.originX = 40;
	host.originY = 20;
	TRole &r = Role(1, 3);
	r.Waypoints[1] = { 100, 200 };
	r.Waypoints[2] = { 30, 50 };
	events.LoadSceneEvents();
	const TMapNpc *npc = MapNpc.At(1);
	ASSERT_NE(npc, nullptr);
	EXPECT_EQ(npc->RouteLength, 30);
	EXPECT_EQ(npc->Route[1].X, 140);
	EXPECT_EQ(npc->Route[1].Y, 220);
	for (std::size_t i = 2; i <= 30; ++i) {
		EXPECT_EQ(npc->Route[i].X, 169) << i;
		EXPECT_EQ(npc->Route[i].Y, 269) << i;
	}
	EXPECT_EQ(npc->Route[31].X, 0);
}

// A present standing NPC takes its ground cells as the scene loads, unless it is absent,
// keeps its cells by its event record, or does not stand.
TEST_F(SceneNpcsTest, APresentStandingNpcTakesItsCellsAsTheSceneLoads)
{
	struct Case {
		const char *name;
		std::uint8_t moveKind;
		std::uint8_t absent;
		bool stays;
		bool marked;
	};
	for (const Case &c : { Case { "present", 1, 0, false, true }, Case { "absent", 1, 1, false, false },
	         Case { "stays", 1, 0, true, false }, Case { "area", 5, 0, false, false } }) {
		grid.cells.clear();
		events.ResetSceneEvents();
		TRole &r = Role(1, c.moveKind);
		r.HomeX = 105;
		r.HomeY = 205;
		r.StateA = c.absent;
		moving.staySlot = c.stays ? 1 : -1;
		events.LoadSceneEvents();
		EXPECT_EQ((grid.WalkEntry(6, 10) & 4) != 0, c.marked) << c.name;
		EXPECT_EQ((grid.WalkEntry(6, 11) & 4) != 0, c.marked) << c.name;
	}
}

TEST_F(SceneChangeTest, ASpaTripWaitsForItsMapAndItsRequestForTheEventsEnd)
{
	auto door = std::make_unique<TDoor>();
	door->Left = door->Top = 300;
	door->Width = door->Height = 40;
	door->EventCount = 1;
	events.Scene.Doors[1] = std::move(door);
	events.Scene.DoorCount = 1;
	Player->MapX = Player->MapY = 310;
	Player->MapNo = 10005;
	host.spaMap = 11034;
	events.CheckDoors();
	EXPECT_TRUE(host.sent.empty());
	EXPECT_EQ(host.spaMap, 11034);
	Player->MapNo = 11034;
	events.CheckDoors();
	EXPECT_EQ(host.sent, (std::vector<std::string> { "20/4 0" }));
	EXPECT_EQ(host.spaMap, 0);
	host.calls.clear();
	events.EndEvent();
	EXPECT_EQ(host.calls, (std::vector<std::string> { "spa request" }));
}

} // namespace
} // namespace orvel
