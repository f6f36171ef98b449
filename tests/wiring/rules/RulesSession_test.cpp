// The rules in the running client: after a sign-in against the sample server's "rules"
// answers, the pet bond table and a change arrive and the change's notice shows once;
// a teleport refused while fishing on a house map shows the map's notice; the rules read
// the local player the client made.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/MovingHost.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "data/DataTables.h"
#include "gfx/Kilpa_texmgr.h"
#include "hud/HudWindows.h"
#include "hud/Jarvo_CharMsg.h"
#include "hud/TalkMsgForm.h"
#include "data/TFNpc.h"
#include "features/guild/Castle_Manage.h"
#include "features/guild/Hobra_Organ.h"
#include "features/housing/TFurMailForms.h"
#include "items/Kestu_UtensilManage.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "net/WireFrame.h"
#include "rules/EquipChecks.h"
#include "rules/InterfaceHooks.h"
#include "rules/PetBonds.h"
#include "rules/ResultNotices.h"
#include "rules/RouteWalk.h"
#include "rules/RulesLinks.h"
#include "rules/RulesTestKit.h"
#include "rules/SmallFunctions.h"
#include "rules/TCalculator.h"
#include "rules/TimedEffects.h"
#include "sample_server/SamplePetBonds.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/GameConnection.h"
#include "shell/Kestu_Browser.h"
#include "shell/ShellBattleField.h"
#include "shell/ShellRules.h"
#include "shell/StartupLoader.h"
#include "shell/UtensilShell.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldScene.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "world/Hobra_Swm.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureBmp.h"
#include "support/FixtureTables.h"

namespace orvel {
namespace {

class RulesSessionTest : public test::WorldWindowTest {
protected:
	~RulesSessionTest() override
	{
		net::MaySend = 0;
		PetBondTable().Clear();
	}
	std::size_t Notices(std::string_view text) const
	{
		return static_cast<std::size_t>(std::count(hooks.calls.begin(), hooks.calls.end(), std::string(text)));
	}
	TStartupLoader loader;
	test::WorldRecorder world;
};

TEST_F(RulesSessionTest, BondChangeAfterTheWorldEntryShowsItsNoticeOnce)
{
	Create(&loader);
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	const std::string change = sample::SamplePetBondValueBody(1, 250, 1, true);
	server.Answer(scripted::Kind(0), { sample::SampleServerInfoBody(1001, "Sample server") });
	sample::InstallPetBondGreeting(server, { change, change });
	server.Answer(scripted::Kind(201), { "\xC9" });
	form->Connection().Socket().Open("127.0.0.1", server.Port());
	ASSERT_TRUE(test::PumpUntil(
	    [this] { headless.GetLoop().RunPending(); }, [this] { return form->Connection().Socket().Connected(); }));
	net::MaySend = 1;
	// The hello brings the server information; entering slot 1 the record and the bonds.
	form->Hobra_AddSedQueue(std::string(1, '\0'));
	form->Hobra_AddSedQueue(std::string("\x3F\x02\x01", 3));
	const std::string shown = "ShowNotice: Sympathy increased by 40:1500";
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [&] { return Notices(shown) == 1; }));
	for (int i = 0; i < 20; ++i)
		headless.RunFrames(1);
	EXPECT_EQ(FCtrl->InGame, 1);
	EXPECT_EQ(PetBondTable().At(1, 1), 100);
	EXPECT_EQ(Notices(shown), 1u); // the second change finds 100 already
	// Nothing answers the bond messages.
	for (const std::string &body : server.Bodies())
		EXPECT_NE(static_cast<std::uint8_t>(body[0]), 100);
}

