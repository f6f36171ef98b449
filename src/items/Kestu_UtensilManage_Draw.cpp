// The placed utensils on the house map: each frame's place and hit test, the picture (whole
// or the strip the scene pass asks for, see-through when tall and the player stands behind
// it, the frames of a piece in use), the machine overlays and picture cycles, the hover and
// drag highlights, and the name label with the remaining uses.
#include <algorithm>
#include <array>
#include <vector>
#include <string>

#include "data/TFItem.h"
#include "gfx/Kilpa_texmgr.h"
#include "items/Jarvo_item.h"
#include "items/Kestu_PillarManage.h"
#include "items/Kestu_UtensilManage.h"
#include "items/UtensilHost.h"
#include "items/UtensilPerson.h"
#include "platform/Clock.h"
#include "platform/ElapsedTime.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Draws the placed pieces and finds the one under the pointer. ResolveHover gives each piece a
// screen position and size and calls Paint, which leaves the Hover mark; DrawPiece reads that mark
// for the glow and DrawLabel for the name. DrawPiece layers its parts in a fixed order: picture,
// glow, overlay, goods or exhibit, craft icons. The draw calls also move the animations on by
// elapsed time, so a piece that isn't drawn stands still.
bool BeingDragged(const TGdUtensil &u)
{
	return u.Owner != nullptr && u.Owner->Drag != nullptr && u.Owner->Drag->Visible && u.Owner->Drag->Source == &u;
}

struct PictureCycle {
	std::uint16_t item;
	// Index 1 serves facing 1, index 0 the other facings; the order of the names is the order of
	// play.
	std::array<std::vector<const char *>, 2> pictures; // by facing
};

const std::array<PictureCycle, 7> &PictureCycles()
{
	static const std::array<PictureCycle, 7> cycles { {
	    { 39489, { { { "7101", "7103", "7105", "7107" }, { "7100", "7102", "7104", "7106" } } } },
	    { 39490, { { { "7093", "7095", "7097", "7098" }, { "7092", "7094", "7096", "7099" } } } },
	    { 39492, { { { "7108", "7110", "7111" }, { "7108", "7110", "7111" } } } },
	    { 39538, { { { "7184", "7186", "7188" }, { "7185", "7187", "7189" } } } },
	    { 39540, { { { "7206", "7208" }, { "7207", "7209" } } } },
	    { 39569, { { { "7261", "7263", "7265" }, { "7262", "7264", "7266" } } } },
	    { 39503,
	        { { { "7116", "7118", "7120", "7122", "7124", "7126", "7128", "7130" },
	            { "7117", "7119", "7121", "7123", "7125", "7127", "7129", "7131" } } } },
	} };
	return cycles;
}

} // namespace

std::string UtensilLabelText(const std::string &name, std::uint16_t itemId, std::uint16_t useCount, std::uint8_t wear)
{
	// A zero use count has to leave here, before the division below. With 50 uses a step is 250 /
	// 50 = 5, so wear 20 reads (250 - 20) / 5 = 46.
	if (!TFItem::IsItem39074Or39097(itemId) || useCount == 0) return name;
	// A use count above 250 would make the step 0: one use is the least a step counts.
	const int step = std::max(1, 250 / useCount);
	return name + "(Remains: " + std::to_string((250 - wear) / step) + "use)";
}

// Hit test against the piece's rectangle on screen. DrawX, DrawY, Width and Height must be set
// first, as ResolveHover does, or the wrong spot is tested. The right and bottom edges lie
// outside: DrawX 400 with Width 100 covers x 350 to 449.
void TGdUtensil::Paint(TJarvo_HInputDevice &Input)
{
	if (Shown == 0 || ItemId == 0) return;
	SetPosition(DrawX - Width / 2, DrawY - Height / 2 + 15);
	MouseInside = Input.X >= Left && Input.X < Left + Width && Input.Y >= Top && Input.Y < Top + Height;
	if (MouseInside) Input.FStopObject = this;
	Hover = MouseInside ? 1 : 0;
	Focused = Input.FFocusedObject == this;
}

