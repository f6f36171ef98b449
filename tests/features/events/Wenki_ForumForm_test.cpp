// The news window from a fake feed: its fields, cut titles, categories and read marks; the
// vote link, the news flag and the experience notice; the forum boards' buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/events/QuestWindowFakes.h"
#include "features/events/Wenki_ForumForm.h"
#include "net/BodyReader.h"

namespace orvel {
namespace {

// Feeds the news window with text made from simple topics and follows it from the first showing to
// the read marks. Show asks the host for the feed and the window fills only when the test answers,
// so most tests show, answer and then look at the numbered topic fields. Read marks hang on the
// title and are worked out again at the next showing, which is why several tests show the window
// twice. The remaining tests hand message bodies to the window or click the buttons of the forum
// boards.
struct FakeTopic {
	std::string url, category, lead, title;
};

// Each field ends with a carriage return, the last one too, and nothing else separates two topics.
std::string Feed(const std::vector<FakeTopic> &topics)
{
	std::string feed;
	for (const FakeTopic &t : topics)
		feed += t.url + "\r" + t.category + "\r" + t.lead + "\r" + t.title + "\r";
	return feed;
}

// Twelve topics titled by the given names (the rest "Topic N").
std::string TwelveTopics(std::vector<std::string> titles)
{
	std::vector<FakeTopic> topics;
	// Titles run out before the topics do when fewer than twelve are given; the rest are named by
	// their place, from 1.
	for (std::size_t i = 0; i < 12; ++i)
		topics.push_back({ "https://forum.example/t" + std::to_string(i + 1), "1", "[New]",
		    i < titles.size() ? titles[i] : "Topic " + std::to_string(i + 1) });
	return Feed(topics);
}

class NewsWindow : public test::QuestWindowTest {
protected:
	TWenki_ForumForm news;
	void SetUp() override
	{
		test::QuestWindowTest::SetUp();
		Wenki_ForumForm = &news;
	}
	void TearDown() override
	{
		Wenki_ForumForm = nullptr;
		test::QuestWindowTest::TearDown();
	}
	// Shows the window and answers its feed request.
	void ShowWith(const std::string &feed)
	{
		news.Show();
		ASSERT_TRUE(host.feedDone);
		// Moved out before it runs, so that a request made during the answer would find its place
		// free.
		auto done = std::move(host.feedDone);
		done(feed);
	}
};

TEST(ForumFeed, FieldsTitlesAndCategories)
{
	// Topics count from 1, and those past the end of the feed stay empty.
	const auto topics = ReadForumFeed(Feed({ { "http://a", "3", "[Hot]", "Title" } }));
	EXPECT_EQ(topics[1].url, "http://a");
	EXPECT_EQ(topics[1].category, "3");
	EXPECT_EQ(topics[1].lead, "[Hot]");
	EXPECT_EQ(topics[1].title, "Title");
	EXPECT_EQ(topics[2].url, ""); // the feed ran out

	// Up to 22 bytes a title is shown whole; from 23 on it keeps at most 20 and gains three dots.
	EXPECT_EQ(ShownForumTitle(std::string(22, 'a')), std::string(22, 'a'));
	EXPECT_EQ(ShownForumTitle(std::string(23, 'a')), std::string(20, 'a') + "...");
	// A double-byte character across the 20th byte is left out whole.
	EXPECT_EQ(ShownForumTitle("a" + std::string(22, '\xA4')), "a" + std::string(18, '\xA4') + "...");
	// The field is read as a number, so 03 finds the same name as 3, and a number without a name
	// is shown as it came.
	struct Case {
		const char *field, *shown;
	} cases[] = { { "1", "EXP" }, { "2", "Chat" }, { "3", "INT" }, { "4", "problem" }, { "5", "5" }, { "0", "0" },
		{ "03", "INT" } };
	for (const Case &c : cases)
		EXPECT_EQ(ForumCategory(c.field), c.shown);
	// Ten double-byte characters are 120 pixels wide.
	EXPECT_EQ(TWenki_ForumForm::TopicArea(1, std::string(20, '\xA4')).Width(), 120);
	EXPECT_EQ(TWenki_ForumForm::TopicArea(4, "x").Top, 246);
	EXPECT_EQ(TWenki_ForumForm::TopicArea(9, "x").Top, 185);
	EXPECT_EQ(TWenki_ForumForm::TopicArea(9, "x").Left, 410);
}

TEST_F(NewsWindow, ShowingFillsTheTopicsWhenTheAnswerComes)
{
	news.Show();
	EXPECT_TRUE(news.Visible); // at once
	EXPECT_TRUE(news.TopicTitles[1].empty());
	host.feedDone(TwelveTopics({ "Patch notes", std::string(23, 'b') }));
	EXPECT_EQ(news.TopicTitles[1], "Patch notes");
	EXPECT_EQ(news.TopicTitles[2], std::string(20, 'b') + "...");
	EXPECT_EQ(news.TopicCategories[1], "EXP");
	EXPECT_EQ(news.TopicUrls[12], "https://forum.example/t12");

	news.Show();
	// An empty feed overwrites the addresses of the last one, so old links cannot be opened from
	// titles that are still shown.
	host.feedDone(""); // the service failed: the addresses go, the titles stay
	EXPECT_TRUE(news.TopicUrls[1].empty());
	EXPECT_EQ(news.TopicTitles[1], "Patch notes");
}

TEST_F(NewsWindow, AnOpenedTopicShowsReadAtTheNextShowing)
{
	// Two topics share a title on purpose, because the read mark belongs to the title and not to
	// the topic's place.
	ShowWith(TwelveTopics({ "Same", "Same" }));
	news.OpenTopic(1);
	EXPECT_EQ(host.opened, std::vector<std::string> { "https://forum.example/t1" });
	EXPECT_EQ(host.sent, std::vector<std::string> { "88/20 0" });
	EXPECT_EQ(news.ClickedTopic, 1);
	// Opening does not change the marks on show; they follow with the next feed.
	EXPECT_EQ(news.TopicRead[2], 0);
	ShowWith(TwelveTopics({ "Same", "Same" }));
	EXPECT_EQ(news.TopicRead[1], 1);
	EXPECT_EQ(news.TopicRead[2], 1); // one entry for both
	EXPECT_EQ(news.TopicRead[3], 0);
	news.OpenTopic(13); // no such topic
	EXPECT_EQ(host.sent.size(), 1u);
}

TEST_F(NewsWindow, OnceTwentyTitlesAreRememberedANewOneStaysUnread)
{
	// The first showing has twelve titles and the second brings eight more, which makes twenty.
	// "Newest" is the twenty-first.
	std::vector<std::string> first, second;
	for (int i = 1; i <= 12; ++i)
		first.push_back("Old " + std::to_string(i));
	for (int i = 13; i <= 20; ++i)
		second.push_back("Old " + std::to_string(i));
	second.push_back("Newest");
	ShowWith(TwelveTopics(first));
	ShowWith(TwelveTopics(second)); // 8 more, "Newest" and three "Topic" titles find no room
	std::size_t newest = 0;
	for (std::size_t i = 1; i <= 12; ++i)
		if (news.TopicTitles[i] == "Newest") newest = i;
	ASSERT_NE(newest, 0u);
	// Opening it has no remembered entry to mark, so it is still unread after the next showing.
	news.OpenTopic(static_cast<std::int32_t>(newest));
	ShowWith(TwelveTopics(second));
	EXPECT_EQ(news.TopicRead[newest], 0);
}

TEST_F(NewsWindow, TheVoteLinkComesWithItsFile)
{
	ShowWith(TwelveTopics({}));
	EXPECT_EQ(news.VoteMode, 0);
	// Written between two showings: the file is looked for each time, and only its first line,
	// without the line end, becomes the link.
	dir.Write("Data/Url.dat", "https://awards.example/vote\r\nignored\r\n");
	ShowWith(TwelveTopics({}));
	EXPECT_EQ(news.VoteMode, 1);
	news.ClickVoteLink();
	EXPECT_EQ(host.opened, std::vector<std::string> { "https://awards.example/vote" });
	EXPECT_EQ(news.ClickedTopic, TWenki_ForumForm::kVoteLink);
	// The vote link sends the same message as a topic; only ClickedTopic tells them apart.
	EXPECT_EQ(host.sent, std::vector<std::string> { "88/20 0" });
}

TEST_F(NewsWindow, TheNewsFlagAndTheExperienceNotice)
{
	// Flag 1 leaves the button alone and 0 makes it blink.
	news.ReceiveNewsFlag(net::BodyReader(88, std::string { 25, 1 }));
	EXPECT_TRUE(host.calls.empty());
	news.ReceiveNewsFlag(net::BodyReader(88, std::string { 25, 0 }));
	EXPECT_EQ(host.calls, std::vector<std::string> { "blink forum" });

	news.ReceiveExpGained(net::BodyReader(88, std::string { 28, 0, 0, 0, 0 }));
	EXPECT_TRUE(host.notices.empty());
	player->Name = "Sample";
	// The amount is four bytes, low byte first: F4 01 00 00 is 500. An amount of 0, as above,
	// gives no notice.
	news.ReceiveExpGained(net::BodyReader(88, std::string { 28, static_cast<char>(0xF4), 1, 0, 0 }));
	// The text before the amount is cut to 29 bytes. This name has 24, which leaves room for " EXP
	// " and no more, and the amount follows the cut.
	player->Name = "A very long name of many";
	news.ReceiveExpGained(net::BodyReader(88, std::string { 28, 1, 0, 0, 0 }));
	player->Name = std::string(28, 'a') + "\xA4\x40"; // the character across the 29th byte goes whole
	news.ReceiveExpGained(net::BodyReader(88, std::string { 28, 2, 0, 0, 0 }));
	player->Name = "A very long name of many";
	// Read with a sign, so four FF bytes show as -1.
	news.ReceiveExpGained(net::BodyReader(88, std::string { 28, static_cast<char>(0xFF), static_cast<char>(0xFF),
	                                                        static_cast<char>(0xFF), static_cast<char>(0xFF) }));
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Sample EXP gained: 500 2000", "A very long name of many EXP 1 2000",
	                            std::string(28, 'a') + "2 2000", "A very long name of many EXP -1 2000" }));
}

TEST_F(NewsWindow, TheBoardButtonsOpenTheirSettings)
{
	TTuskel_ForumForm boards;
	boards.BoardClick(1); // no address set: nothing
	host.boards[2] = "https://forum.example/board2";
	boards.BoardClick(2);
	// The host has addresses for boards 1 and 2 only, so board 3 gets an empty one and opens
	// nothing.
	boards.BoardClick(3);
	EXPECT_EQ(host.opened, std::vector<std::string> { "https://forum.example/board2" });
}

} // namespace
} // namespace orvel
