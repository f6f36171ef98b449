// The picture cache TJarvo_CachePicDB (pictures subsystem): every picture the game draws
// is registered here by name — from skin folders, loose files and picture archives — kept
// as RGB565 pixels within a memory budget, and drawn by its picture index onto the back
// buffer or through a picture surface. Big JPEG pictures are kept as grids of 64 x 64
// tiles decoded on demand; TGA names are kept as (empty) records.
//
// A picture index is the entry's position; -1 means none, and every draw or query given
// -1 does nothing or answers 0. Folder and file names are game names ("pic\",
// "menu\skins\default\"), resolved by the platform's file layer.
//
// The implementation is split by concern: Kilpa_texmgr.cpp (creation, registration),
// _Budget (pixel budget and reloading), _Slots (surface slots), _Draw and _DrawMore
// (look-up and draws), _Jpg and _Fly (tiled pictures), _Tga.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "base/NameTable.h"
#include "gfx/GfxTypes.h"
#include "gfx/Jarvo_MrgData.h"
#include "gfx/Kilpa_dblist.h"
#include "gfx/Kilpa_jil.h"
#include "gfx/PendingBitmap.h"
#include "gfx/PicCacheHost.h"
#include "gfx/PicNameIndex.h"
#include "gfx/PixelBlock.h"
#include "gfx/SoftSurface.h"

namespace orvel {

class Bmp565Source;

// One registered picture.
struct TJarvo_BmpMem {
	PixelBlock Pixels; // empty while not loaded
	std::int32_t SurfaceSlot = -1;
	std::int32_t Height = 0;
	std::int32_t Width = 0;
	bool LoadNow = false; // decoded at registration and kept; never budgeted or listed
	bool Registered = false;
	std::string Name;
	IDbListIteratorRef LruHandle; // this entry's node in the least-recently-used list
	std::string Dir; // folder of the bitmap file; empty for archive pictures
	std::uint32_t Tint = 0;
	std::uint32_t PendingTicket = 0; // its PendingBitmap's while the pixels are being read

	bool HasPixels() const { return !Pixels.empty(); }
};

// One surface slot: a picture's surface, its owner and its use count.
struct TSurfaceSlot {
	std::unique_ptr<SoftSurface> Surface;
	std::int32_t PicIndex = -1;
	std::int32_t Life = 0;
};

// One 64 x 64 tile of a tiled picture.
struct TJarvo_JpgGrid {
	PixelBlock Pixels;
	IDbListIteratorRef TileNode; // the tile's node in TileList
	bool Decoded = false;
};

// A tiled (JPEG) picture: Grid[column][row].
struct TJarvo_JpgGrids {
	// Declared before Grid so that the tiles' nodes go before their list.
	std::unique_ptr<TDbLinkList> TileList; // decoded tiles, least recently drawn first
	std::vector<std::vector<TJarvo_JpgGrid>> Grid;
	std::int32_t TileWidth = 64;
	std::int32_t TileHeight = 64;
	std::uint16_t Columns = 0;
	std::uint16_t Rows = 0;
	std::uint16_t DecodedTiles = 0;
};

struct TJarvo_JpgDecoderRec {
	std::unique_ptr<TIJL_JpgToBmp> Decoder;
	std::uint8_t UseCount = 0;
};

// A TGA picture: 16-bit pixels with an alpha map of 0..31 per pixel. Nothing here reads
// TGA files, so records stay empty and draw nothing.
struct TgaRecord {
	PixelBlock Pixels;
	std::vector<std::uint8_t> Alpha;
	std::int32_t Height = 0;
	std::int32_t Width = 0;
	std::uint8_t UseCount = 0;
};

inline constexpr int SurfaceSlotCount = 2500;
inline constexpr std::int32_t NoSurfaceSlot = SurfaceSlotCount; // any answer above 2,499
inline constexpr std::int32_t MinSurfaceBudget = 1638400;
inline constexpr std::int32_t DefaultPixelLimit = 15728640;
inline constexpr std::int32_t AlphaScratchBytes = 480016;
inline constexpr int JpgTileLimit = 10240; // decoded tiles per picture in the reduced modes
// The tiles of a big picture drawn beyond the first one on screen: 13 by 10 on the small
// screen, 17 by 13 on the large one (set by the screen size switch).
inline int TilesAcross = 13;
inline int TilesDown = 10;
inline constexpr std::int32_t FlyMapWidth = 1792;
inline constexpr std::int32_t FlyMapHeight = 1536;

class TJarvo_CachePicDB {
public:
	// An empty cache; host may be nullptr (then the defaults of PicCacheHost hold).
	// Without a host the fallback host answers (SetPicCacheHostFallback).
	explicit TJarvo_CachePicDB(PicCacheHost *host = nullptr);
	~TJarvo_CachePicDB();
	TJarvo_CachePicDB(const TJarvo_CachePicDB &) = delete;
	TJarvo_CachePicDB &operator=(const TJarvo_CachePicDB &) = delete;