void TGdUtensil::DrawPiece(std::int32_t passA, std::int32_t passB)
{
	if (Shown == 0 || ItemId == 0 || Owner == nullptr) return;
	TJarvo_CachePicDB *cache = GetPicCache();
	const TUtensilManage &m = *Owner;
	const rPlacedFurnitureRec &record = const_cast<TUtensilManage &>(m).Furniture().Record(FurnitureNo);
	if (record.Container() != 0 || cache == nullptr || PicIndex < 0) return;
	const UtensilPerson *p = m.Person();
	DrawX = PosX - (p != nullptr ? p->ViewLeft() : 0);
	DrawY = PosY - (p != nullptr ? p->ViewTop() : 0);
	if (ItemId == 39226) DrawY += record.Facing() == 1 ? 7 : -7;
	// Same centring and 15 pixel drop as in Paint; change both together or the pointer no longer
	// matches the picture.
	const std::int32_t left = DrawX - PicWidth / 2, top = DrawY - PicHeight / 2 + 15;
	TRect src { 0, 0, PicWidth, PicHeight };
	std::int32_t x = left;
	// Two non-zero pass numbers ask for one strip. Moving x by the strip's own offset puts it
	// where the whole picture would show it: with left 350 and a strip at X 30, source column 30
	// lands on screen column 380.
	if (passA != 0 && passB != 0 && Animating == 0) {
		const StripFrame f = UtensilStripFrame(ItemId, passA, passB);
		src = { f.X, 0, f.X + f.Width, 300 };
		x = left + f.X;
	}
	// A dragged piece keeps its place drawn, lit up.
	const int highlight = BeingDragged(*this) ? 20 : Hover != 0 ? 15 : 0;
	if (Animating == 1) {
		const std::int32_t pic = CraftAnimationPicture();
		if (pic >= 0) {
			cache->DrawPic(pic, left, top, true, true);
			if (highlight != 0) cache->DrawPicAdd(pic, left, top, static_cast<std::uint8_t>(highlight));
		}
		DrawOverlay(passA, passB);
		StepPictureCycle();
		DrawOnTop();
		DrawCraftProgress();
		return;
	}
	const rItemRec *rec = m.ItemTable() != nullptr && ItemId > 0 && ItemId <= 65535
	    ? &m.ItemTable()->GetItemRecord(static_cast<std::uint16_t>(ItemId))
	    : nullptr;
	if (rec == nullptr || rec->HouseSize[2] <= 2) {
		if (ItemId != 39388) cache->DrawPicRect(PicIndex, x, top, src, true, true);
	} else if (p != nullptr && p->SeatPiece() == 0 && PlayerBehind(*p)) {
		// A tall piece turns see-through while the player stands behind it.
		cache->DrawPicRectAlpha(PicIndex, x, top, 150, src);
	} else {
		cache->DrawPicRect(PicIndex, x, top, src, true, true);
	}
	if (highlight != 0) cache->DrawPicRectAdd(PicIndex, x, top, static_cast<std::uint8_t>(highlight), src);
	DrawOverlay(passA, passB);
	// Comes after the picture and the overlay because it can change PicIndex, PicWidth and
	// PicHeight, and both are placed by the old size.
	StepPictureCycle();
	DrawOnTop();
	DrawCraftProgress();
}

// Places up to three icons by the share of time done. For total 600 and remaining 350 that is 250
// * 100 / 600 = 41 percent, so two icons; the third needs 71. The 64-bit step keeps the
// multiplication from overflowing, and a total of 0 gives no icons.
std::vector<TPoint> CraftProgressIcons(std::int32_t total, std::int32_t remaining, std::int32_t x, std::int32_t y)
{
	const std::int64_t percent = total == 0 ? 0 : (static_cast<std::int64_t>(total) - remaining) * 100 / total;
	std::vector<TPoint> at;
	if (percent >= 10) at.push_back({ x - 43, y + 10 });
	if (percent >= 41) at.push_back({ x - 43, y + 10 - 17 });
	if (percent > 70) at.push_back({ x - 43 + 20, y + 10 + 5 });
	return at;
}

// The crafting machine of the own house shows the running order's product piling up.
void TGdUtensil::DrawCraftProgress()
{
	constexpr std::uint16_t kCraftingMachine = 39075;
	if (ItemId != kCraftingMachine || Owner == nullptr || !Owner->InOwnHouse() || Owner->ItemTable() == nullptr)
		return;
	const HousePlayerState &state = Owner->Player();
	const std::int32_t n = state.CurrentCraftEntry;
	if (n < 1 || n > 5) return;
	const std::uint16_t product = Owner->CraftEntries[static_cast<std::size_t>(n)].ProductId;
	if (product == 0 || !Owner->RecipeAtPiece(product, kCraftingMachine)) return;
	TJarvo_CachePicDB *cache = GetPicCache();
	const std::int32_t icon = Owner->ItemTable()->GetItemPicIndex(product);
	if (cache == nullptr || icon < 0) return;
	for (const TPoint &at : CraftProgressIcons(state.CraftTimeShown, state.CraftRemainSeconds, DrawX, DrawY))
		cache->DrawPicRect(icon, at.X, at.Y, TRect { 0, 0, 30, 30 }, true, true);
}

