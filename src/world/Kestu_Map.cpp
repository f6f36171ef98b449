// The scene map's data, its loader and its queries (maps and effects subsystem).
#include "world/Kestu_Map.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "base/ByteReader.h"
#include "sound/Hobra_WMG.h"
#include "world/WorldPics.h"

namespace orvel {

namespace {

// Loads a scene map from a pack entry and answers cell and sound-area queries on it. Loading runs
// in three steps: BeginMapLoad picks the entry name, ReadMapEntry clears the map and parses the
// bytes into it, and FinishMapLoad adds the pictures and ground objects. The steps hand their
// results on in an EntryRead, and the middle one stays clear of the host and the picture cache,
// which the last one uses. The pointer here names the one scene map, which a map being freed
// compares itself with before it releases shared pictures.
TMap *gSceneMap = nullptr;

std::string UpperAscii(std::string_view text)
{
	std::string out(text);
	for (char &c : out)
		if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
	return out;
}

// Takes the number only if the whole text is digits that fit 32 bits: "10186" gives 10186, while
// "12a", "-5" and an empty text give nothing.
std::optional<std::uint32_t> DecimalOf(std::string_view text)
{
	std::uint32_t value = 0;
	const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
	if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
	return value;
}

bool SceneClassIs46(const MapHost &host)
{
	const auto sceneClass = host.SceneClass(host.PlayerMapNumber());
	return sceneClass && (*sceneClass == 4 || *sceneClass == 6);
}

// The picture a placement shows on the maps whose look the house or the event manager picks.
std::int32_t SubstitutedPicNo(std::string_view shortName, std::int32_t picNo, const MapHost &host)
{
	// Area 5 never needs a look here, because BeginMapLoad has already swapped its entry for
	// 10186.
	if (shortName == "10000" && host.PlayerHouseArea() < 5) {
		switch (host.HouseLook(host.PlayerHouseArea())) {
		case 1:
			return 10005;
		case 2:
			return 10004;
		case 3:
			return 10000;
		default:
			return picNo;
		}
	}
	if (shortName == "10186") return 10191;
	if (shortName == "10500") {
		switch (host.Map10500Look()) {
		case 1:
			return 59250;
		case 2:
			return 59251;
		case 3:
			return 59252;
		default:
			return picNo;
		}
	}
	return picNo;
}

} // namespace

TMap *SceneMap() { return gSceneMap; }
void SetSceneMap(TMap *map) { gSceneMap = map; }

TMap::TMap(std::string BaseDir_, const THobra_WmgData *groundPack, const THobra_WmgData *wemPack)
    : BaseDir(std::move(BaseDir_))
    , groundPack_(groundPack)
    , wemPack_(wemPack)
    , cells_(static_cast<std::size_t>(MapMaxCells * MapMaxCells), 1)
    , layoutCells_(static_cast<std::size_t>(MapMaxLayout * MapMaxLayout))
{
	// Minus one marks a slot without a picture, since 0 could be a real index.
	BackPicIndex.fill(-1);
	GroundObjs.reserve(MapMaxGroundObjs);
	for (std::size_t i = 0; i < MapMaxGroundObjs; ++i)
		GroundObjs.emplace_back(static_cast<std::int32_t>(1601 + i));
	// Must come after the cell, layout and object storage exist, as it writes to them.
	ClearMap();
}

// ClearMap leaves MapNo and GroundObjNames alone, so the sharing test and the unloading after it
// still have the values they need.
TMap::~TMap()
{
	ClearMap();
	// The battle ground shares the scene map's pictures, and so does another map of the
	// same number while the scene map still shows it.
	const TMap *scene = SceneMap();
	// MapNo 0 stands for an entry name that gave no usable number, so two such maps are not taken
	// for the same one.
	const bool shared
	    = keepPicturesOnFree_ || (scene != this && scene != nullptr && MapNo != 0 && MapNo == scene->MapNo);
	if (!shared) UnloadGroundObjPics(true);
	if (gSceneMap == this) gSceneMap = nullptr;
}

std::uint8_t TMap::Cell(std::int32_t Col, std::int32_t Row) const
{
	// Outside the 900 by 900 grid the answer is 0, whereas a cell inside it that the map's own
	// grid doesn't cover keeps the 1 set by ClearMap.
	if (Col < 1 || Col > MapMaxCells || Row < 1 || Row > MapMaxCells) return 0;
	return cells_[static_cast<std::size_t>((Col - 1) * MapMaxCells + (Row - 1))];
}

void TMap::SetCell(std::int32_t Col, std::int32_t Row, std::uint8_t Value)
{
	if (Col < 1 || Col > MapMaxCells || Row < 1 || Row > MapMaxCells) return;
	cells_[static_cast<std::size_t>((Col - 1) * MapMaxCells + (Row - 1))] = Value;
}

std::uint8_t TMap::CellAtPixel(std::int32_t X, std::int32_t Y) const
{
	// Rounded up on purpose: the ceiling puts pixel 20 in cell 1 and pixel 0 outside.
	const auto ceilCell
	    = [](std::int32_t p) { return p > 0 ? (p + MapCellSize - 1) / MapCellSize : -(-p / MapCellSize); };
	// With OffsetX 140, pixel 160 becomes 20 and falls in column 1, and pixel 161 becomes 21 and
	// falls in column 2. Pixel 140 becomes 0, which Cell answers with 0.
	return Cell(ceilCell(X - OffsetX), ceilCell(Y - OffsetY));
}

std::int32_t TMap::SoundAreaAt(std::int32_t CellX, std::int32_t CellY) const
{
	// Areas are stored relative to the map's own corner, so the centring offset is taken off in
	// whole cells. With OffsetX 140, cell 15 becomes 8.
	const std::int32_t px = CellX - OffsetX / MapCellSize;
	const std::int32_t py = CellY - OffsetY / MapCellSize;
	for (std::size_t i = 0; i < SoundAreas.size(); ++i) {
		const TMapSoundArea &a = SoundAreas[i];
		// The area is a square with both edges included: centre 10 and range 2 cover 8 to 12.
		// Where areas overlap, the one read first wins.
		if (a.CellX - a.Range <= px && px <= a.CellX + a.Range && a.CellY - a.Range <= py && py <= a.CellY + a.Range)
			return static_cast<std::int32_t>(i + 1);
	}
	return 0;
}

// ReadEntry relies on this having run: it appends to the sound areas and regions, and sets an
// offset only when the map is smaller than the screen.
void TMap::ClearMap()
{
	BackPics.clear();
	OptionalBlock = 0;
	std::fill(cells_.begin(), cells_.end(), std::uint8_t { 1 });
	SoundAreas.clear();
	// Only the slots in use are reset, so this loop has to run before the count goes to 0.
	for (std::int32_t i = 0; i < GroundObjCount; ++i)
		GroundObjs[static_cast<std::size_t>(i)].Reset();
	GroundObjCount = 0;
	Width = Height = CellCols = CellRows = 0;
	Regions.clear();
	Reserved1 = 100;
	Reserved2 = 0;
	OffsetX = OffsetY = 0;
	MapLabel.clear();
	ClearLayout();
	KeyScrollDir = 0;
}

std::string TMap::MapFileName(std::uint32_t MapNumber) const
{
	return BaseDir + "\\DATA\\" + std::to_string(MapNumber) + ".Map";
}

void TMap::AddBackPic(std::int32_t X, std::int32_t Y, std::int32_t PicNo)
{
	// This cap also keeps IndexBackPics inside BackPicIndex, which has the same 20 slots.
	if (BackPics.size() >= MapMaxBackPics) return;
	TMapBackPic pic { X, Y, PicNo };
	// The first picture is put at the map's corner whatever its record says. The fixed position
	// below still overrides that for its four picture numbers.
	if (BackPics.empty()) pic.X = pic.Y = 0;
	if (PicNo == 10003 || PicNo == 10191 || PicNo == 10193 || PicNo == 10196) {
		pic.X = -173;
		pic.Y = -139;
	}
	BackPics.push_back(pic);
}

void TMap::AddGroundObj(std::int32_t X, std::int32_t Y, std::string_view Name)
{
	if (GroundObjCount >= static_cast<std::int32_t>(MapMaxGroundObjs)) return;
	// The slot is taken before the entry is looked up, so an object with no entry still uses one
	// and later objects keep the slot, and with it the id, that their order gives.
	TGroundObj &obj = GroundObjs[static_cast<std::size_t>(GroundObjCount++)];
	obj.X = static_cast<std::int16_t>(X);
	obj.Y = static_cast<std::int16_t>(Y);
	const std::string entryName = std::string(Name) + ".wem";
	// An object whose entry the pack lacks loads nothing and draws nothing.
	std::optional<std::string> entry;
	if (wemPack_ != nullptr && wemPack_->IndexOfName(entryName)) entry = wemPack_->ReadMember(entryName);
	if (!entry) {
		obj.PicIndex = -1;
		return;
	}
	obj.LoadWem(*entry, true, *this);
}

void TMap::UnloadGroundObjPics(bool Remove)
{
	WorldPics &pics = GetWorldPics();
	// Walks backward so that erasing a name doesn't shift the ones still to be visited.
	for (std::size_t i = GroundObjNames.size(); i-- > 0;) {
		const std::int32_t index = pics.GetPicIndex(GroundObjNames[i]);
		if (index != -1) pics.UnloadPic(index);
		if (Remove) GroundObjNames.erase(GroundObjNames.begin() + static_cast<std::ptrdiff_t>(i));
	}
}

void TMap::PreloadBackPics()
{
	WorldPics &pics = GetWorldPics();
	for (std::size_t i = BackPicNames.size(); i-- > 0;)
		pics.LoadPicFromArchives(BackPicNames[i], 1, 0);
}

void TMap::IndexBackPics()
{
	WorldPics &pics = GetWorldPics();
	BackPicIndex.fill(-1);
	for (std::size_t i = 0; i < BackPics.size(); ++i)
		BackPicIndex[i] = pics.FindJpgPic(std::to_string(BackPics[i].PicNo));
}

void TMap::RecolourGroundObjPics(TColor Color)
{
	WorldPics &pics = GetWorldPics();
	for (const std::string &name : GroundObjNames)
		pics.ReloadPic(name, 0, Color);
}

// Parses the entry front to back, checking the bytes left before each read. A false return leaves
// in place what was already stored, and groundRecords tells the caller how many object records are
// usable.
bool TMap::ReadEntry(std::string_view entry, std::string_view shortName, std::vector<TMapBackPic> &placements,
    std::vector<std::uint8_t> &grid, std::size_t &groundRecords)
{
	base::ByteReader r(entry);
	const auto has = [&r](std::size_t n) { return r.Remaining() >= n; };
	if (!has(8)) return false;
	const std::int32_t width = r.ReadI32();
	const std::int32_t height = r.ReadI32();
	// A size below 0 or past any map's would run the centring and the view's sums past the
	// 32-bit range: such an entry is refused like a cut one, and no size of it is kept.
	if (!MapSizeAllowed(width, height)) {
		Width = Height = 0;
		return false;
	}
	Width = width;
	Height = height;
	// Centres a small map, rounded down to whole cells so that the grid stays aligned. A width of
	// 500 leaves 300, half is 150, and the offset becomes 140.
	if (Width < MapScreenW) OffsetX = ((MapScreenW - Width) / 2) / MapCellSize * MapCellSize;
	if (Height < MapScreenH) OffsetY = ((MapScreenH - Height) / 2) / MapCellSize * MapCellSize;
	BackPicNames.clear();
	if (!has(1)) return false;
	const std::uint8_t n = r.ReadU8();
	for (std::uint8_t i = 0; i < n; ++i) {
		if (!has(6)) return false;
		TMapBackPic pic;
		pic.PicNo = r.ReadU16();
		pic.X = r.ReadU16();
		pic.Y = r.ReadU16();
		placements.push_back(pic);
	}
	if (!has(4)) return false;
	const std::uint16_t cols = r.ReadU16();
	const std::uint16_t rows = r.ReadU16();
	// Refused before the size is stored, so CellCols and CellRows stay within what SetCell
	// accepts.
	if (cols > MapMaxCells || rows > MapMaxCells) return false;
	CellCols = cols;
	CellRows = rows;
	const std::size_t cellBytes = std::size_t { cols } * rows;
	if (!has(cellBytes)) return false;
	const std::string gridBytes = r.ReadBytes(cellBytes);
	grid.assign(gridBytes.begin(), gridBytes.end());
	if (!has(2)) return false;
	const std::uint16_t s = r.ReadU16();
	if (s > MapMaxSoundAreas) return false;
	for (std::uint16_t i = 0; i < s; ++i) {
		if (!has(6)) return false;
		TMapSoundArea area;
		area.CellX = r.ReadU16();
		area.CellY = r.ReadU16();
		area.SoundNo = r.ReadU8();
		area.Range = r.ReadU8();
		SoundAreas.push_back(area);
	}
	// Gives 300 blank records, so the indexed writes below are in range once the count has been
	// checked.
	GroundObjPlaces.assign(MapMaxGroundObjs, TGroundObjPlace {});
	if (!has(2)) return false;
	const std::uint16_t g = r.ReadU16();
	if (g > MapMaxGroundObjs) return false;
	for (std::uint16_t i = 0; i < g; ++i) {
		if (!has(8)) return false;
		TGroundObjPlace &place = GroundObjPlaces[i];
		place.ObjNo = r.ReadI32();
		place.X = r.ReadI16();
		place.Y = r.ReadI16();
		GroundObjNames.push_back(std::to_string(place.ObjNo));
		// Updated per record, so that an entry cut later on still yields the objects read up to
		// then.
		groundRecords = std::size_t { i } + 1;
	}
	if (!has(3)) return false;
	Reserved1 = r.ReadU8();
	Reserved2 = r.ReadU8();
	const std::uint8_t regionCount = r.ReadU8();
	for (std::uint8_t i = 0; i < regionCount; ++i) {
		if (!has(9)) return false;
		TMapRegion region;
		region.RegionNo = r.ReadU8();
		region.Left = r.ReadU16();
		region.Top = r.ReadU16();
		region.Right = r.ReadU16();
		region.Bottom = r.ReadU16();
		Regions.push_back(region);
	}
	if (!has(10 + 8 + 3)) return false;
	const std::string label = r.ReadBytes(10);
	// The first of the ten bytes is the label's length, capped at the nine characters that follow:
	// a length of 4 takes bytes 1 to 4.
	MapLabel = label.substr(1, std::min<std::size_t>(static_cast<std::uint8_t>(label[0]), 9));
	Reserved3 = r.ReadI32();
	Reserved4 = r.ReadI32();
	// The old colour is saved before the three reads overwrite it.
	PrevKeyColor = KeyColor;
	KeyColor.R = r.ReadU8();
	KeyColor.G = r.ReadU8();
	KeyColor.B = r.ReadU8();
	// An entry may end here. Any further byte means that a layout block follows.
	if (r.Remaining() == 0) {
		LayoutMode = 0;
		OptionalBlock = 0;
		return true;
	}
	OptionalBlock = 1;
	ClearLayout();
	if (!has(3)) return false;
	LayoutMode = r.ReadU8();
	LayoutRows = r.ReadU8();
	LayoutCols = r.ReadU8();
	// LayoutCell is indexed with these counts below, so they are checked against the 37 by 37
	// storage first.
	if (LayoutRows > MapMaxLayout || LayoutCols > MapMaxLayout) return false;
	for (std::int32_t row = 1; row <= LayoutRows; ++row)
		for (std::int32_t col = 1; col <= LayoutCols; ++col) {
			if (!has(11)) return false;
			TMapLayoutCell &cell = LayoutCell(row, col);
			cell.FloorNo = r.ReadU16();
			cell.ObjNo = r.ReadU16();
			cell.FloorLetter = r.ReadU8();
			cell.ObjOffset = r.ReadU8();
			cell.ObjLetter = r.ReadU8();
			cell.Depth = r.ReadI32();
		}
	if (LayoutMode == 1) {
		// Five columns give 900 - 400 + 4, so the view starts at 504.
		ViewLeft = LayoutCols * 180 - MapScreenW / 2 + 4;
		ViewTop = 0;
	}
	(void)shortName;
	return true;
}

void TMap::ApplyPlacements(std::string_view shortName, const std::vector<TMapBackPic> &placements)
{
	const MapHost &host = GetMapHost();
	for (const TMapBackPic &placement : placements) {
		// The substitution comes before AddBackPic, whose fixed positions go by the final number:
		// on map 10186 every placement becomes 10191 and lands at (-173, -139).
		const std::int32_t picNo = SubstitutedPicNo(shortName, placement.PicNo, host);
		AddBackPic(placement.X, placement.Y, picNo);
		BackPicNames.push_back(std::to_string(picNo));
	}
}

bool TMap::LoadMap(std::string_view FileName, bool KeepBigPics)
{
	const EntryRead read = ReadMapEntry(BeginMapLoad(FileName));
	return FinishMapLoad(read, KeepBigPics);
}

std::string TMap::BeginMapLoad(std::string_view FileName)
{
	MapHost &host = GetMapHost();
	std::string entryName(LastPathComponent(FileName));
	// Letter case doesn't count in this comparison.
	if (UpperAscii(entryName) == "10000.MAP" && host.PlayerHouseArea() == 5) entryName = "10186.Map";
	host.ResetBattlesSinceReload();
	return entryName;
}

TMap::EntryRead TMap::ReadMapEntry(std::string EntryName)
{
	EntryRead read;
	read.ShortName = EntryName.substr(0, EntryName.find('.'));
	read.EntryName = std::move(EntryName);
	ClearMap();
	// An entry the index lacks loads as an empty map, as a cut entry does.
	std::optional<std::string> entry;
	if (groundPack_ != nullptr && groundPack_->IndexOfName(read.EntryName))
		entry = groundPack_->ReadMember(read.EntryName);
	std::vector<std::uint8_t> grid;
	// The grid goes to a local buffer and reaches the cells only after the whole entry has parsed,
	// so a cut entry leaves every cell at 1.
	read.Whole = entry && ReadEntry(*entry, read.ShortName, read.Placements, grid, read.GroundRecords);
	if (read.Whole) {
		const auto number = DecimalOf(read.ShortName);
		// MapNo holds 16 bits, so a name such as "70000" gives 0 rather than a wrapped number.
		MapNo = number && *number <= 65535 ? static_cast<std::uint16_t>(*number) : 0;
		// The file stores the grid column by column with CellRows bytes each, while cells_ has 900
		// per column. In a grid of 3 columns and 2 rows, cell (2, 1) is byte 2 here and index 900
		// there.
		for (std::int32_t x = 1; x <= CellCols; ++x)
			for (std::int32_t y = 1; y <= CellRows; ++y)
				SetCell(x, y, grid[static_cast<std::size_t>((x - 1) * CellRows + (y - 1))]);
	}
	return read;
}

MapPoint TMap::EntrySize(const THobra_WmgData *GroundPack, std::string_view EntryName)
{
	std::optional<std::string> head;
	// Asks for just the eight bytes of the two sizes, and applies the same limit as ReadEntry so
	// that both agree on what is refused.
	if (GroundPack != nullptr && GroundPack->IndexOfName(EntryName)) head = GroundPack->ReadMemberHead(EntryName, 8);
	if (!head || head->size() < 8) return {};
	base::ByteReader r(*head);
	const std::int32_t width = r.ReadI32();
	const std::int32_t height = r.ReadI32();
	if (!MapSizeAllowed(width, height)) return {};
	return { width, height };
}

// An entry that was not whole still goes through the picture steps and adds the ground objects it
// gave, but the result is false.
bool TMap::FinishMapLoad(const EntryRead &Read, bool KeepBigPics)
{
	MapHost &host = GetMapHost();
	bool prepared = true;
	if (Read.Whole) {
		if (Read.ShortName == "58002" || Read.ShortName == "11099") host.ReportRobotForm();
		ApplyPlacements(Read.ShortName, Read.Placements);
		// The player walks on these cells through its world view: nothing to rebuild.
		if (LayoutMode != 0) prepared = PrepareLayout();
	}
	WorldPics &pics = GetWorldPics();
	// Old big pictures go before the new ones load, and the indexes are looked up last, once the
	// cache holds what they refer to.
	if (host.MinigameNumber() != 18 && !KeepBigPics) pics.FreeJpgPics();
	PreloadBackPics();
	IndexBackPics();
	if (SceneClassIs46(host)) RecolourGroundObjPics(KeyColor.AsColor());
	// Bounded by this read's own count, because GroundObjPlaces may still hold an earlier map's
	// records when the entry broke off before its object section.
	for (std::size_t i = 0; i < Read.GroundRecords; ++i) {
		const TGroundObjPlace &place = GroundObjPlaces[i];
		AddGroundObj(place.X, place.Y, std::to_string(place.ObjNo));
	}
	return Read.Whole && prepared;
}

} // namespace orvel