// The client's own partner answers the fatigue and extra-training messages and the fight
// refusals: its fatigue, daily trainings, lives and the pet kind of its NPC.
TEST_F(RulesSessionTest, APartnersFatigueTrainingAndFightRefusalsReadTheRealPartner)
{
	CreateBare();
	LocalPlayer().PartnerSlot[3] = std::make_unique<TFollowNpc>(3, 0);
	TFollowNpc &kitty = *LocalPlayer().PartnerSlot[3];
	kitty.Id = 12002;
	kitty.Name = "Kitty";
	kitty.Fatigue = 20;
	kitty.AttrValues[65] = 2;
	const auto feed = [](void (*handler)(net::BodyReader &), std::string rest) {
		net::BodyReader reader(100, rest, 2);
		handler(reader);
	};
	feed(RevPartnerFatigue, std::string("\x03\x00\xC8\x03\x01", 5));
	EXPECT_EQ(kitty.Fatigue, 100);
	EXPECT_EQ(Notices("ShowNotice:Kitty Fatigue increased by 80:1500"), 1u);
	feed(RevPartnerExTrain, std::string("\x04\x03\x05", 3));
	EXPECT_EQ(kitty.DailyTrainings, 5);
	EXPECT_EQ(PetStat(Links().player, 12002, 6), 0);
	EXPECT_FALSE(PartnerCannotFight(Links().player, 3, true));
	PetBondTable().Set(1, 6, 80);
	EXPECT_TRUE(PartnerCannotFight(Links().player, 3, true));
	EXPECT_EQ(Notices("ShowNotice:Partner hate is over 80:2000"), 1u);
	kitty.AttrValues[65] = 0;
	EXPECT_TRUE(PartnerCannotFight(Links().player, 3, true));
	EXPECT_EQ(Notices("ShowNotice:Cant fight with 0 lives!:2000"), 1u);
	LocalPlayer().PartnerSlot[3].reset();
}

TEST_F(RulesSessionTest, TeleportWhileFishingOnAHouseMapShowsTheMapNotice)
{
	CreateBare();
	test::FakePlayer player;
	player.map = 64000;
	player.fishing = true;
	RulePlayer *before = Links().player;
	Links().player = &player;
	EXPECT_TRUE(IsTeleportBlocked());
	EXPECT_EQ(Notices("ShowNotice:Can't teleport:1500"), 1u);
	EXPECT_EQ(Notices("ShowNotice:Can't teleport:2000"), 0u);
	Links().player = before;
}

// A walk to a point ends the work item (its icon leaves the in-use state, its slot is
// cleared, 23/54), the gathering (23/73) and the busy byte.
TEST_F(RulesSessionTest, AWalkToAPointEndsTheWorkItemAndTheGathering)
{
	CreateBare();
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(PlayerRoute().World(), nullptr);
	ASSERT_TRUE(Links().setWorkIcon && Links().workIconState);
	Links().setWorkIcon(3, 9);
	TPlayer &p = *Player;
	p.Fishing = 1;
	p.FishingSlot = 3;
	p.Collecting = 1;
	p.CollectNpc = 4;
	p.Mining = 1;
	net::MaySend = 1;
	form->Connection().SendQueue().clear();
	PlayerRoute().World()->EndWorkStates();
	EXPECT_EQ(Links().workIconState(3), 0);
	EXPECT_EQ(p.Fishing, 0);
	EXPECT_EQ(p.FishingSlot, 0);
	EXPECT_EQ(p.Collecting, 0);
	EXPECT_EQ(p.CollectNpc, 0);
	EXPECT_EQ(p.Mining, 0);
	std::vector<std::string> sent;
	for (const std::string &frame : form->Connection().SendQueue()) {
		const std::string_view body = std::string_view(frame).substr(FrameHeaderSize);
		if (body.size() >= 2)
			sent.push_back(std::to_string(static_cast<std::uint8_t>(body[0])) + "/"
			    + std::to_string(static_cast<std::uint8_t>(body[1])));
	}
	EXPECT_EQ(sent, (std::vector<std::string> { "23/54", "23/73" }));
}

// Without the fourth content expansion a walk to a point uses up the once-only missing-expansion
// notice without showing it; with it the notice stays for the pointer walk.
TEST_F(RulesSessionTest, AWalkToAPointWithoutTheFourthExpansionUsesUpItsNotice)
{
	CreateBare();
	ASSERT_NE(PlayerRoute().World(), nullptr);
	const auto flags = ExpansionFlags;
	for (const std::uint8_t fourth : { 0, 1 }) {
		ExpansionFlags[3] = fourth;
		ExpansionNoticeShown = 0;
		hooks.calls.clear();
		PlayerRoute().World()->EndWorkStates();
		EXPECT_EQ(ExpansionNoticeShown, fourth == 0 ? 1 : 0) << int { fourth };
		EXPECT_TRUE(hooks.calls.empty()) << int { fourth };
	}
	ExpansionFlags = flags;
	ExpansionNoticeShown = 0;
}

