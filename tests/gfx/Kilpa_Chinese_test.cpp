// The text entry points: the minimised and empty-text gates, the style rules of each
// entry, the missing font instance, and the locale tests.
#include <gtest/gtest.h>

#include "gfx/FontTestFolder.h"
#include "gfx/Kilpa_Chinese.h"
#include "platform/AppState.h"

namespace orvel {
namespace {

using test::Canvas;

using test::kTextRed;
using test::kTextRed565;
using test::kTextWhite;

class TextEntryPoints : public ::testing::Test {
protected:
	void SetUp() override
	{
		font_ = fonts_.Load();
		font_->SetTarget(target_.W, target_.H, target_.Bits());
		SetDrawFontInstance(font_.get());
	}
	void TearDown() override
	{
		SetDrawFontInstance(nullptr);
		platform::SetAppMinimised(false);
	}
	int CountOf(std::uint16_t value) const
	{
		int n = 0;
		for (std::uint16_t p : target_.Px)
			n += p == value ? 1 : 0;
		return n;
	}

	test::FontTestFolder fonts_;
	std::unique_ptr<TDrawFont> font_;
	Canvas target_ { 60, 40 };
};

TEST_F(TextEntryPoints, MinimisedDrawsNothingAndTouchesNoCache)
{
	platform::SetAppMinimised(true);
	TKilpa_Chinese::DrawTextBox(10, 10, 0, kTextWhite, 0, 100, 16, "AB");
	TKilpa_Chinese::DrawTextLine(10, 10, 5, kTextWhite, kTextRed, 157, 18, "AB");
	TKilpa_Chinese::DrawBigText(10, 10, 5, kTextWhite, kTextRed, 100, 24, "AB");
	TKilpa_Chinese::DrawTextScrolled(10, 10, 0, kTextWhite, 0, 100, 16, "AB", 0);
	EXPECT_EQ(font_->RenderedCellCount(), 0);
	EXPECT_EQ(target_.CountNot(0), 0);
}

TEST_F(TextEntryPoints, EmptyTextDrawsNoBox)
{
	TKilpa_Chinese::DrawTextBox(10, 10, 5, kTextWhite, kTextRed, 100, 16, "");
	TKilpa_Chinese::DrawTextLine(10, 10, 5, kTextWhite, kTextRed, 157, 18, "");
	TKilpa_Chinese::DrawBigText(10, 10, 5, kTextWhite, kTextRed, 100, 24, "");
	EXPECT_EQ(target_.CountNot(0), 0);
}

TEST_F(TextEntryPoints, BoxTextDrawsAnOutlineAsAShadow)
{
	TKilpa_Chinese::DrawTextBox(10, 10, 2, kTextWhite, kTextRed, 100, 16, "A");
	EXPECT_EQ(CountOf(kTextRed565), 2);
	EXPECT_EQ(target_.At(11, 11), kTextRed565);
	EXPECT_EQ(target_.At(10, 11), kTextRed565);

	std::fill(target_.Px.begin(), target_.Px.end(), 0);
	TKilpa_Chinese::DrawTextScrolled(10, 10, 2, kTextWhite, kTextRed, 100, 16, "A", 0);
	EXPECT_EQ(CountOf(kTextRed565), 2);
}

TEST_F(TextEntryPoints, LineTextKeepsTheOutline)
{
	TKilpa_Chinese::DrawTextLine(10, 10, 2, kTextWhite, kTextRed, 157, 18, "a");
	EXPECT_EQ(CountOf(kTextRed565), 8);
}

TEST_F(TextEntryPoints, BigTextForwardsAndMediumTextDrawsNothing)
{
	TKilpa_Chinese::DrawMediumText(10, 10, 0, kTextWhite, 0, 157, 18, "AB");
	EXPECT_EQ(target_.CountNot(0), 0);
	TKilpa_Chinese::DrawBigText(10, 10, 3, kTextWhite, 0, 176, 24, "AB");
	EXPECT_EQ(target_.CountNot(0), 2);
}

TEST_F(TextEntryPoints, StylesOutOfRangeDrawNothing)
{
	TKilpa_Chinese::DrawTextBox(10, 10, 256, kTextWhite, kTextRed, 100, 16, "A");
	TKilpa_Chinese::DrawTextBox(10, 10, -1, kTextWhite, kTextRed, 100, 16, "A");
	EXPECT_EQ(target_.CountNot(0), 0);
}

TEST_F(TextEntryPoints, WithoutAFontNothingIsDrawn)
{
	SetDrawFontInstance(nullptr);
	TKilpa_Chinese::DrawTextBox(10, 10, 0, kTextWhite, 0, 100, 16, "A");
	TKilpa_Chinese::DrawTextLine(10, 10, 0, kTextWhite, 0, 157, 18, "A");
	TKilpa_Chinese::InitFont();
	TKilpa_Chinese::FreeFontObjects();
	EXPECT_EQ(target_.CountNot(0), 0);
}

TEST(ChineseLocale, NamesOfLocales)
{
	struct Case {
		const char *Name;
		bool Chinese, Simplified;
	};
	const Case cases[] = {
		{ "zh_CN.UTF-8", true, true },
		{ "zh_SG", true, true },
		{ "zh_TW.Big5", true, false },
		{ "zh_HK.UTF-8", true, false },
		{ "ZH_cn", true, true },
		{ "zh", true, false },
		{ "en_US.UTF-8", false, false },
		{ "C", false, false },
		{ "", false, false },
		{ "zh_CN@euro", true, true },
	};
	for (const Case &c : cases) {
		EXPECT_EQ(LocaleNameIsChinese(c.Name), c.Chinese) << c.Name;
		EXPECT_EQ(LocaleNameIsSimplifiedChinese(c.Name), c.Simplified) << c.Name;
	}
	setenv("LC_ALL", "zh_TW.Big5", 1);
	EXPECT_TRUE(IsChineseLocale());
	EXPECT_FALSE(IsSimplifiedChineseLocale());
	unsetenv("LC_ALL");
}

} // namespace
} // namespace orvel
