// The small map's scene picture: sizing to its frame, the per-frame build of background
// tiles, ground objects and block pictures, and its drawing into the frame.
#include "features/travel/Jarvo_SmallMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string_view>
#include <vector>

#include "base/Installed.h"
#include "features/travel/Jarvo_MapFrame.h"
#include "gfx/FrameJournal.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// One host shared by the whole feature: SetTravelHost installs it and everything here reaches it
// through Travel().
base::Installed<TravelHost> gTravelHost { "TravelHost" };

// Largest unzoomed frame, used by SetMapSize and again by SetZoom when zooming back out.
constexpr std::int32_t kMainMaxW = 160, kMainMaxH = 136;
constexpr std::int32_t kVillageMaxW = 76, kVillageMaxH = 65;
constexpr TColor kSmallMapWhite = 0xFFFFFF;

// Kinds 1 to 6 become A to F and any other kind adds nothing, so block 12 of kind 3 is looked up
// as "12C".
const char *BlockLetter(std::uint8_t kind)
{
	static constexpr const char *kLetters[] = { "", "A", "B", "C", "D", "E", "F" };
	return kind >= 1 && kind <= 6 ? kLetters[kind] : "";
}

const char *DirectionLetter(std::uint8_t dir)
{
	static constexpr const char *kLetters[] = { "", "A", "B", "C", "D" };
	return dir >= 1 && dir <= 4 ? kLetters[dir] : "";
}

// Scaling down can turn a thin picture into size 0, which SmallMapScaleInto would drop; this keeps
// it one pixel wide or high.
std::int32_t AtLeastOne(std::int32_t v) { return v == 0 ? 1 : v; }

// A block picture by name, loaded from the archives keyed on black when the cache lacks it.
// By name every time: the cache lets a map's block pictures go when the map changes and may
// hold them under other indexes when they come back.
TravelPicture BlockPicture(TravelHost &host, const std::string &name)
{
	TravelPicture pic = host.Picture(name);
	// The index may still be -1 after the load, so callers test both the index and the pixels.
	if (pic.index == -1) {
		host.LoadBitmap(name, true);
		pic = host.Picture(name);
	}
	return pic;
}

// Sizes the frame to a picture of W x H: a margin around it, within maxW x maxH and never
// under 150 x 90.
void FitOwner(
    TJarvo_MapFrame &o, std::int32_t W, std::int32_t H, std::int32_t maxW, std::int32_t maxH, std::int32_t margin)
{
	// Taken before any resizing, because ApplySize needs the width the frame had on entry.
	const std::int32_t oldWidth = o.Width;
	if (o.Width > W) o.Width = W + margin;
	if (o.Height > H) o.Height = H + margin;
	if (o.Height < H && H < maxH) o.Height = H + margin;
	if (o.Width < W && W < maxW) o.Width = W + margin;
	if (H >= maxH) o.Height = maxH;
	if (W >= maxW) o.Width = maxW;
	// The floor looks at the picture's size, not the frame's. A 120 x 100 picture with margin 10
	// in a frame 200 x 136 first gives 130 x 110, and this line then widens it to 150 x 110.
	if (W < 150) o.Width = 150;
	if (H < 90) o.Height = 90;
	// The maximum is applied after the floor and therefore wins. With the village limits the
	// result is 76 x 65 whatever the picture's size.
	o.Height = std::min(o.Height, maxH);
	o.Width = std::min(o.Width, maxW);
	o.ViewWidth = o.Width;
	o.ViewHeight = o.Height;
	o.ApplySize(oldWidth);
}

} // namespace

void SetTravelHost(TravelHost *host) { gTravelHost.Set(host); }
TravelHost *Travel() { return &gTravelHost.Get(); }

// Needs Cols and Rows to be set already, since they size the flag array. Building starts at column
// 1, row 1 because the outer ring of tiles is never drawn; the ring still has flags, which keeps
// indexing simple.
void TSmallMapPiece::ResetBuild()
{
	Complete = 0;
	Built.assign(static_cast<std::size_t>(std::max(0, Cols) * std::max(0, Rows)), 0);
	NextCol = 1;
	NextRow = 1;
	TilesDone = 0;
}