	// ---- Set-up (by the main window).

	// The back buffer every software draw writes, DrawControl.Width x Height pixels.
	void SetBackBuffer(std::uint16_t *Bits) { BackBits = Bits; }
	void SetDrawControl(PicDrawControl *Control) { DrawControl = Control; }
	void SetSkinDirs(std::string Dir1, std::string Dir2);
	const std::string &GetSkinDir1() const { return SkinDir1; }
	const std::string &GetSkinDir2() const { return SkinDir2; }

	// ---- Archives.

	// Registers an archive with 32-byte entries by its extension (".BMg", ".JMg",
	// ".TMg"); a missing file notes "Not found: " and the name in the developer memo; an
	// unreadable one is skipped. True when registered.
	bool AddArchiveFile(std::string_view FileName);
	// The same for 36-byte entries (".BMeg", ".ini", ".TMeg"); a missing file or another
	// extension is skipped silently; an unreadable archive is returned as the error.
	std::optional<base::LoadError> AddArchiveFile36(std::string_view FileName);
	// The stored size of Name in the first archive of a list (kinds 1 and 3 JPEG, 2 BMP);
	// 0 when it is not there.
	std::int32_t GetArchiveEntrySize(std::uint8_t Kind, std::string_view Name) const;

	// ---- Registration (Name is the bare picture name).

	// Registers the bitmap file Dir + Name + ".bmp"; a name registered already is left.
	void LoadPicFile(std::string_view Dir, std::string_view Name, std::uint32_t Tint, bool LoadNow);
	// Registers a bitmap held in memory (from an archive); Dir is recorded as given.
	void LoadBmpFromStream(
	    std::string_view Stream, std::string_view Name, std::string_view Dir, std::uint32_t Tint, bool LoadNow);
	// Kind 0 BMP, 1 JPEG (tiled), 2 TGA: finds Name in that kind's archives, last
	// registered first, and registers it; JPEG and TGA names known already only count a use.
	void LoadPicFromArchives(std::string_view Name, std::uint8_t Kind, std::uint32_t Tint, bool LoadNow);
	// Registers every name of a preload list (".BLs", ".JLs", ".TLs": a title line, a
	// count line, then one name a line); an error ends that list quietly.
	void PreloadPicList(std::string_view FileName, std::uint32_t Tint, bool LoadNow);
	void PreloadPicNames(std::span<const std::string> Names, std::uint8_t Kind, std::uint32_t Tint, bool LoadNow);
	// Decodes a registered archive picture again with a new tint.
	void RetintPic(std::string_view Name, std::uint8_t Kind, std::uint32_t Tint);

