// The small map's battle picture: the battle ground at one eighth of its size, from the
// battle map's first background piece, one whole picture or a tiled picture.
#include "features/travel/Jarvo_SmallMap.h"

#include <algorithm>
#include <cmath>

#include "features/travel/Jarvo_MapFrame.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Setting a battle picture saves and drops the previous one, fills in BattlePiece, sizes
// BattlePixels and the owner's frame, then tries the cache. BuildBattle is then called repeatedly:
// it moves the view with the camera and, until the piece is Complete, adds to BattlePixels, which
// DrawBattleAt copies to the screen. Width, Height, Scale and the offsets are the same fields the
// scene picture uses, so a battle overwrites them.
void StartBattlePiece(TJarvo_SmallMap &m)
{
	// Comes before EndBattleMap because the save there derives its tile size and block from Scale.
	m.Scale = 8;
	m.EndBattleMap();
	if (m.Owner != nullptr && m.Owner->MinimiseButton != nullptr) m.Owner->MinimiseButton->Visible = true;
	m.ObjectsDrawn = false;
}

} // namespace

void TJarvo_SmallMap::SetBattleMap(const SmallMapScene &scene)
{
	TravelHost *host = Travel();
	if (host == nullptr || !host->BattleMinimapOption()) return;
	StartBattlePiece(*this);
	// Version, Magic and Stamp must equal those in the cache file's header, or LoadBattleCache
	// ignores the file, so all three are set before the load.
	BattlePiece.Version = kSmallMapVersion;
	BattlePiece.Magic = kSmallMapMagic;
	BattlePiece.Name = scene.pieces.empty() ? std::string {} : std::to_string(scene.pieces.front().number);
	BattlePiece.Kind = 1;
	BattleMap = scene;
	// Allocates BattlePixels and sets the offsets; after LoadBattleCache it would wipe the pixels
	// just read.
	SetBattleMapSize(scene.width, scene.height);
	BattlePiece.PicIndex = scene.pieces.empty() ? -1 : scene.pieces.front().tiledIndex;
	if (BattlePiece.PicIndex == -1 && !BattlePiece.Name.empty()) BattlePiece.PicIndex = host->TiledPicture(BattlePiece.Name);
	BattleLoaded = BattlePiece.PicIndex != -1;
	if (!BattleLoaded) return;
	BattlePiece.Cols = host->TileCols(BattlePiece.PicIndex);
	BattlePiece.Rows = host->TileRows(BattlePiece.PicIndex);
	BattlePiece.ResetBuild();
	BattlePiece.X = (scene.pieces.front().x + scene.originX) / Scale;
	BattlePiece.Y = (scene.pieces.front().y + scene.originY) / Scale;
	BattlePiece.Stamp = host->ArchiveSize(TravelArchive::Jpeg, BattlePiece.Name + ".jpg");
	if (Owner != nullptr) Owner->NoBattleMap = 0;
	LoadBattleCache();
}

