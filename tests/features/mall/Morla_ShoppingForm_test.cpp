// The mall window's points forging: the selection's checks, the question and the request,
// and every result of 75/6; and the bars of the character card.
#include "MallTestKit.h"

#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel::test {
namespace {

// The two shoes share one look and the flag 0x200 and differ only by id, so a lookup has to tell
// them apart by id. kSealed carries the same flag but sets no look, which makes it flagged without
// belonging to a family.
constexpr std::uint16_t kSword = 500, kTimed = 501, kFamilyShoe = 14080, kLastShoe = 14123;
constexpr std::uint16_t kRing = 502, kPetCollar = 503, kSealed = 504;

// The fixture sets up one window over the kit's host and manager. The tests call the window's
// methods directly and then read what the host collected: notices, questions, sent requests and
// the bag cells.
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
		MallItem last = family;
		last.id = kLastShoe;
		MallItem collar { kPetCollar, "Collar", 2 };
		collar.npc = 7;
		MallItem sealed { kSealed, "Sealed", 2 };
		sealed.flags = 0x200;
		UseItems({ { kSword, "Sword", 3 }, timed, family, last, { kRing, "Ring", 9 }, collar, sealed });
		window = std::make_unique<TMorla_ShoppingForm>();
		// The global points at the window that the fixture owns. TearDown clears it before the
		// window is destroyed, so it never points at a dead object.
		Morla_ShoppingForm = window.get();
		// The first three values of a cell are the item id, the count and the forge level, so slot
		// 5 holds a single Sword+4.
		host.bag[5] = { kSword, 1, 4, 0, 0, -1 };
		host.bag[6] = { kFamilyShoe, 1, 0, 0, 0, -1 };
		// Three points are exactly the price of forging the sword in slot 5. A single point less
		// makes the confirmation refuse.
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
		// The braces make a string of one byte with the value 6, the second half of 75/6. The
		// result code and its arguments follow it.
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
	// A second selection of the same slot only gives the notice. The first selection stands, which
	// the question asked next depends on.
	window->SelectForgeItem(5);
	EXPECT_EQ(host.notices, std::vector<std::string> { "Locked" });
	window->ForgeOkClick();
	ASSERT_EQ(host.asked.size(), 1u);
	EXPECT_EQ(host.asked[0], "Points:3\rpts for 1 forge3pts\rYou sure?");
	host.ok(); // a balance of exactly the cost passes
	// The body is the message's own two numbers and then the bag slot. ForgeBusy rises only after
	// the question is confirmed, together with the request.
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
		{ "not equipment", { kRing, 1, 0, 0, 0, -1 }, "Can't forge item" },
		{ "bringing a companion", { kPetCollar, 1, 0, 0, 0, -1 }, "Can't forge this" },
		{ "flagged but of no family", { kSealed, 1, 0, 0, 0, -1 }, "Can't forge item" },
	};
	for (const Case &c : cases) {
		host.notices.clear();
		// Each case starts from a valid selection of slot 5. The refused choice of slot 7 must
		// therefore end with nothing selected and slot 5 unlocked, which also lets the next round
		// select slot 5 again.
		window->SelectForgeItem(5);
		host.bag[7] = c.cell;
		window->SelectForgeItem(7);
		EXPECT_EQ(window->ForgeSlot, 0) << c.what;
		EXPECT_EQ(host.bag[5].LockCode, 0) << c.what << ": the slot chosen before is released";
		// A null notice means that the text is not checked for that row. The selection must still
		// be refused.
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
	// An item forged by pills has no price in points, so the question below names a number of
	// pills instead.
	EXPECT_EQ(window->ForgeCost, 0);
	window->ForgeOkClick();
	ASSERT_EQ(host.asked.size(), 1u);
	EXPECT_EQ(host.asked[0], "[ Shoe ] Enhance\rPill required #R 2 /#R  \rYou sure?");
}

TEST_F(ForgeTest, EveryResultEndsTheWaitAsItSays)
{
	// The last four fields are the state expected after the result: the busy flag, the chosen
	// slot, and the forge level and pending code of bag cell 5.
	struct Case {
		const char *what;
		std::initializer_list<int> bytes;
		const char *notice;
		std::uint8_t busy, slot, level, pending;
	};
	// In the first row the bytes 1, 5, 5 are success, slot 5 and new level 5. The cell goes from 4
	// to 5, while the notice still names Sword+4, the level before. Slot 60 and the missing level
	// byte leave everything as it was, and the wait goes on.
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
		// Some rows end with the window still busy, and a busy window ignores a new selection. The
		// flag has to be cleared before slot 5 can be chosen again.
		window->ForgeBusy = 0;
		window->ClearForgeSelection();
		// A new cell removes the level, lock and pending code that the row before may have left.
		host.bag[5] = { kSword, 1, 4, 0, 0, -1 };
		window->SelectForgeItem(5);
		// The wait is set by hand, so these rows need neither the question nor a request.
		window->ForgeBusy = 1;
		host.notices.clear();
		Result(c.bytes);
		EXPECT_EQ(host.notices.empty() ? "" : host.notices[0], c.notice != nullptr ? c.notice : "") << c.what;
		EXPECT_EQ(window->ForgeBusy, c.busy) << c.what;
		EXPECT_EQ(window->ForgeSlot, c.slot) << c.what;
		EXPECT_EQ(host.bag[5].ForgeLevel, c.level) << c.what;
		EXPECT_EQ(host.bag[5].PendingCode, c.pending) << c.what;
		// The lock follows the selection: 8 while slot 5 stays chosen, 0 once a result has dropped
		// it.
		EXPECT_EQ(host.bag[5].LockCode, c.slot == 5 ? 8 : 0) << c.what;
	}
}

