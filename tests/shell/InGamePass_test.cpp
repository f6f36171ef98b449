// The in-game frame pass: its fixed order, the covered screen with and without a
// transition, a story scene, the end of a battle starting its exit transition, a
// minimised window, and the hiding of the main interface; plus the ambience file names.
#include <memory>

#include "BattleFieldTestSupport.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/sceneevents/EventHost.h"
#include "WorldTestSupport.h"
#include "actors/ActorWorld.h"
#include "actors/SceneHost.h"
#include "battle/FakeFightManageHost.h"
#include "battle/FightAutoHost.h"
#include "battle/Fivra_BattleGround.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "battle/TFightManage.h"
#include "features/events/Yorva_AVG.h"
#include "features/travel/Fivra_StarSystem.h"
#include "features/travel/Jarvo_MapFrame.h"
#include "hud/HudWorld.h"
#include "hud/Jarvo_SystemForm.h"
#include "platform/AppState.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "rules/LevelUpAndChecks.h"
#include "rules/PlayerFrameEffects.h"
#include "shell/CharacterStart.h"
#include "shell/FrameEffects.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldScene.h"
#include "sound/Pulvi_sound.h"
#include "support/FakeAvgHost.h"
#include "support/FixtureEventDoor.h"
#include "support/FixtureSound.h"
#include "support/SportProbe.h"
#include "support/NeutralBattleHosts.h"
#include "support/NeutralSceneHost.h"
#include "ui/Jarvo_UI_Form.h"
#include "world/Kestu_Map.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

// The character scene's passes, noted among the world's steps by the first question each
// asks the scene.
class ScenePassProbe final : public orvel::test::NeutralSceneHost {
public:
	explicit ScenePassProbe(std::vector<std::string> &calls_)
	    : calls(calls_)
	{
	}
	void GroundItemsPresent(std::vector<SceneGroundItemSlot> &out) const override
	{
		calls.emplace_back("BuildDrawList");
		out.clear();
	}
	void SceneStep(std::string_view name) override
	{
		if (name == "ClearWarNpcSlots") calls.emplace_back("DrawCharacterScene");
	}
	bool OverlayBlocked() const override
	{
		calls.emplace_back("LateCharacterPass");
		return true;
	}
	void StepPlayerEffects(std::int32_t) override { calls.emplace_back("PlayerMinimisedStep"); }
	std::vector<std::string> &calls;
};

class InGamePassTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		CreateBare();
		FCtrl->InGame = 1;
		SetSceneHost(&probe);
		world.calls.clear();
	}
	void TearDown() override { SetSceneHost(nullptr); }
	// The local player on side 1 at cell (3, 14), 100 HP, as the acting fighter; its slot.
	static std::int32_t AddActingLocalFighter(TFightField &field)
	{
		FighterValues v;
		v.MaxHp = v.Hp = 100;
		v.Level = 1;
		v.Side = 1;
		std::uint8_t entry = 1;
		const std::int32_t me = field.AddFighter(LocalPlayer(), 3, 14, 0, true, v, entry);
		if (me > 0) field.ActingSlot = me;
		return me;
	}
	// withGame: a minigame runs whose hooks record themselves.
	void Pass(bool withGame = false)
	{
		world.calls.clear();
		// The characters' steps run before the minigame's frame: the pointed target
		// cleared and every character updated.
		test::MarkSceneReady(1);
		HumManage->ShowCharacters = 1;
		HumManage->SetPointedTarget(7);
		LocalPlayer().LastMoveTick = 1;
		charactersStepped = false;
		test::SportProbe sport(world.calls);
		if (withGame) sport.Run(9);
		SportRow row;
		row.create = [](const SportStart &) { return std::make_unique<TBaseSport>(); };
		row.update = [this](TBaseSport &) {
			world.calls.emplace_back("MinigameFrame");
			charactersStepped = HumManage->Pointed.Active == 0 && LocalPlayer().LastMoveTick != 1;
		};
		row.draw = [this](TBaseSport &) { world.calls.emplace_back("MinigameDraw"); };
		row.drawOver = [this](TBaseSport &) { world.calls.emplace_back("MinigameLateStep"); };
		sport.manage.Games().Register(9, std::move(row));
		form->InGamePass();
	}
	bool charactersStepped = false;
	bool InOrder(std::initializer_list<std::string_view> names) const
	{
		std::size_t last = 0;
		for (std::string_view name : names) {
			const std::size_t at = world.At(name);
			if (at >= world.calls.size() || at < last) return false;
			last = at;
		}
		return true;
	}
	test::WorldRecorder world;
	ScenePassProbe probe { world.calls };
};

