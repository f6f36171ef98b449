// The small map TJarvo_SmallMap (instances, travel and navigation): the picture behind a
// minimap frame, assembled by the client from the scene's background tiles, ground objects
// and block pictures at one sixteenth of the map (one eighth for a battle ground), a few
// tiles per frame, and kept between visits in cache files under "user\Map\".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/travel/TravelHost.h"
#include "gfx/GfxTypes.h"

namespace orvel {

class TJarvo_MapFrame;

inline constexpr std::uint16_t kSmallMapVersion = 18;
inline constexpr std::int32_t kSmallMapMagic = 90831;
// Tiles a build step visits before it stops.
inline constexpr int kSmallMapTileLimit = 10;

struct TSmallMapPiece {
	std::string Name;
	std::int32_t PicIndex = -1;
	std::int32_t X = 0, Y = 0;
	std::int32_t Cols = 0, Rows = 0;
	std::uint8_t Complete = 0;
	std::vector<std::uint8_t> Built; // [col * Rows + row]
	std::int32_t Stamp = 0;
	std::uint16_t Version = 0;
	std::int32_t Magic = 0;
	std::uint8_t Kind = 0; // 1 tiled, 2 one picture, 3 tiled battle picture
	// Each piece keeps its own cursor and counter, so a second piece starts at its own
	// first interior tile.
	std::int32_t NextCol = 1, NextRow = 1;
	std::int32_t TilesDone = 0;

	bool IsBuilt(std::int32_t col, std::int32_t row) const
	{
		return Built[static_cast<std::size_t>(col * Rows + row)] != 0;
	}
	void SetBuilt(std::int32_t col, std::int32_t row, std::uint8_t v)
	{
		Built[static_cast<std::size_t>(col * Rows + row)] = v;
	}
	std::int32_t InteriorTiles() const { return Cols > 2 && Rows > 2 ? (Cols - 2) * (Rows - 2) : 0; }
	void ResetBuild();
};

// A 16-bit picture of Width x Height. Its pixels change only through WriteBits and Make,
// so a window drawn from it knows when to look at them again.
struct SmallMapPicture {
	std::int32_t Width = 0, Height = 0;
	const std::vector<std::uint16_t> &Bits() const { return bits_; }
	std::vector<std::uint16_t> &WriteBits()
	{
		++revision_;
		return bits_;
	}
	bool Empty() const { return bits_.empty(); }
	void Make(std::int32_t w, std::int32_t h);
	std::uint64_t Revision() const { return revision_; }

	// The block of pixels last drawn from the picture as a window, with the token that keys
	// its draw: a new token only when the block's pixels differ.
	struct ShownWindow {
		std::uint64_t revision = 0;
		std::int64_t srcX = 0, srcY = 0;
		std::int32_t w = -1, h = -1;
		std::uint64_t token = 0;
		std::shared_ptr<const std::vector<std::uint16_t>> block;
	};
	mutable ShownWindow Shown;

private:
	std::vector<std::uint16_t> bits_;
	std::uint64_t revision_ = 0;
};

class TJarvo_SmallMap {
public:
	TJarvo_SmallMap();

	SmallMapPicture Pixels;
	std::int32_t DrawnX = 0, DrawnY = 0;
	std::int32_t Width = 0, Height = 0;
	std::int32_t FullWidth = 0, FullHeight = 0;
	std::vector<TSmallMapPiece> Pieces;
	TSmallMapPiece BattlePiece;
	SmallMapPicture BattlePixels;
	bool HasMap = false;
	SmallMapScene Map;
	double LastBuildTime = 0;
	std::int32_t Scale = 16;
	TJarvo_MapFrame *Owner = nullptr;
	TRect CameraRect;
	std::int32_t OffsetX = 0, OffsetY = 0;
	std::int32_t MapNo = 0;
	bool ObjectsDrawn = false, BlocksDrawn = false;
	std::vector<std::int32_t> MiniPics;
	bool HasMiniPicture = false;
	double BattleLastBuildTime = 0;
	bool BattleLoaded = false;
	// Kind 2: where the one picture lies on the ground, kept from when it was set, so the
	// cache's block is the same when it is written at the battle's end (the ground is gone).
	std::int32_t BattleGroundX = 0, BattleGroundY = 0;
	// The battle map's scene (kind 1).
	SmallMapScene BattleMap;