// Negative sizes count as 0. Every pixel starts at 0, the value SmallMapPlot leaves out, so areas
// not built yet show the black fill of the window.
void SmallMapPicture::Make(std::int32_t w, std::int32_t h)
{
	Width = std::max(0, w);
	Height = std::max(0, h);
	std::vector<std::uint16_t> &bits = WriteBits();
	bits.assign(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height), 0);
	if (bits.empty()) bits.assign(1, 0); // a 0 x 0 picture still counts as set
}

// Nearest-pixel scaling, opaque or with 0 as the transparent value. Src must hold SrcW x SrcH
// pixels row after row without padding. The target may lie partly or wholly outside Dest, as each
// pixel is checked against its bounds.
void SmallMapScaleInto(SmallMapPicture &Dest, const std::uint16_t *Src, std::int32_t SrcW, std::int32_t SrcH,
    std::int32_t X, std::int32_t Y, std::int32_t W, std::int32_t H, bool Keyed)
{
	if (Src == nullptr || SrcW <= 0 || SrcH <= 0 || W <= 0 || H <= 0) return;
	std::vector<std::uint16_t> &bits = Dest.WriteBits();
	for (std::int32_t dy = 0; dy < H; ++dy) {
		const std::int32_t ty = Y + dy;
		if (ty < 0 || ty >= Dest.Height) continue;
		// The product is taken in 64 bits so that large sizes cannot overflow. Shrinking 64 rows
		// to 4 reads source rows 0, 16, 32 and 48, and the result stays below SrcH because dy
		// stays below H.
		const std::int32_t sy = static_cast<std::int32_t>((static_cast<std::int64_t>(dy) * SrcH) / H);
		for (std::int32_t dx = 0; dx < W; ++dx) {
			const std::int32_t tx = X + dx;
			if (tx < 0 || tx >= Dest.Width) continue;
			const std::int32_t sx = static_cast<std::int32_t>((static_cast<std::int64_t>(dx) * SrcW) / W);
			const std::uint16_t p = Src[static_cast<std::size_t>(sy) * static_cast<std::size_t>(SrcW) + sx];
			if (Keyed && p == 0) continue;
			bits[static_cast<std::size_t>(ty) * static_cast<std::size_t>(Dest.Width) + tx] = p;
		}
	}
}

TJarvo_SmallMap::TJarvo_SmallMap() = default;

std::uint16_t TJarvo_SmallMap::CacheMask()
{
	// Worked out on the first call and kept, so a later change of the environment variable has no
	// effect.
	static const std::uint16_t mask = [] {
		const char *text = std::getenv("ORVEL_SMALLMAP_MASK");
		if (text == nullptr || *text == '\0') return std::uint16_t { 0x5A3C };
		char *end = nullptr;
		// Base 0 accepts decimal, 0x and leading-zero octal text. The whole text must be a number
		// up to 0xFFFF: "0x1F" gives 31, while "12z" or "70000" falls back to the default.
		const unsigned long v = std::strtoul(text, &end, 0);
		return end != nullptr && *end == '\0' && v <= 0xFFFF ? static_cast<std::uint16_t>(v) : std::uint16_t { 0x5A3C };
	}();
	return mask;
}

