// The requests of the calendar, the quest windows, the news window and the party finder,
// byte for byte: each window's own values reach the message builder through the running
// client's send states.
#include <gtest/gtest.h>

#include <string>

#include "features/events/QuestWindowFakes.h"
#include "features/events/Wenki_ActivityForm.h"
#include "features/events/Wenki_ForumForm.h"
#include "features/events/Wenki_MissionList.h"
#include "features/events/Wenki_MissionReviewForm.h"
#include "features/travel/TravelFakes.h"
#include "features/travel/Wenki_LookForGroupForm.h"
#include "net/BodyReader.h"
#include "net/SendFixture.h"
#include "shell/ShellRoute.h"
#include "shell/WalkingShell.h"
#include "ui/Jarvo_UI_Edit.h"

namespace orvel {
namespace {

using test::Hex;

// Drives the window objects directly and compares the bytes that reach the connection. The two
// hosts are recording fakes wrapped around the fixture's connection, so what a window asks of its
// host goes on to the installed send states and becomes a message. The windows find their hosts,
// the player and the quest marks through globals, which the fixture sets before each test and
// clears after it.
template <class Recording> using Sending = net::testing::SendingThrough<Recording>;

class QuestRequests : public net::testing::SendTest {
protected:
	test::TempDir dir;
	test::ScopedGameFolder folder { dir.Path() };
	TFMark marks;
	TPlayer player;
	Sending<test::RecordingQuestWindowHost> host { connect };
	Sending<test::FakeTravelHost> travel { connect };

	void SetUp() override
	{
		SendTest::SetUp();
		InstallTravelSendState(connect);
		InstallWalkingSendStates(connect);
		Player = &player;
		SetQuestWindowHost(&host);
		SetTravelHost(&travel);
		// The marks come in pairs of neighbouring numbers under one name: 0x1234 with 0x1235, and
		// 45000 with 45001.
		rMarkRec start = test::QuestMark("Ring", 0x1234, 0), done = test::QuestMark("Ring", 0x1235, 12);
		start.MapNo = done.MapNo = 10002;
		rMarkRec review = test::QuestMark("Review", 45000, 0), reviewed = test::QuestMark("Review", 45001, 13);
		test::WriteTable(dir, TFMark::Spec, std::vector<rMarkRec> { start, done, review, reviewed });
		ASSERT_TRUE(marks.ReadFile());
		FMark = &marks;
	}
	void TearDown() override
	{
		// The globals point at members of this fixture, so they are cleared before those members
		// are destroyed.
		SetTravelHost(nullptr);
		SetQuestWindowHost(nullptr);
		FMark = nullptr;
		Player = nullptr;
		SendTest::TearDown();
	}
	// Taking also empties the record, so each comparison sees just the requests made since the one
	// before, joined by bars.
	std::string Sent() { return TakeSentHex(); }
};

TEST_F(QuestRequests, CalendarDetailAndReview)
{
	TWenki_ActivityForm calendar;
	Wenki_ActivityForm = &calendar;
	calendar.Activities[3].MapNo = 10002;
	calendar.Activities[3].State = 1;
	calendar.ReceiveStates(net::BodyReader(88, std::string { 19, 1, 3, 1 }));
	// Row 0 stands for activity 3, and the request carries that 3 rather than the row.
	calendar.SelectRow(0);
	calendar.GoToEvent();
	EXPECT_EQ(Sent(), test::ToHex(Hex("58 0E 03")));

	TWenki_MissionList list;
	TWenki_MissonSubInfo detail;
	Wenki_MissionList = &list;
	Wenki_MissonSubInfo = &detail;
	// With no travel point set, both requests carry the quest's number, 0x1234, low byte first.
	detail.SetQuest(0x1234, true);
	detail.GoToQuest();
	detail.SendTeleport();
	EXPECT_EQ(Sent(), test::ToHex(Hex("58 0B 34 12 00 00")) + " | " + test::ToHex(Hex("58 12 34 12 00 00")));
	// With a travel point the two requests differ: going there sends the route's id, 07 07, while
	// the teleport sends its position in this list counted from 1, so the second entry gives 02
	// 00.
	host.routes = { { 0x0101, 10003 }, { 0x0707, 10004 } };
	detail.SetQuest(0x1234, true);
	detail.SetTravelPoint(0x0707);
	detail.GoToQuest();
	detail.SetTravelPoint(0x0707);
	detail.SendTeleport();
	EXPECT_EQ(Sent(), test::ToHex(Hex("58 0F 07 07")) + " | " + test::ToHex(Hex("58 13 02 00")));

	TWenki_MissionReviewForm review;
	Wenki_MissionReviewForm = &review;
	// 45000 is 0xAFC8, hence C8 AF in the message.
	review.RowClick(45000);
	EXPECT_EQ(Sent(), test::ToHex(Hex("56 0F C8 AF")));
}

TEST_F(QuestRequests, NewsAndThePartyFinder)
{
	TWenki_ForumForm news;
	Wenki_ForumForm = &news;
	news.OpenTopic(3);
	// The vote link uses the same request as a topic, with the number 99 (0x63).
	news.ClickVoteLink();
	EXPECT_EQ(Sent(), test::ToHex(Hex("58 14 03 00")) + " | " + test::ToHex(Hex("58 14 63 00")));

	TWenki_LookForGroupForm finder;
	TWenki_LFGMsgForm posting;
	Wenki_LookForGroupForm = &finder;
	Wenki_LFGMsgForm = &posting;
	// The same number as the leader's in the record below, which makes the local player the leader
	// of this recruit.
	travel.localId = 7;
	std::string list { 1, 1 };
	std::string rec(67, '\0');
	rec[2] = 7; // leader 7
	rec[7] = 7;
	rec[15] = 8; // slot 2
	rec[23] = 0x2A; // recruit number
	rec[25] = 4;
	finder.RevRecruitList(net::BodyReader(96, list + rec));
	finder.Show();
	finder.SelectRecruit(0);
	finder.JoinClick();
	finder.StartClick();
	finder.DisbandClick();
	finder.SelectMember(1); // slot 1 is empty: no kick
	finder.KickClick();
	finder.SelectMember(2);
	finder.KickClick();
	finder.LeaveClick();
	// The kick of empty slot 1 leaves no message, so the single 60 06 names recruit 2A and slot 2.
	EXPECT_EQ(Sent(), "60 01 | 60 03 2A | 60 04 2A | 60 05 2A | 60 06 2A 02 | 60 07 2A");

	posting.QuestNumber = 0x1235;
	posting.LevelBox->SetText("30");
	posting.PostClick();
	// The quest number goes low byte first and level 30 becomes 1E. The post is followed by 60 01,
	// the request that also headed the finder's sequence above.
	EXPECT_EQ(Sent(), "60 02 35 12 1E 02 | 60 01");
}

} // namespace
} // namespace orvel
