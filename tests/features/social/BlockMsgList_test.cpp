// The chat block list: blocking, unblocking, and its file.
#include <array>
#include <string>
#include <vector>

#include "features/social/BlockMsgList.h"
#include "features/social/SocialTestKit.h"
#include "platform/Files.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "support/FullDiskSave.h"

namespace orvel {
namespace {

// Takes the chat block list through blocking, unblocking, scrolling, saving and loading. Names
// stand in the window's list control and ids in the global BlockIds, paired by position, so the
// tests compare both after a change. The file holds one scrambled "name=id" line per player, and
// the expected bytes are built here with the same ScrambleBlockByte. BlockIds outlives any one
// window, so the fixture clears it before and after each test.
std::string Scrambled(std::string_view line)
{
	std::string out(line);
	for (char &c : out)
		c = ScrambleBlockByte(c);
	return out;
}

class BlockListTest : public test::SocialTest {
protected:
	BlockListTest() { ClearBlockIds(); }
	~BlockListTest() override { ClearBlockIds(); }

	void Block(std::string_view name)
	{
		list.NameEdit->SetText(name);
		list.Block();
	}
	std::vector<std::string> Names() const
	{
		std::vector<std::string> out;
		for (std::int32_t i = 0; i < list.BlockNames->GetCount(); ++i)
			out.push_back(list.BlockNames->GetItem(i));
		return out;
	}