// Clear runs first because it writes out the old map's cache and zeroes the offsets, which
// SetMapSize sets only when the picture is smaller than the view. Map is stored after sizing, and
// the pieces are then filled in from the scene.
void TJarvo_SmallMap::SetMap(const SmallMapScene &scene)
{
	TravelHost *host = Travel();
	Clear();
	MapNo = host != nullptr ? host->PlayerFacts().mapNo : scene.mapNo;
	SetMapSize(scene.width, scene.height);
	Map = scene;
	HasMap = true;
	// At most 20 pieces are taken. MiniPics runs parallel to Pieces, so one index serves both.
	const std::size_t count = std::min<std::size_t>(scene.pieces.size(), 20);
	Pieces.assign(count, TSmallMapPiece {});
	MiniPics.assign(count, -1);
	for (std::size_t i = 0; i < count; ++i) {
		const SmallMapPieceSource &src = scene.pieces[i];
		TSmallMapPiece &p = Pieces[i];
		p.Name = std::to_string(src.number);
		if (src.tiledIndex != -1) {
			p.Version = kSmallMapVersion;
			p.Magic = kSmallMapMagic;
			p.Kind = 1;
			p.PicIndex = src.tiledIndex;
			p.Cols = host != nullptr ? host->TileCols(src.tiledIndex) : 0;
			p.Rows = host != nullptr ? host->TileRows(src.tiledIndex) : 0;
			// Must follow Cols and Rows, which decide how many tile flags are made.
			p.ResetBuild();
			p.X = (src.x + scene.originX) / Scale;
			p.Y = (src.y + scene.originY) / Scale;
			p.Stamp = host != nullptr ? host->ArchiveSize(TravelArchive::Jpeg, p.Name + ".jpg") : 0;
		} else {
			p.PicIndex = -1;
		}
		if (host == nullptr) continue;
		const std::string mini = p.Name + "_Mini_Form";
		TravelPicture pic = host->Picture(mini);
		if (pic.index == -1) {
			host->LoadBitmap(mini, false);
			pic = host->Picture(mini);
		}
		MiniPics[i] = pic.index;
		// A mini picture takes precedence over tiles: the kind and the stamp set above are
		// replaced, and BuildStep then draws the mini picture instead of the tiles.
		if (pic.index != -1) {
			p.Kind = 2;
			p.Stamp = host->ArchiveSize(TravelArchive::Bitmap, mini + ".bmp");
			HasMiniPicture = true;
		}
	}
	// Comes last, when the pixel buffer and the pieces with their stamps are in place. The village
	// frame does not load a cache.
	if (Owner == nullptr || !Owner->IsVillage()) LoadCache();
}

// Scales the map down, fits the owner frame to it and creates the pixel buffer. When the frame's
// view ends up larger than the map, the picture grows to the view and the offsets centre the map
// in it; all drawing into the picture adds these offsets.
void TJarvo_SmallMap::SetMapSize(std::int32_t W, std::int32_t H)
{
	const bool village = Owner != nullptr && Owner->IsVillage();
	const std::int32_t maxW = village ? kVillageMaxW : kMainMaxW;
	const std::int32_t maxH = village ? kVillageMaxH : kMainMaxH;
	Width = W / Scale;
	Height = H / Scale;
	// Stored before the widening below, so for the other frames this stays the scaled size of the
	// map alone; the village keeps the unscaled size.
	FullWidth = village ? W : Width;
	FullHeight = village ? H : Height;
	if (Owner != nullptr) {
		TJarvo_MapFrame &o = *Owner;
		FitOwner(o, Width, Height, maxW, maxH, 10);
		if (o.ViewWidth > Width) {
			// A map 120 wide in a view 150 wide gets an offset of 15 and a picture width of 150.
			OffsetX = (o.ViewWidth - Width) / 2;
			Width = o.ViewWidth;
		}
		if (o.ViewHeight > Height) {
			OffsetY = (o.ViewHeight - Height) / 2;
			Height = o.ViewHeight;
		}
	}
	Pixels.Make(Width, Height);
}

// Resizes only the frame; the picture keeps its pixels and scale, so zooming shows more of the map
// rather than larger detail. A picture 300 wide gets a frame 300 wide when zoomed and 160 when
// not.
void TJarvo_SmallMap::SetZoom(bool Zoomed)
{
	if (Owner == nullptr) return;
	const std::int32_t maxW = Zoomed ? 480 : kMainMaxW;
	const std::int32_t maxH = Zoomed ? 408 : kMainMaxH;
	FitOwner(*Owner, Width, Height, maxW, maxH, 0);
}

void TJarvo_SmallMap::Clear()
{
	// The cache has to be written before the lines below drop the pixels, the pieces and the map
	// number. An empty picture has nothing to save.
	if (!Pixels.Empty()) SaveCache();
	Pixels = {};
	Pieces.clear();
	MiniPics.clear();
	HasMap = false;
	Map = {};
	OffsetX = OffsetY = 0;
	MapNo = 0;
	ObjectsDrawn = BlocksDrawn = false;
	LastBuildTime = 0;
	HasMiniPicture = false;
}

