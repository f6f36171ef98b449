#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "minigames/SportCatAndDog.h"
#include "minigames/TSportManage.h"
#include "net/BodyReader.h"
#include "support/NeutralServerGameHost.h"
#include "support/NeutralSportHost.h"
#include "support/NeutralTalkUiHost.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

std::string Id(std::uint32_t id) { return { char(id), char(id >> 8), char(id >> 16), char(id >> 24) }; }

class CatAndDogTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		SetSportHost(&host);
		SetServerGameHost(&games);
		games.world = { { 7, "Rival" } };
		TalkBoxes().MainDialogue = &dialogue;
		SportManage = &manage;
		lobby = std::make_unique<TSport_CatAndDogForm>();
		Sport_CatAndDogForm = lobby.get();
		RegisterCatAndDogGame(manage.Games());
		const std::uint8_t start[] = { 57, 1, 42 };
		manage.StartSport(start);
		game = RunningCatAndDog();
		ASSERT_NE(game, nullptr);
		outgoing.clear();
	}
	void TearDown() override
	{
		manage.EndSport();
		Sport_CatAndDogForm = nullptr;
		SportManage = nullptr;
		TalkBoxes().MainDialogue = nullptr;
		SetServerGameHost(nullptr);
		SetSportHost(nullptr);
	}
	void Lobby(const std::string &fromOp)
	{
		const std::string rest = "\x0B" + fromOp;
		net::BodyReader body(104, rest);
		lobby->ReceiveLobby(body);
	}
	void Duel(const std::string &fromOp)
	{
		const std::string rest = "\x0C" + fromOp;
		net::BodyReader body(104, rest);
		game->ReceiveDuel(body);
	}
	// The payloads sent, read off the game after each request.
	void Frame()
	{
		const int before = host.Count("Send 94/15");
		manage.UpdateGame();
		manage.DrawGame();
		if (host.Count("Send 94/15") != before) outgoing.push_back(game->Outgoing);
		host.Advance(30);
	}
	// Me on the cat's seat of table 3 against the rival, my turn open.
	void MyTurn()
	{
		Lobby(std::string("\x01\x02", 2) + Id(1) + std::string("\x03", 1) + Id(games.id) + Id(7));
		Duel(std::string("\x01\x03\x01", 3) + Id(0));
		for (int f = 0; f < 200 && game->Phase != 1; ++f)
			Frame();
		ASSERT_EQ(game->Phase, 1);
		ASSERT_TRUE(game->MayAct[1]);
	}
	test::NeutralSportHost host;
	test::NeutralServerGameHost games;
	TJarvo_TalkMsgFormPlus dialogue;
	TSportManage manage;
	std::unique_ptr<TSport_CatAndDogForm> lobby;
	TSport_CatAndDog *game = nullptr;
	std::vector<std::string> outgoing;
};

TEST_F(CatAndDogTest, ThrowPathsAndTheirCorners)
{
	const catdog::ThrowPath cat = catdog::ComputeThrowPath(1, 100, 50);
	EXPECT_EQ(cat.End.X, 1206);
	EXPECT_EQ(cat.Control.Y, -375);
	EXPECT_EQ(cat.Steps[20].X, 1206);
	EXPECT_EQ(cat.Steps[20].Y, 605);
	const catdog::ThrowPath dog = catdog::ComputeThrowPath(2, 50, -10);
	EXPECT_EQ(dog.End.X, 560 - 550);
	EXPECT_EQ(dog.Control.Y, -150);
	const catdog::Box box { 100, 100, 200, 200 };
	struct Case {
		catdog::Point ball;
		bool hit;
	} const cases[] = { { { 65, 65 }, true }, { { 64, 64 }, false }, { { 200, 200 }, true }, { { 201, 150 }, false },
		{ { 65, 150 }, true } };
	for (const Case &c : cases)
		EXPECT_EQ(catdog::BallHits(c.ball, box), c.hit) << c.ball.X << "," << c.ball.Y;
}

