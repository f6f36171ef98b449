// The music centre, the piano and the blackboard: the sound folder's scan, the gated and
// checked choice, the piano's key areas without repeat, and the board's reading and the
// checks before a post or a delete.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HousingHostFake.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/housing/Cirva_BlackBoardForm.h"
#include "features/housing/TMusicCenter.h"
#include "features/housing/TPianoForm.h"
#include "gfx/RecordedTexts.h"
#include "items/Kestu_UtensilManage.h"
#include "net/Kestu_Connect_Send_House.h"
#include "support/FullDiskSave.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {
namespace {

// The fake clock counts in days, and a day has 86,400,000 ms, so 1,500 ms is about 0.0000174 of a
// day.
constexpr double kMs = 1.0 / 86400000.0;

class HomeLifeTest : public ::testing::Test, protected test::OwnHouseWorld {
protected:
	HomeLifeTest()
	    : OwnHouseWorld({}, {})
	{
	}
	test::TempDir folder;
	// The bytes are plain 'w' with no wave header, so a file can only be listed by its name and
	// size.
	void Wave(const std::string &name, std::size_t bytes) { folder.Write("sound/" + name, std::string(bytes, 'w')); }
};

class MusicCentreTest : public HomeLifeTest {
protected:
	MusicCentreTest()
	{
		// One byte over the 35,000 at which Short.wav is still left out.
		Wave("Harbour.wav", 35001);
		Wave("zed.WAV", 40000);
		host.now = 1000;
		// The body is built at the moment of the send, so it shows whether MusicTrack already held
		// the new choice by then. The lambda reads music_ only when called, so it can be set here
		// before SetUp makes the window.
		host.bodyOf = [this](std::uint8_t) {
			const std::int32_t music = u.Player().MusicTrack;
			return std::to_string(music) + ":" + music_->Entry(music);
		};
	}
	// Made here because members are built before the constructor body writes the wave files. Some
	// tests never call Scan and still expect Harbour at 3.
	void SetUp() override { music_ = std::make_unique<TMusicCenter>(); }
	TMusicCenter &Music() { return *music_; }
	void Later(double ms) { host.now += ms * kMs; }

	// folder belongs to the base class, so it exists before this scope and outlives it. music_
	// comes after the scope and is destroyed first, while the game folder is still set.
	test::ScopedGameFolder scope { folder.Path() };
	std::unique_ptr<TMusicCenter> music_;
};

TEST_F(MusicCentreTest, TheScanListsOnlyLongWaveFilesThatAreNotSoundEffects)
{
	// At 50,000 bytes these pass the size rule, so only their names can keep them out.
	for (const char *effect : { "seb0036.wav", "Wav0200.wav", "bgm0011.WAV", "9911.wav" })
		Wave(effect, 50000);
	Wave("Short.wav", 35000);
	Music().Scan();
	EXPECT_EQ(Music().Count, 4);
	// Index 0 and the one past Count are blank, and the tracks are 1 to 4. No BGM0047 file is
	// written here, so that entry does not depend on the folder.
	EXPECT_EQ(Music().Entries, (std::vector<std::string> { "", "BGM0011", "BGM0047", "Harbour", "zed", "" }));
	EXPECT_EQ(Music().IndexOfName("HARBOUR"), 3);
	// The empty name finds the blank at 0, not the one at the end.
	EXPECT_EQ(Music().IndexOfName(""), 0);
	EXPECT_EQ(Music().Tracks(), (std::vector<std::string> { "BGM0011", "BGM0047", "Harbour", "zed" }));
}

TEST_F(MusicCentreTest, PlayingIsGatedAndWaitsForTheAnswer)
{
	Music().Selected = 3;
	Music().PlayClick();
	Music().PlayClick(); // waiting for the server's answer
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].body, "3:Harbour");
	// The saved choice is the entry's index, not its name.
	EXPECT_EQ(folder.Read("User/77MC.Txt"), "3\r\n");
	// The answer ends the waiting but not the time gate, which still counts from the click.
	Music().Answered(3);
	Later(1499);
	Music().NextClick(); // within 1,500 ms of the last action
	EXPECT_EQ(host.sent.size(), 1u);
	// Now exactly 1,500 ms have passed, and that is already enough.
	Later(1);
	Music().NextClick();
	ASSERT_EQ(host.sent.size(), 2u);
	EXPECT_EQ(host.sent[1].body, "4:zed");
	Music().Answered(4);
	Later(1500);
	Music().NextClick(); // the last entry: Next stops
	EXPECT_EQ(host.sent.size(), 2u);
	Later(1500);
	Music().StopClick();
	ASSERT_EQ(host.sent.size(), 3u);
	// Stop goes out as track 0, whose entry is the blank one.
	EXPECT_EQ(host.sent[2].body, "0:");
	EXPECT_FALSE(Music().PlayingMark->Visible);
}

