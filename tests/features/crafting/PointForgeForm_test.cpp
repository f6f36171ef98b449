// The point forging window: the checks before a try, the requests of one try and of an
// automatic run on the fake clock, the replies (88/34) and the closing refused while running.
#include <gtest/gtest.h>

#include "CraftingTestKit.h"
#include "features/crafting/CraftingStart.h"
#include "features/crafting/PointForgeForm.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "platform/Clock.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {
namespace {

using namespace test;

// Plays the point forging window against a fake world, a fake clock and the registered 88/34
// route. A try starts from a click, passes the checks and perhaps a question, and leaves as a
// message whose bytes are recorded; the reply then ends a single try or lets an automatic run go
// on. That run advances in Paint, once a reply has come and the clock has moved far enough, so
// tests must reply, advance and paint in that order. The clock is global: it is installed before
// each test and removed after it.
struct PointForgeTest : ::testing::Test {
	platform::FakeClock clock { 5000 };
	CraftWorld w;
	TWenki_UsePointEncForm form;
	net::ReceiveRegistry registry;
	TJarvo_HInputDevice input;
	std::vector<std::string> requests;

	PointForgeTest()
	{
		platform::SetClock(&clock);
		RegisterCraftingRoutes(registry);
		// The window's opening message also passes here but carries no request text, so it is
		// skipped and the list holds the bytes of tries alone.
		w.windows.onSend = [this] {
			if (!form.RequestText.empty()) requests.push_back(form.RequestText);
		};
	}
	// This body runs before the members are destroyed, so the global pointer is cleared while the
	// fake clock still exists.
	~PointForgeTest() override { platform::SetClock(nullptr); }
	void Reply(std::initializer_list<int> bytes)
	{
		const std::string body = Bytes(bytes);
		net::BodyReader reader(88, body);
		registry.SubSlot(88, 34)->handler(reader);
	}
	// Keeps the messages of kind 88, which leaves out the 34/1 that every opening sends.
	std::vector<SentMessage> Tries() const
	{
		std::vector<SentMessage> out;
		for (const SentMessage &m : w.host.sent)
			if (m.kind == 88) out.push_back(m);
		return out;
	}
};

TEST_F(PointForgeTest, ShowSendsItsOpeningAndProposesTheNextLevel)
{
	w.Hold(2, BoundBlade, 1, 0, 4);
	form.OpenForItem(0, 2, true);
	EXPECT_TRUE(form.Visible);
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 34, 1, 0 } }));
	EXPECT_EQ(form.GoalEditor->Text, "5");
}

TEST_F(PointForgeTest, ShowRefusals)
{
	struct Case {
		const char *what;
		bool interServer, battle;
		const char *notice;
	} cases[] = { { "interserver", true, false, "Doesn't work on Interserver" },
		{ "battle", false, true, "Can't use here" } };
	for (const Case &c : cases) {
		CraftWorld fresh;
		TWenki_UsePointEncForm f;
		fresh.craft.interServer = c.interServer;
		fresh.windows.player.InBattle = c.battle;
		f.OpenForPotential(0);
		EXPECT_FALSE(f.Visible) << c.what;
		EXPECT_EQ(fresh.LastNotice(), c.notice) << c.what;
		EXPECT_TRUE(fresh.host.sent.empty()) << c.what;
	}
}

TEST_F(PointForgeTest, CanForgeItemOrder)
{
	// An id without an item is refused in silence, so callers must look at the result and not wait
	// for a notice. Guns have a notice of their own; the other refusals share one.
	struct Case {
		std::uint16_t id;
		bool ok;
		const char *notice;
	} cases[] = {
		{ 9999, false, "" },
		{ Musket, false, "Cant upgrade guns" },
		{ Charm, false, "Unable to forge" },
		{ UnlistedRing, false, "Unable to forge" },
		{ JobSuit, false, "Unable to forge" },
		{ Excluded, false, "Unable to forge" },
		{ Drained, false, "Unable to forge" },
		{ ListedRing, true, "" },
		{ Blade, true, "" },
	};
	for (const Case &c : cases) {
		// Without this an accepted row would still see the notice of the refused row before it.
		w.host.notices.clear();
		EXPECT_EQ(form.CanForgeItem(c.id), c.ok) << c.id;
		EXPECT_EQ(w.LastNotice(), c.notice) << c.id;
	}
}