TEST_F(InGamePassTest, TheSceneStepsRunInTheirOrder)
{
	world.Set(WorldValue::IdleTalkOn, 1);
	// The player's own timed steps run in the pass: an old use lock lifts.
	PlayerFrameEffects().LockItemUse(platform::TickCount() - 2000);
	Pass(true);
	EXPECT_TRUE(charactersStepped);
	EXPECT_EQ(PlayerFrameEffects().UseLockOn, 0);
	PlayerFrameEffects() = {};
	EXPECT_TRUE(InOrder({ "MinigameFrame",
	    "BuildDrawList", "DrawCharacterScene", "WorldPlayerPass", "MinigameDraw",
	    "NpcIdleTalkStep", "LateCharacterPass", "MinigameLateStep" }));
}

TEST_F(InGamePassTest, AKeptLevelUpShowsOnceNoEventKeepsTheManagerBusy)
{
	PlayerLevelUp().Keep("Level 12", true, 0);
	TEventManage events(false);
	EventManage = &events;
	events.EventRunning = 1;
	Pass();
	EXPECT_EQ(PlayerLevelUp().LevelUpPending, 1);
	events.EventRunning = 0;
	Pass();
	EXPECT_EQ(PlayerLevelUp().LevelUpPending, 0);
	EXPECT_EQ(LocalPlayer().OverlayEffect, "LevelUP");
	EventManage = nullptr;
}

TEST_F(InGamePassTest, ACoveredScreenKeepsItsFrozenPictureOrDrawsNothingUnderATransition)
{
	std::fill(form->StillBuffer.begin(), form->StillBuffer.end(), std::uint16_t { 0x7777 });
	form->TransCovered = 1;
	Pass();
	EXPECT_FALSE(world.Saw("BuildDrawList")); // no map scene
	EXPECT_FALSE(world.Saw("LateCharacterPass"));
	// The frozen picture is what the frame presents.
	EXPECT_EQ(form->SurfaceBuffer[1234], 0x7777);
	Fivra_TBattleGround &ground = EnterBattleGround();
	form->SetTransition(3);
	form->TransCovered = 1;
	Pass();
	EXPECT_FALSE(world.Saw("BuildDrawList"));
	EXPECT_EQ(ground.MusicStarted, 0); // the backdrop is not drawn under a transition
	// With the battle field and no transition: the battle scene.
	form->TransKind = 0;
	test::TestBattleField field;
	field.Field().ScrollDir = 2; // the scene step scrolls the field
	Player->FightState = 1;
	TJarvo_MapFrame frame;
	BattleMapFrame = &frame;
	Pass();
	EXPECT_NE(field.Field().FrameStamp, 0.0); // the field's update ran
	EXPECT_EQ(field.Field().ScrollX, 40);
	EXPECT_EQ(ground.MusicStarted, 1); // the battle ground drew its backdrop
	FreeBattleGround();
	EXPECT_TRUE(frame.Visible); // the battle's minimap frame
	BattleMapFrame = nullptr;
	EXPECT_EQ(FCtrl->BattleSceneFlag, 0);
}

