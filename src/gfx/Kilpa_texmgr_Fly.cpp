// The picture cache (pictures subsystem): the flying view of a tiled map — a wide map
// buffer redrawn only when the view moves, optionally projected by the pixel-run table —
// and the sky band that scrolls against the player's horizontal movement.
#include <cmath>
#include <stdexcept>

#include "base/Log.h"
#include "gfx/Blit16.h"
#include "gfx/Kilpa_texmgr.h"
#include "gfx/PixelRun.h"
#include "platform/AppState.h"
#include "platform/Clock.h"

namespace orvel {

// Compares the player's view position and the screen width with those saved by the last draw, and
// skips all tile work when they match. Otherwise the tiles around the view are decoded and drawn
// into the fly map buffer, which is plotted into the view buffer for a robot or flying player. The
// view buffer, if large enough, is copied to the back buffer even when nothing moved, and the sky
// is blended over it last. Picture index, offsets and tint are not compared, so a change in them
// alone redraws no tiles.
bool TJarvo_CachePicDB::JpgViewUnchanged() const
{
	const auto [viewX, viewY] = Host().PlayerViewPosition();
	return FlyViewWidth == Host().ScreenWidth() && FlyViewX == viewX && FlyViewY == viewY;
}

void TJarvo_CachePicDB::DrawFlyingMapView(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint32_t Tint)
{
	TJarvo_JpgGrids *grids = Grids(Index);
	if (platform::IsAppMinimised() || grids == nullptr || !DestinationReady()) return;
	const std::int32_t screenWidth = Host().ScreenWidth(), screenHeight = Host().ScreenHeight();
	const auto [viewX, viewY] = Host().PlayerViewPosition();
	if (!JpgViewUnchanged()) {
		// Both sizes are divisors below, so a picture whose tile size is still zero must be raised
		// to 1 first.
		grids->TileWidth = std::max(grids->TileWidth, 1);
		grids->TileHeight = std::max(grids->TileHeight, 1);
		const std::int32_t tw = grids->TileWidth, th = grids->TileHeight;
		const TRect wide { -4 * tw, -6 * th, screenWidth * 3 / 2, screenHeight };
		// The column and row ranges are only a coarse bound; inWide makes the exact choice. With X
		// = -1000 and tw = 64 the walk starts at column 15 - 5 = 10, but column 12 (at -232) is
		// the first not left of -256.
		const std::int32_t firstColumn = std::max((-X) / tw - 5, 0);
		const std::int32_t lastColumn = std::min((-X) / tw + TilesAcross + 10, grids->Columns - 1);
		const std::int32_t firstRow = std::max((-Y) / th - 10, 0);
		const std::int32_t lastRow = std::min((-Y) / th + TilesDown + 5, grids->Rows - 1);
		const std::int32_t shiftX = static_cast<std::int32_t>(std::nearbyint(screenWidth * 0.75)) / 2;
		auto inWide = [&](std::int32_t column, std::int32_t row) {
			const std::int32_t tileX = X + column * tw, tileY = Y + row * th;
			return tileX >= wide.Left && tileX < wide.Right && tileY >= wide.Top && tileY < wide.Bottom;
		};
		try {
			DecodeJpgTiles(Index, firstColumn, lastColumn, firstRow, lastRow, Tint, inWide);
		} catch (const std::exception &e) {
			base::LogWarn(std::string("tiles left to decode one by one: ") + e.what());
		}
		for (std::int32_t column = firstColumn; column <= lastColumn; ++column) {
			for (std::int32_t row = firstRow; row <= lastRow; ++row) {
				if (!inWide(column, row)) continue;
				const std::int32_t tileX = X + column * tw, tileY = Y + row * th;
				try {
					// The test is needed even after the joint decode: that leaves a lone tile
					// undecoded, and in the reduced memory modes a later tile may have taken this
					// one's block.
					if (!grids->Grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)].Decoded)
						DecodeJpgTile(Index, column, row, Tint);
					DrawMapTile(Index, column, row, tileX + shiftX, tileY + 600);
				} catch (const std::exception &e) {
					base::LogWarn(std::string("tile skipped: ") + e.what());
				}
			}
		}
		std::span<std::uint16_t> map = Host().FlyMapBuffer();
		std::span<std::uint16_t> view = Host().FlyViewBuffer();
		if (Host().PlayerIsRobotOrFlying()) PlotPixelRuns(map, view, PixelRuns, PixelRunHeader);
	}
	std::span<std::uint16_t> view = Host().FlyViewBuffer();
	const std::int32_t dw = DrawControl->Width(), dh = DrawControl->Height();
	if (!view.empty() && view.size() >= std::size_t(dw) * dh)
		CopyRect16(BackBits, view.data(), dw * 2, dw * 2, 0, 0,
		    { 0, 0, std::min(screenWidth, dw), std::min(screenHeight, dh) }, dh, dh);
	// Saved even if tiles were skipped above, so those are not tried again until the player or the
	// screen width changes.
	FlyViewX = viewX;
	FlyViewY = viewY;
	FlyViewWidth = screenWidth;
	DrawSkyBand();
}

void TJarvo_CachePicDB::DrawSkyBand()
{
	const std::int32_t sky = GetPicIndex("Sky_1");
	if (sky == -1) return;
	const std::uint32_t now = platform::TickCount();
	// The offset moves 5 pixels per step however far the player went; SkyLastX stays put between
	// steps, so movement in between still counts at the next one.
	if (platform::TicksSince(now, SkyTick) > 10) {
		SkyTick = now;
		const std::int32_t playerX = Host().PlayerViewPosition().first;
		if (playerX > SkyLastX)
			SkyOffset -= 5;
		else if (playerX < SkyLastX)
			SkyOffset += 5;
		SkyLastX = playerX;
	}
	if (SkyOffset > 800 || SkyOffset < -800) SkyOffset = 0;
	// The sky picture is 800 pixels wide; its top 104 rows wrap around horizontally.
	const std::int32_t s = SkyOffset, w = Host().ScreenWidth();
	// With s = 100 and w = 1024 the pieces start at 900, 100 and 0, the last showing source
	// columns 700 to 800.
	if (s >= 0) {
		DrawPicRectAlpha(sky, s + 800, 0, 250, { 0, 0, w - 800 - s, 104 });
		DrawPicRectAlpha(sky, s, 0, 250, { 0, 0, w - s, 104 });
		DrawPicRectAlpha(sky, 0, 0, 250, { 800 - s, 0, 800, 104 });
	} else {
		// With s = -100 and w = 1024 the pieces cover 800 to 1024, 0 to 700 and 700 to 800.
		DrawPicRectAlpha(sky, 800, 0, 250, { -s, 0, w - s - 800, 104 });
		DrawPicRectAlpha(sky, 0, 0, 250, { -s, 0, 800, 104 });
		DrawPicRectAlpha(sky, s + 800, 0, 250, { 0, 0, -s, 104 });
	}
}

} // namespace orvel
