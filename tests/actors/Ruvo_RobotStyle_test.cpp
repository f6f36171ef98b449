// The robot style window: the worn style on showing, the ring and its slide, the refusals
// of the form change, the bodies of 23/121 and 23/132, and the robot form messages.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "ActorsTestSupport.h"
#include "SendStateKit.h"
#include "actors/Figures_Recv.h"
#include "actors/Ruvo_RobotStyle.h"
#include "net/Kestu_Connect_Recv.h"
#include "net/Kestu_Connect_Send_Home.h"
#include "support/NeutralActorWorld.h"
#include "world/FrameClock.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel::test {
namespace {

// The kind-23 home family as the shell answers it: the robot window and the robot form.
class RobotHomeState final : public EmptyHomeItemState {
public:
	net::WindowBytes RobotStyle() override
	{
		return { Ruvo_RobotStyle->TicketSlot, Ruvo_RobotStyle->StyleRow, Ruvo_RobotStyle->StyleColumn };
	}
	std::uint8_t MapStateByte() override { return Player->RobotForm; }
};

class RobotWorld final : public orvel::test::NeutralActorWorld {
public:
	bool IsSkyMap(bool, bool) const override { return sky; }
	std::int32_t BagSlotOfItem(std::uint16_t itemId) const override { return itemId == 34031 ? ticketSlot : 0; }
	void ShowNotice(const char *text, std::uint32_t ms) override
	{
		notices.push_back(text + (" " + std::to_string(ms)));
	}
	bool sky = false;
	std::int32_t ticketSlot = 3;
	std::vector<std::string> notices;
};

class RobotStyleTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		SetActorWorld(&world);
		scene.connect.Sources().homeItem = &home;
		scene.player->Level = 25;
		scene.player->EquipSlotAt(12).ItemId = 19023; // style 3, variant 4
		RegisterFigureRoutes(receiver);
	}
	void TearDown() override { SetActorWorld(nullptr); }

	RobotWorld world;
	ActorsScene scene;
	RobotHomeState home;
	TRuvo_RobotStyle window;
	net::ReceiveDispatcher receiver;
};

TEST_F(RobotStyleTest, ShowsTheWornStyleInTheCentre)
{
	window.OpenWithTicket(3);
	EXPECT_TRUE(window.Visible);
	EXPECT_EQ(window.StyleRow, 3);
	EXPECT_EQ(window.StyleColumn, 4);
	EXPECT_EQ(window.StyleRing, (std::array<std::uint8_t, 4> { 2, 4, 1, 5 }));
	EXPECT_EQ(window.TicketSlot, 3);
	// The preview keeps only the robot slot of the player's equipment.
	scene.player->EquipSlotAt(4).ItemId = 1001;
	window.Show();
	EXPECT_EQ(window.Preview->EquipSlotAt(4).ItemId, 0);
	EXPECT_EQ(window.Preview->EquipSlotAt(12).ItemId, 19023);
	EXPECT_EQ(window.Preview->Motion, 12);
}

TEST_F(RobotStyleTest, ArrowsTurnTheRingAndWaitForTheSlide)
{
	scene.player->EquipSlotAt(12).ItemId = 19036; // style 5
	window.Show();
	window.ArrowClick(true);
	EXPECT_EQ(window.StyleRow, 1); // 5 wraps to 1
	EXPECT_EQ(window.SavedRing, (std::array<std::uint8_t, 4> { 4, 1, 3, 2 }));
	window.ArrowClick(false); // during the slide: ignored
	EXPECT_EQ(window.StyleRow, 1);
	for (int frame = 0; frame < 11; ++frame)
		window.Draw();
	EXPECT_EQ(window.Sliding, 0);
	window.ArrowClick(false);
	EXPECT_EQ(window.StyleRow, 5);
	// The variant boxes lie 52 pixels apart under the ring.
	EXPECT_EQ(window.VariantBoxAt(window.Left + 27 + 52, window.Top + 250), 2);
	EXPECT_EQ(window.VariantBoxAt(window.Left + 27 + 46, window.Top + 250), 0);
	EXPECT_EQ(window.VariantBoxAt(window.Left + 30, window.Top + 300), 0);
}