// Starts the picture over at its present size and offsets, except while battleState is non-zero.
// Zeroing the build times lets the next Build run without waiting.
void TJarvo_SmallMap::Reload()
{
	TravelHost *host = Travel();
	if (host != nullptr && host->PlayerFacts().battleState != 0) return;
	Pixels.Make(Width, Height);
	ObjectsDrawn = BlocksDrawn = false;
	LastBuildTime = 0;
	BattleLastBuildTime = 0;
	// Pieces with a mini picture are reset too, even without tiles, since clearing Complete is
	// what makes BuildStep draw them again.
	for (TSmallMapPiece &p : Pieces)
		if (p.PicIndex != -1 || p.Kind == 2) p.ResetBuild();
}

// Draws interior tiles from where the last step stopped and returns true when the step's tile
// budget is used up, which tells BuildStep to stop. False means the pass reached the end, not that
// the piece is complete: tiles without pixels may remain.
bool TJarvo_SmallMap::BuildPieceTiles(TSmallMapPiece &piece, SmallMapPicture &picture, double &lastBuild)
{
	TravelHost *host = Travel();
	const std::int32_t t = TileSize();
	int visits = 0;
	for (std::int32_t row = piece.NextRow; row <= piece.Rows - 2; ++row) {
		if (visits >= kSmallMapTileLimit) {
			lastBuild = host->Now();
			piece.TilesDone += visits;
			return true;
		}
		// Only the resumed row starts at NextCol; later rows start at 1. A piece of 6 columns has
		// interior columns 1 to 4.
		for (std::int32_t col = row == piece.NextRow ? piece.NextCol : 1; col <= piece.Cols - 2; ++col) {
			if (visits > kSmallMapTileLimit) {
				lastBuild = host->Now();
				piece.TilesDone += visits;
				return true;
			}
			// The position is saved before the tile is tried, so a resumed pass looks at this tile
			// again; if it was built by then, it is just counted and passed over.
			piece.NextCol = col;
			piece.NextRow = row;
			if (piece.IsBuilt(col, row)) {
				++visits;
				continue;
			}
			const std::uint16_t *tile = host->Tile(piece.PicIndex, col, row);
			// Tiles without pixels do not use up the budget and keep their flag at 0, so a later
			// pass finds them.
			if (tile == nullptr) continue;
			SmallMapScaleInto(
			    picture, tile, 64, 64, piece.X + col * t + OffsetX, piece.Y + row * t + OffsetY, t, t, false);
			piece.SetBuilt(col, row, 1);
			++visits;
		}
	}
	if (visits < kSmallMapTileLimit) piece.TilesDone += visits;
	// Finished only when every interior tile is drawn; a tile that had no pixels is looked
	// for again from the first interior tile on the next step.
	bool all = true;
	for (std::int32_t col = 1; col <= piece.Cols - 2 && all; ++col)
		for (std::int32_t row = 1; row <= piece.Rows - 2 && all; ++row)
			all = piece.IsBuilt(col, row);
	if (!all) {
		piece.NextCol = 1;
		piece.NextRow = 1;
	}
	return false;
}

// A piece with two or fewer columns or rows has no interior tiles and counts as drawn at once.
static bool SmallMapPieceTilesDrawn(const TSmallMapPiece &piece)
{
	for (std::int32_t col = 1; col <= piece.Cols - 2; ++col)
		for (std::int32_t row = 1; row <= piece.Rows - 2; ++row)
			if (!piece.IsBuilt(col, row)) return false;
	return true;
}

void TJarvo_SmallMap::DrawScaledKeyed(
    SmallMapPicture &picture, const TravelPicture &pic, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
	SmallMapScaleInto(picture, pic.pixels, pic.width, pic.height, x, y, w, h, true);
}

// One step of work, skipped while the frame is hidden or no map is set. LastBuildTime moves only
// when a step has used up its tile budget, so the wait of 10 clock units applies just after such
// steps.
void TJarvo_SmallMap::Build()
{
	TravelHost *host = Travel();
	if (host == nullptr || Pixels.Empty() || !HasMap || Owner == nullptr || !Owner->Visible) return;
	if (static_cast<double>(host->Now()) - LastBuildTime < 10) return;
	// A picture that fails to decode must not stop the frame; the next step tries again.
	try {
		BuildStep(*host);
	} catch (const std::exception &) {
	}
}