// A route's NPC is talked to as a click on it would: it becomes the chosen target and is
// acted on; whether an out-of-reach NPC reports "Too far away" follows the caller's flag.
TEST_F(RulesSessionTest, TalkingToARoutesNpcActsOnItWithTheCallersNoticeFlag)
{
	CreateBare();
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(PlayerRoute().World(), nullptr);
	THumManage humans;
	THumManage *savedHumans = std::exchange(HumManage, &humans);
	const std::string tooFar = "ShowNotice:Too far away:1500";
	for (const bool show : { true, false }) {
		SCOPED_TRACE(show);
		hooks.calls.clear();
		TMapNpc &npc = MapNpc.Make(4);
		npc.MapX = Player->MapX + 900;
		npc.MapY = Player->MapY;
		MapNpc.Count = std::max(MapNpc.Count, 4);
		Player->NpcWalkTarget = 4; // the walk towards it has ended out of reach
		PlayerRoute().World()->TalkToNpc(4, show);
		EXPECT_EQ(npc.Chosen, 1);
		EXPECT_EQ(HumManage->Chosen.Kind, KindMapNpc);
		EXPECT_EQ(HumManage->Chosen.Index, 4);
		EXPECT_EQ(Player->NpcWalkTarget, 0u);
		EXPECT_EQ(Notices(tooFar), show ? 1u : 0u);
		MapNpc.FreeAll();
	}
	HumManage = savedHumans;
}

// The fighters the last look change numbered, up to its count, are the ones whose look
// order has been reached; an inactive fighter or a number past the count is not.
TEST_F(RulesSessionTest, AFightersLookOrderIsReachedWithinTheFieldsCount)
{
	CreateBare();
	EXPECT_FALSE(FighterOrderReached(3)); // no battle
	TFightField field(ShellFightFieldHost(), 0, false, false, 0);
	FightField = &field;
	struct Case {
		std::uint8_t count, order, active;
		bool reached;
	} cases[] = {
		{ 2, 1, 1, true },
		{ 2, 2, 1, true },
		{ 2, 3, 1, false },
		{ 2, 0, 1, false },
		{ 2, 1, 0, false },
		{ 0, 1, 1, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << int(c.count) << " " << int(c.order) << " " << int(c.active));
		field.LookOrderCount = c.count;
		TFightHum &f = field.Fighter(3);
		f.LookOrder = c.order;
		f.Active = c.active;
		EXPECT_EQ(FighterOrderReached(3), c.reached);
	}
	FightField = nullptr;
}

// The protection time takes its kind whole: whatever byte 1 holds, the mode byte after it
// starts or ends the protection with its notice.
TEST_F(RulesSessionTest, TheProtectionTimeReadsEverySubCodeOfItsKind)
{
	CreateBare();
	ASSERT_NE(net::FConnect, nullptr);
	for (const char first : { '\0', '\3', '\x09' }) {
		SCOPED_TRACE(int(first));
		hooks.calls.clear();
		net::FConnect->ReceiveMessage(74, std::string { first, '\1', 70, 0 });
		EXPECT_EQ(PlayerEffects().ProtectActive, 1);
		EXPECT_EQ(Notices("ShowNotice:Protection time:1hr 10min:1500"), 1u);
		net::FConnect->ReceiveMessage(74, std::string { first, '\3' });
		EXPECT_EQ(PlayerEffects().ProtectActive, 0);
		EXPECT_EQ(Notices("ShowNotice:Protect expired:1500"), 1u);
	}
}

// The battle item's shared results reach the running chat box as system lines on the
// notices' channel: untagged, in the notices' colour.
TEST_F(RulesSessionTest, ABattleItemsSharedResultIsANoticeLineInTheChat)
{
	Create(&loader);
	ASSERT_NE(net::FConnect, nullptr);
	ASSERT_NE(HudWindows().TalkMsgForm, nullptr);
	net::FConnect->ReceiveMessage(87, std::string { '\x21', '\x13' });
	const TChatEntry *line = nullptr;
	for (const TChatEntry &e : HudWindows().TalkMsgForm->Pane->Store)
		if (e.Text.find("Victory will be shared to everyone in battle") != std::string::npos) line = &e;
	ASSERT_NE(line, nullptr);
	// A notice line carries no "(System):" tag and the notices' colour.
	EXPECT_EQ(line->Text, "(!) Victory will be shared to everyone in battle");
	EXPECT_EQ(line->Channel, 10);
	EXPECT_EQ(line->SpeakerId, 0);
}

