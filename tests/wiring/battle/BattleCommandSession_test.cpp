// The command bar's messages against the scripted server: the move-way menu and the bar's
// auto cancel send 5/18 with their record codes, the watching player's escape button leaves
// with 11/1, a partner's skill 21087 goes out at once as 50/1 on its owner's cell, and the
// timed-effect bar's battle buttons read and change the field and the bar's entries; the
// turn's item command, automatic play and countdown; the field's teardown answers.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <span>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "actors/Kestu_Player.h"
#include "battle/BattleCommandPorts.h"
#include "battle/BattleCommandWorld.h"
#include "battle/FieldMoveWay.h"
#include "battle/FightFieldParts.h"
#include "battle/SkillRecordSlots.h"
#include "battle/TFightField.h"
#include "gfx/Kilpa_texmgr.h"
#include "support/FixtureBmp.h"
#include "battle/TFightManage.h"
#include "battle/TZello_Skill.h"
#include "battle/Wenki_BattleJudgeCdnForm.h"
#include "battle/Wenki_BattleResultForm.h"
#include "battle/Zello_BattleMainForm.h"
#include "battle/Zello_BattleSkillForm.h"
#include "data/DataTables.h"
#include "data/MethodBtnFile.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "features/battleorg/SmallStatusWindows.h"
#include "features/battleorg/TTimeEffectStatusForm.h"
#include "features/skills/Jarvo_SkillTreeForm.h"
#include "features/skills/SkillMemoryFile.h"
#include "features/skills/TBrManage.h"
#include "features/village/Drobi_CastleEdit.h"
#include "features/village/Yorva_CityWindows.h"
#include "hud/HudWindows.h"
#include "hud/IngameWindows.h"
#include "hud/Jarvo_HotKeyForm.h"
#include "hud/Jarvo_InputBar.h"
#include "hud/Jarvo_MainStatus.h"
#include "hud/Jarvo_SystemForm.h"
#include "hud/ToolWindows.h"
#include "items/Jarvo_ItemImage.h"
#include "items/Jarvo_item.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_UtensilManage.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "login/ServerIni.h"
#include "rules/RuleActors.h"
#include "rules/SkillUseCheck.h"
#include "net/Kestu_Connect.h"
#include "platform/Files.h"
#include "sample_server/SamplePlayers.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/BattleFieldTestSupport.h"
#include "shell/GameConnection.h"
#include "shell/ItemShell.h"
#include "shell/ShellBattleField.h"
#include "shell/ShellItemWindows.h"
#include "shell/StartupLoader.h"
#include "shell/UtensilShell.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "support/ByteString.h"
#include "support/FixtureSkillMotion.h"
#include "support/FixtureTables.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_MsgPanel.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/UiServices.h"
#include "wiring/features/village/VillageWiring.h"
#include "wiring/rules/RulePlayer.h"

namespace orvel {
namespace {

constexpr std::uint32_t kPartnerNpc = 10003;

class BattleCommandSessionTest : public test::WorldWindowTest {
protected:
	~BattleCommandSessionTest() override { net::MaySend = 0; }

	// Skills of the table besides the partner's 21087: one cell's reach, aimed at TargetKind.
	void Enter(scripted::ScriptedServer &server, const std::vector<std::pair<std::uint16_t, std::uint8_t>> &more = {})
	{
		rSkillRec call;
		call.Id = 21087;
		call.Name = "Call";
		call.Class = 1;
		call.Byte29 = 1;
		call.TargetKind = 1; // the own side: the partner's owner
		std::vector<rSkillRec> skills { call };
		skills.insert(skills.end(), extraSkills.begin(), extraSkills.end());
		for (const auto &[id, target] : more) {
			rSkillRec r = call;
			r.Id = id;
			r.TargetKind = target;
			r.MaxGrade = 10;
			r.Byte110 = 1;
			r.MaxBattleLevel = 1;
			skills.push_back(r);
		}
		test::WriteTable<rSkillRec>(dir, TFSkill::Spec, skills);
		Create(&loader);
		ASSERT_TRUE(server.Start()) << server.ErrorText();
		ConnectAndSignIn(
		    server, { sample::SampleServerInfoBody(1001, "Sample server"), sample::SampleOwnRecordBody() });
		ASSERT_TRUE(
		    test::PumpUntil([this] { headless.RunFrames(1); }, [] { return Player != nullptr && Player->Id == 1; }));
		ASSERT_NE(Zello_BattleMainForm, nullptr);
		ASSERT_NE(Zello_BattleSkillForm, nullptr);
		ASSERT_NE(FieldPlayerMoveWay, nullptr);
	}
	bool ReceivedWhere(scripted::ScriptedServer &server, const std::function<bool(std::string_view)> &match)
	{
		return test::PumpUntil([this] { headless.RunFrames(1); },
		    [&] { return server.WaitForBody(match, scripted::Millis(1)).has_value(); });
	}
	bool Received(scripted::ScriptedServer &server, const char *hex)
	{
		const std::string bytes = test::Hex(hex);
		return ReceivedWhere(server, [&](std::string_view b) { return b == bytes; });
	}
	// The player's fighter on cell 3,14 of side 1, commanding.
	std::int32_t PlayerFighter(TFightField &field)
	{
		FighterValues v;
		v.MaxHp = v.Hp = 100;
		v.MaxSp = v.Sp = 10;
		v.Level = 1;
		v.Side = 1;
		std::uint8_t entry = 1;
		const std::int32_t slot = field.AddFighter(*Player, 3, 14, 0, true, v, entry);
		field.ActingSlot = slot;
		Zello_BattleMainForm->ShowFighterCommands(slot);
		return slot;
	}
	// Signed in, the player fighting on a test field.
	TFightField &EnterBattle(scripted::ScriptedServer &server)
	{
		Enter(server);
		Player->FightState = 1;
		return enteredBattle.emplace().Field();
	}
	TStartupLoader loader;
	std::vector<rSkillRec> extraSkills; // written into the skill table by Enter
	std::optional<test::TestBattleField> enteredBattle;
};

TEST_F(BattleCommandSessionTest, TheBarsChoicesSendTheirMessages)
{
	struct Case {
		const char *what;
		std::function<void(std::int32_t)> click;
		const char *body;
	};
	const Case cases[] = {
		{ "the player's move-way menu, its first choice",
		    [](std::int32_t slot) {
		        FieldPlayerMoveWay->FighterSlot = slot;
		        FieldPlayerMoveWay->MenuClick(1);
		    },
		    "05 12 04" },
		{ "the bar's auto cancel", [](std::int32_t) { Zello_BattleMainForm->CancelAutoClick(1); }, "05 12 05" },
		{ "the escape button while watching",
		    [](std::int32_t) {
		        Player->FightState = 4;
		        Zello_BattleMainForm->CommandButtonClick(3);
		    },
		    "0B 01 03" },
	};
	scripted::ScriptedServer server;
	Enter(server);
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		Player->FightState = 1;
		test::TestBattleField battle;
		c.click(PlayerFighter(battle.Field()));
		EXPECT_TRUE(Received(server, c.body));
	}
}

// The main frame's auto indicator: shown over the player's own fighter while its entry is
// on auto and the window has settled, with the hint of its lock; its release takes the
// fighter off auto and tells the server with 5/18 and record code 5.
TEST_F(BattleCommandSessionTest, TheAutoIndicatorShowsOverThePlayersFrameAndItsClickCancelsAuto)
{
	scripted::ScriptedServer server;
	TFightField &field = EnterBattle(server);
	const std::int32_t me = PlayerFighter(field);
	TZello_BattleMainForm &bar = *Zello_BattleMainForm;
	bar.Show();
	struct Case {
		std::uint8_t slide;
		bool onAuto, locked;
		const char *hint; // nullptr: hidden
	};
	const Case cases[] = {
		{ 3, false, false, nullptr },
		{ 1, true, false, nullptr }, // still sliding in
		{ 3, true, false, "Normal auto" },
		{ 3, true, true, "Target" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << int(c.slide) << c.onAuto << c.locked);
		bar.ClearEntries();
		bar.SetState(c.slide);
		if (c.onAuto) bar.ApplyAutoMode(kCmdPlayer, 0);
		if (c.locked) bar.SetEntryLock(kCmdPlayer, 0, static_cast<std::uint32_t>(me), true);
		EXPECT_EQ(bar.DrawMainFrame(), me);
		EXPECT_EQ(bar.AutoButton->Visible, c.hint != nullptr);
		if (c.hint != nullptr) EXPECT_EQ(bar.AutoButton->Hint, c.hint);
	}
	const TPoint at = bar.AutoButton->GetScreenPos();
	EXPECT_EQ(at.X, 108);
	EXPECT_EQ(at.Y, 103);
	ASSERT_TRUE(bar.AutoButton->OnMouseUpTag);
	bar.AutoButton->OnMouseUpTag(bar.AutoButton->Tag);
	EXPECT_TRUE(Received(server, "05 12 05"));
	EXPECT_EQ(bar.IsFighterOnAuto(me), 0);
	bar.DrawMainFrame();
	EXPECT_FALSE(bar.AutoButton->Visible);
}

// The battle window takes the pointer only through its buttons and frames: over the main
// frame's portrait the press is left to the battle field, which gives a pending command to
// that team member, while the auto indicator over the same frame still takes its own.
TEST_F(BattleCommandSessionTest, APressOnTheMainFramesPortraitIsLeftToTheField)
{
	scripted::ScriptedServer server;
	TFightField &field = EnterBattle(server);
	const std::int32_t me = PlayerFighter(field);
	TZello_BattleMainForm &bar = *Zello_BattleMainForm;
	bar.AddTeamFrame(me);
	bar.Show();
	bar.SetState(3);
	bar.ApplyAutoMode(kCmdPlayer, 0);
	bar.DrawMainFrame();
	ASSERT_TRUE(bar.AutoButton->Visible);
	TJarvo_HInputDevice *router = MainInputDevice();
	ASSERT_NE(router, nullptr);
	struct Case {
		const char *what;
		platform::Point at;
		const TJarvo_GrBasic *taker;
		std::uint8_t hotspot;
	};
	const Case cases[] = {
		{ "the player's portrait", { 105, 50 }, nullptr, 1 },
		{ "the auto indicator", { 128, 111 }, bar.AutoButton, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		headless.MoveMouse(c.at);
		headless.RunFrames(1);
		ASSERT_EQ(router->X, c.at.x);
		ASSERT_EQ(router->Y, c.at.y);
		router->ClearStopObject();
		bar.Paint(*router);
		EXPECT_EQ(router->FStopObject, c.taker);
		EXPECT_EQ(bar.HoverHotspot, c.hotspot);
	}
}

TEST_F(BattleCommandSessionTest, TheFormChangeButtonGivesTheFieldsWaitOrder)
{
	scripted::ScriptedServer server;
	Enter(server);
	Player->FightState = 1;
	test::TestBattleField battle;
	const std::int32_t slot = PlayerFighter(battle.Field());
	Zello_BattleMainForm->CommandButtonClick(13);
	EXPECT_EQ(battle.host.waits, 1);
	EXPECT_EQ(battle.Field().Fighter(slot).Waiting, 1);
}

// On a cell of a protection area the skill and special-skill buttons say why they do
// nothing; off those maps the skill window opens.
TEST_F(BattleCommandSessionTest, AProtectionAreaCellStopsTheSkillButtons)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(TalkBoxes().Notice, nullptr);
	ASSERT_NE(Zello_BattleSkillForm, nullptr);
	Player->FightState = 1;
	test::TestBattleField battle;
	battle.host.entry.CellCount = 1;
	battle.host.entry.Cells[0] = { 3, 14, 0 };
	battle.Field().EntryRecord = 1;
	const std::int32_t slot = PlayerFighter(battle.Field());
	struct Case {
		std::int32_t battleMap;
		std::int32_t button;
		bool refused;
	};
	const Case cases[] = { { 59250, 7, true }, { 59252, 9, true }, { 59251, 12, true }, { 60001, 7, false } };
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << "map " << c.battleMap << " button " << c.button);
		battle.Field().BattleMap = c.battleMap;
		Zello_BattleSkillForm->Hide();
		const std::size_t before = TalkBoxes().Notice->Lines.size();
		Zello_BattleMainForm->CommandButtonClick(c.button);
		const std::vector<std::string> &lines = TalkBoxes().Notice->Lines;
		const std::vector<std::string> added(lines.begin() + static_cast<std::ptrdiff_t>(std::min(before, lines.size())), lines.end());
		EXPECT_EQ(added, c.refused ? std::vector<std::string> { "Can't atk, safe area" } : std::vector<std::string> {});
		if (c.button != 12) EXPECT_EQ(Zello_BattleSkillForm->Visible, !c.refused);
		battle.Field().Fighter(slot).ChosenSkill = 0;
		Zello_BattleSkillForm->Hide();
	}
}