// The hot-key bar's battle questions read the field: the acting fighter's command flag, the
// fighters in slot order, an item command from the fighter's own cell that ends its turn,
// and the capture check's reads.
TEST_F(InGamePassTest, TheHotKeyBarReadsTheFieldAndEndsTheActingFightersTurn)
{
	LocalPlayer().Id = 501;
	HudWorld &hud = Hud();
	EXPECT_FALSE(hud.ActingFighterActed()); // no field
	EXPECT_TRUE(hud.BattleFighters().empty());
	test::TestBattleField battle;
	TFightField &field = battle.Field();
	const std::int32_t me = AddActingLocalFighter(field);
	ASSERT_GT(me, 0);
	EXPECT_FALSE(hud.ActingFighterActed());
	EXPECT_FALSE(hud.ActingFighterInSafeArea());
	const std::vector<HudWorld::HotKeyFighter> fighters = hud.BattleFighters();
	ASSERT_GE(fighters.size(), static_cast<std::size_t>(me));
	const HudWorld::HotKeyFighter &mine = fighters[static_cast<std::size_t>(me - 1)];
	EXPECT_EQ(mine.Id, static_cast<std::int32_t>(LocalPlayer().Id));
	EXPECT_EQ(mine.Side, 1);
	EXPECT_EQ(mine.Hp, 100);
	EXPECT_FALSE(mine.OtherPlayerBusy);

	hud.CommandFromActingFighterCell();
	EXPECT_EQ(field.CommandCellX, 3);
	EXPECT_EQ(field.CommandCellY, 14);
	EXPECT_TRUE(hud.ActingFighterActed());
	hud.EndActingFighterTurn();
	EXPECT_EQ(field.Fighter(me).Commanded, 1);
	// The capture check's tool and aimed fighter.
	field.ActingSlot = me;
	field.Fighter(me).LookSlotAt(6).ItemId = 19002;
	EXPECT_EQ(ActorsWorld().ActingFighterCaptureItem(), 19002);
	EXPECT_EQ(ActorsWorld().FighterIdAt(static_cast<std::uint8_t>(me)), static_cast<std::int64_t>(LocalPlayer().Id));
	EXPECT_EQ(ActorsWorld().FighterIdAt(99), -1);
}

// The hot-key bar's seal and skill questions: the acting fighter's two status bytes, and the
// field's own consumable check, which refuses a glaze skill with no glaze in the bag and says so.
TEST_F(InGamePassTest, TheHotKeyBarAsksTheActingFighterAboutSealsAndTheFieldAboutConsumables)
{
	LocalPlayer().Id = 501;
	HudWorld &hud = Hud();
	EXPECT_FALSE(hud.ActingFighterHasStatus(182)); // no field: nothing sealed, nothing refused
	EXPECT_TRUE(hud.BattleSkillConsumableOk(12512));
	EXPECT_FALSE(hud.BattleRefusesSkill(12512));
	EXPECT_FALSE(hud.BattleSkillUsableNow(12512)); // nor an actor to use it
	test::TestBattleField battle;
	TFightField &field = battle.Field();
	const std::int32_t me = AddActingLocalFighter(field);
	ASSERT_GT(me, 0);
	struct Case {
		std::uint8_t Second, Third, Asked;
		bool Has;
	};
	for (const Case &c : { Case { 182, 0, 182, true }, Case { 0, 178, 178, true }, Case { 181, 0, 178, false },
	         Case { 0, 0, 181, false }, Case { 182, 0, 178, false } }) {
		field.Fighter(me).Statuses[1].Code = c.Asked; // not one of the two status bytes
		field.Fighter(me).Statuses[2].Code = c.Second;
		field.Fighter(me).Statuses[3].Code = c.Third;
		EXPECT_EQ(hud.ActingFighterHasStatus(c.Asked), c.Has) << int(c.Second) << " " << int(c.Third);
	}
	ASSERT_NE(FightAuto, nullptr);
	EXPECT_TRUE(hud.BattleSkillConsumableOk(10001));
	EXPECT_TRUE(battle.host.notices.empty());
	EXPECT_FALSE(hud.BattleSkillConsumableOk(12512));
	ASSERT_EQ(battle.host.notices.size(), 1U);
	EXPECT_EQ(battle.host.notices[0], "Cant use without water glaze");
}

// The function bar's map question and the team menu's member ids read the local player.
TEST_F(InGamePassTest, TheHudReadsTheMapKindAndTheTeamMembersOfTheLocalPlayer)
{
	HudWorld &hud = Hud();
	for (const auto &[map, folded] : { std::pair<std::uint16_t, bool> { 61001, true }, { 61501, true }, { 10504, true },
	         { 10506, true }, { 61502, false }, { 10701, false } }) {
		LocalPlayer().MapNo = map;
		EXPECT_EQ(hud.OnCityOrCastleEditMap(), folded) << map;
	}
	EXPECT_TRUE(hud.TeamMemberIds().empty());
	LocalPlayer().TeamMember[0].Id = 7;
	LocalPlayer().TeamMember[2].Id = 9;
	EXPECT_EQ(hud.TeamMemberIds(), (std::vector<std::int32_t> { 7, 9 }));
}