	// As GetPicIndex, except that a new name found as a bitmap whose first bytes give its
	// size is registered at once with that size and without pixels: the job returned reads
	// them (PendingBitmap::Read, on any thread) and TakePendingPixels gives them to the
	// picture. Index gets the picture index either way; without a job it is GetPicIndex's
	// own answer. Until then the picture's size is known and EnsurePicLoaded leaves it; a
	// draw before that reads it at once, as a picture whose pixels were released. A new
	// picture takes Tint; with a tint, one whose size cannot be read first gets Index -1
	// (GetPicIndex would decode it without the tint).
	std::unique_ptr<PendingBitmap> GetPicIndexLater(std::string_view Name, std::int32_t &Index, std::uint32_t Tint = 0);
	// Gives a job's pixels to its picture, unless the picture got pixels another way or was
	// released or freed since. False when the job could not read the bitmap: the picture is
	// then unregistered, as a name found nowhere.
	bool TakePendingPixels(PendingBitmap &Job);

	// Releases entry Index's pixels and list node; the name and size stay.
	void FreePicData(std::int32_t Index);
	// Forgets every picture surface (after the display lost them); pixels stay.
	void FreeAllSurfaces();

	std::string GetPicName(std::int32_t Index) const;
	const std::uint16_t *GetPicPixels(std::int32_t Index) const;
	std::int32_t GetTgaHeight(std::int32_t Index) const;
	std::int32_t GetTgaWidth(std::int32_t Index) const;
	// True when every listed name points at the entry that carries it.
	bool NameListInOrder() const;
	int EntryCount() const { return static_cast<int>(Entries.size()); }
	const TJarvo_BmpMem *GetEntry(std::int32_t Index) const;
	// The main window's screen size, which the digit and word draws test against.
	std::int32_t ScreenWidth() const { return Host().ScreenWidth(); }
	std::int32_t ScreenHeight() const { return Host().ScreenHeight(); }

	// ---- Pixel budget and reloading.

	void SetPixelLimit(std::int32_t Bytes) { PixelLimit = Bytes; }
	std::int64_t GetPixelBytes() const { return PixelBytes; }
	std::int32_t GetPixelLimit() const { return PixelLimit; }
	// Makes entry Index drawable (loading its pixels within the budget when needed) and
	// marks it as just used; false when it cannot be drawn.
	bool PreparePic(std::int32_t Index);
	// Gives an entry without pixels its pixels back (its folder, the skin folders, "pic\",
	// then the BMP archives).
	void EnsurePicLoaded(std::int32_t Index);
	// Releases least recently used pixel blocks until Bytes are freed or none is left;
	// pictures holding a surface are passed over.
	void FreeOldPixels(std::int64_t Bytes);
	// Decodes again, with Tint, every registered picture that is a bitmap file in Dir.
	void ReloadFolder(std::string_view Dir, std::uint32_t Tint);
	// The picture indexes in least-recently-used order, oldest first.
	std::vector<std::int32_t> LruOrder() const;

	// ---- Surface slots.

	// Sets the surface budget from Control's free surface memory, at least MinBytes.
	void SetSurfaceBudget(const PicDrawControl *Control, std::int32_t MinBytes);
	// The slot of picture Index, assigned when needed, with one use counted; above 2,499
	// when no slot can be had.
	std::int32_t GetSurfaceSlot(std::int32_t Index);
	// Lowers every slot's use count by one (never below -1); once or twice a frame.
	void AgeSurfaces();
	// Frees the surfaces whose use count has run out.
	void FreeUnusedSurfaces();
	// Frees the picture's surface and releases the picture.
	void UnloadPic(std::int32_t Index);
	// Frees every surface and picture and forgets every name.
	void FreeAllPics();
	std::int64_t GetSurfaceBytes() const { return SurfaceBytes; }
	std::int32_t GetSurfaceLimit() const { return SurfaceLimit; }
	std::int32_t GetSlotCount() const { return SlotCount; }
	const TSurfaceSlot &GetSlot(std::int32_t Slot) const { return Slots[static_cast<std::size_t>(Slot)]; }

	// ---- Look-up and queries.

