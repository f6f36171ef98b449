// The strategic map window: creation, the picture and obstacle files, the view and its
// navigation, the markers and the drawing passes, placement and map editing.
#include "features/village/Yorva_StrategicMap.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "actors/Kestu_Human.h"
#include "base/DamagedSave.h"
#include "base/Installed.h"
#include "features/village/OccupyImage.h"
#include "features/village/WorldVillageHost.h"
#include "features/village/Yorva_CityWindows.h"
#include "features/village/Yorva_Village.h"
#include "features/village/Yorva_WorldVillage.h"
#include "gfx/FrameJournal.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/Files.h"
#include "rules/NumberDrawing.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel {

// Runs the world map window where the player picks targets, places or moves a city and edits
// blocked cells. Files supply the picture and the block grid, the village manager says who owns
// which cell, and the host supplies the player, questions and notices. Paint advances marches and
// scrolling, stores the pointer, then draws in passes that also place the markers and decide which
// is hovered. Clicks rely on that stored pointer and hover state, so they act on what was last
// painted. One centre point, in minimap pixels of 16 map pixels each, governs both the view and
// its frame.
TVillageStrategicMap *VillageStrategicMap = nullptr;

namespace {

// SetHost fills this holder, and the code below reaches the game through StrategicHost(); it must
// be installed before a map is shown or painted.
base::Installed<WorldVillageHost> gHost { "WorldVillageHost" };
WorldVillageHost &StrategicHost() { return gHost.Get(); }

TJarvo_FixedButton *MapButton(TJarvo_GrBasic *Parent, std::string_view Pic, std::int32_t X, std::int32_t Y,
    std::int32_t W, std::int32_t H, bool Shown)
{
	auto *b = Make<TJarvo_FixedButton>(Parent);
	b->Setup(Pic, X, Y, W, H, true, 0, 0, W, H);
	b->Visible = Shown;
	return b;
}

// Made hidden: the management buttons are shown by Paint, and the order buttons when a target menu
// is opened at the pointer.
TJarvo_Button *ModuleButton(TJarvo_GrBasic *Parent, std::string_view Pic, std::int32_t X, std::int32_t Y,
    std::int32_t W, std::int32_t H, std::string_view Caption)
{
	auto *b = Make<TJarvo_Button>(Parent);
	b->Setup(Pic, X, Y, W, H, true, 0, 0, W, H);
	b->SetCaption(Caption);
	b->Visible = false;
	return b;
}

// Black-keyed copy of a part of a 16-bit picture to the main surface.
void BlitKeyed(const std::vector<std::uint16_t> &Bits, std::int32_t Pitch, std::int32_t Rows, std::int32_t Sx,
    std::int32_t Sy, std::int32_t W, std::int32_t H, std::int32_t Dx, std::int32_t Dy)
{
	const UiSurface &s = MainSurface();
	// Empty bits are the normal state when no picture file was found, and then nothing is drawn.
	if (!s.Usable() || Bits.empty()) return;
	JournalBypass(s.Bits); // plotted here, not through the blit routines
	for (std::int32_t y = 0; y < H; ++y) {
		const std::int32_t sy = Sy + y, dy = Dy + y;
		// Source and target are both clipped, so a caller may pass a rectangle that sticks out of
		// the picture or the screen.
		if (sy < 0 || sy >= Rows || dy < 0 || dy >= s.Height) continue;
		for (std::int32_t x = 0; x < W; ++x) {
			const std::int32_t sx = Sx + x, dx = Dx + x;
			if (sx < 0 || sx >= Pitch || dx < 0 || dx >= s.Width) continue;
			const std::uint16_t c = Bits[static_cast<std::size_t>(sy) * static_cast<std::size_t>(Pitch) + static_cast<std::size_t>(sx)];
			// Pixel value 0 is transparent and leaves what is already on the surface.
			if (c != 0) s.Bits[static_cast<std::ptrdiff_t>(dy) * s.Width + dx] = c;
		}
	}
}

} // namespace

void DrawNamedPic(std::string_view Name, std::int32_t X, std::int32_t Y) { UiDrawPic(UiPicIndex(Name), X, Y); }

// A village of nobody the player follows is a faint dot on the minimap.
constexpr std::uint8_t kPlainDotAlpha = 150;
// A marker under the pointer is drawn a second time, added at this level.
constexpr std::uint8_t kMarkerHoverLevel = 75;

void TVillageStrategicMap::SetHost(WorldVillageHost *Host) { gHost.Set(Host); }
WorldVillageHost *TVillageStrategicMap::Host() { return &gHost.Get(); }

TWorldVillageManage *TVillageStrategicMap::Villages() const { return WorldVillageManage; }

TStructManage *TVillageStrategicMap::CityOf() const
{
	return WorldVillageManage != nullptr ? WorldVillageManage->City() : nullptr;
}

// Cells count from 1 and are 80 by 64 map pixels; the minimap is 16 times smaller. Cell (3,2)
// gives pixel (160,64) and minimap point (14,4).
void TMapVillage::SetCell(int CellX, int CellY)
{
	PixelX = static_cast<std::uint16_t>((CellX - 1) * 80);
	PixelY = static_cast<std::uint16_t>((CellY - 1) * 64);
	MiniX = static_cast<std::uint16_t>(CellX * 80 / 16 - 1);
	MiniY = static_cast<std::uint16_t>((CellY - 1) * 64 / 16);
}

