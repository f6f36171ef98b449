// The city's building objects (village subsystem): `TGdStruct`, one placed building as it
// stands in the city scene (its look, level text, guard bar and fires), and `TGdRoad`, the
// same object for a road piece with its damage drawing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "world/Hobra_SetSceElement.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel {

class TStructManage;
struct rPlacedBuildingRec;

class TGdStruct {
public:
	explicit TGdStruct(std::int32_t ASlot);
	virtual ~TGdStruct() = default;
	TGdStruct(const TGdStruct &) = delete;
	TGdStruct &operator=(const TGdStruct &) = delete;

	std::int32_t BuildingId = 0; // 0: the slot is empty
	std::int32_t Slot = 0;
	std::int32_t AltSlot = 0;
	std::uint8_t Enabled = 1;
	std::int32_t DrawX = 0, DrawY = 0;
	std::int32_t CellPixelX = 0, CellPixelY = 0;
	std::uint16_t Position = 0;
	std::uint8_t FootprintW = 0, FootprintH = 0;
	TSetSceElement Element;
	std::array<TcalamityLight, 3> Fires;
	std::uint8_t AnimCounter = 0;
	std::int32_t RobotBasePic = -1;
	std::uint16_t CachedDurability = 0, CachedLevel = 0;
	std::int32_t GuardHp = 0, GuardMaxHp = 0;
	// The hit-test state of the last paint: the pointer inside, the picture drawn.
	std::uint8_t MouseIn = 0;
	std::int32_t PicIndex = -1;
	std::int32_t Width = 0, Height = 0;
	std::uint8_t Placed = 0;

	// Unbinds the object from its building.
	void Reset();
	// Hit test at the last drawn place with the pointer (screen pixels).
	void Paint(const TStructManage &City, std::int32_t PointerX, std::int32_t PointerY);
	// The picture index for the building's state; -1 for none.
	std::int32_t GetBuildState(const TStructManage &City);
	// Draws the building at a screen point and steps its effects.
	void DrawBuilding(TStructManage &City, std::int32_t X, std::int32_t Y);
	// The name and level shown over the hovered building; empty when none shows.
	std::string LevelText(const TStructManage &City) const;
	void DrawLevelText(TStructManage &City, std::int32_t X, std::int32_t Y);
	void DrawGuardBar(TStructManage &City, std::int32_t X, std::int32_t Y);
	// The y of the guard bar for a building drawn at Y.
	std::int32_t GuardBarY(const TStructManage &City, std::int32_t Y) const;
	void PlaceFires(const TStructManage &City);
	void StepFires(const TStructManage &City);
	void DrawFires();
	// The scene's place of the fire effects (map pixels), for the tests and the fire step.
	std::array<ScreenPoint, 3> FirePlaces(const TStructManage &City) const;

private:
	const rPlacedBuildingRec *Record(const TStructManage &City) const;
	void StepGate(TStructManage &City);
};

// A road piece: a building object that overrides nothing; its damage is drawn from the road
// manager's piece.
class TGdRoad final : public TGdStruct {
public:
	explicit TGdRoad(std::int32_t ASlot)
	    : TGdStruct(ASlot)
	{
	}
	std::uint8_t Drawing = 1;
	std::uint8_t Hovered = 0;
	// Draws the element of piece `Position` with its damage: full is the durability of
	// building 122 at level 1, current the piece's.
	void DrawDamage(std::int32_t X, std::int32_t Y, std::int32_t Full, std::int32_t Current);
};

} // namespace orvel