	// The picture index of Name (any letter case): registered names by binary search; a
	// new name is looked for as SkinDir1 + Name + ".bmp", SkinDir2 + Name + ".bmp", then
	// in the BMP archives, and registered at once. -1 when found nowhere; such a name is
	// not looked for again until the game folder reports a change, an archive is added or
	// the skin folders change, where the folders' watches allow.
	std::int32_t GetPicIndex(std::string_view Name);
	// The names GetPicIndex found nowhere in this run, in the order first asked, but those
	// registered since (a window loading its picture from a folder of its own after a miss).
	std::vector<std::string> PicsNeverFound() const;
	// Whether Name (any letter case) is registered, its pixels held or released.
	bool ListsName(std::string_view Name) const { return NameList.Find(Name) >= 0; }
	// The names GetPicIndex registered on demand, in the order they came; the picture
	// memory trim walks it from the end and removes what it unloads.
	std::vector<std::string> &OnDemandPicNames() { return OnDemandNames; }
	// True when the screen width and the local player's view position are those the last
	// drawing of the flying map view remembered.
	bool JpgViewUnchanged() const;
	std::int32_t GetPicWidth(std::int32_t Index);
	std::int32_t GetPicHeight(std::int32_t Index) const;
	bool IsOpaqueAt(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint16_t ColorKey);
	std::uint16_t GetPixel(std::int32_t Index, std::int32_t X, std::int32_t Y);

	// ---- Draws. Nothing while minimised or for -1; software draws clip to the back
	// buffer; pixels equal to BlitColorKey are skipped by the keyed ones. ColorKey is
	// the surface key of the surface path only. DestBits nullptr means the back buffer.

	void DrawPic(std::int32_t Index, std::int32_t X, std::int32_t Y, bool Transparent, std::uint32_t ColorKey);
	// Draws SrcRect (cut to the picture) with its top-left at X, Y.
	void DrawPicRect(std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &SrcRect, bool Transparent,
	    std::uint32_t ColorKey);
	void DrawPicToBuffer(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint16_t *DestBits);
	void DrawPicRectToBuffer(
	    std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &SrcRect, std::uint16_t *DestBits);
	// Adds the picture Level / 32 times (saturating).
	void DrawPicAdd(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint8_t Level);
	void DrawPicRectAdd(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint8_t Level, const TRect &SrcRect);
	void DrawPicPartAdd(std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &SrcRect, std::uint8_t Level);
	// Blends the picture by Alpha (0 leaves the buffer, 255 gives the picture).
	void DrawPicAlpha(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint8_t Alpha);
	void DrawPicRectAlpha(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint8_t Alpha, const TRect &SrcRect);
	// The whole picture scaled by Percent (0 counts as 100), centred on its unscaled place;
	// nothing for an empty SrcRect, which otherwise plays no part.
	void DrawPicScaled(std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &SrcRect, std::uint16_t Percent);
	void DrawPicScaledAdd(std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &SrcRect, std::uint8_t Level,
	    std::uint16_t Percent);
	// SrcRect stretched into DestRect, keyed.
	void StretchDrawPic(
	    std::int32_t Index, const TRect &DestRect, const TRect &SrcRect, bool Transparent, std::uint32_t ColorKey);
	void StretchPicToBuffer(std::int32_t Index, const TRect &DestRect, const TRect &SrcRect, std::uint16_t *DestBits);
	void StretchWholePicToBuffer(std::int32_t Index, const TRect &DestRect, std::uint16_t *DestBits);

	// Copies the picture into a locked surface area at X, Y (clipped to it); with
	// Transparent, pixels 0 leave the area's pixels.
	void CopyPicToSurface(std::int32_t Index, std::uint16_t *DestBits, std::int32_t X, std::int32_t Y,
	    std::int32_t DestWidth, std::int32_t DestHeight, std::int32_t DestPitch, bool Transparent);

