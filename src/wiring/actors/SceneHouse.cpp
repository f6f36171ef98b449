// The house scene's view of the running client (wiring): the utensil manager's
// pieces and furniture table give the pieces, their grid cells, the floors' rectangles,
// the grid geometry and the wall styles; the pillar manager the passages, the wall pieces
// the grid draws cell by cell and their see-through marks; the drag item the dragged
// piece's slices; the pillar being placed; the room pictures are the scene map's background.
#include "features/housing/HousingFrame.h"
#include "wiring/actors/SceneHouse.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/SceneHost.h"
#include "features/travel/TravelSteps.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "gfx/Kilpa_texmgr.h"
#include "items/Gd_Utensil.h"
#include "features/housing/Zello_Furniture.h"
#include "items/Jarvo_item.h"
#include "items/Kestu_FloorThing.h"
#include "items/Kestu_PillarManage.h"
#include "items/Kestu_UtensilManage.h"
#include "rules/MapNumberRules.h"
#include "shell/CharacterStart.h"
#include "shell/DevPanel.h"
#include "shell/HouseObjectsShell.h"
#include "shell/ItemShell.h"
#include "shell/ShellRules.h"
#include "shell/UtensilShell.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "shell/WorldScene.h"
#include "sound/Pulvi_sound.h"
#include "ui/UiServices.h"
#include "world/Kestu_Map.h"