TEST_F(PointForgeTest, OneTryOnABagItem)
{
	w.Hold(2, BoundBlade, 1, 0, 3);
	form.OpenForItem(0, 2, true);
	form.OnceClick(); // not tradeable: no question
	EXPECT_TRUE(w.host.questions.empty());
	EXPECT_EQ(Tries(), (std::vector<SentMessage> { { 88, 22, 0 } }));
	EXPECT_EQ(requests, std::vector<std::string> { Bytes({ 2, 1 }) });
	EXPECT_TRUE(form.RequestText.empty());
	// The run lasts until the reply, not until the send. Meanwhile Hide and a second click each
	// give a notice and do nothing else.
	EXPECT_TRUE(form.Running && form.SingleTry);
	// No close while it runs.
	form.Hide();
	EXPECT_TRUE(form.Visible);
	EXPECT_EQ(w.LastNotice(), "Stop upgrade");
	form.OnceClick();
	EXPECT_EQ(w.LastNotice(), "Upgrade");
	Reply({ 34, 2 });
	EXPECT_FALSE(form.Running);
	EXPECT_EQ(w.LastNotice(), "Equip upgraded!");
	EXPECT_EQ(form.GoalEditor->Text, "5"); // the level read before the item changed, + 2
	EXPECT_EQ(Tries().size(), 1u);
}

// The forging window cuts its text to 26 characters; this window shows the whole name.
TEST_F(PointForgeTest, AnItemAtTheTopLevelIsForgedToMaxByItsWholeName)
{
	w.Hold(2, Tank, 1, 0, 10);
	form.OpenForItem(0, 2, true);
	form.StartSingleTry();
	EXPECT_EQ(w.LastNotice(), "A Very Long Ta forged to max"); // all 28 characters
	EXPECT_TRUE(Tries().empty());
}

TEST_F(PointForgeTest, ReplyCodesSetTheGoalShown)
{
	// Every row opens at level 4 with goal 5, and the test leaves the bag's level alone, so a
	// changed goal comes from the reply code. Success shows 4 + 2 = 6; a failure shows 4 when its
	// third byte is 1 and stays at 5 when it is 0.
	struct Case {
		std::initializer_list<int> reply;
		const char *notice;
		const char *goal;
	} cases[] = {
		{ { 34, 2 }, "Equip upgraded!", "6" },
		{ { 34, 6, 1 }, "Forge eq failed", "4" },
		{ { 34, 6, 0 }, "Forge eq failed", "5" },
		{ { 34, 99 }, "Not enough points", "5" },
	};
	for (const Case &c : cases) {
		CraftWorld fresh;
		TWenki_UsePointEncForm f;
		fresh.Hold(2, BoundBlade, 1, 0, 4);
		f.OpenForItem(0, 2, true);
		f.OnceClick();
		const std::string body = Bytes(c.reply);
		net::BodyReader reader(88, body);
		f.HandleForgeReply(reader);
		EXPECT_EQ(fresh.LastNotice(), c.notice) << c.notice;
		EXPECT_EQ(f.GoalEditor->Text, c.goal) << c.notice;
		// Success and failure are repeated in the chat; the lack of points is told by notice
		// alone.
		const bool chatted = std::string(c.notice) != "Not enough points";
		EXPECT_EQ(fresh.craft.chat, chatted ? std::vector<std::string> { c.notice } : std::vector<std::string> {})
		    << c.notice;
		EXPECT_FALSE(f.Running) << c.notice;
	}
}