// Finds where an 80 by 64 marker at map pixel (Px,Py) shows in a view whose map corner is (Vx,Vy)
// and screen corner (Sx0,Sy0). Mode 0 is whole, 1 to 4 are cut at the left, right, top and bottom,
// 5 to 8 at the top left, top right, bottom left and bottom right. CutMarker turns the result into
// a picture part, so both must agree on the modes.
MarkerPlace PlaceMarkerInView(
    std::int32_t Px, std::int32_t Py, std::int32_t Vx, std::int32_t Vy, std::int32_t Sx0, std::int32_t Sy0)
{
	constexpr std::int32_t W = kViewWidth, H = kViewHeight;
	const std::int32_t dx = Px - Vx, dy = Py - Vy, sx = Sx0 + dx, sy = Sy0 + dy;
	// The clip values are bytes, so they are held to 0 to 255 before narrowing.
	const auto clip = [](std::int32_t v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
	MarkerPlace p;
	// The picture's margins may stick out: up to 10 pixels at the left and 8 at the top still
	// count as whole.
	if (Px + 10 >= Vx && Py + 8 >= Vy && Px + 70 < Vx + W && Py + 56 < Vy + H) return { true, 0, 0, 0, sx, sy };
	if (Px + 10 >= Vx && Py + 8 >= Vy) {
		// At the right and bottom edges the clip values are the pixels that remain. A marker
		// starting 30 pixels before the right edge returns mode 2 with ClipX 30.
		if (Px + 70 >= Vx + W && sx < Sx0 + W) {
			if (sy >= Sy0 + H) return p;
			if (sy + 63 > Sy0 + H) return { true, 8, clip(Vx + W - Px), clip(Vy + H - Py), sx, sy };
			return { true, 2, clip(Vx + W - Px), 0, sx, sy };
		}
		if (Px + 70 < Vx + W && sy < Sy0 + H) return { true, 4, 0, clip(Vy + H - Py), sx, sy };
		return p;
	}
	// At the left and top edges the clip values are the pixels lost, and the marker is placed on
	// the view's own edge. One that starts 20 pixels left of the view returns mode 1 with ClipX 20
	// and Left equal to Sx0.
	if (Px + 10 < Vx && Py + 8 >= Vy && std::abs(dx) < 79) {
		if (sy >= Sy0 + H) return p;
		if (sy + 63 > Sy0 + H) return { true, 7, clip(std::abs(dx)), clip(Vy + H - Py), Sx0, sy };
		return { true, 1, clip(std::abs(dx)), 0, Sx0, sy };
	}
	if (Px + 10 >= Vx && Py + 8 < Vy && std::abs(dy) < 63) {
		if (sx >= Sx0 + W) return p;
		if (sx + 79 > Sx0 + W) return { true, 6, clip(Vx + W - Px), clip(std::abs(dy)), sx, Sy0 };
		return { true, 3, 0, clip(std::abs(dy)), sx, Sy0 };
	}
	if (Px + 10 < Vx && Py + 8 < Vy && std::abs(dx) < 79 && std::abs(dy) < 63)
		return { true, 5, clip(std::abs(dx)), clip(std::abs(dy)), Sx0, Sy0 };
	return p;
}

// Gives the drawn size and the source rectangle for a mode. For a picture of 79 by 63, mode 1 with
// ClipX 20 draws 59 pixels from source columns 20 to 79, while mode 2 with ClipX 30 draws 30
// pixels from columns 0 to 30.
MarkerCut CutMarker(std::uint8_t Mode, std::uint8_t ClipX, std::uint8_t ClipY, std::int32_t W0, std::int32_t H0)
{
	const std::int32_t cx = ClipX, cy = ClipY;
	switch (Mode) {
	case 1: return { W0 - cx, H0, cx, 0, W0, H0 };
	case 2: return { cx, H0, 0, 0, cx, H0 };
	case 3: return { W0, H0 - cy, 0, cy, W0, H0 };
	case 4: return { W0, cy, 0, 0, W0, cy };
	case 5: return { W0 - cx, H0 - cy, cx, cy, W0, H0 };
	case 6: return { cx, H0 - cy, 0, cy, cx, H0 };
	case 7: return { W0 - cx, cy, cx, 0, W0, cy };
	case 8: return { cx, cy, 0, 0, cx, cy };
	default: return { W0, H0, 0, 0, W0, H0 };
	}
}

// Directions are 0 still, 1 up, 2 right, 3 down, 4 left, 5 up right, 6 down right, 7 down left and
// 8 up left. Keys 37 to 40 are the arrows left, up, right, down. During a diagonal further arrows
// change nothing, which also keeps Dir within the table's five rows.
std::uint8_t ScrollDirAfterKeyDown(std::uint8_t Dir, std::uint16_t Key)
{
	if (Key < 37 || Key > 40 || Dir > 4) return Dir;
	// Rows: the direction now; columns: left, up, right, down.
	static constexpr std::uint8_t next[5][4] = { { 4, 1, 2, 3 }, { 8, 1, 5, 1 }, { 2, 5, 2, 6 }, { 7, 3, 6, 3 },
		{ 4, 8, 4, 7 } };
	// An arrow at a right angle to the current direction makes a diagonal, and the opposite arrow
	// is ignored: moving up, left gives 8, right gives 5 and down stays 1.
	return next[Dir][Key - 37];
}

// Letting go of one arrow of a diagonal leaves the other: from 8, up left, releasing left gives 1
// and releasing up gives 4. From a straight direction the release of an arrow stops the scrolling.
std::uint8_t ScrollDirAfterKeyUp(std::uint8_t Dir, std::uint16_t Key)
{
	if (Key < 37 || Key > 40) return Dir;
	const int k = Key - 37;
	switch (Dir) {
	case 8: return std::array<std::uint8_t, 4> { 1, 4, 0, 0 }[static_cast<std::size_t>(k)];
	case 7: return std::array<std::uint8_t, 4> { 3, 0, 0, 4 }[static_cast<std::size_t>(k)];
	case 5: return std::array<std::uint8_t, 4> { 0, 2, 1, 0 }[static_cast<std::size_t>(k)];
	case 6: return std::array<std::uint8_t, 4> { 0, 0, 3, 2 }[static_cast<std::size_t>(k)];
	default: return 0;
	}
}

TVillageStrategicMap::TVillageStrategicMap()
{
	ClassText = "TVillageStrategicMap";
	Movable = false;
	Setup("Form_StrategicMap_1", (ScreenWidth - 763) / 2, (ScreenHeight - 558) / 2, 763, 558, true, 0, 0, 763, 558);
	PixelHitTest = false;
	HoverHighlight = false;
	Visible = false;
	auto *small = MapButton(this, "Btn_Close_s_1", 741, 23, 17, 17, true);
	small->OnMouseUp = [this] { Hide(); };
	auto *close = MapButton(this, "Btn_Close_1", 341, 529, 88, 25, true);
	close->OnMouseUp = [this] { Hide(); };
	const std::array<TPoint, 3> boxes { TPoint { 516, 427 }, TPoint { 633, 427 }, TPoint { 516, 458 } };
	for (int i = 0; i < 3; ++i) {
		CheckBoxes[static_cast<std::size_t>(i)] = MapButton(this, "btn_Uncheck_1", boxes[static_cast<std::size_t>(i)].X,
		    boxes[static_cast<std::size_t>(i)].Y, 16, 16, true);
		// The box number is passed to FlipCheck: 0 for the cell grid, 1 for the blocked cells, 2
		// for the guild's villages.
		CheckBoxes[static_cast<std::size_t>(i)]->OnMouseUp = [this, i] { FlipCheck(i); };
	}
	for (int k = 1; k <= 2; ++k) {
		// The alliance boxes count from 1 and start hidden; UpdateAllianceChecks shows those that
		// have a guild.
		AllyBoxes[static_cast<std::size_t>(k)] = MapButton(this, "btn_Uncheck_1", 516 + (k - 1) * 117, 489, 16, 16, false);
		AllyBoxes[static_cast<std::size_t>(k)]->OnMouseUp = [this, k] { ToggleAllianceCheck(k); };
	}
	auto *search = MapButton(this, "Btn_SearchVillage_1", 652, 380, 67, 25, true);
	search->OnMouseUp = [] {
		StrategicHost().ToggleSearch();
	};
	BarrierBtn = ModuleButton(this, "btn_module_1", 504, 497, 56, 20, "Barrier");
	BarrierBtn->OnMouseUp = [this] { BarrierClick(); };
	BarriersBtn = ModuleButton(this, "btn_module_1", 504, 520, 56, 20, "Barriers");
	// Saves to the path the grid was loaded from, which LoadBlockGrid remembers even when there
	// was no file to read.
	BarriersBtn->OnMouseUp = [this] { SaveBlockGrid(BlockGridPath); };
	NewCityBtn = ModuleButton(this, "btn_module_1", 565, 497, 56, 20, "New City");
	NewCityBtn->OnMouseUp = [this] { NewCityClick(); };
	DelVilBtn = ModuleButton(this, "btn_module_1", 626, 497, 56, 20, "Del vil");
	DelVilBtn->OnMouseUp = [this] { DeleteVillageClick(); };
	NewVillageBtn = ModuleButton(this, "btn_module_3", 633, 464, 88, 25, "New village");
	NewVillageBtn->SetFontColor(kWhite);
	NewVillageBtn->OnMouseUp = [this] { NewCityClick(); };
	// The tag is handed to the shared click handlers as the order: 1 attack, 2 defend, 3 guest.
	// Changing a tag changes the order given.
	const auto menu = [this](std::string_view pic, std::int32_t tag) {
		auto *b = ModuleButton(this, pic, 0, 0, 67, 25, "");
		b->Tag = tag;
		return b;
	};
	RobTownBtn = menu("Btn_RobTown", 5);
	RobTownBtn->OnMouseUp = [this] { RobTownClick(); };
	AttackBtn = menu("Btn_Attack", 1);
	WatchBtn = menu("Btn_Watch", 4);
	WatchBtn->OnMouseUp = [this] { WatchClick(); };
	DefendBtn = menu("Btn_Defend", 2);
	GuestBtn = menu("Btn_Guest", 3);
	// On a colony too: the troop menu's sally finds no village selected and robs the cell.
	for (TJarvo_Button *b : { AttackBtn, DefendBtn, GuestBtn })
		b->OnMouseUpTag = [this](std::int32_t t) { VillageOrderClick(t); };
	AllianceBtn = menu("Btn_Alliance", 6);
	CancelBtn = menu("Btn_Cancel_s", 0);
	CancelBtn->OnMouseUp = [this] { VillageCancelClick(); };
	BaseAttackBtn = menu("Btn_Attack", 1);
	BaseGuestBtn = menu("Btn_Guest", 3);
	for (TJarvo_Button *b : { BaseAttackBtn, BaseGuestBtn })
		b->OnMouseUpTag = [this](std::int32_t t) { BaseOrderClick(t); };
	BaseCancelBtn = menu("Btn_Cancel_s", 0);
	BaseCancelBtn->OnMouseUp = [this] { BaseCancelClick(); };
	RetreatBtn = menu("btn_Retreat", 0);
	RetreatBtn->OnMouseUp = [this] { RetreatFromVillage(); };
	BaseRetreatBtn = menu("btn_Retreat", 0);
	BaseRetreatBtn->OnMouseUp = [this] { RetreatFromBase(); };
	MoveBtn = menu("Btn_Move_1", 0);
	MoveBtn->OnMouseUp = [this] { MoveCityClick(); };
	MailBtn = MapButton(this, "Btn_sendMail_2", 0, 0, 67, 25, false);
	MailBtn->OnMouseUp = [this] { SendMailClick(); };
	// Markers count from 1 like the villages and bases they stand for; element 0 is unused.
	for (int v = 1; v <= kMaxVillages; ++v)
		VillageMarkers[static_cast<std::size_t>(v)].VillageIndex = v;
	for (int b = 1; b <= kNpcBases; ++b) {
		NpcBaseMarkers[static_cast<std::size_t>(b)].VillageIndex = b;
		NpcBaseMarkers[static_cast<std::size_t>(b)].PicName = "Icon_NpcTownBase";
	}
	// One flag image per cell is made up front, and DrawReservations only moves and shows them
	// instead of creating images while drawing.
	occupyImages_.reserve(static_cast<std::size_t>(kWorldCells) * kWorldCells);
	for (int x = 1; x <= kWorldCells; ++x)
		for (int y = 1; y <= kWorldCells; ++y) {
			occupyImages_.push_back(std::make_unique<TOccupyImage>(this));
			occupyImages_.back()->SetCell(x, y);
		}
	// Three attackers for each village and each base. All share the one marching_ member through a
	// pointer, so the map must stay at its address as long as they live.
	villageAttackers_.resize(static_cast<std::size_t>(kMaxVillages) * 3);
	baseAttackers_.resize(static_cast<std::size_t>(kNpcBases) * 3);
	for (int v = 1; v <= kMaxVillages; ++v)
		for (int s = 1; s <= 3; ++s) {
			Attacker(v, s).Owner = v;
			Attacker(v, s).Marching = &marching_;
		}
	for (int b = 1; b <= kNpcBases; ++b)
		for (int s = 1; s <= 3; ++s) {
			BaseAttacker(b, s).Owner = b;
			BaseAttacker(b, s).FromBase = 1;
			BaseAttacker(b, s).Marching = &marching_;
		}
	// The player's armies march as the attackers' second figure.
	for (std::size_t k = 1; k <= 3; ++k) {
		Armies[k].Figure = std::make_shared<THuman>(-1);
		Armies[k].Figure->Id = TVillageAttacker::OtherFigurePicture;
	}
	VillageEffect.Start("S10111", 15, 1, 100);
	// Sets the view frame from the initial centre, so it is valid before the first Paint.
	UpdateViewRect();
}

TVillageStrategicMap::~TVillageStrategicMap()
{
	if (VillageStrategicMap == this) VillageStrategicMap = nullptr;
}

// ---- Files.

void TVillageStrategicMap::LoadMapPicture(std::string_view Path)
{
	// Remembered before the read, so the path is kept even when the file cannot be opened.
	MapPicturePath = std::string(Path);
	const std::optional<std::string> file = platform::TryReadGameFile(Path);
	if (!file) return;
	const std::string &f = *file;
	// The map's 25 MB are taken only once there is a picture: without one both stay empty
	// and draw nothing, as all-black (transparent) ones would.
	if (MapBits.empty()) {
		MapBits.assign(static_cast<std::size_t>(kMapPicWidth) * kMapPicHeight, 0);
		MiniMapBits.assign(static_cast<std::size_t>(kMiniWidth) * kMiniHeight, 0);
	}
	std::size_t at = 0;
	const auto pixel = [&f](std::size_t i) {
		// The low byte comes first: the bytes 34 and 12 hex make 1234 hex.
		return static_cast<std::uint16_t>(static_cast<std::uint8_t>(f[i]) | static_cast<std::uint8_t>(f[i + 1]) << 8);
	};
	// The minimap's 4 by 4 blocks, then the map's 64 by 64 blocks, tile rows fastest; a short
	// file ends a section at its last whole block.
	const auto section = [&](std::vector<std::uint16_t> &bits, std::int32_t pitch, std::int32_t side) {
		// Two bytes per pixel: a minimap block takes 4 * 4 * 2 = 32 bytes, a map block 64 * 64 * 2
		// = 8192.
		const std::size_t block = static_cast<std::size_t>(side) * side * 2;
		for (std::int32_t c = 0; c < kMapTileCols; ++c)
			for (std::int32_t r = 0; r < kMapTileRows; ++r) {
				if (at + block > f.size()) return;
				for (std::int32_t y = 0; y < side; ++y) {
					// Blocks run down a column of tiles before the next column starts, so the
					// target row depends on r and the target column on c.
					std::uint16_t *row = bits.data() + static_cast<std::size_t>(r * side + y) * static_cast<std::size_t>(pitch)
					    + static_cast<std::size_t>(c * side);
					const std::size_t from = at + static_cast<std::size_t>(y * side * 2);
					// The file's pixels are little-endian: on such a machine a block row is
					// copied whole (the map is 13 million pixels).
					if constexpr (std::endian::native == std::endian::little) {
						std::memcpy(row, f.data() + from, static_cast<std::size_t>(side) * 2);
					} else {
						for (std::int32_t x = 0; x < side; ++x)
							row[x] = pixel(from + static_cast<std::size_t>(x * 2));
					}
				}
				at += block;
			}
	};
	section(MiniMapBits, kMiniWidth, 4);
	// The map section starts at a fixed offset, after one 32-byte block per tile. Setting it here
	// keeps the map in place even if the minimap section ended early.
	at = static_cast<std::size_t>(kMapTileCols) * kMapTileRows * 32;
	section(MapBits, kMapPicWidth, 64);
}

void TVillageStrategicMap::LoadBlockGrid(std::string_view Path)
{
	BlockGridPath = std::string(Path);
	const std::optional<std::string> file = platform::TryReadGameFile(Path);
	if (!file) return;
	// A file of another size is logged but still read as far as it goes.
	base::LogWrongSizeSave(Path, file->size(), static_cast<std::size_t>(kWorldCells) * kWorldCells,
	    "the cells after it kept what they held");
	std::size_t i = 0;
	for (int x = 1; x <= kWorldCells; ++x)
		for (int y = 1; y <= kWorldCells; ++y) {
			// The file holds one byte per cell with y running fastest, the order SaveBlockGrid
			// writes; changing one loop would turn the map on its side.
			if (i >= file->size()) return;
			Block(x, y) = static_cast<std::uint8_t>((*file)[i++]);
		}
}

bool TVillageStrategicMap::SaveBlockGrid(std::string_view Path) const
{
	// Without a remembered path there is nowhere to write, and nothing is attempted.
	if (Path.empty()) return false;
	std::string bytes;
	bytes.reserve(2500);
	for (int x = 1; x <= kWorldCells; ++x)
		for (int y = 1; y <= kWorldCells; ++y)
			bytes.push_back(static_cast<char>(Block(x, y)));
	return platform::SaveGameFileLater(Path, bytes, [] { StrategicHost().Notice(kSaveFailedText, kSaveFailedMs); });
}

// ---- View and navigation.

bool TVillageStrategicMap::IsBlocked(int CellX, int CellY) const
{
	// Cells outside the world count as blocked, which also protects the Block lookup from bad
	// indices.
	if (CellX < 1 || CellX > kWorldCells || CellY < 1 || CellY > kWorldCells) return true;
	return Block(CellX, CellY) != 0;
}

// True when more than Ms has passed since Last, which then restarts from now; on false Last is
// untouched. The unsigned difference survives the tick counter's wrap: from FFFFFF00 to 200 hex is
// 300 hex, or 768 ms.
bool TVillageStrategicMap::TimePassed(std::uint32_t Ms, std::uint32_t &Last) const
{
	const std::uint32_t now = StrategicHost().TickMs();
	if (now - Last <= Ms) return false;
	Last = now;
	return true;
}

// The frame's corner lies 14 minimap pixels before the centre both ways, which is why 14 is the
// smallest centre used elsewhere.
void TVillageStrategicMap::UpdateViewRect()
{
	ViewRectLeft = ViewCenterX - 14;
	ViewRectTop = ViewCenterY - 14;
}

void TVillageStrategicMap::ScrollKeyDown(std::uint16_t Key) { ScrollDir = ScrollDirAfterKeyDown(ScrollDir, Key); }

void TVillageStrategicMap::ScrollKeyUp(std::uint16_t Key) { ScrollDir = ScrollDirAfterKeyUp(ScrollDir, Key); }

void TVillageStrategicMap::ScrollStep()
{
	if (ScrollDir == 0) return;
	// The menu's buttons stand where the pointer was, so they would no longer belong to their
	// target once the map moves.
	CloseTargetMenu();
	// A diagonal sets two of these flags, so both axes move in the same step.
	const bool up = ScrollDir == 1 || ScrollDir == 5 || ScrollDir == 8;
	const bool down = ScrollDir == 3 || ScrollDir == 6 || ScrollDir == 7;
	const bool left = ScrollDir == 4 || ScrollDir == 7 || ScrollDir == 8;
	const bool right = ScrollDir == 2 || ScrollDir == 5 || ScrollDir == 6;
	// Keeps the centre between 14 and 237 across, and 14 and 185 down, so the view does not run
	// off the map.
	const auto limitX = [](std::int32_t x) { return x > 237 ? 236 : (x < 14 ? 14 : x); };
	const auto limitY = [](std::int32_t y) { return y > 185 ? 185 : (y < 14 ? 14 : y); };
	if (left) ViewCenterX = limitX(ViewCenterX - 2);
	if (right) ViewCenterX = limitX(ViewCenterX + 2);
	if (up) ViewCenterY = limitY(ViewCenterY - 2);
	if (down) ViewCenterY = limitY(ViewCenterY + 2);
}

void TVillageStrategicMap::CentreOnVillage(int Village)
{
	if (!TWorldVillageManage::IsValidVillage(Village)) return;
	const TMapVillage &m = VillageMarkers[static_cast<std::size_t>(Village)];
	// Takes a point near the middle of the marker and scales it down to minimap pixels. A village
	// in cell (10,10) has pixel (720,576), so the centre becomes (751 / 16, 612 / 16) = (46,38).
	std::int32_t x = (m.PixelX + 31) / 16, y = (m.PixelY + 36) / 16;
	if (x > 237) x = 236;
	if (x < 14) x = 14;
	if (y >= 187) y = 185;
	if (y < 14) y = 14;
	ViewCenterX = x;
	ViewCenterY = y;
}

void TVillageStrategicMap::CentreOnOwnVillage()
{
	const int own = Villages() != nullptr ? Villages()->OwnVillage() : 0;
	// A player without a village gets a fixed starting view.
	if (own == 0) {
		ViewCenterX = 106;
		ViewCenterY = 57;
		return;
	}
	CentreOnVillage(own);
}

// Tests a screen point against the map view. The left and top edges belong to it, the right and
// bottom ones do not, so no point outside gives a cell of the view.
bool TVillageStrategicMap::InView(std::int32_t X, std::int32_t Y) const
{
	const TPoint o = GetScreenPos();
	return X >= o.X + MapViewX && X < o.X + MapViewX + kViewWidth && Y >= o.Y + MapViewY
	    && Y < o.Y + MapViewY + kViewHeight;
}

bool TVillageStrategicMap::InMiniMap(std::int32_t X, std::int32_t Y) const
{
	const TPoint o = GetScreenPos();
	return X >= o.X + MiniMapX && X < o.X + MiniMapX + kMiniWidth && Y >= o.Y + MiniMapY
	    && Y < o.Y + MiniMapY + kMiniHeight;
}

// Converts a screen point on the minimap straight to a centre, since both count in minimap pixels.
// The caller picks the upper limits; the lower one is 14.
void TVillageStrategicMap::CentreMini(std::int32_t X, std::int32_t Y, std::int32_t MaxX, std::int32_t MaxY)
{
	const TPoint o = GetScreenPos();
	ViewCenterX = std::clamp(X - (o.X + MiniMapX), 14, MaxX);
	ViewCenterY = std::clamp(Y - (o.Y + MiniMapY), 14, MaxY);
}

void TVillageStrategicMap::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	// A press on the minimap jumps there at once and starts a drag. The base class still gets the
	// event, so buttons and the map's own click keep working.
	if (InMiniMap(X, Y)) {
		MiniMapDragging = 1;
		CentreMini(X, Y, 230, 180);
	}
	TJarvo_Form::MouseDown(Shift, X, Y);
}

