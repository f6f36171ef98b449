// The hair and skin colour window: the values taken from the look digits by mode, the
// buttons' bounds, the copy wearing the values, the turn timing, the 23/38 request, and
// its drawn places read off the back buffer.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "ActorsTestSupport.h"
#include "actors/Kestu_Player.h"
#include "actors/hairdye_Form1.h"
#include "gfx/DigitFonts.h"
#include "gfx/FontTestFolder.h"
#include "gfx/Kilpa_Chinese.h"
#include "net/Kestu_Connect_Send_Services.h"
#include "platform/Clock.h"

namespace orvel::test {
namespace {

// The item-service family as the shell answers it: the colour window's dye request.
class DyeState final : public net::ItemServiceSendState {
public:
	std::string CompoundBody() override { return {}; }
	net::MakeRequest MakeFields() override { return {}; }
	net::DyeFields DyeWindowFields() override
	{
		net::DyeFields f;
		f.bodyless = HairDyeSending();
		return f;
	}
	net::ItemToolFields TakeRepairFields() override { return {}; }
	net::PlierFields TakePlierWindowFields() override { return {}; }
	std::string EnhanceRequest() override { return {}; }
	net::ItemToolFields TakeEnhanceRecoverFields() override { return {}; }
	net::PotentialFields PotentialWindowFields() override { return {}; }
	net::PotentialRestoreFields PotentialRestoreWindowFields() override { return {}; }
	net::SewingFields SewingKitFields() override { return {}; }
	std::string PackingRequest() override { return {}; }
	std::string OvenRequest() override { return {}; }
	std::string WasherRequest() override { return {}; }
	std::string BalanceRequest() override { return {}; }
	std::string CopyRequest() override { return {}; }
	std::string RestoreRequest() override { return {}; }
	std::string BodyOffRequest() override { return {}; }
	net::ForageFields ForageWindowFields() override { return {}; }
	net::ItemToolFields ReferMaterialFields() override { return {}; }
};

class HairDyeTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SetClock(&clock);
		scene.connect.Sources().itemService = &dye;
		for (std::size_t i = 0; i < 9; ++i)
			scene.player->PartColour2[i] = static_cast<std::uint8_t>(i);
		scene.player->PartColour2[5] = 12; // a digit past 9
	}
	void TearDown() override { platform::SetClock(nullptr); }
	platform::FakeClock clock { 5000 };
	ActorsScene scene;
	DyeState dye;
	Thairdye_Form1 window;
};

TEST_F(HairDyeTest, ValuesByModeAndTheirBounds)
{
	window.DyeMode = DyeModeHair;
	window.Show();
	EXPECT_EQ(window.ColourValue, (std::array<std::int32_t, 4> { 0, 3, 4, 12 }));
	window.ValueUpClick(3); // 13 -> 9
	EXPECT_EQ(window.ColourValue[3], 9);
	window.ValueDownClick(1);
	window.ValueDownClick(1);
	window.ValueDownClick(1);
	window.ValueDownClick(1); // 3 -> 2 -> 1 -> 0 -> 0
	EXPECT_EQ(window.ColourValue[1], 0);
	// The copy wears them; the player keeps its own look.
	EXPECT_EQ(window.SmallFigure->PartColour2[3], 0);
	EXPECT_EQ(window.SmallFigure->PartColour2[5], 9);
	EXPECT_EQ(scene.player->PartColour2[3], 3);
	// Skin takes digits 6 to 8; another mode moves the bars only.
	window.DyeMode = DyeModeSkin;
	window.Show();
	EXPECT_EQ(window.ColourValue, (std::array<std::int32_t, 4> { 0, 6, 7, 8 }));
	window.DyeMode = 0;
	window.Show();
	window.ValueUpClick(2);
	EXPECT_EQ(window.ColourValue[2], 8);
	EXPECT_EQ(window.SmallFigure->PartColour2[7], 7);
	EXPECT_EQ(window.TitleIcon, -1);
	// The bars: 1 pixel for 0, 109 for 9.
	EXPECT_EQ(Thairdye_Form1::BarWidth(0), 1);
	EXPECT_EQ(Thairdye_Form1::BarWidth(9), 109);
	EXPECT_EQ(Thairdye_Form1::BarWidth(4), 49);
}

