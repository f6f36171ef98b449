// The potential recovery window: stepping through the partners, the checks of the
// confirmation and of the request behind it, what 23/163 carries and the tool's lock.
#include <gtest/gtest.h>

#include "CraftingTestKit.h"
#include "features/crafting/PotentialRecoverForm.h"
#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_Gauge.h"

namespace orvel {
namespace {

using namespace test;

// Builds partners with known values and runs the potential recovery window over them. The window
// keeps a zero-based partner index and a locked tool cell; drawing reads the partner at that
// index, confirming asks a question, and accepting it repeats the checks before sending. A sent
// request closes the window and frees the tool, while a refused one leaves both as they were.
// Partner numbers in requests and at the host start at 1.
CraftPartner Pet(const char *name, std::uint8_t potential, bool caged = false)
{
	CraftPartner p { true, false, caged, name };
	p.Potential = potential;
	p.Stats = { 11, 12, 13, 14, 15 };
	// Two different elements let the drawing test see that the icon follows the selected partner.
	p.Element = potential == 0 ? 2 : 5;
	return p;
}

struct PotentialRecoverTest : ::testing::Test {
	CraftWorld w;
	TPotentialRecoverForm form;
	PotentialRecoverTest()
	{
		w.Hold(1, PotentialResetTool);
		w.craft.partners = { Pet("Ann", 3), Pet("Bo", 0), Pet("Cy", 10, true) };
	}
};

TEST_F(PotentialRecoverTest, PreviousAndNextWrapAround)
{
	// With three partners the indices run from 0 to 2, so stepping back from 0 gives 2 and
	// stepping on from 2 gives 0.
	struct Case {
		int from;
		bool next;
		int to;
	} cases[] = { { 0, false, 2 }, { 2, true, 0 }, { 1, false, 0 }, { 1, true, 2 } };
	for (const Case &c : cases) {
		form.PartnerIndex = c.from;
		c.next ? form.NextClick() : form.PrevClick();
		EXPECT_EQ(form.PartnerIndex, c.to) << c.from << (c.next ? " next" : " previous");
	}
}

TEST_F(PotentialRecoverTest, OpeningLocksTheToolAndClosingGivesItBack)
{
	w.Hold(3, PotentialResetTool);
	form.OpenWithTool(1, 0);
	EXPECT_TRUE(form.Visible);
	EXPECT_EQ(w.HeldSlots(), std::vector<std::string> { "1:24" });
	EXPECT_EQ(form.Top, w.craft.equipWindow.Top);
	// A second tool frees the first.
	form.OpenWithTool(3, 2);
	EXPECT_EQ(w.HeldSlots(), std::vector<std::string> { "3:24" });
	EXPECT_EQ(form.PartnerIndex, 2);
	form.Hide();
	EXPECT_TRUE(w.HeldSlots().empty());
	// A cell another window took since keeps its code on every later closing.
	form.OpenWithTool(3, 0);
	form.Hide();
	// The window has already given slot 3 back, so it must have forgotten the cell: neither
	// another Hide nor opening with a different tool may clear this 11.
	w.lists.SlotState(3).LockCode = 11;
	form.Hide();
	form.OpenWithTool(1, 0);
	EXPECT_EQ(w.HeldSlots(), (std::vector<std::string> { "1:24", "3:11" }));
}

TEST_F(PotentialRecoverTest, TheShownPartnerLosesByItsLevel)
{
	// The material count equals the partner's potential: 3, 0 and 10.
	struct Case {
		int index;
		std::uint8_t material;
	} cases[] = { { 0, 3 }, { 1, 0 }, { 2, 10 } };
	form.OpenWithTool(1, 0);
	for (const Case &c : cases) {
		// Changing the index is enough, since Draw fetches the partner's values anew.
		form.PartnerIndex = c.index;
		form.Draw();
		EXPECT_EQ(form.MaterialIcon->ItemId, PotentialMaterial) << c.index;
		EXPECT_EQ(form.MaterialIcon->Count, c.material) << c.index;
		EXPECT_EQ(form.Stats, (std::array<std::int32_t, 5> { 11, 12, 13, 14, 15 }));
		EXPECT_EQ(form.ElementIcon->Hint, ElementName(c.material == 0 ? 2 : 5)) << c.index;
	}
	// The loss does not grow evenly with potential: 10 at potential 8, but 23 at potential 10.
	EXPECT_EQ(kPotentialLoss[10], 23);
	EXPECT_EQ(kPotentialLoss[8], 10);
}

TEST_F(PotentialRecoverTest, TheShownPartnersRankLevelAndFigure)
{
	ShownCharacter bo;
	bo.IsPlayer = false;
	bo.Rank = 4;
	bo.RankValue = 7;
	bo.Level = 33;
	// The host's key is the index plus one, so Bo at index 1 is partner 2, and the figure is
	// requested under the same number.
	w.windows.partners[2] = bo;
	form.OpenWithTool(1, 1);
	form.Draw();
	const TPoint at = form.GetScreenPos();
	EXPECT_EQ(w.windows.drawn, (std::vector<FakeWindowHost::Drawn> { { "rank 7", 4, at.X + 50, at.Y + 55 },
	                               { "level", 33, at.X + 202, at.Y + 53 } }));
	EXPECT_EQ(w.craft.figures, (std::vector<FakeCraftingHost::Figure> { { 2, at.X, at.Y } }));
}

TEST_F(PotentialRecoverTest, ConfirmChecks)
{
	// Each refused row breaks one condition. A missing tool and an unknown partner are refused
	// without a notice, so for them the empty question list and the unset partner are the proof.
	struct Case {
		const char *what;
		int index;
		bool battle;
		bool toolHeld;
		const char *notice;
		const char *question;
	} cases[] = {
		{ "in battle", 0, true, true, "Unavailable in battle", "" },
		{ "no tool in the bag", 0, false, false, "", "" },
		{ "an unknown partner", 3, false, true, "", "" },
		{ "potential 0", 1, false, true, "Potential is 0, cant restore", "" },
		{ "in a cage", 2, false, true, "Can't use. Pet is in a cage.", "" },
		{ "asks", 0, false, true, "", "Want to Ann reset potential?" },
	};
	for (const Case &c : cases) {
		CraftWorld fresh;
		TPotentialRecoverForm f;
		if (c.toolHeld) fresh.Hold(1, PotentialResetTool);
		fresh.craft.partners = { Pet("Ann", 3), Pet("Bo", 0), Pet("Cy", 10, true), { false, false, false, "Gone" } };
		fresh.windows.player.InBattle = c.battle;
		f.OpenWithTool(1, c.index);
		f.ConfirmClick();
		EXPECT_EQ(fresh.LastNotice(), c.notice) << c.what;
		const std::vector<std::string> asked
		    = *c.question ? std::vector<std::string> { c.question } : std::vector<std::string> {};
		EXPECT_EQ(fresh.host.questions, asked) << c.what;
		EXPECT_EQ(fresh.windows.secondBoxQuestions, asked) << c.what << ": asked in the second box";
		// The pending partner is stored as index plus one, which leaves 0 free to mean that no
		// question is open: Ann at index 0 gives 1.
		EXPECT_EQ(f.PendingPartner, *c.question ? c.index + 1 : 0) << c.what;
		EXPECT_TRUE(fresh.host.sent.empty()) << c.what;
	}
}

TEST_F(PotentialRecoverTest, ALongNameLosesTheQuestionsEnd)
{
	w.craft.partners = { Pet("Abcdefghijklmnopqrstuvwxyz", 3) };
	form.OpenWithTool(1, 0);
	form.ConfirmClick();
	ASSERT_EQ(w.host.questions.size(), 1u);
	// "Want to " and the name are cut to 25 together, the whole to 41: only the "?" goes.
	EXPECT_EQ(w.host.questions[0], "Want to Abcdefghijklmnopq reset potential");
}

TEST_F(PotentialRecoverTest, OkSendsTheResetAndCloses)
{
	w.Hold(4, Blade);
	form.OpenWithTool(1, 0);
	form.ConfirmClick();
	std::vector<TPotentialRecoverForm::Request> seen;
	// The request has to be read during the send, as closing resets the pending partner to 0.
	w.windows.onSend = [&] { seen.push_back(form.PendingRequest()); };
	w.host.ok();
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 163, 0 } }));
	ASSERT_EQ(seen.size(), 1u);
	EXPECT_EQ(seen[0].ToolId, PotentialResetTool);
	EXPECT_EQ(seen[0].PartnerSlot, 1);
	EXPECT_EQ(seen[0].ToolSlot, 1);
	EXPECT_EQ(w.sounds, (std::vector<PlayedSound> { { "sound\\wav0152.wav", 0 } }));
	EXPECT_FALSE(form.Visible);
	EXPECT_EQ(form.PendingPartner, 0);
	EXPECT_TRUE(w.HeldSlots().empty());
}

