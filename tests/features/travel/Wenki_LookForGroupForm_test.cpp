// The party finder and the recruitment posting: the list of 96/1 with its pages and its
// choice kept by row, the result codes of 96/2, the quest of 96/3, the request tails of
// 96/3 to 96/7 and the posting's checks and body.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/travel/TravelFakes.h"
#include "features/travel/Wenki_LookForGroupForm.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {
namespace {

// Builds message bodies byte by byte, feeds them to the party finder and checks what the two
// windows show and send. PutLe writes numbers low byte first, Recruit makes one record from them
// and List puts the records behind a sub-number and a count. The fixture publishes both windows
// through their global pointers and fills the host with a local player, characters and quest
// marks. Clicks then leave their requests in host.sent, the bytes after the header in RequestTail
// or Posting, and refusals in host.notices.
void PutLe(std::string &b, std::uint32_t v, int bytes)
{
	for (int i = 0; i < bytes; ++i)
		b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Every record takes 67 bytes: 27 of numbers, with the recruit number at offset 23, then a text
// field of 40. The length byte holds the message's size before padding, so the reader can tell the
// text from the zeros after it.
std::string Recruit(std::uint16_t quest, std::uint32_t leader, std::array<std::uint32_t, 3> members, std::uint8_t number,
    std::uint8_t size = 4, std::string_view message = "Help!")
{
	std::string b;
	PutLe(b, quest, 2);
	PutLe(b, leader, 4);
	b.push_back(0);
	PutLe(b, leader, 4);
	for (const std::uint32_t m : members)
		PutLe(b, m, 4);
	b.push_back(static_cast<char>(number));
	b.push_back(20);
	b.push_back(static_cast<char>(size));
	b.push_back(static_cast<char>(message.size()));
	std::string text(message);
	text.resize(40, '\0');
	return b + text;
}

std::string List(const std::vector<std::string> &records)
{
	// The braces make a string of two characters, the sub-number 1 and the count; with parentheses
	// it would be one copy of the count character. The count has a single byte, which is enough
	// for the 51 records used below.
	std::string rest { 1, static_cast<char>(records.size()) };
	for (const std::string &r : records)
		rest += r;
	return rest;
}

class PartyFinder : public ::testing::Test {
protected:
	test::FakeTravelHost host;
	test::TravelHostScope scope { host };
	TWenki_LookForGroupForm finder;
	TWenki_LFGMsgForm posting;

	PartyFinder()
	{
		Wenki_LookForGroupForm = &finder;
		Wenki_LFGMsgForm = &posting;
		// Character 7 is the local player, so a recruitment led by 7 is the player's own and one
		// led by 8 or 9 is somebody else's.
		host.localId = 7;
		host.markNames = { { 1001, "Rescue" }, { 1000, "Rescue start" } };
		host.characters = { { 7, { true, "Me", 30 } }, { 8, { true, "Ann", 12 } }, { 9, { true, "Bob", 0 } } };
	}
	// The body is a temporary that lives until the whole call ends, so the reader stays valid
	// while the list is read.
	void Receive(const std::vector<std::string> &records) { finder.RevRecruitList(net::BodyReader(96, List(records))); }
	std::vector<std::string> Members() const
	{
		std::vector<std::string> rows;
		for (std::int32_t i = 0; i < finder.MemberList->GetCount(); ++i)
			rows.push_back(finder.MemberList->GetItem(i));
		return rows;
	}
};

TEST_F(PartyFinder, PagesOfTheList)
{
	struct Case {
		// A page holds ten rows and an empty list still counts as one page: 10 rows give 1/1, 11
		// give 1/2 and 50 give 1/5.
		int count;
		const char *pages;
	} cases[] = { { 0, "1/1" }, { 10, "1/1" }, { 11, "1/2" }, { 50, "1/5" } };
	for (const Case &c : cases) {
		std::vector<std::string> records(static_cast<std::size_t>(c.count), Recruit(1001, 8, {}, 1));
		Receive(records);
		EXPECT_EQ(finder.PageText(), c.pages) << c.count;
		EXPECT_EQ(finder.RecruitList->GetCount(), c.count);
	}
	EXPECT_TRUE(Members().empty());
	EXPECT_FALSE(finder.JoinButton->Visible);
	Receive(std::vector<std::string>(11, Recruit(1001, 8, {}, 1)));
	// One click more than needed at either end: the page stops at 2 going forward and at 1 going
	// back.
	for (int i = 0; i < 3; ++i)
		finder.NextPageClick();
	EXPECT_EQ(finder.PageText(), "2/2");
	for (int i = 0; i < 3; ++i)
		finder.PrevPageClick();
	EXPECT_EQ(finder.CurrentPage, 1);

	// A 51st entry ends the reading: the pages stay as they were.
	Receive({ Recruit(1001, 8, {}, 1) });
	// The single entry above brought the pages to 1/1, so a page count worked out anew from the 50
	// rows kept would show as 1/5.
	std::vector<std::string> many(51, Recruit(1001, 8, {}, 1));
	Receive(many);
	EXPECT_EQ(finder.RecruitList->GetCount(), 50);
	EXPECT_EQ(finder.PageText(), "1/1");
}

TEST_F(PartyFinder, ARefreshKeepsTheChosenRowNumber)
{
	finder.Show();
	EXPECT_EQ(host.sent, (std::vector<test::SentRequest> { { 96, 1, 0 } }));
	Receive({ Recruit(1001, 8, {}, 11), Recruit(1001, 9, {}, 12), Recruit(1001, 7, { 8, 0, 0 }, 13) });
	// Rows count from 0 here while SelectedEntry counts from 1, so row 2 is entry 3 below.
	finder.SelectRecruit(2);
	// The leader comes first and the empty member slots, stored as 0, give no row.
	EXPECT_EQ(Members(), (std::vector<std::string> { "Me", "Ann" }));
	EXPECT_TRUE(finder.KickButton->Visible);
	EXPECT_FALSE(finder.LeaveButton->Visible);
	// Recruit number 13 is gone, but the third row now holds 23, led by 8 instead of the local 7,
	// so the buttons change along with the members.
	Receive({ Recruit(1001, 9, {}, 21), Recruit(1001, 8, {}, 22), Recruit(1001, 8, { 9, 0, 0 }, 23) });
	EXPECT_EQ(finder.SelectedEntry, 3);
	EXPECT_EQ(Members(), (std::vector<std::string> { "Ann", "Bob" })); // another recruitment now
	EXPECT_TRUE(finder.LeaveButton->Visible);
	EXPECT_FALSE(finder.KickButton->Visible);
	// The list has no third row any more, so nothing is shown as chosen.
	Receive({ Recruit(1001, 9, {}, 31) });
	EXPECT_TRUE(Members().empty());
	EXPECT_FALSE(finder.JoinButton->Visible);
}

TEST_F(PartyFinder, RequestsCarryTheRecruitNumber)
{
	Receive({ Recruit(1001, 8, {}, 11), Recruit(1001, 7, { 0, 8, 9 }, 12) });
	finder.JoinClick(); // nothing chosen
	EXPECT_TRUE(host.sent.empty());
	finder.SelectRecruit(0);
	finder.StartClick(); // not the leader
	finder.DisbandClick();
	finder.KickClick();
	EXPECT_TRUE(host.sent.empty());
	finder.JoinClick();
	// The recruit number 11 as one byte; it is the entry's number from the record, not its row in
	// the list.
	EXPECT_EQ(finder.RequestTail, "\x0B");
	finder.LeaveClick();
	finder.SelectRecruit(1);
	finder.StartClick();
	EXPECT_EQ(finder.RequestTail, "\x0C");
	finder.DisbandClick();
	// In click order: join 3, leave 7, start 4 and disband 5. The clicks refused earlier left
	// nothing behind.
	EXPECT_EQ(host.sent, (std::vector<test::SentRequest> { { 96, 3, 0 }, { 96, 7, 0 }, { 96, 4, 0 }, { 96, 5, 0 } }));

	// Slots 2 and 3 filled: rows 1 and 2 show them. The kick sends the member row, and sends
	// only when the slot of the row's number is filled: row 1 (slot 1 empty) sends nothing.
	EXPECT_EQ(Members(), (std::vector<std::string> { "Me", "Ann", "Bob" }));
	finder.SelectMember(2);
	finder.KickClick();
	EXPECT_EQ(finder.RequestTail, std::string("\x0C\x02", 2));
	EXPECT_EQ(host.sent.back(), (test::SentRequest { 96, 6, 0 }));
	const std::size_t sent = host.sent.size();
	finder.SelectMember(1);
	finder.KickClick();
	EXPECT_EQ(host.sent.size(), sent);
	// A click that sends nothing also leaves the last request's bytes in place.
	EXPECT_EQ(finder.RequestTail, std::string("\x0C\x02", 2));

	finder.MemberDblClick(1);
	finder.MemberDblClick(0);
	EXPECT_EQ(host.partyCalls, std::vector<std::string> { "whisper 7" });
}

TEST_F(PartyFinder, ResultCodesThatAct)
{
	finder.Show();
	finder.RevResult(net::BodyReader(96, std::string { 2, 3 }));
	finder.RevResult(net::BodyReader(96, std::string { 2, 0 }));
	finder.RevResult(net::BodyReader(96, std::string { 2, 29 }));
	finder.RevResult(net::BodyReader(96, std::string { 2, 12 }));
	// None of the first four codes closes the window; only 18 does, below.
	EXPECT_TRUE(finder.Visible);
	finder.RevResult(net::BodyReader(96, std::string { 2, 18 }));
	EXPECT_FALSE(finder.Visible);
	// Five codes give three notices, the first of them with an empty text but still with its time.
	EXPECT_EQ(host.notices, (std::vector<std::pair<std::string, std::int32_t>> { { "", 2000 },
	                            { "Unable to start instance", 5000 }, { "Party gathered & sent to instance prep room", 3000 } }));
}

TEST_F(PartyFinder, TheQuestOfAMessageOpensItsDetail)
{
	// The quest number follows the sub-number 3 in two bytes, low byte first: 1001 is E9 03. The
	// detail opened is that of 1000, the mark named as the start.
	finder.RevShowQuest(net::BodyReader(96, std::string { 3, static_cast<char>(1001 & 0xFF), static_cast<char>(1001 >> 8) }));
	finder.RevShowQuest(net::BodyReader(96, std::string { 3, 5, 0 })); // no such mark
	// Mark 0 gets a name so that a cut number taken as 0 would open a detail and show up as a
	// second call.
	host.markNames[0] = "Zero";
	finder.RevShowQuest(net::BodyReader(96, std::string { 3, 1 })); // the number cut short
	EXPECT_EQ(host.partyCalls, std::vector<std::string> { "quest detail 1000" });
}

TEST_F(PartyFinder, ThePostingsChecksAndBody)
{
	// Each post stops at its first failing check, and every change below gets one check further:
	// quest, message length, empty level, level 0, level too high. Hence one notice for each
	// click, in that order.
	posting.QuestNumber = 13007;
	posting.PostClick();
	posting.QuestNumber = 1001;
	// The 41 letters alone are one more than the 40 bytes of a record's text field, whether or not
	// the blanks around them count.
	posting.MessageBox->FullText = "  " + std::string(41, 'x') + " ";
	posting.PostClick();
	posting.MessageBox->FullText = "\t Come along \r";
	posting.LevelBox->SetText("");
	posting.PostClick();
	posting.LevelBox->SetText("0");
	posting.PostClick();
	posting.LevelBox->SetText("250");
	posting.PostClick();
	EXPECT_EQ(host.notices, (std::vector<std::pair<std::string, std::int32_t>> { { "Can't use team", 2000 },
	                            { "Message too long", 1500 }, { "Input LV limit", 2000 }, { "LV limit can't be 0", 2000 },
	                            { "Lv limit can't be over MaxLV", 2000 } }));
	// The level box is corrected while drawing, not while posting; that is why the click before
	// could still see 250.
	posting.Draw();
	EXPECT_EQ(posting.LevelBox->Text, "195");
	posting.LevelBox->SetText("00");
	posting.Draw();
	EXPECT_EQ(posting.LevelBox->Text, "0");
	EXPECT_TRUE(host.sent.empty());

	// Five clicks are more than the range has steps, so the size must stop at 4 and, going down,
	// at 2.
	for (int i = 0; i < 5; ++i)
		posting.SizeUpClick();
	EXPECT_EQ(posting.PartySize, 4);
	for (int i = 0; i < 5; ++i)
		posting.SizeDownClick();
	EXPECT_EQ(posting.PartySize, 2);
	posting.SizeUpClick();
	posting.LevelBox->SetText("30");
	posting.Show();
	posting.PostClick();
	// E9 03 is 1001 with its low byte first, 1E is level 30 and the last 03 the party size. The
	// text is a literal of its own because the C of Come is a hex digit and would be read as part
	// of the escape before it. Its tab, blanks and carriage return are trimmed.
	EXPECT_EQ(posting.Posting, std::string("\xE9\x03\x1E\x03", 4) + "Come along");
	EXPECT_EQ(host.sent, (std::vector<test::SentRequest> { { 96, 2, 0 }, { 96, 1, 0 } })); // the finder asks for the list
	EXPECT_FALSE(posting.Visible);
	EXPECT_TRUE(finder.Visible);

	posting.MessageBox->FullText.clear();
	posting.PostClick();
	EXPECT_EQ(posting.Posting, std::string("\xE9\x03\x1E\x03", 4)); // an empty message ends after the size
}

TEST_F(PartyFinder, ThePostingStaysHiddenWhileTheScreenIsRestored)
{
	host.restoring = true;
	posting.Show();
	EXPECT_FALSE(posting.Visible);
	host.restoring = false;
	posting.Show();
	EXPECT_TRUE(posting.Visible);
}

} // namespace
} // namespace orvel
