// Tests of the single-line editor: typed byte sequences over Big5 text (caret, insert,
// overwrite, filters, limits), the caret keys, scrolling of the text window, stars,
// paste and the caret blink.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "platform/Clipboard.h"
#include "platform/Keys.h"
#include "support/Big5Text.h"
#include "support/NeutralTalkUiHost.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_TalkHost.h"

namespace orvel {
namespace {

using platform::ShiftState;
using test::Wen;
using test::Zhong;

const std::string LetterTrail = "\xA4\x61";

// One step of a script: a typed byte, or a key with its shift state.
struct Step {
	bool IsKey = false;
	std::uint16_t Code = 0;
	ShiftState Shift = 0;
};

std::vector<Step> Typed(const std::string &bytes)
{
	std::vector<Step> steps;
	for (char c : bytes)
		steps.push_back({ false, static_cast<std::uint8_t>(c), 0 });
	return steps;
}

std::vector<Step> Key(std::uint16_t vk, ShiftState shift = 0) { return { { true, vk, shift } }; }

std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step> &b)
{
	a.insert(a.end(), b.begin(), b.end());
	return a;
}

void Play(TJarvo_Editor &e, const std::vector<Step> &steps)
{
	for (const Step &s : steps) {
		if (s.IsKey) {
			std::uint16_t key = s.Code;
			e.KeyDown(key, s.Shift);
		} else {
			e.KeyPress(static_cast<std::uint8_t>(s.Code));
		}
	}
}

// An editor whose text window holds `chars` bytes (no caption, cells of 8 pixels).
struct EditorFixture {
	explicit EditorFixture(std::int32_t chars = 10) { e.Setup("", 0, 0, chars * 8 + 6, 20); }
	TJarvo_Editor e;
};

class ChatBarHost : public orvel::test::NeutralTalkUiHost {
public:
	bool IsChatBarEditor(const TJarvo_GrBasic &editor) const override { return &editor == chatEditor; }
	const TJarvo_GrBasic *chatEditor = nullptr;
};

struct TypingCase {
	const char *Name;
	std::uint8_t Filter;
	const char *ClassText;
	std::int32_t MaxLength;
	std::vector<Step> Steps;
	std::string Text;
	std::int32_t Caret;
};

class EditorTyping : public ::testing::TestWithParam<TypingCase> { };

TEST_P(EditorTyping, TextAndCaretAfterTheSteps)
{
	const TypingCase &c = GetParam();
	EditorFixture f(20);
	f.e.SetCharFilter(c.Filter);
	f.e.ClassText = c.ClassText;
	f.e.SetMaxLength(c.MaxLength);
	Play(f.e, c.Steps);
	EXPECT_EQ(f.e.Text, c.Text);
	EXPECT_EQ(f.e.TextLength, static_cast<std::int32_t>(c.Text.size()));
	EXPECT_EQ(f.e.CaretPos, c.Caret);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditorTyping,
    ::testing::Values(
        // A lead byte alone shows nothing; its second byte inserts both at once.
        TypingCase { "LeadByteWaits", 0, "editor", 0, Typed("a\xA4"), "a", 1 },
        TypingCase { "PairInsertsWhole", 0, "editor", 0, Typed("a" + Zhong), "a" + Zhong, 3 },
        TypingCase {
            "InsertBeforeBig5", 0, "editor", 0, Typed(Zhong) + Key(platform::VK_HOME) + Typed("x"), "x" + Zhong, 1 },
        // Limit counts bytes: a letter fits into the tenth byte, a two-byte character does not.
        TypingCase { "LimitTakesLetter", 0, "editor", 10,
            Typed("abcdefghi"
                  "j"),
            "abcdefghij", 10 },
        TypingCase { "LimitRefusesPair", 0, "editor", 10, Typed("abcdefghi" + Zhong), "abcdefghi", 9 },
        // Overwrite of a two-byte character replaces both bytes even at the limit.
        TypingCase { "OverwritePairAtLimit", 0, "editor", 4,
            Typed("ab" + Zhong) + Key(platform::VK_HOME) + Key(platform::VK_RIGHT) + Key(platform::VK_RIGHT)
                + Key(platform::VK_INSERT) + Typed("x"),
            "abx", 3 },
        TypingCase { "OverwriteByteByPairNeedsRoom", 0, "editor", 3,
            Typed("abc") + Key(platform::VK_HOME) + Key(platform::VK_INSERT) + Typed(Zhong), "abc", 0 },
        TypingCase { "OverwriteByteByPair", 0, "editor", 4,
            Typed("abc") + Key(platform::VK_HOME) + Key(platform::VK_INSERT) + Typed(Zhong), Zhong + "bc", 2 },
        // Digit mode: the first digit replaces a lone zero only in a plain "editor".
        TypingCase { "DigitReplacesZero", 1, "editor", 0, Typed("05"), "5", 1 },
        TypingCase { "DigitAfterZeroElsewhere", 1, "NumberField", 0, Typed("05"), "05", 2 },
        TypingCase { "DigitsRefuseLettersAndBig5", 1, "editor", 0, Typed("1a" + Zhong + "2"), "12", 2 },
        TypingCase { "AlnumRefusesBig5", 2, "editor", 0, Typed("a" + Zhong + "-1"), "a1", 2 },
        TypingCase {
            "Filter3TakesBig5NotPunctuation", 3, "editor", 0, Typed("a " + Zhong + "!1"), "a" + Zhong + "1", 4 },
        TypingCase { "IdFieldCapitals", 0, "IDField", 0, Typed("ab1"), "AB1", 3 },
        // The capitals reach the second byte of a two-byte character too.
        TypingCase { "IdFieldRaisesTrailByte", 0, "IDField", 0, Typed("a" + LetterTrail), "A\xA4\x41", 3 },
        TypingCase { "RoleNameRefusesSpace", 0, "CreateRoleName", 0, Typed("a b"), "ab", 2 },
        // Control characters are keys, not text.
        TypingCase { "ControlCharsDropped", 0, "editor", 0,
            Typed("a\x08\x09\x0D\x1B"
                  "b"),
            "ab", 2 },
        // Editing keys step over whole characters.
        TypingCase { "BackspacePair", 0, "editor", 0, Typed("a" + Zhong) + Key(platform::VK_BACK), "a", 1 },
        TypingCase { "LeftOverPairThenInsert", 0, "editor", 0, Typed(Zhong + Wen) + Key(platform::VK_LEFT) + Typed("x"),
            Zhong + "x" + Wen, 3 },
        TypingCase { "DeletePair", 0, "editor", 0,
            Typed("a" + Zhong + "b") + Key(platform::VK_HOME) + Key(platform::VK_RIGHT) + Key(platform::VK_DELETE),
            "ab", 1 },
        TypingCase { "KeysAtTheEndsDoNothing", 0, "editor", 0,
            Key(platform::VK_BACK) + Key(platform::VK_LEFT) + Typed("a") + Key(platform::VK_RIGHT)
                + Key(platform::VK_DELETE),
            "a", 1 },
        TypingCase { "EscapeClears", 0, "editor", 0, Typed("abc") + Key(platform::VK_ESCAPE), "", 0 }),
    [](const ::testing::TestParamInfo<TypingCase> &info) { return std::string(info.param.Name); });

TEST(Editor, TypedGbPairIsStoredAsBig5WhenThePlatformDeliversGb)
{
	EditorFixture f;
	SetTypedTextIsGb(true);
	Play(f.e, Typed("\xD6\xD0")); // "zhong" in GB2312
	SetTypedTextIsGb(false);
	EXPECT_EQ(f.e.Text, Zhong);
	Play(f.e, Typed("\xD6\xD0"));
	EXPECT_EQ(f.e.Text, Zhong + "\xD6\xD0") << "Big5 input is stored as typed";
}

struct ColumnCase {
	const char *Name;
	std::vector<Step> Steps;
	std::int32_t Caret;
	std::int32_t Column;
	std::string Window;
};

class EditorColumns : public ::testing::TestWithParam<ColumnCase> { };

TEST_P(EditorColumns, CaretColumnAndTextWindow)
{
	const ColumnCase &c = GetParam();
	EditorFixture f(10);
	Play(f.e, c.Steps);
	EXPECT_EQ(f.e.CaretPos, c.Caret);
	EXPECT_EQ(f.e.CaretColumn, c.Column);
	EXPECT_EQ(f.e.WindowText(), c.Window);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditorColumns,
    ::testing::Values(ColumnCase { "FitsInWindow", Typed("abcdefghij"), 10, 10, "abcdefghij" },
        // Passing the right edge scrolls so that the caret stands 3 columns from it.
        ColumnCase { "ScrollsAtRightEdge", Typed("abcdefghijk"), 11, 7, "efghijk" },
        ColumnCase { "KeepsCreepingToTheEdge", Typed("abcdefghijklmn"), 14, 10, "efghijklmn" },
        // With a two-byte character in the way the caret stands 4 columns from the edge.
        ColumnCase { "ScrollsOverBig5", Typed("abcde" + Zhong + "fghi"), 11, 6, Zhong + "fghi" },
        ColumnCase { "HomeShowsStart", Typed("abcdefghijklmno") + Key(platform::VK_HOME), 0, 0, "abcdefghij" },
        ColumnCase { "EndShowsEnd", Typed("abcdefghijklmno") + Key(platform::VK_HOME) + Key(platform::VK_END), 15, 10,
            "fghijklmno" },
        // End never cuts a two-byte character at the window's left edge.
        ColumnCase { "EndKeepsPairWhole",
            Typed("ab" + Zhong + "efghijklm") + Key(platform::VK_HOME) + Key(platform::VK_END), 13, 9, "efghijklm" },
        // A window of two-byte characters never ends in half a character.
        ColumnCase { "WindowEndsOnWholeChar",
            Typed("a" + Zhong + Zhong + Zhong + Zhong + Zhong) + Key(platform::VK_HOME), 0, 0,
            "a" + Zhong + Zhong + Zhong + Zhong },
        ColumnCase { "LeftPastWindowStartScrollsBack",
            Typed("abcdefghijklmno") + Key(platform::VK_END) + Key(platform::VK_HOME) + Key(platform::VK_END)
                + std::vector<Step>(10, { true, platform::VK_LEFT, 0 }) + Key(platform::VK_LEFT),
            4, 4, "abcdefghij" },
        // A window scrolled back to a trail byte: stepping left over the two-byte character
        // scrolls again instead of putting the caret left of the field (column -1).
        ColumnCase { "ColumnNeverFallsLeftOfTheField",
            Typed("abcdefgh" + Zhong + "xy0123456789") + Key(platform::VK_HOME) + Key(platform::VK_END)
                + std::vector<Step>(13, { true, platform::VK_LEFT, 0 }),
            8, 1, "h" + Zhong + "xy01234" }),
    [](const ::testing::TestParamInfo<ColumnCase> &info) { return std::string(info.param.Name); });

TEST(Editor, RightAlignedDigitsGrowFromTheRightEdge)
{
	EditorFixture f(10);
	f.e.SetAlignment(2);
	f.e.SetCharFilter(1);
	Play(f.e, Typed("123"));
	EXPECT_EQ(f.e.Text, "123");
	EXPECT_EQ(f.e.CaretColumn, 10);
	EXPECT_EQ(f.e.WindowText(), "123");
	EXPECT_EQ(f.e.CaretX(), f.e.TextX);
	Play(f.e, Key(platform::VK_BACK));
	EXPECT_EQ(f.e.Text, "12");
	EXPECT_EQ(f.e.CaretPos, 2);
}

TEST(Editor, ChatBarTreatsEmoticonCodesAsUnits)
{
	ChatBarHost host;
	SetTalkUiHost(&host);
	EditorFixture f(20);
	host.chatEditor = &f.e;
	Play(f.e, Typed("ab:)"));
	// Left jumps over the whole code; Backspace at the very end removes one byte.
	Play(f.e, Key(platform::VK_LEFT));
	EXPECT_EQ(f.e.CaretPos, 2);
	Play(f.e, Key(platform::VK_END) + Key(platform::VK_BACK));
	EXPECT_EQ(f.e.Text, "ab:");
	// Before the code, Right jumps over it and Delete removes one byte at a time.
	Play(f.e, Typed(")c") + Key(platform::VK_HOME) + Key(platform::VK_RIGHT) + Key(platform::VK_RIGHT));
	Play(f.e, Key(platform::VK_RIGHT));
	EXPECT_EQ(f.e.CaretPos, 4);
	Play(f.e, Key(platform::VK_LEFT) + Key(platform::VK_DELETE));
	EXPECT_EQ(f.e.Text, "ab)c");
	// In the middle Backspace removes a code whole; the window shows blanks under it.
	Play(f.e, Key(platform::VK_HOME) + Typed(":)") + Key(platform::VK_BACK));
	EXPECT_EQ(f.e.Text, "ab)c");
	Play(f.e, Key(platform::VK_HOME) + Typed("XD"));
	EXPECT_EQ(f.e.WindowText(), "  ab)c");
	SetTalkUiHost(nullptr);
}

TEST(Editor, OtherEditorsStepOneCharacter)
{
	EditorFixture f(20);
	Play(f.e, Typed("ab:)") + Key(platform::VK_LEFT));
	EXPECT_EQ(f.e.CaretPos, 3);
	EXPECT_EQ(f.e.WindowText(), "ab:)");
}

TEST(Editor, EventsFireOnTheirKeys)
{
	EditorFixture f;
	int changes = 0, enters = 0, tabs = 0, pages = 0;
	f.e.OnChange = [&] { ++changes; };
	f.e.OnEnter = [&] { ++enters; };
	f.e.OnTab = [&] { ++tabs; };
	f.e.OnPageUp = [&] { ++pages; };
	f.e.OnPageDown = [&] { pages += 10; };
	Play(f.e, Typed("a" + Zhong)); // two insertions
	Play(f.e, Key(platform::VK_BACK) + Key(platform::VK_LEFT) + Key(platform::VK_DELETE)); // keys fire no change
	Play(f.e, Typed("\x08")); // a Backspace character does
	Play(f.e, Key(platform::VK_RETURN) + Key(platform::VK_PRIOR) + Key(platform::VK_NEXT));
	std::uint16_t tab = platform::VK_TAB;
	f.e.KeyUp(tab, 0);
	f.e.Visible = false;
	f.e.KeyUp(tab, 0);
	EXPECT_EQ(changes, 3);
	EXPECT_EQ(enters, 1);
	EXPECT_EQ(pages, 11);
	EXPECT_EQ(tabs, 1);
}

TEST(Editor, ReadOnlyTakesNoInputButSetTextWorks)
{
	EditorFixture f;
	Play(f.e, Typed("ab"));
	f.e.ReadOnly = true;
	Play(f.e, Typed("c") + Key(platform::VK_BACK) + Key(platform::VK_HOME));
	EXPECT_EQ(f.e.Text, "ab");
	EXPECT_EQ(f.e.CaretPos, 2);
	f.e.SetText("xyz" + Zhong);
	EXPECT_EQ(f.e.Text, "xyz" + Zhong);
	EXPECT_EQ(f.e.TextLength, 5);
	EXPECT_EQ(f.e.CaretPos, 2) << "the caret stays where it was";
	f.e.ReadOnly = false;
	f.e.SetText("hello");
	EXPECT_EQ(f.e.CaretPos, 5);
}

TEST(Editor, PasteGoesThroughTheFiltersAndSwallowsTheControlChar)
{
	EditorFixture f;
	platform::SetClipboardText("ab1" + Zhong + "c");
	Play(f.e, Key('V', platform::ssCtrl) + Typed("\x16"));
	EXPECT_EQ(f.e.Text, "") << "paste is off by default; the Ctrl+V character is dropped too";
	f.e.PasteAllowed = true;
	f.e.ClassText = "IDField";
	Play(f.e, Key('V', platform::ssCtrl) + Typed("\x16"));
	EXPECT_EQ(f.e.Text, "AB1" + Zhong + "C");
	f.e.Clear();
	f.e.SetCharFilter(1);
	Play(f.e, Key('V', platform::ssCtrl));
	EXPECT_EQ(f.e.Text, "1");
	EXPECT_TRUE(platform::ClipboardHasText());
	f.e.PasswordMode = true;
	Play(f.e, Key('V', platform::ssCtrl));
	EXPECT_EQ(f.e.Text, "11");
	EXPECT_FALSE(platform::ClipboardHasText()) << "pasting into a password field empties the clipboard";
	Play(f.e, Key('V', platform::ssCtrl | platform::ssShift) + Typed("2"));
	EXPECT_EQ(f.e.Text, "112") << "only Ctrl alone pastes; the next key clears the swallow";
}

TEST(Editor, PasswordShowsOneStarPerByteOfTheWholeText)
{
	EditorFixture f(3);
	f.e.PasswordMode = true;
	Play(f.e, Typed("ab" + Zhong + "c"));
	f.e.Draw();
	EXPECT_EQ(f.e.StarText, "*****");
}

TEST(Editor, CaretBlinksOnlyWhileFocused)
{
	EditorFixture f;
	TJarvo_HInputDevice router;
	SetFrameTime(1000);
	f.e.MouseDown(0, 1, 1);
	EXPECT_TRUE(f.e.CaretVisible);
	router.SetFocus(&f.e);
	f.e.Paint(router);
	EXPECT_TRUE(f.e.Focused);
	SetFrameTime(1300);
	f.e.Draw();
	EXPECT_TRUE(f.e.CaretVisible) << "300 ms is not yet past";
	SetFrameTime(1301);
	f.e.Draw();
	EXPECT_FALSE(f.e.CaretVisible);
	router.SetFocus(nullptr);
	f.e.Paint(router);
	SetFrameTime(5000);
	f.e.Draw();
	EXPECT_FALSE(f.e.Focused);
	EXPECT_FALSE(f.e.CaretVisible) << "an editor without the focus does not blink";
	// A read-only editor keeps its focus flag frozen.
	f.e.ReadOnly = true;
	router.SetFocus(&f.e);
	f.e.Paint(router);
	EXPECT_FALSE(f.e.Focused);
	SetFrameTime(0);
}

TEST(Editor, TextSetDirectlyByAWindowIsFollowed)
{
	EditorFixture f;
	Play(f.e, Typed("hello"));
	f.e.Text = "x"; // as a window clearing its field by hand
	Play(f.e, Typed("y") + Key(platform::VK_BACK) + Key(platform::VK_BACK) + Key(platform::VK_BACK));
	EXPECT_EQ(f.e.Text, "");
	EXPECT_EQ(f.e.CaretPos, 0);
}

TEST(Editor, RouterDeliversTypedBytesToTheFocusedEditor)
{
	EditorFixture f;
	TJarvo_HInputDevice router;
	router.SetFocus(&f.e);
	for (char c : "x" + Zhong)
		router.KeyPress(static_cast<std::uint8_t>(c));
	EXPECT_EQ(f.e.Text, "x" + Zhong);
}

} // namespace
} // namespace orvel