TEST_F(PointForgeTest, ATradeableItemAsksFirst)
{
	w.Hold(2, Blade);
	form.OpenForItem(0, 2, true);
	form.OnceClick();
	ASSERT_EQ(w.host.questions, std::vector<std::string> { "Forged equipment #Rcan't be traded/#R.\nForge Blade?" });
	EXPECT_EQ(w.windows.askTimes, std::vector<int> { 5000 });
	EXPECT_TRUE(Tries().empty());
	// The fake host keeps both answers of a question, so one question can be cancelled first and
	// accepted afterwards. Cancelling sends nothing.
	w.host.cancel();
	EXPECT_EQ(w.LastNotice(), "Stop upgrade");
	w.host.ok();
	EXPECT_EQ(Tries(), (std::vector<SentMessage> { { 88, 22, 0 } }));
}

TEST_F(PointForgeTest, AnAutomaticRunWaitsASecondAfterEachReply)
{
	w.Hold(2, BoundBlade, 1, 0, 2);
	form.OpenForItem(0, 2, true);
	form.TriesEditor->SetText("3");
	form.GoalEditor->SetText("5");
	form.AutoClick();
	EXPECT_EQ(Tries().size(), 1u);
	// Painting may not send while a reply is due. The count is checked after the next Paint as
	// well, where the reply is in but no time has passed: still one try.
	form.Paint(input); // the reply has not come
	Reply({ 34, 6, 0 });
	form.Paint(input);
	EXPECT_EQ(Tries().size(), 1u);
	clock.Advance(1001);
	form.Paint(input);
	EXPECT_EQ(Tries().size(), 2u);
	// The reply has no level in it, so the test raises the bag item itself. Level 3 is still short
	// of goal 5, and the run goes on.
	w.lists.Bag(2).ForgeLevel = 3;
	Reply({ 34, 2 });
	clock.Advance(1001);
	form.Paint(input);
	Reply({ 34, 6, 0 });
	clock.Advance(1001);
	// All three tries are spent, so this Paint stops the run instead of sending a fourth. The goal
	// field then proposes level 3 + 1 = 4.
	form.Paint(input);
	// The third reply ends the run before the goal.
	EXPECT_EQ(Tries().size(), 3u);
	EXPECT_FALSE(form.Running);
	EXPECT_EQ(w.Notices().end()[-3], "Bound Blade forged to max");
	EXPECT_EQ(w.Notices().end()[-2], "Tries finished");
	EXPECT_EQ(w.LastNotice(), "Stop upgrade");
	for (const std::string &r : requests)
		EXPECT_EQ(r, Bytes({ 2, 1 }));
	EXPECT_EQ(form.TriesEditor->Text, "1");
	EXPECT_EQ(form.GoalEditor->Text, "4");
}

TEST_F(PointForgeTest, AutomaticStartRefusals)
{
	// A goal has to lie above the item's level and be at most 10. Equal is already too low: goal 2
	// at level 2 is refused, and so is 10 at level 10.
	struct Case {
		const char *tries, *goal;
		std::uint8_t level;
		const char *notice;
	} cases[] = {
		{ "0", "5", 2, "Times not set" },
		{ "3", "11", 2, "Reached max limit" },
		{ "3", "2", 2, "Cant set less existing" },
		{ "3", "10", 10, "Cant set less existing" },
	};
	for (const Case &c : cases) {
		CraftWorld fresh;
		TWenki_UsePointEncForm f;
		fresh.Hold(2, BoundBlade, 1, 0, c.level);
		f.OpenForItem(0, 2, true);
		f.TriesEditor->SetText(c.tries);
		f.GoalEditor->SetText(c.goal);
		f.StartAutoTries();
		EXPECT_EQ(fresh.LastNotice(), c.notice) << c.notice;
		EXPECT_EQ(fresh.host.sent.size(), 1u) << c.notice; // only the opening
		EXPECT_FALSE(f.Running);
	}
}

