// The house scene's view of the running client (client shell): the utensil manager's
// pieces and furniture table give the pieces, their grid cells, the floors' rectangles,
// the grid geometry and the wall styles; the pillar manager the passages, the see-through
// walls and the pillar being placed; the room pictures are the scene map's background.
// Drawing the walls by cell and the dragged piece's slices is the furniture grid's and
// stays at the interface's defaults until it is built.
#include "shell/ShellSceneHouse.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/SceneHost.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "gfx/Kilpa_texmgr.h"
#include "items/Gd_Utensil.h"
#include "items/HouseFurniture.h"
#include "items/Kestu_PillarManage.h"
#include "items/Kestu_UtensilManage.h"
#include "shell/CharacterStart.h"
#include "shell/DevPanel.h"
#include "shell/HouseObjectsShell.h"
#include "shell/HouseSceneGeometry.h"
#include "shell/ShellRules.h"
#include "shell/UtensilShell.h"
#include "sound/Pulvi_sound.h"
#include "ui/UiServices.h"
#include "world/Kestu_Map.h"

namespace orvel {

namespace {

TRect ToRect(const HouseRect &r) { return { r.Left, r.Top, r.Right, r.Bottom }; }

class ShellSceneHouse final : public SceneHouse {
public:
	HousePiece Utensil(std::int32_t id) const override
	{
		TUtensilManage &utensils = Utensils();
		const std::uint16_t slot = utensils.IndexOfId(static_cast<std::uint16_t>(id));
		if (slot == 0) return {};
		const TGdUtensil &u = utensils.Utensil(slot);
		if (u.ItemId <= 0 || u.ItemId > 65535) return {};
		const rPlacedFurnitureRec &record = utensils.Furniture().Record(u.FurnitureNo);
		HousePiece piece;
		piece.Placed = true;
		piece.Item = static_cast<std::uint16_t>(u.ItemId);
		piece.Column = record.X();
		piece.Row = record.Y();
		piece.Layer = static_cast<std::uint8_t>(record.Layer());
		piece.Area = record.Layout();
		piece.MapX = u.PosX;
		piece.MapY = u.PosY;
		piece.DrawX = u.DrawX;
		piece.DrawY = u.DrawY;
		if (FItem != nullptr && FItem->IndexOfId(piece.Item) != 0) {
			const auto &size = FItem->GetItemRecord(piece.Item).HouseSize;
			piece.Rows = std::max<std::int32_t>(1, size[0]);
			piece.Columns = std::max<std::int32_t>(1, size[1]);
			if (record.Facing() == 1) std::swap(piece.Rows, piece.Columns);
		}
		piece.Even = UtensilPictureNumber(u) % 2 == 0;
		return piece;
	}
	std::uint32_t OwnerId() const override { return static_cast<std::uint32_t>(Utensils().OwnerId); }
	std::uint8_t FurnitureStateByte(std::int32_t id) const override
	{
		TUtensilManage &utensils = Utensils();
		const std::uint16_t slot = utensils.IndexOfId(static_cast<std::uint16_t>(id));
		return slot != 0 ? utensils.Furniture().Record(utensils.Utensil(slot).FurnitureNo).MachineStage() : 0;
	}

