// The connection control object: the action lock, the login setting, the music list and
// the name and text filters on a small word list.
#include "shell/Kestu_Ctrl.h"

#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

class StaffHost final : public CtrlHost {
public:
	bool staff = false;
	int cancelled = 0;
	void CancelDelayedAction() override { ++cancelled; }
	bool LocalPlayerIsStaff() const override { return staff; }
};

class CtrlFilterTest : public ::testing::Test {
protected:
	test::TempDir dir;
	test::ScopedGameFolder folder { dir.Path() };
	StaffHost host;
	TFCtrl ctrl { &host, ParseWordLists(test::WordListFixture()) };
};

TEST(WordListsTest, SectionsFillTheListsAndMarkExemptEntries)
{
	const WordLists lists = ParseWordLists(test::WordListFixture());
	EXPECT_EQ(lists.reserved.size(), 11u);
	ASSERT_EQ(lists.names.size(), 5u);
	EXPECT_FALSE(lists.names[0].staffExempt);
	EXPECT_TRUE(lists.names[3].staffExempt);
	ASSERT_EQ(lists.banned.size(), 7u);
	EXPECT_EQ(lists.banned[5].word, "Cupid");
	EXPECT_TRUE(lists.banned[5].staffExempt);
	EXPECT_EQ(lists.harmless.size(), 2u);
	ASSERT_EQ(lists.account.size(), 1u);
	EXPECT_EQ(lists.account[0], "\xB1\x62\xB8\xB9");
}

TEST_F(CtrlFilterTest, ActionLockFollowsTheDisplayMode)
{
	const bool expected[] = { false, true, false, true, true, false };
	for (std::uint8_t mode = 0; mode < 6; ++mode) {
		ctrl.DisplayMode = mode;
		EXPECT_EQ(ctrl.IsActionLocked(), expected[mode]) << "display mode " << int(mode);
	}
}

TEST_F(CtrlFilterTest, NotContainsWordKeepsDoubleByteCharactersWhole)
{
	struct Case {
		const char *text;
		const char *word;
		bool notContained;
	} cases[] = {
		{ "", "a", true },
		{ "abc", "", true },
		{ "a&b", "&", false },
		// '@' (0x40) as the trail byte of a double-byte character is not the single byte.
		{ "\xA4\x40x", "@", true },
		{ "x\xB7\x46y", "\xB7\x46", false },
		// The word starts on the trail byte of the character before it: no match.
		{ "\xA4\xB7\x46", "\xB7\x46", true },
		{ "abcfuckdef", "fuck", false },
		{ "abcFuckdef", "fuck", true },
	};
	for (const Case &c : cases) {
		EXPECT_EQ(TFCtrl::NotContainsWord(c.text, c.word), c.notContained) << c.text << " / " << c.word;
		if (*c.text != '\0' && *c.word != '\0') {
			EXPECT_EQ(TFCtrl::ContainsWord(c.text, c.word), !c.notContained);
		}
	}
	EXPECT_FALSE(TFCtrl::ContainsWord("", "a"));
}

TEST_F(CtrlFilterTest, NamesAreRefusedByReservedNameAndBannedWords)
{
	struct Case {
		const char *name;
		bool allowed;
	} cases[] = {
		{ "", true },
		{ "Hero", true },
		{ "xgMx", false }, // lower-case g, upper-case M
		{ "\xA2\xD5Mage", false }, // full-width G before M
		{ "Gxavier", true }, // G followed by x
		{ "MyGameMaster", false }, // a name word
		{ "Tom&Jerry", false }, // a single-character name word
		{ "Fuckers", false }, // reserved, though not a banned word
		{ "\xB7\x46x", false }, // a banned Big5 word
		{ "\xA4\xB7\x46", true }, // the same bytes starting on a trail byte
		{ "ILoveCupid", false }, // exempt only for staff
		{ "\xAA\xF4\xA4\xF1\xAF\x53", false },
	};
	for (const Case &c : cases)
		EXPECT_EQ(ctrl.IsNameAllowed(c.name), c.allowed) << c.name;
}

TEST_F(CtrlFilterTest, StaffPlayersAreForgivenOnlyTheExemptWords)
{
	host.staff = true;
	EXPECT_TRUE(ctrl.IsNameAllowed("ILoveCupid"));
	EXPECT_TRUE(ctrl.IsNameAllowed("\xAA\xF4\xA4\xF1\xAF\x53"));
	EXPECT_TRUE(ctrl.IsNameAllowed("\xA4\xF1\xAF\x53"));
	EXPECT_FALSE(ctrl.IsNameAllowed("MyGameMaster"));
	EXPECT_FALSE(ctrl.IsNameAllowed("\xB7\x46"));
}

