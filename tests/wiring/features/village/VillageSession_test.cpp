// A world village session against the scripted server: the own character on its city map;
// kind-90 bodies go through the receive dispatcher to the wired manager (lists ending at their
// last whole entry, bad fields stopping a handler, the servers' verdict codes), and its
// requests leave through the village send family byte for byte.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/ByteWriter.h"
#include "data/TFBuilding.h"
#include "features/guild/Hobra_Organ.h"
#include "features/village/WorldVillageHost.h"
#include "features/village/Yorva_CityWindows.h"
#include "features/village/Yorva_StrategicMap.h"
#include "features/village/Yorva_Village.h"
#include "features/village/Yorva_WorldVillage.h"
#include "hud/HudWindows.h"
#include "hud/Jarvo_CharMsg.h"
#include "hud/TalkMsgForm.h"
#include "net/Kestu_Connect.h"
#include "sample_server/SamplePlayers.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/GameConnection.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/ByteString.h"
#include "support/FixtureTables.h"
#include "ui/Jarvo_UI_MsgPanel.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/features/guild/GuildAnswers.h"
#include "wiring/features/village/VillageWiring.h"

namespace orvel {
namespace {

base::ByteWriter V90(std::uint8_t Sub) { return std::move(base::ByteWriter().U8(90).U8(Sub)); }

std::string Entry(std::uint16_t Village, std::int32_t Owner, std::uint16_t X, std::uint16_t Y, const std::string &Name)
{
	return base::ByteWriter().U16(Village).I32(Owner).U16(X).U16(Y).U16(3).U16(40).ShortString(Name).ShortString("").U32(0).U16(9).U8(1).Take();
}

std::string Base(std::uint8_t N)
{
	std::string b(521, '\0');
	b[0] = static_cast<char>(N);
	b[2] = 1;
	b[3] = 5;
	return b;
}

class VillageSessionTest : public test::WorldWindowTest {
protected:
	~VillageSessionTest() override { net::MaySend = 0; }

	void SignIn(scripted::ScriptedServer &server)
	{
		Create(&loader);
		sample::SamplePlayerRecord self = sample::SampleOwnCharacter();
		self.map = 61001;
		ConnectAndSignIn(server, { sample::SampleServerInfoBody(1001, "Sample server"), sample::PlayerRecordBody(3, self) });
		ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
		    [] { return FCtrl != nullptr && FCtrl->InGame == 1 && WiredWorldVillages() != nullptr; }));
	}
	// Sends the bodies, then a mark the test waits for: the number shown of village 2000.
	void Deliver(scripted::ScriptedServer &server, const std::vector<std::string> &Bodies)
	{
		++sentinel;
		for (const std::string &b : Bodies)
			server.SendBody(b);
		server.SendBody(V90(21).U16(2000).U16(0).U16(0).U16(sentinel).Take());
		ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
		    [this] { return WiredWorldVillages()->Villages[2000].InfoNumber == sentinel; }));
	}
	std::string NoticeText() const
	{
		std::string all;
		if (TalkBoxes().Notice != nullptr)
			for (const std::string &line : TalkBoxes().Notice->Lines)
				all += line;
		return all;
	}

	TStartupLoader loader;
	std::uint16_t sentinel = 0;
};