// Mode 1 plays frames 1 to 3, mode 2 frames 4 to 6; a frame left over from the other mode restarts
// at the first. The picture is read before the frame advances, so a new frame first shows on the
// next draw.
std::int32_t TGdUtensil::CraftAnimationPicture()
{
	const std::int32_t first = AnimMode == 1 ? 1 : AnimMode == 2 ? 4 : 0;
	if (first == 0) return -1;
	if (CraftFrame < first || CraftFrame > first + 2) CraftFrame = first;
	const std::int32_t pic = CraftPictures[static_cast<std::size_t>(CraftFrame)];
	if (FrameStartTick == 0) FrameStartTick = platform::TickCount();
	// FrameStartTick 0 means the frame's clock isn't running, and the next call starts it. The max
	// keeps a negative duration from becoming a huge unsigned wait.
	if (IsTickElapsed(static_cast<std::uint32_t>(std::max(0, AnimDuration)) + 1, FrameStartTick)) {
		FrameStartTick = 0;
		CraftFrame = CraftFrame >= first + 2 ? first : CraftFrame + 1;
	}
	return pic;
}

void TGdUtensil::DrawOverlay(std::int32_t passA, std::int32_t passB)
{
	if (AnimPic < 0 || AnimState == 0 || Owner == nullptr) return;
	if ((ItemId == 39126 || ItemId == 39388) && BeingDragged(*this)) return;
	const TUtensilManage &m = *Owner;
	const rItemRec *rec = m.ItemTable() != nullptr && ItemId > 0 && ItemId <= 65535
	    ? &m.ItemTable()->GetItemRecord(static_cast<std::uint16_t>(ItemId))
	    : nullptr;
	std::int32_t across = rec != nullptr ? rec->HouseSize[1] : 1, down = rec != nullptr ? rec->HouseSize[0] : 1;
	if (const_cast<TUtensilManage &>(m).Furniture().Record(FurnitureNo).Facing() == 1) {
		across = 1;
		if (ItemId == 39126) down = 2;
	}
	// The overlay of a piece larger than one cell belongs to a single strip; drawing it in each
	// would also step its frames more than once. With HouseSize[0] 2 and HouseSize[1] 1 it waits
	// for passA 1 and passB 2.
	if ((across > 1 || down > 1) && (passA != across || passB != down)) return;
	TJarvo_CachePicDB *cache = GetPicCache();
	const std::int32_t left = DrawX - PicWidth / 2 + AnimOffsetX, top = DrawY - PicHeight / 2 + 15 + AnimOffsetY;
	const TRect src { AnimFrame * FrameWidth, 0, (AnimFrame + 1) * FrameWidth, FrameHeight };
	if (cache != nullptr) {
		cache->DrawPicRect(AnimPic, left, top, src, true, true);
		// The clock lays the first 65 x 82 pixels of its picture over the running frame.
		if (ItemId == 39176) cache->DrawPicRect(AnimPic, left, top, TRect { 0, 0, 65, 82 }, true, true);
		if (Hover != 0 && ItemId != 39014) cache->DrawPicRectAdd(AnimPic, left, top, 15, src);
	}
	StepOverlay();
}

// At the last frame it rewinds to 0: state 1 becomes 0, which stops the overlay, state 4 becomes
// 3, which holds frame 0, and other running states loop. With FrameCount 4, frames 0 to 2 each
// hold at least 200 ms, and the draw that shows frame 3 rewinds.
void TGdUtensil::StepOverlay()
{
	if (FrameCount > 0 && AnimFrame >= FrameCount - 1) {
		AnimFrame = 0;
		if (AnimState == 1) AnimState = 0;
		if (AnimState == 4) AnimState = 3;
	}
	if (AnimState != 0 && AnimState != 3 && Owner != nullptr && IsTimeElapsedMs(200, AnimStart)) {
		++AnimFrame;
		AnimStart = platform::Now();
	}
}