	// Part of the picture's surface stretched and alpha-blended onto the screen surface.
	void DrawPicAlphaSurface(std::int32_t Index, const TRect &DestRect, const TRect &SrcRect, std::uint8_t Alpha,
	    bool Transparent, std::uint32_t ColorKey);
	// The part of the picture on one side of a line turning with Level 0..100 (a gauge);
	// false when refused (still buffer busy, -1, picture too big for the still buffer).
	bool DrawPicWipe(std::int32_t Level, std::int32_t Index, std::int32_t X, std::int32_t Y);
	// The slope of the wipe line for a Level (0 at 100 and outside 0..100).
	static double WipeSlope(std::int32_t Level);
	// The picture with its rows shifted along a wave, added or blended by Level.
	void DrawPicWave(std::int32_t Index, std::int32_t X, std::int32_t Y, std::int32_t Period, std::int32_t Amplitude,
	    std::int32_t Phase, std::uint8_t Level, bool AddMode);

	// ---- Tiled (JPEG) pictures; Index is a position in the tiled name list.

	void LoadJpgFromStream(std::string_view Stream, std::string_view Name);
	// Adds the tiled picture Dir + Name + ".jpg" (whole tiles only; a second call adds a copy).
	void LoadJpgPic(std::string_view Dir, std::string_view Name);
	std::int32_t FindJpgPic(std::string_view Name) const;
	void RemoveJpgPic(std::int32_t Index);
	std::int32_t GetJpgPicWidth(std::int32_t Index) const;
	std::int32_t GetJpgPicHeight(std::int32_t Index) const;
	std::int32_t GetJpgTileCols(std::int32_t Index) const;
	std::int32_t GetJpgTileRows(std::int32_t Index) const;
	const std::uint16_t *GetJpgTilePixels(std::int32_t Index, std::int32_t Column, std::int32_t Row) const;
	const TJarvo_JpgGrids *GetJpgGrids(std::int32_t Index) const;
	std::uint8_t GetJpgUseCount(std::int32_t Index) const;
	int JpgPicCount() const { return static_cast<int>(JpgNames.size()); }

	void DecodeJpgTile(std::int32_t Index, std::int32_t Column, std::int32_t Row, std::uint32_t Tint);
	void DrawJpgTile(std::int32_t Index, std::int32_t Column, std::int32_t Row, std::int32_t TileX, std::int32_t TileY);
	void DrawJpgTileToScratch(
	    std::int32_t Index, std::int32_t Column, std::int32_t Row, std::int32_t TileX, std::int32_t TileY);
	// Copies one decoded tile into the flying view's map buffer at X, Y.
	void DrawMapTile(std::int32_t Index, std::int32_t Column, std::int32_t Row, std::int32_t X, std::int32_t Y);
	// Decodes and draws the tiles of a tiled picture that touch the screen.
	void DrawJpgPic(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint32_t Tint);
	// The visible tiles drawn into an 800 x 600 scratch image, then that image scaled by
	// Percent about the screen centre; nothing more for an empty Area.
	void DrawJpgPicScaled(std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &Area, std::uint16_t Percent);
	// The map background while the player flies, with the scrolling sky band "Sky_1".
	void DrawFlyingMapView(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint32_t Tint);
	void FreeJpgPics();
	std::int32_t GetSkyOffset() const { return SkyOffset; }
	// The decoded-tile cap per picture of the reduced memory modes (10,240).
	void SetJpgTileLimit(int Limit) { JpgTileCap = Limit; }

	// ---- TGA records.

	// Registers the base names of the ".tga" files of a folder, one empty record each.
	void ScanTgaFolder(std::string_view Dir);
	void AddTgaRecord(std::string_view Path);
	std::int32_t FindTgaPic(std::string_view Name) const;
	void DrawTgaPic(std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &SrcRect, std::uint8_t Level);
	void FreeTgaPics();
	int TgaRecordCount() const { return static_cast<int>(TgaRecords.size()); }
	std::uint8_t GetTgaUseCount(std::int32_t Index) const;

	// ---- The same operations under the names other parts of the program use.

