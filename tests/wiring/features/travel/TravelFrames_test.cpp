// The travel unit's framed windows as the running client draws them: the recorded-point
// window and the destination list show their pictures as they stand, corners and edges in
// place; the calculator and the developer panel stretch the 223 x 223 part of their module
// picture over their size, the corners kept and the edges and the middle repeated.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/travel/Elko_Menu.h"
#include "features/travel/Elko_Tools.h"
#include "gfx/Kilpa_texmgr.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureBmp.h"

namespace orvel {
namespace {

// Every pixel of a frame picture tells its column (low nine bits, never 0, which is the
// colour key) and its row (the top seven bits).
std::uint16_t FramePixel(int x, int y) { return static_cast<std::uint16_t>(((x + 1) & 0x1FF) | ((y & 0x7F) << 9)); }

std::string FramePicture(int w, int h)
{
	std::vector<std::uint16_t> pixels;
	for (int y = 0; y < h; ++y)
		for (int x = 0; x < w; ++x)
			pixels.push_back(FramePixel(x, y));
	return test::BmpFile16(w, h, pixels);
}

class TravelFrameTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		for (const auto &[name, w, h] : { Pic { "GPS_Form", 340, 300 }, Pic { "GPS_Form2", 333, 294 },
		         Pic { "form_module_1", 223, 223 } })
			dir.Write("menu/skins/default/" + std::string(name) + ".bmp", FramePicture(w, h));
		Create(&loader);
	}
	struct Pic {
		const char *name;
		int w, h;
	};
	TStartupLoader loader;
};

TEST_F(TravelFrameTest, BordersSitWhereTheWindowsPutThem)
{
	// Along a row near the top and down a column near the left edge: the window's offset
	// and the picture's column (or row) that shows there.
	struct Point {
		int at, pic;
	};
	struct Inner {
		int x, y, picX, picY;
	};
	struct Case {
		const char *what;
		TJarvo_Form *window;
		int row, column; // the offsets the two scans keep
		std::vector<Point> across, down;
		std::vector<Inner> middle;
	};
	const Case cases[] = {
		// Pictures of the window's own size: every piece stands where the picture has it.
		{ "recorded points", GPSForm, 5, 10, { { 0, 0 }, { 74, 74 }, { 75, 75 }, { 259, 259 }, { 260, 260 }, { 339, 339 } },
		    { { 0, 0 }, { 89, 89 }, { 90, 90 }, { 246, 246 }, { 247, 247 }, { 299, 299 } },
		    { { 150, 150, 150, 150 } } },
		{ "destination list", GPS2Form, 5, 10,
		    { { 0, 0 }, { 74, 74 }, { 75, 75 }, { 252, 252 }, { 253, 253 }, { 332, 332 } },
		    { { 0, 0 }, { 89, 89 }, { 90, 90 }, { 240, 240 }, { 241, 241 }, { 293, 293 } },
		    { { 150, 150, 150, 150 } } },
		// 300 x 300 from the 223 x 223 part: the 68-wide top edge twice and 9 columns of it,
		// the right corner from column 143; the 80-high left edge once and 77 rows of it,
		// the bottom corner from row 170.
		{ "calculator", Elko_Compute, 20, 10,
		    { { 0, 0 }, { 74, 74 }, { 75, 75 }, { 142, 142 }, { 143, 75 }, { 211, 75 }, { 219, 83 }, { 220, 143 },
		        { 299, 222 } },
		    { { 0, 0 }, { 89, 89 }, { 90, 90 }, { 169, 169 }, { 170, 90 }, { 246, 166 }, { 247, 170 },
		        { 299, 222 } },
		    { { 150, 180, 82, 100 }, { 215, 200, 79, 120 } } },
		// 220 x 220, narrower than the part: 65 columns and 77 rows of the edges, then the
		// right and bottom corners.
		{ "developer panel", Elko_TestForm1, 20, 10,
		    { { 0, 0 }, { 74, 74 }, { 75, 75 }, { 139, 139 }, { 140, 143 }, { 219, 222 } },
		    { { 0, 0 }, { 89, 89 }, { 90, 90 }, { 166, 166 }, { 167, 170 }, { 219, 222 } },
		    { { 100, 100, 100, 100 }, { 139, 166, 139, 166 } } },
	};
	const std::int32_t pitch = form->PicCache->ScreenWidth();
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		ASSERT_NE(c.window, nullptr);
		std::fill(form->BackBuffer.begin(), form->BackBuffer.end(), std::uint16_t { 0 });
		c.window->Visible = true;
		c.window->Draw();
		c.window->Visible = false;
		const auto shown = [&](int dx, int dy) {
			return form->BackBuffer[static_cast<std::size_t>((c.window->Top + dy) * pitch + c.window->Left + dx)];
		};
		for (const Point &p : c.across)
			EXPECT_EQ(shown(p.at, c.row), FramePixel(p.pic, c.row)) << "column " << p.at;
		for (const Point &p : c.down)
			EXPECT_EQ(shown(c.column, p.at), FramePixel(c.column, p.pic)) << "row " << p.at;
		for (const Inner &p : c.middle)
			EXPECT_EQ(shown(p.x, p.y), FramePixel(p.picX, p.picY)) << p.x << ", " << p.y;
	}
}

} // namespace
} // namespace orvel