// The lobby's pictures need not be cached when it is made: the full-table mark is sought in
// the game folder and then the archives, the table strip in the archives, and the table
// buttons take a third of the strip's height.
TEST_F(CatAndDogTest, TheLobbyLoadsItsPicturesWhenTheCacheLacksThem)
{
	host.calls.clear();
	host.pics.clear();
	TSport_CatAndDogForm missing;
	EXPECT_TRUE(host.Saw("LoadPicFile Gobang_S"));
	EXPECT_TRUE(host.Saw("LoadArchive Gobang_S"));
	EXPECT_TRUE(host.Saw("LoadArchive CDGameSite"));
	EXPECT_FALSE(host.Saw("LoadPicFile CDGameSite"));
	EXPECT_EQ(missing.TableButtons[1]->Width, 0);
	host.pics = { { "Gobang_S", 40, 20 }, { "CDGameSite", 120, 150 } };
	host.calls.clear();
	TSport_CatAndDogForm cached;
	EXPECT_FALSE(host.Saw("Load"));
	EXPECT_EQ(cached.FullTablePic, 0);
	EXPECT_EQ(cached.TableButtons[16]->Width, 120);
	EXPECT_EQ(cached.TableButtons[16]->Height, 50);
	EXPECT_EQ(cached.TableButtons[16]->Left, 84 + 174 * 3);
	EXPECT_EQ(cached.TableButtons[16]->Top, 74 + 137 * 3);
}

// The ten module buttons stand in two columns from y 300 and stay hidden when the lobby shows.
TEST_F(CatAndDogTest, TheModuleButtonsStayHiddenInTheirTwoColumns)
{
	lobby->Show();
	for (int i = 1; i <= 10; ++i) {
		const TJarvo_FixedButton *b = lobby->ModuleButtons[static_cast<std::size_t>(i)];
		ASSERT_NE(b, nullptr) << i;
		EXPECT_FALSE(b->Visible) << i;
		EXPECT_EQ(b->Tag, i);
		EXPECT_EQ(std::pair(b->Left, b->Top), std::pair(i % 2 == 1 ? 10 : 66, 300 + 20 * ((i - 1) / 2))) << i;
		EXPECT_EQ(std::pair(b->Width, b->Height), std::pair(56, 20)) << i;
	}
	EXPECT_TRUE(lobby->TableButtons[1]->Visible);
}

TEST_F(CatAndDogTest, LobbyListsStopAtBadOrCutEntries)
{
	Lobby(std::string("\x01\x02", 2) + Id(2) + std::string("\x01", 1) + Id(5) + Id(0) + std::string("\x11", 1) + Id(6)
	    + Id(7));
	EXPECT_EQ(lobby->Tables[1].Seat1Id, 5u);
	// Table 17 ends the list; a cut entry too.
	Lobby(std::string("\x01\x02", 2) + Id(2) + std::string("\x02", 1) + Id(8) + Id(9) + std::string("\x04", 1) + Id(6));
	EXPECT_EQ(lobby->Tables[2].Seat2Id, 9u);
	EXPECT_EQ(lobby->Tables[4].Seat1Id, 0u);
	// A player-list slot of 1501 ends that list.
	Lobby(std::string("\x01\x01", 2) + Id(2) + std::string("\x05\x00", 2) + Id(11) + std::string("\xDD\x05", 2) + Id(12));
	EXPECT_EQ(lobby->SlotIds[5], 11u);
	EXPECT_EQ(lobby->SlotIds[1500], 0u);
	// An empty list changes nothing.
	Lobby(std::string("\x01\x02", 2) + Id(0));
	EXPECT_EQ(lobby->Tables[1].Seat1Id, 5u);
}