// 23/145 opens the web window on the vote page: modally in screen mode 1, else normally.
TEST_F(RulesSessionTest, TheVoteRequestShowsTheWebWindowOnTheVotePage)
{
	Create(&loader);
	ASSERT_NE(net::FConnect, nullptr);
	// The program makes the web window beside the main window; the session test makes its own.
	TForm2 web;
	Form2 = &web;
	for (const std::uint8_t mode : { 0, 1 }) {
		SCOPED_TRACE(int { mode });
		Form2->Form().Hide();
		Form2->WebBrowser1.Navigate("");
		form->ScreenMode = mode;
		// A modal window is seen while it runs.
		std::string modalAddress;
		if (mode == 1)
			platform::QueueHeadlessModalScript([&modalAddress](platform::DesktopForm &shown) {
				if (&shown == &Form2->Form() && shown.Visible()) modalAddress = Form2->WebBrowser1.Address();
			});
		net::FConnect->ReceiveMessage(23, std::string { '\x91' });
		if (mode == 1) {
			EXPECT_EQ(modalAddress, VotePageSetting());
		} else {
			EXPECT_TRUE(Form2->Form().Visible());
			EXPECT_EQ(Form2->WebBrowser1.Address(), VotePageSetting());
		}
	}
	Form2->Form().Hide();
	Form2 = nullptr;
	form->ScreenMode = 0;
}

// The rules' castle maps are the castle manager's.
TEST_F(RulesSessionTest, TheRulesCastleMapsAreTheCastleManagers)
{
	CreateBare();
	ASSERT_NE(Links().managers, nullptr);
	EXPECT_TRUE(Links().managers->IsCastleMap(CastleMapOfSelector(1)));
	EXPECT_FALSE(Links().managers->IsCastleMap(10001));
}

TEST_F(RulesSessionTest, StartUpMakesTheCalculator)
{
	EXPECT_EQ(Calculator, nullptr);
	CreateBare();
	ASSERT_NE(Calculator, nullptr);
	EXPECT_EQ(Calculator->RankThreshold(2), 248);
}

// The rules read the local player the client made: its robot form, its vehicle, its map
// and a partner.
TEST_F(RulesSessionTest, TheRulesSeeTheLocalPlayerAndItsPartners)
{
	CreateBare();
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(Links().player, nullptr);
	Player->MapNo = 10001;
	Player->RobotForm = 0;
	EXPECT_FALSE(LocalPlayerRobotOrFlying());
	Player->RobotForm = 1;
	EXPECT_TRUE(LocalPlayerRobotOrFlying());
	// A flying vehicle counts, a boat does not.
	Player->RobotForm = 0;
	Player->VehicleItem = 48001;
	EXPECT_TRUE(LocalPlayerRobotOrFlying());
	Player->VehicleItem = 48007;
	EXPECT_FALSE(LocalPlayerRobotOrFlying());
	Player->VehicleItem = 0;
	EXPECT_TRUE(Links().player->DrawFormTest()); // a player is drawn from composed sprites
	EXPECT_EQ(Links().player->MapNumber(), 10001);
	EXPECT_EQ(Links().player->Partner(11), nullptr);
	if (!Player->PartnerSlot[2]) Player->PartnerSlot[2] = std::make_unique<TFollowNpc>(0, 0);
	Player->PartnerSlot[2]->Level = 33;
	ASSERT_NE(Links().player->Partner(2), nullptr);
	EXPECT_EQ(Links().player->Partner(2)->GetAttr(attr::Level), 33);
	Player->PartnerSlot[2]->Level = 0;
	Player->RobotForm = 0;
}

