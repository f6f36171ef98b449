// The event calendar and its detail window: the lines of the activities, the list of 88/19
// with its pages, the blink of the minimap button, the trip to an activity and the walk to
// its NPC.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/events/QuestWindowFakes.h"
#include "features/events/Wenki_ActivityForm.h"
#include "net/BodyReader.h"
#include "net/NetErrors.h"
#include "platform/Clock.h"
#include "platform/TextCodec.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {
namespace {

// Drives the calendar and its detail window with hand-made message bodies and checks the lines,
// pages, notices and messages that follow. Activities are put straight into their numbered slots;
// a body of states then turns them into rows, and a row number chosen by a test leads back to the
// activity. The fixture fixes the clock and the player's map, since the nearest activity and the
// offer of a trip depend on them. Weekly gives its activities a weekday, while Dated sets a date
// instead.
rActivityRec Weekly(const char *name, std::uint16_t start, std::uint16_t duration)
{
	rActivityRec a;
	a.Weekday = 3;
	a.Name = name;
	a.StartTime = start;
	a.Duration = duration;
	return a;
}

// The date is written as year, month and day in one number: 20260219 shows as 02/19.
rActivityRec Dated(const char *name, std::int32_t date, std::uint8_t kind, std::uint16_t start, std::uint16_t duration)
{
	rActivityRec a;
	a.Name = name;
	a.Date = date;
	a.Kind = kind;
	a.StartTime = start;
	a.Duration = duration;
	return a;
}

rActivityRec InState(rActivityRec a, std::uint8_t state)
{
	a.State = state;
	return a;
}

TEST(ActivityLines, TimesDatesAndStates)
{
	// Start times are hours and minutes in one number, and durations are minutes: 2300 with 120
	// ends at 01:00, so Market shows the next day. Festival, of kind 54, ends after five days
	// although 20000 minutes are more than thirteen. State 255 drops the times, and a state
	// without a text of its own, such as 7, leaves the end of the line empty.
	struct Case {
		rActivityRec activity;
		const char *line;
	} cases[] = {
		{ Weekly("Race", 1930, 90), "Race 19:30     21:00    Soon" },
		{ Weekly("Race", 1930, 30), "Race 19:30     20:00    Soon" }, // 1960 carries into the hour
		{ Weekly("Race", 930, 45), "Race 09:30     10:15    Soon" },
		{ InState(Dated("Festival", 20260219, 54, 900, 20000), 1), "Festival 02/19     02/24    Ongoing" },
		{ InState(Dated("Market", 20260305, 5, 2300, 120), 2), "Market 03/05     03/06    Over" }, // past midnight
		{ Dated("Fair", 20260301, 5, 1000, 3 * 24 * 60), "Fair 03/01     03/04    Soon" },
		{ InState(Weekly("Night market", 2000, 60), 255), "Night market    On hold" },
		{ InState(Weekly("Sixteen letters!", 2000, 60), 255), "Sixteen letters!    On hold" },
		{ Dated("Always", 0, 0, 0, 0), "Always                    Soon" }, // the name and sixteen blanks
		{ InState(Weekly("Race", 1930, 90), 7), "Race 19:30     21:00" },
	};
	for (const Case &c : cases)
		EXPECT_EQ(ActivityLine(c.activity), c.line) << c.line;
}

// The calendar, a recording host and bodies of 88/18 and 88/19.
class Calendar : public test::QuestWindowTest {
protected:
	TWenki_ActivityForm calendar;
	TWenki_ActivitySubInfo detail;
	// The time stands still at 20:10, which decides which activity counts as the nearest.
	platform::FakeClock clock { 0, platform::EncodeDateTime({ 2026, 12, 19, 20, 10 }) };