void TJarvo_SmallMap::SetBattleGroundPicture(std::string_view Name, std::int32_t PicIndex)
{
	TravelHost *host = Travel();
	if (host == nullptr || !host->BattleMinimapOption()) return;
	StartBattlePiece(*this);
	const TravelBattleGround ground = host->BattleGround();
	if (ground.kind == 2) {
		if (ground.picIndex == -1) {
			BattleLoaded = false;
			return;
		}
		const TravelPicture pic = host->PictureAt(ground.picIndex);
		BattlePiece.Version = kSmallMapVersion;
		BattlePiece.Magic = kSmallMapMagic;
		// The cache file name is built from the leading digits of Name, so the picture index
		// serves as the name here.
		BattlePiece.Name = std::to_string(ground.picIndex);
		BattlePiece.Complete = 0;
		BattlePiece.X = BattlePiece.Y = 0;
		BattlePiece.Kind = 2;
		BattleGroundX = ground.x;
		BattleGroundY = ground.y;
		SetBattleMapSize(pic.width, pic.height);
		BattlePiece.Stamp = host->ArchiveSize(TravelArchive::Bitmap, std::string(Name) + ".bmp");
	} else if (ground.kind == 3) {
		if (PicIndex == -1) {
			BattleLoaded = false;
			return;
		}
		BattlePiece.Version = kSmallMapVersion;
		BattlePiece.Magic = kSmallMapMagic;
		BattlePiece.Name = std::string(Name);
		BattlePiece.PicIndex = PicIndex;
		BattlePiece.Cols = host->TileCols(PicIndex);
		BattlePiece.Rows = host->TileRows(PicIndex);
		BattlePiece.Kind = 3;
		BattlePiece.ResetBuild();
		BattlePiece.X = BattlePiece.Y = 0;
		BattlePiece.Stamp = host->ArchiveSize(TravelArchive::Jpeg, BattlePiece.Name + ".jpg");
		// A 64-pixel tile shrinks to 8, so 20 columns give a full width of 1280 and a picture 160
		// wide.
		SetBattleMapSize(BattlePiece.Cols * 64, BattlePiece.Rows * 64);
	} else {
		return;
	}
	if (Owner != nullptr) Owner->NoBattleMap = 0;
	LoadBattleCache();
	if (Owner != nullptr) Owner->Layout();
	BattleLoaded = true;
}

// FullWidth and FullHeight keep the unpadded size, from which the cache block is computed, while
// Width and Height may grow to fill the view. With H = 600, Height is 75 and the frame takes the
// minimum of 90; if ViewHeight stays 90, OffsetY becomes 7 and Height 90. An offset is assigned
// only when padding is needed, so it relies on EndBattleMap having zeroed it.
void TJarvo_SmallMap::SetBattleMapSize(std::int32_t W, std::int32_t H)
{
	Width = W / Scale;
	Height = H / Scale;
	FullWidth = W;
	FullHeight = H;
	if (Owner != nullptr) {
		TJarvo_MapFrame &o = *Owner;
		const std::int32_t l = (o.WinLoseButton != nullptr ? o.WinLoseButton->Width : 125)
		    + (o.ForumButton2 != nullptr ? o.ForumButton2->Width : 22) - 6;
		o.Width = l;
		o.Height = std::clamp(Height, 90, 136);
		o.ViewWidth = o.Width;
		o.ViewHeight = o.Height;
		o.ApplySize(0);
		if (Width < o.ViewWidth) {
			OffsetX = (o.ViewWidth - Width) / 2;
			Width = o.ViewWidth;
		}
		if (Height < o.ViewHeight) {
			OffsetY = (o.ViewHeight - Height) / 2;
			Height = o.ViewHeight;
		}
	}
	BattlePixels.Make(Width, Height);
}

void TJarvo_SmallMap::EndBattleMap()
{
	// Must run first: the save reads the piece, offsets, ground position and BattleLoaded that are
	// cleared below.
	if (!BattlePixels.Empty()) SaveBattleCache();
	BattlePixels = {};
	BattlePiece = {};
	OffsetX = OffsetY = 0;
	BattleGroundX = BattleGroundY = 0;
	ObjectsDrawn = false;
	BattleLastBuildTime = 0;
	BattleLoaded = false;
	BlocksDrawn = false;
}

void TJarvo_SmallMap::ResetBattlePixels() { BattlePixels.Make(Width, Height); }