// The stat formulas leave out an accessory whose pair partner is worn by the same
// character, the own character's and a partner's alike: 25121 pairs with 25207, 25160 with
// 25208.
TEST_F(RulesSessionTest, AnAccessoryWhosePairIsWornIsLeftOut)
{
	std::vector<rItemRec> items;
	for (const std::uint16_t id : { 25090, 25121, 25160, 25207, 25208 }) {
		rItemRec r;
		r.Id = id;
		r.Name = "Charm" + std::to_string(id);
		r.Kind = 17;
		r.Grade = 1;
		items.push_back(r);
	}
	test::WriteTable<rItemRec>(dir, TFItem::Spec, items);
	Create(&loader);
	ASSERT_NE(Player, nullptr);
	ASSERT_TRUE(Links().accessoryExcluded);
	if (!Player->PartnerSlot[2]) Player->PartnerSlot[2] = std::make_unique<TFollowNpc>(0, 0);
	Player->PartnerSlot[2]->Id = 9001;
	ASSERT_NE(Links().player->Partner(2), nullptr);
	const struct {
		bool partner;
		std::uint16_t seven, eleven;
		bool excluded;
	} cases[] = {
		{ false, 25121, 25207, true },
		{ false, 25121, 25208, false },
		{ false, 25121, 25090, false },
		{ true, 25160, 25208, true },
		{ true, 25160, 25207, false },
	};
	for (const auto &c : cases) {
		THuman &who = c.partner ? static_cast<THuman &>(*Player->PartnerSlot[2]) : *Player;
		who.EquipSlotAt(7).ItemId = c.seven;
		who.EquipSlotAt(11).ItemId = c.eleven;
		const RuleHuman &view = c.partner ? *Links().player->Partner(2) : *Links().player;
		EXPECT_EQ(Links().accessoryExcluded(view, 7), c.excluded) << c.partner << " " << c.seven << " " << c.eleven;
		who.EquipSlotAt(7).ItemId = 0;
		who.EquipSlotAt(11).ItemId = 0;
	}
	Player->PartnerSlot[2]->Id = 0;
}

// A caged partner (19/12) is caged to the rules too: the equip gate refuses it.
TEST_F(RulesSessionTest, APartnersCageFlagReachesTheRules)
{
	CreateBare();
	ASSERT_NE(Player, nullptr);
	if (!Player->PartnerSlot[3]) Player->PartnerSlot[3] = std::make_unique<TFollowNpc>(0, 0);
	const RuleHuman *partner = Links().player->Partner(3);
	ASSERT_NE(partner, nullptr);
	for (const std::uint8_t caged : { 1, 0 }) {
		Player->PartnerSlot[3]->Caged = caged;
		EXPECT_EQ(partner->InCage(), caged != 0);
	}
}

// The player's own answers the gates read: the quest lock stops a teleport, and the table
// of things is the player's own house's pieces.
TEST_F(RulesSessionTest, TheQuestLockAndTheHouseThingsAreThePlayers)
{
	CreateBare();
	ASSERT_NE(Player, nullptr);
	Player->QuestLock = 1;
	EXPECT_TRUE(IsTeleportBlocked());
	EXPECT_EQ(Notices("ShowNotice:Can't teleport in quest:1500"), 1u);
	Player->QuestLock = 0;
	EXPECT_FALSE(Links().player->QuestFlag(1));
	HousePlayerState &state = Utensils().Player();
	const HousePlayerState saved = state;
	EXPECT_EQ(FindPlayerThingSlot(39349), 0);
	state.OwnHouse[5].SetItemId(39349);
	state.OwnHouse[130].SetItemId(39008);
	EXPECT_EQ(FindPlayerThingSlot(39349), 5);
	EXPECT_EQ(FindPlayerThingSlot(39008), 130);
	EXPECT_EQ(FindPlayerThingSlot(0), 0);
	state = saved;
}

// The writing mailbox opened at the mailbox on the server's request holds walking; shown
// on its own it does not.
TEST_F(RulesSessionTest, TheMailboxOpenedAtTheMailboxBlocksWalking)
{
	CreateBare();
	TFurMailBoxForm writer;
	TFurMailBoxForm *before = FurMailBoxForm;
	FurMailBoxForm = &writer;
	AddWindow("FurMailBoxForm", true, "TFurMailBoxForm");
	EXPECT_FALSE(IsBlockingWindowShown());
	writer.AtMailbox = 1;
	EXPECT_TRUE(IsBlockingWindowShown());
	AddWindow("ReadFurMailBoxForm", true, "TReadFurMailBoxForm");
	writer.AtMailbox = 0;
	EXPECT_FALSE(IsBlockingWindowShown()) << "the reader keeps no busy flag";
	FurMailBoxForm = before;
}

