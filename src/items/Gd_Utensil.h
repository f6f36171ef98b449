// The house's records and drawn objects (item model): the 57-byte placed-furniture record
// as the server sends it, the kept-item, bed and egg-machine records, the crafting entry,
// and the objects that show a placed piece (`TGdUtensil`), goods offered on a piece
// (`TStallInFurItem`) and the displayed vehicle (`TExhibitFurItem`).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "features/housing/Zello_FurnitureRec.h"
#include "items/Jarvo_item.h"
#include "items/Kestu_Thing.h"

namespace orvel {

// rStoredItemRec: one item instance of furniture storage and sales (50 bytes).
struct rStoredItemRec {
	static constexpr std::size_t kSize = 50;
	std::array<std::uint8_t, kSize> Bytes {};
	static rStoredItemRec From(std::string_view bytes);
	std::uint16_t ItemId() const { return static_cast<std::uint16_t>(Bytes[1] | Bytes[2] << 8); }
	std::uint8_t Count() const { return Bytes[3]; }
	// The instance fields, laid out as the house messages' item entries from byte 1.
	TItemInstance Instance() const;
};

struct rStoredItemSlot {
	std::uint16_t FurnitureNo = 0; // 0: free
	std::uint8_t Position = 0;
	rStoredItemRec Item;
};

struct rBedRec {
	static constexpr std::size_t kPartnerSize = 786;
	std::uint16_t FurnitureNo = 0;
	std::uint8_t Place = 0;
	std::array<std::uint8_t, kPartnerSize> Partner {};
};

struct rMachineEntry {
	std::uint16_t FurnitureNo = 0;
	std::uint8_t Position = 0;
	std::uint16_t ItemId = 0;
	std::uint8_t Count = 0;
	std::uint8_t Flag = 0;
};

// One crafting order as the client keeps it.
struct rCraftEntry {
	std::uint8_t Running = 0;
	std::uint32_t Key = 0; // nothing sets it: FindCraftEntry(0) answers the running entry
	std::uint16_t ProductId = 0; // 0: free
	std::uint16_t MachineItemId = 0;
	std::uint32_t ElapsedMs = 0;
	std::uint8_t CountMode = 0;
	std::uint8_t ComputerFlag = 0;
	std::uint8_t Blocked = 0; // no machine for it stands in the house (the home computer's)
};

class TUtensilManage;
class TFItem;
class UtensilPerson;

// The label of goods on furniture: the name, the upgrade level (equipment kinds 1..5), the
// forge level (kinds 1..6, not worn out) and " x " count. Drawn is the line without the
// forge part; the width that centres it counts the whole text.
struct GoodsLabel {
	std::string Shown;
	std::int32_t Width = 0;
};
GoodsLabel GoodsLabelText(const TFItem &items, std::uint16_t itemId, const TItemInstance &fields, int count);

// The label of a placed piece: the name, and the uses left of the two limited-use pieces.
std::string UtensilLabelText(const std::string &name, std::uint16_t itemId, std::uint16_t useCount, std::uint8_t wear);
// Where the car display case shows an item, from its centre: (0, 0) for an item not listed.
std::pair<std::int32_t, std::int32_t> ExhibitOffset(std::int32_t itemId);
// Where the product icons of a crafting order show at (x, y): one from a tenth done, two from
// 41 percent, three above 70 percent; none while the total is 0.
std::vector<TPoint> CraftProgressIcons(std::int32_t total, std::int32_t remaining, std::int32_t x, std::int32_t y);

class TGdUtensil final : public TJarvo_itemObject {
public:
	explicit TGdUtensil(std::int32_t slotIndex, TUtensilManage *owner = nullptr);
	void Clear();

	// A click uses the piece; a press starts its drag; a right click offers to take it back.
	void Click() override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void RightMouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	// Per frame: the place on the screen and the hit test; then the drawing from the scene
	// pass (passA, passB pick the strip of a multi-cell piece; 0, 0 the whole picture) and
	// the name label of the hovered piece.
	void Paint(TJarvo_HInputDevice &Input) override;
	// A placed piece is pressed like a component: its press starts the drag.
	bool TakesRouterPress() const override { return true; }
	// The window handler's cursor rule compares a 16-bit owner mark of the piece with those
	// of the player records; no message, table or window gives either mark (searched: the
	// house and utensil messages, the player and character records, the furniture table),
	// so they stay alike and every piece counts as the local player's: over a piece the
	// cursor stays as it is.
	THoverCursor HoverCursor() const override { return { THoverCursorRule::Keep, 0 }; }
	void DrawPiece(std::int32_t passA, std::int32_t passB);
	void DrawLabel();
	// The goods on top of the piece; the label of the goods under the pointer (a window
	// over them takes the pointer), true when drawn.
	void DrawGoods();
	// The goods and the exhibit on top of the piece.
	void DrawOnTop();
	bool DrawGoodsLabel(const TJarvo_GrBasic *underPointer);
	// The local player's screen point, or 14 pixels to its left or right, lies on the piece.
	bool PlayerBehind(const UtensilPerson &p);
	// The machine overlay in its pass (a multi-cell piece's in the strip of its footprint).
	void DrawOverlay(std::int32_t passA, std::int32_t passB);
	// After the overlay's frame is drawn: the last frame restarts (a run once ends, a run
	// towards finished finishes) and every 200 ms a running machine's frame steps.
	void StepOverlay();
	// The pictures of the animated pieces follow their cycle every 300 ms (the firecracker
	// stand every 200 ms while it runs, once through).
	void StepPictureCycle();
	// The three frames of a piece in use (crafting): the picture of the current frame, the
	// frame stepping after its interval.
	std::int32_t CraftAnimationPicture();
	// The running order's product icons over the crafting machine, by its progress.
	void DrawCraftProgress();