TEST_F(RobotStyleTest, FormChangeRefusalsInOrder)
{
	struct Case {
		const char *what;
		bool sky;
		std::uint8_t team, level, vehicle;
		const char *notice;
		bool staysShown;
	} cases[] = {
		{ "a team member on a sky map", true, 2, 25, 0, "Cant do in team 1000", true },
		{ "below level 20", false, 0, 19, 0, "Can't use until LV20 2000", true },
		{ "in a vehicle", false, 0, 20, 2, "Exit vehicle first 1200", false },
	};
	for (const Case &c : cases) {
		world.notices.clear();
		world.sky = c.sky;
		scene.player->TeamState = c.team;
		scene.player->Level = c.level;
		scene.player->VehicleState = c.vehicle;
		window.Show();
		window.ChangeFormClick();
		EXPECT_EQ(world.notices, std::vector<std::string> { c.notice }) << c.what;
		EXPECT_EQ(window.Visible, c.staysShown) << c.what;
		EXPECT_TRUE(scene.sink.bodies.empty()) << c.what;
	}
}

TEST_F(RobotStyleTest, FormChangeAndStyleApplySend)
{
	// An unchanged style plays the change at once and asks for the other form.
	window.OpenWithTicket(3);
	window.ChangeFormClick();
	EXPECT_EQ(window.ChangePlaying, 1);
	EXPECT_EQ(window.ChangeOnPlayer, 1);
	EXPECT_FALSE(window.Visible);
	EXPECT_EQ(scene.SentHex(), (std::vector<std::string> { "17 79 03 03 04", "17 84 00" }));
	// A changed style waits for the server's 23/232.
	scene.sink.bodies.clear();
	window.ChangePlaying = window.ChangeOnPlayer = 0;
	window.OpenWithTicket(3);
	window.StyleColumn = 2;
	window.ApplyStyleClick();
	EXPECT_EQ(scene.SentHex(), std::vector<std::string> { "17 79 03 03 02" });
	EXPECT_EQ(window.OldStylePart, 19023);
	EXPECT_EQ(window.ChangePlaying, 0);
	receiver.ReceiveMessage(23, std::string { '\xE8' });
	EXPECT_EQ(window.ChangePlaying, 1);
	// Without a style part worn nothing is sent.
	scene.sink.bodies.clear();
	scene.player->EquipSlotAt(12).ItemId = 0;
	window.ApplyStyleClick();
	EXPECT_TRUE(scene.sink.bodies.empty());
	EXPECT_EQ(world.notices, std::vector<std::string> { "Switch to robot 2000" });
}

TEST_F(RobotStyleTest, TheChangeLightsEndTheEffect)
{
	window.ChangePlaying = 1;
	window.ChangeOnPlayer = 1;
	for (int frame = 0; frame < 200 && window.ChangePlaying != 0; ++frame) {
		FrameClock += 30;
		window.StepChangeEffect();
	}
	EXPECT_EQ(window.ChangePlaying, 0);
	EXPECT_EQ(window.ChangeOnPlayer, 0);
	EXPECT_FALSE(window.ChangeLights[0]->IsFinished()); // made again for the next change
}

TEST_F(RobotStyleTest, RobotFormMessages)
{
	const auto form = [](std::uint32_t id, std::uint8_t value) {
		std::string b { '\xEF' };
		for (int i = 0; i < 4; ++i)
			b.push_back(static_cast<char>(id >> (8 * i)));
		b.push_back(static_cast<char>(value));
		return b;
	};
	receiver.ReceiveMessage(23, form(7, 1));
	EXPECT_EQ(scene.player->RobotForm, 1);
	// A team member on a sky map keeps its form; its leader's change carries it.
	TPlayers &leader = scene.OtherPlayer(4, 900);
	leader.TeamState = 1;
	leader.TeamMemberCount = 1;
	leader.TeamMemberAt(1).Id = 7;
	scene.player->TeamState = 2;
	world.sky = true;
	receiver.ReceiveMessage(23, form(7, 0));
	EXPECT_EQ(scene.player->RobotForm, 1);
	receiver.ReceiveMessage(23, form(900, 0));
	EXPECT_EQ(leader.RobotForm, 0);
	EXPECT_EQ(scene.player->RobotForm, 0);
	receiver.ReceiveMessage(23, form(55, 1)); // not on the map
	// 88/10 opens the window with the ticket's slot, or refuses without a style part.
	receiver.ReceiveMessage(88, std::string { '\x0A' });
	EXPECT_TRUE(window.Visible);
	EXPECT_EQ(window.TicketSlot, 3);
	window.Hide();
	scene.player->EquipSlotAt(12).ItemId = 0;
	receiver.ReceiveMessage(88, std::string { '\x0A' });
	EXPECT_FALSE(window.Visible);
	EXPECT_EQ(world.notices, std::vector<std::string> { "Switch to robot 2000" });
}

} // namespace
} // namespace orvel::test