// The hot-key bar's questions (a link's removal, the escape items, the victory medal) are the
// main dialogue box's; its OK runs the bar's answer.
TEST_F(InGamePassTest, TheHotKeyBarsQuestionsGoToTheMainDialogueBox)
{
	HudWorld &hud = Hud();
	int oks = 0, cancels = 0;
	hud.Ask(
	    "no box", [&] { ++oks; }, [&] { ++cancels; }); // without the box nothing is asked
	auto box = std::make_unique<TJarvo_TalkMsgFormPlus>(nullptr);
	TalkBoxes().MainDialogue = box.get();
	hud.Ask(
	    "Want to use #RVictory Medal/#R to win?", [&] { ++oks; }, [&] { ++cancels; });
	EXPECT_TRUE(box->Visible);
	box->ClickOk();
	EXPECT_EQ(oks, 1);
	EXPECT_EQ(cancels, 0);
	TalkBoxes().MainDialogue = nullptr;
}

TEST_F(InGamePassTest, AStorySceneReplacesTheMapSceneAndPresentsItself)
{
	test::FakeAvgHost host;
	host.Pictures["bgp4"] = 9;
	TAvgManage story(host);
	AvgManage = &story;
	story.StartStory(4, 0);
	story.ShowPlayerActor(0, 2, false, 0);
	TJarvo_Form &status = AddWindow("Jarvo_MainStatus", true);
	Pass();
	EXPECT_FALSE(world.Saw("DrawCharacterScene"));
	EXPECT_TRUE(host.Saw("background 9 at -32,-40"));
	EXPECT_TRUE(host.Saw("draw 2 at 400,571 motion 3/0 pose 0"));
	EXPECT_TRUE(world.Saw("InterfaceHideStep"));
	EXPECT_FALSE(status.Visible); // the main interface is hidden for it
	AvgManage = nullptr;
}

TEST_F(InGamePassTest, TheEndOfABattleStartsItsExitTransitionWithTheEndRoutine)
{
	auto field = std::make_unique<test::TestBattleField>();
	test::FakeFightManageHost manageHost;
	TFightManage manage(manageHost);
	FightManage = &manage;
	manage.TransitionKind = 4;
	FCtrl->HoldFlag = 1;
	FCtrl->BattleSceneFlag = 1;
	Pass();
	EXPECT_TRUE(world.Saw("ClearBattleEntered"));
	EXPECT_EQ(FCtrl->HoldFlag, 0);
	EXPECT_EQ(FCtrl->BattleSceneFlag, 0);
	EXPECT_EQ(form->TransKind, 4);
	EXPECT_FALSE(manageHost.Called("FreeGround"));
	field.reset();
	for (int i = 0; i < 25 && !manageHost.Called("FreeGround"); ++i)
		form->InGamePass();
	EXPECT_TRUE(manageHost.Called("FreeGround")); // the manager finished the battle
	EXPECT_EQ(form->TransKind, 0);
	FightManage = nullptr;
}

TEST_F(InGamePassTest, AMinimisedWindowSkipsTheDrawingButNotTheSteps)
{
	world.Set(WorldValue::IdleTalkOn, 1);
	// A scene light keeps following the map view while minimised (its draw draws nothing then).
	TEventManage events(false);
	EventManage = &events;
	events.TreasureLights[1].Light.Active = 1;
	events.TreasureLights[1].X = 500;
	events.TreasureLights[1].Y = 300;
	platform::SetAppMinimised(true);
	Pass(true);
	EventManage = nullptr;
	EXPECT_EQ(events.TreasureLights[1].Light.X, 500 - EventHosts().ViewX());
	EXPECT_EQ(events.TreasureLights[1].Light.Y, 300 - EventHosts().ViewY() + 40);
	const std::vector<std::string> outOfBattle = world.calls;
	const bool steppedOutOfBattle = charactersStepped;
	Player->FightState = 1;
	test::TestBattleField field;
	Pass();
	platform::SetAppMinimised(false);
	EXPECT_NE(field.Field().FrameStamp, 0.0); // the field's update ran
	EXPECT_FALSE(world.Saw("BattleFieldDraw"));
	EXPECT_FALSE(world.Saw("BattleFieldEventSteps"));
	EXPECT_FALSE(world.Saw("BattleFieldTurnStep"));
	world.calls = outOfBattle;
	EXPECT_FALSE(world.Saw("BuildDrawList"));
	EXPECT_FALSE(world.Saw("DrawCharacterScene"));
	EXPECT_FALSE(world.Saw("LateCharacterPass"));
	EXPECT_TRUE(world.Saw("PlayerMinimisedStep"));
	EXPECT_TRUE(steppedOutOfBattle);
	// The late steps but the characters' late pass and the battle's event steps still run.
	EXPECT_TRUE(InOrder({ "NpcIdleTalkStep", "MinigameLateStep" }));
}