namespace orvel {

namespace {

TRect ToRect(const HouseRect &r) { return { r.Left, r.Top, r.Right, r.Bottom }; }

// A wall picture is named by the decimal digits of its number.
std::int32_t WallPictureNamed(std::uint16_t number)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	return cache != nullptr && number != 0 ? cache->GetPicIndex(std::to_string(number)) : -1;
}

class ShellSceneHouse final : public SceneHouse {
public:
	bool UtensilVisible(std::int32_t id) const override
	{
		const HousePiece p = Utensil(id);
		return p.Placed && Utensils().Furniture().IsPieceVisible(p.Area, p.MapX, p.MapY);
	}
	void SetPlayerArea(std::uint8_t area) override { Utensils().Furniture().PlayerArea = area; }
	void SetDoorInPassage(std::uint8_t seen) override { Utensils().Furniture().ViewOpen = seen; }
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
		piece.Area = record.Floor();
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
	// The transmitter and piano windows are the furniture windows' (their move flag and
	// piano state stay theirs).
	void ShowTransmitter(bool offSeat) override { OpenTeleport(offSeat); }
	void ClosePiano() override { ClosePianoWindow(); }
	// 62/66 names the piece by the utensil manager's request number.
	void SetPendingUtensil(std::int32_t id) override
	{
		if (id >= 1 && id <= TZello_FurnitureMng::kPieces) Utensils().RecycleSlot = static_cast<std::uint16_t>(id);
	}
	void ShowSpecialFloorThing(bool shown) override { FloorThing().SetShown(shown); }
	void PlaceSpecialFloorThing(std::uint16_t id, std::int32_t x, std::int32_t y, std::uint16_t map) override
	{
		FloorThing().Place(id, x, y, map);
	}
	void MoveViewIntoUpperRoom() override
	{
		if (TMap *map = SceneMap()) map->SetViewPos(map->ViewLeft - 173, map->ViewTop - 139);
	}
	// Item 39025's front picture ("_a") over its seated user.
	void DrawPieceFront(std::int32_t id, const TRect &part, std::int32_t x, std::int32_t y) override
	{
		TUtensilManage &utensils = Utensils();
		const std::uint16_t slot = id >= 1 && id <= 65535 ? utensils.IndexOfId(static_cast<std::uint16_t>(id)) : 0;
		TJarvo_CachePicDB *cache = GetPicCache();
		if (slot == 0 || cache == nullptr) return;
		if (const std::int32_t front = utensils.Utensil(slot).OverlayPic; front >= 0)
			cache->DrawPicRectToBuffer(front, x, y, part, nullptr);
	}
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
	TRect AreaRect(std::uint8_t area) const override { return ToRect(Utensils().Furniture().FloorRect(area)); }
	TRect LayoutRect(int layout) const override { return ToRect(GetHouseAreaRect(layout)); }
	std::uint8_t AreaAt(std::int32_t column, std::int32_t row, std::uint8_t floor) const override
	{
		return GetHouseAreaAt(column, row, floor);
	}
	void PixelToCell(std::int32_t x, std::int32_t y, std::int32_t &column, std::int32_t &row) const override
	{
		const GridPoint cell = Utensils().Furniture().HouseCellOfPixel(x, y);
		column = cell.X;
		row = cell.Y;
	}
	void SetGridEdge(std::uint8_t area, const TRect &r) override
	{
		Utensils().Furniture().SetFloorRect({ r.Left, r.Top, r.Right, r.Bottom }, area);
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
		map->Width = cache->GetJpgPicWidth(index);
		map->Height = cache->GetJpgPicHeight(index);
		map->BackPics[0].PicNo = static_cast<std::uint16_t>(number);
		TravelRefreshSmallMap();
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
		return panel != nullptr && panel->Checked(DevBox::ShowCarpet);
	}
	void PlayPoseSound() override { PlaySoundEffect("sound\\wav0056.wav"); }
	// The placed pieces draw, hover and label themselves; the pillars say when editing runs.
	std::int32_t FloorUtensilCount() const override { return TUtensilManage::kSlots; }
	std::int32_t FloorUtensil(std::int32_t slot) const override { return HouseFloorUtensil(slot); }
	void DrawPiece(std::int32_t id, std::int32_t a, std::int32_t b) override { DrawHousePiece(id, a, b); }
	// The house scene draws a dragged placed piece itself, slice by slice in the grid.
	// The wall pieces under a dragged piece get no mark: nothing reads one (searched the
	// pillars' drawing, the drag and the house scene for "UnderDraggedPiece").
	void PrepareDrag() override
	{
		TJarvo_DragItem &drag = Items().Drag(0);
		if (!drag.DrawnByScene)
			drag.DrawnByScene = [this](const TJarvo_GrBasic *) {
				const TPlayer &local = LocalPlayer();
				return IsHouseMap(local.MapNo) && IsOrdinaryArea(local.HouseArea) && Drag().Shown;
			};
		PreviewHouseDrag();
	}
	// The style item's pictures: the word at 409 and, towards a wall on the right, the one
	// at 411 (that at 409 when 0).
	void DrawWall(std::uint8_t area, std::int32_t x, std::int32_t y, std::int32_t style, bool joined) override
	{
		THomePillar *pillar = Pillars().Pillar(area, x - 26, y - 14);
		if (pillar == nullptr) return;
		std::int32_t first = -1, second = -1;
		if (FItem != nullptr && style > 0 && style <= 65535
		    && FItem->IndexOfId(static_cast<std::uint16_t>(style)) != 0) {
			const rItemRec &record = FItem->GetItemRecord(static_cast<std::uint16_t>(style));
			const std::uint16_t b = record.TurnedPic != 0 ? record.TurnedPic : record.FurniturePic;
			first = WallPictureNamed(record.FurniturePic);
			second = joined ? WallPictureNamed(b) : first;
		}
		Pillars().DrawPillar(*pillar, first, second);
	}
	// A placed piece being dragged, with its footprint turned as it stands and its height.
	HouseDrag Drag() const override
	{
		TJarvo_DragItem &drag = Items().Drag(0);
		const auto *u = dynamic_cast<const TGdUtensil *>(drag.Source);
		if (!drag.Visible || u == nullptr || FItem == nullptr || u->ItemId <= 0 || u->ItemId > 65535
		    || FItem->IndexOfId(static_cast<std::uint16_t>(u->ItemId)) == 0)
			return {};
		// Off the grid the drag item draws itself under the pointer.
		if (drag.TargetCell.X < 27 || drag.TargetCell.X > 44 || drag.TargetCell.Y < 15 || drag.TargetCell.Y > 50) return {};
		const auto &size = FItem->GetItemRecord(static_cast<std::uint16_t>(u->ItemId)).HouseSize;
		HouseDrag d;
		d.Shown = true;
		d.Column = drag.TargetCell.X;
		d.Row = drag.TargetCell.Y;
		d.Layer = static_cast<std::uint8_t>(std::clamp<std::int32_t>(drag.TargetCell.Layer, 1, 5));
		d.Rows = std::max<std::int32_t>(1, size[0]);
		d.Columns = std::max<std::int32_t>(1, size[1]);
		d.Height = std::max<std::int32_t>(1, size[2]);
		const bool turned
		    = drag.WallSnap ? drag.WallSide == 1 : Utensils().Furniture().Record(u->FurnitureNo).Facing() == 1;
		if (turned) std::swap(d.Rows, d.Columns);
		return d;
	}
	void DrawDragSlice(std::int32_t dx, std::int32_t dy) override { Items().Drag(0).DrawDragged(dx, dy); }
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