TEST_F(VillageSessionTest, ListsAndBasesArriveThroughTheDispatcher)
{
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	SignIn(server);
	TWorldVillageManage &v = *WiredWorldVillages();
	struct Case {
		const char *what;
		std::vector<std::string> bodies;
		std::function<void()> check;
	};
	const std::vector<Case> cases {
		{ "a whole list of two",
		    { V90(1).U16(2).Take() + Entry(1, 1, 10, 10, "Sample") + Entry(2, 2, 12, 10, "Wolf") },
		    [&] {
			    EXPECT_EQ(v.VillageCount, 2);
			    EXPECT_EQ(v.CityGrid[12][10], 1);
			    EXPECT_EQ(VillageStrategicMap->VillageMarkers[2].PixelX, 880);
		    } },
		{ "a list of none empties the map", { V90(1).U16(0).Take() },
		    [&] {
			    EXPECT_EQ(v.VillageCount, 0);
			    EXPECT_EQ(v.GetOwnerId(1), 0);
			    EXPECT_EQ(v.CityGrid[10][10], 0);
		    } },
		{ "a short body ends at its last whole entry",
		    { V90(1).U16(3).Take() + Entry(4, 4, 3, 3, "Ann") + Entry(5, 5, 4, 4, "Ben").substr(0, 20) },
		    [&] {
			    EXPECT_EQ(v.VillageCount, 1);
			    EXPECT_EQ(v.GetOwnerId(5), 0);
		    } },
		{ "an update counts a repeated village twice",
		    { V90(113).U16(2).Take() + Entry(4, 4, 3, 3, "Ann") + Entry(4, 4, 3, 3, "Ann") },
		    [&] { EXPECT_EQ(v.VillageCount, 3); } },
		{ "eleven bases are none", { V90(10).U8(11).Take() + Base(1) }, [&] { EXPECT_EQ(v.NpcBaseCount, 0); } },
		{ "a bad third base stops the list",
		    { V90(10).U8(3).Take() + Base(1) + Base(2) + Base(14) },
		    [&] {
			    EXPECT_EQ(v.NpcBases[2].X(), 5);
			    EXPECT_EQ(v.NpcBaseCount, 0);
		    } },
		{ "bases standing again skip 0 and 11",
		    { V90(11).U8(3).U8(1).Take(), V90(11).U8(1).U8(1).Take(), V90(111).U8(0).U8(3).U8(11).U8(3).Take() },
		    [&] {
			    EXPECT_EQ(v.NpcBases[3].Broken(), 0);
			    EXPECT_EQ(v.NpcBases[1].Broken(), 1);
		    } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		Deliver(server, c.bodies);
		c.check();
	}
}

TEST_F(VillageSessionTest, VerdictCodesShowTheirNotices)
{
	// The fort's verdict names the fort as the building table has it.
	rBuildingRec fort;
	fort.Id = 100;
	fort.Name = "Fort";
	test::WriteTable<rBuildingRec>(dir, TFBuilding::Spec, { fort });
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	SignIn(server);
	struct Case {
		std::uint8_t sub, code;
		const char *text;
	};
	for (const Case &c : std::vector<Case> { { 5, 13, "Troops dispatched" }, { 5, 21, "Target City is protected" },
	         { 45, 2, "Area reserved" }, { 45, 4, "City has been robbed" }, { 112, 2, "Send troops off" },
	         // "Fort", then "no upgrade open".
	         { 112, 1, "Fort\xAA\x40\xAF\xC5\xA4\xA3\xB6\x7D\xA9\xF1" } }) {
		Deliver(server, { V90(c.sub).U8(c.code).Take() });
		EXPECT_NE(NoticeText().find(c.text), std::string::npos) << int(c.sub) << "/" << int(c.code) << ": " << NoticeText();
	}
}

TEST_F(VillageSessionTest, TheTroopMenuOnAnNpcBaseKeepsItsOrderKind)
{
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	SignIn(server);
	Deliver(server, { V90(1).U16(2).Take() + Entry(1, 1, 10, 10, "Sample") + Entry(2, 2, 12, 10, "Wolf"),
		                V90(10).U8(1).Take() + Base(1) });
	ASSERT_NE(SendSoldierMenu, nullptr);
	TVillageStrategicMap &map = *VillageStrategicMap;
	struct Case {
		const char *what;
		std::function<void()> click;
		std::uint8_t orderKind, baseTarget;
	} const cases[] = {
		{ "a village's attack", [&] {
			 map.SelectedVillage = 2;
			 map.VillageOrderClick(1);
		 },
		    1, 0 },
		{ "a base's attack after a defence", [&] {
			 SendSoldierMenu->OrderKind = 2;
			 map.SelectedVillage = 0;
			 map.SelectedNpcBase = 1;
			 map.BaseOrderClick(1);
		 },
		    2, 1 },
	};
	for (const Case &c : cases) {
		SendSoldierMenu->Hide();
		c.click();
		EXPECT_TRUE(SendSoldierMenu->Visible) << c.what;
		EXPECT_EQ(SendSoldierMenu->OrderKind, c.orderKind) << c.what;
		EXPECT_EQ(SendSoldierMenu->NpcBaseTarget, c.baseTarget) << c.what;
	}
}

// The strategic map's robbing row asks the city whether a village is flagged: with every
// village taken, only one that has an owner and is built.
TEST_F(VillageSessionTest, OnlyAnOwnedBuiltVillageIsFlaggedOnAFullMap)
{
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	SignIn(server);
	TWorldVillageManage &v = *WiredWorldVillages();
	TStructManage &city = *WiredCity();
	city.Established = 0;
	v.VillageCount = 2000;
	v.Built[5] = 1;
	v.Villages[5].OwnerId = 0;
	v.OwnersChanged();
	EXPECT_FALSE(city.IsFlaggedVillage(5));
	v.Villages[5].OwnerId = 9;
	v.OwnersChanged();
	EXPECT_TRUE(city.IsFlaggedVillage(5));
	v.Built[5] = 0;
	EXPECT_FALSE(city.IsFlaggedVillage(5));
}

// The map's alliance boxes read the guild manager's alliance through the wired hosts: a box
// is offered only for a listed guild of a held alliance, and losing the alliance unticks it.
TEST_F(VillageSessionTest, AllianceBoxesFollowTheGuildManagersAlliance)
{
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	SignIn(server);
	THobra_OrganManage &g = WiredGuildManager();
	TVillageStrategicMap &map = *VillageStrategicMap;
	auto ally = [](std::uint32_t Guild) {
		auto r = std::make_unique<rAllyGuildRec>();
		r->AllianceId = 7;
		r->GuildId = Guild;
		return r;
	};
	g.AllyList.clear();
	g.AllyList.push_back(ally(31));
	g.AllyList.push_back(ally(0));
	struct Case {
		std::uint32_t alliance, ownGuild;
		bool first;
	};
	const Case cases[] = { { 7, 30, true }, { 0, 30, false }, { 7, 0, false } };
	for (const Case &c : cases) {
		g.OwnAlliance.AllianceId = c.alliance;
		g.OwnAlliance.GuildId = c.ownGuild;
		g.SortAllyList();
		EXPECT_EQ(map.AllyBoxes[1]->Visible, c.first) << c.alliance << "/" << c.ownGuild;
		EXPECT_FALSE(map.AllyBoxes[2]->Visible) << "an entry without a guild offers no box";
	}
	g.OwnAlliance.AllianceId = 7;
	g.OwnAlliance.GuildId = 30;
	g.SortAllyList();
	map.ToggleAllianceCheck(1);
	ASSERT_EQ(map.AllyChecks[1], 1);
	g.ClearAllyList();
	g.SortAllyList();
	EXPECT_EQ(map.AllyChecks[1], 0);
	EXPECT_EQ(map.AllyBoxes[1]->PicName, "btn_UnCheck_1");
	EXPECT_FALSE(map.AllyBoxes[1]->Visible);
}

// The player's own founding turns the building windows to the new city and closes the map; a
// ruin is told in the notice and in the chat.
TEST_F(VillageSessionTest, OwnFoundingAndRuinsReachThePlayersWindows)
{
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	SignIn(server);
	TWorldVillageManage &v = *WiredWorldVillages();
	ASSERT_NE(v.Host()->PlayerId(), 0);
	ASSERT_NE(StructChgForm, nullptr);
	ASSERT_NE(StructChgInfo, nullptr);
	ASSERT_NE(StructProduceForm, nullptr);
	StructChgForm->Building = 7;
	StructChgForm->Show();
	StructProduceForm->Show();
	VillageStrategicMap->Show();
	Deliver(server, { V90(2).U16(9).I32(v.Host()->PlayerId()).U16(20).U16(21).U16(0).ShortString("Me").Take() });
	EXPECT_TRUE(StructChgInfo->Visible);
	EXPECT_EQ(StructChgInfo->Building, 7);
	EXPECT_FALSE(StructChgForm->Visible);
	EXPECT_FALSE(StructProduceForm->Visible);
	EXPECT_FALSE(VillageStrategicMap->Visible);
	EXPECT_NE(NoticeText().find("City has been founded"), std::string::npos) << NoticeText();
	EXPECT_EQ(v.CityGrid[20][21], 1);
	EXPECT_EQ(v.Protected[9], 1);

	Deliver(server, { V90(23).ShortString("Fox").ShortString("Wolf").Take() });
	EXPECT_NE(NoticeText().find("Wolf's City by Fox ruined"), std::string::npos) << NoticeText();
	bool inChat = false;
	for (const TChatEntry &e : HudWindows().TalkMsgForm->Pane->Store)
		inChat = inChat || (e.Text.find("Wolf's City by Fox ruined") != std::string::npos && e.Channel == 0);
	EXPECT_TRUE(inChat);
}

// The ransom demand, the launch question and the colonize question are answered in their own
// boxes; each answer
// leaves as the server expects it.
TEST_F(VillageSessionTest, TheQuestionsAskInTheirOwnBoxes)
{
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	SignIn(server);
	Deliver(server, { V90(1).U16(2).Take() + Entry(1, 1, 10, 10, "Sample") + Entry(2, 2, 12, 10, "Wolf") });
	const auto joined = [](const TJarvo_TalkMsgFormPlus &box) {
		std::string all;
		for (const std::string &line : box.Lines)
			all += line;
		return all;
	};
	const auto received = [&](const std::string &body) {
		return test::PumpUntil([this] { headless.RunFrames(1); },
		    [&] { return server.WaitForBody([&](std::string_view b) { return b == body; }, scripted::Millis(1)).has_value(); });
	};
	TJarvo_TalkMsgFormPlus &ransom = NamedTalkBox(kRansomDialog);
	struct Case {
		const char *what;
		bool pay;
		std::string answer;
	};
	for (const Case &c : std::vector<Case> { { "pay", true, test::Hex("5a 67 01") }, { "refuse", false, test::Hex("5a 67 02") } }) {
		SCOPED_TRACE(c.what);
		Deliver(server, { V90(109).U8(1).U8(1).I32(100).I32(20).I32(3).Take() });
		ASSERT_TRUE(ransom.Visible);
		EXPECT_EQ(ransom.OkButton->PicName, "Icon_PayOK");
		EXPECT_EQ(ransom.CancelButton->PicName, "Icon_Refuse");
		EXPECT_NE(joined(ransom).find("We let you go!"), std::string::npos) << joined(ransom);
		if (c.pay)
			ransom.ClickOk();
		else
			ransom.ClickCancel();
		EXPECT_TRUE(received(c.answer));
		// The server closes the demand; the box goes with it.
		Deliver(server, { V90(109).U8(2).U8(1).Take() });
		EXPECT_FALSE(ransom.Visible);
	}

	// An offer for army 2 on Wolf's city, then the question for armies 3 and 2: army 2 is asked.
	Deliver(server, { V90(20).U8(1).U8(2).U8(9).U8(4).U16(2).U8(0).U8(1).Take(), V90(18).U8(2).U8(3).U8(5).U8(2).U8(5).Take() });
	TJarvo_TalkMsgFormPlus &launch = NamedTalkBox(kSecondDialogue);
	ASSERT_TRUE(launch.Visible);
	EXPECT_NE(joined(launch).find("Wolf's City"), std::string::npos) << joined(launch);
	EXPECT_NE(joined(launch).find("Attack ready. Launch now?"), std::string::npos) << joined(launch);
	launch.ClickOk();
	EXPECT_TRUE(received(test::Hex("5a 0c 02")));
	EXPECT_EQ(WiredWorldVillages()->CurrentEntry, 0);

	// The server offers reserved land to an established city.
	WiredCity()->Established = 1;
	Deliver(server, { V90(46).U8(20).U8(21).Take() });
	TJarvo_TalkMsgFormPlus &strategy = NamedTalkBox(kStrategyDialog);
	ASSERT_TRUE(strategy.Visible);
	EXPECT_NE(joined(strategy).find("Take this place (20,21) Colonize?"), std::string::npos) << joined(strategy);
	strategy.ClickOk();
	EXPECT_TRUE(received(test::Hex("5a 11 14 15")));
}

TEST_F(VillageSessionTest, RequestsLeaveThroughTheVillageFamily)
{
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	SignIn(server);
	Deliver(server, { V90(1).U16(2).Take() + Entry(1, 1, 10, 10, "Sample") + Entry(2, 2, 12, 10, "Wolf") });
	TWorldVillageManage &v = *WiredWorldVillages();
	struct Case {
		const char *what;
		std::function<void()> request;
		std::string body;
	};
	const std::vector<Case> cases {
		{ "visit", [&] { v.RequestVisitCity(2); }, test::Hex("5a 20 02 00 00 00") },
		{ "call back", [&] { v.SendCancelArmy(2); }, test::Hex("5a 09 02") },
		{ "retreat cell", [&] {
			 v.SetRequestText(std::string { 7, 9 });
			 net::FConnect->SendMessage(90, 16, 0);
		 },
		    test::Hex("5a 10 07 09") },
		{ "the map's list request", [&] { VillageStrategicMap->Show(); }, test::Hex("5a 01") },
	};
	for (const Case &c : cases) {
		c.request();
		EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
		    [&] {
			    return server.WaitForBody([&](std::string_view b) { return b == c.body; }, scripted::Millis(1)).has_value();
		    }))
		    << c.what;
	}
}

} // namespace
} // namespace orvel