void TVillageStrategicMap::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	if (InMiniMap(X, Y)) {
		MiniMapDragging = 0;
		CentreMini(X, Y, 230, 180);
	}
	TJarvo_Form::MouseUp(Shift, X, Y);
}

void TVillageStrategicMap::MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	if (InMiniMap(X, Y) && MiniMapDragging != 0) {
		CloseTargetMenu();
		CentreMini(X, Y, 237, 185);
	} else {
		// Leaving the minimap ends the drag, so coming back with the button held does not resume
		// it without a new press.
		MiniMapDragging = 0;
	}
	TJarvo_Form::MouseMove(Shift, X, Y);
}

void TVillageStrategicMap::ResetOnLogout()
{
	CloseTargetMenu();
	for (int k = 1; k <= 3; ++k)
		ClearArmy(k);
	for (TVillageAttacker &a : villageAttackers_)
		a.Stop();
}

void TVillageStrategicMap::ClearMarks()
{
	for (TMapVillage &m : VillageMarkers)
		m.Marked = 0;
	for (TMapVillage &m : NpcBaseMarkers)
		m.Marked = 0;
}

// Village 0 turns the highlight off but keeps the last village remembered. The dots compare guild
// names, so the highlight covers the village's whole guild.
void TVillageStrategicMap::SetSearchHighlight(int Village)
{
	SearchHighlight = Village != 0 ? 1 : 0;
	if (Village != 0) HighlightVillage = Village;
}