// A retreat notice's tag: the player's own server while the system window shows tags.
TEST_F(BattleCommandSessionTest, TheRetreatNoticesServerTagFollowsTheSystemWindow)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(FightManage, nullptr);
	ASSERT_NE(SystemWindow(), nullptr);
	const std::string kept = login::ServerNames.at(4);
	login::ServerNames.at(4) = "Valley";
	Player->ServerNumber = 3;
	SystemWindow()->ShowServerTags = 0;
	EXPECT_EQ(FightManage->Events().ServerTag(Player->Id), "");
	SystemWindow()->ShowServerTags = 1;
	EXPECT_EQ(FightManage->Events().ServerTag(Player->Id), "[Va]");
	EXPECT_EQ(FightManage->Events().ServerTag(Player->Id + 999), "");
	SystemWindow()->ShowServerTags = 0;
	login::ServerNames.at(4) = kept;
}

// The PK refusal reads the system window's PK switch; the battle-royale event on its own
// map lifts it.
TEST_F(BattleCommandSessionTest, ThePkSwitchOffRefusesOutsideTheBattleRoyale)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(FightManage, nullptr);
	ASSERT_NE(SystemWindow(), nullptr);
	std::uint8_t &pk = SystemWindow()->Settings.Switches[1];
	const std::uint8_t kept = pk;
	TBrManage royale;
	TBrManage *const shown = BrManage;
	BrManage = &royale;
	const std::uint16_t map = Player->MapNo;
	struct Case {
		std::uint8_t pk, event;
		std::uint16_t map;
		bool refused;
	} cases[] = { { 1, 0, 1, false }, { 2, 0, 1, true }, { 2, 1, 1, true }, { 2, 1, BrMapNumber, false } };
	for (const Case &c : cases) {
		pk = c.pk;
		royale.Active = c.event;
		Player->MapNo = c.map;
		EXPECT_EQ(FightManage->Host().PkSwitchedOff(), c.refused) << int(c.pk) << " " << int(c.event) << " " << c.map;
	}
	Player->MapNo = map;
	BrManage = shown;
	pk = kept;
}

// The war result's two counters go to the result window's lines.
TEST_F(BattleCommandSessionTest, TheWarResultsValuesReachTheResultWindow)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(Wenki_BattleResultForm, nullptr);
	ShellFightFieldHost().SetResultValue(1, 7);
	ShellFightFieldHost().SetResultValue(2, 12);
	EXPECT_EQ(Wenki_BattleResultForm->FirstValue, 7);
	EXPECT_EQ(Wenki_BattleResultForm->SecondValue, 12);
	EXPECT_EQ(Wenki_BattleResultForm->FirstShown, 1);
	EXPECT_EQ(Wenki_BattleResultForm->SecondShown, 1);
}

// The war result overlay on the client's own host: it hides the battle interface, both
// minimap frames and the retreat buttons as it starts, and at its end gives the interface
// back and hides the second frame, the retreat buttons and the result window.
TEST_F(BattleCommandSessionTest, TheWarResultHidesTheBattleInterfaceAndGivesItBack)
{
	scripted::ScriptedServer server;
	Enter(server);
	const char *const bars[] = { "Jarvo_MainStatus", "Jarvo_InputBar", "Jarvo_HotKeyForm", "Zello_FuncBtnForm",
		"Zello_MainBtnForm", "Zello_BattleMainForm", "TalkMsgForm" };
	const char *const frames[] = { "Jarvo_MapFrame1", "Jarvo_MapFrame2", "Wenki_SoldierRetreatBtnAry" };
	for (const auto &names : { std::span<const char *const>(bars), std::span<const char *const>(frames) })
		for (const char *name : names) {
			if (!Windows().Visible(name)) Windows().Show(name);
			ASSERT_TRUE(Windows().Visible(name)) << name;
		}
	auto field = std::make_unique<TFightField>(ShellFightFieldHost(), 0, false, false, 0);
	field->ResultRunning = 1;
	field->EndCountdown = 5;
	field->DrawWarResult();
	EXPECT_TRUE(Windows().Visible("Wenki_BattleResultForm"));
	for (const auto &names : { std::span<const char *const>(bars), std::span<const char *const>(frames) })
		for (const char *name : names)
			EXPECT_FALSE(Windows().Visible(name)) << name;
	field->EndCountdown = 0;
	field->DrawWarResult();
	EXPECT_EQ(field->ResultRunning, 0);
	for (const char *name : bars)
		EXPECT_TRUE(Windows().Visible(name)) << name;
	for (const char *name : frames)
		EXPECT_FALSE(Windows().Visible(name)) << name;
	EXPECT_FALSE(Windows().Visible("Wenki_BattleResultForm"));
}

// The goal mark found only as a file of the picture folder is taken by a new field.
TEST_F(BattleCommandSessionTest, TheGoalMarkIsFoundInThePictureFolder)
{
	dir.Write("pic/Win_Target.bmp", test::BmpFile24(30, 60, test::SolidPixels(30, 60, { 200, 40, 40 })));
	scripted::ScriptedServer server;
	Enter(server);
	auto field = std::make_unique<TFightField>(ShellFightFieldHost(), 0, false, false, 0);
	ASSERT_NE(field->PicGoalTarget, -1);
	EXPECT_EQ(GetPicCache()->GetPicName(field->PicGoalTarget), "Win_Target");
	EXPECT_EQ(GetPicCache()->GetPicWidth(field->PicGoalTarget), 30);
}

// The end of a performance shows the battle's minimap frame again (a cut-in hides the whole
// interface); the scene's frame stays out of the battle.
TEST_F(BattleCommandSessionTest, APerformancesEndShowsTheBattleMinimapFrameAgain)
{
	scripted::ScriptedServer server;
	Enter(server);
	auto field = std::make_unique<TFightField>(ShellFightFieldHost(), 0, false, false, 0);
	for (const char *name : { "Jarvo_MapFrame1", "Jarvo_MapFrame2" })
		if (Windows().Visible(name)) Windows().Hide(name);
	field->BannerOn = 1;
	TZello_Skill performance(*field->Actions, 1, 10001, 2);
	performance.Finish();
	EXPECT_TRUE(Windows().Visible("Jarvo_MapFrame2"));
	EXPECT_FALSE(Windows().Visible("Jarvo_MapFrame1"));
	EXPECT_EQ(field->BannerOn, 0);
}

TEST_F(BattleCommandSessionTest, APartnersOwnerCellSkillGoesOutAtOnceOnTheOwnersCell)
{
	scripted::ScriptedServer server;
	Enter(server);
	test::TestBattleField battle;
	TFightField &field = battle.Field();
	PlayerFighter(field);
	// The owner's cell is a cell of the battle ground.
	ASSERT_NE(field.Cell(3, 14), nullptr);
	field.Cell(3, 14)->Kind = 1;
	FighterValues v;
	v.MaxHp = v.Hp = 50;
	v.Side = 1;
	std::uint8_t entry = 1;
	const std::int32_t partner = field.AddNpcFighter(kPartnerNpc, 4, 16, 4, Player->Id, false, v, entry, 0);
	ASSERT_NE(partner, 0);
	field.ActingSlot = partner;
	Zello_BattleMainForm->ShowFighterCommands(partner);
	TZello_BattleSkillForm &skills = *Zello_BattleSkillForm;
	skills.Show();
	skills.SkillList->Clear();
	skills.AddSkillRow(21087, 1, -1, false);
	skills.SkillListClick(0);
	// 50/1: the partner's cell 4,16 and the owner's cell 3,14, then the chosen skill (which the
	// skill rules of this bare partner refuse), two check bytes and slot 0.
	const std::string head = test::Hex("32 01 04 10 03 0E");
	EXPECT_TRUE(ReceivedWhere(
	    server, [&](std::string_view b) { return b.size() == 11 && b.substr(0, 6) == head && b[10] == '\0'; }));
	EXPECT_TRUE(skills.Visible);
}