TEST_F(MusicCentreTest, AFullDiskKeepsTheOldChoiceAndTellsThePlayer)
{
	// No entry has index 9, so choosing 2 counts as a change and Apply goes on to the save and the
	// send.
	u.Player().MusicTrack = 9;
	Music().Selected = 2;
	host.notices.clear();
	test::ExpectFullDiskTold(MusicChoiceFile(77), [&] { Music().Apply(); });
	// A failed save does not hold back the request.
	EXPECT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.notices, std::vector<std::string> { "Can't save file" });
}

TEST_F(MusicCentreTest, TheChoiceIsSentOnlyWhenItChangesTheMusic)
{
	u.Player().MusicTrack = 1;
	Music().Selected = 1;
	Music().Apply();
	EXPECT_TRUE(host.sent.empty());
	// A stored index past the list names no entry: the choice goes out from the list.
	u.Player().MusicTrack = 9;
	Music().Selected = 2;
	Music().Apply();
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].body, "2:BGM0047");
	// Cleared by hand in place of an answer. Otherwise the waiting alone would stop the next Apply
	// and the index check would go untested.
	Music().Waiting = 0;
	Music().Selected = 7; // past the list
	Music().Apply();
	EXPECT_EQ(host.sent.size(), 1u);
}

TEST_F(MusicCentreTest, TheFramedWindowIsKeptOnTheScreenAndDocksOnARightClick)
{
	Music().Show();
	TJarvo_HInputDevice input;
	Music().Paint(input);
	// Shown at (230, 260), 379 high: the framed window's rule brings its bottom to 575.
	EXPECT_EQ(Music().Left, 230);
	// 260 + 379 = 639 would pass the limit of 575, so the top moves up to 196.
	EXPECT_EQ(Music().Top, 575 - 379);
	Music().RightMouseUp({}, Music().Left + 10, Music().Top + 10);
	EXPECT_TRUE(Music().Docked);
}

TEST_F(MusicCentreTest, ShowingPutsTheChoiceOnItsPage)
{
	// With the four tracks already there this makes 16 entries, ten to a page: 1 to 10 on page 0
	// and 11 to 16 on page 1.
	for (int i = 0; i < 12; ++i)
		Wave("Tune" + std::to_string(10 + i) + ".wav", 36000);
	Music().Scan();
	struct Case {
		// 0 and 17 name no track, so both fall back to entry 1 on page 0.
		std::int32_t selected, page, after;
	} cases[] = { { 0, 0, 1 }, { 10, 0, 10 }, { 11, 1, 11 }, { 16, 1, 16 }, { 17, 0, 1 } };
	for (const Case &c : cases) {
		Music().Selected = c.selected;
		Music().SyncPage();
		EXPECT_EQ(Music().Page, c.page) << c.selected;
		EXPECT_EQ(Music().Selected, c.after) << c.selected;
	}
	Music().PageDownClick();
	Music().PageDownClick();
	EXPECT_EQ(Music().Page, 1); // 16 entries: two pages
}

class PianoTest : public HomeLifeTest {
protected:
	void SetUp() override
	{
		Player = &player;
		player.PlayingPiano = 1;
		host.bodyOf = [this](std::uint8_t) { return std::to_string(piano.PianoNote); };
	}
	// The global must not keep pointing at this fixture's player once the test is over.
	void TearDown() override { Player = nullptr; }
	// Takes window coordinates and adds the window's place. The release matters, since a key still
	// held blocks the next note.
	void Press(std::int32_t x, std::int32_t y)
	{
		piano.MouseDown(0, piano.Left + x, piano.Top + y);
		piano.MouseUp(0, piano.Left + x, piano.Top + y);
	}
	TPlayer player;
	TPianoForm piano;
};

TEST_F(PianoTest, KeyAreas)
{
	// The cases fit seven white keys 43 wide from x 8 to 308: (51 - 8) / 43 = 1, so x 51 is note
	// 2. Keys reach from y 4 to 193, and the black ones end at y 118.
	struct Case {
		std::int32_t x, y;
		int note;
	} cases[] = { { 50, 150, 1 }, { 51, 150, 2 }, { 308, 150, 7 }, { 309, 150, 0 }, { 7, 150, 0 },
		{ 50, 100, 0 }, // a black key
		{ 50, 119, 1 }, { 247, 118, 0 }, { 278, 118, 7 }, { 20, 3, 0 }, { 20, 4, 1 }, { 20, 193, 1 }, { 20, 194, 0 },
		{ -1, 150, 0 } };
	for (const Case &c : cases)
		EXPECT_EQ(TPianoForm::NoteAt(c.x, c.y), c.note) << c.x << "," << c.y;
}

