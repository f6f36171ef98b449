// The spa window: its pages over the spa table, the bath states, the refusals, and the two
// ways there waiting for the server's 20/8.
#include "features/travel/TRuvo_SpaForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ByteWriter.h"
#include "features/travel/RoomFakes.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {
namespace {

using test::FakeRoomHost;

// A heading, then one line per page: the scene to travel to and its name.
constexpr std::string_view kSpaFixture = "spa list\r\n11034 North spa\r\n10193 Glade spa\r\n11185 Hill spa\r\n"
                                         "11568 Bay spa\r\n13008 Snow spa\r\n12965 Sand spa\r\n11911 Far spa\r\n";

// Travel takes two steps here: a click or a confirmed question queues 20/8 and leaves a pending
// action, then SendPending queues the real request. The tests call SendPending themselves in place
// of the server's answer.
class SpaTest : public ::testing::Test {
protected:
	SpaTest()
	    : scope(host)
	{
		spa.LoadSpaNames(kSpaFixture);
	}
	static std::string Value(std::uint8_t kind, std::uint8_t sub, std::uint16_t v)
	{
		return base::ByteWriter().U8(kind).U8(sub).U16(v).Take();
	}

	FakeRoomHost host;
	test::RoomHostScope scope;
	TRuvo_SpaForm spa;
};

TEST_F(SpaTest, PagesSkipTheThirdSpaAndWrap)
{
	EXPECT_EQ(spa.PageCount, 7);
	// The same order as the fixture's lines, so a page's name and the scene it travels to stay
	// paired.
	const std::vector<std::uint16_t> shown { 11034, 10193, 11185, 11568, 13008, 12965, 11911 };
	for (int page = 1; page <= 7; ++page)
		EXPECT_EQ(TRuvo_SpaForm::SpaScenes[static_cast<std::size_t>(TRuvo_SpaForm::TableIndexOfPage(page))],
		    shown[static_cast<std::size_t>(page - 1)]);
	spa.Show();
	spa.PrevButton->OnMouseUp();
	EXPECT_EQ(spa.Page, 7);
	spa.NextButton->OnMouseUp();
	EXPECT_EQ(spa.Page, 1);
	TRuvo_SpaForm none;
	none.LoadSpaNames("");
	EXPECT_EQ(none.PageCount, 0);
}

TEST_F(SpaTest, StateTexts)
{
	const std::pair<std::uint8_t, std::string> cases[] = {
		{ 0, "Not visited" }, { 1, "Didn't fully enjoy" }, { 5, "Didn't fully enjoy" }, { 10, "Fully enjoyed bathe" }, { 11, "" }
	};
	for (const auto &[state, text] : cases) EXPECT_EQ(TRuvo_SpaForm::StateText(state), text) << int(state);
}

TEST_F(SpaTest, TheServerOpensItWithTheStates)
{
	// Left over from an earlier request, to show that the server's opening drops it.
	spa.PendingAction = 2;
	// After the leading 63 come eight states counted from 1, so the 5 is States[2] and the last
	// byte, 9, is States[8].
	spa.RevSpaStates(std::string { char(63), 0, 5, 10, 1, 0, 0, 0, 9 });
	EXPECT_TRUE(spa.Visible);
	EXPECT_EQ(spa.States[2], 5);
	EXPECT_EQ(spa.States[8], 9);
	EXPECT_EQ(spa.PendingAction, 0);
	spa.Hide();
	spa.RevSpaStates(std::string { char(63), 1, 1 }); // cut short
	EXPECT_FALSE(spa.Visible);
	// The cut body had 1 for the first spa, so a 0 here shows that none of a short body is taken
	// over.
	EXPECT_EQ(spa.States[1], 0);
}

TEST_F(SpaTest, TeleportWaitsForTheServerThenSendsTheRoute)
{
	// 11185 is reached by the second route, and 2 is the value expected in the 88/19 request
	// below.
	host.route = { { 10002, { 10001, 10002 } }, { 11185, { 10002, 11185 } } };
	spa.Show();
	spa.NextPage();
	spa.NextPage(); // page 3: 11185
	spa.TeleportButton->OnMouseUp();
	ASSERT_EQ(host.asked.size(), 1u);
	EXPECT_EQ(host.asked[0].text, "Consumes 1 Point. Are you sure?");
	EXPECT_TRUE(host.queued.empty());
	host.Ok();
	EXPECT_FALSE(spa.Visible);
	EXPECT_EQ(spa.SpaTarget, 11185);
	EXPECT_EQ(spa.SpaScene, 11185);
	EXPECT_EQ(host.queued, std::vector<std::string> { Value(20, 8, 1) });
	// The window is already hidden by now, so the pending action and the route must outlive it.
	spa.SendPending();
	EXPECT_EQ(host.queued.back(), Value(88, 19, 2));
	EXPECT_EQ(spa.PendingAction, 0);
	// In the same showing a spa no route leads to keeps the route found before.
	spa.NextPage(); // page 4: 11568
	// Called directly, which passes over the question. Only the page has changed since the last
	// request, and 11568 is in neither route, so the 2 sent again can only be the remembered one.
	spa.TeleportConfirmed();
	spa.SendPending();
	EXPECT_EQ(host.queued.back(), Value(88, 19, 2));
	// A new showing starts without a route.
	spa.Show();
	spa.TeleportConfirmed();
	spa.SendPending();
	EXPECT_EQ(host.queued.back(), Value(88, 19, 0));
}

TEST_F(SpaTest, WalkSendsTheTargetAfterTheServer)
{
	spa.Show();
	spa.NextPage();
	spa.GotoButton->OnMouseUp();
	EXPECT_EQ(spa.PendingAction, 1);
	EXPECT_EQ(host.queued, std::vector<std::string> { Value(20, 8, 1) });
	spa.Hide(); // a map change hides it; the walk still waits
	spa.SendPending();
	// A walk carries the scene itself, here page 2's 10193, where a teleport carries the route.
	EXPECT_EQ(host.queued.back(), Value(88, 15, 10193));
}

TEST_F(SpaTest, RefusalsCloseTheWindowAndSendNothing)
{
	struct Case {
		const char *what;
		std::function<void(FakeRoomHost &, TRuvo_SpaForm &)> set;
		std::vector<std::string> notices;
	};
	const std::vector<Case> cases = {
		{ "event", [](FakeRoomHost &h, TRuvo_SpaForm &) { h.player.inEvent = true; }, {} },
		{ "maid", [](FakeRoomHost &h, TRuvo_SpaForm &) { h.maidBusy = true; }, {} },
		{ "bath", [](FakeRoomHost &h, TRuvo_SpaForm &) { h.player.bathing = true; }, { "Can't do in bath" } },
		{ "crafting", [](FakeRoomHost &h, TRuvo_SpaForm &) { h.player.crafting = true; }, { "Can't craft" } },
		{ "faulty line", [](FakeRoomHost &, TRuvo_SpaForm &s) { s.LoadSpaNames("h\r\n1103x spa\r\n"); }, {} },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		// Each case gets its own host and form, so one refusal can't hide behind the state of
		// another.
		FakeRoomHost fresh;
		SetTravelRoomHost(&fresh);
		TRuvo_SpaForm form;
		form.LoadSpaNames(kSpaFixture);
		// Runs after the good list is loaded, since the faulty line case replaces that list with
		// one whose scene is not a number.
		c.set(fresh, form);
		form.Show();
		form.GotoClick();
		EXPECT_FALSE(form.Visible);
		EXPECT_EQ(fresh.NoticeTexts(), c.notices);
		EXPECT_EQ(form.PendingAction, 0);
		EXPECT_TRUE(fresh.queued.empty());
	}
	// The last fresh host died with its loop pass, so the global pointer must go back to the
	// fixture's host.
	SetTravelRoomHost(&host);
}

} // namespace
} // namespace orvel
