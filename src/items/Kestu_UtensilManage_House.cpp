// The house's floors and walls drawn each frame, the house access and layout messages,
// and the machine requests and small machine replies.
#include <algorithm>
#include <string>

#include "data/TFItem.h"
#include "items/ItemHost.h"
#include "items/Jarvo_ItemImage.h"
#include "items/Jarvo_item.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_UtensilManage.h"
#include "items/UtensilHost.h"
#include "items/UtensilPerson.h"
#include "items/Zello_ItemGrid.h"
#include "net/BodyReader.h"

namespace orvel {

// A null result tells RevSwitchUtensil to leave the piece's present picture as it is.
const char *SwitchPicture(std::uint16_t item, std::uint8_t facing, std::uint8_t state);

namespace {

// Folds every place outside 1 to 4 into entry 0, so a place byte taken straight from a message
// cannot index past the decoration arrays. Entry 0 serves areas 0 and 1; entries 1 to 4 serve the
// rooms of areas 5 and 6.
std::size_t Place(std::uint8_t place) { return place >= 1 && place <= 4 ? place : 0; }

} // namespace

// Stores the id alone. DrawFloorsAndWalls looks the picture up from it on each frame, so nothing
// has to be refreshed here.
void TUtensilManage::SetFloorItem(std::uint16_t itemId, std::uint8_t place) { FloorItems[Place(place)] = itemId; }

// An unknown wallpaper and one without a linked border both fall back to 39063, so the result is
// never 0.
std::uint16_t TUtensilManage::BorderItemOf(std::uint16_t itemId) const
{
	const rItemRec *item = ItemRecord(itemId);
	const std::uint16_t border = item != nullptr ? item->LinkedItem : 0;
	return border != 0 ? border : 39063;
}

// The wall ids are kept per place, but the picture fields are single members shared by all places,
// so after this call they describe the last place set. DrawFloorsAndWalls sets the two wall
// pictures again before it draws.
void TUtensilManage::SetWallItem(std::uint16_t itemId, std::uint8_t place)
{
	const std::size_t p = Place(place);
	WallItems[p] = itemId;
	const rItemRec *item = ItemRecord(itemId);
	if (itemId == 0) {
		TopWallPicture = LeftWallPicture = -1;
		BorderItems[p] = kNoBorder;
	} else {
		TopWallPicture = item != nullptr ? PictureOfWord(item->FurniturePic) : -1;
		LeftWallPicture = item != nullptr ? PictureOfWord(item->TurnedPic) : -1;
		BorderItems[p] = BorderItemOf(itemId);
	}
	// Looked up after both branches, because each of them has just chosen a new border id for this
	// place.
	const rItemRec *border = ItemRecord(BorderItems[p]);
	BorderPicture = border != nullptr ? PictureOfWord(border->FurniturePic) : -1;
}

// One rectangle of map cells: its floor tiles, then its two wall strips.
void TUtensilManage::DrawRect(const HouseRect &r, std::uint16_t floor, std::uint16_t wall, int dy, bool rooms)
{
	// L and T lie one cell before the rectangle, in coordinates that draw shifts back by 26 and
	// 14. With Left 31 and Top 15, L is 4 and T is 0; the first tile is drawn at (5, 1), which
	// becomes cell (31, 15).
	const std::int32_t L = r.Left - 27, T = r.Top - 15;
	// Both edges belong to the rectangle, hence the + 1: columns 31 to 42 make a width of 12.
	const std::int32_t width = r.Right - r.Left + 1, height = r.Bottom - r.Top + 1;
	const auto draw = [this](std::int32_t picture, std::int32_t hx, std::int32_t hy, std::int32_t w, std::int32_t h,
	                      int offset, bool add) {
		const HousePoint at = furniture_->CellToPixel(hx + 26, hy + 14);
		// The picture is centred on the cell's pixel and moved by the view's scroll position;
		// offset then pushes it down.
		const std::int32_t x = at.X - house_.ViewLeft() - w / 2, y = at.Y - house_.ViewTop() - h / 2 + offset;
		if (add)
			house_.DrawPictureAdd(picture, x, y, 20);
		else
			house_.DrawPicture(picture, x, y);
	};
	const rItemRec *covering = ItemRecord(floor);
	// A missing floor id, picture or record skips only the tiles; the walls below are still drawn.
	if (floor != 0 && FloorPicture != -1 && covering != nullptr) {
		// A tile size of 0 counts as 1.
		const std::int32_t U = std::max<std::int32_t>(1, covering->HouseSize[1]);
		// U steps across the columns and V down the rows, so a tile larger than one cell is drawn
		// once per block and not once per cell. Both are used as divisors, so they must not be 0.
		const std::int32_t V = std::max<std::int32_t>(1, covering->HouseSize[0]);
		const auto [w, h] = house_.PictureSize(FloorPicture);
		for (std::int32_t i = 1; i <= width / U; ++i)
			for (std::int32_t j = 1; j <= height / V; ++j)
				draw(FloorPicture, L + 1 + (i - 1) * U, T + 1 + (j - 1) * V, w, h, dy, false);
		// Rows left over after the whole tiles get one more row, aligned to the bottom edge and
		// overlapping the row before. With height 12 and V 5, tiles start at T + 1 and T + 6, and
		// the extra row starts at T + 8 and ends exactly at T + 12.
		if (height % V != 0)
			for (std::int32_t i = 1; i <= width / U; ++i)
				draw(FloorPicture, L + 1 + (i - 1) * U, T + 1 + height - V, w, h, dy, false);
	}
	// The two strips go together: if either picture is missing, neither wall is drawn.
	if (wall == 0 || TopWallPicture == -1 || LeftWallPicture == -1) return;
	std::int32_t pw = 0, ph = 0;
	// The preview counts only when the dragged piece sits on one of this rectangle's wall lines: X
	// equal to L is the left wall, Y equal to T the top wall. The corner where both hold belongs
	// to neither.
	const bool preview = Preview.On && ((Preview.X == L && Preview.Y > T) || (Preview.X > L && Preview.Y == T));
	if (preview) {
		// Without a record pw and ph stay 0, and the range tests below then match no cell.
		if (const rItemRec *dragged = ItemRecord(Preview.ItemId)) {
			pw = dragged->HouseSize[1];
			ph = dragged->HouseSize[0];
			if (Preview.Side == 1) std::swap(pw, ph);
		}
	}
	const auto [w, h] = house_.PictureSize(TopWallPicture);
	for (std::int32_t i = 1; i <= width; ++i) {
		const std::int32_t row = T + 1;
		// The row is Top - 14, so the rooms with Top 27 and 39 give 13 and 25 and get no top wall.
		// Those rows adjoin the room above, whose last row is 26 or 38. A change to the room table
		// must keep these two numbers in step.
		if (rooms && (row == 13 || row == 25)) continue;
		draw(TopWallPicture, L + i, row, w, h, 15, false);
		// The preview brightens a cell by adding the same picture over the one just drawn. The
		// range is half open: X 5 with pw 3 brightens cells 5, 6 and 7.
		if (preview && Preview.X <= L + i && L + i < Preview.X + pw) draw(TopWallPicture, L + i, row, w, h, 15, true);
	}
	for (std::int32_t j = 1; j <= height; ++j) {
		draw(LeftWallPicture, L + 1, T + j, w, h, 15, false);
		if (preview && Preview.Y <= T + j && T + j < Preview.Y + ph)
			draw(LeftWallPicture, L + 1, T + j, w, h, 15, true);
	}
}

// The wallpaper preview follows the drag item of the last frame drawn; a source that is
// neither a placed piece nor an item icon names no item, so nothing brightens.
void TUtensilManage::TakeDragPreview(const TJarvo_DragItem &drag)
{
	std::int32_t item = 0;
	// A null Source fails both casts and leaves item at 0.
	if (const auto *u = dynamic_cast<const TGdUtensil *>(drag.Source))
		item = u->ItemId;
	else if (const auto *icon = dynamic_cast<const TJarvo_ItemImage *>(drag.Source))
		item = icon->ItemId;
	Preview.On = drag.SnapFlag != 0;
	Preview.X = drag.PillarCell.X;
	Preview.Y = drag.PillarCell.Y;
	// The range is checked before narrowing, since 65537 would otherwise turn into item 1.
	Preview.ItemId = item > 0 && item <= 0xFFFF ? static_cast<std::uint16_t>(item) : 0;
	Preview.Side = drag.WallSide;
}

// DrawRect reads the floor and wall pictures from members, so they must be set immediately before
// each call; every room overwrites those of the room before. Areas other than 0, 1, 5 and 6 draw
// nothing.
void TUtensilManage::DrawFloorsAndWalls()
{
	if (Drag != nullptr) TakeDragPreview(*Drag);
	const std::uint8_t area = house_.HouseArea();
	// The result -1 stands for "nothing to draw" in DrawRect. The flag second picks the turned
	// picture, used for the left wall; load chooses between loading the picture and only finding
	// one.
	const auto pictureOf = [this](std::uint16_t itemId, bool second, bool load) -> std::int32_t {
		const rItemRec *item = ItemRecord(itemId);
		if (item == nullptr) return -1;
		const std::string name = std::to_string(second ? item->TurnedPic : item->FurniturePic);
		return load ? house_.LoadPicture(name, 0) : house_.FindPicture(name);
	};
	if (area == 0 || area == 1) {
		const std::uint16_t floor = FloorItems[0], wall = WallItems[0];
		// Here floor 39062 and wall 39299 are treated like no decoration at all. In the rooms
		// further down, 39062 is instead the floor used when none has been set.
		FloorPicture = floor == 0 || floor == 39062 ? -1 : pictureOf(floor, false, false);
		const bool noWall = wall == 0 || wall == 39299;
		TopWallPicture = noWall ? -1 : pictureOf(wall, false, false);
		LeftWallPicture = noWall ? -1 : pictureOf(wall, true, false);
		DrawRect(furniture_->FloorRect(area), floor, wall, 25, false);
		return;
	}
	if (area != 5 && area != 6) return;
	static constexpr std::array<HouseRect, 4> rooms { { { 31, 39, 42, 50 }, { 31, 27, 42, 38 }, { 31, 15, 42, 26 },
		{ 27, 23, 38, 34 } } };
	const std::int32_t background = house_.MapBackground();
	const bool is10191 = background == house_.FindJpgPicture("10191");
	const bool is10003 = background == house_.FindJpgPicture("10003");
	const bool is10196 = background == house_.FindJpgPicture("10196");
	// The map background decides which rooms exist. On 10191 only room 1 is drawn, on 10196 rooms
	// 1, 2 and 3, on 10003 rooms 1 and 4, and on any other rooms 1 and 2.
	const std::array<bool, 4> drawn { true, !is10191 && !is10003, is10196, is10003 };
	// Rooms count from 1 to match FloorItems and WallItems, while drawn and rooms count from 0,
	// hence the - 1.
	for (std::size_t room = 1; room <= 4; ++room) {
		if (!drawn[room - 1]) continue;
		const std::uint16_t floor = FloorItems[room] != 0 ? FloorItems[room] : 39062;
		const std::uint16_t wall = WallItems[room];
		FloorPicture = pictureOf(floor, false, true);
		TopWallPicture = pictureOf(wall, false, true);
		LeftWallPicture = pictureOf(wall, true, true);
		DrawRect(rooms[room - 1], floor, wall, 15, true);
	}
}

void TUtensilManage::PreloadDecorPictures()
{
	if (!house_.InHouseMap() || !IsOrdinaryArea(house_.HouseArea())) return;
	const auto load
	    = [this](std::array<std::int32_t, 6> &table, std::initializer_list<std::uint16_t> ids, bool second) {
		      // Entry 1 doubles as the "already filled" mark, so later calls cost little. If its
		      // picture was not found it stays -1 and the table is filled again on the next call.
		      if (table[1] != -1) return;
		      // Entry 0 is left alone and unused entries become -1. The tables have six entries,
		      // so a list may hold at most five ids.
		      std::fill(table.begin() + 1, table.end(), -1);
		      std::size_t i = 1;
		      for (const std::uint16_t id : ids) {
			      const rItemRec *item = ItemRecord(id);
			      table[i++] = item != nullptr ? PictureOfWord(second ? item->TurnedPic : item->FurniturePic) : -1;
		      }
	      };
	load(DecorPreloads[0], { 39033, 39034, 39035, 39036 }, false);
	load(DecorPreloads[1], { 39037, 39038, 39039, 39040, 39063 }, false);
	load(DecorPreloads[2], { 39041, 39042, 39043, 39044 }, true);
	load(DecorPreloads[3], { 39041, 39042, 39043, 39044 }, false);
}

void TUtensilManage::RevHouseAccess(net::BodyReader &body)
{
	// The access state is stored in any case; byte 3 only decides whether the player is also told.
	const std::uint8_t state = body.U8(2);
	player_.HouseAccess = state;
	if (body.U8(3) != 1) return;
	if (state == 0) host_.Notice("House is #Ropen to visit/#R!", 1500);
	if (state == 1) host_.Notice("House is #Rforbidden to enter/#R!", 1500);
}

void TUtensilManage::RevHouseLayout(net::BodyReader &body)
{
	if (!house_.InHouseMap() || !IsOrdinaryArea(house_.HouseArea())) return;
	const std::uint8_t layout = body.U8(2);
	const std::uint8_t area = body.U8(3);
	// The rectangle is set for the area named in the message even when the player stands on
	// another floor; the background changes only for the floor in view.
	furniture_->SetFloorRect(GetHouseAreaRect(layout), area);
	static constexpr std::array<std::uint16_t, 7> pictures { 10005, 10004, 10000, 10191, 10193, 10196, 10003 };
	// Layouts count from 1, so layout 4 takes the fourth picture, 10191. A layout outside 1 to 7
	// leaves the background alone.
	if (house_.HouseArea() == area && layout >= 1 && layout <= 7) house_.SetMapBackground(pictures[layout - 1u]);
}

void TUtensilManage::AllowVisits() { host_.Send(65, 3, 0); }
void TUtensilManage::ForbidVisits() { host_.Send(65, 4, 0); }

// Rehearses the recycling on a scratch copy: the item is removed first and a free cell for 11031
// is sought afterwards, so the cell just emptied counts as room. The real grid is not changed
// here; only a request goes out.
void TUtensilManage::RecycleItem()
{
	TZello_ItemGrid scratch(items_);
	const TZello_ItemGrid *from = nullptr;
	if (RecycleSource == 0 && bag_ != nullptr) from = &bag_->Grid();
	if (RecycleSource == 1) from = house_.ItemFinderGrid();
	if (from == nullptr || !from->CopyTo(&scratch)) return;
	if (RecycleCount > 255 || !scratch.RemoveItem(RecycleSlot, RecycleCount)) return;
	// Source 0 got past the null test above only with a bag present, so bag_ can be used here
	// without another check.
	if (RecycleSource == 0 && RecycleSlot >= 1 && RecycleSlot <= 50) {
		const TThing &thing = bag_->Bag(RecycleSlot);
		if (TFItem::IsTacticsBag(thing.ItemId) && thing.AttrH != 0) {
			host_.DialogueText("Clear and close " + ItemName(thing.ItemId), 1500);
			return;
		}
	}
	if (scratch.FindFreeCell(11031) != 0)
		host_.Send(62, RecycleSource == 0 ? 5 : 12, 0);
	else
		host_.Notice(RecycleSource == 0 ? "Not enough inv space to recycle" : "Not enough store to recycle", 1500);
}

void TUtensilManage::RecyclePlacedUtensil() { host_.Send(62, 6, 0); }

void TUtensilManage::UseHourglass()
{
	// Bit 32 comes from the flags stored by RevHouseThingKinds; while it is set, no request is
	// sent.
	if ((player_.HouseEffectFlags & 32) != 0) {
		host_.Notice("Not reusable. Effect is not used", 2000);
		return;
	}
	HourglassUse = 1;
	host_.Send(62, 53, 0);
	host_.Notice("Hourglass decreases time", 2000);
}

void TUtensilManage::ChooseMinigame(int choice)
{
	static constexpr std::array<std::uint8_t, 7> games { 9, 8, 6, 14, 16, 7, 19 };
	// Choice 3 gives game 14. A choice outside 0 to 6 gives 0, and then no request follows.
	MinigameNumber = choice >= 0 && choice < 7 ? games[static_cast<std::size_t>(choice)] : 0;
	if (MinigameNumber != 0) host_.After(50, [this] { host_.Send(62, 54, 0); });
}

void TUtensilManage::ChooseAtmService(int choice)
{
	if (person_ != nullptr) {
		// All three windows are hidden first, so switching services never leaves an earlier one
		// open beside the new one.
		for (const char *window : { "TATMDepositForm", "TATMTransferForm", "TExchange" })
			person_->HideHouseWindow(window);
		if (choice == 0) person_->ShowHouseWindow("TATMDepositForm", 0);
		if (choice == 1) person_->ShowHouseWindow("TATMTransferForm", 0);
	}
	if (choice == 2) host_.Send(62, 60, 0);
}

void TUtensilManage::RevMachineStage(net::BodyReader &body)
{
	const std::uint8_t n = body.U8(3);
	const std::uint8_t value = body.U8(4);
	if (n == 0 || n > kSlots) return;
	rPlacedFurnitureRec &r = furniture_->Record(n);
	if (TFItem::IsItem39074Or39097(r.ItemId())) r.SetMachineStage(value);
}

void TUtensilManage::RevHouseThingKinds(net::BodyReader &body)
{
	// A body too short to hold the flags byte counts as no effects.
	player_.HouseEffectFlags = body.Length() > 3 ? body.U8(3) : 0;
	player_.HouseEffectAny = player_.HouseEffectFlags != 0 ? 1 : 0;
	// The old scan result is cleared before the new scan, so kinds that have left the house do not
	// linger.
	player_.HouseScan = {};
	house_.ScanHouseThingKinds();
}

void TUtensilManage::RevRingUtensil(net::BodyReader &body)
{
	if (house_.HouseArea() != body.U8(3)) return;
	const std::uint8_t n = body.U8(4);
	// The number is checked before it indexes NumberToIndex; 0 means that no standing piece has
	// it.
	const std::uint8_t slot = n <= kSlots ? NumberToIndex[n] : 0;
	if (slot != 0 && Utensil(slot).ItemId == 39176) host_.PlaySound("sound\\wav1510.wav");
}

void TUtensilManage::RevKnockUtensil(net::BodyReader &body)
{
	if (house_.HouseArea() != body.U8(3)) return;
	const std::uint8_t n = body.U8(4);
	const std::uint8_t slot = n <= kSlots ? NumberToIndex[n] : 0;
	if (slot == 0 || (Utensil(slot).ItemId != 39449 && Utensil(slot).ItemId != 39503)) return;
	Utensil(slot).AnimState = 4;
	host_.After(50, [this] { host_.PlaySound("sound\\SEB0017.wav"); });
}

void TUtensilManage::RevSwitchUtensil(net::BodyReader &body)
{
	// The area sits at byte 2 here. In the ring and knock messages byte 2 holds an inner code, so
	// their area is at byte 3.
	if (house_.HouseArea() != body.U8(2)) return;
	const std::uint8_t n = body.U8(3);
	const std::uint8_t state = body.U8(4);
	const std::uint8_t slot = n <= kSlots ? NumberToIndex[n] : 0;
	if (slot == 0) return;
	TGdUtensil &u = Utensil(slot);
	if (u.ItemId != 39486 && u.ItemId != 39509) return;
	rPlacedFurnitureRec &r = furniture_->Record(u.FurnitureNo);
	// The state goes into the furniture record even when no picture belongs to it, so the record
	// and the message agree.
	r.SetSwitchState(state);
	if (const char *pic = SwitchPicture(static_cast<std::uint16_t>(u.ItemId), r.Facing(), state))
		u.PicIndex = house_.FindPicture(pic);
	if (u.ItemId == 39486) host_.After(50, [this] { host_.PlaySound("sound\\wav1610.wav"); });
}

} // namespace orvel