TEST_F(ForgeTest, TheQuestionAndTheConfirmationCheckAgain)
{
	// The asked field tells where the refusal comes: false when the OK click refuses before any
	// question, true when only the confirmation does. With 2 points against a cost of 3, the
	// question is still asked and the confirmation refuses.
	struct Case {
		const char *what;
		std::uint8_t slot;
		std::function<void()> change;
		const char *notice;
		bool asked, sent;
	};
	const Case cases[] = {
		{ "too few points", 5, [this] { manager.PointsBalance = 2; }, "Not enough point", true, false },
		{ "forged to the top meanwhile", 5, [this] { host.bag[5].ForgeLevel = 100; }, "Forging at max", true,
		    false },
		{ "a family item at its last level", 8, [] {}, "Forging at max", false, false },
		{ "no room for the next item", 6, [this] { host.freeCell = 0; }, "Inv is full", false, false },
		{ "a lock set meanwhile", 5, [this] { host.slotLocked = true; }, "", true, false },
		{ "an unusable slot", 5, [this] { host.slotUsable = false; }, "Locked, can't use item", true, false },
	};
	host.bag[8] = { kLastShoe, 1, 0, 0, 0, -1 };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		window->ClearForgeSelection();
		manager.PointsBalance = 3;
		host.bag[5] = { kSword, 1, 4, 0, 0, -1 };
		host.freeCell = 1;
		host.slotLocked = false;
		host.slotUsable = true;
		host.asked.clear();
		host.sent.clear();
		window->SelectForgeItem(c.slot);
		// The selection itself must succeed, even for the shoe at its last level. This shows that
		// the refusal comes from the later steps.
		ASSERT_EQ(window->ForgeSlot, c.slot);
		host.notices.clear();
		// The change comes after the selection and before the click, as if the bag or the balance
		// had moved while the window was open.
		c.change();
		window->ForgeOkClick();
		EXPECT_EQ(host.asked.size(), c.asked ? 1u : 0u);
		if (c.asked) host.ok();
		EXPECT_EQ(host.notices.empty() ? "" : host.notices[0], std::string(c.notice));
		EXPECT_EQ(host.sent.size(), c.sent ? 1u : 0u);
		EXPECT_EQ(window->ForgeBusy, 0);
	}
}

TEST_F(ForgeTest, WhileTheServerDecidesTheSelectionStays)
{
	window->SelectForgeItem(5);
	window->ForgeOkClick();
	host.ok();
	ASSERT_EQ(window->ForgeBusy, 1);
	// Three ways of changing the selection are tried during the wait: cancelling, a right click on
	// the chosen slot and choosing another one. None may move the lock.
	window->CancelForgeClick();
	window->ForgeGridRightClick(5);
	window->SelectForgeItem(6);
	EXPECT_EQ(window->ForgeSlot, 5);
	EXPECT_EQ(host.bag[5].LockCode, 8);
	EXPECT_EQ(host.bag[6].LockCode, 0);
	// A failed forging ends the wait but keeps the slot chosen, so the same right click that did
	// nothing before now has something to release.
	Result({ 2 });
	window->ForgeGridRightClick(5);
	EXPECT_EQ(window->ForgeSlot, 0) << "a right release on the chosen slot lets it go once the answer came";
	EXPECT_EQ(host.bag[5].LockCode, 0);
}

TEST_F(ForgeTest, EachModeShowsItsOwnWidgets)
{
	struct Case {
		std::uint8_t mode;
		bool forge, arrows;
	};
	const Case cases[] = { { 5, true, false }, { 1, false, false }, { 6, false, true }, { 2, false, true },
		{ 3, false, true }, { 4, false, true } };
	for (const Case &c : cases) {
		// Both widgets are made visible first, so that finding them hidden afterwards proves the
		// mode hid them.
		window->GiftButtons[3]->Visible = true;
		window->StoreButton->Visible = true;
		window->Mode = c.mode;
		window->ApplyModeVisibility();
		EXPECT_EQ(static_cast<bool>(window->ForgeGrid[50]->Visible), c.forge) << int(c.mode);
		EXPECT_EQ(static_cast<bool>(window->ForgeTargetIcon->Visible), c.forge) << int(c.mode);
		EXPECT_EQ(static_cast<bool>(window->ForgeOkButton->Visible), c.forge) << int(c.mode);
		EXPECT_EQ(static_cast<bool>(window->NextButton->Visible), c.arrows) << int(c.mode);
		EXPECT_EQ(static_cast<bool>(window->PrevButton->Visible), c.arrows) << int(c.mode);
		EXPECT_FALSE(window->GiftButtons[3]->Visible) << int(c.mode);
		EXPECT_EQ(static_cast<bool>(window->StoreButton->Visible), c.mode == 5) << int(c.mode);
	}
}

TEST(MallBarRatio, AnEmptyOrNegativeDivisorDrawsAnEmptyBarAndRatiosStayInOneWhole)
{
	// 15 / 10 would be 1.5 and is held at 1, and -4 / 10 is held at 0. A divisor of 0 or -3 gives
	// 0 whatever the value is.
	const struct {
		double value, divisor, ratio;
	} cases[] = { { 5, 10, 0.5 }, { 5, 0, 0 }, { 5, -3, 0 }, { 15, 10, 1 }, { -4, 10, 0 } };
	for (const auto &c : cases)
		EXPECT_DOUBLE_EQ(MallBarRatio(c.value, c.divisor), c.ratio) << c.value << " / " << c.divisor;
}

} // namespace
} // namespace orvel::test