// A command the active partner gives is remembered for it: a basic command stands as the
// plain attack at the front of the partner's record in the skill memory window and its file,
// and the skill window's recent list shows it. A foe's command is not remembered.
TEST_F(BattleCommandSessionTest, ThePartnersCommandIsRememberedInItsSkillMemory)
{
	rNpcRec npc;
	npc.Id = kPartnerNpc;
	npc.Name = "Partner";
	test::WriteTable<rNpcRec>(dir, TFNpc::Spec, std::vector<rNpcRec> { npc });
	scripted::ScriptedServer server;
	Enter(server, { { 10001, 2 }, { 10004, 2 } });
	Player->FightState = 1;
	const std::uint8_t active = Player->AddPartner(kPartnerNpc);
	ASSERT_NE(active, 0);
	Player->SetActivePartner(static_cast<std::uint16_t>(kPartnerNpc));
	ASSERT_NE(SkillRecord(), nullptr);
	test::TestBattleField battle;
	TFightField &field = battle.Field();
	PlayerFighter(field);
	FighterValues v;
	v.MaxHp = v.Hp = 50;
	v.Side = 1;
	std::uint8_t entry = 1;
	const std::int32_t partner = field.AddNpcFighter(kPartnerNpc, 4, 16, 4, Player->Id, false, v, entry, 0);
	v.Side = 2;
	const std::int32_t foe = field.AddNpcFighter(kPartnerNpc, 3, 12, 7, 0, false, v, entry, 0);
	ASSERT_NE(partner, 0);
	ASSERT_NE(foe, 0);
	field.ActingSlot = partner;
	field.RecordCommand(static_cast<std::uint8_t>(foe), static_cast<std::uint8_t>(partner), 0, 10004);
	EXPECT_EQ(SkillRecord()->Partners[active - 1u].PartnerId, 0);
	field.RecordCommand(static_cast<std::uint8_t>(partner), static_cast<std::uint8_t>(foe), 0, 10004);
	const SkillRecordPartner &kept = SkillRecord()->Partners[active - 1u];
	EXPECT_EQ(kept.PartnerId, kPartnerNpc);
	EXPECT_EQ(kept.Skills, (std::array<std::uint16_t, 5> { 10001, 0, 0, 0, 0 }));
	platform::FlushGameFileSaves();
	const std::optional<SkillMemoryTable> file = ReadSkillMemory(SkillMemoryFileName(Player->Id));
	ASSERT_TRUE(file.has_value());
	EXPECT_EQ((*file)[active - 1u].PartnerId, kPartnerNpc);
	EXPECT_EQ((*file)[active - 1u].Skills[0], 10001);
	const TZello_ImgListItem &recent = *Zello_BattleSkillForm->RecentList;
	ASSERT_EQ(recent.GetCount(), 1);
	EXPECT_EQ(recent.GetData(0), "10001");
	Player->FightState = 0;
}

// The running client's command ports: automatic play under remote control needs auto-play
// running with its automatic fighting, and a soldier counts as ordered back while the retreat buttons mark it.
TEST_F(BattleCommandSessionTest, TheCommandPortsReadRemotePlayAndTheRetreatMarks)
{
	scripted::ScriptedServer server;
	Enter(server);
	struct Case {
		std::uint8_t on, fights;
		bool answer;
	};
	for (const Case c : { Case { 0, 0, false }, Case { 1, 0, false }, Case { 0, 1, false }, Case { 1, 1, true } }) {
		Player->AutoPlay.AutoPlayOn = c.on;
		Player->AutoPlay.AutoOptions[1] = c.fights;
		EXPECT_EQ(CommandPorts().RemoteAutoPlay(), c.answer) << int(c.on) << " " << int(c.fights);
		// The automatic battle of the first turn: a run with its fight-automatically option.
		EXPECT_EQ(CommandPorts().AutoBattleOption(), c.answer) << int(c.on) << " " << int(c.fights);
	}
	Player->AutoPlay.AutoPlayOn = Player->AutoPlay.AutoOptions[1] = 0;
	TWenki_SoldierRetreatBtnAry *const shown = Wenki_SoldierRetreatBtnAry;
	TWenki_SoldierRetreatBtnAry retreat;
	Wenki_SoldierRetreatBtnAry = &retreat;
	retreat.Marks[5] = 1;
	retreat.Marks[0] = 1;
	for (const std::int32_t slot : { 0, 4, 5, 101 })
		EXPECT_EQ(CommandPorts().SoldierOrderedBack(slot), slot == 5) << slot;
	Wenki_SoldierRetreatBtnAry = shown;
}

// As a fighter enters, the equipment window shows the chosen battle partner while its number
// is within the player's partners, else the player; out of a battle or watching it keeps its
// choice.
TEST_F(BattleCommandSessionTest, AnEntrantTurnsTheEquipmentWindowToTheChosenPartner)
{
	scripted::ScriptedServer server;
	Enter(server);
	InstallItemWindows(); // the window finds the partners through its host
	TJarvo_EquipForm2 *const before = Jarvo_EquipForm2;
	TJarvo_EquipForm2 equip;
	Jarvo_EquipForm2 = &equip;
	Player->PartnerSlot[1] = std::make_unique<TFollowNpc>(1, 0);
	Player->PartnerSlot[1]->Id = 12009;
	Player->PartnerSlot[1]->PartnerNo = 2;
	Player->PartnerSlot[1]->PartnerInUse = 1;
	Player->PartnerCount = 2;
	test::TestBattleField battle;
	TFightField &field = battle.Field();
	struct Case {
		std::uint8_t fightState, chosen, shown;
	};
	std::int32_t y = 10;
	for (const Case c : { Case { 0, 2, 1 }, Case { 4, 2, 1 }, Case { 1, 2, 2 }, Case { 1, 3, 0 }, Case { 1, 0, 0 } }) {
		Player->FightState = c.fightState;
		equip.PartnerNo = 1;
		equip.BattlePartnerNo = c.chosen;
		FighterValues v;
		v.MaxHp = v.Hp = 50;
		v.Side = 2;
		std::uint8_t entry = 1;
		ASSERT_NE(field.AddNpcFighter(kPartnerNpc, 1, y += 2, 6, 0, false, v, entry, 0), 0);
		EXPECT_EQ(equip.PartnerNo, c.shown) << int(c.fightState) << " " << int(c.chosen);
	}
	Player->PartnerSlot[1].reset();
	Player->PartnerCount = 0;
	Player->FightState = 0;
	Jarvo_EquipForm2 = before;
}

// The turn start and a late entry of the player's own fighter open the hidden conditions
// window with its banners sliding in from the sides.
TEST_F(BattleCommandSessionTest, TheConditionsWindowOpensSlidingIn)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(FightManage, nullptr);
	TWenki_BattleJudgeCdnForm *const judge = Wenki_BattleJudgeCdnForm;
	ASSERT_NE(judge, nullptr);
	test::TestBattleField battle;
	TFightField &field = battle.Field();
	const auto lateEntry = [&] {
		FighterValues v;
		v.MaxHp = v.Hp = 100;
		v.Side = 1;
		std::uint8_t entry = 5;
		ASSERT_NE(field.AddFighter(*Player, 3, 14, 0, true, v, entry), 255);
	};
	const std::pair<const char *, std::function<void()>> ways[] = {
		{ "the turn start", [] { CommandPorts().ShowJudgeWindow(); } },
		{ "a late entry", lateEntry },
	};
	for (const auto &[name, open] : ways) {
		SCOPED_TRACE(name);
		judge->Hide();
		judge->Recreate(); // a new battle: the window may open again
		open();
		EXPECT_TRUE(judge->Visible);
		EXPECT_EQ(judge->State, 1);
		EXPECT_TRUE(judge->StateTime.has_value());
	}
}

// The method window's option in force comes from the player's file at the world entry, and
// the fighters' walk reads it; OK changes it for the next walks.
TEST_F(BattleCommandSessionTest, TheMethodFilesOptionSetsTheFightersPaceAndOkChangesIt)
{
	MethodBtnLayout layout;
	layout.Mode = 1;
	layout.Option = 1;
	dir.Write(MethodFileName(1), EncodeMethodBtn(layout));
	scripted::ScriptedServer server;
	Enter(server);
	TRuvo_MethodBtn *window = IngameWindows().MethodBtn;
	ASSERT_NE(window, nullptr);
	EXPECT_TRUE(window->SavedOption);
	EXPECT_TRUE(CommandPorts().FastBattleMoves());
	window->Show();
	EXPECT_TRUE(window->Option); // the dialog shows the saved option checked
	window->OptionButton->OnMouseUp();
	window->Apply();
	EXPECT_FALSE(window->SavedOption);
	EXPECT_FALSE(CommandPorts().FastBattleMoves());
}

// The turn's commands against the scripted server: an item aimed at the own partner goes
// out as 50/2, the player's fighter on automatic play attacks the Slime by itself with 50/1,
// and the countdown's last ten seconds tick until input ends.
class BattleTurnSessionTest : public BattleCommandSessionTest {
protected:
	static constexpr std::uint16_t kTonic = 5001;
	void EnterTurn(scripted::ScriptedServer &server)
	{
		rItemRec tonic;
		tonic.Id = kTonic;
		tonic.Name = "Tonic";
		test::WriteTable<rItemRec>(dir, TFItem::Spec, std::vector<rItemRec> { tonic });
		// The plain attack on foes, the item uses on players and on others of the own side.
		Enter(server, { { 10001, 0 }, { 10024, 1 }, { 10025, 1 }, { 60021, 1 } });
		Player->FightState = 1;
	}
	// A field on the client's own host, the battle field while it lives.
	struct OwnHostField {
		OwnHostField() { FightField = field.get(); }
		~OwnHostField() { FightField = nullptr; }
		OwnHostField(const OwnHostField &) = delete;
		OwnHostField &operator=(const OwnHostField &) = delete;
		std::unique_ptr<TFightField> field = std::make_unique<TFightField>(ShellFightFieldHost(), 0, false, false, 0);
	};
	// Every cell a plain cell costing one step.
	static void OpenGround(TFightField &field)
	{
		for (auto &c : field.Cells.Cells) {
			c.Kind = 1;
			c.StepCost = 2;
		}
		field.InitCellCenters();
	}
	std::int32_t Npc(TFightField &field, std::uint32_t npc, std::int32_t x, std::int32_t y, std::uint8_t kind,
	    std::uint32_t owner, std::uint8_t side)
	{
		FighterValues v;
		v.MaxHp = v.Hp = 50;
		v.Side = side;
		std::uint8_t entry = 1;
		return field.AddNpcFighter(npc, x, y, kind, owner, false, v, entry, 0);
	}
	// On open ground, the player's fighter on 3,14 facing a Slime of the other side on 3,13.
	std::int32_t FacingASlime(TFightField &field)
	{
		OpenGround(field);
		const std::int32_t me = PlayerFighter(field);
		EXPECT_NE(Npc(field, 10003, 3, 13, 3, 0, 2), 0);
		return me;
	}
};

TEST_F(BattleTurnSessionTest, AnItemAimedAtThePartnerGoesOutAs50_2)
{
	scripted::ScriptedServer server;
	EnterTurn(server);
	test::TestBattleField battle;
	TFightField &field = battle.Field();
	OpenGround(field);
	const std::int32_t me = PlayerFighter(field);
	const std::int32_t partner = Npc(field, kPartnerNpc, 3, 15, 4, Player->Id, 1);
	ASSERT_NE(partner, 0);
	field.ActingSlot = me;
	field.Fighter(me).ChosenSkill = 0;
	field.Fighter(me).ChosenItem = kTonic;
	field.Fighter(me).ChosenItemSlot = 7;
	field.Fighter(partner).DoCommand();
	// The player's cell 3,14, the partner's 3,15, the item 5001, two check bytes, bag slot 7.
	const std::string head = test::Hex("32 02 03 0E 03 0F 89 13");
	EXPECT_TRUE(ReceivedWhere(
	    server, [&](std::string_view b) { return b.size() == 11 && b.substr(0, 8) == head && b[10] == '\x07'; }));
	EXPECT_EQ(field.Fighter(me).Commanded, 1);
}