// Keeps no counter: the current place is found by matching PicIndex against the listed pictures.
// With 7110 showing from 7108, 7110, 7111 the next is 7111, then the list starts over. A picture
// outside the list leads to the first.
void TGdUtensil::StepPictureCycle()
{
	if (Owner == nullptr || ItemId <= 0) return;
	const auto cycle = std::find_if(PictureCycles().begin(), PictureCycles().end(),
	    [this](const PictureCycle &c) { return c.item == ItemId; });
	if (cycle == PictureCycles().end()) return;
	const bool stand = ItemId == 39503;
	// 39503 plays its list just while AnimState is 4; running off the end below sets the state to
	// 0 and returns to the first picture.
	if (stand && AnimState != 4) return;
	if (!IsTimeElapsedMs(stand ? 200 : 300, CycleTime)) return;
	CycleTime = platform::Now();
	const std::uint8_t facing = Owner->Furniture().Record(FurnitureNo).Facing();
	const std::vector<const char *> &names = cycle->pictures[facing == 1 ? 1 : 0];
	UtensilHost &house = Owner->House();
	std::size_t next = 0;
	for (std::size_t i = 0; i < names.size(); ++i)
		if (house.FindPicture(names[i]) == PicIndex && PicIndex >= 0) next = i + 1;
	if (next >= names.size()) {
		next = 0;
		if (stand) AnimState = 0;
	}
	const std::int32_t pic = house.FindPicture(names[next]);
	// A name without a picture leaves the old one in place; CycleTime is already reset, so the
	// next try waits a full interval.
	if (pic < 0) return;
	PicIndex = pic;
	const auto [w, h] = house.PictureSize(pic);
	PicWidth = w;
	PicHeight = h;
}

// One hit out of three points at the player's height is enough, so a partly covered player counts
// too. MapX 900 with ViewLeft 500 tries columns 386, 400 and 414.
bool TGdUtensil::PlayerBehind(const UtensilPerson &p)
{
	const std::int32_t x = p.MapX() - p.ViewLeft(), y = p.MapY() - p.ViewTop();
	return PtIn(x, y) || PtIn(x - 14, y) || PtIn(x + 14, y);
}

void TGdUtensil::DrawGoods()
{
	if (Owner == nullptr) return;
	const UtensilPerson *p = Owner->Person();
	for (TStallInFurItem *goods : Owner->GoodsOn(*this))
		goods->DrawGoods(p != nullptr ? p->ViewLeft() : 0, p != nullptr ? p->ViewTop() : 0);
}

bool TGdUtensil::DrawGoodsLabel(const TJarvo_GrBasic *underPointer)
{
	if (Owner == nullptr || underPointer == nullptr) return false;
	const UtensilPerson *p = Owner->Person();
	for (TStallInFurItem *goods : Owner->GoodsOn(*this)) {
		if (goods != underPointer || goods->Hover == 0 || goods->ItemId == 0) continue;
		goods->DrawLabel(p != nullptr ? p->ViewLeft() : 0, p != nullptr ? p->ViewTop() : 0);
		return true;
	}
	return false;
}

void TGdUtensil::DrawLabel()
{
	if (Hover == 0 || ItemId <= 0 || ItemId > 65535 || Owner == nullptr || Owner->ItemTable() == nullptr) return;
	const TFItem &items = *Owner->ItemTable();
	const auto id = static_cast<std::uint16_t>(ItemId);
	const rItemRec &rec = items.GetItemRecord(id);
	const rPlacedFurnitureRec &record = Owner->Furniture().Record(FurnitureNo);
	std::int32_t w = rec.HouseSize[0] * 30, d = rec.HouseSize[1] * 30;
	if (record.Facing() == 1) std::swap(w, d);
	// How worn a placed piece is is told nowhere (searched the placed-furniture record's named
	// bytes and the house messages that change a record): a piece reads as new.
	const std::string text = UtensilLabelText(rec.Name, id, rec.UseCount, 0);
	const UtensilPerson *p = Owner->Person();
	const std::int32_t vx = p != nullptr ? p->ViewLeft() : 0, vy = p != nullptr ? p->ViewTop() : 0;
	// Centres the name over the footprint at 8 pixels a character. With w 60, d 30 and a 5 byte
	// name this is PosX - 60 + (90 - 40) / 2 = PosX - 35, less the view.
	std::int32_t left = PosX - w + ((w + d - 8 * static_cast<std::int32_t>(rec.Name.size())) / 2) - vx;
	std::int32_t top = PosY - vy - rec.HouseSize[2] * 30 - 16;
	if (id == 37202) {
		left -= 20;
		top += 40;
	}
	UiTextBox(left, top, 1, 65280, 0, 200, 16, text);
}