// The question stays open while the player acts elsewhere: the request checks again.
TEST_F(PotentialRecoverTest, TheRequestChecksAgain)
{
	// The change is made between the question and its answer, after the first checks have passed.
	struct Case {
		const char *what;
		std::function<void(CraftWorld &)> change;
		const char *notice;
	} cases[] = {
		{ "a battle began", [](CraftWorld &c) { c.windows.player.InBattle = true; }, "Unavailable in battle" },
		{ "potential spent", [](CraftWorld &c) { c.craft.partners[0].Potential = 0; }, "Potential is 0, cant restore" },
		{ "caged", [](CraftWorld &c) { c.craft.partners[0].InCage = true; }, "Can't use. Pet is in cage." },
		{ "the bag filled",
		    [](CraftWorld &c) {
		        // Together with the tool in slot 1 this fills all 50 cells.
		        for (int slot = 2; slot <= 50; ++slot)
			        c.Hold(slot, Blade);
		    },
		    "Free at least 1 inventory slot" },
	};
	for (const Case &c : cases) {
		CraftWorld fresh;
		TPotentialRecoverForm f;
		fresh.Hold(1, PotentialResetTool);
		fresh.craft.partners = { Pet("Ann", 3) };
		f.OpenWithTool(1, 0);
		f.ConfirmClick();
		c.change(fresh);
		fresh.host.ok();
		EXPECT_EQ(fresh.LastNotice(), c.notice) << c.what;
		EXPECT_TRUE(fresh.host.sent.empty()) << c.what;
		// Unlike a sent request, a refusal keeps the window open and the tool locked with 24, so
		// the player can try again.
		EXPECT_TRUE(f.Visible) << c.what;
		EXPECT_EQ(fresh.Lock(1), 24) << c.what;
	}
}

} // namespace
} // namespace orvel