TEST_F(PianoTest, KeysPlayOnceUntilReleased)
{
	piano.PlayKey('A');
	piano.PlayKey('S'); // A still held
	// Stands for the release of A; without it the later keys would be ignored for that reason
	// alone.
	piano.KeyHeld = 0;
	// None of these is a piano key. The lower-case 'a' shows that only the capital's code counts.
	for (const std::uint16_t key : { 'B', 'C', 'E', 'Z', 'a' })
		piano.PlayKey(key);
	EXPECT_EQ(piano.KeyHeld, 0);
	piano.PlayKey('J');
	ASSERT_EQ(host.sent.size(), 2u);
	EXPECT_EQ(host.sent[0].sub, 57);
	EXPECT_EQ(host.sent[0].body, "1");
	EXPECT_EQ(host.sent[1].body, "7");
	// The sound number is 9903 plus the note: 9904 for note 1 and 9910 for note 7.
	EXPECT_EQ(host.sounds, (std::vector<std::string> { "sound\\WAV9904.wav", "sound\\WAV9910.wav" }));
}

TEST_F(PianoTest, ClicksPlayOnlyWhileSeated)
{
	// (100 - 8) / 43 = 2, so this is the third key.
	Press(100, 150);
	Press(50, 50); // a black key
	player.PlayingPiano = 0;
	Press(150, 150);
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].body, "3");
	EXPECT_EQ(piano.KeyHeld, 0);
	piano.PlayNote(8); // another player's note outside 1..7
	EXPECT_EQ(host.sounds.size(), 1u);
	piano.ClosePiano();
	EXPECT_EQ(host.sceneMusic, 1);
	EXPECT_FALSE(piano.Visible);
}

// A 72/1 payload (from the sub-code) ending with the byte the reading stops before.
class BoardBody {
public:
	// A value no test passes as a length, so that -5 can still be written as a bad one.
	static constexpr std::int32_t kOwnLength = INT32_MIN; // the author's own length
	BoardBody() { bytes_.push_back(1); }
	// Writes the row number, the author's length and bytes, the date as 8 raw bytes, then the
	// text's length and bytes. authorLength changes only the length written; the author's bytes
	// stay as they are.
	BoardBody &Row(std::uint8_t row, const std::string &author, double posted, const std::string &text,
	    std::int32_t authorLength = kOwnLength)
	{
		bytes_.push_back(static_cast<char>(row));
		I32(authorLength != kOwnLength ? authorLength : static_cast<std::int32_t>(author.size()));
		bytes_ += author;
		bytes_.append(reinterpret_cast<const char *>(&posted), 8);
		I32(static_cast<std::int32_t>(text.size()));
		bytes_ += text;
		return *this;
	}
	BoardBody &Byte(std::uint8_t b)
	{
		bytes_.push_back(static_cast<char>(b));
		return *this;
	}
	std::string Take() const { return bytes_ + std::string(1, '\0'); }

private:
	void I32(std::int32_t v)
	{
		// Low byte first: 400 is written as 90 01 00 00.
		for (int i = 0; i < 4; ++i)
			bytes_.push_back(static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i)));
	}
	std::string bytes_;
};

class BlackboardTest : public HomeLifeTest {
protected:
	void SetUp() override
	{
		host.bodyOf = [this](std::uint8_t) { return board.BoardRequest; };
		// Rows 2, 4 and 5 stay free. Row 3 is the player's own and row 1 someone else's.
		board.Receive(BoardBody().Row(1, "Visitor", 10, "Nice house").Row(3, "Ann", 11, "Mine").Take());
	}
	Cirva_BlackBoardForm board;
};

TEST_F(BlackboardTest, TheBoardSkipsFieldsOutsideTheirLimitsAndKeepsItsPlace)
{
	// The longest author and text the board keeps; row 2 below is one byte over in both.
	const std::string author14(14, 'a'), text20(20, 't');
	board.Receive(BoardBody()
	                  .Byte(0)
	                  .Row(1, author14, 1, text20)
	                  .Row(2, std::string(15, 'b'), 2, std::string(21, 'u'))
	                  .Row(4, "", 3, "")
	                  .Row(5, "Eve", 4, "Hi")
	                  .Take());
	EXPECT_EQ(board.Rows[1], (BoardRow { author14, 1, text20 }));
	// A field that is too long is left blank, but its bytes are still passed over, so the date and
	// the rows after it are read correctly.
	EXPECT_EQ(board.Rows[2], (BoardRow { "", 2, "" }));
	EXPECT_EQ(board.Rows[3], BoardRow {}); // cleared by the new board
	EXPECT_EQ(board.Rows[4], (BoardRow { "", 3, "" }));
	EXPECT_EQ(board.Rows[5], (BoardRow { "Eve", 4, "Hi" }));
	// A row past five, a negative length or one past the body ends the reading there.
	for (const std::string &bad : { BoardBody().Row(2, "Eve", 4, "Hi").Row(6, "X", 0, "Y").Row(3, "Z", 0, "W").Take(),
	         BoardBody().Row(2, "Eve", 4, "Hi").Row(3, "Z", 0, "W", -5).Take(),
	         BoardBody().Row(2, "Eve", 4, "Hi").Row(3, "Z", 0, "W", 400).Take() }) {
		board.Receive(bad);
		EXPECT_EQ(board.Rows[2].Author, "Eve");
		// In the first body row 3 is well formed, but it comes after row 6 and is never reached.
		EXPECT_EQ(board.Rows[3], BoardRow {});
	}
}

