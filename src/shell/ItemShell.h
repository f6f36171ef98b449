// The item model in the running client (client shell): the one inventory manager, ground
// items, bank, equipment request and scratch grid, their answers to the send builder, and
// the shell's answers to what the item model asks of the rest of the client.
#pragma once

#include <memory>

#include "items/ItemRoutes.h"

namespace orvel {

namespace net {
class ReceiveDispatcher;
}

class TForm1;
class TThingManage;
class TGdThingManage;
class TBankThingManage;
class TEquipManage;
class TPlayerItems;
class TZello_ItemGrid;
class TFItem;
class TJarvo_DragItem;
class TEquip;
class ItemHost;
struct ListDragStart;

class ItemShell {
public:
	ItemShell();
	~ItemShell();
	ItemShell(const ItemShell &) = delete;
	ItemShell &operator=(const ItemShell &) = delete;

	TThingManage &Things();
	TGdThingManage &Ground();
	TBankThingManage &Bank();
	TEquipManage &Equip();
	TPlayerItems &Lists();
	TZello_ItemGrid &TempGrid();
	// DragItem1 (the drag item of the main window) and DragItem2.
	TJarvo_DragItem &Drag(int n = 0);
	ItemModel Model();
	// The worn place 0..6 and equipment slot 0..12 of the player (0) or a partner slot 1..10.
	TEquip *WornItem(int holder, int position);
	TEquip *RobotItem(int holder, int slot);
	// The notices, chat lines, sounds, questions, sends and timers of the item model.
	ItemHost &Host();

	// The item table the model reads; the send builder's item family points here.
	void Bind(const TFItem *items);
	// The main window whose loop, clock and boxes the host uses; nullptr detaches.
	void Attach(TForm1 *form);

private:
	struct Parts;
	std::unique_ptr<Parts> parts_;
};

// The program's one item model (main thread only).
ItemShell &Items();

// What the main window's routines ask of the item model.
void ClearDragItemForEntry(); // the drag item cleared, hidden and made the router's dragged element
void PaintDragItem();
void GroundItemsFrameStep(); // the ground items follow the map's view
void GroundItemsHintStep(); // the name of the ground item under the pointer
void FreeGroundItems();
void ClearGroundClicked();
bool GroundClicked();
bool DraggingFurniture();
bool BagSlotLocked(int slot, bool showMessage); // a lock code other windows must respect
bool BagSlotUsable(int slot);
bool BagCellUsed(int cell); // cell 0..49 of the bag's grid
// The inventory's swallow-next-release flag: true, and cleared, when it was set.
bool TakeSwallowClick();
// A list row's item picked up: the drag item takes its picture, item, place and grab point.
void StartItemListDrag(const ListDragStart &drag);

// The item model's received routes, and the ground's clearing as a step of every map change.
void RegisterItemShellRoutes(net::ReceiveDispatcher &receiver);

// Registers the item model's manager factories (main window creation) under their class names.
void InstallItemFactories();

} // namespace orvel