// A window group hidden and the main interface shown again bring the minimap frame back
// while the scene has its map.
TEST_F(RulesSessionTest, TheMainInterfaceShowsTheMapFrameAgain)
{
	Create(&loader);
	ASSERT_NE(Windows().Find("Jarvo_MapFrame1"), nullptr);
	ShowMainInterface(2, false);
	ASSERT_FALSE(Windows().Visible("Jarvo_MapFrame1"));
	ShowMainInterface(1, false);
	EXPECT_TRUE(Windows().Visible("Jarvo_MapFrame1"));
}

// The guild look-ups find a member by id and by name in the guild manager's member list;
// the scene-element look-up answers the loaded element files' slot.
TEST_F(RulesSessionTest, TheLookUpsReadTheirOwnersTables)
{
	CreateBare();
	const rGuildMemberRec before = GuildMembers[7];
	GuildMembers[7].Id = 4711;
	GuildMembers[7].Name = "Aster";
	EXPECT_EQ(GuildMemberSlotById(4711), 7);
	EXPECT_EQ(GuildMemberSlotByName("Aster"), 7);
	GuildMembers[7] = before;
	TSwmData *elements = SceneElements();
	ASSERT_NE(elements, nullptr);
	const std::vector<std::string> names = elements->Names;
	elements->Names = { "0", "20001", "21441" };
	EXPECT_EQ(SceneElementIndexOfKind(1), 2);
	elements->Names = names;
}

// The item table's icons in the running client come from the picture cache, which loads a
// picture nobody asked for yet: the icon for the local player's body type (the second
// icon for body types 2 and 4), else the picture "1000".
TEST_F(RulesSessionTest, TheItemTableFindsItsIconsThroughThePictureCache)
{
	rItemRec herb;
	herb.Id = 2001;
	herb.Name = "Herb";
	herb.BodyPic = { 2001, 2001, 2001, 2001 };
	herb.SecondIcon = 2005;
	rItemRec bare = herb;
	bare.Id = 2002;
	bare.BodyPic = { 2999, 2999, 2999, 2999 };
	bare.SecondIcon = 0;
	test::WriteTable<rItemRec>(dir, TFItem::Spec, { herb, bare });
	for (const char *name : { "2001", "2005", "1000" })
		dir.Write(std::string("menu/skins/default/") + name + ".bmp", test::BmpFile24(4, 4, test::SolidPixels(4, 4, { 200, 40, 40 })));
	Create(&loader);
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(FItem, nullptr);
	TJarvo_CachePicDB *cache = GetPicCache();
	ASSERT_NE(cache, nullptr);
	const struct {
		std::uint16_t id;
		std::uint8_t body;
		const char *picture;
	} cases[] = {
		{ 2001, 1, "2001" },
		{ 2001, 2, "2005" },
		{ 2001, 4, "2005" },
		{ 2001, 3, "2001" },
		{ 2002, 1, "1000" }, // its icon has no picture
		{ 4321, 1, "1000" }, // not in the table
	};
	const std::uint8_t body = Player->BodyType;
	for (const auto &c : cases) {
		Player->BodyType = c.body;
		const std::int32_t index = FItem->GetItemPicIndex(c.id);
		ASSERT_GE(index, 0) << c.id << " " << int(c.body);
		EXPECT_EQ(cache->GetPicName(index), c.picture) << c.id << " " << int(c.body);
	}
	Player->BodyType = body;
	// The battle field's flying item icons take the first icon, with the same fallback.
	for (const auto &[id, picture] : { std::pair<std::uint16_t, const char *> { 2001, "2001" }, { 2002, "1000" }, { 4321, "1000" } })
		EXPECT_EQ(ShellFightFieldHost().ItemIconName(id), picture) << id;
}