TEST_F(BlackboardTest, RowsAreWrittenInBlackWhateverTheirAge)
{
	// Row 1 is 5.5 days old, row 3 4.5 days; row 2 is the free row being written.
	host.now = 15.5;
	board.ChooseRow(2);
	ASSERT_EQ(board.BoardEditRow, 2);
	// The fill is none of the colours counted below, so each counted pixel was drawn.
	std::vector<std::uint16_t> back(800 * 600, 0x1234);
	{
		test::RecordedTexts texts(back.data());
		board.Draw();
	}
	const TPoint w = board.GetScreenPos();
	int black = 0, coloured = 0;
	// The three rows start 53 below the window's top and are 46 high each.
	for (std::int32_t y = w.Y + 53; y < w.Y + 53 + 46 * 3; ++y)
		for (std::int32_t x = w.X; x < w.X + 409; ++x) {
			const std::uint16_t p = back[static_cast<std::size_t>(y * 800 + x)];
			black += p == 0 ? 1 : 0;
			coloured += p == 0xFFFF || p == 0xFF ? 1 : 0;
		}
	EXPECT_GT(black, 0);
	EXPECT_EQ(coloured, 0);
}

TEST_F(BlackboardTest, AVisitorWritesAFreeRowOrHisOwn)
{
	u.OwnerId = 5; // someone else's house
	board.ChooseRow(1);
	EXPECT_EQ(host.notices, std::vector<std::string> { "You're not author" });
	board.ChooseRow(2);
	EXPECT_EQ(board.BoardEditRow, 2);
	EXPECT_FALSE(board.Delete->Visible);
	// The refusal leaves row 2 in the editor, and the post below still goes to it.
	board.ChooseRow(3); // still writing row 2
	EXPECT_EQ(host.notices.back(), "Still comments in editor");
	board.DeleteMessage(); // the free row has no author to delete
	EXPECT_EQ(host.notices.back(), "You're not author");
	board.PostMessage();
	EXPECT_EQ(host.notices.back(), "Enter message");
	board.Editor->SetText("damn it");
	board.PostMessage();
	EXPECT_EQ(host.notices.back(), "Don't swear!");
	board.Editor->SetText("Hello");
	board.PostMessage();
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].kind, 72);
	EXPECT_EQ(host.sent[0].sub, 2);
	// The row number, then the text. 'H' is no hex digit, so the escape ends before it.
	EXPECT_EQ(host.sent[0].body, "\x02Hello");
	// Posting frees the editor at once, without an answer, so another row can be chosen.
	EXPECT_EQ(board.BoardEditRow, 0);
	board.ChooseRow(3); // his own row: rewrite or delete
	EXPECT_EQ(board.BoardEditRow, 3);
	EXPECT_TRUE(board.Delete->Visible);
	board.DeleteMessage();
	ASSERT_EQ(host.sent.size(), 2u);
	EXPECT_EQ(host.sent[1].body, "\x03");
}

TEST_F(BlackboardTest, TheOwnerDeletesAVisitorsRowWithoutRewritingIt)
{
	board.DeleteMessage();
	EXPECT_EQ(host.notices, std::vector<std::string> { "Select message first" });
	board.ChooseRow(1);
	// The owner may select a visitor's row to delete it, but it does not open for writing.
	EXPECT_EQ(board.BoardEditRow, 0);
	EXPECT_EQ(board.BoardSelectedRow, 1);
	EXPECT_TRUE(board.Delete->Visible);
	EXPECT_FALSE(board.Ok->Visible);
	board.DeleteMessage();
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].sub, 3);
	EXPECT_EQ(host.sent[0].body, "\x01");
	// 72/3 as the send builder makes it: the owner's id, then the row.
	EXPECT_EQ(test::Hex(net::EncodeBlackboard(net::BlackboardSub::Delete, u.OwnerId, host.sent[0].body)), "48034d00000001");
	// Sub-code 2 followed by 1 is a refused post, which is told to the player and not read as a
	// board.
	board.Receive(std::string("\x02\x01", 2));
	EXPECT_EQ(host.notices.back(), "Already present");
}

} // namespace
} // namespace orvel