	void LoadSkinFolder(std::string_view Folder, std::uint32_t Tint) { ReloadFolder(Folder, Tint); }
	void ReloadPic(std::string_view Name, std::uint8_t Kind, std::uint32_t Tint) { RetintPic(Name, Kind, Tint); }
	void LoadPicsWithKey(std::span<const std::string> Names, std::uint8_t Kind, std::uint32_t Tint)
	{
		PreloadPicNames(Names, Kind, Tint, false);
	}
	bool DrawPicPercent(std::int32_t Percent, std::int32_t Index, std::int32_t X, std::int32_t Y)
	{
		return DrawPicWipe(Percent, Index, X, Y);
	}
	void DrawJpgPicSky(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint32_t Tint)
	{
		DrawFlyingMapView(Index, X, Y, Tint);
	}

private:
	PicCacheHost &Host() const { return *host_; }
	bool ValidIndex(std::int32_t Index) const { return Index >= 0 && Index < EntryCount(); }
	TJarvo_BmpMem &Entry(std::int32_t Index) { return Entries[static_cast<std::size_t>(Index)]; }
	bool SoftwarePath() const;
	bool DrawPreamble(std::int32_t Index, bool checkMinimised);
	bool DestinationReady() const;
	struct ScaledPic {
		PixelBlock Pixels;
		std::int32_t Width = 0, Height = 0, X = 0, Y = 0;
	};
	std::optional<ScaledPic> ScalePic(
	    std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &SrcRect, std::uint16_t Percent);
	// A scaled picture key-blitted, or added at addLevel (0 and up), as one draw the frame
	// journal keys.
	void DrawScaled(
	    std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &SrcRect, std::uint16_t Percent, int addLevel);

	// registration
	void Reregister(TJarvo_BmpMem &entry, std::string_view Dir, std::uint32_t Tint, bool LoadNow);
	void RegisterBmpBytes(
	    std::string_view Stream, std::string_view Name, std::string_view Dir, std::uint32_t Tint, bool LoadNow);
	void RegisterNewEntry(
	    const Bmp565Source &image, std::string_view Name, std::string_view Dir, std::uint32_t Tint, bool LoadNow);
	TJarvo_BmpMem &AddEntry(std::string_view Name, std::string_view Dir, std::int32_t Width, std::int32_t Height,
	    std::uint32_t Tint, bool LoadNow);
	void RegisterFromArchiveStream(std::string_view Name, PicType Kind, std::uint32_t Tint, bool LoadNow);
	TMrgDataList *ArchivesOf(PicType Kind);
	void AllocCountedBlock(TJarvo_BmpMem &entry);
	// Gives a LoadNow entry its block, counted in the program-wide picture memory.
	void GiveCountedBlock(TJarvo_BmpMem &entry, PixelBlock pixels);
	void ReleaseBlock(TJarvo_BmpMem &entry);

	// budget
	void AllocPicPixels(std::int32_t Index);
	bool LoadPicPixels(std::int32_t Index);
	std::optional<std::string> FindPicSource(const TJarvo_BmpMem &entry) const;
	void MarkUsed(std::int32_t Index);
	void ReloadPicFile(std::string_view Dir, std::string_view Name, std::uint32_t Tint);

	// slots
	void FreeSlotSurface(std::int32_t Slot);
	SoftSurface *SurfaceFor(std::int32_t Index, std::uint32_t ColorKey);