	TUtensilManage *Owner = nullptr;
	// Where the pointer was on the map at the press (a release there is a click).
	std::int32_t PressMapX = 0, PressMapY = 0;

	std::int32_t ItemId = 0; // 0: the slot is free
	std::int32_t SlotIndex = 0;
	std::uint8_t Shown = 1;
	std::int32_t DrawX = 0, DrawY = 0;
	std::int32_t PosX = 0, PosY = 0;
	std::uint16_t FurnitureNo = 0;
	std::array<std::uint8_t, 11> Goods {}; // positions 1..10
	std::uint8_t Hover = 0;
	std::uint8_t StackCount = 0; // pieces standing on this one; 200 on a piece that stands on another
	std::int32_t MachinePrice = 0;
	std::uint8_t MachineCount = 0;
	std::int32_t PicIndex = -1;
	std::int32_t PicWidth = 0, PicHeight = 0;
	std::uint8_t PixelHitTest = 0;
	std::int32_t OverlayPic = -1;
	std::int32_t StackOffsetX = 0, StackOffsetY = 0;
	std::uint8_t Animating = 0;
	std::int32_t AnimMode = 0;
	std::int32_t CraftFrame = 1;
	std::array<std::int32_t, 7> CraftPictures {}; // 1..6
	double FrameStartTick = 0;
	std::int32_t AnimDuration = 0;
	std::int32_t AnimPic = -1;
	std::uint8_t AnimFrame = 0;
	double AnimStart = 0;
	std::uint8_t AnimState = 0;
	std::int32_t AnimOffsetX = 0, AnimOffsetY = 0;
	std::uint8_t FrameCount = 0;
	std::uint16_t FrameWidth = 0, FrameHeight = 0;
	double CycleTime = 0; // when the picture cycle last stepped
};

// The screen fields of an item shown on a piece: its icon, place and sizes.
struct TFurGoodsPicture : public TJarvo_itemObject {
	std::int32_t ScreenX = 0, ScreenY = 0;
	std::int32_t PicIndex = -1;
	std::int32_t PicWidth = 0, PicHeight = 0;
	std::int32_t DrawWidth = 0, DrawHeight = 0;
	std::uint8_t VisibleByte = 0;
	std::uint8_t Hover = 0;
};

class TStallInFurItem final : public TFurGoodsPicture {
public:
	explicit TStallInFurItem(std::int32_t index, TUtensilManage *owner = nullptr)
	    : Owner(owner)
	    , Index(index)
	{
	}
	// Per frame: the place on the screen (from the anchor the piece's drawing set) and the
	// hit test. A right click in the own house offers to stop selling (62/22).
	void Paint(TJarvo_HInputDevice &Input) override;
	void RightMouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	// A visitor's click opens the buy window, the owner's on a machine the stall-case
	// window; a press drags the goods' picture, which the release only puts back.
	void Click() override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	// Drawn on the piece that offers it: its map place less the view.
	void DrawGoods(std::int32_t viewX, std::int32_t viewY);
	// The hovered goods' name, count and unit price over it; then its pop-up.
	void DrawLabel(std::int32_t viewX, std::int32_t viewY);
	TUtensilManage *Owner = nullptr;
	std::int32_t AnchorX = 0, AnchorY = 0;
	void Clear()
	{
		ItemId = 0;
		GoodsNo = 0;
		FurnitureNo = 0;
		Position = 0;
	}
	std::int32_t Index = 0;
	std::int32_t ItemId = 0;
	std::uint16_t FurnitureNo = 0;
	std::uint8_t Position = 0;
	std::int32_t GoodsNo = 0;
	std::uint8_t Count = 0;
	std::int32_t Price = 0;
	std::uint8_t SellerSlot = 0; // 0: not the local player's
	// Passed on to the buy window as they are; no house message fills them yet.
	std::uint8_t GoodsFlag = 0;
	std::uint16_t GoodsExtra = 0;
	rStoredItemRec Item;
};

class TExhibitFurItem final : public TFurGoodsPicture {
public:
	// Drawn on the piece that shows it (the anchor, slot and kind set by the piece): the
	// display case's item, or the sports piece's two swinging bars.
	void Draw(TUtensilManage &m, const TGdUtensil &host);
	// One frame of the sports bars' swing: while the user sits in the sports piece the bar
	// moves a step every 5 ms between 0 and 19; in another showing piece it rests; a user
	// not seated leaves it where it was.
	void StepSwing(bool seatedHere, bool seatedElsewhere, std::uint32_t now);
	std::int32_t AnchorX = 0, AnchorY = 0;
	std::int32_t HostSlot = 0;
	std::uint8_t Kind = 0; // 1 the car display case, 2 the sports piece
	std::int32_t SwingPos = 0;
	std::uint8_t SwingDown = 0;
	double SwingTime = 0;
	std::array<std::int32_t, 4> SportPics { -1, -1, -1, -1 }; // bar 1, bar 2, poise 1, poise 2
	bool SportPicsLooked = false;
	std::int32_t ItemId = 0;
	std::int32_t OwnerItem = 0;
	std::uint16_t FurnitureNo = 0;
	std::uint8_t StandFlag = 0; // 1 while a display stand is placed
};

} // namespace orvel
