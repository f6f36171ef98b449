// The thing on a special floor: where the server puts it, its pick-up and its drawing.
#include "items/Kestu_FloorThing.h"

#include <array>
#include <cstdlib>

#include "items/ItemHost.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {

namespace {

// Shows the thing lying on a house's special floor and lets the owner pick it up. RevThing turns a
// floor and slot into a map point and files it under the player's own thing or the visited
// house's, and OwnHouse later chooses which of the two is shown or changed. Update runs each frame
// to place, hit-test and draw it, and MouseUp checks the pick-up conditions before asking the
// server.
struct FloorPlace {
	std::int32_t x, y;
};
// Floors 1 and 2, slots 1..3.
constexpr std::array<std::array<FloorPlace, 3>, 2> kFloorPlaces { { { { { 622, 575 }, { 702, 605 }, { 542, 615 } } },
	{ { { 422, 595 }, { 502, 635 }, { 372, 635 } } } } };

} // namespace

TGdThingInSpecFloor::TGdThingInSpecFloor(ItemHost &host, SpecialFloorHost &floor)
    : host_(host)
    , floor_(floor)
{
}

// Places exist only for floors 1..2 and slots 1..3; anything else is left alone.
void TGdThingInSpecFloor::RevThing(net::BodyReader &body)
{
	// The owner id, the last field, takes bytes 6 to 9, so a shorter body is ignored whole.
	if (body.Length() < 10) return;
	const int floorNo = body.U8(2);
	const std::uint16_t item = body.U16(3);
	const int slot = body.U8(5);
	const std::int32_t owner = body.I32(6);
	if (floorNo < 1 || floorNo > 2 || slot < 1 || slot > 3) return;
	// Floor 2, slot 1 gives the point (422, 595) on map 10083.
	const FloorPlace at = kFloorPlaces[static_cast<std::size_t>(floorNo - 1)][static_cast<std::size_t>(slot - 1)];
	const std::uint16_t map = floorNo == 1 ? 10081 : 10083;
	// The player's own thing is recorded wherever the player is. Another owner's is kept only
	// while the player stands on that floor, where floor 1 is house area 2 and floor 2 is area 3.
	if (owner == floor_.PlayerId()) {
		OwnPresent = 1;
		OwnItem = item;
		OwnX = at.x;
		OwnY = at.y;
		OwnMap = map;
	} else if (floor_.HouseArea() == floorNo + 1) {
		OtherPresent = 1;
		OtherItem = item;
		OtherX = at.x;
		OtherY = at.y;
		OtherMap = map;
	}
}

void TGdThingInSpecFloor::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_GrBasic::MouseUp(Shift, X, Y);
	if (!floor_.OwnHouse()) {
		host_.Notice("Different owner", 1500);
		return;
	}
	if (!floor_.BagHasCellFor(OwnItem)) {
		host_.Notice("Inventory full", 1500);
		return;
	}
	// These conditions refuse without a notice, unlike the two above.
	if (SpecialFloorMapOfHouseArea(floor_.HouseArea()) == 0 || !floor_.PickUpFlag() || OwnPresent != 1) return;
	const int kind = floor_.MapKind();
	if (kind >= 105 && kind <= 107) return;
	// The reach is tested on each axis separately, so it is a square: 170 away still works, 171
	// does not.
	if (std::abs(OwnX - floor_.PlayerX()) > 170 || std::abs(OwnY - floor_.PlayerY()) > 170) {
		host_.Notice("Too far away", 1500);
		return;
	}
	floor_.ShowItemGain(OwnItem, OwnX - floor_.ViewLeft(), OwnY - floor_.ViewTop());
	// With the flag cleared, another click sends nothing until the flag is set again. OwnPresent
	// is not changed here, so the thing stays shown for now.
	floor_.ClearPickUpFlag();
	host_.Send(81, 1, 0);
}

// On false the three outputs are left untouched.
bool TGdThingInSpecFloor::Shown(std::uint16_t &item, std::int32_t &x, std::int32_t &y) const
{
	const bool own = floor_.OwnHouse();
	if (own ? OwnPresent == 0 : OtherPresent == 0) return false;
	item = own ? OwnItem : OtherItem;
	x = own ? OwnX : OtherX;
	y = own ? OwnY : OtherY;
	return true;
}

void TGdThingInSpecFloor::SetShown(bool shown)
{
	(floor_.OwnHouse() ? OwnPresent : OtherPresent) = shown ? 1 : 0;
}

// Leaves the present flag alone; showing the thing is up to SetShown.
void TGdThingInSpecFloor::Place(std::uint16_t item, std::int32_t x, std::int32_t y, std::uint16_t map)
{
	const bool own = floor_.OwnHouse();
	(own ? OwnItem : OtherItem) = item;
	(own ? OwnX : OtherX) = x;
	(own ? OwnY : OtherY) = y;
	(own ? OwnMap : OtherMap) = map;
}

void TGdThingInSpecFloor::Update(TJarvo_HInputDevice &input)
{
	// Hidden first, so that each early return below leaves the thing invisible.
	Visible = false;
	if (!floor_.InHouseMap() || SpecialFloorMapOfHouseArea(floor_.HouseArea()) == 0) return;
	std::uint16_t item = 0;
	std::int32_t x = 0, y = 0;
	if (!Shown(item, x, y)) return;
	const std::int32_t pic = floor_.ItemIcon(item);
	Width = Height = 32;
	// The map point is the icon's centre: x 622 with the view at 100 gives a left edge of 522 - 16
	// = 506.
	Left = x - floor_.ViewLeft() - Width / 2;
	Top = y - floor_.ViewTop() - Height / 2;
	Visible = true;
	MouseInside = input.X >= Left && input.X < Left + Width && input.Y >= Top && input.Y < Top + Height;
	if (MouseInside) input.FStopObject = this;
	floor_.DrawIcon(pic, Left, Top, 0);
	// A second, added drawing brightens the icon while the pick-up flag is set.
	if (floor_.PickUpFlag()) floor_.DrawIcon(pic, Left, Top, 15);
}

} // namespace orvel
