// The scene map TMap (maps and effects subsystem): the place where the player walks. Its
// big background pictures, the 20-pixel walking cells, up to 300 ground objects, sound
// areas, named regions, the key colour and the optional tiled room layout, all read from
// one entry of "Data\Ground.MMG"; the view onto it, its scrolling and the ground pass that
// draws it each frame before the characters. TFightGround is the battle scene's copy.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gfx/GfxTypes.h"
#include "world/MapHost.h"
#include "world/TGroundObj.h"

namespace orvel {

class THobra_WmgData;
class WorldPics;

inline constexpr std::int32_t MapCellSize = 20;
inline constexpr std::int32_t MapMaxCells = 900;
// The largest width or height in pixels a map entry may give; a larger one is refused.
inline constexpr std::int32_t MapMaxPixels = 1'000'000;
constexpr bool MapSizeAllowed(std::int32_t width, std::int32_t height)
{
	return width >= 0 && height >= 0 && width <= MapMaxPixels && height <= MapMaxPixels;
}
inline constexpr std::size_t MapMaxBackPics = 20;
inline constexpr std::size_t MapMaxGroundObjs = 300;
inline constexpr std::size_t MapMaxSoundAreas = 255;
inline constexpr std::size_t MapMaxRegions = 255;
inline constexpr std::int32_t MapMaxLayout = 37;
inline constexpr std::size_t MapMaxLayoutObjs = 255;
inline constexpr std::int32_t MapScreenW = 800;
inline constexpr std::int32_t MapScreenH = 600;

struct TMapBackPic {
	std::int32_t X = 0;
	std::int32_t Y = 0;
	std::int32_t PicNo = 0;
};

struct TMapSoundArea {
	std::uint16_t CellX = 0;
	std::uint16_t CellY = 0;
	std::uint8_t SoundNo = 0;
	std::uint8_t Range = 0;
};

struct TMapRegion {
	std::uint8_t RegionNo = 0;
	std::uint16_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct TGroundObjPlace {
	std::int32_t ObjNo = 0;
	std::int16_t X = 0;
	std::int16_t Y = 0;
};

struct TMapLayoutCell {
	std::int32_t FloorPicIndex = 0;
	std::int32_t ObjPicIndex = 0;
	std::uint16_t FloorNo = 0;
	std::uint16_t ObjNo = 0;
	std::uint8_t FloorLetter = 0;
	std::uint8_t ObjOffset = 0;
	std::uint8_t ObjLetter = 0;
	std::int32_t Depth = 0;
};

struct TMapLayoutObj {
	std::int16_t Id = 0;
	std::int32_t PicIndex = -1;
	std::uint8_t Row = 0;
	std::uint8_t Col = 0;
};

struct MapRgb {
	std::uint8_t R = 0, G = 0, B = 0;
	// As a colour 0x00BBGGRR, the key colour the cache takes.
	constexpr TColor AsColor() const { return TColor { R } | (TColor { G } << 8) | (TColor { B } << 16); }
};

// Scroll directions: 0 none, 1 up, 2 right, 3 down, 4 left, 5 up-right, 6 down-right,
// 7 down-left, 8 up-left.
enum : std::uint8_t {
	ScrollNone,
	ScrollUp,
	ScrollRight,
	ScrollDown,
	ScrollLeft,
	ScrollUpRight,
	ScrollDownRight,
	ScrollDownLeft,
	ScrollUpLeft
};

class TMap {
public:
	// The packs of maps and ground objects may be nullptr (then no map or object loads).
	TMap(std::string BaseDir_, const THobra_WmgData *groundPack, const THobra_WmgData *wemPack);
	virtual ~TMap();
	TMap(const TMap &) = delete;
	TMap &operator=(const TMap &) = delete;

