// Mall points at their cap, the point teleport's notice and chat line, and the couple pose
// and place of the local player and of another player.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "net/BodyReader.h"
#include "rules/MallAndCouple.h"
#include "rules/RulesLinks.h"
#include "rules/RulesTestKit.h"

namespace orvel {
namespace {

// Drives TPlayerMall by direct calls and through its message handlers. Feed wraps a body in a
// reader and calls the handler given as a member pointer. The fixture publishes a local player
// with id 7 and a manager as globals, and records notices and chat lines through Links. Point
// changes are read back from the mall, couple messages from the mall and from the characters they
// reach.
class MallTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		player = std::make_unique<TPlayer>();
		player->Id = 7;
		Player = player.get();
		HumManage = &manage;
		Links().notice = &notice;
		// The text arrives as a view, so it is copied into a string before the call returns. The
		// third argument is not recorded.
		Links().chatLine
		    = [this](std::string_view text, std::int32_t speaker, std::uint8_t) { lines.emplace_back(std::string(text), speaker); };
	}
	void TearDown() override
	{
		// Other players live in a global list and would otherwise still be there in the next test.
		Players.FreeAll();
		HumManage = nullptr;
		Player = nullptr;
		Links() = {};
	}
	// The default kind 45 serves the couple messages; the point tests pass 35 or 88.
	void Feed(void (TPlayerMall::*handler)(net::BodyReader &), const std::string &body, std::uint8_t kind = 45)
	{
		net::BodyReader reader(kind, body, 2);
		(mall.*handler)(reader);
	}

	std::unique_ptr<TPlayer> player;
	THumManage manage;
	test::FakeNotice notice;
	std::vector<std::pair<std::string, std::int32_t>> lines;
	TPlayerMall mall;
};

TEST_F(MallTest, PointsStayWithinTheirCap)
{
	mall.MallPoints = 9999000;
	// 9999000 + 1000 is one over the cap of 9999999. The whole amount is refused, not trimmed to
	// fit, so 999 still goes in afterwards.
	EXPECT_FALSE(mall.AddMallPoints(1000));
	EXPECT_EQ(mall.MallPoints, 9999000);
	EXPECT_TRUE(mall.AddMallPoints(999));
	EXPECT_EQ(mall.MallPoints, TPlayerMall::MaxMallPoints);
	// Spending more than is held is refused and takes nothing.
	EXPECT_FALSE(mall.SpendMallPoints(TPlayerMall::MaxMallPoints + 1));
	EXPECT_TRUE(mall.SpendMallPoints(TPlayerMall::MaxMallPoints));
	EXPECT_EQ(mall.MallPoints, 0);
	EXPECT_FALSE(mall.AddMallPoints(-5));
	// The server's messages: set, add, spend, each a signed 32-bit amount.
	Feed(&TPlayerMall::RevMallPoints, test::SubBody(12, { 0x10, 0x27, 0, 0 }), 35);
	// The amount is sent low byte first: 10 27 00 00 is 0x2710, or 10000.
	EXPECT_EQ(mall.MallPoints, 10000);
	Feed(&TPlayerMall::RevAddMallPoints, test::SubBody(13, { 5, 0, 0, 0 }), 35);
	// 0x2715 is 10005, the 10000 set before plus the 5 added, so the balance ends at exactly 0.
	Feed(&TPlayerMall::RevSpendMallPoints, test::SubBody(14, { 0x15, 0x27, 0, 0 }), 35);
	EXPECT_EQ(mall.MallPoints, 0);
	// Three of the four amount bytes: a cut amount adds nothing.
	Feed(&TPlayerMall::RevAddMallPoints, test::SubBody(13, { 5, 0, 0 }), 35);
	EXPECT_EQ(mall.MallPoints, 0);
}

TEST_F(MallTest, APointTeleportShowsItsNoticeAndWithTheFlagAChatLine)
{
	Feed(&TPlayerMall::RevPointTeleport, test::SubBody(23, { 0 }), 88);
	ASSERT_EQ(notice.shown.size(), 1u);
	EXPECT_EQ(notice.shown[0], (std::pair<std::string, int> { "Teleported", 2000 }));
	EXPECT_TRUE(lines.empty());
	Feed(&TPlayerMall::RevPointTeleport, test::SubBody(23, { 1 }), 88);
	ASSERT_EQ(lines.size(), 1u);
	// The line is spoken by id 7, the local player.
	EXPECT_EQ(lines[0], (std::pair<std::string, std::int32_t> { "Points used for teleport1pts", 7 }));
	Feed(&TPlayerMall::RevNoMallPoints, test::SubBody(24, {}), 88);
	EXPECT_EQ(notice.shown.back(), (std::pair<std::string, int> { "Not enoguh Mall Points", 2000 }));
}

TEST_F(MallTest, TheCouplePoseAndPlaceReachTheCharacterOfTheId)
{
	TPlayers &other = Players.Make(3);
	other.Id = 40;
	// The other player is made and given its id before the recount, and all of this comes before a
	// message looks for id 40.
	manage.RecountPlayers();
	Feed(&TPlayerMall::RevCouplePoseOn, test::SubBody(14, { 7, 0, 0, 0 }));
	// For the local player's id the pose is kept twice, in the mall and on the character; for id
	// 40 only on the character.
	EXPECT_EQ(mall.CouplePose, 1);
	EXPECT_EQ(player->CouplePose, 1);
	Feed(&TPlayerMall::RevCouplePoseOn, test::SubBody(14, { 40, 0, 0, 0 }));
	EXPECT_EQ(other.CouplePose, 1);
	Feed(&TPlayerMall::RevCouplePoseOff, test::SubBody(15, { 40, 0, 0, 0 }));
	EXPECT_EQ(other.CouplePose, 0);
	EXPECT_EQ(mall.CouplePose, 1);
	// 45/13: id, a word not read, x, y.
	Feed(&TPlayerMall::RevCouplePlace, test::SubBody(13, { 40, 0, 0, 0, 9, 9, 0x2C, 1, 0xC8, 0 }));
	// 2C 01 is 0x012C, or 300, and C8 00 is 200; the two 9s between id and x are passed over.
	EXPECT_EQ(other.MapX, 300);
	EXPECT_EQ(other.MapY, 200);
	// Nobody with the id, or a body cut short: nothing.
	Feed(&TPlayerMall::RevCouplePoseOff, test::SubBody(15, { 41, 0, 0, 0 }));
	Feed(&TPlayerMall::RevCouplePoseOff, test::SubBody(15, { 7, 0, 0 }));
	// Here x is complete (0x0190, or 400) and only y lacks a byte. MapX must stay 300: a place is
	// taken whole or not at all.
	Feed(&TPlayerMall::RevCouplePlace, test::SubBody(13, { 40, 0, 0, 0, 9, 9, 0x90, 1, 0xC8 }));
	EXPECT_EQ(mall.CouplePose, 1);
	EXPECT_EQ(other.MapX, 300);
	mall.EndCouplePose();
	EXPECT_EQ(mall.CouplePose, 0);
	EXPECT_EQ(player->CouplePose, 0);
}

} // namespace
} // namespace orvel