	void SetUp() override
	{
		// The base sets up the host and player first and takes them down last, so both are in
		// place as long as the windows are installed.
		QuestWindowTest::SetUp();
		platform::SetClock(&clock);
		Wenki_ActivityForm = &calendar;
		Wenki_ActivitySubInfo = &detail;
		// The map the player stands on; the tests use 10002 for a place elsewhere.
		player->MapNo = 10001;
	}
	void TearDown() override
	{
		Wenki_ActivityForm = nullptr;
		Wenki_ActivitySubInfo = nullptr;
		platform::SetClock(nullptr);
		QuestWindowTest::TearDown();
	}
	void States(const std::vector<std::pair<int, int>> &pairs)
	{
		// The braces make a string of two bytes, the sub number and the count; round brackets
		// would repeat one character 19 times. The kind 88 is handed to the reader separately.
		std::string rest { 19, static_cast<char>(pairs.size()) };
		for (const auto &[index, state] : pairs) {
			rest.push_back(static_cast<char>(index));
			rest.push_back(static_cast<char>(state));
		}
		calendar.ReceiveStates(net::BodyReader(88, rest));
	}
	// Returns the stored activity, not the argument, so a caller can go on to set its map or mark.
	rActivityRec &Put(int index, rActivityRec a)
	{
		calendar.Activities[static_cast<std::size_t>(index)] = std::move(a);
		return calendar.Activities[static_cast<std::size_t>(index)];
	}
};

TEST_F(Calendar, TheListTakesItsRecordsFromTheBody)
{
	std::string rest { 18, 1 };
	// Starts as zeros, so the bytes not set below are known. Name and description each follow a
	// byte with their length, 4 for "Race" and 3 for "Row".
	std::string rec(rActivityRec::Size, '\0');
	rec[0] = 5;
	rec[1] = 4;
	rec.replace(2, 4, "Race");
	rec[18] = 21;
	// Numbers come low byte first: 1930 is 0x078A and goes in as 8A 07. In the same way E9 32
	// further down reads as 13033.
	rec[19] = static_cast<char>(1930 & 0xFF);
	rec[20] = static_cast<char>(1930 >> 8);
	rec[29] = 7;
	rec[35] = 3;
	rec.replace(36, 3, "Row");
	rec[186] = 1;
	rec[187] = 30;
	rec[188] = static_cast<char>(0xE9);
	rec[189] = 0x32;
	calendar.ReceiveList(net::BodyReader(88, rest + rec));
	const rActivityRec &a = calendar.Activities[1];
	EXPECT_EQ(calendar.ActivityCount, 1);
	EXPECT_EQ(a.Weekday, 5);
	EXPECT_EQ(a.Name, "Race");
	EXPECT_EQ(a.Kind, 21);
	EXPECT_EQ(a.StartTime, 1930);
	EXPECT_EQ(a.NpcSlot, 7);
	EXPECT_EQ(a.Description, "Row");
	EXPECT_EQ(a.LevelLimit, 30);
	EXPECT_EQ(a.MarkId, 13033);

	// A count or an activity number above 100 is refused by an exception. This body has no records
	// at all, so the count alone is enough.
	EXPECT_THROW(calendar.ReceiveList(net::BodyReader(88, std::string { 18, 101 })), net::RangeError);
	EXPECT_THROW(States({ { 101, 1 } }), net::RangeError);
}

TEST_F(Calendar, ElevenLinesMakeThreePagesAndAnEmptyStateListKeepsTheLines)
{
	std::vector<std::pair<int, int>> pairs;
	for (int i = 1; i <= 11; ++i) {
		Put(i, Weekly("Race", 1000, 30));
		pairs.emplace_back(i, 0);
	}
	// Begins on another page to show that a new list of states goes back to the first.
	calendar.CurrentPage = 2;
	States(pairs);
	EXPECT_EQ(calendar.PageText(), "1/3");
	EXPECT_EQ(calendar.List->GetCount(), 11);
	EXPECT_EQ(calendar.ShownWeekday, 3);
	// Three steps from page 1 would lead to page 4; the page stops at 3, and at 1 on the way back.
	calendar.PageDown();
	calendar.PageDown();
	calendar.PageDown();
	EXPECT_EQ(calendar.CurrentPage, 3);
	calendar.PageUp();
	calendar.PageUp();
	calendar.PageUp();
	EXPECT_EQ(calendar.CurrentPage, 1);

	// Rows count from 0, so 10 is the last of the eleven.
	calendar.SelectRow(10);
	ASSERT_NE(calendar.SelectedActivity(), nullptr);
	States({});
	EXPECT_EQ(calendar.List->GetCount(), 11);
	EXPECT_EQ(calendar.SelectedActivity(), nullptr); // the rows are gone
}

TEST_F(Calendar, AnOngoingActivityBlinksOnceUnlessItsQuestIsDone)
{
	Marks({ test::QuestMark("Intro", 13001, 1) });
	// The mark of this activity carries flag 1, which the player has set, so the quest counts as
	// done.
	Put(1, Weekly("Done quest", 800, 60)).MarkId = 13001;
	Put(2, Weekly("Far", 1200, 60));
	Put(3, Weekly("Near", 2030, 60));
	Put(4, Dated("Lucky", 20261219, kLuckyStarActivity, 2000, 60));
	player->SetMarkFlag(1, 1);
	States({ { 1, 1 } });
	EXPECT_TRUE(host.calls.empty()); // its quest is done
	// The activity is noted as flashed even though its finished quest kept the button still.
	EXPECT_EQ(calendar.Flashed[1], 1);

	States({ { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 } });
	EXPECT_EQ(host.calls, std::vector<std::string> { "blink" });
	// The lucky star started at 20:00, only ten minutes away, but it is kept apart in
	// LuckyActivity and does not compete for the nearest.
	EXPECT_EQ(calendar.NearestActivity, 3); // 20:30 is nearest to 20:10
	EXPECT_EQ(calendar.LuckyActivity, 4);

	// Cleared by hand, so that the missing second blink can only come from the activity having
	// flashed before and not from a button that blinks already.
	host.blinking = false;
	States({ { 2, 1 } });
	EXPECT_EQ(host.calls.size(), 1u); // blinked already
}

TEST_F(Calendar, ShowingWhileTheButtonBlinksOpensTheLuckyStarOrTheNearestActivity)
{
	Put(1, Weekly("Near", 2030, 60));
	Put(2, Dated("Lucky", 20261219, kLuckyStarActivity, 2000, 60));
	States({ { 1, 1 }, { 2, 1 } });
	ASSERT_TRUE(host.blinking);
	// The lucky star comes first, then the nearest activity in the detail window. Each is used up
	// by its showing, so the third call opens the calendar itself although the button still
	// blinks.
	calendar.Show();
	EXPECT_EQ(host.calls.back(), "lucky star");
	EXPECT_FALSE(calendar.Visible);
	calendar.Show();
	EXPECT_TRUE(detail.Visible);
	EXPECT_EQ(detail.ActivityIndex, 1);
	EXPECT_EQ(calendar.NearestActivity, 0);
	EXPECT_FALSE(calendar.Visible);
	calendar.Show();
	EXPECT_TRUE(calendar.Visible);

	// Hidden first, so that the check below shows that Show did nothing while restoring.
	calendar.Hide();
	host.restoring = true;
	calendar.Show();
	EXPECT_FALSE(calendar.Visible);
}

TEST_F(Calendar, TheTripAsksStopsTheWalkAndSendsTheActivity)
{
	Put(1, InState(Weekly("Soon", 2000, 60), 0)).MapNo = 10002;
	Put(2, InState(Weekly("Here", 2000, 60), 1)).MapNo = 10001;
	Put(3, InState(Weekly("There", 2000, 60), 1)).MapNo = 10002;
	Put(4, InState(Weekly("Guild", 2000, 60), 1)).MapNo = kGuildBaseMap;
	Put(5, InState(Weekly("Nowhere", 2000, 60), 2));
	// Fills the rows in the order of the pairs, so row 2 below is activity 3.
	States({ { 1, 0 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 2 } });
	// The ongoing activities made the button blink; without this the later comparison of calls
	// would find that entry too.
	host.calls.clear();

	calendar.GoToClick(); // no line chosen
	calendar.SelectRow(0);
	calendar.GoToClick();
	EXPECT_EQ(host.notices, std::vector<std::string> { "Not started yet 2000" });
	calendar.Show();
	calendar.SelectRow(1);
	calendar.GoToClick(); // already there: the calendar only hides
	EXPECT_FALSE(calendar.Visible);
	EXPECT_TRUE(host.asked.empty());
	calendar.SelectRow(4);
	calendar.GoToClick(); // no place
	EXPECT_TRUE(host.asked.empty());

	calendar.SelectRow(2);
	calendar.GoToClick();
	EXPECT_EQ(host.asked, std::vector<std::string> { "Go to event location?" });
	// The team is looked at when the question is answered, not when it is asked. State 2 refuses
	// the trip, state 1 lets it through.
	player->TeamState = 2;
	host.Ok();
	EXPECT_EQ(host.notices.back(), "Cant do in team 1000");
	player->TeamState = 1;
	// The refused OK used up the question, so it has to be asked again.
	calendar.GoToClick();
	host.Ok();
	EXPECT_EQ(host.calls, std::vector<std::string> { "stop walking" });
	EXPECT_EQ(host.sent, std::vector<std::string> { "88/14 0" });
	// The message itself has only a 0; the number of the activity waits in GoRequest as a single
	// byte.
	EXPECT_EQ(calendar.GoRequest, std::string(1, '\x03'));

	calendar.SelectRow(3); // the guild base
	// Without a guild the refusal comes at once, before any question.
	calendar.GoToClick();
	EXPECT_EQ(platform::Big5ToUtf8(host.notices.back()), "不符合參加此活動資格 2000"); // Big5, as the font reads it
	host.inGuild = true;
	calendar.RowDoubleClick(3);
	host.Ok();
	EXPECT_EQ(host.calls.back(), "guild base trip");
	// The trip to the guild base goes through the host, so the count of messages stays at the one
	// sent before.
	EXPECT_EQ(host.sent.size(), 1u);
}

TEST_F(Calendar, TheWalkWaitsForTheMapThenTalksToTheNpc)
{
	TJarvo_HInputDevice input;
	Put(1, Weekly("There", 2000, 60)).MapNo = 10002;
	calendar.Activities[1].NpcSlot = 2;
	host.npcCount = 3;
	calendar.Show();
	// Only notes the activity to walk to. Each Paint then looks again, and the talk begins once
	// the player is on its map and the scene is ready.
	calendar.ReceiveWalkTarget(net::BodyReader(88, std::string { 20, 1 }));
	calendar.Paint(input); // not on the map yet
	EXPECT_EQ(calendar.WalkToNpc, 1);
	player->MapNo = 10002;
	host.sceneReady = false;
	calendar.Paint(input);
	EXPECT_EQ(calendar.WalkToNpc, 1);
	host.sceneReady = true;
	calendar.Paint(input);
	EXPECT_EQ(calendar.WalkToNpc, 0);
	EXPECT_EQ(host.calls, std::vector<std::string> { "talk to npc 2" });
	EXPECT_FALSE(calendar.Visible);

	// A slot the scene does not have ends the walk instead of trying again at every Paint, and no
	// talk is recorded.
	calendar.Activities[1].NpcSlot = 4; // beyond the scene's NPCs: given up
	calendar.ReceiveWalkTarget(net::BodyReader(88, std::string { 20, 1 }));
	calendar.Paint(input);
	EXPECT_EQ(calendar.WalkToNpc, 0);
	EXPECT_EQ(host.calls.size(), 1u);
	EXPECT_THROW(calendar.ReceiveWalkTarget(net::BodyReader(88, std::string { 20, 101 })), net::RangeError);
}

TEST_F(Calendar, ItsNoticesByReason)
{
	// Five of the eight reasons give a notice, and reason 4 shows the calendar instead.
	for (int reason = 0; reason <= 7; ++reason)
		calendar.ReceiveNotice(static_cast<std::uint8_t>(reason));
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Event not start 2000", "LV10+ required to join 2000",
	                            "No activity now 2000", "You can enter once at a time 2000", "Already participated 2000" }));
	EXPECT_TRUE(calendar.Visible); // 4
}

