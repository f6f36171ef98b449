// The quest list's pages and tabs, its cells and the review button; the quest detail's
// texts and requests; the story review's pages, chain and reply.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/events/QuestWindowFakes.h"
#include "features/events/Wenki_MissionList.h"
#include "features/events/Wenki_MissionReviewForm.h"
#include "net/BodyReader.h"
#include "support/FixtureQuests.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {
namespace {

// Drives the quest list, the quest detail and the review window over one mark table and checks
// them by their text, their buttons and the fake host's record of requests. A test queues quest
// pairs with Quest, writes the cell files it needs and then calls Open, which hands over the
// marks, builds the windows and publishes them through the global pointers. After that it clicks
// and changes mark flags or levels on the player. Records queued after Open don't count until
// Marks is called again, and a rewritten cell file is reread with LoadTables.
class QuestList : public test::QuestWindowTest {
protected:
	std::unique_ptr<TWenki_MissionList> list;
	std::unique_ptr<TWenki_MissonSubInfo> detail;
	std::unique_ptr<TWenki_MissionReviewForm> review;
	std::vector<rMarkRec> records;

	// The windows go before the base fixture is torn down, so that none of them outlives what the
	// base set up for it.
	void TearDown() override
	{
		list.reset();
		detail.reset();
		review.reset();
		test::QuestWindowTest::TearDown();
	}
	// A quest pair; its completion record carries the flag and the place.
	rMarkRec &Quest(const char *name, std::uint16_t id, std::uint16_t flag, std::uint8_t storyPos = 0, std::uint16_t map = 0)
	{
		// The start record has flag 0 and the completion record takes id + 1 with the real flag:
		// Quest("First", 13010, 11) makes 13010 and 13011, and SetMarkFlag(11, 1) then counts as
		// finishing it.
		rMarkRec start = test::QuestMark(name, id, 0);
		start.StoryPos = storyPos;
		start.MapNo = map;
		records.push_back(start);
		rMarkRec done = test::QuestMark(name, static_cast<std::uint16_t>(id + 1), flag);
		done.MapNo = map;
		records.push_back(done);
		// Gives the start record, second from the end. The reference holds only until the next
		// push_back, which may move the vector, so a caller must use it at once.
		return records[records.size() - 2];
	}
	// Quest i gets id 20000 + 2i, flag i and story position i, and the first `done` of them are
	// finished. The ids go up by two because the completion record takes the odd id between. The
	// flags land on the current player, so a replaced player must be in place first.
	void StoryQuests(int n, int done)
	{
		for (int i = 1; i <= n; ++i) {
			Quest("Story", static_cast<std::uint16_t>(20000 + 2 * i), static_cast<std::uint16_t>(i), static_cast<std::uint8_t>(i));
			if (i <= done) player->SetMarkFlag(static_cast<std::uint16_t>(i), 1);
		}
	}
	void Open()
	{
		Marks(records);
		list = std::make_unique<TWenki_MissionList>();
		detail = std::make_unique<TWenki_MissonSubInfo>();
		review = std::make_unique<TWenki_MissionReviewForm>();
		// Moved on each Open, because a second Open in the same test frees the windows of the
		// first.
		Wenki_MissionList = list.get();
		Wenki_MissonSubInfo = detail.get();
		Wenki_MissionReviewForm = review.get();
		list->Show();
	}
	// The review button's row on each page.
	std::vector<std::string> ReviewRows()
	{
		std::vector<std::string> rows;
		// Walks the pages by setting Page directly, so the list is left on its last page; with no
		// pages the result is empty.
		for (std::uint8_t p = 1; p <= list->PageCount; ++p) {
			list->Page = p;
			list->Draw();
			const std::vector<std::string> shown = list->ShownCells();
			// Stands for a page that draws no review button; otherwise "review 2" is cut to its
			// row, "2".
			std::string row = "-";
			for (const std::string &s : shown)
				if (s.starts_with("review ")) row = s.substr(7);
			rows.push_back(row);
		}
		return rows;
	}
};

// The expected values fit nine rows a page with the button in the place after the last finished
// quest: 18 quests put it at place 19, page 3 row 1, and 10 quests at place 11, page 2 row 2. With
// 8 of 9 done there is no button and no extra page.
TEST_F(QuestList, TheStoryPagesAndTheReviewButton)
{
	struct Case {
		int quests, done;
		const char *pages;
		std::vector<std::string> review;
	} cases[] = {
		{ 18, 18, "1/3", { "-", "-", "1" } },
		{ 10, 10, "1/2", { "-", "2" } },
		{ 9, 8, "1/1", { "-" } },
	};
	for (const Case &c : cases) {
		records.clear();
		// A fresh player drops the flags set by the case before. The global has to follow, as this
		// assignment frees the old player.
		player = std::make_unique<TPlayer>();
		Player = player.get();
		StoryQuests(c.quests, c.done);
		Open();
		EXPECT_EQ(list->PageText(), c.pages) << c.quests;
		// Comes after the page text check, because ReviewRows changes the page.
		EXPECT_EQ(ReviewRows(), c.review) << c.quests;
	}
}

// The page count is the larger of two values. Thirty cells that all name page 1 still give two
// pages, and one more cell that names page 5 in its second field raises the count to five.
TEST_F(QuestList, MissionPagesFollowTheCountAndTheLargestPage)
{
	Quest("Errand", 13010, 11);
	std::vector<std::string> lines;
	for (int i = 0; i < 30; ++i)
		lines.push_back("13010\t1\t1\t1\t0\t0\t0\t0\t0\t0\t");
	dir.Write("Data/MissionList2.dat", test::MissionCellFile(lines));
	Open();
	list->TabClick(TWenki_MissionList::kMissionTab);
	EXPECT_EQ(list->PageText(), "1/2");
	list->NextPage();
	// The second step has nowhere to go and must leave the page at 2; the two steps back stop at 1
	// in the same way.
	list->NextPage();
	EXPECT_EQ(list->Page, 2);
	list->PrevPage();
	list->PrevPage();
	EXPECT_EQ(list->Page, 1);

	lines.push_back("13010\t5\t1\t1\t0\t0\t0\t0\t0\t0\t");
	dir.Write("Data/MissionList2.dat", test::MissionCellFile(lines));
	list->LoadTables();
	list->TabClick(TWenki_MissionList::kMissionTab);
	EXPECT_EQ(list->PageText(), "1/5");
	list->LastPage();
	EXPECT_EQ(list->Page, 5);

	list->TabClick(TWenki_MissionList::kMiniMissionTab); // no file: no pages
	EXPECT_EQ(list->PageText(), "1/0");
	list->NextPage();
	// With a count of 0 the last page must not become page 0, so the page stays at 1.
	list->LastPage();
	list->PrevPage();
	EXPECT_EQ(list->Page, 1);
}

// Each tab shows its own button pressed and the others' plain buttons.
TEST_F(QuestList, TheTabButtonsShowTheSelectedTab)
{
	Open();
	struct Case {
		std::uint8_t tab;
		bool storyPressed, missionStaying, missionHeld, missionPlain, miniPressed, miniPlain;
	};
	// The MiniMission tab shows the staying Mission button, no longer held down.
	const Case cases[] {
		{ TWenki_MissionList::kMissionTab, false, true, true, false, false, true },
		{ TWenki_MissionList::kMiniMissionTab, false, true, false, false, true, false },
		{ TWenki_MissionList::kStoryTab, true, false, false, true, false, true },
		{ TWenki_MissionList::kMissionTab, false, true, true, false, false, true },
	};
	// The cases run in order on one window, so each tab is entered from the one before it. The
	// last case goes back to Mission from Story and must look just like the first.
	for (const Case &c : cases) {
		SCOPED_TRACE(int(c.tab));
		list->TabClick(c.tab);
		EXPECT_EQ(list->StoryTabButton->Sticky, c.storyPressed);
		EXPECT_EQ(static_cast<bool>(list->MissionTabPressed->Visible), c.missionStaying);
		EXPECT_EQ(list->MissionTabPressed->Sticky, c.missionHeld);
		EXPECT_EQ(static_cast<bool>(list->MissionTabPlain->Visible), c.missionPlain);
		EXPECT_EQ(static_cast<bool>(list->MiniTabPressed->Visible), c.miniPressed);
		EXPECT_EQ(static_cast<bool>(list->MiniTabPlain->Visible), c.miniPlain);
		EXPECT_EQ(list->Tab, c.tab);
		EXPECT_EQ(list->Page, 1);
	}
}

// Second's line names 13010 as its prerequisite and 44 as its travel point. Flag 11 belongs to
// First's completion record, so setting it finishes First and opens Second on the next Draw.
TEST_F(QuestList, ALockedCellTurnsIntoAButtonOnceItsPrerequisiteIsDone)
{
	Quest("First", 13010, 11);
	Quest("Second", 13020, 12);
	dir.Write("Data/MissionList2.dat",
	    test::MissionCellFile({ "13010\t1\t1\t1\t0\t0\t0\t0\t0\t0\t", "13020\t1\t2\t1\t13010\t0\t0\t0\t44\t0\t" }));
	Open();
	list->TabClick(TWenki_MissionList::kMissionTab);
	list->Draw();
	EXPECT_EQ(list->ShownCells(), (std::vector<std::string> { "1,1 available First", "2,1 locked Second" }));
	EXPECT_FALSE(list->Cells[2][1]->Visible);
	player->SetMarkFlag(11, 1);
	list->Draw();
	EXPECT_EQ(list->ShownCells(), (std::vector<std::string> { "1,1 finished First", "2,1 available Second" }));
	EXPECT_TRUE(list->Cells[2][1]->Visible);
	// The button's tag is the quest id, the same value that CellClick takes.
	EXPECT_EQ(list->Cells[2][1]->Tag, 13020);
	EXPECT_TRUE(list->IsQuestLocked(13020) == false);

	list->CellClick(13020);
	EXPECT_TRUE(detail->Visible);
	EXPECT_EQ(detail->QuestId, 13020);
	EXPECT_EQ(detail->TravelPoint, 44);
	// The detail still holds 44 from the quest before, so this also checks that the old travel
	// point is cleared.
	list->OpenQuestDetail(13010, false); // placed without a travel point
	EXPECT_EQ(detail->TravelPoint, 0);
	// An id without a quest leaves the detail on the quest it was showing.
	list->CellClick(999); // unknown
	EXPECT_EQ(detail->QuestId, 13010);
}

TEST_F(QuestList, AQuestIsLockedWhenEitherOfItsPlacementsIs)
{
	Quest("First", 13010, 11);
	Quest("Second", 13020, 12);
	Quest("Third", 13030, 13);
	Quest("Loose", 13040, 14);
	// Second: open on the first table, held back by First on the second; Third: only on the
	// first table, by level; Loose is placed nowhere.
	dir.Write("Data/MissionList.dat",
	    test::MissionCellFile({ "13020\t1\t1\t1\t0\t0\t0\t0\t0\t0\t0", "13030\t1\t1\t2\t0\t0\t0\t0\t0\t30\t0" }));
	dir.Write("Data/MissionList2.dat", test::MissionCellFile({ "13020\t1\t1\t1\t13010\t0\t0\t0\t0\t0\t" }));
	// One level below the 30 that Third's line asks for.
	player->Level = 29;
	Open();
	EXPECT_TRUE(list->IsQuestLocked(13020));
	EXPECT_TRUE(list->IsQuestLocked(13030));
	EXPECT_FALSE(list->IsQuestLocked(13040));
	player->SetMarkFlag(11, 1);
	player->Level = 30;
	// No Draw comes between, so the lock has to follow the player's present flags and level.
	EXPECT_FALSE(list->IsQuestLocked(13020));
	EXPECT_FALSE(list->IsQuestLocked(13030));
}

TEST_F(QuestList, TheDetailShowsTheStageTextAndTheDoneMark)
{
	// The text is set through the returned reference before another record is added.
	Quest("Ring", 13020, 12, 0, 10002).Text = "#01 First.#02 Second.#99 Last.";
	Open();
	detail->SetQuest(13020, true);
	EXPECT_EQ(detail->TitleText(), "Ring");
	EXPECT_EQ(detail->StageText(), " First.");
	EXPECT_TRUE(detail->RecruitButton->Visible);
	player->AddMarkCount(13020, 2);
	EXPECT_EQ(detail->StageText(), " Second.");
	// Counts add up: 2 + 3 = 5, and a stage without its own text falls back to the #99 one.
	player->AddMarkCount(13020, 3);
	EXPECT_EQ(detail->StageText(), " Last."); // no #05
	player->SetMarkFlag(12, 1);
	EXPECT_EQ(detail->TitleText(), "Ring(Done)");
	EXPECT_EQ(detail->StageText(), " Last.");
	// The texts above followed the player without this call; the recruit button is checked after
	// the quest is set anew.
	detail->SetQuest(13020, true);
	EXPECT_FALSE(detail->RecruitButton->Visible); // done
	EXPECT_EQ(detail->PlaceText(), "Scene 10002");
	EXPECT_TRUE(detail->TeleportButton->Visible);
}

TEST_F(QuestList, TheDetailsRequests)
{
	Quest("Here", 13020, 12, 0, 10002);
	Quest("Nowhere", 13030, 13);
	Quest("No recruit", 13006, 14);
	Open();
	// Without a map or a travel point there is nowhere to go, so neither travel may send or ask
	// anything.
	detail->SetQuest(13030, true);
	detail->GoToQuest();
	detail->GoToQuestPaid();
	EXPECT_TRUE(host.sent.empty());
	EXPECT_TRUE(host.asked.empty());

	detail->SetQuest(13006, true);
	EXPECT_FALSE(detail->RecruitButton->Visible);
	detail->SetQuest(13020, true);
	detail->RecruitClick();
	// Recruiting names the completion record, 13020 + 1.
	EXPECT_EQ(host.calls, std::vector<std::string> { "recruit 13021" });
	player->MapNo = 12064;
	detail->RecruitClick();
	EXPECT_EQ(host.notices.back(), "Can't recruit on this map 3000");
	player->MapNo = 61001;
	detail->GoToQuest();
	EXPECT_EQ(host.notices.back(), "Can't go 1000");
	// Back on a map that allows travel, or the requests below would be refused too.
	player->MapNo = 10001;

	detail->GoToQuest();
	EXPECT_EQ(host.sent, std::vector<std::string> { "88/11 13020" });
	EXPECT_FALSE(detail->Visible);
	EXPECT_EQ(host.hidden, (std::vector<std::string> { "Faspo_Stage_MissionSubForm", "Faspo_StageForm" }));

	host.sent.clear();
	detail->SetQuest(13020, true);
	detail->GoToQuestPaid(); // not done: one question
	EXPECT_EQ(host.asked, std::vector<std::string> { "Consumes 1 Point. Are you sure?" });
	host.Ok();
	EXPECT_EQ(host.sent, std::vector<std::string> { "88/18 13020" });

	host.sent.clear();
	host.asked.clear();
	player->SetMarkFlag(12, 1);
	detail->SetQuest(13020, true);
	// Drops the earlier recruit call, since the list is compared as a whole below.
	host.calls.clear();
	detail->GoToQuestPaid(); // done: two questions, the second in the second box
	host.Ok();
	host.Ok();
	EXPECT_EQ(host.asked, (std::vector<std::string> { "Quest complete. Go to quest location?", "Consumes 1 Point. Are you sure?" }));
	EXPECT_EQ(host.calls, (std::vector<std::string> { "second box", "stop walking" }));
	EXPECT_EQ(host.sent, std::vector<std::string> { "88/18 13020" });

	host.sent.clear();
	// Point 9 is the second route, so its slot is 2; slots count from 1 and 0 means no route.
	host.routes = { { 7, 10003 }, { 9, 10004 } };
	detail->SetQuest(13030, true);
	detail->SetTravelPoint(9);
	EXPECT_EQ(detail->TravelSlot, 2);
	EXPECT_EQ(detail->PlaceText(), "Scene 10004");
	// Keeps the quest unfinished, so the paid travel asks one question and a single Ok is enough.
	player->SetMarkFlag(13, 0);
	detail->GoToQuest();
	detail->SetQuest(13030, true);
	detail->SetTravelPoint(9);
	detail->GoToQuestPaid();
	host.Ok();
	// With a route chosen, the free and the paid travel use 88/15 and 88/19 in place of 88/11 and
	// 88/18.
	EXPECT_EQ(host.sent, (std::vector<std::string> { "88/15 0", "88/19 0" }));
	detail->SetTravelPoint(5);
	EXPECT_EQ(detail->TravelSlot, 0); // not in the player's list

	// A route without a destination map names no place but still offers both travels.
	host.routes.push_back({ 11, 0 });
	detail->SetTravelPoint(11);
	EXPECT_EQ(detail->PlaceText(), "");
	EXPECT_TRUE(detail->GuideButton->Visible);
	EXPECT_TRUE(detail->TeleportButton->Visible);
	EXPECT_EQ(detail->GuideButton->Left, 36);
}

// Ten quests fill one page of nine and leave the tenth alone on page 2. A row opens once the quest
// before it is finished, and the first is open from the start.
TEST_F(QuestList, TheReviewPagesAndItsChain)
{
	for (int i = 0; i < 10; ++i)
		Quest("Review", static_cast<std::uint16_t>(45000 + 2 * i), static_cast<std::uint16_t>(100 + i));
	Open();
	review->Show();
	EXPECT_EQ(review->PageText(), "1/2");
	EXPECT_EQ(review->RowStates().front(), "open Review");
	EXPECT_EQ(review->RowStates()[1], "locked Review");
	player->SetMarkFlag(100, 1);
	EXPECT_EQ(review->RowStates()[0], "finished Review");
	EXPECT_EQ(review->RowStates()[1], "open Review");
	// A row's button, once shown, outlives its row turning locked until the page changes.
	review->Draw();
	EXPECT_TRUE(review->RowButtons[2]->Visible);
	player->SetMarkFlag(100, 0);
	review->Draw();
	EXPECT_EQ(review->RowStates()[1], "locked Review");
	EXPECT_TRUE(review->RowButtons[2]->Visible);
	// Already on page 1, yet the step still hides the row buttons.
	review->PrevPage();
	EXPECT_FALSE(review->RowButtons[2]->Visible);
	player->SetMarkFlag(100, 1);
	review->NextPage();
	review->NextPage();
	EXPECT_EQ(review->RowStates(), std::vector<std::string> { "locked Review" });
	EXPECT_FALSE(review->IsReviewComplete());

	review->RowClick(45000); // finished: nothing
	EXPECT_TRUE(host.sent.empty());
	list->Show();
	review->RowClick(45002);
	EXPECT_EQ(host.sent, std::vector<std::string> { "86/15 0" });
	// The quest id goes low byte first: 45002 is 0xAFCA, so CA then AF.
	EXPECT_EQ(review->Request, std::string("\xCA\xAF", 2));
	EXPECT_FALSE(list->Visible);
	EXPECT_TRUE(review->Visible);
	player->QuestLock = 1;
	review->RowClick(45004);
	EXPECT_EQ(host.sent.size(), 1u);

	// Code 1 carries a number that goes into the notice, code 2 has a fixed notice and code 3
	// gives none, hence two notices for three replies.
	review->HandleReviewReply(net::BodyReader(86, std::string { 19, 1, 3 }));
	review->HandleReviewReply(net::BodyReader(86, std::string { 19, 2 }));
	review->HandleReviewReply(net::BodyReader(86, std::string { 19, 3 }));
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Not enough space3Inv Space 0", "Teammate can't start 2000" }));
}

TEST_F(QuestList, ReviewPageCountsAtTheEdges)
{
	// Exactly nine quests must not open an empty second page.
	for (int i = 0; i < 9; ++i)
		Quest("Review", static_cast<std::uint16_t>(45000 + 2 * i), static_cast<std::uint16_t>(100 + i));
	Open();
	review->Show();
	review->NextPage();
	EXPECT_EQ(review->PageText(), "1/1");

	records.clear();
	Quest("Other", 13010, 11);
	Marks(records);
	// A form of its own, built after the marks were replaced, so it finds no review quest at all.
	// An empty list counts as complete, and its page stays at 0.
	TWenki_MissionReviewForm empty;
	empty.Show();
	EXPECT_EQ(empty.PageCount, 0);
	EXPECT_TRUE(empty.IsReviewComplete());
	empty.NextPage();
	EXPECT_EQ(empty.Page, 0);
	EXPECT_TRUE(empty.RowStates().empty()); // page 0 draws no row
	empty.Draw();
}

} // namespace
} // namespace orvel