	// ---- The scene picture.
	void SetMap(const SmallMapScene &scene);
	void SetMapSize(std::int32_t W, std::int32_t H);
	void SetZoom(bool Zoomed);
	// Saves the cache and forgets the map.
	void Clear();
	void Build();
	void DrawAt(std::int32_t SrcX, std::int32_t SrcY, std::int32_t DstX, std::int32_t DstY, std::int32_t W,
	    std::int32_t H);
	void DrawCameraFrame();
	void DrawPlayerFigure(std::int32_t X, std::int32_t Y);
	void DrawLabel(std::int32_t X, std::int32_t Y, std::string_view Text);
	// Redraws a block cell's overlay after an event changed it.
	void RedrawBlockOverlay(std::int32_t Row, std::int32_t Col, bool ToBattle);
	void Reload();
	// The sign icons of map NPCs, event points and doors over the main small map.
	void DrawSigns();

	// ---- Cache files.
	void LoadCache();
	void SaveCache();
	void LoadBattleCache();
	void SaveBattleCache();
	std::string SceneCacheName() const;
	std::string BattleCacheName() const;

	// ---- The battle picture.
	void SetBattleMap(const SmallMapScene &scene);
	void SetBattleGroundPicture(std::string_view Name, std::int32_t PicIndex);
	void EndBattleMap();
	void SetBattleMapSize(std::int32_t W, std::int32_t H);
	void ResetBattlePixels();
	void BuildBattle();
	void DrawBattleAt(std::int32_t SrcX, std::int32_t SrcY, std::int32_t DstX, std::int32_t DstY, std::int32_t W,
	    std::int32_t H);
	void DrawFighterSigns();
	void ReloadBattle();

	// The cache file names combine the number with this mask (docs/settings.md).
	static std::uint16_t CacheMask();

private:
	std::int32_t TileSize() const { return 64 / Scale; }
	// Build's work once its checks have passed.
	void BuildStep(TravelHost &host);
	// One tile-build step over a piece into Picture; true when it stopped at its limit.
	bool BuildPieceTiles(TSmallMapPiece &piece, SmallMapPicture &picture, double &lastBuild);
	void DrawObjects(const SmallMapScene &scene, SmallMapPicture &picture);
	// False when a block picture is missing (tried again next step).
	bool DrawBlocks(const SmallMapScene &scene, SmallMapPicture &picture, bool battle);
	void DrawScaledKeyed(SmallMapPicture &picture, const TravelPicture &pic, std::int32_t x, std::int32_t y,
	    std::int32_t w, std::int32_t h);
};

// Scales Src (w x h, pitch w) into a W' x H' block of Dest at X, Y; colour-keyed on black
// when Keyed. Clipped to Dest.
void SmallMapScaleInto(SmallMapPicture &Dest, const std::uint16_t *Src, std::int32_t SrcW, std::int32_t SrcH,
    std::int32_t X, std::int32_t Y, std::int32_t W, std::int32_t H, bool Keyed);

// The fighter sign by side: "Icon_Sign_1", "Icon_Sign_5" (swapped in a siege) or
// "Icon_Sign_10"; empty for other sides.
std::string FighterSignPicture(std::uint8_t side, bool siege);

// Copies the W x H window at (SrcX, SrcY) of a picture to the main surface at (DstX, DstY),
// colour-keyed, after filling the destination black.
void SmallMapDrawWindow(const SmallMapPicture &picture, std::int32_t SrcX, std::int32_t SrcY, std::int32_t DstX,
    std::int32_t DstY, std::int32_t W, std::int32_t H);

} // namespace orvel