	std::string BaseDir;
	std::int32_t ViewLeft = 0;
	std::int32_t ViewTop = 0;
	std::int32_t OffsetX = 0;
	std::int32_t OffsetY = 0;
	std::int32_t Width = 0;
	std::int32_t Height = 0;
	std::vector<TMapBackPic> BackPics;
	std::array<std::int32_t, MapMaxBackPics> BackPicIndex {};
	std::int32_t CellCols = 0;
	std::int32_t CellRows = 0;
	std::vector<TMapSoundArea> SoundAreas;
	std::vector<TGroundObj> GroundObjs; // 300 slots; slot i (0-based) carries id 1601 + i
	std::int32_t GroundObjCount = 0;
	std::uint8_t Reserved1 = 100;
	std::uint8_t Reserved2 = 0;
	std::vector<TMapRegion> Regions;
	bool DevOverlay = false;
	std::string MapLabel;
	std::int32_t Reserved3 = 300;
	std::int32_t Reserved4 = 300;
	MapRgb PrevKeyColor;
	MapRgb KeyColor;
	std::vector<std::string> BackPicNames;
	std::vector<std::string> GroundObjNames;
	std::vector<std::string> LayoutPicNames;
	std::uint8_t LayoutMode = 0;
	// 1 when the map entry carries its optional layout block (the minimap frame shows only then).
	std::uint8_t OptionalBlock = 0;
	std::uint8_t LayoutRows = 0;
	std::uint8_t LayoutCols = 0;
	std::vector<TMapLayoutObj> LayoutObjs;
	std::int32_t BgViewLeft = 0, BgViewTop = 0, BgPicLeft = 0, BgPicTop = 0;
	std::int32_t SavedViewLeft = 0, SavedViewTop = 0;
	std::uint8_t KeyScrollDir = 0;
	std::uint8_t AutoScrollDir = 0;
	bool KeyHeld = false;
	std::uint16_t MapNo = 0;
	// The ground-object records of the last entry this map read; each map keeps its own, so
	// a battle or cut-scene map loaded meanwhile does not take the scene map's far objects.
	std::vector<TGroundObjPlace> GroundObjPlaces;

	// ---- Cells: Col and Row count from 1, as the map file and the walking code do.
	std::uint8_t Cell(std::int32_t Col, std::int32_t Row) const;
	void SetCell(std::int32_t Col, std::int32_t Row, std::uint8_t Value);
	// The cell under map pixel (X, Y), its column and row rounded up: pixel 20 lies in cell
	// 1 and pixel 0 outside the grid (0). Every other pixel-to-cell step of the client takes
	// (pixel - offset) div 20 instead, so the two differ on multiples of 20.
	std::uint8_t CellAtPixel(std::int32_t X, std::int32_t Y) const;
	// The number (1..) of the first sound area holding the cell (map pixel div 20); 0 none.
	std::int32_t SoundAreaAt(std::int32_t CellX, std::int32_t CellY) const;

	// ---- Loading.
	void ClearMap();
	// Loads the map whose entry is the file-name part of FileName. False when the entry is
	// missing or cut short (what was read before stays).
	bool LoadMap(std::string_view FileName, bool KeepBigPics);
	// LoadMap in three steps, the second of which may run away from the main thread (the
	// battle ground reads its map on the loading thread).
	struct EntryRead {
		std::string EntryName, ShortName;
		bool Whole = false; // the entry was there and complete
		std::vector<TMapBackPic> Placements;
		std::size_t GroundRecords = 0;
	};
	// On the main thread: the entry to read for FileName (the house map's look swaps one);
	// the count of battles since the big pictures were loaded starts again.
	static std::string BeginMapLoad(std::string_view FileName);
	// Clears the map and reads the entry into it; touches nothing but this map and the pack.
	EntryRead ReadMapEntry(std::string EntryName);
	// The Width and Height ReadMapEntry will give, from the entry's first bytes alone.
	static MapPoint EntrySize(const THobra_WmgData *GroundPack, std::string_view EntryName);
	// On the main thread: the placements, the layout, the pictures and the ground objects.
	bool FinishMapLoad(const EntryRead &Read, bool KeepBigPics);
	void AddBackPic(std::int32_t X, std::int32_t Y, std::int32_t PicNo);
	void AddGroundObj(std::int32_t X, std::int32_t Y, std::string_view Name);
	void UnloadGroundObjPics(bool Remove);
	void ClearBackPicNames() { BackPicNames.clear(); }
	void PreloadBackPics();
	// Each background picture's index in the picture cache (-1 when absent).
	void IndexBackPics();
	void RecolourGroundObjPics(TColor Color);
	// The map file name the callers compose for a map number.
	std::string MapFileName(std::uint32_t MapNumber) const;