// A partner's NPC number reaches the rules as its NPC id, not its place in the NPC table:
// an item only that NPC may wear fits it, another NPC's does not.
TEST_F(RulesSessionTest, APartnersNpcIdIsItsNpcNumber)
{
	rNpcRec other, kitty;
	other.Id = 12004;
	other.Name = "Pup";
	kitty.Id = 12002;
	kitty.Name = "Kitty";
	test::WriteTable<rNpcRec>(dir, TFNpc::Spec, { other, kitty });
	std::vector<rItemRec> items;
	for (const std::uint16_t npc : { 12002, 12004 }) {
		rItemRec r;
		r.Id = static_cast<std::uint16_t>(npc - 9000);
		r.Name = "Collar" + std::to_string(npc);
		r.Kind = 1;
		r.NpcWord = npc;
		items.push_back(r);
	}
	test::WriteTable<rItemRec>(dir, TFItem::Spec, items);
	Create(&loader);
	ASSERT_NE(Player, nullptr);
	ASSERT_TRUE(Player->AddPartnerQuiet(2, 12002));
	const RuleHuman *partner = Links().player->Partner(2);
	ASSERT_NE(partner, nullptr);
	EXPECT_EQ(partner->NpcId(), 12002);
	EXPECT_TRUE(CanPartnerEquipItem(2, 3002, false));
	EXPECT_FALSE(CanPartnerEquipItem(2, 3004, false));
}

// The EXP protection question's own buttons: OK and the third button carry their pictures,
// 75 wide and placed for that width; the next question has the standard buttons.
TEST_F(RulesSessionTest, AQuestionsOwnButtonsLastForThatQuestion)
{
	Create(&loader);
	ASSERT_TRUE(Links().ask);
	TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
	ASSERT_NE(box, nullptr);
	RuleQuestion protect;
	protect.text = "Use anyway?";
	protect.onOk = [] { };
	protect.onThird = [] { };
	protect.okPicture = "Btn_Allco";
	protect.thirdPicture = "Btn_coND";
	protect.buttonWidth = 75;
	Links().ask(protect);
	EXPECT_EQ(box->OkButton->PicName, "Btn_Allco");
	EXPECT_EQ(box->CloseButton->PicName, "Btn_coND");
	EXPECT_EQ(box->OkButton->Width, 75);
	EXPECT_EQ(box->CloseButton->Width, 75);
	EXPECT_EQ(box->OkButton->Left, box->BoxWidth / 2 - 75 / 2 - 20 - 75);
	RuleQuestion plain;
	plain.text = "Sure?";
	plain.onOk = [] { };
	plain.onThird = [] { };
	Links().ask(plain);
	EXPECT_EQ(box->OkButton->PicName, "btn_ok_2");
	EXPECT_EQ(box->CloseButton->PicName, "Btn_Close_2");
	EXPECT_EQ(box->OkButton->Width, 67);
	EXPECT_EQ(box->CloseButton->Width, 67);
	EXPECT_EQ(box->OkButton->SrcW, 67);
}

// The capture question of a named enemy in the running dialogue box: asked once with the
// enemy's name, and closing it unanswered declines (87/12).
TEST_F(RulesSessionTest, TheCaptureQuestionAsksOnceAndClosingItDeclines)
{
	rNpcRec wolf;
	wolf.Id = 5001;
	wolf.Name = "Wolf";
	test::WriteTable<rNpcRec>(dir, TFNpc::Spec, std::vector<rNpcRec> { wolf });
	Create(&loader);
	ASSERT_NE(net::FConnect, nullptr);
	TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
	ASSERT_NE(box, nullptr);
	net::FConnect->ReceiveMessage(87, std::string { '\x0B', '\x89', '\x13' });
	PlayerResults().AskCapture(5001);
	ASSERT_TRUE(box->Visible);
	std::string asked;
	for (const std::string &line : box->Lines)
		asked += line;
	EXPECT_EQ(asked, "\xAC\x4F\xA7\x5F\xAE\xB7\xAE\xBBWolf ?");
	ASSERT_TRUE(box->OnHide);
	net::MaySend = 1;
	form->Connection().SendQueue().clear();
	box->OnHide();
	ASSERT_EQ(form->Connection().SendQueue().size(), 1u);
	EXPECT_EQ(form->Connection().SendQueue().front().substr(FrameHeaderSize), std::string("\x57\x0C", 2));
	box->Hide();
	box->Lines.clear();
	PlayerResults().AskCapture(5001);
	EXPECT_TRUE(box->Lines.empty());
	PlayerResults() = {};
}

} // namespace
} // namespace orvel