void TJarvo_SmallMap::BuildStep(TravelHost &host)
{
	if (Owner->IsVillage()) {
		// While the player drags the view, it and the camera rectangle stay put; otherwise the
		// village view follows the camera on every step.
		if (Owner->Grab == 0) {
			Owner->ViewX = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(host.CameraLeft()) / Scale));
			Owner->ViewY = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(host.CameraTop()) / Scale));
			// 800 x 600 is the camera's size in scene pixels, scaled down like its corner.
			CameraRect = { Owner->ViewX, Owner->ViewY, Owner->ViewX + 800 / Scale, Owner->ViewY + 600 / Scale };
		}
	} else {
		const std::int32_t l = host.CameraLeft() / Scale, t = host.CameraTop() / Scale;
		CameraRect = { l, t, l + 800 / Scale, t + 600 / Scale };
	}
	// Block maps get their background from DrawBlocks, so their pieces are left out, except on
	// these three maps, which draw both.
	const bool drawPieces = !Map.blockMap || MapNo == 11302 || MapNo == 11305 || MapNo == 11456;
	for (std::size_t i = 0; i < Pieces.size() && drawPieces; ++i) {
		TSmallMapPiece &p = Pieces[i];
		if (MiniPics[i] != -1) {
			// A mini picture already drawn ends the step, so it is not painted again over the
			// objects and blocks added after it.
			if (p.Complete != 0) return;
			p.Complete = 1;
			const TravelPicture mini = host.PictureAt(MiniPics[i]);
			if (mini.pixels == nullptr) return;
			DrawScaledKeyed(Pixels, mini, OffsetX, OffsetY, Width, Height);
			continue;
		}
		if (p.PicIndex == -1 || p.Complete != 0) continue;
		// With the budget used up, objects and blocks wait for a later step; drawing them now
		// would let the remaining opaque tiles cover them.
		if (BuildPieceTiles(p, Pixels, LastBuildTime)) return;
		if (SmallMapPieceTilesDrawn(p)) p.Complete = 1;
	}
	if (!ObjectsDrawn) {
		ObjectsDrawn = true;
		DrawObjects(Map, Pixels);
	}
	if (!BlocksDrawn) {
		if (!Map.blockMap) {
			BlocksDrawn = true;
			return;
		}
		// A false result means a block picture was not available yet. The whole pass is repeated
		// on the next step, which gives the same picture because it draws the same cells in the
		// same order.
		if (DrawBlocks(Map, Pixels, false)) BlocksDrawn = true;
	}
}

// Draws up to 300 existing objects in scene order, so later ones cover earlier ones. An object
// whose picture is unavailable is passed over without stopping the rest.
void TJarvo_SmallMap::DrawObjects(const SmallMapScene &scene, SmallMapPicture &picture)
{
	TravelHost *host = Travel();
	const std::size_t count = std::min<std::size_t>(scene.objects.size(), 300);
	for (std::size_t i = 0; i < count; ++i) {
		const SmallMapObjectSource &o = scene.objects[i];
		if (!o.exists) continue;
		const std::int32_t w = AtLeastOne(o.width / Scale);
		// The height rounds up while the width rounds down: at a Scale of 10, an object 25 x 25
		// becomes 2 wide and 3 high.
		const std::int32_t h = AtLeastOne((o.height + Scale - 1) / Scale);
		const TravelPicture pic = host->Picture(o.picName);
		if (pic.index == -1 || pic.pixels == nullptr) continue;
		TravelPicture part = pic;
		// The object's own size, never more than the picture holds.
		SmallMapScaleInto(picture, part.pixels, part.width, std::min(part.height, std::max(1, o.height)),
		    o.x / Scale + OffsetX, o.y / Scale + OffsetY, w, h, true);
	}
}

