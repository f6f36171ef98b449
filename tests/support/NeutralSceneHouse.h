// Neutral answers of SceneHouse for test fakes: what an empty game answers. A fake derives
// from it and overrides what its test asks.
#pragma once

#include "actors/SceneHost.h"

namespace orvel::test {

// Describes a house without furniture, owner or walls to step around, while still turning pixels
// into grid cells. Setters and drawing calls keep nothing, so a later query gives the same answer
// as before. No fallback is registered: NeutralSceneHost returns null from House(), so a test
// hands this object out through its own override.
class NeutralSceneHouse : public SceneHouse {
public:
	HousePiece Utensil(std::int32_t) const override { return {}; }
	std::uint32_t OwnerId() const override { return 0; }
	void ShowTransmitter(bool) override { }
	void ClosePiano() override { }
	void SetPendingUtensil(std::int32_t) override { }
	std::uint8_t FurnitureStateByte(std::int32_t) const override { return 0; }
	void ShowSpecialFloorThing(bool) override { }
	void PlaceSpecialFloorThing(std::uint16_t, std::int32_t, std::int32_t, std::uint16_t) override { }
	// Every cell reads 0, whatever the area, layer or position, and SetGridEdge doesn't alter
	// that.
	std::uint8_t GridCell(std::uint8_t, std::int32_t, std::int32_t, std::int32_t) const override { return 0; }
	TRect AreaRect(std::uint8_t) const override { return {}; }
	TRect LayoutRect(int) const override { return {}; }
	std::uint8_t AreaAt(std::int32_t, std::int32_t, std::uint8_t) const override { return 0; }
	bool PassageBlocked(std::uint8_t) const override { return false; }
	// The one query here that computes its answer, so position code gets cells that follow the
	// figure.
	void PixelToCell(std::int32_t x, std::int32_t y, std::int32_t &column, std::int32_t &row) const override
	{
		// Cells are 60 pixels wide and 30 high: the point 130, 95 gives column 2 and row 3.
		// Integer division cuts toward zero, and the result isn't limited to the size of a room.
		column = x / 60;
		row = y / 30;
	}
	void SetGridEdge(std::uint8_t, const TRect &) override { }
	// Reports success without switching, so RoomPicture still answers 0 afterwards.
	bool SwitchRoomPicture(std::int32_t) override { return true; }
	std::int32_t RoomPicture() const override { return 0; }
	void MoveViewIntoUpperRoom() override { }
	// Zero pieces, so a loop bounded by this count doesn't reach FloorUtensil or UtensilVisible.
	std::int32_t FloorUtensilCount() const override { return 0; }
	std::int32_t FloorUtensil(std::int32_t) const override { return 0; }
	bool UtensilVisible(std::int32_t) const override { return true; }
	void SetPlayerArea(std::uint8_t) override { }
	void SetDoorInPassage(std::uint8_t) override { }
	bool CarpetOption() const override { return false; }
	void PrepareDrag() override { }
	void SeeThroughWalls(std::uint8_t, std::int32_t, std::int32_t) override { }
	void PlayPoseSound() override { }
	void DrawPiece(std::int32_t, std::int32_t, std::int32_t) override { }
	void DrawPieceFront(std::int32_t, const TRect &, std::int32_t, std::int32_t) override { }
	std::int32_t WallStyle(int) const override { return 0; }
	void DrawWall(std::uint8_t, std::int32_t, std::int32_t, std::int32_t, bool) override { }
	bool PillarPlacingAt(std::int32_t, std::int32_t, std::int32_t) const override { return false; }
	void DrawPlacingPillar() override { }
	// A default drag, built anew on each call; PrepareDrag doesn't change it.
	HouseDrag Drag() const override { return {}; }
	void DrawDragSlice(std::int32_t, std::int32_t) override { }
	void DrawFigure(THuman &) override { }
	bool PillarEditing() const override { return false; }
	bool PointerOnPiece(std::int32_t) const override { return false; }
	void DrawPieceLabel(std::int32_t) override { }
	bool DrawGoodsLabel(std::int32_t) override { return false; }
};

} // namespace orvel::test