TEST_F(CatAndDogTest, DuelMessagesWithBadFieldsEndTheOperation)
{
	struct Case {
		const char *what;
		std::string body;
		bool inGame;
		std::uint8_t turn;
	} const cases[] = {
		{ "table 17", std::string("\x01\x11\x01", 3) + Id(5), false, 0 },
		{ "side 0", std::string("\x01\x02\x00", 3) + Id(5), false, 0 },
		{ "side 3", std::string("\x01\x02\x03", 3) + Id(5), false, 0 },
		{ "cut before the side", std::string("\x01\x02", 2), false, 0 },
		{ "cut inside the wind", std::string("\x01\x02\x02\x05", 4), true, 2 },
	};
	for (const Case &c : cases) {
		game->Reset();
		Duel(c.body);
		EXPECT_EQ(game->InGame, c.inGame) << c.what;
		EXPECT_EQ(game->TurnSide, c.turn) << c.what;
	}
	// A 32-bit field cut short ends the operation there: the duel start keeps its table and
	// side but not the rest; a next turn keeps its side; a leaving player is not announced.
	game->Reset();
	lobby->ShowTableButtons(true);
	Duel(std::string("\x01\x02\x02\x05", 4));
	EXPECT_EQ(game->TableNo, 2);
	EXPECT_TRUE(lobby->TableButtons[1]->Visible);
	Duel(std::string("\x04\x01\x09\x00", 4));
	EXPECT_EQ(game->TurnSide, 1);
	EXPECT_EQ(game->Phase, 0);
	Duel(std::string("\xFE\x07\x00", 3));
	EXPECT_FALSE(host.Saw("Notice Player left! 1500"));
	EXPECT_TRUE(game->InGame);
	// A start request whose id is cut short asks nothing.
	Lobby(std::string("\x02\x07\x00", 3));
	EXPECT_TRUE(dialogue.OnOk == nullptr);
	// A throw before any duel names no thrower; a next turn for side 3 changes nothing.
	game->Reset();
	Duel(std::string("\x03\x32\x10\x20", 4));
	EXPECT_EQ(game->Fighters[1].Hp, 100);
	Duel(std::string("\x04\x03", 2) + Id(9));
	EXPECT_EQ(game->Wind, 0);
	// An item of side 3 changes nothing; the count stops at 0.
	Duel(std::string("\x06\x03\x01", 3));
	EXPECT_EQ(game->Fighters[1].ItemCount[1], 1);
	Duel(std::string("\x06\x01\x01", 3));
	Duel(std::string("\x06\x01\x01", 3));
	EXPECT_EQ(game->Fighters[1].ItemCount[1], 0);
	Duel(std::string("\x06\x01\x04", 3));
	EXPECT_EQ(game->Fighters[1].ActiveItem, 1);
}

// The opening spins the first roulette strip from 0.6 s, shows the second strip's frame of
// the starting side (the cat's even, the dog's odd) from 2.6 s and opens that side's turn at
// 5 s; the bars show the hit points and the wind from their fixed ends.
TEST_F(CatAndDogTest, TheOpeningNamesTheFirstSideAndTheBarsShowHpAndWind)
{
	for (const char *name : { "CDGameSelectP1", "CDGameSelectP2", "CDGameBlood", "CDGameWind", "CDGameWindL",
	         "CDGameWindR" })
		host.AddPic(name, 74, 59 * 21);
	struct Case {
		std::uint8_t side;
		int drawn; // Random(3)
		std::int32_t frame;
	} const cases[] = { { 1, 0, 2 }, { 1, 2, 6 }, { 2, 0, 1 }, { 2, 2, 5 } };
	for (const Case &c : cases) {
		TearDown();
		SetUp();
		Lobby(std::string("\x01\x02", 2) + Id(1) + std::string("\x03", 1) + Id(games.id) + Id(7));
		host.randoms = { c.drawn };
		Duel(std::string("\x01\x03", 2) + std::string(1, static_cast<char>(c.side)) + Id(static_cast<std::uint32_t>(-20)));
		host.calls.clear();
		for (int f = 0; f < 22; ++f)
			Frame(); // 0.66 s
		EXPECT_TRUE(host.Saw("DrawRect CDGameSelectP1 380,45 0..59")) << int(c.side);
		while (game->Phase == 0 && host.now < 10000000)
			Frame();
		const std::string roulette = "DrawRect CDGameSelectP2 380,45 " + std::to_string((c.frame - 1) * 59) + ".."
		    + std::to_string(c.frame * 59);
		EXPECT_TRUE(host.Saw(roulette)) << int(c.side) << " " << c.drawn;
		EXPECT_EQ(game->Fighters[c.side].Pose, 2);
		EXPECT_TRUE(game->MayAct[c.side]);
		EXPECT_FALSE(game->MayAct[3 - c.side]);
	}
	// Cat at 50 of 100 hit points, dog full; wind -20 from the middle leftwards.
	game->Fighters[1].ShownHp = 50;
	host.calls.clear();
	Frame();
	EXPECT_TRUE(host.Saw("Stretch CDGameBlood 84,87 224,98"));
	EXPECT_TRUE(host.Saw("Stretch CDGameBlood 466,87 745,98"));
	EXPECT_TRUE(host.Saw("Draw CDGameWindL 368,109"));
	EXPECT_TRUE(host.Saw("Stretch CDGameWind 407,134 417,141"));
}

TEST_F(CatAndDogTest, ReleaseAtOnceThrowsWithPowerOne)
{
	MyTurn();
	manage.MouseDown(0, 0, 400, 400);
	manage.MouseUp(0, 0, 400, 400);
	ASSERT_FALSE(host.calls.empty());
	EXPECT_EQ(game->Outgoing, std::string("\x04\x01", 2));
}

