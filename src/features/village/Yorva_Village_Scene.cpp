// The player's city's share of the scene's frame: the building under the pointer, the
// see-through buildings in front of the player and the placing spot, the fading ruins,
// the target cell, the beginner guide and the placing hints.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "data/TFBuilding.h"
#include "features/village/CityGrid.h"
#include "features/village/Yorva_Village.h"
#include "world/Hobra_Swm.h"
#include "world/WorldPics.h"

namespace orvel {

namespace {

constexpr std::uint32_t kRuinShownMs = 15000;

// The guide arrow: frames 39 wide and 46 high one below the other; frame 2 ends the run, so
// frames 0 and 1 show in turn, each for one draw more than its five ticks.
constexpr std::int32_t kGuideFrameW = 39, kGuideFrameH = 46, kGuideLastFrame = 2, kGuideTicks = 5;
constexpr std::uint16_t kCartId = 99;

// Looked up once, from the archives when the cache lacks it; -2 marks a picture they lack too.
std::int32_t CityPic(WorldPics &pics, const char *name, std::int32_t &cached)
{
	// -1 means not looked up yet. Storing -2 after a failure stops the archives from being
	// searched again on each draw; callers test for a negative value, which covers both.
	if (cached == -1) {
		cached = pics.GetPicIndex(name);
		if (cached == -1) {
			pics.LoadPicFromArchives(name, 0, 0);
			cached = pics.GetPicIndex(name);
		}
		if (cached == -1) cached = -2;
	}
	return cached;
}

// The reach grid's cells: columns 1..34 from x 21, rows 1..22 from y 25.
constexpr int kSceneFirstX = 21, kSceneLastX = 54, kSceneFirstY = 25, kSceneLastY = 46;

} // namespace

// Fades in steps, not smoothly: 5000 ms still gives 255, 5001 gives 180 and 10001 gives 100.
// DrawMarks removes the ruin after 15000 ms.
std::uint8_t TStructManage::RuinAlpha(std::uint32_t Elapsed)
{
	if (Elapsed <= 5000) return 255;
	if (Elapsed <= 10000) return 180;
	return 100;
}

// Copies what is needed to draw the ruin into the first free mark, so the mark does not depend on
// the building's record afterwards.
void TStructManage::AddRuinMark(const rPlacedBuildingRec &Record)
{
	const std::uint16_t look = LookOf(Record.Id, Record.Level, Record.Variant);
	TSceElement *element = LookElement(look);
	if (element == nullptr || grid_ == nullptr) return;
	// Set before the checks below, so RuinLook changes even when no mark is made.
	RuinLook = look;
	if (Record.Id == 140) return; // the only building that leaves no ruin
	int n = 1;
	while (n <= MaxMarks && Marks[static_cast<std::size_t>(n)].Active != 0)
		++n;
	// With all marks taken the new ruin is dropped; older ones are not replaced.
	if (n > MaxMarks) return;
	if (element->PicIndex == -1) element->ReloadPicture();
	rRuinMarkRec &m = Marks[static_cast<std::size_t>(n)];
	m = {};
	m.Active = 1;
	m.X = Record.X;
	m.Y = Record.Y;
	m.FootA = element->SizeX;
	m.FootB = element->SizeY;
	m.Width = element->Width;
	m.Height = element->Height;
	const ScreenPoint at = grid_->CellPixel(Record.X, Record.Y);
	const std::int32_t picHeight = element->PicIndex != -1 ? GetWorldPics().GetPicHeight(element->PicIndex) : element->Height;
	m.MapX = at.X;
	// Lines up the bottom edges of picture and element. An element 120 high with a picture 150
	// high moves the top up by 30.
	m.MapY = at.Y + element->Height - picHeight;
	if (Record.Id == 142) {
		if (Record.Variant != 1)
			m.MapX += 50;
		else
			m.MapY -= 25;
	}
	m.Picture = element->PicIndex;
	MarkLights[static_cast<std::size_t>(n)].Reset();
}

void TStructManage::ClearMark(int N)
{
	if (N < 1 || N > MaxMarks) return;
	Marks[static_cast<std::size_t>(N)] = {};
	// Zero could be a real picture index, so an empty mark has to carry -1, the value DrawMarks
	// tests for.
	Marks[static_cast<std::size_t>(N)].Picture = -1;
}

void TStructManage::DrawMarks()
{
	if (host_ == nullptr) return;
	const std::uint32_t now = host_->FrameTick();
	for (int n = 1; n <= MaxMarks; ++n) {
		rRuinMarkRec &m = Marks[static_cast<std::size_t>(n)];
		if (m.Active == 0) continue;
		// The clock starts at the first draw and not when the mark is added, so a ruin made while
		// nothing is drawn still gets its full time.
		if (m.StartTick == 0) m.StartTick = now;
		// Unsigned subtraction stays correct when the tick counter wraps past zero.
		const std::uint32_t elapsed = now - m.StartTick;
		if (elapsed > kRuinShownMs) {
			ClearMark(n);
			MarkLights[static_cast<std::size_t>(n)].Reset();
			continue;
		}
		if (m.Picture != -1)
			GetWorldPics().DrawPicAlpha(m.Picture, m.MapX - host_->ViewLeft(), m.MapY - host_->ViewTop(), RuinAlpha(elapsed));
	}
}

void TStructManage::DrawMarkLights()
{
	if (host_ == nullptr) return;
	for (int n = 1; n <= MaxMarks; ++n) {
		const rRuinMarkRec &m = Marks[static_cast<std::size_t>(n)];
		if (m.Active != 0)
			MarkLights[static_cast<std::size_t>(n)].Draw(
			    m.MapX - host_->ViewLeft() + m.Width / 2, m.MapY - host_->ViewTop());
	}
}

// Finds the building under the pointer by painting candidates from front to back and stopping at
// the first hit. The ones behind it lose their hover state.
void TStructManage::UpdateHover(std::int32_t X, std::int32_t Y)
{
	// Cleared ahead of the early returns, so no slot from the previous frame stays hovered when
	// one of them is taken.
	HoverSlot = 0;
	if (TyphoonLight.Moving != 0) TyphoonLight.MoveStep();
	if (host_ == nullptr || grid_ == nullptr || host_->PlayerFighting() || !IsCityMapNo(host_->PlayerMap())) return;
	int buildings = 0;
	for (int p = 1; p <= MaxPos; ++p)
		if (RecordAt(p) != nullptr) ++buildings;
	if (buildings <= 0) return;
	// Starting as found sends each building through the else branch, which switches off its
	// highlight.
	bool found = PlaceMode != 0; // nothing is hovered while placing
	int count = 0;
	for (const int p : HoverPositions(host_->CityStage())) {
		if (count >= buildings) break;
		++count;
		TGdStruct *s = StructAt(SlotOfPos(p));
		if (s == nullptr) continue;
		if (!found) {
			s->Paint(*this, X, Y);
			if (s->MouseIn != 0) {
				HoverSlot = SlotOfPos(p);
				found = true;
			}
		} else {
			s->MouseIn = 0;
			s->Element.Highlight = 0;
		}
	}
}

// Gives each occupied position once, in hover order, and keeps the list until the grid, its
// revision or the stage changes. Revision 0 never matches, so it forces a rebuild. The caller must
// have checked grid_, and the returned reference changes with the next rebuild.
const std::vector<int> &TStructManage::HoverPositions(int Stage)
{
	HoverOrder &kept = hoverOrder_;
	const std::uint64_t revision = grid_->Revision();
	if (revision != 0 && kept.Grid == grid_ && kept.Revision == revision && kept.Stage == Stage) return kept.Positions;
	kept.Grid = grid_;
	kept.Revision = revision;
	kept.Stage = Stage;
	kept.Positions.clear();
	std::array<bool, MaxPos + 1> seen {};
	// Front to back: the higher cells stand in front.
	for (int x = kSceneLastX; x >= kSceneFirstX; --x)
		for (int y = kSceneLastY; y >= kSceneFirstY; --y) {
			// StageAccepts counts cells from 1: scene cell (21, 25) becomes (1, 1), and (54, 46)
			// becomes (34, 22).
			if (!grid_->StageAccepts(x - 20, y - 24, Stage)) continue;
			const int p = grid_->Occupancy(x, y);
			// A building covers several cells; seen keeps only its first, frontmost one.
			if (p < 1 || p > MaxPos || seen[static_cast<std::size_t>(p)]) continue;
			seen[static_cast<std::size_t>(p)] = true;
			kept.Positions.push_back(p);
		}
	return kept.Positions;
}

// MarkSeeThrough only ever sets Translucent, so this is what makes buildings solid again.
void TStructManage::ClearSeeThrough()
{
	for (int slot = 1; slot <= MaxPos; ++slot)
		if (TGdStruct *s = StructAt(slot)) s->Element.Translucent = 0;
}

// Walks the diagonal from the cell towards the front, Depth + 1 cells in all, and marks the
// buildings met there.
void TStructManage::MarkSeeThrough(GridCell Cell, int Depth)
{
	if (Depth < 0 || grid_ == nullptr || host_ == nullptr) return;
	for (int r = 0; r <= Depth; ++r) {
		const int p = grid_->Occupancy(Cell.X + r, Cell.Y + r);
		if (p < 1 || p > MaxPos) continue;
		TGdStruct *s = StructAt(SlotOfPos(p));
		const rPlacedBuildingRec *rec = RecordAt(p);
		// ExtraD limits how far back a building hides things: with ExtraD 2 it is marked at steps
		// 0 to 2 but not at step 3. Id 122 is never made see-through.
		if (s == nullptr || rec == nullptr || rec->Id == 0 || rec->Id == 122 || s->Element.ExtraD < r) continue;
		if (rec->Id == 117) s->Element.SecondFlag = 1;
		s->Element.Translucent = 1;
	}
}

void TStructManage::UpdateSeeThrough(std::int32_t X, std::int32_t Y)
{
	if (PlaceMode != 0) MarkSeeThrough(CellUnderPointer(X, Y), 10);
}

// Snaps the pointer to its cell and returns that cell's map pixel; DrawTargetCell subtracts the
// view's corner before drawing.
ScreenPoint TStructManage::PreviewScreenPos(std::int32_t X, std::int32_t Y) const
{
	if (grid_ == nullptr) return {};
	const GridCell c = CellUnderPointer(X, Y);
	return grid_->CellPixel(c.X, c.Y);
}

void TStructManage::DrawTargetCell(std::int32_t X, std::int32_t Y)
{
	if (grid_ == nullptr || host_ == nullptr) return;
	WorldPics &pics = GetWorldPics();
	if (CityPic(pics, "Target", TargetPic) < 0) return;
	const ScreenPoint at = PreviewScreenPos(X, Y);
	pics.DrawPicKeyed(TargetPic, at.X - host_->ViewLeft(), at.Y - host_->ViewTop());
}

// Returns 0 for no guide. The guide runs only in the player's own city with a single structure and
// no roads; then 3 is placing, 2 is the production window open, and 1 is everything else.
int TStructManage::GuideStep(bool ProductionShown, int RoadCount) const
{
	if (!IsOwnCity() || StructCount != 1 || RoadCount != 0) return 0;
	if (PlaceMode == 1) return 3;
	return PlaceMode == 0 && ProductionShown ? 2 : 1;
}

// Besides returning the arrow's place it stores GuideX and GuideY, which PlacementHints reads. It
// therefore has to run before the hints of the same frame.
std::optional<ScreenPoint> TStructManage::PlaceGuide(
    int Step, std::optional<ScreenPoint> Cart, std::int32_t X, std::int32_t Y)
{
	switch (Step) {
	case 1:
		// Without a cart the last stored position is used again.
		if (Cart) {
			GuideX = Cart->X;
			GuideY = Cart->Y;
		}
		return ScreenPoint { GuideX - 50, GuideY };
	case 2:
		GuideX = 550;
		GuideY = 265;
		return ScreenPoint { GuideX, GuideY };
	case 3:
		GuideX = X - 75;
		GuideY = Y;
		return ScreenPoint { GuideX, GuideY };
	default:
		return std::nullopt;
	}
}

// Returns the frame to draw now and then advances. Ticks 0 to 5 give six draws of frame 0, then
// six of frame 1, and the thirteenth draw starts over.
std::int32_t TStructManage::NextGuideFrame()
{
	if (GuideFrame >= kGuideLastFrame) GuideFrame = GuideTick = 0;
	const std::int32_t frame = GuideFrame;
	if (GuideTick >= kGuideTicks) {
		GuideTick = 0;
		++GuideFrame;
	} else {
		++GuideTick;
	}
	return frame;
}

std::optional<ScreenPoint> TStructManage::CartScreenPos() const
{
	for (const auto &s : Structs)
		if (s != nullptr && s->BuildingId == kCartId) return ScreenPoint { s->DrawX, s->DrawY };
	return std::nullopt;
}

void TStructManage::DrawGuideArrow(int Step, std::optional<ScreenPoint> Cart, std::int32_t X, std::int32_t Y)
{
	const std::optional<ScreenPoint> at = PlaceGuide(Step, Cart, X, Y);
	if (!at) return;
	WorldPics &pics = GetWorldPics();
	const std::int32_t frame = NextGuideFrame();
	if (CityPic(pics, "Btn_View_2", GuidePic) < 0) return;
	// Cuts one frame from the vertical strip; frame 1 is the rows from 46 to 92.
	pics.DrawPicRectKeyed(GuidePic, at->X, at->Y,
	    TRect { 0, frame * kGuideFrameH, kGuideFrameW, (frame + 1) * kGuideFrameH });
}

std::vector<std::pair<std::string, ScreenPoint>> TStructManage::PlacementHints(
    std::int32_t X, std::int32_t Y, int Step) const
{
	std::vector<std::pair<std::string, ScreenPoint>> lines;
	if (Step == 1) lines.push_back({ "Click on cart", { GuideX - 50, GuideY + 45 } });
	if (Step == 2) lines.push_back({ "Select the building", { GuideX, GuideY + 45 } });
	if (Step == 3) lines.push_back({ "Select free space", { GuideX, GuideY + 45 } });
	const char *first = nullptr;
	// The placing modes are tested before the item modes, so only one pair of lines is shown at
	// the pointer. It can appear together with a guide line.
	if (PlaceMode == 3 || PlaceMode == 5 || PlaceMode == 7)
		first = "Select new location";
	else if (ItemMode == 5)
		first = "Move building";
	else if (ItemMode == 6)
		first = "Choose to finish";
	if (first != nullptr) {
		lines.push_back({ first, { X - 45, Y + 20 } });
		lines.push_back({ "RMB to abort", { X - 45, Y + 35 } });
	}
	return lines;
}

bool TStructManage::IsFarTarget(std::int32_t X, std::int32_t Y) const
{
	if (host_ == nullptr) return false;
	return std::abs(host_->PlayerX() - X) > 700 || std::abs(host_->PlayerY() - Y) > 600;
}

bool TStructManage::AcceptsStandAt(std::int32_t MapX, std::int32_t MapY) const
{
	if (grid_ == nullptr) return false;
	const GridCell cell = grid_->CellAt(MapX, MapY);
	return Accepted(cell.X, cell.Y);
}

// The far edges still count as on screen: SX equal to Width is not off.
bool TStructManage::IsOffScreen(std::int32_t SX, std::int32_t SY, std::int32_t Width, std::int32_t Height)
{
	return SX < 0 || SY < 0 || SX > Width || SY > Height;
}

bool TStructManage::CellsFarApart(GridCell A, GridCell B) const
{
	if (grid_ == nullptr) return false;
	const ScreenPoint a = grid_->CellPixel(A.X, A.Y), b = grid_->CellPixel(B.X, B.Y);
	// The same limits as IsFarTarget, written as a negation: for whole pixels, 701 or more across
	// or 601 or more down is far.
	return !(std::abs(a.X - b.X) < 701 && std::abs(a.Y - b.Y) < 601);
}

} // namespace orvel