// A partner's special skill is its NPC record's first skill with an energy need, and only
// while its own partner record has that skill switched on; an NPC fighter has none.
TEST_F(BattleTurnSessionTest, APartnersSpecialSkillNeedsItsSkillSwitchedOn)
{
	constexpr std::uint16_t kPlain = 21091, kBurst = 21092;
	rNpcRec npc;
	npc.Id = kPartnerNpc;
	npc.Name = "Partner";
	npc.Skills = { kPlain, kBurst, 0, 0, 0, 0 };
	rNpcRec extraNpc = npc;
	extraNpc.Id = kPartnerNpc + 1;
	test::WriteTable<rNpcRec>(dir, TFNpc::Spec, std::vector<rNpcRec> { npc, extraNpc });
	rSkillRec plain;
	plain.Id = kPlain;
	plain.Name = "Plain";
	rSkillRec burst = plain;
	burst.Id = kBurst;
	burst.Energy = 5;
	extraSkills = { plain, burst };
	scripted::ScriptedServer server;
	EnterTurn(server);
	const std::uint8_t active = Player->AddPartner(kPartnerNpc);
	const std::uint8_t extra = Player->AddPartner(kPartnerNpc + 1);
	ASSERT_NE(active, 0);
	ASSERT_NE(extra, 0);
	Player->SetActivePartner(static_cast<std::uint16_t>(kPartnerNpc));
	test::TestBattleField battle;
	TFightField &field = battle.Field();
	const std::int32_t partner = Npc(field, kPartnerNpc, 3, 15, 4, Player->Id, 1);
	const std::int32_t second = Npc(field, kPartnerNpc + 1, 3, 16, 24, Player->Id, 1);
	const std::int32_t foe = Npc(field, kPartnerNpc, 3, 13, 7, 0, 2);
	ASSERT_NE(partner, 0);
	ASSERT_NE(second, 0);
	ASSERT_NE(foe, 0);
	field.Fighter(second).PartnerNo = Player->PartnerSlot[extra]->PartnerNo;
	struct Case {
		const char *what;
		std::int32_t slot;
		std::uint8_t partnerSlot;
	};
	const Case cases[] = { { "the active partner", partner, active }, { "an extra partner", second, extra } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		auto &learned = Player->PartnerSlot[c.partnerSlot]->SkillLearned;
		learned[1] = 1;
		learned[2] = 0;
		EXPECT_EQ(CmdWorld()->FighterSpecialSkill(c.slot), 0);
		learned[2] = 1;
		EXPECT_EQ(CmdWorld()->FighterSpecialSkill(c.slot), kBurst);
	}
	EXPECT_EQ(CmdWorld()->FighterSpecialSkill(foe), 0);
}

// The battle's item search is the player's: a busy bag slot still offers its item, except
// for the two ids whose use the bag may refuse.
TEST_F(BattleTurnSessionTest, TheBattlesItemSearchPassesOverBusySlotsOnlyForTwoIds)
{
	scripted::ScriptedServer server;
	Enter(server, { { 10001, 0 } });
	ASSERT_NE(CmdWorld(), nullptr);
	for (const int slot : { 7, 9, 12 }) {
		TThing &thing = Items().Lists().Bag(slot);
		thing.ItemId = slot == 7 ? kTonic : 34164;
		thing.Count = 1;
	}
	Items().Lists().SlotState(7).BusyMarks[0] = 1;
	Items().Lists().SlotState(9).BusyMarks[0] = 1;
	EXPECT_EQ(CmdWorld()->FindItemSlot(kTonic), 7);
	EXPECT_EQ(CmdWorld()->FindItemSlot(34164), 12);
	for (const int slot : { 7, 9, 12 }) {
		Items().Lists().Bag(slot).Clear();
		Items().Lists().SlotState(slot).BusyMarks[0] = 0;
	}
}

// The partner's owner-cell skill from a hot key: an owner held in a pose skill refuses it
// with a notice and nothing goes out; a free owner gets the 50/1 on the owner's cell.
TEST_F(BattleTurnSessionTest, AHotKeysOwnerCellSkillWaitsForAFreeOwner)
{
	scripted::ScriptedServer server;
	Enter(server);
	Player->FightState = 1;
	test::TestBattleField battle;
	TFightField &field = battle.Field();
	const std::int32_t owner = PlayerFighter(field);
	field.Cell(3, 14)->Kind = 1;
	const std::int32_t partner = Npc(field, kPartnerNpc, 4, 16, 4, Player->Id, 1);
	ASSERT_NE(partner, 0);
	field.ActingSlot = partner;
	TJarvo_HotKeyForm &bar = *HudWindows().HotKeyForm;
	bar.SetSlot(1, HotKeyKind::Skill, 0, -1, 21087);
	const std::string head = test::Hex("32 01 04 10 03 0E");
	const auto ownerCell = [&](std::string_view b) { return b.size() == 11 && b.substr(0, 6) == head; };
	field.Fighter(owner).ExtraStatusSkill2 = 14052;
	hooks.calls.clear();
	bar.SlotIcons[1]->UseSlot();
	EXPECT_EQ(std::count(hooks.calls.begin(), hooks.calls.end(), "ShowNotice:Player busy:2000"), 1);
	headless.RunFrames(3);
	EXPECT_FALSE(server.WaitForBody(ownerCell, scripted::Millis(1)).has_value());
	field.Fighter(owner).ExtraStatusSkill2 = 0;
	bar.SlotIcons[1]->UseSlot();
	EXPECT_TRUE(ReceivedWhere(server, ownerCell));
	EXPECT_EQ(field.CommandCellX, 0);
	Player->FightState = 0;
}

// The second medal (34166) from a hot key in battle: 23/107 with its bag slot, 50/2 on the
// fighter's own cell, then the command bar's buttons hide and the fighter's chosen skill and
// pending target are dropped; outside a battle the same key is not needed.
TEST_F(BattleTurnSessionTest, TheSecondMedalFromAHotKeyEndsTheFightersCommand)
{
	constexpr std::uint16_t kMedal = 34166;
	rItemRec medal;
	medal.Id = kMedal;
	medal.Name = "Medal";
	test::WriteTable<rItemRec>(dir, TFItem::Spec, std::vector<rItemRec> { medal });
	scripted::ScriptedServer server;
	Enter(server, { { 10001, 0 } });
	Player->FightState = 1;
	Items().Lists().Bag(7).AddItem(FItem, nullptr, 0, kMedal, 1, {});
	Items().Lists().RefreshCells();
	test::TestBattleField battle;
	TFightField &field = battle.Field();
	OpenGround(field);
	const std::int32_t me = PlayerFighter(field);
	field.Fighter(me).ChosenSkill = 10001;
	field.Fighter(me).ChosenItem = 5;
	Zello_BattleMainForm->ShowCommandButtons(true);
	ASSERT_TRUE(Zello_BattleMainForm->Buttons[1]->Visible);
	TJarvo_HotKeyForm &bar = *HudWindows().HotKeyForm;
	bar.SetSlot(1, HotKeyKind::Item, 0, -1, kMedal);
	bar.SlotIcons[1]->UseSlot();
	EXPECT_TRUE(Received(server, "17 6B 07"));
	EXPECT_TRUE(ReceivedWhere(
	    server, [](std::string_view b) { return b.size() >= 4 && b.substr(0, 4) == test::Hex("32 02 03 0E"); }));
	EXPECT_FALSE(Zello_BattleMainForm->Buttons[1]->Visible);
	EXPECT_EQ(field.Fighter(me).ChosenSkill, 0);
	EXPECT_EQ(field.Fighter(me).ChosenItem, 0);
	EXPECT_EQ(field.Fighter(me).Commanded, 1);
	// Outside a battle this medal, with no effect of its own, is not needed.
	Player->FightState = 0;
	hooks.calls.clear();
	bar.SlotIcons[1]->UseSlot();
	EXPECT_EQ(std::count(hooks.calls.begin(), hooks.calls.end(), "ShowNotice:Not needed now:1500"), 1);
	Items().Lists().Bag(7).Clear();
}

// On the attacking side (2) a skill aimed at a castle defence NPC or a city guard stops
// with its notice through the castle manager; the plain Slime beside them takes it: the
// first 50/1 the server gets is aimed at the Slime's cell.
TEST_F(BattleTurnSessionTest, TheAttackersSkillStopsAtTheCastlesNpcs)
{
	scripted::ScriptedServer server;
	EnterTurn(server);
	// The field on the client's own host, whose castle manager answers for the cells.
	OwnHostField made;
	TFightField &field = *made.field;
	OpenGround(field);
	FighterValues v;
	v.MaxHp = v.Hp = 100;
	v.Level = 1;
	v.Side = 2;
	std::uint8_t entry = 1;
	const std::int32_t me = field.AddFighter(*Player, 3, 14, 0, true, v, entry);
	field.OwnSide = 2;
	const std::int32_t defence = Npc(field, 20158, 3, 13, 7, 0, 1);
	const std::int32_t guard = Npc(field, 12083, 4, 13, 7, 0, 1);
	const std::int32_t slime = Npc(field, 10003, 3, 15, 7, 0, 1);
	ASSERT_NE(defence, 0);
	ASSERT_NE(guard, 0);
	ASSERT_NE(slime, 0);
	const auto notices = [] {
		std::vector<std::string> all;
		if (TalkBoxes().Notice != nullptr) all = TalkBoxes().Notice->Lines;
		return all;
	};
	for (const auto &[slot, text] : { std::pair { defence, "Can't use skills on defense" },
	         std::pair { guard, "Can't use skills on statue" }, std::pair { slime, "" } }) {
		SCOPED_TRACE(slot);
		const std::size_t before = notices().size();
		field.ActingSlot = me;
		field.Fighter(me).ChosenSkill = 10001;
		field.Fighter(slot).DoCommand();
		const std::vector<std::string> now = notices();
		const std::vector<std::string> added(
		    now.begin() + static_cast<std::ptrdiff_t>(std::min(before, now.size())), now.end());
		EXPECT_EQ(added, std::string(text).empty() ? std::vector<std::string> {} : std::vector<std::string> { text });
	}
	std::optional<std::string> got;
	EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [&] {
		    got = server.WaitForBody(
		        [](std::string_view b) { return b.size() == 11 && b.substr(0, 2) == "\x32\x01"; }, scripted::Millis(1));
		    return got.has_value();
	    }));
	ASSERT_TRUE(got.has_value());
	EXPECT_EQ(got->substr(0, 8), test::Hex("32 01 03 0E 03 0F 11 27"));
}