// Flips a flag and its box picture together. Boxes 0 to 2 are the fixed ones, 3 and 4 are alliance
// boxes 1 and 2; other numbers do nothing.
void TVillageStrategicMap::FlipCheck(int Box)
{
	std::uint8_t *flag = nullptr;
	TJarvo_FixedButton *button = nullptr;
	if (Box >= 0 && Box <= 2) {
		flag = Box == 0 ? &ShowCellGrid : (Box == 1 ? &ShowBlocks : &ShowGuildVillages);
		button = CheckBoxes[static_cast<std::size_t>(Box)];
	} else if (Box == 3 || Box == 4) {
		flag = &AllyChecks[static_cast<std::size_t>(Box - 2)];
		button = AllyBoxes[static_cast<std::size_t>(Box - 2)];
	}
	if (flag == nullptr) return;
	*flag = *flag != 0 ? 0 : 1;
	// Ticking the guild box ends a search highlight, which would otherwise win over the guild
	// colours in DrawVillagesPass.
	if (Box == 2 && *flag != 0) SearchHighlight = 0;
	if (button != nullptr) {
		button->PicName = *flag != 0 ? "btn_Check_1" : "btn_UnCheck_1";
		// The name alone does not change the picture drawn, so the index is looked up again with
		// it.
		button->PicIndex = UiPicIndex(button->PicName);
	}
}

// ---- Show, hide and the frame.

void TVillageStrategicMap::Show()
{
	StrategicHost().Send(92, 11, 0);
	TJarvo_Form::Show();
	StrategicHost().Send(kVillageKind, 1, 0);
	// Clearing RecenterOnShow before a call keeps the present view for that one opening; the next
	// line arms it again.
	if (RecenterOnShow != 0) CentreOnOwnVillage();
	RecenterOnShow = 1;
	UpdateAllianceChecks();
	UpdateViewRect();
}

// A box is offered while the alliance has a guild at its place; one no longer offered is
// unticked and hidden.
void TVillageStrategicMap::UpdateAllianceChecks()
{
	for (int k = 1; k <= 2; ++k) {
		const bool available = StrategicHost().AllianceGuildId(k) != 0;
		AllyAvailable[static_cast<std::size_t>(k)] = available ? 1 : 0;
		// Unticked through the toggle so the flag and the picture change together, before the box
		// is hidden.
		if (!available && AllyChecks[static_cast<std::size_t>(k)] != 0) ToggleAllianceCheck(k);
		AllyBoxes[static_cast<std::size_t>(k)]->Visible = available;
	}
}

void TVillageStrategicMap::ToggleAllianceCheck(int Index)
{
	if (Index == 1 || Index == 2) FlipCheck(2 + Index);
}

// Closes the menu and drops the scrolling and the pending city placement, so the next opening does
// not continue a half-finished one.
void TVillageStrategicMap::Hide()
{
	CloseTargetMenu();
	OpenedForAttack = 0;
	ScrollDir = 0;
	PlacingCity = AddVillageMode = CardPlacing = 0;
	PendingCellX = PendingCellY = 0;
	TJarvo_Form::Hide();
	// A card still waiting for its target is cancelled, because its target is chosen on this
	// window.
	if (StrategicHost().CardInUse()) {
		StrategicHost().Notice("Cancel deal", 2000);
		StrategicHost().CancelCardUse();
	}
}

void TVillageStrategicMap::Paint(TJarvo_HInputDevice &Input)
{
	// These run before the visibility test, so marches and armies go on while the map is closed.
	TickAttackers();
	UpdateArmies();
	ScrollStep();
	if (!Visible) return;
	if (!IsCityMapNo(StrategicHost().PlayerMap()) || StrategicHost().PlayerInBattle() || StrategicHost().MinigameRunning()) {
		Hide();
		return;
	}
	NewVillageBtn->Visible = false;
	const bool management = ManagementMode != 0;
	BarrierBtn->Visible = NewCityBtn->Visible = DelVilBtn->Visible = management;
	BarriersBtn->Visible = management && EditBordersMode != 0;
	// Runs after ScrollStep so that the frame and the map drawn below show the same position.
	UpdateViewRect();
	// The pointer is stored before the base class paints, because the drawing passes test hover
	// against it and Click reads it later.
	PointerX = Input.GetMousePos().X;
	PointerY = Input.GetMousePos().Y;
	// Lets DrawReservations hand the input on to the flags. It is valid for this call alone and is
	// cleared right after, so a Draw from elsewhere falls back to plain drawing.
	paintInput_ = &Input;
	TJarvo_Form::Paint(Input);
	paintInput_ = nullptr;
	// Over the map's flags and markers, which paint after the map itself.
	DrawArrivedAttackers();
	// A click on the map makes the map active; the troop menu it opened stays above it.
	if (SendSoldierMenu != nullptr && SendSoldierMenu->Visible && Handler != nullptr
	    && Handler->ActiveWindow != SendSoldierMenu)
		SendSoldierMenu->SetActive(true);
	// Both blink flags flip about every half second; BlinkB makes the attack marks on the minimap
	// flash.
	if (TimePassed(500, BlinkTime)) {
		BlinkA = BlinkA != 0 ? 0 : 1;
		BlinkB = BlinkB != 0 ? 0 : 1;
	}
}

