// The thing lying on a special floor of a house (item model): `TGdThingInSpecFloor` keeps the
// thing of the player's own house and the thing of the house visited (81/1), and the owner
// picks the own one up into the bag.
#pragma once

#include <cstdint>

#include "items/Jarvo_item.h"

namespace orvel {

namespace net {
class BodyReader;
}

class ItemHost;

// What the floor thing asks of the player and the house.
class SpecialFloorHost {
public:
	virtual ~SpecialFloorHost() = default;
	virtual std::int32_t PlayerId() const = 0;
	virtual int HouseArea() const = 0;
	virtual bool OwnHouse() const = 0;
	virtual bool InHouseMap() const = 0;
	virtual std::int32_t PlayerX() const = 0;
	virtual std::int32_t PlayerY() const = 0;
	virtual int MapKind() const = 0;
	// The player's pick-up flag (set while the pick-up key is held).
	virtual bool PickUpFlag() const = 0;
	virtual void ClearPickUpFlag() = 0;
	// The bag has a grid cell for the item.
	virtual bool BagHasCellFor(std::uint16_t itemId) const = 0;
	virtual void ShowItemGain(std::uint16_t itemId, std::int32_t screenX, std::int32_t screenY) = 0;
	virtual std::int32_t ViewLeft() const = 0;
	virtual std::int32_t ViewTop() const = 0;
	// The item's icon (-1 missing), drawn plainly or added at a weight.
	virtual std::int32_t ItemIcon(std::uint16_t itemId) const = 0;
	virtual void DrawIcon(std::int32_t pic, std::int32_t x, std::int32_t y, int addLevel) = 0;
};

// The scene map of a house area's special floor (areas 2 and 3); 0 for the others.
constexpr std::uint16_t SpecialFloorMapOfHouseArea(int area) { return area == 2 ? 10081 : area == 3 ? 10083 : 0; }

class TGdThingInSpecFloor final : public TJarvo_itemObject {
public:
	TGdThingInSpecFloor(ItemHost &host, SpecialFloorHost &floor);

	std::int32_t OwnX = 0, OwnY = 0;
	std::uint16_t OwnItem = 0;
	std::uint16_t OwnMap = 0;
	std::uint8_t OwnPresent = 0;
	std::int32_t OtherX = 0, OtherY = 0;
	std::uint16_t OtherItem = 0;
	std::uint16_t OtherMap = 0;
	std::uint8_t OtherPresent = 0;

	// 81/1: floor 1..2, item, slot 1..3, owner id.
	void RevThing(net::BodyReader &body);
	void Clear()
	{
		OwnPresent = 0;
		OtherPresent = 0;
	}
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	// Per frame on a special floor: the thing shown takes the pointer and is drawn.
	void Update(TJarvo_HInputDevice &input);
	// The thing this house shows: false when none lies there.
	bool Shown(std::uint16_t &item, std::int32_t &x, std::int32_t &y) const;
	// 23/160: the thing of the house the player stands in (its own or another's) shown or
	// hidden, and placed on a spot of a floor's map.
	void SetShown(bool shown);
	void Place(std::uint16_t item, std::int32_t x, std::int32_t y, std::uint16_t map);

private:
	ItemHost &host_;
	SpecialFloorHost &floor_;
};

} // namespace orvel