	TJarvo_BlockMsgList list;
};

// The frame is cut in nine from its 200 x 206 source: left 64, top 70, right 14, bottom 44.
TEST_F(BlockListTest, TheFrameKeepsItsNinePartBorders)
{
	EXPECT_EQ(list.SrcW, 200);
	EXPECT_EQ(list.SrcH, 206);
	EXPECT_EQ(list.BorderLeft, 64);
	EXPECT_EQ(list.BorderTop, 70);
	EXPECT_EQ(list.BorderRight, 14);
	EXPECT_EQ(list.BorderBottom, 44);
}

TEST_F(BlockListTest, OnlyKnownOrdinaryOtherPlayersAreBlocked)
{
	// Id 7 is the local player's own, the same 7 that appears in the file name. Blocking it is
	// refused without a notice, while Cupid's refusal names him.
	host.worldPlayers = { { "Visitor", 2 }, { "Cupid", 300 }, { "Me", 7 } };
	struct Case {
		const char *name;
		const char *notice; // nullptr: none
		bool blocked;
	} cases[] = { { "Visitor", nullptr, true }, { "Visitor", "Player listed", true },
		{ "Nobody", "Not found or offline", false }, { "Cupid", "Cant block Cupid", false },
		{ "Me", nullptr, false } };
	for (const Case &c : cases) {
		host.notices.clear();
		Block(c.name);
		// A nullptr becomes an empty list, so a case without a notice also proves that nothing was
		// shown.
		EXPECT_EQ(host.notices, c.notice ? std::vector<std::string> { c.notice } : std::vector<std::string> {})
		    << c.name;
	}
	EXPECT_EQ(Names(), std::vector<std::string> { "Visitor" });
	EXPECT_EQ(BlockIds, std::vector<std::int32_t> { 2 });
	EXPECT_TRUE(IsChatBlocked(2));
	EXPECT_FALSE(IsChatBlocked(300));
	EXPECT_EQ(list.NameEdit->Text, "Me"); // a block keeps the typed text, the own name too
}

TEST_F(BlockListTest, UnblockingKeepsNamesAndIdsPaired)
{
	host.worldPlayers = { { "A", 11 }, { "B", 12 }, { "C", 13 } };
	for (const char *n : { "A", "B", "C" })
		Block(n);
	// The buttons are brought up to date by hand, as nothing is painted here. Rows count from 0,
	// so three names fill buttons 0 to 2 and button 3 is the first to hide.
	list.UpdateRowButtons();
	EXPECT_TRUE(list.UnblockButtons[2]->Visible);
	EXPECT_FALSE(list.UnblockButtons[3]->Visible);
	// Taking the first row shifts all the others. If the ids did not move along, B would stand
	// beside 11 and the wrong player would stay blocked.
	list.UnblockRow(0);
	EXPECT_EQ(Names(), (std::vector<std::string> { "B", "C" }));
	EXPECT_EQ(BlockIds, (std::vector<std::int32_t> { 12, 13 }));
	EXPECT_TRUE(IsChatBlocked(13));
	list.UnblockRow(5); // beyond the list: nothing
	EXPECT_EQ(BlockIds.size(), 2u);
}

TEST_F(BlockListTest, TheScrollBarMovesTheUnblockButtonsWithTheTopLine)
{
	TJarvo_ScrollButton *bar = list.BlockNames->ScrollBar;
	ASSERT_NE(bar, nullptr);
	// The bar is reached through the list control, but its parent is the window.
	EXPECT_EQ(bar->Parent, &list);
	EXPECT_EQ((std::array { bar->Left, bar->Top, bar->Width, bar->Height }), (std::array { 224, 63, 15, 181 }));
	constexpr std::int32_t kNames = 30;
	for (std::int32_t i = 0; i < kNames; ++i) {
		const std::string name = "P" + std::to_string(i);
		host.worldPlayers[name] = 1000 + i;
		Block(name);
	}
	const std::int32_t top = list.BlockNames->TopIndex;
	ASSERT_GT(top, 0); // the last block scrolled to the end, and the bar with it
	EXPECT_EQ(bar->Position, top);
	// The index is the first screen row below the last name. With a top line of 20, for example,
	// rows 0 to 9 would show P20 to P29 and button 10 must be hidden.
	EXPECT_FALSE(list.UnblockButtons[static_cast<std::size_t>(kNames - top)]->Visible);
	bar->SetPosition(0);
	TJarvo_HInputDevice input;
	// The checks come after a Paint, by which the list is expected to have taken over the bar's
	// new position.
	list.BlockNames->Paint(input);
	EXPECT_EQ(list.BlockNames->TopIndex, 0);
	EXPECT_TRUE(list.UnblockButtons[9]->Visible);
	// With the top line back at 0, row 1 is P1 with id 1001, and P2 moves up into its place.
	list.UnblockRow(1);
	EXPECT_FALSE(IsChatBlocked(1001));
	EXPECT_EQ(BlockIds.size(), static_cast<std::size_t>(kNames - 1));
	EXPECT_EQ(list.BlockNames->GetItem(1), "P2");
}

TEST_F(BlockListTest, TheFileIsPerServerAndCharacterAndRoundTrips)
{
	EXPECT_EQ(BlockListFileName(23, 7), "user\\Server23\\BlkLst7.dat");
	EXPECT_EQ(BlockListFileName(25, 7), "user\\Server25\\BlkLst7.dat"); // no grouping of ten
	host.worldPlayers = { { "A", 11 }, { "B", 12 } };
	Block("A");
	Block("B");
	list.SaveBlockList();
	// Both halves have to go, the window's names and the global ids, so that what is found after
	// the load can only come from the file.
	list.Clear();
	ClearBlockIds();
	const std::string bytes = dir.Read("user/Server23/BlkLst7.dat");
	// The line break is written unscrambled, and the last line ends with one too.
	EXPECT_EQ(bytes, Scrambled("A=11") + "\r\n" + Scrambled("B=12") + "\r\n");
	list.LoadBlockList();
	EXPECT_EQ(Names(), (std::vector<std::string> { "A", "B" }));
	EXPECT_EQ(BlockIds, (std::vector<std::int32_t> { 11, 12 }));
}

TEST_F(BlockListTest, AFullDiskKeepsTheOldListAndTellsThePlayer)
{
	host.worldPlayers = { { "A", 11 }, { "B", 12 } };
	Block("A");
	// Puts a good file with A alone on disk first, so that the failing save has an old list to
	// preserve.
	list.SaveBlockList();
	Block("B");
	host.notices.clear();
	test::ExpectFullDiskTold(BlockListFileName(23, 7), [&] { list.SaveBlockList(); });
	EXPECT_EQ(host.notices, std::vector<std::string> { "Can't save file" });
}

TEST_F(BlockListTest, ALineWithoutADecimalIdEndsTheLoadAndIsWrittenBackAsItStood)
{
	// "C=13" is a proper line, but it stands behind the bad one. The load stops at "Bad=x1", so 13
	// is not blocked.
	const std::string rest = Scrambled("Bad=x1") + "\r\n" + Scrambled("C=13") + "\r\n";
	dir.Write("user/Server23/BlkLst7.dat", Scrambled("A=11") + "\r\n" + rest);
	list.LoadBlockList();
	EXPECT_EQ(Names(), std::vector<std::string> { "A" });
	EXPECT_EQ(BlockIds, std::vector<std::int32_t> { 11 });
	EXPECT_FALSE(IsChatBlocked(13));
	// Saving writes the loaded entries and then the unread rest byte for byte, so a line the
	// loader can't read costs the player nothing behind it.
	list.SaveBlockList();
	EXPECT_EQ(dir.Read("user/Server23/BlkLst7.dat"), Scrambled("A=11") + "\r\n" + rest);
}

TEST_F(BlockListTest, AnEmptyListWritesAnEmptyFileAndAMissingFileChangesNothing)
{
	list.LoadBlockList();
	EXPECT_TRUE(Names().empty());
	list.SaveBlockList();
	EXPECT_EQ(dir.Read("user/Server23/BlkLst7.dat"), "");
	// This time the file exists but is empty, and that also loads as no entries.
	list.LoadBlockList();
	EXPECT_TRUE(BlockIds.empty());
}

TEST(BlockListKey, NeverMakesALineBreakOfTextBytes)
{
	// A scrambled byte equal to CR or LF would split its line when the file is read back. Bytes
	// below 0x20 are not covered. The counter is an int because an unsigned char could never reach
	// 256 and the loop would not end.
	for (int c = 0x20; c < 256; ++c) {
		const char s = ScrambleBlockByte(static_cast<char>(c));
		EXPECT_NE(s, '\r') << c;
		EXPECT_NE(s, '\n') << c;
	}
}

} // namespace
} // namespace orvel
