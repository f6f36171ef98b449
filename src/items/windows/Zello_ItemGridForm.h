// The item-grid window base `TZello_ItemGridForm` (item windows): 50 cell icons of the
// player's bag slots laid out five across, the drag owner's drop callback, the per-frame
// copy of the status window's cells, the footprint frames, and the rules for using an
// item (double click), picking one for a hot key, the right-button actions, the item
// questions with their answers, and the drop of a dragged item.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "items/Zello_ItemGrid.h"
#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class ItemWindowHost;
struct ItemWindowContext;
class TThing;

// Cell 1..50 of a grid at (left0, top0): its corner relative to the window.
TPoint GridCellCorner(int cell, std::int32_t left0, std::int32_t top0);

// The grab offset of a drag: row x 5 + column of the cell the pointer took the item by.
int GrabOffset(std::int32_t grabX, std::int32_t grabY);

// The anchor a multi-cell item lands on when dropped on cell T having been grabbed by the
// cell at the given offset: T minus the offset, counted through the rows, so a grab column
// may carry the anchor onto the row above (where the item may not fit); 0 when T is the
// offset itself and below 0 when T lies before it. Each drop tests the result its own way.
int DropAnchor(int targetCell, std::int32_t grabX, std::int32_t grabY);

// The special slot number a drop onto or from a special icon sends, by the icon's place:
// at top 226 the lefts 18, 54, 90, 126 and 162 give 1..5 and another left 9; any other top
// gives 0. The status window's special icons stand at top 256, so theirs is 0 and a drag
// between two of them never swaps.
std::uint8_t SpecialSlotOf(const THobra_EquipImage &icon);

class TGdUtensil;
class TUtensilManage;
class TFItem;
class ItemWindowHost;

// The recycle or destroy question of the utensil manager's pending request for an item
// (the grid it leaves tells whether the yield fits); OK sends the request.
void AskRecycle(TUtensilManage &u, ItemWindowHost &h, const TFItem &items, const TZello_ItemGrid &grid, std::uint16_t id);

class TZello_ItemGridForm : public TJarvo_FixedForm {
public:
	TZello_ItemGridForm();
	~TZello_ItemGridForm() override;

	std::array<THobra_EquipImage *, 51> Cells {}; // owned through the widget tree
	std::uint8_t GridFlag = 0;
	std::int32_t BlockPic = -1;
	TZello_ItemGrid ItemGrid;
	std::int32_t UseRequestSlot = 0;

	void LayoutCells(std::int32_t Left0, std::int32_t Top0);
	THobra_EquipImage *Cell(int index) const;

	// ---- The seven operations the cells and the drag item call.
	virtual void BeginDrag();
	virtual void SelectItemForUse(int Slot);
	virtual void CellChanged(int) { }
	virtual void UseCellItem(int Slot);
	virtual void ActivateCell(int Slot);
	virtual void RefreshCells();
	virtual void DropItem(TJarvo_DragItem &Drag, TJarvo_GrBasic *Target);

	void Paint(TJarvo_HInputDevice &Input) override;
	void Draw() override;

	// ---- Answers of the item questions.
	void SendStatReduce();
	void OnStatReduceChosen(int Index);
	void SendStatRealloc();
	void OnForgetChosen(int Index);
	void OnAddChosen(int Index);
	void SendBoxOpen();
	void OnMagnetChosen(int Index);
	bool CanUseHereNow();
	void ReturnHouse();
	void SendScroll();
	void SendBoxChoice();
	void OnBoxChoiceChosen(int Index);

protected:
	// Cells of holder kind 11 (the garage) neither copy nor draw frames.
	bool IsGarage() const;
	// The window is the status window showing its page 1.
	virtual bool OnPage1() const { return false; }
	// Needs k free bag slots, else the notice and false.
	bool NeedsFree(int k);
	void SendUse(std::uint8_t sub, int slot);
	// The use a question is about, which its answer's request carries: one piece.
	void SetPendingUse(int slot, int partnerNo);

private:
	struct UseCase;
	bool UseRules(int Slot, const TThing &thing);
	// The rule groups in their order; each answers nothing when none of its rules applies.
	std::optional<bool> UseByBaseId(const UseCase &u);
	std::optional<bool> UseEquipmentOrVehicle(const UseCase &u);
	std::optional<bool> UseRequestItem(const UseCase &u);
	std::optional<bool> UseServiceItem(const UseCase &u);
	std::optional<bool> UseLateItem(const UseCase &u);
	bool UseGeneral(const UseCase &u);
	bool UseGiftBox(int Slot, std::uint16_t id);
	bool UseHouseItem(int Slot, std::uint16_t id);
	// The stat items' questions; false when the item goes on to the general use.
	bool AskStatItem(int Slot, std::uint8_t value);
	void AskChoiceBox(int value);
	void DropItemCases(TJarvo_DragItem &Drag, TJarvo_GrBasic *Target);
	bool DropIconCase(TJarvo_DragItem &Drag, THobra_EquipImage &source, THobra_EquipImage &target);
	void DropElementCase(TJarvo_DragItem &Drag, THobra_EquipImage *source, TJarvo_GrBasic *Target);
	void DropRearrange(TJarvo_DragItem &Drag, THobra_EquipImage &source, THobra_EquipImage &target);
	void DropOnGround(TJarvo_DragItem &Drag, THobra_EquipImage *source, TJarvo_GrBasic *Target);
	// The drop in the player's own house; true when the ground drop goes on.
	bool DropInOwnHouse(TJarvo_DragItem &Drag, THobra_EquipImage &source, TJarvo_GrBasic *Target);
	void DropOnUtensil(TJarvo_DragItem &Drag, THobra_EquipImage &source, const TGdUtensil &utensil);
	void DropOnRecycler(THobra_EquipImage &source, const TGdUtensil &recycler);
	bool PlaceOnFloor(TJarvo_DragItem &Drag);
	int boxValue_ = 0;
};

} // namespace orvel