void TJarvo_SmallMap::BuildBattle()
{
	TravelHost *host = Travel();
	if (host == nullptr || !BattleLoaded || BattlePixels.Empty() || Owner == nullptr || Owner->NoBattleMap != 0) return;
	if (static_cast<double>(host->Now()) - BattleLastBuildTime < 10) return;
	TJarvo_MapFrame &o = *Owner;
	const std::int32_t sw = ScreenWidth, sh = ScreenHeight;
	const std::int32_t shownW = (sw / Scale <= o.Width ? sw : o.Width) / Scale;
	const std::int32_t shownH = (sh / Scale <= o.Height ? sh : o.Height) / Scale;
	// While Grab is set the view stays where it is instead of following the camera. Otherwise
	// cameraLeft 500 with scrollX 100 gives ViewX 50.
	if (o.Grab == 0) {
		const TravelBattleFacts battle = host->Battle();
		const TravelBattleGround ground = host->BattleGround();
		const std::int32_t gx = ground.exists ? ground.scrollX : 0, gy = ground.exists ? ground.scrollY : 0;
		o.ViewX = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(battle.cameraLeft - gx) / Scale));
		o.ViewY = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(battle.cameraTop - gy) / Scale));
		CameraRect = { o.ViewX, o.ViewY, o.ViewX + shownW, o.ViewY + shownH };
	}
	TSmallMapPiece &p = BattlePiece;
	// Checked after the view update, so a finished picture still follows the camera.
	if (p.Complete != 0) return;
	if (p.Kind == 2) {
		p.Complete = 1;
		const TravelBattleGround ground = host->BattleGround();
		const TravelPicture pic = host->PictureAt(ground.picIndex);
		if (pic.pixels == nullptr) return;
		// The scaling below skips black source pixels, so old pixels would show through without
		// this reset.
		ResetBattlePixels();
		SmallMapScaleInto(BattlePixels, pic.pixels, pic.width, pic.height, BattleGroundX / Scale + OffsetX,
		    BattleGroundY / Scale + OffsetY, std::max(1, pic.width / Scale), std::max(1, pic.height / Scale), true);
		return;
	}
	if (p.PicIndex == -1) return;
	if (BuildPieceTiles(p, BattlePixels, BattleLastBuildTime)) return;
	// Only interior tiles count: with 10 columns, 1 to 8. Any unbuilt one keeps objects and blocks
	// from being drawn before the ground beneath them is there.
	bool tilesDrawn = true;
	for (std::int32_t col = 1; col <= p.Cols - 2 && tilesDrawn; ++col)
		for (std::int32_t row = 1; row <= p.Rows - 2 && tilesDrawn; ++row)
			tilesDrawn = p.IsBuilt(col, row);
	if (!tilesDrawn) return;
	if (p.Kind == 3) {
		p.Complete = 1;
		return;
	}
	// The flag keeps objects from being drawn again on later calls that only retry the blocks.
	if (!ObjectsDrawn) {
		ObjectsDrawn = true;
		DrawObjects(BattleMap, BattlePixels);
	}
	// If a block picture is missing, Complete stays 0 and a later call tries again. A kind 1 cache
	// saved in that state is not used on loading.
	if (!BattleMap.blockMap || DrawBlocks(BattleMap, BattlePixels, true)) {
		BlocksDrawn = true;
		p.Complete = 1;
	}
}

void TJarvo_SmallMap::DrawBattleAt(
    std::int32_t SrcX, std::int32_t SrcY, std::int32_t DstX, std::int32_t DstY, std::int32_t W, std::int32_t H)
{
	if (Owner != nullptr && Owner->NoBattleMap != 0) return;
	DrawnX = SrcX;
	DrawnY = SrcY;
	SmallMapDrawWindow(BattlePixels, SrcX, SrcY, DstX, DstY, W, H);
}

void TJarvo_SmallMap::ReloadBattle()
{
	TravelHost *host = Travel();
	if (host == nullptr || host->PlayerFacts().battleState == 0) return;
	ResetBattlePixels();
	// Cleared together with the pixels and the build state; otherwise BuildBattle would take the
	// objects as already drawn and leave them out of the emptied picture.
	ObjectsDrawn = BlocksDrawn = false;
	BattleLastBuildTime = 0;
	BattlePiece.ResetBuild();
}

} // namespace orvel