void TVillageStrategicMap::Draw()
{
	TJarvo_Form::Draw();
	const TPoint o = GetScreenPos();
	BlitKeyed(MiniMapBits, kMiniWidth, kMiniHeight, 0, 0, kMiniWidth, kMiniHeight, o.X + MiniMapX, o.Y + MiniMapY);
	// The order of the passes matters: the map lies at the bottom, and DrawCaptions needs the
	// marker places and hover flags that the village and base passes have just set.
	DrawMapView();
	DrawVillagesPass();
	DrawReservations();
	DrawBasesPass();
	DrawCaptions();
	// The view's frame on the minimap, three pixels right.
	const std::int32_t fl = o.X + MiniMapX + 3 + ViewRectLeft, ft = o.Y + MiniMapY + ViewRectTop;
	// The frame is cut at the minimap's last column and row instead of being drawn past them.
	const std::int32_t fr = std::min(fl + 28, o.X + MiniMapX + 3 + kMiniWidth - 1);
	const std::int32_t fb = std::min(ft + 29, o.Y + MiniMapY + kMiniHeight - 1);
	UiFrameRect(MainSurface(), fl, ft, fr, fb, 0x00FFFF, 1);
	if (StrategicHost().CardInUse()) StrategicHost().DrawCardChoosing();
	if (ShowCellGrid != 0) DrawCellGrid();
	if (ShowBlocks != 0) DrawBlocks();
	if (ManagementMode != 0) {
		const char *caption = EditBordersMode != 0 ? "Edit borders"
		    : AddVillageMode != 0                  ? "Add village mode"
		    : DeleteVillageMode != 0               ? "Exit vil mode"
		                                           : "Management";
		UiBigText(o.X + 541, o.Y + 247, 0, kWhite, 0, 200, 24, caption);
	}
	PlaceArmyFigures();
	DrawArmies();
}

void TVillageStrategicMap::DrawMapView() const
{
	const TPoint o = GetScreenPos();
	BlitKeyed(MapBits, kMapPicWidth, kMapPicHeight, ViewLeftPx(), ViewTopPx(), kViewWidth, kViewHeight,
	    o.X + MapViewX, o.Y + MapViewY);
}

// Sets each owned village's marker for this frame: visibility, cut, screen place, size and hover.
// A marker outside the view also loses its hover, so Click cannot hit a village that is not shown.
void TVillageStrategicMap::PlaceVillages()
{
	TWorldVillageManage *w = Villages();
	if (w == nullptr) return;
	const TPoint o = GetScreenPos();
	for (int v = 1; v <= kMaxVillages; ++v) {
		if (w->Villages[static_cast<std::size_t>(v)].OwnerId == 0) continue;
		TMapVillage &m = VillageMarkers[static_cast<std::size_t>(v)];
		const MarkerPlace p = PlaceMarkerInView(m.PixelX, m.PixelY, ViewLeftPx(), ViewTopPx(), o.X + MapViewX, o.Y + MapViewY);
		m.Visible = p.Visible;
		if (!p.Visible) {
			m.Hover = false;
			continue;
		}
		m.ClipMode = p.Mode;
		m.ClipX = p.ClipX;
		m.ClipY = p.ClipY;
		m.Left = p.Left;
		m.Top = p.Top;
		const bool built = w->Built[static_cast<std::size_t>(v)] != 0;
		// A finished city's picture is 79 by 63, a construction site's 94 by 72. DrawVillagesPass
		// must use the same sizes, or the hover area would not match the picture.
		const MarkerCut cut = CutMarker(m.ClipMode, m.ClipX, m.ClipY, built ? 79 : 94, built ? 63 : 72);
		m.Width = cut.Width;
		m.Height = cut.Height;
		m.Hover = m.Over(PointerX, PointerY);
	}
}

void TVillageStrategicMap::DrawVillagesPass()
{
	TWorldVillageManage *w = Villages();
	if (w == nullptr) return;
	const TPoint o = GetScreenPos();
	const std::int32_t me = StrategicHost().PlayerId();
	const std::uint32_t myGuild = StrategicHost().PlayerGuildId();
	for (int v = 1; v <= kMaxVillages; ++v) {
		const std::size_t i = static_cast<std::size_t>(v);
		if (w->Villages[i].OwnerId == 0) continue;
		const TMapVillage &m = VillageMarkers[i];
		std::string_view dot = "Icon_SmallVillage_1";
		// The search compares guild names with the highlighted village, after checking that its
		// number is a valid index.
		const bool highlighted = SearchHighlight != 0 && TWorldVillageManage::IsValidVillage(HighlightVillage)
		    && w->GuildNames[i] == w->GuildNames[static_cast<std::size_t>(HighlightVillage)];
		// The first match decides the dot: search highlight, own village, own guild, then ticked
		// alliance guilds. The alliance test also needs the search to be off, so its results stand
		// out.
		if (highlighted)
			dot = "Icon_SmallVillage_4";
		else if (w->Villages[i].OwnerId == me)
			dot = "Icon_SmallVillage_2";
		else if (ShowGuildVillages != 0 && myGuild != 0 && w->GuildIds[i] == myGuild)
			dot = "Icon_SmallVillage_2";
		else if (SearchHighlight == 0 && w->GuildIds[i] != 0
		    && ((AllyChecks[1] != 0 && w->GuildIds[i] == StrategicHost().AllianceGuildId(1))
		        || (AllyChecks[2] != 0 && w->GuildIds[i] == StrategicHost().AllianceGuildId(2))))
			dot = "Icon_SmallVillage_2";
		// Plain dots are drawn half faint through the picture cache; without a cache they are
		// drawn in full.
		if (TJarvo_CachePicDB *cache = GetPicCache(); cache != nullptr && dot == "Icon_SmallVillage_1")
			cache->DrawPicAlpha(UiPicIndex(dot), o.X + MiniMapX + m.MiniX, o.Y + MiniMapY + m.MiniY, kPlainDotAlpha);
		else
			DrawNamedPic(dot, o.X + MiniMapX + m.MiniX, o.Y + MiniMapY + m.MiniY);
		if (m.Marked != 0 && BlinkB != 0) DrawNamedPic("Icon_VillAttacker", o.X + MiniMapX + m.MiniX + 1, o.Y + MiniMapY + m.MiniY + 1);
	}
	// Comes after the minimap dots and before the loop below, which needs this frame's places and
	// visibility.
	PlaceVillages();
	for (int v = 1; v <= kMaxVillages; ++v) {
		const std::size_t i = static_cast<std::size_t>(v);
		const TMapVillage &m = VillageMarkers[i];
		if (w->Villages[i].OwnerId == 0 || !m.Visible) continue;
		const bool built = w->Built[i] != 0;
		const std::string_view pic = !built ? "Icon_construt" : (w->Villages[i].OwnerId == me ? "Icon_PrimVillage" : "Icon_Village");
		const MarkerCut cut = CutMarker(m.ClipMode, m.ClipX, m.ClipY, built ? 79 : 94, built ? 63 : 72);
		const std::int32_t index = UiPicIndex(pic);
		// The construction picture is drawn 5 pixels left and 4 up from the marker's place.
		const std::int32_t x = built ? m.Left : m.Left - 5, y = built ? m.Top : m.Top - 4;
		UiDrawPicPart(index, x, y, cut.SrcLeft, cut.SrcTop, cut.SrcRight - cut.SrcLeft, cut.SrcBottom - cut.SrcTop);
		if (TJarvo_CachePicDB *cache = GetPicCache(); cache != nullptr && index >= 0 && m.Hover
		    && cut.SrcRight > cut.SrcLeft && cut.SrcBottom > cut.SrcTop)
			cache->DrawPicRectAdd(index, x, y, kMarkerHoverLevel, TRect { cut.SrcLeft, cut.SrcTop, cut.SrcRight, cut.SrcBottom });
		if (m.Marked != 0) StrategicHost().DrawMarkFigure(m.Left + 40, m.Top + 32);
		// The protection effect takes no clipping values, so it is drawn only on whole markers,
		// where it cannot start at a cut edge.
		if (m.ClipMode == 0 && built && w->Protected[i] != 0) {
			if (VillageEffect.CurrentFrame == VillageEffect.FrameCount) VillageEffect.Rewind();
			VillageEffect.Draw(m.Left + 40, m.Top + 78);
		}
	}
}