TEST_F(CtrlFilterTest, TheGivenWordsHoldWithoutAFileAndAFileOnlyAdds)
{
	for (const bool withFile : { false, true }) {
		if (withFile) dir.Write("txt/WordLists.txt", "[Names]\r\nVillain\r\n");
		host.staff = false;
		const TFCtrl filters(&host, LoadWordLists());
		for (const char *name : { "GMaster", "xgN", "\xA2\xEF\xA2\xF5x", "Fuck", "gamemaster", "Tom&Jerry", "a~b",
		         "ILoveCupid", "\xAA\xF4\xA4\xF1\xAF\x53" })
			EXPECT_FALSE(filters.IsNameAllowed(name)) << name << (withFile ? " with the file" : "");
		EXPECT_TRUE(filters.IsNameAllowed("Hero"));
		EXPECT_EQ(filters.IsNameAllowed("Villain"), !withFile);
		EXPECT_FALSE(filters.HasNoAccountWord("\xB1\x62\xB8\xB9"));
		EXPECT_FALSE(filters.IsTextClean("oh fuck"));
		std::string masked;
		filters.MaskBannedWords(" FUCK it ", masked);
		EXPECT_EQ(masked, "**** it");
		host.staff = true;
		EXPECT_TRUE(filters.IsNameAllowed("ILoveCupid"));
		EXPECT_TRUE(filters.IsNameAllowed("\xA4\xF1\xAF\x53"));
	}
}

TEST_F(CtrlFilterTest, AccountWordAndCleanTexts)
{
	EXPECT_FALSE(ctrl.HasNoAccountWord("my\xB1\x62\xB8\xB9"));
	EXPECT_TRUE(ctrl.HasNoAccountWord("my name"));
	EXPECT_TRUE(ctrl.IsTextClean(""));
	EXPECT_TRUE(ctrl.IsTextClean("hello there"));
	EXPECT_FALSE(ctrl.IsTextClean("oh shit"));
	EXPECT_FALSE(ctrl.IsTextClean("\xB7\x46"));
	// A harmless word forgives every banned word in the text.
	EXPECT_TRUE(ctrl.IsTextClean("\xB7\x46\xB3\xA1 shit"));
}

TEST_F(CtrlFilterTest, ChatMaskingStarsBannedWordsAndTrims)
{
	struct Case {
		const char *line;
		const char *masked;
	} cases[] = {
		{ "   ", "   " }, // only blanks: unchanged, not trimmed
		{ "  fuck you shit  ", "**** you ****" },
		{ "FUCK and Fuck", "**** and Fuck" },
		{ "x\xB2\x56\xB3\x4Ay", "x****y" },
		// The harmless word keeps its banned character; the banned word alone is masked.
		{ "\xB7\x46\xB3\xA1 \xB7\x46", "\xB7\x46\xB3\xA1 **" },
		// A banned word that would start on a trail byte is left alone.
		{ "\xA4\xB7\x46", "\xA4\xB7\x46" },
	};
	for (const Case &c : cases) {
		std::string result;
		ctrl.MaskBannedWords(c.line, result);
		EXPECT_EQ(result, c.masked) << c.line;
	}
}

TEST_F(CtrlFilterTest, StaffChatIsTrimmedButNotMasked)
{
	host.staff = true;
	std::string result;
	ctrl.MaskBannedWords("  fuck  ", result);
	EXPECT_EQ(result, "fuck");
}

TEST_F(CtrlFilterTest, LoginSetFileSetsTheAlternativeLogin)
{
	struct Case {
		const char *file;
		std::uint8_t altLogin;
	} cases[] = { { "1\r\n0\r\n", 1 }, { "0\r\n", 0 }, { "abc\r\n", 0 }, { "-3", 1 }, { nullptr, 0 } };
	for (const Case &c : cases) {
		std::filesystem::remove(dir.Path() / "AmbrelLoginSet.txt");
		if (c.file != nullptr) dir.Write("AmbrelLoginSet.txt", c.file);
		TFCtrl fresh(&host, {});
		EXPECT_EQ(fresh.AltLogin, c.altLogin) << (c.file ? c.file : "(no file)");
	}
}

TEST_F(CtrlFilterTest, MusicListSkipsItsFirstLineAndKeepsAtMostAThousand)
{
	test::RecordingMessageBox boxes;
	ctrl.LoadMusicTable();
	ASSERT_EQ(boxes.shown.size(), 1u);
	EXPECT_EQ(boxes.shown[0], "Music file not found");

	dir.Write("sound/soundtabel.txt", "header\r\nBGM0001.wav\r\nBGM0002.wav\r\n");
	ctrl.LoadMusicTable();
	EXPECT_EQ(MusicTableCount, 3);
	EXPECT_EQ(MusicTable[1], "BGM0001.wav");
	EXPECT_EQ(MusicTable[2], "BGM0002.wav");

	std::string many = "header\n";
	for (int i = 0; i < 1005; ++i)
		many += "m" + std::to_string(i) + "\n";
	dir.Write("sound/soundtabel.txt", many);
	ctrl.LoadMusicTable();
	EXPECT_EQ(MusicTableCount, 1001);
	EXPECT_EQ(MusicTable[1000], "m999");
}

TEST_F(CtrlFilterTest, CancelDelayedActionGoesToTheMainWindow)
{
	ctrl.CancelDelayedAction();
	EXPECT_EQ(host.cancelled, 1);
}

} // namespace
} // namespace orvel