// Cells are drawn row by row from the back, so a block nearer the front covers those behind it.
// Returns false at the first missing picture, leaving the cells before it drawn.
bool TJarvo_SmallMap::DrawBlocks(const SmallMapScene &scene, SmallMapPicture &picture, bool battle)
{
	TravelHost &host = *Travel();
	const std::int32_t rows = std::min<std::int32_t>(scene.rows, kSmallMapBlockCells);
	const std::int32_t cols = std::min<std::int32_t>(scene.cols, kSmallMapBlockCells);
	for (std::int32_t r = 1; r <= rows; ++r)
		for (std::int32_t c = 1; c <= cols; ++c) {
			const SmallMapBlockCell &cell = scene.Cell(r, c);
			if (cell.kind == 0) continue;
			const TravelPicture pic = BlockPicture(host, std::to_string(cell.blockNo) + BlockLetter(cell.kind));
			if (pic.index == -1 || pic.pixels == nullptr) return false;
			// Diamond layout: a row step moves 180 right and 90 down, a column step 180 left and
			// 90 down. The term with cols keeps x from going negative: with 10 columns, cell (1,
			// 10) is at 1629 - 1620 = 9 before scaling.
			const std::int32_t x = (181 * (cols - 1) + 180 * (r - c)) / Scale + OffsetX;
			const std::int32_t qw = pic.width / Scale, qh = pic.height / Scale;
			// The added one pixel of width and two of height make up for what the divisions cut
			// off, so neighbouring blocks overlap instead of leaving gaps.
			DrawScaledKeyed(
			    picture, pic, x, (90 * (r + c - 2) + 1) / Scale + OffsetY, qw == 0 ? 1 : qw + 1, qh == 0 ? 1 : qh + 2);
			const bool overlay = (cell.overlayNo == 10000 || cell.overlayNo == 11000 || cell.overlayNo == 60000)
			    && (cell.variant == 13 || cell.variant == 14) && (cell.direction == 2 || cell.direction == 3);
			if (overlay) {
				// Overlay 10000 with variant 13 and direction 2 has the name "10013B_B". It is
				// placed at -146 where the block uses +1, so it stands 147 scene pixels higher.
				const TravelPicture o = BlockPicture(
				    host, std::to_string(cell.overlayNo + cell.variant) + DirectionLetter(cell.direction) + "_B");
				if (o.index == -1 || o.pixels == nullptr) return false;
				DrawScaledKeyed(picture, o, x, (90 * (r + c - 2) - 146) / Scale + OffsetY, AtLeastOne(o.width / Scale),
				    AtLeastOne(o.height / Scale));
			}
			// Done directly after the cell's own block, so blocks further to the front can still
			// cover this overlay.
			if (battle) RedrawBlockOverlay(r, c, true);
		}
	return true;
}

// Only the battle build calls this: a scene map's block cells are set when its file loads
// (the map reader is the only writer of the cells), and nothing during play changes one, so
// the scene picture has no redraw to make.
void TJarvo_SmallMap::RedrawBlockOverlay(std::int32_t Row, std::int32_t Col, bool ToBattle)
{
	TravelHost *host = Travel();
	const SmallMapScene &scene = ToBattle ? BattleMap : Map;
	// Cells are numbered from 1 and must stay below 38 in both directions; anything else is
	// ignored.
	if (host == nullptr || Row < 1 || Col < 1 || Row >= 38 || Col >= 38) return;
	const SmallMapBlockCell &cell = scene.Cell(Row, Col);
	if (cell.overlayNo == 0) return;
	const TravelPicture pic
	    = BlockPicture(*host, std::to_string(cell.overlayNo + cell.variant) + DirectionLetter(cell.direction));
	if (pic.index == -1 || pic.pixels == nullptr) return;
	const std::int32_t lift = cell.overlayNo == 10100 ? 3 : 0;
	// Variant 17 lies 150 lower than the others. For row 2, column 3 it gives 270 + 7 = 277, other
	// variants give 127, and overlay 10100 takes 3 more off either value.
	const std::int32_t y = cell.variant == 17 ? 90 * (Row + Col - 2) + 7 - lift : 90 * (Row + Col - 2) - 143 - lift;
	const std::int32_t x = 181 * (std::min<std::int32_t>(scene.cols, kSmallMapBlockCells) - 1) + 180 * (Row - Col);
	const std::int32_t qw = pic.width / Scale, qh = pic.height / Scale;
	DrawScaledKeyed(ToBattle ? BattlePixels : Pixels, pic, x / Scale + OffsetX, y / Scale + OffsetY,
	    qw == 0 ? 1 : qw + 1, qh == 0 ? 1 : qh + 2);
}

namespace {

// Plots a block of w x h pixels at (x, y) of the surface, inside it; 0 is not drawn.
void SmallMapPlot(
    const UiSurface &s, const std::uint16_t *block, std::int32_t w, std::int32_t h, std::int32_t x, std::int32_t y)
{
	// Does no clipping of its own: SmallMapDrawWindow has already cut the block to the surface.
	for (std::int32_t r = 0; r < h; ++r)
		for (std::int32_t c = 0; c < w; ++c)
			if (const std::uint16_t p = block[static_cast<std::size_t>(r) * w + c]; p != 0)
				s.Bits[static_cast<std::size_t>(y + r) * s.Width + x + c] = p;
}

} // namespace

