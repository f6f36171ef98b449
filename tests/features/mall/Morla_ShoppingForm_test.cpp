// The mall window's points forging: the selection's checks, the question and the request,
// and every result of 75/6; and the bars of the character card.
#include "MallTestKit.h"

namespace orvel::test {
namespace {

constexpr std::uint16_t kSword = 500, kTimed = 501, kFamilyShoe = 14080;

class ForgeTest : public MallTest {
protected:
	void SetUp() override
	{
		MallTest::SetUp();
		MallItem family { kFamilyShoe, "Shoe", 5 };
		family.look = 19891;
		family.flags = 0x200;
		MallItem timed { kTimed, "Watch", 3 };
		timed.timeLimit = 24;
		UseItems({ { kSword, "Sword", 3 }, timed, family });
		window = std::make_unique<TMorla_ShoppingForm>();
		Morla_ShoppingForm = window.get();
		host.bag[5] = { kSword, 1, 4, 0, 0, -1 };
		host.bag[6] = { kFamilyShoe, 1, 0, 0, 0, -1 };
		manager.PointsBalance = 3;
	}
	void TearDown() override
	{
		Morla_ShoppingForm = nullptr;
		window.reset();
		MallTest::TearDown();
	}
	void Result(std::initializer_list<int> bytes)
	{
		std::string payload { 6 };
		for (int b : bytes)
			payload.push_back(static_cast<char>(b));
		window->ReceiveForgeResult(payload);
	}
	std::unique_ptr<TMorla_ShoppingForm> window;
};

TEST_F(ForgeTest, ASelectedItemIsLockedForForgingAndAsksItsPrice)
{
	window->SelectForgeItem(5);
	EXPECT_EQ(window->ForgeSlot, 5);
	EXPECT_EQ(host.bag[5].LockCode, 8);
	EXPECT_EQ(window->ForgeCost, 3);
	window->SelectForgeItem(5);
	EXPECT_EQ(host.notices, std::vector<std::string> { "Locked" });
	window->ForgeOkClick();
	ASSERT_EQ(host.asked.size(), 1u);
	EXPECT_EQ(host.asked[0], "Points:3\rpts for 1 forge3pts\rYou sure?");
	host.ok(); // a balance of exactly the cost passes
	EXPECT_EQ(host.sent, (std::vector<MallSent> { { "75/3", std::string { 75, 3, 5 } } }));
	EXPECT_EQ(window->ForgeBusy, 1);
}

TEST_F(ForgeTest, TheSelectionRefusesWhatCannotBeForged)
{
	struct Case {
		const char *what;
		MallBagCell cell;
		const char *notice;
	};
	const Case cases[] = {
		{ "at the top level", { kSword, 1, 100, 0, 0, -1 }, "Forging at max" },
		{ "a timed item", { kTimed, 1, 0, 0, 0, -1 }, "Can't forge timed" },
		{ "a stack of two", { kSword, 2, 0, 0, 0, -1 }, nullptr },
	};
	for (const Case &c : cases) {
		host.notices.clear();
		host.bag[7] = c.cell;
		window->SelectForgeItem(7);
		EXPECT_EQ(window->ForgeSlot, 0) << c.what;
		if (c.notice != nullptr) {
			EXPECT_EQ(host.notices, std::vector<std::string> { c.notice }) << c.what;
		}
	}
}

TEST_F(ForgeTest, AFamilyItemShowsItsLevelAndAsksForPills)
{
	window->SelectForgeItem(6);
	EXPECT_EQ(window->ForgeByPill, 1);
	EXPECT_EQ(window->ForgeLevelText, "+1"); // row 6, not row 5 of the same look
	EXPECT_EQ(window->ForgeCost, 0);
	window->ForgeOkClick();
	ASSERT_EQ(host.asked.size(), 1u);
	EXPECT_EQ(host.asked[0], "[ Shoe ] Enhance\rPill required #R 2 /#R  \rYou sure?");
}

TEST_F(ForgeTest, EveryResultEndsTheWaitAsItSays)
{
	struct Case {
		const char *what;
		std::initializer_list<int> bytes;
		const char *notice;
		std::uint8_t busy, slot, level, pending;
	};
	const Case cases[] = {
		{ "succeeded", { 1, 5, 5 }, "[ Sword+4 ] Forge succes", 0, 5, 5, 0 },
		{ "failed", { 2 }, "[ Sword+4 ] Forge failed", 0, 5, 4, 0 },
		{ "taken in", { 3, 5 }, nullptr, 1, 5, 4, 4 },
		{ "no points", { 4 }, "Insufficient points!", 0, 5, 4, 0 },
		{ "no pills", { 5 }, "Insufficient forge pills", 0, 5, 4, 0 },
		{ "upgraded", { 6 }, "Upgraded!", 0, 0, 4, 0 },
		{ "upgrade failed", { 7 }, "Upgrade fail", 0, 0, 4, 0 },
		{ "a slot outside the bag", { 1, 60, 9 }, nullptr, 1, 5, 4, 0 },
		{ "cut short", { 1, 5 }, nullptr, 1, 5, 4, 0 },
		{ "unknown", { 9 }, nullptr, 1, 5, 4, 0 },
	};
	for (const Case &c : cases) {
		window->ForgeBusy = 0;
		window->ClearForgeSelection();
		host.bag[5] = { kSword, 1, 4, 0, 0, -1 };
		window->SelectForgeItem(5);
		window->ForgeBusy = 1;
		host.notices.clear();
		Result(c.bytes);
		EXPECT_EQ(host.notices.empty() ? "" : host.notices[0], c.notice != nullptr ? c.notice : "") << c.what;
		EXPECT_EQ(window->ForgeBusy, c.busy) << c.what;
		EXPECT_EQ(window->ForgeSlot, c.slot) << c.what;
		EXPECT_EQ(host.bag[5].ForgeLevel, c.level) << c.what;
		EXPECT_EQ(host.bag[5].PendingCode, c.pending) << c.what;
		EXPECT_EQ(host.bag[5].LockCode, c.slot == 5 ? 8 : 0) << c.what;
	}
}

TEST(MallBarRatio, AnEmptyOrNegativeDivisorDrawsAnEmptyBarAndRatiosStayInOneWhole)
{
	const struct {
		double value, divisor, ratio;
	} cases[] = { { 5, 10, 0.5 }, { 5, 0, 0 }, { 5, -3, 0 }, { 15, 10, 1 }, { -4, 10, 0 } };
	for (const auto &c : cases)
		EXPECT_DOUBLE_EQ(MallBarRatio(c.value, c.divisor), c.ratio) << c.value << " / " << c.divisor;
}

} // namespace
} // namespace orvel::test
