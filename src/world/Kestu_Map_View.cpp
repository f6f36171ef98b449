// The scene map's view: centring, following the player, arrow-key and automatic scrolling,
// the map change and the ground pass (maps and effects subsystem).
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "world/Kestu_Map.h"
#include "world/WorldPics.h"

namespace orvel {

namespace {

// Keeps the scene map's visible window, ViewLeft and ViewTop, in step with the player, the keys
// and the pointer, and draws the ground through it. CenterView sets the window after a map change;
// FollowPlayer, KeyScroll and CastleDragScroll then move it. Scenes picked out by BgViewScene have
// a second window, BgViewLeft and BgViewTop, which scrolls at half speed for a sense of depth. The
// ground passes turn both into screen positions, draw back pictures before the layout, and hand
// the view to the ground objects, which the low and high passes draw.
bool gMissingNoticeShown = false;

constexpr std::uint16_t kKeyLeft = 37;
constexpr std::uint16_t kKeyUp = 38;
constexpr std::uint16_t kKeyRight = 39;
constexpr std::uint16_t kKeyDown = 40;

std::int32_t MapClamp(std::int32_t v, std::int32_t lo, std::int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

} // namespace

// True for scene classes 9 and 11; a map without a class counts as an ordinary scene.
bool TMap::BgViewScene() const
{
	const auto sceneClass = GetMapHost().SceneClass(GetMapHost().PlayerMapNumber());
	return sceneClass && (*sceneClass == 9 || *sceneClass == 11);
}

// Lets MissingPictureNotice speak again; until this call it stays silent after its first run.
void TMap::ClearMissingNotice() { gMissingNoticeShown = false; }

// Puts the point in the middle of the screen unless that would show space beyond the map, in which
// case the view rests at the edge. A map no larger than the screen gets 0.
void TMap::CenterView(std::int32_t X, std::int32_t Y)
{
	const std::int32_t left = X - MapScreenW / 2;
	if (left <= 0)
		ViewLeft = 0;
	else if (X + MapScreenW / 2 > Width)
		// The view stops 20 pixels short of the right edge, as the game always placed it.
		ViewLeft = MapScreenW >= Width ? 0 : Width - MapScreenW - 20;
	else
		ViewLeft = left;
	const std::int32_t top = Y - MapScreenH / 2;
	if (top <= 0)
		ViewTop = 0;
	else if (Y + MapScreenH / 2 > Height)
		ViewTop = MapScreenH >= Height ? 0 : Height - MapScreenH;
	else
		ViewTop = top;
	// The first back picture is centred on the same point, but not left of or above 0, and its
	// stored position is overwritten. Other scenes zero the background fields so no values linger
	// from an earlier map.
	if (BgViewScene() && !BackPics.empty()) {
		WorldPics &pics = GetWorldPics();
		BgViewLeft = ViewLeft;
		BgViewTop = ViewTop;
		BgPicLeft = std::max(0, X - pics.GetJpgPicWidth(BackPicIndex[0]) / 2);
		BgPicTop = std::max(0, Y - pics.GetJpgPicHeight(BackPicIndex[0]) / 2);
		BackPics[0].X = BgPicLeft;
		BackPics[0].Y = BgPicTop;
	} else {
		BgViewLeft = BgViewTop = BgPicLeft = BgPicTop = 0;
	}
}

// The old pictures are released while the lists naming them still describe the old map. CenterView
// comes last because it depends on the new map's size and back pictures.
void TMap::ChangeMap(std::uint32_t MapNumber, std::int32_t X, std::int32_t Y)
{
	MapHost &host = GetMapHost();
	host.HideSceneWindows();
	host.StopMusic();
	UnloadGroundObjPics(true);
	UnloadLayoutPics();
	LoadMap(MapFileName(MapNumber), false);
	CenterView(X, Y);
}

// Returns which axes scrolled: 1 for horizontal, 2 for vertical, 3 for both and 0 for neither. It
// also loads the pictures of ground objects the player is getting close to.
std::uint8_t TMap::FollowPlayer()
{
	MapHost &host = GetMapHost();
	const std::uint16_t mapNo = host.PlayerMapNumber();
	// On these maps neither the view nor the loading of ground objects follows the player.
	if (mapNo >= 12056 && mapNo <= 12061) return 0;
	MapPoint move = host.PlayerMovement();
	// A passenger moves with its driver: the driver's movement becomes its own.
	if (const std::optional<MapPoint> driven = host.DriverMovement()) {
		move = *driven;
		host.SetPlayerMovement(move);
	}
	const MapPoint screen = host.PlayerScreenPos();
	const std::int32_t oldLeft = ViewLeft;
	const std::int32_t oldTop = ViewTop;
	// Only a movement reads it; a player standing still leaves the scene table alone.
	const bool bg = (move.X != 0 || move.Y != 0) && BgViewScene();
	// One axis: the view follows a movement away from the screen's middle, within the map.
	const auto follow = [bg](std::int32_t d, std::int32_t screenPos, std::int32_t half, std::int32_t screenSize,
	                        std::int32_t size, std::int32_t &view, std::int32_t &bgView, bool lowerLimitAtZero) {
		// The view waits until the player has reached the middle, so walking back from a map edge
		// first moves the player across the screen.
		if (d < 0 && screenPos <= half) {
			if (view + d < 0)
				view = 0;
			else {
				// Integer halving drops the remainder: a movement of 5 shifts the background by 2,
				// and a movement of 1 leaves it still.
				if (bg) bgView = std::max(0, bgView + d / 2);
				view += d;
			}
		} else if (d > 0 && screenPos >= half) {
			// For a 1000-pixel map on an 800-pixel screen, a view at 195 moved by 10 would end at
			// 1005, so it stops at 200 and the background stays put. The flag matters only when
			// map and screen are equally large: then the vertical view is set to 0 and the
			// horizontal one is left as it is.
			if (view + d + screenSize > size) {
				if (lowerLimitAtZero ? size - screenSize >= 0 : size - screenSize > 0) view = size - screenSize;
			} else {
				if (bg) bgView = std::min(size - screenSize, bgView + d / 2);
				view += d;
			}
		}
	};
	follow(move.X, screen.X, MapScreenW / 2, MapScreenW, Width, ViewLeft, BgViewLeft, false);
	follow(move.Y, screen.Y, MapScreenH / 2, MapScreenH, Height, ViewTop, BgViewTop, true);
	const std::uint8_t result = static_cast<std::uint8_t>((ViewLeft != oldLeft ? 1 : 0) | (ViewTop != oldTop ? 2 : 0));

	// Far ground objects load once one of their edges comes within 400 across and 300 down.
	const MapPoint p = host.PlayerMapPos();
	const auto within = [](std::int32_t v, std::int32_t lo, std::int32_t hi) { return v >= lo && v <= hi; };
	for (std::int32_t i = 0; i < GroundObjCount; ++i) {
		const TGroundObj &obj = GroundObjs[static_cast<std::size_t>(i)];
		// Skips slots with no placement or an object number of 0, and objects that already have a
		// picture, so a loaded one is not requested again.
		if (GroundObjPlaces.size() <= static_cast<std::size_t>(i)
		    || GroundObjPlaces[static_cast<std::size_t>(i)].ObjNo == 0 || obj.PicIndex != -1)
			continue;
		// Either edge is enough: with the player at 1500, an object from 1000 to 1200 qualifies by
		// its right edge, as 1200 lies within 1100 to 1900.
		const bool across = within(obj.X, p.X - 400, p.X + 400) || within(obj.X + obj.Width, p.X - 400, p.X + 400);
		const bool down = within(obj.Y, p.Y - 300, p.Y + 300) || within(obj.Y + obj.Height, p.Y - 300, p.Y + 300);
		if (across && down) LoadGroundObjPic(i);
	}
	return result;
}

// Directions are 1 up, 2 right, 3 down, 4 left, 5 up-right, 6 down-right, 7 down-left and 8
// up-left. A second arrow at a right angle makes a diagonal: up, then right, turns 1 into 5. An
// opposite arrow or a third one changes nothing.
void TMap::KeyDown(std::uint16_t Key)
{
	// Set for keys other than arrows too, and enough to make SetAutoScroll ignore its calls.
	KeyHeld = true;
	std::uint8_t &d = KeyScrollDir;
	switch (Key) {
	case kKeyLeft:
		d = d == 0 ? 4 : d == 1 ? 8 : d == 3 ? 7 : d;
		break;
	case kKeyUp:
		d = d == 0 ? 1 : d == 2 ? 5 : d == 4 ? 8 : d;
		break;
	case kKeyRight:
		d = d == 0 ? 2 : d == 1 ? 5 : d == 3 ? 6 : d;
		break;
	case kKeyDown:
		d = d == 0 ? 3 : d == 2 ? 6 : d == 4 ? 7 : d;
		break;
	default:
		break;
	}
}

// Letting go of one arrow of a diagonal leaves the other: 8 without left becomes 1. Outside such a
// pair, releasing an arrow stops the key scroll.
void TMap::KeyUp(std::uint16_t Key)
{
	KeyHeld = false;
	std::uint8_t &d = KeyScrollDir;
	switch (Key) {
	case kKeyLeft:
		d = d == 8 ? 1 : d == 7 ? 3 : 0;
		break;
	case kKeyUp:
		d = d == 8 ? 4 : d == 5 ? 2 : 0;
		break;
	case kKeyRight:
		d = d == 5 ? 1 : d == 6 ? 3 : 0;
		break;
	case kKeyDown:
		d = d == 7 ? 4 : d == 6 ? 2 : 0;
		break;
	default:
		break;
	}
}

void TMap::SetAutoScroll(std::uint8_t GridDir)
{
	if (KeyHeld) return;
	// The incoming directions run clockwise from 1 for up to 8 for up-left, with 0 for none. The
	// table maps them to the scroll numbering, so 2 becomes 5 and 3 becomes 2; values above 8 stop
	// the scroll.
	static constexpr std::uint8_t kFromGrid[] = { 0, 1, 5, 2, 6, 3, 7, 4, 8 };
	AutoScrollDir = GridDir < std::size(kFromGrid) ? kFromGrid[GridDir] : 0;
}

void TMap::KeyScroll()
{
	MapHost &host = GetMapHost();
	// While text is being edited the arrows belong to the editor, and nothing below runs,
	// including the placing of effects.
	if (host.TextEditorFocused()) return;
	// Arrow keys take precedence over automatic scrolling and move faster, 40 pixels a call
	// against 30.
	const std::uint8_t dir = KeyScrollDir != 0 ? KeyScrollDir : AutoScrollDir;
	const std::int32_t step = KeyScrollDir != 0 ? 40 : 30;
	std::int32_t dx = 0, dy = 0;
	if (dir == 1 || dir == 5 || dir == 8) dy = -step;
	if (dir == 3 || dir == 6 || dir == 7) dy = step;
	if (dir == 4 || dir == 7 || dir == 8) dx = -step;
	if (dir == 2 || dir == 5 || dir == 6) dx = step;
	// Only a scroll reads it; most frames have none.
	const bool bg = (dx != 0 || dy != 0) && BgViewScene();
	MapPoint screen = host.PlayerScreenPos();
	const auto scroll = [&](std::int32_t delta, std::int32_t &view, std::int32_t &bgView, std::int32_t limit,
	                        std::int32_t &screenPart) {
		if (delta == 0) return;
		const std::int32_t next = view + delta;
		if (next < 0 || next > limit) {
			view = next < 0 ? 0 : limit;
			return;
		}
		view = next;
		if (bg) bgView = MapClamp(bgView + delta / 2, 0, limit);
		// The player keeps its place on the map, so its screen position moves against the view:
		// scrolling 40 right puts it 40 further left, while the background window moves 20.
		screenPart -= delta;
		host.HideStructureHotKey();
	};
	scroll(dx, ViewLeft, BgViewLeft, std::max(0, Width - MapScreenW), screen.X);
	scroll(dy, ViewTop, BgViewTop, std::max(0, Height - MapScreenH), screen.Y);
	host.SetPlayerScreenPos(screen);
	if (host.PlayerViewShake()) {
		std::int32_t counter = host.PlayerShakeCounter();
		if (counter > 20)
			ViewLeft -= 10;
		else
			ViewLeft += 10;
		counter += 5;
		if (counter >= 40) counter = 0;
		host.SetPlayerShakeCounter(counter);
	}
	// Comes after the view has moved, because the effect positions are worked out from it.
	PlaceTimedEffectEntries();
}

void TMap::PlaceTimedEffectEntries() const
{
	MapHost &host = GetMapHost();
	static constexpr MapPoint kMap10500Points[] = { { 1660, 580 }, { 1965, 735 }, { 2375, 930 } };
	const std::uint8_t look = host.Map10500Look();
	if (look >= 1 && look <= 3) {
		// Looks count from 1. With look 2 and the view at (1000, 500), the map point (1965, 735)
		// lands at (965, 235) on screen.
		const MapPoint at = kMap10500Points[look - 1];
		host.PlaceTimedEffectEntries(22, { at.X - ViewLeft, at.Y - ViewTop }, true);
	}
	const MapPoint at { 551 - ViewLeft, -61 - ViewTop };
	// The flag turns false only when both limits are passed, which means ViewLeft above 386 and
	// ViewTop above 344.
	host.PlaceTimedEffectEntries(21, at, !(at.X < 165 && at.Y < -405));
}

void TMap::CastleDragScroll(MapPoint PointerDelta)
{
	MapHost &host = GetMapHost();
	if (host.AnyElementFocused() || !host.IsCastleEditMap(host.PlayerMapNumber())) return;
	MapPoint screen = host.PlayerScreenPos();
	// The map scrolls four pixels for each pixel of pointer movement, held within the map.
	const std::int32_t left = MapClamp(ViewLeft + PointerDelta.X * 4, 0, std::max(0, Width - MapScreenW));
	const std::int32_t top = MapClamp(ViewTop + PointerDelta.Y * 4, 0, std::max(0, Height - MapScreenH));
	// Uses the distance really scrolled after clamping, so it has to run before ViewLeft and
	// ViewTop take their new values.
	screen.X -= left - ViewLeft;
	screen.Y -= top - ViewTop;
	ViewLeft = left;
	ViewTop = top;
	host.SetPlayerScreenPos(screen);
}

void TMap::MissingPictureNotice(std::int32_t index)
{
	if (index != -1 || gMissingNoticeShown) return;
	// Set before the search, so even when all three expansions are present the search is not
	// repeated for each missing picture. Otherwise only the lowest absent level is named.
	gMissingNoticeShown = true;
	MapHost &host = GetMapHost();
	for (int level = 1; level <= 3; ++level)
		if (!host.ContentInstalled(level)) {
			static constexpr const char *kExpansion[] = { "First", "Second", "Third" };
			host.ShowNotice(std::string(kExpansion[level - 1]) + " expansion not installed!", 3000);
			return;
		}
}

// A non-zero developer tint replaces the map's key colour for the back pictures.
std::uint32_t TMap::BackPicKey() const
{
	const std::uint32_t tint = GetMapHost().DeveloperTint();
	return tint != 0 ? tint : KeyColor.AsColor();
}

void TMap::DrawBackPic(std::size_t i, std::int32_t x, std::int32_t y, bool sky, std::uint32_t key)
{
	MissingPictureNotice(BackPicIndex[i]);
	if (BackPicIndex[i] == -1) return;
	WorldPics &pics = GetWorldPics();
	if (sky)
		pics.DrawJpgPicSky(BackPicIndex[i], x, y, key);
	else
		pics.DrawJpgPic(BackPicIndex[i], x, y, key);
}

MapPoint TMap::BackPicScreenPos(std::size_t i, bool bg, bool castle, WorldPics &pics) const
{
	const TMapBackPic &pic = BackPics[i];
	// Ordinary scenes place the picture by its map position; castle editing maps leave out the
	// screen offset.
	if (!bg) return { pic.X - ViewLeft + (castle ? 0 : OffsetX), pic.Y - ViewTop + (castle ? 0 : OffsetY) };
	std::int32_t x = pic.X - BgViewLeft + OffsetX;
	std::int32_t y = pic.Y - BgViewTop + OffsetY;
	const std::int32_t w = pics.GetJpgPicWidth(BackPicIndex[i]);
	const std::int32_t h = pics.GetJpgPicHeight(BackPicIndex[i]);
	// Keeps the picture's edges out of the view. With an 800-pixel screen and a 1000-pixel
	// picture, x stays between -200 and 0, so -300 becomes -200. A picture narrower than the
	// screen ends flush with its right side.
	if (x >= 1) x = 0;
	if (x < 1 && w - MapScreenW < -x) x = MapScreenW - w;
	if (y >= 1) y = 0;
	if (y < 1 && h - MapScreenH < -y) y = MapScreenH - h;
	return { x, y };
}

// Gives the share of the screen covered by loaded back pictures as a whole percentage, rounded
// down. Positions come from BackPicScreenPos, as in DrawGround, so both agree on where a picture
// lies.
std::int32_t TMap::GroundCoverage() const
{
	MapHost &host = GetMapHost();
	WorldPics &pics = GetWorldPics();
	const bool bg = BgViewScene();
	const bool castle = host.IsCastleEditMap(host.PlayerMapNumber());
	// Each picture that draws, as the rectangle of the view it lands on.
	struct Span {
		std::int32_t Left, Top, Right, Bottom;
	};
	std::vector<Span> drawn;
	for (std::size_t i = 0; i < BackPics.size() && i < BackPicIndex.size(); ++i) {
		if (BackPicIndex[i] == -1) continue;
		const MapPoint at = BackPicScreenPos(i, bg, castle, pics);
		const Span s { std::max(at.X, 0), std::max(at.Y, 0),
			std::min(at.X + pics.GetJpgPicWidth(BackPicIndex[i]), MapScreenW),
			std::min(at.Y + pics.GetJpgPicHeight(BackPicIndex[i]), MapScreenH) };
		// Pictures wholly off screen have an empty rectangle after clipping and are left out.
		if (s.Left < s.Right && s.Top < s.Bottom) drawn.push_back(s);
	}
	// Row by row, the pictures' spans merged: overlapping pictures count once. Rows between
	// two picture edges hold the same spans, so each such band is merged once.
	std::vector<std::int32_t> edges { 0, MapScreenH };
	for (const Span &s : drawn) {
		edges.push_back(s.Top);
		edges.push_back(s.Bottom);
	}
	std::sort(edges.begin(), edges.end());
	edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
	std::int64_t covered = 0;
	std::vector<std::pair<std::int32_t, std::int32_t>> row;
	for (std::size_t b = 0; b + 1 < edges.size(); ++b) {
		const std::int32_t y = edges[b], rows = edges[b + 1] - edges[b];
		row.clear();
		for (const Span &s : drawn)
			if (y >= s.Top && y < s.Bottom) row.emplace_back(s.Left, s.Right);
		// The merge below relies on spans ordered by their left ends.
		std::sort(row.begin(), row.end());
		std::int32_t reached = 0;
		for (const auto &[left, right] : row) {
			// Counts only what lies beyond the part already reached: spans 0 to 500 and 300 to 800
			// add 500 and then 300, giving 800.
			const std::int32_t from = std::max(left, reached);
			if (right > from) covered += std::int64_t { right - from } * rows;
			reached = std::max(reached, right);
		}
	}
	return static_cast<std::int32_t>(covered * 100 / (std::int64_t { MapScreenW } * MapScreenH));
}

void TMap::DrawGround()
{
	MapHost &host = GetMapHost();
	// Leaves before the layout and the view offsets as well, so a map without back pictures draws
	// no ground here.
	if (host.MinigameNumber() != 0 || host.QuizShown() || BackPics.empty()) return;
	WorldPics &pics = GetWorldPics();
	const bool bg = BgViewScene();
	const bool castle = host.IsCastleEditMap(host.PlayerMapNumber());
	// Asked once, not for each of the pictures.
	const bool sky = host.PlayerSkyView(false);
	const std::uint32_t key = BackPicKey();
	for (std::size_t i = 0; i < BackPics.size(); ++i) {
		const MapPoint at = BackPicScreenPos(i, bg, castle, pics);
		DrawBackPic(i, at.X, at.Y, sky, key);
	}
	if (LayoutMode == 1) DrawLayoutIso();
	if (LayoutMode == 2) DrawLayoutTiles();
	// The ground objects must have the current view before they are drawn, since the later passes
	// give them only OffsetX and OffsetY.
	for (std::int32_t i = 0; i < GroundObjCount; ++i)
		GroundObjs[static_cast<std::size_t>(i)].SetViewOffset(ViewLeft, ViewTop);
}

void TMap::DrawGroundInMovie(std::int32_t CameraX, std::int32_t CameraY)
{
	const std::uint32_t key = BackPicKey();
	for (std::size_t i = 0; i < BackPics.size(); ++i)
		DrawBackPic(i, BackPics[i].X - ViewLeft + OffsetX - CameraX, BackPics[i].Y - ViewTop + OffsetY - CameraY, false,
		    key);
	// The layout takes the camera through a temporary view shift, which moves it by the same
	// amount as the back pictures above.
	if (LayoutMode == 1) DrawLayoutInMovie(CameraX, CameraY);
	if (LayoutMode == 2) DrawLayoutTiles();
	for (std::int32_t i = 0; i < GroundObjCount; ++i)
		GroundObjs[static_cast<std::size_t>(i)].SetViewOffset(ViewLeft, ViewTop);
}

// Back pictures use the plain map view here, without the half-speed background or the sky variant.
// In layout mode 1 the objects are drawn together with the floor, unlike in DrawGround.
void TMap::DrawGroundInBattle()
{
	const std::uint32_t key = BackPicKey();
	for (std::size_t i = 0; i < BackPics.size(); ++i)
		DrawBackPic(i, BackPics[i].X - ViewLeft + OffsetX, BackPics[i].Y - ViewTop + OffsetY, false, key);
	if (LayoutMode == 1) DrawLayoutInBattle();
	if (LayoutMode == 2) DrawLayoutTiles();
	for (std::int32_t i = 0; i < GroundObjCount; ++i)
		GroundObjs[static_cast<std::size_t>(i)].SetViewOffset(ViewLeft, ViewTop);
}

void TMap::LoadGroundObjPic(std::int32_t Slot)
{
	// Slots count from 0; one out of range is ignored.
	if (Slot < 0 || Slot >= GroundObjCount) return;
	GroundObjs[static_cast<std::size_t>(Slot)].ResolvePicture(*this);
}

void TMap::DrawLowGroundObjs()
{
	for (std::int32_t i = 0; i < GroundObjCount; ++i) {
		TGroundObj &obj = GroundObjs[static_cast<std::size_t>(i)];
		// Layers below 3 belong to this pass and those above 3 to DrawHighGroundObjs; layer 3 is
		// drawn by neither.
		if (obj.Layer < 3) obj.DrawAt(OffsetX, OffsetY, *this);
	}
}

void TMap::DrawHighGroundObjs()
{
	for (std::int32_t i = 0; i < GroundObjCount; ++i) {
		TGroundObj &obj = GroundObjs[static_cast<std::size_t>(i)];
		if (obj.Layer > 3) obj.DrawAt(OffsetX, OffsetY, *this);
	}
}

} // namespace orvel