// The telescope of a house marks its sky before the sky opens: from then on the map's scene
// passes rest, and they run again once the sky's exit clears the mark.
TEST_F(InGamePassTest, TheScenePassesRestUnderATelescopesSky)
{
	std::unique_ptr<Fivra_StarSystem> made;
	if (StarSystem == nullptr) {
		made = std::make_unique<Fivra_StarSystem>();
		StarSystem = made.get();
	}
	for (const std::uint8_t skyOnly : { 1, 0 }) {
		SCOPED_TRACE(static_cast<int>(skyOnly));
		StarSystem->SkyOnly = skyOnly;
		Pass(true);
		for (const char *pass : { "BuildDrawList", "DrawCharacterScene", "WorldPlayerPass", "LateCharacterPass" })
			EXPECT_EQ(world.Saw(pass), skyOnly == 0) << pass;
		EXPECT_TRUE(world.Saw("MinigameDraw")) << "the rest of the frame goes on";
	}
	if (made) StarSystem = nullptr;
}

TEST_F(InGamePassTest, HidingTheInterfaceHidesItsWindowsAndTheMinimaps)
{
	TJarvo_Form &bar = AddWindow("Jarvo_InputBar", true);
	TJarvo_Form &buttons = AddWindow("Zello_MainBtnForm", true);
	TJarvo_Form &minimap = AddWindow("Fivra_TMiniMapForm", true);
	TJarvo_Form &frame = AddWindow("Jarvo_MapFrame1", true);
	form->HideHudWindows();
	EXPECT_FALSE(bar.Visible);
	EXPECT_FALSE(buttons.Visible);
	EXPECT_FALSE(minimap.Visible);
	EXPECT_FALSE(frame.Visible);
	EXPECT_TRUE(world.Saw("InterfaceHideStep"));
}

TEST_F(InGamePassTest, AmbientSoundsRunEveryHalfSecondAtMost)
{
	EXPECT_EQ(AmbientSoundFile(12), "sound\\wav0012.wav");
	EXPECT_EQ(AmbientSoundFile(12345), "sound\\wav12345.wav");
	// Each time the step runs past its gate it stamps the time it ran.
	int runs = 0;
	double stamped = form->AmbienceTime;
	const auto looked = [&] {
		if (form->AmbienceTime != stamped) ++runs, stamped = form->AmbienceTime;
		return runs;
	};
	LocalPlayer().MapX = 45;
	LocalPlayer().MapY = 61;
	TJarvo_SystemForm system;
	system.Settings.Switches[8] = 2;
	form->AboutSound(); // the system window's effects are off: nothing
	EXPECT_EQ(looked(), 0);
	system.Settings.Switches[8] = 1;
	form->AboutSound();
	form->AboutSound();
	EXPECT_EQ(looked(), 1);
	headless.Time().Advance(501);
	form->AboutSound();
	EXPECT_EQ(looked(), 2);
}

// The ambience on the running client's map and sound module: a sound area at the player's
// cell starts its looping sound 50 ms after the step, placed and reaching in pixels.
class AmbienceTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		static platform::SilentAudioDevice device; // outlives every window the tests make
		audio = &device;
		dir.Write("sound/wav0012.wav", test::PcmWaveFile(2, 44100, std::vector<std::int16_t>(8820, 1000)));
		CreateBare();
		FCtrl->InGame = 1;
	}
	// The ambient channels' sources that play, as (x, y, range).
	static std::vector<std::array<std::int32_t, 3>> Sources()
	{
		std::vector<std::array<std::int32_t, 3>> playing;
		for (const TAmbientSource &s : AmbientSources)
			if (s.Range != 0) playing.push_back({ s.SourceX, s.SourceY, s.Range });
		return playing;
	}
};