// The window's figure is the player's preview copy: its place and worn items, without the
// forge levels that would light a grade glow, and without the player's attributes.
TEST_F(HairDyeTest, TheFigureIsThePlayersPreviewCopy)
{
	scene.player->MapX = 120;
	scene.player->MapY = 340;
	scene.player->MaxHp = 900;
	TEquip &worn = scene.player->EquipSlotAt(4);
	worn.ItemId = 812;
	worn.ForgeLevel = 9;
	window.DyeMode = DyeModeHair;
	window.Show();
	const THuman &figure = *window.SmallFigure;
	EXPECT_EQ((std::array<std::int32_t, 2> { figure.MapX, figure.MapY }), (std::array<std::int32_t, 2> { 120, 340 }));
	EXPECT_EQ(figure.EquipSlotAt(4).ItemId, 812);
	EXPECT_EQ(figure.EquipSlotAt(4).ForgeLevel, 0);
	EXPECT_EQ(figure.MaxHp, 0);
}

TEST_F(HairDyeTest, TheFigureTurnsAtMostEvery200Ms)
{
	EXPECT_TRUE(window.TurnDue(200)); // the first check after creation
	clock.Advance(200);
	EXPECT_FALSE(window.TurnDue(200));
	clock.Advance(1);
	EXPECT_TRUE(window.TurnDue(200));
	EXPECT_FALSE(window.TurnDue(200));
}

TEST_F(HairDyeTest, OkSendsAnEmptyConfirmation)
{
	window.DyeMode = DyeModeSkin;
	window.Show();
	window.ValueUpClick(1);
	window.OkClick();
	EXPECT_FALSE(window.Visible);
	EXPECT_EQ(scene.SentHex(), std::vector<std::string> { "17 26" }) << "the values tried are not sent";
	// Nothing changed still sends; outside the window's send it says it sends nothing.
	window.Show();
	window.OkClick();
	EXPECT_EQ(scene.SentHex(), (std::vector<std::string> { "17 26", "17 26" }));
	EXPECT_FALSE(HairDyeSending());
	// Cancel sends nothing.
	window.Show();
	window.CloseClick();
	EXPECT_EQ(scene.SentHex().size(), 2u);
}

TEST_F(HairDyeTest, ZoomSwapsItsButton)
{
	EXPECT_EQ(window.Zoomed, 1);
	window.ZoomClick();
	EXPECT_EQ(window.Zoomed, 0);
	EXPECT_EQ(window.ZoomButton->PicName, "btn_ZoomIn");
	window.ZoomClick();
	EXPECT_EQ(window.ZoomButton->PicName, "btn_ZoomOut");
}