TEST_F(PointForgeTest, EveryStopOfARunFirstTellsTheItemForgedToMax)
{
	struct Case {
		std::uint8_t reached;
		std::vector<std::string> notices;
	} cases[] = {
		{ 5, { "Equip upgraded!", "Bound Blade forged to max", "Goal reached", "Stop upgrade" } },
		{ 10, { "Equip upgraded!", "Bound Blade forged to max", "Goal reached", "Stop upgrade" } },
	};
	for (const Case &c : cases) {
		platform::FakeClock own { 100 };
		platform::SetClock(&own);
		CraftWorld fresh;
		TWenki_UsePointEncForm f;
		TJarvo_HInputDevice in;
		// The item starts one level below the goal, so a single success reaches it: 4 to 5, or 9
		// to 10 at the top level. Both stops must give the same notices.
		fresh.Hold(2, BoundBlade, 1, 0, static_cast<std::uint8_t>(c.reached - 1));
		f.OpenForItem(0, 2, true);
		f.TriesEditor->SetText("5");
		f.GoalEditor->SetText(std::to_string(c.reached));
		f.StartAutoTries();
		fresh.lists.Bag(2).ForgeLevel = c.reached;
		const std::string body = Bytes({ 34, 2 });
		net::BodyReader reader(88, body);
		f.HandleForgeReply(reader);
		own.Advance(1001);
		f.Paint(in);
		EXPECT_EQ(fresh.Notices(), c.notices) << int { c.reached };
		// The row's clock dies at the end of this pass, so the global pointer has to go back to
		// the fixture's clock first.
		platform::SetClock(&clock);
	}
}

TEST_F(PointForgeTest, PotentialTries)
{
	// Index 0 is the player and partners count from 1, so the pet is 1 and the mercenary, marked
	// by the second flag, is 2.
	CraftPartner pet { true, false, false, "Pony" };
	pet.Potential = 0;
	w.craft.partners = { pet, CraftPartner { true, true, false, "Merc" } };
	form.OpenForPotential(1);
	form.OnceClick();
	ASSERT_EQ(w.host.questions.size(), 1u); // a pet at potential 0 asks
	w.host.ok();
	EXPECT_EQ(Tries(), (std::vector<SentMessage> { { 88, 24, 0 } }));
	// For potential the first byte is the partner's number instead of a bag slot, and the message
	// is 88/24 instead of 88/22.
	EXPECT_EQ(requests.back(), Bytes({ 1, 1 }));
	Reply({ 34, 4 });
	EXPECT_EQ(w.LastNotice(), "Potential success");
	EXPECT_EQ(form.GoalEditor->Text, "1");
	// The player asks nothing; at potential 10 the try is refused.
	w.craft.playerPotential = 10;
	// Hide is refused while this flag is set, so it is cleared by hand before the window is opened
	// for someone else.
	form.Running = false;
	form.Hide();
	form.OpenForPotential(0);
	form.OnceClick();
	EXPECT_EQ(w.LastNotice(), "Reached max potential");
	// A mercenary is refused before anything goes out.
	form.Hide();
	form.OpenForPotential(2);
	form.StartSingleTry();
	EXPECT_EQ(w.LastNotice(), "Mercenary can't use");
	EXPECT_EQ(Tries().size(), 1u);
}

TEST_F(PointForgeTest, IntervalPassedWrapsAround)
{
	// The stamp lies 0x100 ticks before the 32-bit counter wraps. At 0x100 the unsigned difference
	// is 0x200 = 512, too short; at 0x2F0 it is 0x3F0 = 1008, enough, and the stamp moves to the
	// current tick.
	std::uint32_t stamp = 0xFFFFFF00u;
	clock.SetTick(0x100);
	EXPECT_FALSE(TWenki_UsePointEncForm::IntervalPassed(1000, stamp));
	clock.SetTick(0x2F0);
	EXPECT_TRUE(TWenki_UsePointEncForm::IntervalPassed(1000, stamp));
	EXPECT_EQ(stamp, 0x2F0u);
}

} // namespace
} // namespace orvel