TEST_F(Calendar, TheDetailWindowsPlaceButtonsAndRefusals)
{
	EXPECT_EQ(TWenki_ActivitySubInfo::LevelText(30), "(LV limit:30LV)");
	Put(1, InState(Weekly("Here", 2000, 60), 1)).MapNo = 10001;
	Put(2, InState(Weekly("Guild", 2000, 60), 1)).MapNo = kGuildBaseMap;
	Put(3, InState(Weekly("War", 2000, 60), 1)).MapNo = 10002;
	// Kind 22 is treated as a guild activity although its map is not the guild base.
	calendar.Activities[3].Kind = 22;
	Put(4, InState(Weekly("Over", 2000, 60), 2)).MapNo = 10002;
	Put(5, InState(Weekly("There", 2000, 60), 1)).MapNo = 10002;

	detail.ShowActivity(1);
	EXPECT_EQ(detail.PlaceText(), "Scene 10001");
	EXPECT_FALSE(detail.GoButton->Visible); // the player stands there
	detail.ShowActivity(2);
	EXPECT_EQ(platform::Big5ToUtf8(detail.PlaceText()), "軍團據點");
	EXPECT_TRUE(detail.GoButton->Visible);
	detail.GoToEvent();
	EXPECT_EQ(platform::Big5ToUtf8(host.notices.back()), "不符合參加此活動資格 2000"); // Big5, as the font reads it
	EXPECT_TRUE(detail.Visible); // the guild base keeps the window
	detail.ShowActivity(3);
	detail.GoToEvent();
	EXPECT_FALSE(detail.Visible); // a guild kind elsewhere hides it
	detail.ShowActivity(4);
	// Activity 4 is over as well, so the order of the two refusals shows which check comes first.
	player->TeamState = 2;
	detail.GoToEvent();
	EXPECT_EQ(host.notices.back(), "Cant do in team 1000"); // before the state
	player->TeamState = 0;
	detail.GoToEvent();
	EXPECT_EQ(host.notices.back(), "Event has ended 2000");
	EXPECT_TRUE(host.sent.empty());
	detail.ShowActivity(5);
	// Unlike GoToEvent above, this asks first, so the message goes out only with the OK. The
	// request lands in the calendar's GoRequest, which both windows share.
	detail.GoToClick();
	host.Ok();
	EXPECT_EQ(host.sent, std::vector<std::string> { "88/14 0" });
	EXPECT_EQ(calendar.GoRequest, std::string(1, '\x05'));
	EXPECT_FALSE(detail.Visible);
}

} // namespace
} // namespace orvel