// The window at the screen's top-left corner over one back buffer: its pictures, the digit
// font of the level and the figures' sprite sets each of a colour of their own.
class HairDyeDrawTest : public ActorsTest {
protected:
	static constexpr std::int32_t kWidth = 260, kHeight = 330;
	class ScreenWorld final : public RecordingWorld {
	public:
		SurfaceView BackBuffer() override { return { bits, kWidth, kHeight, kWidth * 2 }; }
		std::uint16_t *bits = nullptr;
	};
	void SetUp() override
	{
		ActorsTest::SetUp();
		screen.bits = pics.Bits();
		SetActorWorld(&screen);

		FixtureSpriteSet bodies;
		bodies.Actions.resize(2);
		bodies.Actions[1] = FrameFigure(kBody, 10, 30);
		WriteSpriteFiles(dir, "004", bodies);
		FixtureSpriteSet portraits; // first picture 4601: action 4601 + the look value
		portraits.Actions.resize(3);
		portraits.Actions[2] = FrameFigure(kPortrait, 10, 30);
		WriteSpriteFiles(dir, "004f", portraits);
		MakeCatalogue();

		Add("Icon_LV", testkit::SolidBmp(16, 12, kLevelIcon));
		Add("btn_Element2", testkit::PatternBmp(28, 84, 1));
		Add("form_NewRole_2", testkit::PatternBmp(200, 150, 3));
		Add("icon_05", testkit::SolidBmp(120, 16, kBars[0]));
		Add("icon_06", testkit::SolidBmp(120, 16, kBars[1]));
		Add("icon_07", testkit::SolidBmp(120, 16, kBars[2]));
		Add("Num_Level", testkit::SolidBmp(8, 100, kDigits));
		keptFont = DigitFonts[6];
		DigitFonts[6] = { cache.GetPicIndex("Num_Level"), 8, 10 };

		player->Id = 3;
		player->Level = 7;
		player->Element = 2;
		player->BodyType = 3;
		player->FigureNo = 1;
		player->NpcLookByte = 2;
		player->MoveMode = 1; // the figure at its full size
		player->PartColour2[3] = 0;
		player->PartColour2[4] = 4;
		player->PartColour2[5] = 9;
		player->Name = "AB";
		window = std::make_unique<Thairdye_Form1>();
		window->Left = 0;
		window->Top = 0;
		window->DyeMode = DyeModeHair;
		window->Show();
	}
	void TearDown() override
	{
		SetDrawFontInstance(nullptr);
		window.reset();
		DigitFonts[6] = keptFont;
		ActorsTest::TearDown();
	}
	void Add(const std::string &name, const std::string &bmp)
	{
		dir.Write("pic/" + name + ".bmp", bmp);
		cache.LoadPicFile("pic\\", name, 0, true);
	}
	void Draw()
	{
		std::fill(control.screen.begin(), control.screen.end(), testkit::Untouched);
		window->Draw();
	}
	std::uint16_t At(std::int32_t x, std::int32_t y) const
	{
		return control.screen[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
	}

	// Named in full: a test of the same build unit has an Rgb of its own.
	static constexpr test::Rgb kBody { 200, 64, 40 }, kPortrait { 40, 200, 64 }, kLevelIcon { 240, 200, 80 },
	    kDigits { 248, 248, 160 };
	static constexpr test::Rgb kBars[3] = { { 64, 64, 200 }, { 160, 120, 40 }, { 120, 40, 160 } };
	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
	ScreenWorld screen;
	ScreenCache pics { kWidth, kHeight };
	testkit::FakeDrawControl &control = pics.control;
	TJarvo_CachePicDB &cache = pics.cache;
	TDigitFont keptFont;
	std::unique_ptr<Thairdye_Form1> window;
	test::FontTestFolder fonts; // a dot for every glyph
	std::unique_ptr<TDrawFont> font;
};

// The name in the box from (20, 40), the level icon and number, the element icon's part,
// the three rails and the three bars as wide as their values.
TEST_F(HairDyeDrawTest, TheNameIconsRailsAndBarsStandInTheirPlaces)
{
	// The font's files sit in a folder of their own; everything else is read already.
	font = fonts.Load();
	font->SetTarget(kWidth, kHeight, pics.Bits());
	SetDrawFontInstance(font.get());
	const auto nameDots = [this] {
		int dots = 0;
		for (std::int32_t y = 0; y < 64; ++y) // above the icons
			for (std::int32_t x = 0; x < kWidth; ++x)
				if (At(x, y) != testkit::Untouched) {
					EXPECT_TRUE(x >= 20 && x < 170 && y >= 40 && y < 60) << x << ", " << y;
					++dots;
				}
		return dots;
	};
	Draw();
	EXPECT_EQ(nameDots(), 2) << "a dot for each letter";
	EXPECT_EQ(At(20, 66), FrameRgb565(kLevelIcon));
	EXPECT_EQ(At(35, 77), FrameRgb565(kLevelIcon));
	EXPECT_EQ(At(40, 66), FrameRgb565(kDigits)) << "the level";
	EXPECT_EQ(At(39, 66), testkit::Untouched);
	// The element icon: its part from (0, 56), 28 by 28.
	EXPECT_EQ(At(165, 64), testkit::PatternPixel(0, 56, 1));
	EXPECT_EQ(At(192, 91), testkit::PatternPixel(27, 83, 1));
	EXPECT_EQ(At(165, 92), testkit::Untouched);
	EXPECT_EQ(At(164, 64), testkit::Untouched);
	struct Row {
		std::int32_t y, width; // the bar's top and its width for values 0, 4, 9
	} const rows[] = { { 240, 1 }, { 270, 49 }, { 300, 109 } };
	for (int r = 0; r < 3; ++r) {
		SCOPED_TRACE(r + 1);
		const Row &row = rows[r];
		// The rail: the part from (79, 122), 117 by 24, four pixels above the bar.
		EXPECT_EQ(At(69, row.y - 4), testkit::PatternPixel(79, 122, 3));
		EXPECT_EQ(At(185, row.y + 19), testkit::PatternPixel(195, 145, 3));
		EXPECT_EQ(At(72, row.y), FrameRgb565(kBars[r]));
		EXPECT_EQ(At(71 + row.width, row.y + 15), FrameRgb565(kBars[r]));
		EXPECT_EQ(At(72 + row.width, row.y), testkit::PatternPixel(82 + row.width, 126, 3)) << "the rail past the bar";
	}
	// A plus moves the bar.
	window->ValueUpClick(1);
	Draw();
	EXPECT_EQ(At(84, 240), FrameRgb565(kBars[0]));
	// Element 0 draws no icon; a figure without a name, no text.
	window->SmallFigure->Element = 0;
	window->SmallFigure->Name.clear();
	Draw();
	EXPECT_EQ(At(165, 64), testkit::Untouched);
	EXPECT_EQ(nameDots(), 0);
}

// Zoomed, the portrait of the look value stands at (125, 160); otherwise the small figure
// at (120, 160), turning while the pointer lies on it. Both 10 by 30 pictures stand on
// the sprites' foot line, 18 pixels above the point. A body type without a portrait set
// shows no figure when zoomed.
TEST_F(HairDyeDrawTest, ThePortraitOrTheSmallTurningFigure)
{
	Draw();
	EXPECT_EQ(At(129, 141), FrameRgb565(kPortrait));
	EXPECT_EQ(At(120, 112), FrameRgb565(kPortrait));
	EXPECT_EQ(At(119, 130), testkit::Untouched);
	window->ZoomClick();
	Draw();
	EXPECT_EQ(At(115, 112), FrameRgb565(kBody));
	EXPECT_EQ(At(124, 141), FrameRgb565(kBody));
	EXPECT_EQ(At(128, 130), testkit::Untouched);
	EXPECT_EQ(window->SmallFigure->MapX, 120);
	EXPECT_EQ(window->SmallFigure->MapY, 160);
	// The pointer on it turns it a facing on, 0 to 7, at most every 200 ms.
	THuman &small = *window->SmallFigure;
	small.Motion = 0;
	const auto drawPointed = [&] {
		small.PointerOver = 1;
		Draw();
		return small.Motion;
	};
	EXPECT_EQ(drawPointed(), 7);
	EXPECT_EQ(drawPointed(), 7);
	clock.Advance(201);
	EXPECT_EQ(drawPointed(), 6);
	clock.Advance(201);
	small.PointerOver = 0;
	Draw();
	EXPECT_EQ(small.Motion, 6) << "not while the pointer is away";
	// Zoomed with body type 1: no figure.
	window->ZoomClick();
	small.BodyType = 1;
	Draw();
	for (std::int32_t x = 110; x < 135; ++x)
		EXPECT_EQ(At(x, 130), testkit::Untouched) << x;
}

} // namespace
} // namespace orvel::test