// A click on a foe with no skill chosen uses the first skill the skill window remembers
// that the player may use now: Power Slash has no motion record, Cleave (learned, with its
// motion) goes out; without Cleave learned, or with nothing remembered, the plain attack.
class DefaultSkillSessionTest : public BattleTurnSessionTest {
protected:
	static constexpr std::uint16_t kSlash = 10104, kCleave = 10105, kCleaveKey = 7;
	void EnterWithCleave(scripted::ScriptedServer &server)
	{
		dir.Write("Data/SkillData.MBTM", test::SkillMotionFileBytes(test::SampleMotionEntries()));
		rSkillRec plain;
		plain.Id = 10001;
		plain.Name = "Strike";
		plain.Byte29 = 1;
		plain.Word27 = 1;
		plain.MotionNo = 1;
		plain.MaxGrade = 1;
		rSkillRec cleave = plain;
		cleave.Id = kCleave;
		cleave.Name = "Cleave";
		cleave.Class = 1;
		cleave.Key = kCleaveKey;
		rSkillRec slash = cleave;
		slash.Id = kSlash;
		slash.Key = 5;
		slash.MotionNo = 0;
		extraSkills = { plain, cleave, slash };
		Enter(server);
		Player->FightState = 1;
		Player->LearnedSkills[5][0] = 1;
	}
};

TEST_F(DefaultSkillSessionTest, AClickOnAFoeUsesTheFirstRememberedSkillThePlayerMayUse)
{
	struct Case {
		const char *what;
		std::array<std::uint32_t, 5> remembered;
		std::uint8_t cleaveGrade;
		const char *skill;
	};
	const Case cases[] = {
		{ "nothing remembered", {}, 1, "11 27" },
		{ "Cleave not learned", { kSlash, kCleave }, 0, "11 27" },
		{ "Cleave after Power Slash", { kSlash, kCleave }, 1, "79 27" },
	};
	scripted::ScriptedServer server;
	EnterWithCleave(server);
	ASSERT_NE(SkillRecord(), nullptr);
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		SkillRecord()->PlayerSlots = c.remembered;
		Player->LearnedSkills[kCleaveKey][0] = c.cleaveGrade;
		OwnHostField made;
		TFightField &field = *made.field;
		OpenGround(field);
		const std::int32_t me = PlayerFighter(field);
		const std::int32_t slime = Npc(field, 10003, 3, 13, 7, 0, 2);
		ASSERT_NE(slime, 0);
		field.ActingSlot = me;
		field.Fighter(me).ChosenSkill = 0;
		field.Fighter(slime).DoCommand();
		const std::string head = test::Hex(std::string("32 01 03 0E 03 0D ") + c.skill);
		EXPECT_TRUE(
		    ReceivedWhere(server, [&](std::string_view b) { return b.size() == 11 && b.substr(0, 8) == head; }));
	}
}

// The skill-use check reads the running field's commanding fighter: 21015 is refused while
// it is invisible, 21018 too, and also while a copy of it stands on the field.
class FieldSkillSessionTest : public BattleTurnSessionTest {
protected:
	void EnterWithFieldSkills(scripted::ScriptedServer &server)
	{
		dir.Write("Data/SkillData.MBTM", test::SkillMotionFileBytes(test::SampleMotionEntries()));
		std::uint16_t key = 8;
		for (const std::uint16_t id : { 21015, 21018 }) {
			rSkillRec r;
			r.Id = id;
			r.Name = "Shade";
			r.Byte29 = 1;
			r.Class = 1;
			r.Key = key;
			r.MotionNo = 1;
			r.MaxGrade = 1;
			extraSkills.push_back(r);
			++key;
		}
		Enter(server);
		Player->FightState = 1;
		Player->LearnedSkills[8][0] = 1;
		Player->LearnedSkills[9][0] = 1;
	}
};

TEST_F(FieldSkillSessionTest, TheSkillUseCheckReadsTheCommandingFighter)
{
	struct Case {
		const char *what;
		std::uint16_t skill;
		bool invisible, copy;
		std::uint8_t result;
	};
	const Case cases[] = {
		{ "21015 while seen", 21015, false, false, 0 },
		{ "21015 while invisible", 21015, true, false, 5 },
		{ "21018 while invisible", 21018, true, false, 6 },
		{ "21018 beside a copy", 21018, false, true, 5 },
	};
	scripted::ScriptedServer server;
	EnterWithFieldSkills(server);
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		OwnHostField made;
		TFightField &field = *made.field;
		OpenGround(field);
		const std::int32_t me = PlayerFighter(field);
		if (c.invisible) field.Fighter(me).TimedStatusCode[7] = 53;
		if (c.copy) PlayerFighter(field);
		field.ActingSlot = me;
		std::uint16_t skill = c.skill;
		EXPECT_EQ(orvel::CheckSkillUse(ShellRulePlayer(), skill, 0, false), c.result);
	}
}

TEST_F(BattleTurnSessionTest, AFighterOnAutomaticPlayCommandsItself)
{
	scripted::ScriptedServer server;
	EnterTurn(server);
	test::TestBattleField battle;
	TFightField &field = battle.Field();
	const std::int32_t me = FacingASlime(field);
	Zello_BattleMainForm->SetEntryAutoMode(1, 0, 3);
	ASSERT_EQ(field.IsFighterOnAuto(me), 3);
	// The field's frame runs automatic play: the plain attack from 3,14 on the Slime's cell 3,13.
	field.Update();
	const std::string head = test::Hex("32 01 03 0E 03 0D 11 27");
	EXPECT_TRUE(ReceivedWhere(server, [&](std::string_view b) { return b.size() == 11 && b.substr(0, 8) == head; }));
	EXPECT_EQ(field.Fighter(me).Commanded, 1);
}

// A target locked in the battle window's automatic settings leads automatic play past the
// foe it would choose itself (the one with the smaller PosY at the same distance).
TEST_F(BattleTurnSessionTest, ALockedTargetLeadsAutomaticPlayPastItsOwnChoice)
{
	scripted::ScriptedServer server;
	EnterTurn(server);
	test::TestBattleField battle;
	TFightField &field = battle.Field();
	const std::int32_t me = FacingASlime(field);
	const std::int32_t locked = Npc(field, 10003, 3, 15, 3, 0, 2);
	ASSERT_NE(locked, 0);
	Zello_BattleMainForm->SetEntryAutoMode(1, 0, 3);
	ShellFightFieldHost().SetAutoTarget(me, true, locked);
	field.Update();
	// The plain attack from 3,14 on the locked Slime's cell 3,15.
	const std::string head = test::Hex("32 01 03 0E 03 0F 11 27");
	EXPECT_TRUE(ReceivedWhere(server, [&](std::string_view b) { return b.size() == 11 && b.substr(0, 8) == head; }));
	EXPECT_EQ(field.Fighter(me).AutoTargetFixed, 1);
}

TEST_F(BattleTurnSessionTest, TheCountdownTicksItsLastTenSecondsAndEndsInput)
{
	scripted::ScriptedServer server;
	EnterTurn(server);
	test::TestBattleField battle;
	TFightField &field = battle.Field();
	OpenGround(field);
	PlayerFighter(field);
	field.TurnSeconds = 12;
	field.StartTurn();
	ASSERT_GT(field.ActingSlot, 0);
	const auto ticks = [&] {
		return std::count(battle.host.sounds.begin(), battle.host.sounds.end(), std::string("sound\\wav0145.wav"));
	};
	for (int second = 1; second <= 12; ++second) {
		headless.Time().Advance(1000);
		field.Update();
	}
	EXPECT_EQ(ticks(), 10);
	EXPECT_EQ(field.Countdown, 0);
	EXPECT_GT(field.ActingSlot, 0);
	headless.Time().Advance(1000);
	field.Update();
	EXPECT_EQ(field.Countdown, -1);
	EXPECT_EQ(field.ActingSlot, 0);
	EXPECT_EQ(ticks(), 10);
}

// The server's 11/7 holds the field: the escape button then steps the player's hold
// counter, and the field's mark goes with the player's hold. The field's no-move flag keeps
// button 6 on its "_2" picture and the move range closed.
// The field's teardown through the client's own host: the two target menus go first, then
// the main status bar returns to map mode and the partner skill list goes.
TEST_F(BattleCommandSessionTest, TheTeardownPutsTheStatusBarBackAndHidesTheBattleLists)
{
	scripted::ScriptedServer server;
	Enter(server);
	FightFieldHost &host = ShellFightFieldHost();
	EXPECT_TRUE(host.MapViewActive());
	TJarvo_MainStatus *status = IngameWindows().MainStatus;
	ASSERT_NE(status, nullptr);
	status->SetFightMode(1);
	const char *const menus[] = { "Hobra_FightEnemyMenu", "Hobra_FightPlayerMenu" };
	for (const char *name : menus) {
		Windows().Show(name);
		ASSERT_TRUE(Windows().Visible(name)) << name;
	}
	// The list fills itself from the active partner as it shows; the sign-in has none.
	ASSERT_NE(Jarvo_NPCSkillForm, nullptr);
	Jarvo_NPCSkillForm->SetVisible(true);
	ASSERT_TRUE(Windows().Visible("Jarvo_NPCSkillForm"));
	host.HideTargetMenus();
	for (const char *name : menus)
		EXPECT_FALSE(Windows().Visible(name)) << name;
	EXPECT_TRUE(Windows().Visible("Jarvo_NPCSkillForm"));
	EXPECT_EQ(status->FightMode, 1);
	host.LeaveBattleInterface();
	EXPECT_EQ(status->FightMode, 0);
	EXPECT_FALSE(Windows().Visible("Jarvo_NPCSkillForm"));
}

// The status bar's battle flag, which the battle bar's hand-back reads, is set as the player
// goes into battle; 11/0 for the player clears it and releases the battle bar. Map mode
// waits for the field to go.
TEST_F(BattleCommandSessionTest, LeavingTheBattleClearsTheStatusBarsFlagAndReleasesTheBar)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(FightManage, nullptr);
	TJarvo_MainStatus *status = IngameWindows().MainStatus;
	ASSERT_NE(status, nullptr);
	FightManage->Host().SetStatusFightMode(true);
	EXPECT_EQ(status->InBattle, 1);
	EXPECT_EQ(status->FightMode, 1);
	Zello_BattleMainForm->SetState(3);
	Player->FightState = 2;
	net::FConnect->ReceiveMessage(11, std::string("\x00\x01\x00\x00\x00\x00\x00", 7));
	EXPECT_EQ(status->InBattle, 0);
	EXPECT_EQ(Zello_BattleMainForm->SlideState, 2);
	EXPECT_EQ(status->FightMode, 1);
	Player->FightState = 0;
}