namespace {

// Tokens of shown windows, never reused, so windows of two pictures never key alike.
std::uint64_t smallMapWindowTokens = 0;

// The picture's block for a window of w x h pixels from (sx, sy), 0 outside the picture;
// kept with the picture until its pixels or the window change.
const SmallMapPicture::ShownWindow &ShownBlock(
    const SmallMapPicture &picture, std::int64_t sx, std::int64_t sy, std::int32_t w, std::int32_t h)
{
	SmallMapPicture::ShownWindow &shown = picture.Shown;
	// An unchanged picture and window reuse the block as it is, so a still map costs neither a
	// copy nor a new token.
	if (shown.block != nullptr && shown.revision == picture.Revision() && shown.srcX == sx && shown.srcY == sy
	    && shown.w == w && shown.h == h)
		return shown;
	// A new block is made rather than the old one overwritten, because a recorded draw may still
	// hold the old one.
	auto block = std::make_shared<std::vector<std::uint16_t>>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
	const std::vector<std::uint16_t> &bits = picture.Bits();
	// Only the part of each row inside the picture is copied.
	const std::int64_t c0 = std::clamp<std::int64_t>(-sx, 0, w);
	// c0 to c1 are the window columns that lie inside the picture. For sx = -5, a window 20 wide
	// and a picture 10 wide, they run from 5 to 15, and each row's copy starts at picture column
	// 0.
	const std::int64_t c1 = std::clamp<std::int64_t>(std::int64_t { picture.Width } - sx, c0, w);
	for (std::int32_t r = 0; r < h && c1 > c0; ++r) {
		const std::int64_t y = sy + r;
		if (y < 0 || y >= picture.Height) continue;
		const std::int64_t from = y * picture.Width + sx + c0;
		const std::int64_t count = std::min<std::int64_t>(c1 - c0, static_cast<std::int64_t>(bits.size()) - from);
		if (count > 0)
			std::memcpy(block->data() + static_cast<std::size_t>(r) * w + c0, bits.data() + from,
			    static_cast<std::size_t>(count) * 2);
	}
	// The token changes only when the pixels do, so scrolling across an evenly empty area keeps
	// the old one.
	if (shown.block == nullptr || *shown.block != *block) shown.token = ++smallMapWindowTokens;
	shown.block = std::move(block);
	shown.revision = picture.Revision();
	shown.srcX = sx;
	shown.srcY = sy;
	shown.w = w;
	shown.h = h;
	return shown;
}

} // namespace

void SmallMapDrawWindow(const SmallMapPicture &picture, std::int32_t SrcX, std::int32_t SrcY, std::int32_t DstX,
    std::int32_t DstY, std::int32_t W, std::int32_t H)
{
	const UiSurface &s = MainSurface();
	if (!s.Usable()) return;
	UiFillRect(s, DstX, DstY, W, H, 0);
	// The part of the window on the surface, as a block of the picture's pixels. The small
	// map redraws its picture itself, so the draw is keyed by a token that changes with the
	// block's pixels; a still window neither copies nor compares them.
	const std::int64_t left = std::max<std::int64_t>(0, -std::int64_t { DstX });
	const std::int64_t top = std::max<std::int64_t>(0, -std::int64_t { DstY });
	const std::int64_t right = std::min<std::int64_t>(W, std::int64_t { s.Width } - DstX);
	const std::int64_t bottom = std::min<std::int64_t>(H, std::int64_t { s.Height } - DstY);
	if (right <= left || bottom <= top) return;
	const auto w = static_cast<std::int32_t>(right - left), h = static_cast<std::int32_t>(bottom - top);
	const auto x = static_cast<std::int32_t>(DstX + left), y = static_cast<std::int32_t>(DstY + top);
	const SmallMapPicture::ShownWindow &shown = ShownBlock(picture, SrcX + left, SrcY + top, w, h);
	// This shared pointer is copied into the recorded draw, which keeps the pixels alive even if
	// the picture replaces its block before the draw runs.
	std::shared_ptr<const std::vector<std::uint16_t>> block = shown.block;
	const auto makeRun = [&] {
		return [s, w, h, x, y, block] { SmallMapPlot(s, block->data(), w, h, x, y); };
	};
	// When the journal takes the draw, it is done from there; otherwise the block is plotted at
	// once below.
	if (JournalTake(JournalOp::PixelBlock, TheFrameJournal().Bounds(s.Bits, s.Width, JournalRect::Placed(x, y, w, h)),
	        s.Bits, nullptr, true, makeRun, s.Width, s.Height, w, h, x, y, shown.token))
		return;
	SmallMapPlot(s, block->data(), w, h, x, y);
}