// The main scan marks the first hit it meets: layers from the top down, rows from the bottom up,
// columns from right to left, and goods before the piece that carries them. This order decides who
// wins where pictures overlap, so changing a loop's direction changes what can be clicked.
void TUtensilManage::ResolveHover(TJarvo_HInputDevice &input, std::int32_t viewX, std::int32_t viewY, bool goodsCovered)
{
	const auto pass = [&](TGdUtensil &u) {
		u.DrawX = u.PosX - viewX;
		u.DrawY = u.PosY - viewY;
		u.SetSize(u.PicWidth, u.PicHeight);
		u.Paint(input);
		return u.Hover != 0;
	};
	const auto goodsPass = [&](TStallInFurItem &g) {
		if (goodsCovered) {
			g.Hover = 0;
			return false;
		}
		g.Paint(input);
		return g.Hover != 0;
	};
	if (house_.InBattle() || !house_.InHouseMap() || !IsOrdinaryArea(house_.HouseArea())) return;
	const int area = house_.HouseArea();
	// Only what the scan reaches below may keep a mark from this frame's pointer.
	for (int slot = 1; slot <= kSlots; ++slot)
		if (TGdUtensil &u = Utensil(slot); u.ItemId != 0) {
			u.Hover = 0;
			for (TStallInFurItem *g : PointerGoodsOn(u))
				g->Hover = 0;
		}
	// A hovered pillar on the current floor counts as the hit, so the main scan then clears the
	// pieces instead of testing them.
	bool found = false;
	if (pillars_ != nullptr)
		for (int x = 1; x <= kPillarCornersX && !found; ++x)
			for (int y = 1; y <= kPillarCornersY && !found; ++y)
				if (const THomePillar *p = pillars_->Pillar(pillars_->Floor(), x, y)) found = p->Hover != 0;
	// The wall extensions of floor 6 stand in row 39 of floor 5's grid.
	if (area == 6 && furniture_->Count() != 0)
		for (int layer = 5; layer >= 1; --layer)
			for (int x = 42; x >= 31; --x) {
				const std::uint8_t n = furniture_->GetGridCell(x, 39, layer, 5);
				if (n < 1 || n > kSlots || NumberToIndex[n] == 0) continue;
				TGdUtensil &u = Utensil(NumberToIndex[n]);
				if (u.ItemId > 0 && u.ItemId <= 0xFFFF && TFItem::IsUtensilGroupA(static_cast<std::uint16_t>(u.ItemId)))
					pass(u);
			}
	// A piece's number can stand in several cells, so visited lets the first one count alone;
	// handled ends the scan once as many numbers as there are pieces were met.
	std::array<bool, kSlots + 1> visited {};
	int handled = 0;
	const HouseRect r = furniture_->FloorRect(area);
	for (int layer = 5; layer >= 1 && handled < furniture_->Count(); --layer)
		for (int y = r.Bottom; y >= r.Top && handled < furniture_->Count(); --y)
			for (int x = r.Right; x >= r.Left && handled < furniture_->Count(); --x) {
				const std::uint8_t n = furniture_->GetGridCell(x, y, layer, area);
				if (n < 1 || n > kSlots || visited[n]) continue;
				visited[n] = true;
				++handled;
				if (NumberToIndex[n] == 0) continue;
				TGdUtensil &u = Utensil(NumberToIndex[n]);
				const TStallInFurItem *hovered = nullptr;
				for (TStallInFurItem *g : PointerGoodsOn(u)) {
					if (!found && goodsPass(*g)) {
						found = true;
						hovered = g;
					} else if (g != hovered) {
						// The hovered goods are listed twice if two slots hold the same index; the
						// comparison keeps the second visit from clearing their mark.
						g->Hover = 0;
					}
				}
				if (!found)
					found = pass(u);
				else
					u.Hover = 0;
			}
	if (DisplayItem.OwnerItem != 0) DisplayItem.Hover = 0;
}

} // namespace orvel