// The battle window slides down from above the screen over half a second as the status bar
// hands over, and back up when the battle is over: then it gives the screen back to the
// status bar and hides, unless the battle goes on, when it slides in again. With the field
// gone the next frame hands back at once.
TEST_F(BattleCommandSessionTest, TheBattleWindowSlidesOverHalfASecondAndHandsBackToTheStatusBar)
{
	dir.Write("menu/skins/default/main_Status_1.bmp", test::BmpFile24(200, 80, test::SolidPixels(200, 80, { 90, 60, 40 })));
	scripted::ScriptedServer server;
	EnterBattle(server);
	TZello_BattleMainForm &bar = *Zello_BattleMainForm;
	TJarvo_MainStatus *status = IngameWindows().MainStatus;
	ASSERT_NE(status, nullptr);
	// The slide's length: the main frame's 80 pixels and its 21 from the top.
	const std::int32_t h = 101;
	ASSERT_EQ(UiPicHeight(UiPicIndex("main_Status_1")) + 21, h);
	bar.Show();
	bar.SetState(1);
	struct Step {
		const char *what;
		std::uint32_t ms;
		std::int32_t slideY;
		std::uint8_t state;
	};
	const Step in[] = {
		{ "just started", 0, -h, 1 },
		{ "half way", 250, static_cast<std::int32_t>(std::lround(250.0 * h / 500)) - h, 1 },
		{ "settled", 250, 0, 3 },
		{ "settled stays", 100, 0, 3 },
	};
	for (const Step &s : in) {
		SCOPED_TRACE(s.what);
		headless.AdvanceTime(s.ms);
		bar.StepSlide();
		EXPECT_EQ(bar.SlideY, s.slideY);
		EXPECT_EQ(bar.SlideState, s.state);
	}
	// Sliding out while the field stands and the status bar is still in battle: in again.
	status->InBattle = 1;
	bar.SetState(2);
	headless.AdvanceTime(200);
	bar.StepSlide();
	EXPECT_EQ(bar.SlideY, -static_cast<std::int32_t>(std::lround(200.0 * h / 500)));
	headless.AdvanceTime(300);
	bar.StepSlide();
	EXPECT_EQ(bar.SlideState, 1);
	EXPECT_TRUE(bar.Visible);
	// Out of the battle: the window goes up, hides, and the status bar slides back in.
	status->InBattle = 0;
	status->SlideState = 0;
	bar.SetState(2);
	headless.AdvanceTime(500);
	bar.StepSlide();
	EXPECT_EQ(bar.SlideY, -h);
	EXPECT_EQ(bar.SlideState, 3);
	EXPECT_FALSE(bar.Visible);
	EXPECT_EQ(status->SlideState, 1);
	// Shown again with no battle field: its frame hands back at once.
	bar.Show();
	status->SlideState = 0;
	enteredBattle.reset();
	bar.Paint(*MainInputDevice());
	EXPECT_FALSE(bar.Visible);
	EXPECT_EQ(bar.SlideState, 3);
	EXPECT_EQ(status->SlideState, 1);
	Player->FightState = 0;
}

// A target locked for auto-play lands in the command bar's entry of the fighter's unit.
TEST_F(BattleCommandSessionTest, ALockedAutoTargetGoesToTheFightersBarEntry)
{
	scripted::ScriptedServer server;
	Enter(server);
	test::TestBattleField battle;
	const std::int32_t me = PlayerFighter(battle.Field());
	ASSERT_NE(me, 0);
	FightFieldHost &host = ShellFightFieldHost();
	host.SetAutoTarget(me, true, 7);
	EXPECT_EQ(Zello_BattleMainForm->GetFighterAutoSetting(me, 2), 1u);
	EXPECT_EQ(Zello_BattleMainForm->GetFighterAutoSetting(me, 3), 7u);
	EXPECT_EQ(Zello_BattleMainForm->GetFighterAutoSetting(me, 4), 1u);
	host.SetAutoTarget(me, false, 12);
	EXPECT_EQ(Zello_BattleMainForm->GetFighterAutoSetting(me, 3), 12u);
	EXPECT_EQ(Zello_BattleMainForm->GetFighterAutoSetting(me, 4), 2u);
	host.SetAutoTarget(0, true, 9); // no fighter: nothing changes
	EXPECT_EQ(Zello_BattleMainForm->GetFighterAutoSetting(me, 3), 12u);
}

// A double click on the field makes another player's fighter under the pointer the chat
// bar's whisper target; with a fighter selected, the selection becomes the chosen target and
// the whisper follows only when the selection has a kind.
TEST_F(BattleCommandSessionTest, ADoubleClickOnAPlayersFighterWhispersToIt)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(FightManage, nullptr);
	ASSERT_NE(MainInputBar(), nullptr);
	test::TestBattleField battle;
	TFightField &field = battle.Field();
	TFightHum &other = field.Fighter(5);
	other.Active = 1;
	other.Id = 777;
	other.Hp = 50;
	field.EnterCell(5, 6, 14);
	const ScreenPoint p = CellToScreen(6, 14);
	battle.host.pointer = { p.X + 50 - field.ScrollX, p.Y + 25 - field.ScrollY };
	struct Case {
		const char *name;
		std::uint8_t kind, selectedValid, selectedKind;
		std::int32_t whisper;
	} cases[] = {
		{ "another player", 2, 0, 0, 777 },
		{ "a monster", 7, 0, 0, 0 },
		{ "selected with a kind", 2, 1, 2, 777 },
		{ "selected without a kind", 2, 1, 0, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		other.Kind = c.kind;
		MainInputBar()->WhisperTarget = 0;
		FightManage->SelectedValid = c.selectedValid;
		FightManage->SelectedSlot = 5;
		FightManage->SelectedKind = c.selectedKind;
		FightManage->DoubleClickField();
		EXPECT_EQ(MainInputBar()->WhisperTarget, c.whisper);
		EXPECT_EQ(FightManage->ChosenValid, c.selectedValid);
		EXPECT_EQ(FightManage->ChosenSlot, c.selectedValid != 0 ? 5 : 0);
	}
	FightManage->SelectedValid = 0;
	FightManage->SetChosenTarget(0);
}

TEST_F(BattleCommandSessionTest, TheFieldsHoldAndNoMoveGateTheBar)
{
	scripted::ScriptedServer server;
	TFightField &field = EnterBattle(server);
	const std::int32_t me = PlayerFighter(field);
	TZello_BattleMainForm &bar = *Zello_BattleMainForm;

	const std::uint16_t chosen = field.Fighter(me).ChosenSkill;
	server.SendBody(test::Hex("0B 07 01 02"));
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [&] { return field.HoldFlag != 0; }));
	EXPECT_EQ(Player->HoldFlag, 1);
	ASSERT_EQ(Player->HoldCounter, 2);
	bar.CommandButtonClick(3);
	EXPECT_EQ(Player->HoldCounter, 1);
	EXPECT_EQ(field.HoldFlag, 1);
	EXPECT_EQ(field.Fighter(me).ChosenSkill, chosen); // no escape chosen under the hold
	bar.CommandButtonClick(3);
	EXPECT_EQ(Player->HoldFlag, 0);
	EXPECT_EQ(field.HoldFlag, 0);

	field.NoMove = 1;
	bar.UpdateButtonPictures(me);
	EXPECT_EQ(bar.Buttons[6]->PicName, bar.AltPic[6]);
	ASSERT_TRUE(bar.Buttons[1]->Visible);
	bar.CommandButtonClick(6);
	EXPECT_TRUE(bar.Buttons[1]->Visible);
	field.NoMove = 0;
	bar.UpdateButtonPictures(me);
	EXPECT_NE(bar.Buttons[6]->PicName, bar.AltPic[6]);
	bar.CommandButtonClick(6);
	EXPECT_FALSE(bar.Buttons[1]->Visible);
}

// A command the server hands back (53/15, the acting fighter's cell) shows that fighter's
// commands again.
TEST_F(BattleCommandSessionTest, ACommandHandedBackShowsTheActingFightersCommands)
{
	scripted::ScriptedServer server;
	Enter(server);
	Player->FightState = 1;
	test::TestBattleField battle;
	const std::int32_t me = PlayerFighter(battle.Field());
	Zello_BattleMainForm->ShowFighterCommands(0);
	ASSERT_EQ(Zello_BattleMainForm->CommandSlot, 0);
	server.SendBody(test::Hex("35 0F 03 0E"));
	EXPECT_TRUE(
	    test::PumpUntil([this] { headless.RunFrames(1); }, [&] { return Zello_BattleMainForm->CommandSlot == me; }));
}

// The field's forbid-check byte: below 255 the skill window marks the partner's usable skill
// with nothing in its reach (the Slime stands far off); at 255 no such mark is made.
TEST_F(BattleTurnSessionTest, TheForbidCheckMarksSkillsWithNothingInReach)
{
	struct Case {
		const char *what;
		std::uint8_t forbidCheck;
		std::uint8_t marked;
	};
	const Case cases[] = {
		{ "checked", 0, 1 },
		{ "not checked", 255, 0 },
	};
	scripted::ScriptedServer server;
	EnterTurn(server);
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		test::TestBattleField battle;
		TFightField &field = battle.Field();
		OpenGround(field);
		PlayerFighter(field);
		const std::int32_t partner = Npc(field, kPartnerNpc, 5, 20, 4, Player->Id, 1);
		ASSERT_NE(partner, 0);
		ASSERT_NE(Npc(field, 10003, 5, 50, 3, 0, 2), 0);
		field.ActingSlot = partner;
		Zello_BattleMainForm->ShowFighterCommands(partner);
		field.ForbidCheck = c.forbidCheck;
		TZello_BattleSkillForm &skills = *Zello_BattleSkillForm;
		skills.Show();
		skills.SkillList->Clear();
		skills.AddSkillRow(10001, 1, -1, false);
		skills.UpdateRowStates();
		ASSERT_FALSE(skills.SkillList->Records.empty());
		EXPECT_EQ(skills.SkillList->Records[0].Marked, c.marked);
		skills.Hide();
	}
}