namespace orvel {
namespace {

// A click on a window's text box must give it the focus whether or not the box has a
// picture; a box with a picture still answers by its pixels.
class EditorClickTest : public uitest::UiFrameTest {};

TEST_F(EditorClickTest, BoxWithoutPictureIsHitByItsRectangle)
{
	enum class Pic { None, Opaque, Clear };
	struct Case {
		Pic pic;
		bool pixelTest, rule;
		bool focused, pixelTestAfter;
	};
	const Case cases[] = {
		{ Pic::None, true, false, false, true }, // the fault: nothing to ask, never hit
		{ Pic::None, true, true, true, false },
		{ Pic::None, false, true, true, false },
		{ Pic::Opaque, true, true, true, true },
		{ Pic::Clear, true, true, false, true }, // a picture keeps its pixel test
		{ Pic::Clear, false, true, true, false },
	};
	SolidPic("boxOpaque", 80, 20, uitest::Red);
	SolidPic("boxClear", 80, 20, uitest::Clear);
	for (const Case &c : cases) {
		auto *w = AddWindow<TJarvo_Form>();
		w->Setup("", 100, 100, 300, 200);
		w->PixelHitTest = false;
		w->Show();
		auto *e = Make<TJarvo_Editor>(w);
		e->Setup(c.pic == Pic::None ? "" : c.pic == Pic::Opaque ? "boxOpaque" : "boxClear", 10, 10, 80, 20, true, 0, 0,
		         80, 20);
		e->PixelHitTest = c.pixelTest;
		if (c.rule) HitByRectWithoutPicture(*e);
		EXPECT_EQ(e->PixelHitTest, c.pixelTestAfter);
		Frame(); // the picture is looked up when first drawn
		ClickAt(150, 120);
		EXPECT_EQ(router.FFocusedObject == e, c.focused)
		    << static_cast<int>(c.pic) << " " << c.pixelTest << " " << c.rule;
		router.SetFocus(nullptr);
		handler.RemoveWindow(w);
		delete w;
	}
}

} // namespace
} // namespace orvel