	// ---- Tiled layouts.
	TMapLayoutCell &LayoutCell(std::int32_t Row, std::int32_t Col);
	const TMapLayoutCell &LayoutCell(std::int32_t Row, std::int32_t Col) const;
	void ClearLayout();
	// False when a pass meets more than 50 new names or the objects pass 255.
	bool PrepareLayout();
	void DrawLayoutIso();
	void DrawLayoutTiles();
	void DrawLayoutObject(std::int32_t Row, std::int32_t Col);
	void DrawLayoutInBattle();
	void DrawLayoutInMovie(std::int32_t CameraX, std::int32_t CameraY);
	void UnloadLayoutPics();
	static std::string FloorPicName(const TMapLayoutCell &Cell);
	static std::string ObjPicName(const TMapLayoutCell &Cell);
	MapPoint LayoutFloorPos(std::int32_t Row, std::int32_t Col) const;
	MapPoint LayoutObjPos(std::int32_t Row, std::int32_t Col) const;

	// ---- The view.
	void SetViewPos(std::int32_t Left, std::int32_t Top)
	{
		ViewLeft = Left;
		ViewTop = Top;
	}
	void CenterView(std::int32_t X, std::int32_t Y);
	// The map change: the scene windows hidden, the music stopped, old pictures out, the
	// map in, the view centred.
	void ChangeMap(std::uint32_t MapNumber, std::int32_t X, std::int32_t Y);
	// Bit 1: ViewLeft changed; bit 2: ViewTop changed.
	std::uint8_t FollowPlayer();
	void KeyDown(std::uint16_t Key);
	void KeyUp(std::uint16_t Key);
	void SetAutoScroll(std::uint8_t GridDir);
	void KeyScroll();
	// The timed-effect window's map-bound entries (kinds 21 and 22) placed against the view.
	void PlaceTimedEffectEntries() const;
	// The castle editor's drag: the pointer's movement since the last frame.
	void CastleDragScroll(MapPoint PointerDelta);

	// ---- Drawing.
	void DrawGround();
	// How much of the view (percent, rounded down) the ground pictures that draw cover.
	std::int32_t GroundCoverage() const;
	void DrawGroundInMovie(std::int32_t CameraX, std::int32_t CameraY);
	void DrawGroundInBattle();
	void LoadGroundObjPic(std::int32_t Slot);
	void DrawLowGroundObjs();
	void DrawHighGroundObjs();
	// The missing-picture notice may show again (every map change).
	static void ClearMissingNotice();

	// ---- Developer overlays.
	void DrawCellOverlay();
	void DrawRegionOverlay();
	void DrawGroundObjLabels();
	void DrawSoundAreaOverlay();

	bool BgViewScene() const;

protected:
	// The battle ground keeps the pictures the scene map shares with it.
	bool keepPicturesOnFree_ = false;

private:
	bool ReadEntry(std::string_view entry, std::string_view shortName, std::vector<TMapBackPic> &placements,
	    std::vector<std::uint8_t> &grid, std::size_t &groundRecords);
	void ApplyPlacements(std::string_view shortName, const std::vector<TMapBackPic> &placements);
	void MissingPictureNotice(std::int32_t index);
	std::int32_t ResolveLayoutPic(const std::string &name, bool listIt);
	// The colour key of the back pictures: the developer tint, or the map's own.
	std::uint32_t BackPicKey() const;
	void DrawBackPic(std::size_t i, std::int32_t x, std::int32_t y, bool sky, std::uint32_t key);
	// Where back picture i lands on the screen (bg: the background view scene's rule).
	MapPoint BackPicScreenPos(std::size_t i, bool bg, bool castle, WorldPics &pics) const;

	const THobra_WmgData *groundPack_ = nullptr;
	const THobra_WmgData *wemPack_ = nullptr;
	std::vector<std::uint8_t> cells_;
	std::vector<TMapLayoutCell> layoutCells_;
};

// The battle scene's ground: the scene map's loader and drawing; freeing it releases no
// picture, since the scene map shares them.
class TFightGround final : public TMap {
public:
	TFightGround(std::string BaseDir_, const THobra_WmgData *groundPack, const THobra_WmgData *wemPack)
	    : TMap(std::move(BaseDir_), groundPack, wemPack)
	{
		keepPicturesOnFree_ = true;
	}
};

// The one scene map the player stands on (nullptr before the main window makes it).
TMap *SceneMap();
void SetSceneMap(TMap *map);

} // namespace orvel