TEST_F(BattleCommandSessionTest, TheEffectBarsBattleButtonsActOnTheField)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(TimeEffectStatusForm, nullptr);
	TTimeEffectStatusForm &bar = *TimeEffectStatusForm;
	Player->FightState = 1;
	test::TestBattleField battle;
	TFightField &field = battle.Field();
	PlayerFighter(field);
	field.TurnSide = 1;

	// The player's fighter commands on its own side's turn: "everyone waits" shows; on the
	// other side's turn it does not. With an entry on auto the cancel button shows too, and
	// takes every entry off auto.
	bar.UpdateEffects();
	EXPECT_TRUE(bar.BtnBattle16->Visible);
	EXPECT_FALSE(bar.BtnBattle15->Visible);
	field.TurnSide = 2;
	bar.UpdateEffects();
	EXPECT_FALSE(bar.BtnBattle16->Visible);
	field.TurnSide = 1;
	Zello_BattleMainForm->ApplyAutoMode(1, 0);
	Zello_BattleMainForm->SetEntryAutoMode(24, 5, 3);
	field.AutoPlayActive = 1;
	bar.UpdateEffects();
	EXPECT_TRUE(bar.BtnBattle15->Visible);
	EXPECT_FALSE(bar.BtnBattle16->Visible); // the whole battle runs on auto
	bar.BtnBattle15->OnMouseUp();
	EXPECT_EQ(Zello_BattleMainForm->IsFighterOnAuto(1), 0);
	EXPECT_EQ(Zello_BattleMainForm->FindFighterEntry(24, 5), 0); // its partner number went too
	EXPECT_EQ(field.AutoPlayActive, 0);
	bar.UpdateEffects();
	EXPECT_TRUE(bar.BtnBattle16->Visible);
}

// The battle manager's leave-fight byte shows the bar's leave-fight icon in a battle; outside
// one the bar clears the byte.
TEST_F(BattleCommandSessionTest, TheLeaveFightByteShowsItsIconOnlyInBattle)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(TimeEffectStatusForm, nullptr);
	ASSERT_NE(FightManage, nullptr);
	TTimeEffectStatusForm &bar = *TimeEffectStatusForm;
	constexpr int kLeaveFight = 18;
	FightManage->LeaveFightByte = 1;
	Player->FightState = 1;
	bar.UpdateEffects();
	EXPECT_NE(bar.IconOf(kLeaveFight), nullptr);
	EXPECT_EQ(FightManage->LeaveFightByte, 1);
	Player->FightState = 0;
	bar.UpdateEffects();
	EXPECT_EQ(bar.IconOf(kLeaveFight), nullptr);
	EXPECT_EQ(FightManage->LeaveFightByte, 0);
}

// The bar's icons come from their owners as the server's messages set them: the instance
// window, the city manager and its host, the player's city attack, boosts and change of
// body, the alliance window's stronghold, and the paused marks of the timed effects.
TEST_F(BattleCommandSessionTest, TheEffectBarsIconsFollowTheirOwnersMessages)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(TimeEffectStatusForm, nullptr);
	TTimeEffectStatusForm &bar = *TimeEffectStatusForm;
	const std::string paused = "\xBC\xC8\xB0\xB1\xA4\xA4";
	const auto hint = [&bar](int effect) { return bar.IconOf(effect) != nullptr ? bar.IconOf(effect)->Hint : "-"; };
	struct Case {
		const char *name;
		std::vector<const char *> bodies;
		std::function<bool()> shown;
	};
	const Case cases[] = {
		{ "the instance started (85/5 mode 3)", { "55 05 03" },
		    [&] { return bar.IconOf(10) != nullptr && bar.IconOf(11) != nullptr; } },
		{ "the city attacked (92/31)", { "5C 1F 01 00" }, [&] { return bar.EffectShown[16] == 1; } },
		{ "the city protected (92/33/1)", { "5C 21 01 01 1E 00 00 00" }, [&] { return bar.IconOf(17) != nullptr; } },
		{ "the city battle (92/38)", { "5C 26 01" }, [&] { return bar.IconOf(19) != nullptr; } },
		{ "a stat boost (23/119 mode 2)", { "17 77 02 00 01 00 00 00" }, [&] { return bar.IconOf(25) != nullptr; } },
		{ "a change of body held (23/107)", { "17 6B 01 02" }, [&] { return bar.IconOf(26) != nullptr; } },
		{ "in the legion stronghold (39/65)", { "27 41 01 01 05 00" }, [&] { return bar.IconOf(29) != nullptr; } },
		{ "the EXP potion paused (5/17 modes 1 and 5)", { "05 11 01 01 0B", "05 11 05 01" },
		    [&] { return hint(2) == "Bonus EXP: " + paused; } },
		{ "the hypnotic clock paused (5/39, kind 1)", { "05 27 01 3A 2F 00 00" },
		    [&] { return hint(30) == "Hypnotic" + paused; } },
		{ "the equipment protection paused (5/43, bit 15)", { "05 2B 01 1E 80" },
		    [&] { return hint(35) == "Equip Protection" + paused; } },
	};
	Player->FightState = 0;
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		for (const char *body : c.bodies)
			server.SendBody(test::Hex(body));
		EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
		    [&] {
			    bar.UpdateEffects();
			    bar.DrawEffectOverlays();
			    return c.shown();
		    }));
	}

	// The city building bar moves the icons left of it; the castle editor's watching mode
	// names effect 32 "End watching".
	ASSERT_NE(StructBottomForm, nullptr);
	StructBottomForm->Visible = true;
	StructBottomForm->Width = 300;
	bar.UpdateEffects();
	std::int32_t right = 0;
	for (std::size_t i = 1; i < kEffectIcons; ++i)
		if (bar.Icons[i]->Visible && bar.Icons[i]->Tag != 0) right = std::max(right, bar.Icons[i]->Left);
	EXPECT_EQ(right, 440);
	StructBottomForm->Visible = false;
	server.SendBody(test::Hex("46 08 01 01 01"));
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [] { return WiredCastleEdit() != nullptr && WiredCastleEdit()->Mode() == 1; }));
	Player->MapNo = 10504;
	bar.UpdateEffects();
	EXPECT_EQ(hint(32), "End watching");
}

// The retreat buttons read the war battle's soldiers from the field: 90/27 marks the army of
// the soldier on a cell (same NPC, side and owner), the field draws those marks, and the unit
// button sends the soldier's cell with 90/15; the private target starts the town-target pick.
TEST_F(BattleTurnSessionTest, TheRetreatButtonsActOnTheFieldsSoldiers)
{
	scripted::ScriptedServer server;
	EnterTurn(server);
	ASSERT_NE(Wenki_SoldierRetreatBtnAry, nullptr);
	ASSERT_NE(FightManage, nullptr);
	TWenki_SoldierRetreatBtnAry &buttons = *Wenki_SoldierRetreatBtnAry;
	test::TestBattleField battle;
	TFightField &field = battle.Field();
	OpenGround(field);
	field.BattleKind = 13; // a war battle: NPC fighters with an owner are soldiers
	PlayerFighter(field);
	const std::int32_t mine = Npc(field, kPartnerNpc, 5, 10, 7, Player->Id, 1);
	const std::int32_t mine2 = Npc(field, kPartnerNpc, 6, 12, 7, Player->Id, 1);
	const std::int32_t theirs = Npc(field, kPartnerNpc, 7, 14, 7, 99, 1);
	ASSERT_NE(theirs, 0);
	buttons.MarkArmy(5, 10);
	EXPECT_EQ(buttons.Marks[static_cast<std::size_t>(mine)], 1);
	EXPECT_EQ(buttons.Marks[static_cast<std::size_t>(mine2)], 1);
	EXPECT_EQ(buttons.Marks[static_cast<std::size_t>(theirs)], 0);
	EXPECT_TRUE(CommandPorts().SoldierOrderedBack(mine));
	EXPECT_FALSE(CommandPorts().SoldierOrderedBack(theirs));

	buttons.ShowFor(static_cast<std::uint8_t>(theirs));
	buttons.RetreatUnitClick();
	EXPECT_TRUE(Received(server, "5A 0F 07 0E"));

	// 90/28: every soldier the player owns.
	buttons.Reset();
	buttons.MarkAll();
	EXPECT_EQ(buttons.Marks[static_cast<std::size_t>(mine2)], 1);
	EXPECT_EQ(buttons.Marks[static_cast<std::size_t>(theirs)], 0);

	buttons.ShowFor(static_cast<std::uint8_t>(mine));
	form->MouseInfo->SetCursorKind(0);
	buttons.SetTownTargetClick();
	EXPECT_EQ(FightManage->SoldierPickMode, 1);
	// The pick's cursor is the pointer's base kind, the one the cursor shows again every frame.
	headless.RunFrames(1);
	EXPECT_EQ(form->MouseInfo->BaseKind, 7);
	const TownTacticFields *tactic = ShellFightFieldHost().TownTactic();
	ASSERT_NE(tactic, nullptr);
	EXPECT_EQ(tactic->TacticSlot, mine);
	EXPECT_EQ(tactic->TacticMode, 0);
}

// The command bar's button 3 and the bar's run-away button change pictures together once
// the commanding fighter has acted.
TEST_F(BattleCommandSessionTest, TheRunAwayButtonFollowsTheCommandBar)
{
	scripted::ScriptedServer server;
	TFightField &field = EnterBattle(server);
	ASSERT_NE(TimeEffectStatusForm, nullptr);
	const std::int32_t me = PlayerFighter(field);
	TZello_BattleMainForm &bar = *Zello_BattleMainForm;
	field.Fighter(me).Commanded = 1;
	bar.UpdateButtonPictures(me);
	EXPECT_EQ(TimeEffectStatusForm->BtnBattle3->PicName, bar.AltPic[3]);
	field.Fighter(me).Commanded = 0;
	bar.UpdateButtonPictures(me);
	EXPECT_EQ(TimeEffectStatusForm->BtnBattle3->PicName, TTimeEffectStatusForm::kRunAwayPicture);
}

// The utensil manager's house work shows the bar's fast-finish button on a house map, and its
// hourglass bits the hourglass icon.
TEST_F(BattleCommandSessionTest, TheHouseWorkAndHourglassShowOnTheBar)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(TimeEffectStatusForm, nullptr);
	TTimeEffectStatusForm &bar = *TimeEffectStatusForm;
	Player->MapNo = 63501;
	bar.UpdateEffects();
	EXPECT_FALSE(bar.BtnFastFinish->Visible);
	Utensils().Player().CurrentCraftEntry = 2;
	bar.UpdateEffects();
	EXPECT_TRUE(bar.BtnFastFinish->Visible);
	Utensils().Player().CurrentCraftEntry = 0;

	constexpr int kHourglass = 5;
	EXPECT_EQ(bar.IconOf(kHourglass), nullptr);
	Utensils().Player().HouseEffectFlags = 1;
	Utensils().Player().HouseEffectAny = 1;
	bar.UpdateEffects();
	EXPECT_NE(bar.IconOf(kHourglass), nullptr);
	EXPECT_TRUE(bar.IsHourglassBitSet(1));
	EXPECT_FALSE(bar.IsHourglassBitSet(2));
	Utensils().Player().HouseEffectFlags = Utensils().Player().HouseEffectAny = 0;
}

