// The house pillars (item model): `TPillarManage`, the pillars standing on the corners of the
// furniture grid of the house floors 0, 1, 5 and 6, their bit tables as the server sends
// and takes them (65/11, 65/13), the editing modes that place, remove and move pillars,
// the passage tests between the house areas, and `THomePillar`, one pillar on the map.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/housing/Zello_Furniture.h"
#include "items/Jarvo_item.h"

namespace orvel {

namespace net {
class BodyReader;
}

class TFItem;
class ItemHost;
class UtensilHost;
class TUtensilManage;

// The pillar grid: corners x 1..18, y 1..36; the pillar at (x, y) stands on furniture cell
// (x + 26, y + 14, layer 1).
constexpr int kPillarCornersX = 18, kPillarCornersY = 36;
constexpr std::uint8_t kPillarGridCode = 201;

// The pillar number of a corner, 1..648; 0 outside the grid.
constexpr std::uint16_t PillarNo(int x, int y)
{
	if (x < 1 || x > kPillarCornersX || y < 1 || y > kPillarCornersY) return 0;
	return static_cast<std::uint16_t>((y - 1) * kPillarCornersX + x);
}
HousePoint PillarCorner(int n);

class TPillarManage;

class THomePillar final : public TJarvo_itemObject {
public:
	THomePillar(std::int32_t x, std::int32_t y, TPillarManage *owner)
	    : CellX(x)
	    , CellY(y)
	    , Owner(owner)
	{
	}
	// A press in editing removes the pillar or picks it up (the manager decides by its mode).
	bool TakesRouterPress() const override { return true; }
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	std::int32_t ItemId = 0;
	std::int32_t CellX = 0, CellY = 0;
	std::int32_t MapX = 0, MapY = 0;
	std::int32_t AnchorX = 0, AnchorY = 0;
	std::uint8_t Placed = 0;
	std::uint8_t SeeThrough = 0;
	std::uint8_t Hover = 0;
	std::int32_t PicWidth = 0, PicHeight = 0;
	TPillarManage *Owner = nullptr;
};

class TPillarManage {
public:
	static constexpr int kFloors = 8;
	// Bytes 1..84 of each table hold the bits; byte 0 stays unused.
	static constexpr int kTableBytes = 84;
	using Table = std::array<std::uint8_t, kTableBytes + 1>;

	TPillarManage(TUtensilManage &utensils, const TFItem *items, ItemHost &host, UtensilHost &house);
	virtual ~TPillarManage();
	TPillarManage(const TPillarManage &) = delete;
	TPillarManage &operator=(const TPillarManage &) = delete;

	void SetItemTable(const TFItem *items) { items_ = items; }

	THomePillar *Pillar(int floor, int x, int y);
	const THomePillar *Pillar(int floor, int x, int y) const;
	// The table of a layout code 0, 1, 5 or 6; nullptr for others.
	Table *Bits(int layout);
	Table *Saved(int layout);
	// The byte base of a layout code in the messages.
	static int ByteBase(int layout);

	bool PlacePillar(int x, int y, int floor);
	bool RemovePillar(int x, int y, int floor);
	bool MovePillar(int fromX, int fromY, int toX, int toY, int floor);
	void RemoveAllPillars(int floor);
	void ClearAll();

	// Received: 65/11 (everything, dense or sparse groups) and 65/13 (changes).
	void RevPillarData(net::BodyReader &body);
	void RevPillarUpdate(net::BodyReader &body);

	// Editing: 0 off, 1 place, 2 remove, 3 move. Leaving it sends what changed.
	void SetEditMode(std::uint8_t mode);
	void EnterPlaceMode() { SetEditMode(1); }
	void EnterRemoveMode() { SetEditMode(2); }
	void LeaveEditMode() { SetEditMode(0); }
	void PlaceAtPointer(std::int32_t pointerX, std::int32_t pointerY);
	// Fills PillarText from the player's floor and sends 65/11 when anything changed.
	void SendPillarChanges();

	// A press on a pillar: mode 2 removes it, mode 3 starts its drag.
	void PillarPressed(THomePillar &pillar, std::int32_t pointerX, std::int32_t pointerY);
	// The drop callback of a dragged pillar.
	virtual void DropItem(TJarvo_DragItem &drag, TJarvo_GrBasic *target);