	std::uint8_t GridCell(std::uint8_t area, std::int32_t x, std::int32_t y, std::int32_t layer) const override
	{
		return Utensils().Furniture().GetGridCell(x, y, layer, area);
	}
	TRect AreaRect(std::uint8_t area) const override { return ToRect(Utensils().Furniture().GridEdge(area)); }
	TRect LayoutRect(int layout) const override { return ToRect(GetHouseLayoutRect(layout)); }
	std::uint8_t AreaAt(std::int32_t column, std::int32_t row, std::uint8_t floor) const override
	{
		return HouseAreaAt(column, row, floor);
	}
	void PixelToCell(std::int32_t x, std::int32_t y, std::int32_t &column, std::int32_t &row) const override
	{
		const HouseCell cell = HouseCellOfPixel(Utensils().Furniture(), x, y);
		column = cell.Column;
		row = cell.Row;
	}
	void SetGridEdge(std::uint8_t area, const TRect &r) override
	{
		Utensils().Furniture().SetGridEdge({ r.Left, r.Top, r.Right, r.Bottom }, area);
	}
	bool SwitchRoomPicture(std::int32_t number) override
	{
		TMap *map = SceneMap();
		TJarvo_CachePicDB *cache = GetPicCache();
		if (map == nullptr || cache == nullptr || map->BackPics.empty() || number < 0) return false;
		const std::string name = std::to_string(number);
		std::int32_t index = cache->FindJpgPic(name);
		if (index != -1 && map->BackPicIndex[0] == index) return true;
		if (index == -1) {
			cache->LoadPicFromArchives(name, 1, 0, true);
			index = cache->FindJpgPic(name);
		}
		if (index == -1) return false;
		map->BackPicIndex[0] = index;
		map->BackPics[0].PicNo = static_cast<std::uint16_t>(number);
		return true;
	}
	std::int32_t RoomPicture() const override
	{
		const TMap *map = SceneMap();
		return map != nullptr && !map->BackPics.empty() ? map->BackPics[0].PicNo : 0;
	}
	void DrawFigure(THuman &figure) override { figure.DrawFigure(1, 1, 0, 255); }
	// The utensil manager's wall items 1..5 (places 0..4).
	std::int32_t WallStyle(int n) const override
	{
		return n >= 1 && n <= static_cast<int>(Utensils().WallItems.size()) ? Utensils().WallItems[n - 1] : 0;
	}
	bool PassageBlocked(std::uint8_t area) const override
	{
		const TPillarManage *pillars = Utensils().Pillars();
		return pillars != nullptr && pillars->IsPassageBlocked(area);
	}
	// The developer panel's carpet option chooses the second form of the carpets.
	bool CarpetOption() const override
	{
		const TDevPanel *panel = DevPanel();
		return panel != nullptr && panel->Checked("CBoxShowCarpet");
	}
	void PlayPoseSound() override { PlaySoundEffect("sound\\wav0056.wav"); }
	// The placed pieces draw, hover and label themselves; the pillars say when editing runs.
	std::int32_t FloorUtensilCount() const override { return TUtensilManage::kSlots; }
	std::int32_t FloorUtensil(std::int32_t slot) const override { return HouseFloorUtensil(slot); }
	void DrawPiece(std::int32_t id, std::int32_t a, std::int32_t b) override { DrawHousePiece(id, a, b); }
	void PrepareDrag() override { PreviewHouseDrag(); }
	bool PillarEditing() const override { return orvel::PillarEditing(); }
	// The walls the player stands behind turn see-through (the pillars of the drawn area).
	void SeeThroughWalls(std::uint8_t area, std::int32_t column, std::int32_t row) override
	{
		TPillarManage *pillars = Utensils().Pillars();
		if (pillars == nullptr) return;
		const TPlayer &local = LocalPlayer();
		pillars->SeeThroughWalls(
		    area, pillars->HouseAreaAt(column, row, local.HouseArea), local.ScreenX, local.ScreenY, UiPicOpaqueAt);
	}
	// The pillar being placed stands in map order at its corner's cell.
	bool PillarPlacingAt(std::int32_t x, std::int32_t y, std::int32_t l) const override
	{
		const TPillarManage *pillars = Utensils().Pillars();
		return pillars != nullptr && pillars->GhostAt(x, y, l);
	}
	void DrawPlacingPillar() override
	{
		if (TPillarManage *pillars = Utensils().Pillars()) pillars->DrawGhost();
	}
	bool PointerOnPiece(std::int32_t id) const override { return HousePieceHovered(id); }
	void DrawPieceLabel(std::int32_t id) override { DrawHousePieceLabel(id); }
	bool DrawGoodsLabel(std::int32_t id) override { return DrawHouseGoodsLabel(id); }
};

ShellSceneHouse gShellSceneHouse;

} // namespace

SceneHouse &ShellHouseForScene() { return gShellSceneHouse; }

std::int64_t UtensilPictureNumber(const TGdUtensil &u)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr) return 0;
	std::int64_t number = 0;
	for (const char ch : cache->GetPicName(u.PicIndex))
		if (ch >= '0' && ch <= '9') number = (number * 10 + (ch - '0')) % 1000000;
	return number;
}

} // namespace orvel