TEST_F(AmbienceTest, TheAreaAtThePlayersCellStartsItsSoundAfterTheWait)
{
	ASSERT_NE(SceneMap(), nullptr);
	ASSERT_EQ(SoundInitialised, 1);
	SceneMap()->SoundAreas = { { 30, 20, 12, 4 } }; // cell (30, 20), sound 12, four cells round
	using Source = std::array<std::int32_t, 3>;
	struct Case {
		const char *what;
		std::int32_t x, y;
		std::vector<Source> after;
	} cases[] = {
		{ "no area at the cell: nothing new", 400, 300, {} },
		{ "inside the area", 560, 380, { { 600, 400, 80 } } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		LocalPlayer().MapX = c.x;
		LocalPlayer().MapY = c.y;
		headless.Time().Advance(501);
		form->AboutSound();
		EXPECT_TRUE(Sources().empty()); // the source is asked only after the wait
		headless.Time().Advance(50);
		headless.GetLoop().RunPending();
		EXPECT_EQ(Sources(), c.after);
	}
}

// The developers' event-area overlay through the running client's event host: while its
// switch is 0 each frame outlines the scene's doors (teal) and its object areas (purple)
// 3 pixels wide where the view shows them, and shades each map NPC's area half and half
// with a dark purple.
TEST_F(InGamePassTest, EventAreaOutlinesOnlyWhileTheirSwitchIsOn)
{
	TEventManage events(false);
	TEventManage *const kept = EventManage;
	EventManage = &events;
	test::AddEventDoor(events.Scene, 100, 60, 40);
	auto mine = std::make_unique<TMine>();
	mine->Left = 300;
	mine->Top = 60;
	mine->Width = mine->Height = 40;
	events.Scene.Mines[1] = std::move(mine);
	events.Scene.MineCount = 1;
	ASSERT_NE(SceneMap(), nullptr);
	SceneMap()->SetViewPos(0, 0);
	const MapPoint origin = MapOrigin();
	auto role = std::make_unique<TRole>();
	role->HomeX = 500 - origin.X;
	role->HomeY = 300 - origin.Y;
	role->AreaW = 20; // its area on screen from 480, 290
	role->AreaH = 10;
	events.Scene.Roles[1] = std::move(role);
	events.Scene.Roles[2] = std::make_unique<TRole>(); // no area: no shade
	events.Scene.NpcCount = 2;
	auto at = [this](int x, int y) { return form->BackBuffer[static_cast<std::size_t>(y) * 800 + x]; };
	const std::uint16_t teal = 0x0555, purple = 0xA815, ground = 0x1234;
	const std::uint16_t shaded = 0x4912; // each channel halfway to red 128, green 0, blue 128
	struct Case {
		std::uint8_t sw;
		bool outlined;
	} cases[] = { { 1, false }, { 0, true } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.sw);
		std::fill(form->BackBuffer.begin(), form->BackBuffer.end(), ground);
		FCtrl->DevSwitch1 = c.sw;
		form->AboutTest();
		EXPECT_EQ(at(100, 60) == teal, c.outlined);
		EXPECT_EQ(at(102, 80) == teal, c.outlined); // three pixels into the left edge
		EXPECT_EQ(at(139, 99) == teal, c.outlined); // the far corner
		EXPECT_EQ(at(103, 80), ground); // inside the frame nothing changes
		EXPECT_EQ(at(99, 60), ground);
		EXPECT_EQ(at(300, 60) == purple, c.outlined); // the object area, in its own colour
		EXPECT_EQ(at(339, 97) == purple, c.outlined);
		EXPECT_EQ(at(320, 80), ground);
		for (TPoint p : { TPoint { 480, 290 }, TPoint { 500, 300 }, TPoint { 519, 309 } })
			EXPECT_EQ(at(p.X, p.Y), c.outlined ? shaded : ground) << p.X << "," << p.Y;
		EXPECT_EQ(at(479, 300), ground);
		EXPECT_EQ(at(500, 311), ground);
		EXPECT_EQ(at(origin.X, origin.Y), ground); // the second NPC shades nothing
	}
	FCtrl->DevSwitch1 = 1;
	EventManage = kept;
}

} // namespace
} // namespace orvel