// The command frames read the partners' own records as they read the player's: the active
// partner's experience inside its level, none for a partner of someone else.
TEST_F(BattleCommandSessionTest, ThePartnersExperienceComesFromTheirOwnRecords)
{
	scripted::ScriptedServer server;
	Enter(server);
	const std::uint8_t slot = Player->AddPartner(kPartnerNpc);
	ASSERT_NE(slot, 0);
	Player->SetActivePartner(static_cast<std::uint16_t>(kPartnerNpc));
	TFollowNpc &partner = *Player->PartnerSlot[slot];
	Player->Level = partner.Level = 3;
	Player->Experience = 40;
	partner.AttrValues[36] = 40;
	CmdFighter me;
	me.Kind = kCmdPlayer;
	const auto own = CmdWorld()->FighterExp(me);
	ASSERT_TRUE(own.has_value());
	CmdFighter f;
	f.Kind = kCmdPartner;
	f.Id = kPartnerNpc;
	f.OwnerId = Player->Id;
	EXPECT_EQ(CmdWorld()->FighterExp(f), own);
	partner.AttrValues[36] = 41;
	ASSERT_TRUE(CmdWorld()->FighterExp(f).has_value());
	EXPECT_EQ(CmdWorld()->FighterExp(f)->first, own->first + 1);
	f.OwnerId = 99;
	EXPECT_FALSE(CmdWorld()->FighterExp(f).has_value());
}

// A row pressed in either list of the battle skill window readies the drag as the skill
// window's rows do: the dragged skill dropped on a hot key lands there and the bar sends it.
TEST_F(BattleCommandSessionTest, ABattleSkillRowDropsOnAHotKey)
{
	scripted::ScriptedServer server;
	Enter(server);
	TJarvo_HotKeyForm &bar = *HudWindows().HotKeyForm;
	const struct {
		const char *list;
		TZello_ImgListItem *rows;
		std::int32_t slot;
	} cases[] = {
		{ "recent skills", Zello_BattleSkillForm->RecentList, 2 },
		{ "all skills", Zello_BattleSkillForm->SkillList, 3 },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.list);
		TJarvo_DragItem *drag = TJarvo_ItemImage::SharedDrag();
		ASSERT_NE(drag, nullptr);
		drag->Clear(); // what every earlier drop left
		ASSERT_TRUE(c.rows->OnMouseDown);
		c.rows->OnMouseDown();
		ASSERT_TRUE(drag->OnDrop);
		drag->Source = c.rows;
		drag->ItemId = 10001; // the row's skill, as its drag-out sets it
		drag->OnDrop(*drag, bar.SlotIcons[static_cast<std::size_t>(c.slot)]);
		EXPECT_EQ(bar.SlotIcons[static_cast<std::size_t>(c.slot)]->Kind, HotKeyKind::Skill);
		const std::string sent = test::Hex("28 01 02 11 27");
		EXPECT_TRUE(ReceivedWhere(server, [&](std::string_view b) { return b.substr(0, sent.size()) == sent; }));
	}
}

// The active partner's frame shows the player's experience share when the partner shares
// it: from total level 20, by its record's share byte, or by a sharing kind (style 1 or 8,
// or NPC 12064) wearing the share charm in one of the slots 7..11.
TEST_F(BattleCommandSessionTest, TheShareCardFollowsThePartnersRecordAndCharm)
{
	struct Case {
		const char *what;
		std::uint16_t npc;
		std::uint8_t byte105, style, level, rebirth;
		std::size_t charmSlot; // 0: no charm
		bool shares;
	};
	const Case cases[] = {
		{ "share byte", 20001, 1, 0, 20, 0, 0, true },
		{ "share byte below level 20", 20002, 1, 0, 19, 0, 0, false },
		{ "a rebirth counts 120 levels", 20003, 1, 0, 1, 1, 0, true },
		{ "style 1 with the charm", 20004, 0, 1, 30, 0, 7, true },
		{ "style 8 with the charm", 20005, 0, 8, 30, 0, 11, true },
		{ "style 8 without the charm", 20006, 0, 8, 30, 0, 0, false },
		{ "the charm outside slots 7..11", 20007, 0, 1, 30, 0, 6, false },
		{ "the charm on another style", 20008, 0, 2, 30, 0, 9, false },
		{ "NPC 12064 with the charm", 12064, 0, 0, 30, 0, 8, true },
	};
	std::vector<rNpcRec> npcs;
	for (const Case &c : cases) {
		rNpcRec &r = npcs.emplace_back();
		r.Id = c.npc;
		r.Name = "Partner";
		r.Byte105 = c.byte105;
		r.Byte89 = c.style;
	}
	test::WriteTable<rNpcRec>(dir, TFNpc::Spec, npcs);
	scripted::ScriptedServer server;
	Enter(server);
	Player->ExpShare = 2500;
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		const std::uint8_t slot = Player->AddPartner(c.npc);
		ASSERT_NE(slot, 0);
		Player->SetActivePartner(c.npc);
		TFollowNpc &partner = *Player->PartnerSlot[slot];
		partner.Level = c.level;
		partner.SecondCareer = c.rebirth;
		if (c.charmSlot != 0) partner.EquipSlotAt(c.charmSlot).ItemId = 25194;
		CmdFighter f;
		f.Kind = kCmdPartner;
		f.Id = c.npc;
		f.OwnerId = Player->Id;
		const auto share = CmdWorld()->ExpShareOf(f);
		EXPECT_EQ(share.has_value(), c.shares);
		if (share) EXPECT_EQ(*share, 2500);
		f.Kind = kCmdExtra; // only the active partner in its own kind
		EXPECT_FALSE(CmdWorld()->ExpShareOf(f).has_value());
		Player->RemovePartner(slot);
	}
}

// The skill window's seal checks read the two status bytes of the commanding fighter, which
// are the field's fixed status slots 2 and 3 (178 sealed, 181 SP sealed).
TEST_F(BattleCommandSessionTest, TheSkillWindowSeesTheFieldsSeal)
{
	scripted::ScriptedServer server;
	TFightField &field = EnterBattle(server);
	const std::int32_t me = PlayerFighter(field);
	field.Fighter(me).Statuses[3].Code = 178;
	const auto sealed = CmdWorld()->Fighter(me);
	ASSERT_TRUE(sealed.has_value());
	EXPECT_EQ(sealed->StatusByte2, 178);
	field.Fighter(me).Statuses[3].Code = 0;
	field.Fighter(me).Statuses[2].Code = 181;
	EXPECT_EQ(CmdWorld()->Fighter(me)->StatusByte1, 181);
	EXPECT_EQ(CmdWorld()->Fighter(me)->StatusByte2, 0);
}

// Each battle starts the conditions window afresh, and both openers (the player's fighter
// set up, the command phase) slide its banners in; once slid out it stays shut this battle.
TEST_F(BattleCommandSessionTest, TheConditionsBannersSlideInAtEachBattlesOpening)
{
	scripted::ScriptedServer server;
	Enter(server);
	TWenki_BattleJudgeCdnForm *judge = Wenki_BattleJudgeCdnForm;
	ASSERT_NE(judge, nullptr);
	ASSERT_NE(FightManage, nullptr);
	const struct {
		const char *opener;
		std::function<void()> open;
	} openers[] = {
		{ "command phase", [] { CommandPorts().ShowJudgeWindow(); } },
		{ "own fighter", [] { FightManage->Host().ShowJudgeWindow(); } },
	};
	for (const auto &o : openers) {
		SCOPED_TRACE(o.opener);
		// What the last battle's slide-out left behind.
		judge->State = 2;
		judge->SlideOffset = -300;
		judge->Locked = 1;
		test::TestBattleField battle;
		EXPECT_EQ(judge->State, 0);
		EXPECT_EQ(judge->Locked, 0);
		o.open();
		EXPECT_TRUE(Windows().Visible("Wenki_BattleJudgeCdnForm"));
		EXPECT_EQ(judge->State, 1);
		EXPECT_TRUE(judge->StateTime.has_value());
		Windows().Hide("Wenki_BattleJudgeCdnForm");
		o.open(); // later turns of the same battle
		EXPECT_FALSE(Windows().Visible("Wenki_BattleJudgeCdnForm"));
	}
}


// Putting a fighter on auto reads the player: the auto-fight option picks the mode, the
// partner's entry needs an active partner and an extra partner's one a partner the player
// really has among the extras.
TEST_F(BattleCommandSessionTest, AutoModeFollowsTheAutoFightOptionAndThePlayersPartners)
{
	scripted::ScriptedServer server;
	TFightField &field = EnterBattle(server);
	const std::int32_t me = PlayerFighter(field);
	TZello_BattleMainForm &bar = *Zello_BattleMainForm;

	bar.ApplyAutoMode(kCmdPlayer, 0);
	EXPECT_EQ(bar.IsFighterOnAuto(me), 3);
	Player->AutoPlay.AutoOptions[1] = 1;
	bar.ApplyAutoMode(kCmdPlayer, 0);
	EXPECT_EQ(bar.IsFighterOnAuto(me), 5);

	const std::uint8_t active = Player->AddPartner(kPartnerNpc);
	const std::uint8_t extra = Player->AddPartner(kPartnerNpc + 1);
	ASSERT_NE(active, 0);
	ASSERT_NE(extra, 0);
	const std::uint8_t extraNo = Player->PartnerSlot[extra]->PartnerNo;
	ASSERT_NE(extraNo, 0);
	bar.ApplyAutoMode(kCmdPartner, 0);
	bar.ApplyAutoMode(kCmdExtra, extraNo);
	EXPECT_EQ(bar.GetEntryAutoFlag(kCmdPartner, 0), 0); // no partner is active yet
	EXPECT_EQ(bar.FindFighterEntry(kCmdExtra, extraNo), 0); // not among the extras

	Player->SetActivePartner(static_cast<std::uint16_t>(kPartnerNpc));
	Player->ExtraPartners[1] = extra;
	bar.ApplyAutoMode(kCmdPartner, 0);
	bar.ApplyAutoMode(kCmdExtra, extraNo);
	EXPECT_EQ(bar.GetEntryAutoFlag(kCmdPartner, 0), 5);
	EXPECT_EQ(bar.FindFighterEntry(kCmdExtra, extraNo), 3);
	EXPECT_EQ(bar.GetEntryAutoFlag(kCmdExtra, extraNo), 5);

	// Taking a partner off by its number clears the entry it has: the active one's, then
	// the extra's, whose number goes with it.
	bar.ClearPartnerEntry(Player->PartnerSlot[active]->PartnerNo);
	EXPECT_EQ(bar.GetEntryAutoFlag(kCmdPartner, 0), 0);
	bar.ClearPartnerEntry(extraNo);
	EXPECT_EQ(bar.FindFighterEntry(kCmdExtra, extraNo), 0);
	EXPECT_EQ(bar.IsFighterOnAuto(me), 5);
}

} // namespace
} // namespace orvel