	// Passage tests of house areas 5 and 6 (area 0: the area the player stands in).
	bool IsPassageBlocked(int area) const;
	std::uint8_t CountWallExtensions(int area) const;

	// Per frame: the cell and corner under the pointer (mode 1), the hovered pillar under
	// the pointer (modes 2 and 3).
	THomePillar *TrackPointer(std::int32_t pointerX, std::int32_t pointerY);
	// `PointerCell` and `PointerCorner` (cell less 26, 14), kept in mode 1.
	HousePoint PointerCell {}, PointerCorner {};
	// The pillar that would be placed (mode 3, the pointer over no pillar, a corner inside
	// the grid) stands at that furniture cell and layer; its drawing at the corner's point.
	bool GhostAt(std::int32_t cellX, std::int32_t cellY, std::int32_t layer) const;
	void DrawGhost();
	// From a pillar's corner, every pillar joined to it (four ways) on the player's floor turns
	// see-through; only house areas 5 (corners x 5..16) and 6 (x 1..12, y 9..20) have any.
	void MarkSeeThrough(int x, int y);
	// A house scene pass of an area: the pillars the player's screen point (or 14 pixels to
	// either side) falls on turn see-through with those joined to them; on row 38 a player in
	// area 4 or 7 sees them plainly. Nothing while editing.
	void SeeThroughWalls(int area, int playerArea, std::int32_t screenX, std::int32_t screenY,
	    const std::function<bool(std::int32_t pic, std::int32_t x, std::int32_t y)> &opaque);
	// The pillars of the player's floor take their screen place (the house scene draws them
	// cell by cell, each with its wall style's pictures; -1 draws its own picture).
	void PlaceOnScreen();
	void DrawPillar(THomePillar &p, std::int32_t first, std::int32_t second);
	// In house areas 5 and 6: the floor-5 pillars of furniture row 38 (layout 5's grid) in
	// the picture of room 1's pillar item, over the room's wall.
	void DrawWallRow();

	// The house cell under a map pixel point.
	HousePoint PixelToCell(std::int32_t mapX, std::int32_t mapY) const;
	// The furniture area of a house cell in the player's layout (4..7 in the big house).
	int HouseAreaAt(std::int32_t cellX, std::int32_t cellY, int layout) const;

	// What the drag item's placement preview reads: the room the player stands in (a layout
	// rectangle in floors 5 and 6, else the floor's own), the floor, the map view, the two
	// wall pictures of the pillar wall item and the furniture grid.
	HouseRect RoomOfPlayer() const;
	int Floor() const { return PlayerFloor(); }
	HousePoint ViewOrigin() const;
	std::int32_t WallPicture(bool leftWall) const;
	// The picture named by a record's picture number, -1 for none.
	std::int32_t PictureNumbered(std::uint16_t number) const;
	const TFItem *ItemTable() const { return items_; }
	const TZello_FurnitureMng &FurnitureGrid() const;
	// Every pillar of the player's floor loses its hover mark.
	void ClearHover();

	std::uint8_t EditMode = 0;
	std::string PillarText;
	std::uint8_t SeeThroughOn = 0;
	std::int32_t PillarPic = -1, PillarSeePic = -1;
	std::array<std::array<std::int32_t, kPillarCornersY + 1>, kPillarCornersX + 1> SavedItems {};
	// The drag item pillars are dragged with, and the router's dragged object.
	TJarvo_DragItem *Drag = nullptr;
	// The local player's map pixel point (the area it stands in).
	std::function<HousePoint()> PlayerMapPoint;

private:
	void PlaceOnScreen(THomePillar &p) const;
	// The last pointer pass found a pillar under the pointer.
	bool pointerOnPillar_ = false;
	// The pillar item of a corner on a floor; 0 where no pillar can stand.
	std::uint16_t ItemForCorner(int x, int y, int floor) const;
	bool CellAcceptsPillar(int x, int y, int floor) const;
	void ApplyTableByte(int layout, int t, std::uint8_t value, bool diff);
	int PlayerFloor() const;
	bool OwnHouse() const;

	TUtensilManage &u_;
	const TFItem *items_;
	ItemHost &host_;
	UtensilHost &house_;
	std::vector<std::unique_ptr<THomePillar>> pillars_;
	Table bits0_ {}, saved0_ {}, bits1_ {}, saved1_ {}, bits5_ {}, saved5_ {}, bits6_ {}, saved6_ {};
};

} // namespace orvel