	// tiled pictures
	TJarvo_JpgGrids *Grids(std::int32_t Index);
	TJarvo_JpgGrid *Tile(std::int32_t Index, std::int32_t Column, std::int32_t Row);
	void AppendJpgPic(std::unique_ptr<TIJL_JpgToBmp> decoder, std::string_view Name, bool roundUp, bool withList);
	bool ReducedMemory() const;
	void DrawTileTo(std::uint16_t *dest, std::int32_t destWidth, std::int32_t destHeight, std::int32_t Index,
	    std::int32_t Column, std::int32_t Row, std::int32_t TileX, std::int32_t TileY);
	// A tile's block in the reduced modes (a new one, or the least recently drawn tile's
	// beyond the cap), filled by fill; false from fill leaves it black.
	void GiveReducedTile(std::int32_t Index, std::int32_t Column, std::int32_t Row,
	    const std::function<bool(std::span<std::uint16_t>)> &fill);
	// Decodes every tile not yet decoded for which wanted(column, row) holds, within the
	// columns and rows given (inclusive), in one decoder pass over the rectangle around
	// them. Tiles the pass cannot give (a decoder failure) are left undecoded.
	void DecodeJpgTiles(std::int32_t Index, std::int32_t FirstColumn, std::int32_t LastColumn, std::int32_t FirstRow,
	    std::int32_t LastRow, std::uint32_t Tint, const std::function<bool(std::int32_t, std::int32_t)> &wanted);
	void ForVisibleTiles(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint32_t Tint, bool toScratch);
	void DrawSkyBand();

	PicCacheHost *host_;

	std::uint16_t *BackBits = nullptr;
	PicDrawControl *DrawControl = nullptr;
	TMrgDataList BmpArchives;
	std::unique_ptr<TDbLinkList> LruList; // before Entries, whose handles point into it
	std::vector<TJarvo_BmpMem> Entries;
	PicNameIndex NameList;
	TMrgDataList TgaArchives;
	std::vector<TgaRecord> TgaRecords;
	PicNameIndex TgaNames;
	TMrgDataList JpgArchives;
	std::vector<TJarvo_JpgDecoderRec> JpgDecoders;
	std::vector<TJarvo_JpgGrids> JpgPics;
	std::vector<std::string> JpgNames;
	std::int64_t SurfaceBytes = 0;
	std::int32_t SurfaceLimit = MinSurfaceBudget;
	std::int32_t SlotCount = 0;
	std::vector<TSurfaceSlot> Slots;
	std::vector<std::uint8_t> AlphaScratch;
	std::int64_t PixelBytes = 0;
	std::int32_t PixelLimit = 0;
	std::string SkinDir1;
	std::string SkinDir2;

	std::vector<std::uint16_t> JpgScratch; // 800 x 600, only during DrawJpgPicScaled
	std::int32_t FlyViewX = 0;
	std::int32_t FlyViewY = 0;
	std::int32_t FlyViewWidth = 0;
	std::vector<std::string> OnDemandNames;
	// The names GetPicIndex found nowhere, while the folders, archives and skins are as
	// they were when the set was begun.
	struct MissedPicNames {
		std::uint64_t FolderChanges = 0;
		std::int32_t Archives = 0;
		base::NameTable<bool> Names;
	} MissedPics;
	// The state dump lists these, so a game folder that lacks a picture it is asked for shows
	// it. The loader thread asks for names too.
	mutable std::mutex NeverFoundMutex;
	base::NameTable<bool> NeverFoundPics;
	std::uint32_t PendingTickets = 0; // the last ticket a PendingBitmap got
	std::int32_t SkyOffset = 0;
	std::uint32_t SkyTick = 0;
	std::int32_t SkyLastX = 0;
	int JpgTileCap = JpgTileLimit;
};

// The program's one picture cache, set by the main window (nullptr until then).
TJarvo_CachePicDB *GetPicCache();
void SetPicCache(TJarvo_CachePicDB *cache);
// Moves on whenever GetPicIndex of a found name may answer otherwise: a name registered,
// released or registered again, the names forgotten, another cache set. An index found
// by name stays right while this is unchanged (see HeldPicIndex).
namespace pic_detail {
inline std::uint64_t namesRevision = 1;
}
inline std::uint64_t PicNamesRevision() { return pic_detail::namesRevision; }
// What a cache made without a host asks (tests set a neutral one).
void SetPicCacheHostFallback(PicCacheHost *host);

} // namespace orvel
