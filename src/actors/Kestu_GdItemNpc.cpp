// The ground objects of map NPCs (characters subsystem): an item picture lying at the
// NPC's place, drawn instead of its figure, lit up under the pointer and clicked like it.
#include <algorithm>
#include <cmath>
#include <string>

#include "actors/ActorWorld.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "gfx/Kilpa_texmgr.h"
#include "rules/SmallFunctions.h"

namespace orvel {

// Stands in for a map NPC's figure with an item picture on the ground. SetItem picks the picture
// and its source rectangle; Paint then works out the screen place, tests the pointer and calls
// Draw. Clicks rely on the pointer flag left by the last Paint: the manager finds the pointed
// object and its MouseUp makes the NPC the chosen target. An unknown item leaves the object as it
// was.
void TGdItemNpc::SetItem(std::uint16_t itemId, std::int32_t mapX, std::int32_t mapY)
{
	if (FItem == nullptr || FItem->IndexOfId(itemId) == 0) return;
	const rItemRec &item = FItem->GetItemRecord(itemId);
	ItemId = itemId;
	GroundMapX = mapX;
	GroundMapY = mapY;
	PictureName = std::to_string(item.BodyPic[0]);
	TJarvo_CachePicDB *cache = GetPicCache();
	PicIndex = cache != nullptr ? cache->GetPicIndex(PictureName) : -1;
	SrcX = 0;
	SrcY = 0;
	SrcWidth = 32;
	SrcHeight = 32;
	// Items whose picture has a frame size of its own show it whole.
	if (cache != nullptr && PicIndex >= 0 && (item.BagCellsAcross >= 2 || item.BagCellsDown >= 2)) {
		SrcWidth = cache->GetPicWidth(PicIndex);
		SrcHeight = cache->GetPicHeight(PicIndex);
	}
	// Anchors are half the size, 16 for a 32-pixel picture, and the 8 bits hold sizes up to 511.
	AnchorX = static_cast<std::uint8_t>(SrcWidth / 2);
	AnchorY = static_cast<std::uint8_t>(SrcHeight / 2);
}

// The right and bottom edges are outside: with Left 100 and width 32, x hits from 100 to 131.
bool TGdItemNpc::PtIn(std::int32_t x, std::int32_t y) const
{
	return x >= Left && y >= Top && x < Left + SrcWidth && y < Top + SrcHeight;
}

void TGdItemNpc::Paint()
{
	if (Visible == 0) return;
	const ActorWorld &world = ActorsWorld();
	UpdateScreenPos(world.ViewLeft(), world.ViewTop());
	if (world.IsSkyMap(false, false)) {
		RulePoint projected;
		// The middle of the picture is projected and half the size taken off again, so perspective
		// does not shift it to a corner.
		PerspectivePoint({ ScreenPosX + SrcWidth / 2, ScreenPosY + SrcHeight / 2 }, projected);
		ScreenPosX = projected.X - SrcWidth / 2;
		ScreenPosY = projected.Y - SrcHeight / 2;
	}
	// Left and Top must be set before PtIn, which measures the pointer against them.
	Left = ScreenPosX - AnchorX;
	Top = ScreenPosY - AnchorY;
	MouseInside = PtIn(world.PointerX(), world.PointerY()) ? 1 : 0;
	Focused = 0;
	Draw();
}

void TGdItemNpc::Draw()
{
	// A scale of 0 remains when the object is hidden or too high on a sky map to be drawn.
	LastScale = 0;
	if (Visible == 0) return;
	const std::int32_t x = ScreenPosX - AnchorX;
	const std::int32_t y = ScreenPosY - AnchorY;
	std::int32_t scale = 100;
	if (ActorsWorld().IsSkyMap(false, false)) {
		if (y < 100) return;
		// At y = 300 this is 599 / 29 * 100 / 29, rounded to 71 percent.
		scale = static_cast<std::int32_t>(std::nearbyint((y + 299) / 29.0 * 100 / 29));
	}
	LastScale = scale;
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr) return;
	const TRect src { SrcX, SrcY, SrcX + SrcWidth, SrcY + SrcHeight };
	cache->DrawPicScaled(PicIndex, x, y, src, static_cast<std::uint16_t>(scale));
	// The pointed object is lit by drawing it a second time, additively, over the same place.
	if (MouseInside != 0) cache->DrawPicScaledAdd(PicIndex, x, y, src, 15, static_cast<std::uint16_t>(scale));
}

void TGdItemNpc::MouseUp()
{
	// The index is checked against both the count and the table size, because MapNpc.At throws
	// outside the table.
	if (NpcIndex < 1 || NpcIndex > MapNpc.Count || NpcIndex > MaxMapNpcs) return;
	TMapNpc *npc = MapNpc.At(NpcIndex);
	if (npc == nullptr || HumManage == nullptr) return;
	// The target is recorded before Interact, so the code it runs already finds this NPC chosen.
	HumManage->Chosen.Active = 1;
	HumManage->Chosen.Kind = npc->Kind;
	HumManage->Chosen.Index = NpcIndex;
	npc->Interact(true);
}

namespace {

// Where pictures overlap, the lowest slot wins.
TGdItemNpc *PointedGroundObject()
{
	for (std::int32_t slot = 1; slot <= std::min(MapNpc.Count, MaxMapNpcs); ++slot) {
		TMapNpc *npc = MapNpc.At(slot);
		if (npc == nullptr || npc->GroundPictureMode == 0 || !npc->GroundItem) continue;
		TGdItemNpc &ground = *npc->GroundItem;
		if (ground.Visible != 0 && ground.MouseInside != 0) return &ground;
	}
	return nullptr;
}

} // namespace

// True tells the caller that the click was taken by a ground object.
bool THumManage::GroundObjectsMouseUp()
{
	TGdItemNpc *ground = PointedGroundObject();
	if (ground == nullptr) return false;
	ground->MouseUp();
	return true;
}

bool THumManage::GroundObjectPointed() const { return PointedGroundObject() != nullptr; }

} // namespace orvel
