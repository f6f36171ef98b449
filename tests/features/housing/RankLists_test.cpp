// The competition ranking lists: the names of their categories, a second list for the same
// server and mode replacing the first, the stable rank order, the rows a view shows, the
// category count's limit, and the ranking window's choice of a category.
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "features/housing/RankListForm.h"
#include "features/housing/RankLists.h"

namespace orvel {
namespace {

struct RecordingView final : RankListView {
	std::vector<std::pair<std::string, std::string>> rows;
	void Clear() override { rows.clear(); }
	void AddRow(std::string_view name, std::string_view server) override { rows.emplace_back(name, server); }
};

// A 36/9 payload (from the sub-code) of (name, server, rank) entries.
std::string RankBody(std::uint8_t server, std::uint8_t mode, const std::vector<std::tuple<std::string, int, int>> &entries,
    int count = -1)
{
	std::string b { 9, static_cast<char>(server), static_cast<char>(mode) };
	const int n = count >= 0 ? count : static_cast<int>(entries.size());
	b += { static_cast<char>(n & 0xFF), static_cast<char>(n >> 8) };
	for (const auto &[name, from, rank] : entries) {
		std::string e(kRankEntryBytes, '\0');
		e[4] = static_cast<char>(from);
		e[5] = static_cast<char>(name.size());
		e.replace(6, name.size(), name);
		e[20] = static_cast<char>(rank);
		b += e;
	}
	return b;
}

TEST(RankListsTest, CategoryNames)
{
	EXPECT_EQ(RankCategoryName(99, 1), "[Round 1]  PVPgame");
	EXPECT_EQ(RankCategoryName(97, 3), "[Round 2]game");
	EXPECT_EQ(RankCategoryName(96, 2), "[Round 4]  Meleegame");
	EXPECT_EQ(RankCategoryName(5, 2), "Rank5 Server  Melee" "game");
}

TEST(RankListsTest, ListsAreSortedStablyAndReplacedForTheSamePair)
{
	TRankLists lists;
	RecordingView view;
	lists.View = &view;
	lists.RevRankList(RankBody(5, 1, { { "Cy", 3, 3 }, { "Ann", 7, 1 }, { "Bo", 3, 3 }, { "Di", 3, 2 } }));
	ASSERT_EQ(lists.Categories.size(), 1u);
	EXPECT_EQ(lists.Shown, 1u);
	// A new pair is numbered by the count before it (0 here): shown, but not put in yet.
	EXPECT_TRUE(view.rows.empty());
	// Another mode: a second list, numbered 1, so the first list is put in now.
	lists.RevRankList(RankBody(5, 2, { { "Ed", 5, 1 } }));
	EXPECT_EQ(lists.Categories.size(), 2u);
	EXPECT_EQ(lists.Shown, 1u);
	EXPECT_EQ(view.rows, (std::vector<std::pair<std::string, std::string>> {
	                         { "Ann", "Rank7 Server" }, { "Di", "Rank3 Server" }, { "Cy", "Rank3 Server" }, { "Bo", "Rank3 Server" } }));
	lists.RevRankList(RankBody(5, 1, { { "Fay", 5, 1 } })); // the same pair: replaced
	EXPECT_EQ(lists.Categories.size(), 2u);
	EXPECT_EQ(lists.Categories[0].Count, 1);
	EXPECT_EQ(view.rows, (std::vector<std::pair<std::string, std::string>> { { "Fay", "Rank5 Server" } }));
	// A count beyond the entries the body holds takes only the whole ones.
	lists.RevRankList(RankBody(5, 1, { { "Gus", 5, 1 } }, 3));
	EXPECT_EQ(lists.Categories[0].Entries.size(), 1u);
	lists.RevRankList(std::string("\x09\x05", 2)); // too short: nothing changes
	EXPECT_EQ(lists.Categories.size(), 2u);
}

TEST(RankListsTest, WithoutAViewTheListsAreStillKept)
{
	TRankLists lists;
	lists.RevRankList(RankBody(99, 1, { { "Ann", 1, 1 } }));
	ASSERT_EQ(lists.Categories.size(), 1u);
	EXPECT_EQ(lists.Categories[0].Name, "[Round 1]  PVPgame");
	EXPECT_EQ(lists.Categories[0].Entries[0].Name(), "Ann");
}

TEST(RankListsTest, PairsPastTheByteOfTheCategoryCountAreNotKept)
{
	TRankLists lists;
	for (int server = 0; server < 256; ++server)
		lists.RevRankList(RankBody(static_cast<std::uint8_t>(server), 1, { { "Ann", 1, 1 } }));
	lists.RevRankList(RankBody(0, 2, { { "Bo", 1, 1 } }));
	EXPECT_EQ(lists.Categories.size(), kRankCategoriesMax);
	// A pair already kept still takes its new list.
	lists.RevRankList(RankBody(254, 1, { { "Cy", 1, 1 } }));
	EXPECT_EQ(lists.Categories.back().Entries[0].Name(), "Cy");
}

std::vector<std::pair<std::string, std::string>> Rows(const TJarvo_SelectText &list)
{
	std::vector<std::pair<std::string, std::string>> rows;
	for (const TListLine &line : list.GetLines())
		rows.emplace_back(line.Text, line.Data);
	return rows;
}

TEST(RankListFormTest, AListShowsTheWindowAndAClickChoosesItsCategory)
{
	TRankLists lists;
	TRankListForm form(lists);
	EXPECT_NE(lists.View, nullptr);
	lists.RevRankList(RankBody(99, 1, { { "Cy", 3, 3 }, { "Ann", 7, 1 } }));
	form.ListArrived();
	EXPECT_TRUE(form.Visible);
	lists.RevRankList(RankBody(5, 2, { { "Ed", 5, 2 }, { "", 5, 1 } }));
	form.ListArrived();
	EXPECT_EQ(form.CategoryList->GetText(), "[Round 1]  PVPgame\r\nRank5 Server  Meleegame\r\n");
	EXPECT_EQ(form.CategoryList->MarkedLine, 0);
	EXPECT_EQ(Rows(*form.EntryList),
	    (std::vector<std::pair<std::string, std::string>> { { "Ann", "Rank7 Server" }, { "Cy", "Rank3 Server" } }));
	// The second category: a nameless entry keeps its row.
	form.ChooseCategory(1);
	EXPECT_EQ(lists.Shown, 2u);
	EXPECT_EQ(form.CategoryList->MarkedLine, 1);
	EXPECT_EQ(Rows(*form.EntryList),
	    (std::vector<std::pair<std::string, std::string>> { { " ", "Rank5 Server" }, { "Ed", "Rank5 Server" } }));
	// A row past the categories chooses nothing.
	form.ChooseCategory(2);
	EXPECT_EQ(lists.Shown, 2u);
	form.Hide();
	lists.RevRankList(RankBody(99, 1, { { "Gus", 2, 1 } }));
	form.ListArrived();
	EXPECT_TRUE(form.Visible);
	EXPECT_EQ(form.EntryList->GetItem(1), "Ed");
}

TEST(RankListFormTest, TheWindowGoneTheListsKeepNoView)
{
	TRankLists lists;
	{
		TRankListForm form(lists);
	}
	EXPECT_EQ(lists.View, nullptr);
	lists.RevRankList(RankBody(99, 1, { { "Ann", 1, 1 } }));
	EXPECT_EQ(lists.Categories.size(), 1u);
}

} // namespace
} // namespace orvel