TEST_F(CatAndDogTest, FullPowerThrowsEveryFrameUntilTheServersThrow)
{
	MyTurn();
	manage.MouseDown(0, 0, 400, 400);
	const auto throws = [this] {
		int n = 0;
		for (const std::string &p : outgoing)
			n += p == std::string("\x04\x64", 2) ? 1 : 0;
		return n;
	};
	// Two in a hundred every 60 ms: full after about 3 s.
	for (int f = 0; f < 110 && game->Fighters[1].Power < 100; ++f)
		Frame();
	ASSERT_EQ(game->Fighters[1].Power, 100);
	const int first = throws();
	EXPECT_GE(first, 1);
	for (int f = 0; f < 10; ++f)
		Frame();
	EXPECT_EQ(throws(), first + 10);
	// The server's throw ends the repeats.
	Duel(std::string("\x03\x64\x64\x50", 4));
	const std::size_t sent = outgoing.size();
	for (int f = 0; f < 50; ++f)
		Frame();
	for (std::size_t i = sent; i < outgoing.size(); ++i)
		EXPECT_NE(outgoing[i], std::string("\x04\x64", 2));
}

TEST_F(CatAndDogTest, TheTwoPlayersStandAsHeadModelsOfTheSpriteFamily)
{
	MyTurn();
	const std::string me = std::to_string(games.id);
	struct Case {
		std::uint8_t set;
		const char *actions;
	} const cases[] = { { 3, "4664/5668" }, { 5, "4665/5669" }, { 6, "4664/5668" } };
	for (const Case &c : cases) {
		games.spriteSet = c.set;
		games.calls.clear();
		manage.DrawGame();
		EXPECT_TRUE(games.Saw("Head 600 " + me + " 73,109 " + c.actions)) << int(c.set);
		EXPECT_TRUE(games.Saw(std::string("Head 601 7 758,109 ") + c.actions)) << int(c.set);
		EXPECT_FALSE(games.Saw("Figure 60")) << int(c.set);
	}
}

TEST_F(CatAndDogTest, ATurnRunningOutSendsTheTimeOutOrTheThrow)
{
	struct Case {
		std::int32_t power;
		std::string request;
	} const cases[] = { { 0, std::string("\x05\x00", 2) }, { 30, std::string("\x04\x1E", 2) } };
	for (const Case &c : cases) {
		TearDown();
		SetUp();
		MyTurn();
		game->Fighters[1].Power = c.power;
		for (int f = 0; f < 400 && !game->TimeoutSent; ++f)
			Frame();
		ASSERT_FALSE(outgoing.empty()) << c.power;
		EXPECT_EQ(outgoing.back(), c.request) << c.power;
	}
}

TEST_F(CatAndDogTest, ADuelFromTheLobbyToTheResultAndAPlayerLeaving)
{
	lobby->Show();
	EXPECT_EQ(game->Outgoing, std::string("\x01", 1));
	lobby->AskEnterTable(3);
	ASSERT_TRUE(dialogue.OnOk != nullptr);
	dialogue.OnOk();
	EXPECT_EQ(game->Outgoing, std::string("\x02\x03", 2));
	MyTurn();
	manage.MouseDown(0, 0, 400, 400);
	EXPECT_EQ(game->Outgoing, std::string("\x03", 1));
	for (int f = 0; f < 10; ++f)
		Frame();
	manage.MouseUp(0, 0, 400, 400);
	EXPECT_EQ(game->Outgoing[0], '\x04');
	// The server's throw with power 50 lands on the dog, which loses 40; the end of the throw
	// goes out after 3.2 s.
	Duel(std::string("\x03\x32\x64\x3C", 4));
	for (int f = 0; f < 130 && !game->ThrowDoneSent; ++f)
		Frame();
	EXPECT_EQ(game->Fighters[2].ShownHp, 60);
	EXPECT_EQ(outgoing.back(), std::string("\x05", 1));
	Duel(std::string("\x05\x01", 2));
	Frame();
	EXPECT_TRUE(game->Finished);
	EXPECT_EQ(game->Fighters[1].Pose, 8);
	for (int f = 0; f < 110; ++f)
		Frame();
	EXPECT_FALSE(game->InGame);
	// Back in the lobby the rival stands up and leaves.
	Duel(std::string("\xFE", 1) + Id(7));
	EXPECT_TRUE(host.Saw("Notice Player left! 1500"));
}

} // namespace
} // namespace orvel
