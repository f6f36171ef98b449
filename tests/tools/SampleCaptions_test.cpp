// The sample maker's button captions: the one rule from a picture's name, the table for
// names that say nothing, and FreeType drawing at the size shown (M and W are not H).
#include "SampleCaptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "support/FixtureBmp.h"

namespace orvel::sample {
namespace {

TEST(SampleCaptions, ButtonNamesGiveTheirCaptions)
{
	const struct {
		const char *picture, *caption;
	} cases[] = {
		{ "Btn_Destroy", "Destroy" },
		{ "btn_exit_3", "Exit" },
		{ "Btn_TradePet_1", "Trade Pet" },
		{ "Btn_ToGet2", "To Get" },
		{ "btn_ok_gray", "OK" },
		{ "Btn_Cancel_s", "Cancel" },
		{ "Btn_STUnLock_g", "ST Un Lock" },
		{ "BtnSave", "Save" },
		{ "Btn_ArrowUp_1_1", "\u25B2" },
		{ "Btn_ArrowR_4", "\u25B6" },
		// The table: numbered bars, abbreviations, and pictures the client captions itself.
		{ "Btn_11", "Status" },
		{ "BTN_16", "Mall" },
		{ "Btn_8", "Mine" },
		{ "Btn_Battle_1_2", "Wait" },
		{ "Btn_Battle_12_1", "Special" },
		{ "Btn_Login_L", "Log in" },
		{ "btn_module_2", "" },
		{ "btn_Action_13", "" },
		{ "Btn_Role_2", "Self" },
		{ "btn_WayMark", "" },
		// Buttons not named "Btn_": the arcade exits, the lottery's and the tables' buttons.
		{ "Hunting_Exit_Btn", "Exit" },
		{ "MiniGame_Exit_Btn", "Exit" },
		{ "Btn_ClearN", "Clear pick" },
		{ "Btn_Lexit", "Leave" },
		{ "Btn_TDice1", "Throw" },
		{ "BiDaXiao_Xiao", "SMALL" },
		// Not a button, or nothing but numbers.
		{ "Btn_42", "" },
		{ "Form_Team_2", "" },
		{ "Btnx", "" },
	};
	for (const auto &c : cases) EXPECT_EQ(ButtonCaption(c.picture), c.caption) << c.picture;
}

constexpr const char *CaptionFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The ink mask of one caption drawn on a plain dark 3-frame button.
std::vector<bool> InkOf(const CaptionPen &pen, const char *caption, int width = 40, int frameHeight = 25)
{
	Picture24 picture { width, 3 * frameHeight, test::SolidPixels(width, 3 * frameHeight, { 40, 70, 140 }) };
	EXPECT_TRUE(CaptionButton(picture, caption, pen)) << caption;
	std::vector<bool> ink;
	for (const test::Rgb &c : picture.pixels) ink.push_back(c.r > 40);
	return ink;
}

TEST(SampleCaptions, LettersAreDrawnAtTheirSizeInEveryFrame)
{
	const CaptionPen pen(CaptionFont);
	ASSERT_TRUE(pen.Ready()) << "fonts-dejavu-core";
	const std::vector<bool> m = InkOf(pen, "M"), w = InkOf(pen, "W"), h = InkOf(pen, "H");
	EXPECT_NE(m, h);
	EXPECT_NE(w, h);
	EXPECT_NE(m, w);
	// Each state's frame carries the caption, inside its own rows.
	for (int frame = 0; frame < 3; ++frame) {
		int inked = 0;
		for (int y = frame * 25; y < frame * 25 + 25; ++y)
			for (int x = 0; x < 40; ++x) inked += m[static_cast<std::size_t>(y) * 40 + x];
		EXPECT_GT(inked, 20) << "frame " << frame;
	}
	// The caption fits the width, or it is not drawn at all.
	Picture24 narrow { 10, 75, test::SolidPixels(10, 75, { 40, 70, 140 }) };
	EXPECT_FALSE(CaptionButton(narrow, "Destroy", pen));
	EXPECT_EQ(narrow.pixels, test::SolidPixels(10, 75, { 40, 70, 140 }));
	EXPECT_FALSE(CaptionPen("/nonexistent/font.ttf").Ready());
}

// A label takes dark ink on a light plate (the status panel's yellow words, the score
// plates) and light ink on a dark window.
TEST(SampleCaptions, LabelInkStandsOffItsPlate)
{
	const CaptionPen pen(CaptionFont);
	ASSERT_TRUE(pen.Ready()) << "fonts-dejavu-core";
	for (const test::Rgb plate : { test::Rgb { 200, 170, 110 }, test::Rgb { 40, 70, 90 } }) {
		// A small plate in a dark rim, as the status panel's words are drawn.
		Picture24 picture { 30, 10, test::SolidPixels(30, 10, plate) };
		for (int y = 0; y < 10; ++y)
			for (int x = 0; x < 30; ++x)
				if (x == 0 || y == 0 || x == 29 || y == 9) picture.pixels[static_cast<std::size_t>(y) * 30 + x] = { 20, 20, 30 };
		DrawLabel(picture, { {}, { 0, 0, 30, 10 }, "Gold", TextAlign::Centre }, pen);
		const int plateLight = (plate.r * 3 + plate.g * 6 + plate.b) / 10;
		int darkest = 255, lightest = 0;
		for (int i = 0; i < 300; ++i) {
			if (i % 30 == 0 || i % 30 == 29 || i < 30 || i >= 270) continue; // the rim
			const test::Rgb &c = picture.pixels[static_cast<std::size_t>(i)];
			const int light = (c.r * 3 + c.g * 6 + c.b) / 10;
			darkest = std::min(darkest, light);
			lightest = std::max(lightest, light);
		}
		if (plateLight > 150)
			EXPECT_LT(darkest, 60) << "dark ink on the light plate";
		else
			EXPECT_GT(lightest, 180) << "light ink on the dark plate";
	}
}

TEST(SampleCaptions, ReadsBackTheBitmapsTheMakerWrites)
{
	std::vector<test::Rgb> pixels = test::SolidPixels(3, 2, { 1, 2, 3 });
	pixels[1] = { 200, 100, 50 };
	Picture24 read;
	ASSERT_TRUE(ReadBmp24(test::BmpFile24(3, 2, pixels), read));
	EXPECT_EQ(read.width, 3);
	EXPECT_EQ(read.height, 2);
	EXPECT_EQ(read.pixels, pixels);
	ASSERT_TRUE(ReadBmp24(test::BmpFile24(3, 2, pixels, { .topDown = true }), read));
	EXPECT_EQ(read.pixels, pixels);
	const std::string bytes = test::BmpFile24(3, 2, pixels);
	EXPECT_FALSE(ReadBmp24(bytes.substr(0, bytes.size() - 4), read)) << "cut short";
	EXPECT_FALSE(ReadBmp24(test::BmpFile16(2, 2, std::vector<std::uint16_t>(4)), read)) << "not 24-bit";
	EXPECT_FALSE(ReadBmp24("BM", read));
}

} // namespace
} // namespace orvel::sample