void TVillageStrategicMap::DrawReservations()
{
	TWorldVillageManage *w = Villages();
	if (w == nullptr) return;
	const TPoint o = GetScreenPos();
	const std::int32_t vx = ViewLeftPx(), vy = ViewTopPx();
	for (int x = 1; x <= kWorldCells; ++x)
		for (int y = 1; y <= kWorldCells; ++y) {
			const rLandReserveRec &r = w->LandReservations[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
			TOccupyImage &flag = OccupyImage(x, y);
			// Each flag is hidden first and shown again only if its cell is reserved and in view,
			// so flags of freed cells or of cells scrolled away do not linger.
			flag.Visible = false;
			flag.Hovered = false;
			// Kinds 1 and 3 show the flag, kind 2 the sub-town picture; with another kind the last
			// picture stays.
			if (r.Kind == 1 || r.Kind == 3) flag.PicIndex = flag.FlagPic;
			if (r.Kind == 2) flag.PicIndex = flag.SubTownPic;
			if (r.ReserverId == 0) continue;
			flag.SetCell(x, y);
			const std::int32_t ox = flag.MapLeft, oy = flag.MapTop;
			// A flag is never cut: one that does not fit the view whole stays hidden.
			if (ox + 10 < vx || oy + 8 < vy || ox + 70 >= vx + kViewWidth || oy + 56 >= vy + kViewHeight) continue;
			flag.Left = ox - vx + o.X + MapViewX;
			flag.Top = oy - vy + o.Y + MapViewY;
			flag.Visible = true;
			if (paintInput_ != nullptr)
				flag.Paint(*paintInput_);
			else
				flag.Draw();
			UiTextLine(flag.Left + 26, flag.Top + 1, 1, kBlue, kWhite, r.ReserverName);
		}
}

void TVillageStrategicMap::DrawBasesPass()
{
	TWorldVillageManage *w = Villages();
	if (w == nullptr) return;
	const TPoint o = GetScreenPos();
	const std::int32_t vx = ViewLeftPx(), vy = ViewTopPx();
	// The smaller of the two counts is used, so a larger number from the manager cannot run past
	// the marker array.
	for (int b = 1; b <= std::min(w->NpcBaseCount, kNpcBases); ++b) {
		TMapVillage &m = NpcBaseMarkers[static_cast<std::size_t>(b)];
		DrawNamedPic("Icon_SmallVillage_3", o.X + MiniMapX + m.MiniX, o.Y + MiniMapY + m.MiniY);
		if (m.Marked != 0 && BlinkB != 0) DrawNamedPic("Icon_VillAttacker", o.X + MiniMapX + m.MiniX + 1, o.Y + MiniMapY + m.MiniY + 1);
		m.Hover = false;
		const std::int32_t px = m.PixelX, py = m.PixelY;
		// Bases are not cut like villages: one is shown when it fits the view, with the same 10
		// and 8 pixel margins as mode 0, or not at all.
		m.Visible = px + 10 >= vx && py + 8 >= vy && px + 70 < vx + kViewWidth && py + 56 < vy + kViewHeight;
		if (!m.Visible) continue;
		m.Left = px - vx + o.X + MapViewX;
		m.Top = py - vy + o.Y + MapViewY;
		DrawNamedPic(m.PicName, m.Left, m.Top);
		m.Hover = m.Over(PointerX, PointerY);
		const std::string name = StrategicHost().NpcName(BaseNpcId(w->NpcBases[static_cast<std::size_t>(b)].NpcSlot()));
		// A hovered base gets its name from DrawCaptions instead, so the two texts do not overlap.
		if (!m.Hover) UiTextLine(m.Left + 1, m.Top + 1, 1, kWhite, kRed, name + "Base");
	}
}

void TVillageStrategicMap::DrawCaptions()
{
	TWorldVillageManage *w = Villages();
	if (w == nullptr) return;
	const TPoint o = GetScreenPos();
	const std::int32_t me = StrategicHost().PlayerId();
	// Puts a marching figure on the minimap: the cell centre is added to its map position and the
	// result divided by 16 and rounded.
	const auto miniIcon = [&](double x, double y) {
		const std::int32_t a = static_cast<std::int32_t>(std::nearbyint((x + kCellCenterX) / 16.0));
		const std::int32_t b = static_cast<std::int32_t>(std::nearbyint((y + kCellCenterY) / 16.0));
		DrawNamedPic("Icon_VillAttacker", o.X + MiniMapX + a, o.Y + MiniMapY + b - 4);
	};
	for (int k = 1; k <= 3; ++k)
		if (Armies[static_cast<std::size_t>(k)].Active != 0)
			miniIcon(Armies[static_cast<std::size_t>(k)].FigX, Armies[static_cast<std::size_t>(k)].FigY);
	for (int v = 1; v <= kMaxVillages; ++v) {
		const std::size_t i = static_cast<std::size_t>(v);
		for (int s = 1; s <= 3; ++s)
			if (Attacker(v, s).Idle == 0) miniIcon(Attacker(v, s).PosX, Attacker(v, s).PosY);
		const TMapVillage &m = VillageMarkers[i];
		// Captions need a whole marker and a known owner name; on a cut marker the text would hang
		// outside the view.
		if (w->Villages[i].OwnerId == 0 || w->OwnerNames[i].empty() || !m.Visible || m.ClipMode != 0) continue;
		// The owner's guild emblem in the marker's corner moves the name right; the covering
		// dialogue boxes and the hidden emblems leave the name in the corner.
		const bool own = w->Villages[i].OwnerId == me;
		const std::uint32_t guild = own ? StrategicHost().PlayerGuildId() : w->GuildIds[i];
		bool emblem = false;
		if (guild != 0 && !StrategicHost().EmblemCoveringBoxShown() && StrategicHost().GuildEmblemsShown()) {
			const bool listed = StrategicHost().DrawGuildEmblem(guild, m.Left + 1, m.Top + 1);
			// The own emblem shifts the name whether or not the host reports it as listed; for
			// other guilds the name moves only if an emblem was really drawn.
			emblem = own || listed;
		}
		if (m.Hover) {
			UiTextBox(o.X + 517, o.Y + 303, 0, kWhite, 0, 200, 12, w->OwnerNames[i]);
			UiTextBox(o.X + 517, o.Y + 354, 0, kWhite, 0, 200, 12, std::to_string(w->Villages[i].InfoNumber));
			UiTextBox(o.X + 540, o.Y + 385, 0, kWhite, 0, 200, 12, std::to_string(w->Villages[i].X));
			UiTextBox(o.X + 607, o.Y + 385, 0, kWhite, 0, 200, 12, std::to_string(w->Villages[i].Y));
			UiTextBox(o.X + 642, o.Y + 303, 0, kWhite, 0, 200, 12, w->GuildNames[i]);
			UiTextLine(m.Left + (emblem ? 25 : 1), m.Top + 1, 2, kBlue, kWhite, w->OwnerNames[i]);
			UiTextLine(m.Left + 1, m.Top + 27, 2, kBlue, kWhite,
			    "Prosper:" + std::to_string(w->Prosperity[i]) + " " + "Militar:" + std::to_string(w->Military[i]));
			// AttackSecondsLeft returning 0 means there is no countdown to show.
			if (const std::int32_t left = AttackSecondsLeft(v, false); left != 0)
				UiTextLine(m.Left + 1, m.Top + 40, 2, kBlue, kWhite, "Time to attack: " + SecondsText(left));
		} else if (emblem) {
			UiTextLine(m.Left + 26, m.Top + 1, 1, kBlue, kWhite, w->OwnerNames[i]);
		} else {
			UiTextLine(m.Left + 1, m.Top + 1, 1, w->Villages[i].OwnerId == me ? kBlue : kRed, kWhite, w->OwnerNames[i]);
		}
	}
	for (int b = 1; b <= kNpcBases; ++b) {
		for (int s = 1; s <= 3; ++s)
			if (BaseAttacker(b, s).Idle == 0) miniIcon(BaseAttacker(b, s).PosX, BaseAttacker(b, s).PosY);
		const TMapVillage &m = NpcBaseMarkers[static_cast<std::size_t>(b)];
		// Hover was set by DrawBasesPass in this frame, so at this point it already matches the
		// pointer.
		if (!m.Hover) continue;
		const rNpcBaseRec &rec = w->NpcBases[static_cast<std::size_t>(b)];
		const std::string name = StrategicHost().NpcName(BaseNpcId(rec.NpcSlot())) + "Base";
		UiTextBox(o.X + 517, o.Y + 303, 0, kWhite, 0, 200, 12, name);
		UiTextBox(o.X + 540, o.Y + 385, 0, kWhite, 0, 200, 12, std::to_string(rec.X()));
		UiTextBox(o.X + 607, o.Y + 385, 0, kWhite, 0, 200, 12, std::to_string(rec.Y()));
		UiTextLine(m.Left + 1, m.Top + 1, 2, kBlue, kWhite, name);
		if (rec.Broken() != 0)
			UiTextLine(m.Left + 1, m.Top + 18, 2, kBlue, kWhite, "Destroyd");
		else if (const std::int32_t left = AttackSecondsLeft(b, true); left != 0)
			UiTextLine(m.Left + 1, m.Top + 40, 2, kBlue, kWhite, "Time to attack: " + SecondsText(left));
	}
}

void TVillageStrategicMap::DrawCellGrid() const
{
	const TPoint o = GetScreenPos();
	const std::int32_t vx = ViewLeftPx(), vy = ViewTopPx(), sx = o.X + MapViewX, sy = o.Y + MapViewY;
	for (int i = 1; i <= kWorldCells; ++i) {
		const std::int32_t px = i * 80;
		// The line at i * 80 is the left edge of cell i + 1, hence that label. The label is left
		// out when the cell's full width no longer fits the view.
		if (px > vx && px < vx + kViewWidth) {
			UiFillRect(MainSurface(), sx + px - vx, sy, 1, kViewHeight, kRed);
			if (px + 80 <= vx + kViewWidth) UiBigText(sx + px - vx + 28, sy - 10, 0, kWhite, 0, 40, 24, std::to_string(i + 1));
		}
		const std::int32_t py = i * 64;
		if (py > vy && py < vy + kViewHeight) {
			UiFillRect(MainSurface(), sx, sy + py - vy, kViewWidth, 1, kRed);
			if (py + 64 <= vy + kViewHeight) UiBigText(sx - 10, sy + py - vy + 20, 0, kWhite, 0, 40, 24, std::to_string(i + 1));
		}
	}
	// Cell 1 has no line before it, so its labels are added here while the view is near the map's
	// left or top edge.
	if (vx < 30) UiBigText(sx + 28, sy - 10, 0, kWhite, 0, 40, 24, "1");
	if (vy < 28) UiBigText(sx - 10, sy + 20, 0, kWhite, 0, 40, 24, "1");
}

void TVillageStrategicMap::DrawBlocks() const
{
	const TPoint o = GetScreenPos();
	const std::int32_t vx = ViewLeftPx(), vy = ViewTopPx();
	const std::int32_t pic = UiPicIndex("BlockTestBmp");
	for (int x = 1; x <= kWorldCells; ++x)
		for (int y = 1; y <= kWorldCells; ++y) {
			if (Block(x, y) == 0) continue;
			// Each blocked cell is cut to its overlap with the view. Cell 2 spans 80 to 160; with
			// the view starting at 100, 60 pixels are drawn from source column 20.
			const std::int32_t l = std::max((x - 1) * 80, vx), t = std::max((y - 1) * 64, vy);
			const std::int32_t r = std::min(x * 80, vx + kViewWidth), b = std::min(y * 64, vy + kViewHeight);
			if (r <= l || b <= t) continue;
			UiDrawPicPart(pic, o.X + MapViewX + l - vx, o.Y + MapViewY + t - vy, l - (x - 1) * 80, t - (y - 1) * 64,
			    r - l, b - t);
		}
}

// ---- Markers.

void TVillageStrategicMap::PlaceMarker(int Village)
{
	TWorldVillageManage *w = Villages();
	if (w == nullptr || !TWorldVillageManage::IsValidVillage(Village)) return;
	TMapVillage &m = VillageMarkers[static_cast<std::size_t>(Village)];
	// The marker follows the village's recorded cell, and a mark left from before is cleared with
	// it.
	m.SetCell(w->Villages[static_cast<std::size_t>(Village)].X, w->Villages[static_cast<std::size_t>(Village)].Y);
	m.Marked = 0;
}

void TVillageStrategicMap::PlaceAllMarkers()
{
	TWorldVillageManage *w = Villages();
	if (w == nullptr) return;
	// Skips numbers without an owner, as their cells mean nothing, and leaves the marks as they
	// are. The view then goes to the own village, whose marker has to be in place first.
	for (int v = 1; v <= kMaxVillages; ++v)
		if (w->Villages[static_cast<std::size_t>(v)].OwnerId != 0)
			VillageMarkers[static_cast<std::size_t>(v)].SetCell(
			    w->Villages[static_cast<std::size_t>(v)].X, w->Villages[static_cast<std::size_t>(v)].Y);
	CentreOnOwnVillage();
}

void TVillageStrategicMap::MarkVillage(int Village, int Flag)
{
	if (!TWorldVillageManage::IsValidVillage(Village)) return;
	VillageMarkers[static_cast<std::size_t>(Village)].Marked = Flag != 0 ? 1 : 0;
	// Restarting the blink interval gives a new mark a full half second before the next flip.
	BlinkTime = StrategicHost().TickMs();
}

void TVillageStrategicMap::MarkNpcBase(int Base, int Flag)
{
	if (Base < 1 || Base > kNpcBases) return;
	NpcBaseMarkers[static_cast<std::size_t>(Base)].Marked = Flag != 0 ? 1 : 0;
	BlinkTime = StrategicHost().TickMs();
}

void TVillageStrategicMap::ReservationPopup(int CellX, int CellY)
{
	// All order buttons are hidden and the former selection cleared first, so an early return
	// leaves no button that acts on an old target.
	for (TJarvo_GrBasic *b : std::initializer_list<TJarvo_GrBasic *> { RobTownBtn, AttackBtn, CancelBtn, DefendBtn,
	         GuestBtn, WatchBtn, BaseAttackBtn, BaseCancelBtn, BaseGuestBtn, RetreatBtn, BaseRetreatBtn })
		b->Visible = false;
	ReservationX = ReservationY = 0;
	// Village 0 is what later sends the troop menu's sally to the reserved cell instead of a
	// village.
	SelectedVillage = SelectedNpcBase = 0;
	TWorldVillageManage *w = Villages();
	if (w == nullptr || !TWorldVillageManage::IsOnMap(CellX, CellY) || CityOf() == nullptr
	    || !CityOf()->IsEstablished())
		return;
	const rLandReserveRec &r = w->LandReservations[static_cast<std::size_t>(CellX)][static_cast<std::size_t>(CellY)];
	// Only reserved cells of kind 2 can be picked here; a plain flag opens no menu.
	if (r.ReserverId == 0 || r.Kind != 2) return;
	ReservationX = static_cast<std::uint8_t>(CellX);
	ReservationY = static_cast<std::uint8_t>(CellY);
	// The defended flag has no field in the table: it reads 0.
	const bool mine = r.ReserverId == StrategicHost().PlayerId();
	// A foreign colony offers attack and cancel, placed at the pointer; the player's own offers
	// nothing.
	if (!mine) {
		PlaceMenuButton(AttackBtn, PointerX, PointerY);
		PlaceMenuButton(CancelBtn, PointerX, PointerY + 25);
	}
}

// ---- City placement and map editing.

bool TVillageStrategicMap::CanPlaceCity(int CellX, int CellY)
{
	TWorldVillageManage *w = Villages();
	// A blocked cell is not refused outright: the player is asked to pay, and a yes is sent as
	// AnswerBuildQuestion(true). False is returned either way, so Click does not ask its own
	// question as well. The text reads the pending cell, which the caller must have set.
	if (IsBlocked(CellX, CellY)) {
		const std::string text = "Obstacle (" + std::to_string(PendingCellX) + "," + std::to_string(PendingCellY) + ") "
		    + "City takes Mall Points" + "3" + "pts" + " , are you sure?";
		StrategicHost().Ask(
		    text,
		    [w] {
			    if (w != nullptr) w->AnswerBuildQuestion(true);
		    },
		    [this] { CloseTargetMenu(); });
		return false;
	}
	if (w != nullptr && w->IsCellTaken(CellX, CellY)) {
		StrategicHost().Notice("Taken by another City", 2000);
		return false;
	}
	// While a fort cell is reserved, a new city may go to that very cell and nowhere else.
	if (w != nullptr && w->Marks.HasFortCell != 0 && (CellX != w->Marks.FortCellX || CellY != w->Marks.FortCellY)) {
		StrategicHost().Notice("Reserve space for Fort LV up", 2000);
		return false;
	}
	return true;
}

void TVillageStrategicMap::StartCityPlacement(std::uint16_t Kind, std::uint8_t Slot)
{
	// Other kinds and an empty slot are ignored without a word.
	if (Kind != 100 || Slot == 0) return;
	PlaceKind = Kind;
	PlaceSlot = Slot;
	PlacingCity = 1;
	Show();
	StrategicHost().Notice("Build a City to upgrade", 2000);
	StrategicHost().Notice("Upgrading after creation", 2000);
	StrategicHost().Notice("To build City click on Map", 2000);
	// This toggles the add mode rather than setting it, so it takes effect as meant when the mode
	// is off and no other map mode is active.
	NewCityClick();
}

void TVillageStrategicMap::BarrierClick()
{
	if (AddVillageMode != 0 || DeleteVillageMode != 0) return;
	EditBordersMode = EditBordersMode != 0 ? 0 : 1;
	// The grid and block overlays are brought in line with the edit mode; one that already matches
	// is left alone, because FlipCheck would turn it the wrong way.
	if ((EditBordersMode != 0) != (ShowCellGrid != 0)) FlipCheck(0);
	if ((EditBordersMode != 0) != (ShowBlocks != 0)) FlipCheck(1);
	BarriersBtn->Visible = EditBordersMode != 0;
}

void TVillageStrategicMap::NewCityClick()
{
	// The map modes exclude each other: add mode cannot start while borders are edited, a village
	// is being deleted or the city is being moved.
	if (EditBordersMode != 0 || DeleteVillageMode != 0 || MoveCityMode != 0) return;
	AddVillageMode = AddVillageMode != 0 ? 0 : 1;
}

void TVillageStrategicMap::DeleteVillageClick()
{
	if (AddVillageMode != 0 || EditBordersMode != 0 || MoveCityMode != 0) return;
	DeleteVillageMode = DeleteVillageMode != 0 ? 0 : 1;
}

void TVillageStrategicMap::MoveCityClick()
{
	TStructManage *city = CityOf();
	// Gives the reason and takes the move and cancel buttons away, so the menu does not stay open
	// after a refusal.
	const auto refuse = [this](std::string_view text) {
		StrategicHost().Notice(text, 2000);
		MoveBtn->Visible = false;
		CancelBtn->Visible = false;
	};
	if (city == nullptr || !city->CheckFortLevel2(false)) return refuse("Upgrade Fort to LV2");
	if (city->InBattle != 0) return refuse("Can't do while in battle");
	if (city->UnderAttack != 0) return refuse("First cancel attack");
	if (CityUnderAttack != 0) return refuse("City is about to be attacked");
	if (AddVillageMode != 0 || EditBordersMode != 0 || DeleteVillageMode != 0) return;
	// From here the next click on the map picks the new place; Click does the rest.
	MoveCityMode = 1;
	MoveBtn->Visible = CancelBtn->Visible = false;
	StrategicHost().Notice("Choose location for City on Map", 2000);
}

void TVillageStrategicMap::DblClick()
{
	TWorldVillageManage *w = Villages();
	if (w == nullptr) return;
	// The first owned village under the pointer decides whom the whisper goes to.
	for (int v = 1; v <= kMaxVillages; ++v)
		if (w->Villages[static_cast<std::size_t>(v)].OwnerId != 0 && VillageMarkers[static_cast<std::size_t>(v)].Hover)
			return StrategicHost().WhisperTo(w->Villages[static_cast<std::size_t>(v)].OwnerId);
}

void TVillageStrategicMap::Click()
{
	TWorldVillageManage *w = Villages();
	const std::int32_t x = PointerX, y = PointerY;
	const TPoint o = GetScreenPos();
	// The pointer is turned into a world cell. 170 pixels into a view that starts at map pixel 400
	// gives 570 / 80 = 7, plus 1 is cell 8. Outside the view the number is meaningless, so inView
	// is tested before it is used.
	const int cellX = (x - (o.X + MapViewX) + ViewLeftPx()) / 80 + 1;
	const int cellY = (y - (o.Y + MapViewY) + ViewTopPx()) / 64 + 1;
	const bool inView = InView(x, y);
	const auto say = [](std::string_view t) {
		StrategicHost().Notice(t, 2000);
	};
	// A city card in use goes to the marker clicked, never to the map.
	if (StrategicHost().CardInUse()) {
		for (int b = 1; b <= kNpcBases; ++b)
			if (NpcBaseMarkers[static_cast<std::size_t>(b)].Hover) {
				if (StrategicHost().CardKind() == 1 || StrategicHost().CardKind() == 3)
					// "cannot be used on the Hades army"
					StrategicHost().Notice(StrategicHost().CardName() + "\xB5\x4C\xAA\x6B\xB9\xEF\xB6\xC2\xAB\xD2\xB4\xB5\xAD\x78\xB6\xA4\xA8\xCF\xA5\xCE", 1000);
				else
					StrategicHost().UseCardOn(true, b);
				return;
			}
		if (w != nullptr)
			for (int v = 1; v <= kMaxVillages; ++v)
				if (w->Villages[static_cast<std::size_t>(v)].OwnerId != 0 && VillageMarkers[static_cast<std::size_t>(v)].Hover)
					return StrategicHost().UseCardOn(false, v);
		return say("Select target");
	}
	// A marker under the pointer takes the click.
	if (!inView) {
		// nothing on the map
	} else if (AddVillageMode == 0 && CardPlacing == 0 && MoveCityMode == 0 && EditBordersMode == 0) {
		for (int b = 1; b <= kNpcBases; ++b)
			if (NpcBaseMarkers[static_cast<std::size_t>(b)].Hover) return ShowTargetMenu(2, b);
		if (w != nullptr)
			for (int v = 1; v <= kMaxVillages; ++v) {
				const TMapVillage &m = VillageMarkers[static_cast<std::size_t>(v)];
				if (w->Villages[static_cast<std::size_t>(v)].OwnerId == 0 || !m.Hover) continue;
				if (DeleteVillageMode != 0) {
					// Delete mode lasts for one village and then switches itself off.
					w->RequestDestroyCity(v);
					DeleteVillageMode = 0;
					return;
				}
				ShowTargetMenu(1, v);
				StrategicHost().SetMailRecipient(w->Villages[static_cast<std::size_t>(v)].OwnerId);
				return;
			}
	}
	// Flips the lowest bit, turning a free cell (0) into a blocked one (1) and back. The change
	// stays in memory until the Barriers button saves it.
	if (EditBordersMode != 0 && inView && TWorldVillageManage::IsOnMap(cellX, cellY)) Block(cellX, cellY) ^= 1;
	if (AddVillageMode != 0) {
		if (inView) {
			// Stored before the check, because CanPlaceCity puts these values in its question and
			// the build request comes only after the answer.
			PendingCellX = static_cast<std::uint16_t>(cellX);
			PendingCellY = static_cast<std::uint16_t>(cellY);
			if (CanPlaceCity(cellX, cellY)) {
				StrategicHost().Ask("At coord (" + std::to_string(cellX) + "," + std::to_string(cellY) + ") " + "Build city?",
				    [w] {
					    if (w != nullptr) w->AnswerBuildQuestion(false);
				    },
				    [this] { CloseTargetMenu(); });
			}
		} else {
			// A click on the minimap just moves the view, so it gives no reminder.
			if (!InMiniMap(x, y)) say("Select place for City on Strategic Map");
			return;
		}
	}
	if (MoveCityMode != 0) {
		// Cleared first, so that a refusal or a click elsewhere ends the move; the player must
		// press Move again.
		MoveCityMode = 0;
		TStructManage *city = CityOf();
		// The conditions of MoveCityClick are tested again, since an attack or battle may have
		// begun between the button and this click.
		if (city == nullptr || !city->CheckFortLevel2(false)) return say("Upgrade Fort to LV2");
		if (city->InBattle != 0) return say("Can't do while in battle");
		if (city->UnderAttack != 0) return say("First cancel attack");
		if (CityUnderAttack != 0) {
			MoveBtn->Visible = false;
			return say("City is about to be attacked");
		}
		if (!inView) {
			if (!InMiniMap(x, y)) say("Select place for City on Strategic Map");
			return;
		}
		PendingCellX = static_cast<std::uint16_t>(cellX);
		PendingCellY = static_cast<std::uint16_t>(cellY);
		if (IsBlocked(cellX, cellY)) return say("Can't build on obstacle");
		if (w == nullptr || w->IsCellTaken(cellX, cellY)) return say("Taken by another City");
		// An index outside the villages falls back to entry 0 instead of reading past the array.
		const rWorldVillageRec &own = w->Villages[SelectedVillage <= kMaxVillages ? SelectedVillage : 0];
		// The price is the distance in cells across plus down, plus 30. From (10,12) to (14,9) it
		// is 4 + 3 + 30 = 37 points.
		const int cost = std::abs(own.X - cellX) + std::abs(own.Y - cellY) + 30;
		const std::string where = "Move City to (" + std::to_string(cellX) + "," + std::to_string(cellY) + ") ";
		if (MoveItemSlot == 0)
			StrategicHost().Ask(where + "Takes Mall Point" + std::to_string(cost) + "Points. Sure?",
			    [this, w] {
				    // The cell and village are read from the members when the player answers, not
				    // when the question is asked. The manager was found non-null above and must
				    // still exist at that time.
				    w->RequestMoveCity(PendingCellX, PendingCellY, SelectedVillage);
				    SelectedVillage = 0;
				    MoveCityMode = 0;
			    },
			    [this] { CloseTargetMenu(); });
		else
			StrategicHost().Ask(where + "Points. Sure?",
			    [this, w] {
				    w->RequestMoveCityByItem(PendingCellX, PendingCellY, SelectedVillage, MoveItemSlot);
				    SelectedVillage = 0;
				    MoveCityMode = 0;
				    // The slot is spent with the request; left in place, the next move would take
				    // the item path again instead of asking for points.
				    MoveItemSlot = 0;
			    },
			    [this] { CloseTargetMenu(); });
		return;
	}
	for (int k = 1; k <= 3; ++k) {
		const ArmySlot &a = Armies[static_cast<std::size_t>(k)];
		// A figure is hit within 20 pixels to the side and 32 up or down of its screen place.
		// ArmyFigureClick takes no argument, so CurrentArmy must be set before it is called.
		if (a.Active != 0 && std::abs(PointerX - a.ScreenX) < 20 && std::abs(PointerY - a.ScreenY) < 32) {
			CurrentArmy = static_cast<std::uint8_t>(k);
			ArmyFigureClick();
		}
	}
}

} // namespace orvel