void TJarvo_SmallMap::DrawAt(
    std::int32_t SrcX, std::int32_t SrcY, std::int32_t DstX, std::int32_t DstY, std::int32_t W, std::int32_t H)
{
	if (!HasMap) return;
	// DrawCameraFrame and DrawPlayerFigure turn map positions into screen positions with these
	// values, so DrawAt has to run before them in a paint pass.
	DrawnX = SrcX;
	DrawnY = SrcY;
	SmallMapDrawWindow(Pixels, SrcX, SrcY, DstX, DstY, W, H);
}

void TJarvo_SmallMap::DrawCameraFrame()
{
	if (Owner == nullptr) return;
	const TJarvo_MapFrame &o = *Owner;
	// The 3 is the border between the frame's edge and its view. With Left 600, DrawnX 40 and
	// OffsetX 15, map column 50 lands at 600 + 3 - 40 + 15 + 50 = 628.
	const std::int32_t dx = o.Left + 3 - DrawnX + OffsetX, dy = o.Top + 3 - DrawnY + OffsetY;
	TRect r { CameraRect.Left + dx, CameraRect.Top + dy, CameraRect.Right + dx, CameraRect.Bottom + dy };
	const TRect inner { o.Left + 3, o.Top + 3, o.Left + 3 + o.ViewWidth, o.Top + 3 + o.ViewHeight };
	// For a picture under 200 in both directions with NoBattleMap at 0, the rectangle surrounds
	// the whole view instead of the camera's part.
	if (o.NoBattleMap == 0 && Width < 200 && Height < 200) r = inner;
	r = { std::max(r.Left, inner.Left), std::max(r.Top, inner.Top), std::min(r.Right, inner.Right),
		std::min(r.Bottom, inner.Bottom) };
	// The rectangle is drawn only while the battle or village frame is visible, and only if
	// something of it is left after the clipping above.
	const bool otherShown = (BattleMapFrame != nullptr && BattleMapFrame->Visible)
	    || (VillageMapFrame != nullptr && VillageMapFrame->Visible);
	if (r.Right > r.Left && r.Bottom > r.Top && otherShown)
		UiFrameRect(MainSurface(), r.Left, r.Top, r.Right - 1, r.Bottom - 1, 0xFF0000, 1);
	if (MainMapFrame != nullptr && MainMapFrame->Visible && Travel() != nullptr) {
		const TravelPlayerFacts p = Travel()->PlayerFacts();
		DrawPlayerFigure(p.x / Scale, p.y / Scale);
	}
}

void TJarvo_SmallMap::DrawPlayerFigure(std::int32_t X, std::int32_t Y)
{
	if (Owner == nullptr || Travel() == nullptr) return;
	// The figure takes a box 9 wide and 10 high, with its foot at the player's position. It is
	// shown only when the whole box fits: in a view 150 wide, the position must lie between 4 and
	// 145 from the left.
	const std::int32_t l = X - DrawnX - 4 + OffsetX, t = Y - DrawnY - 10 + OffsetY;
	if (l < 0 || t < 0 || l + 9 > Owner->ViewWidth || t + 10 > Owner->ViewHeight) return;
	Travel()->DrawSmallFigure(Owner->Left + 3 + X - DrawnX + OffsetX, Owner->Top + 1 + Y - DrawnY + OffsetY);
}

void TJarvo_SmallMap::DrawLabel(std::int32_t X, std::int32_t Y, std::string_view Text)
{
	UiTextLine(X, Y, 2, kSmallMapWhite, 0, Text);
}

} // namespace orvel
