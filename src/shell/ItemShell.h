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
	ItemModel Model();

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

// The item model's received routes, and the ground's clearing as a step of every map change.
void RegisterItemShellRoutes(net::ReceiveDispatcher &receiver);

// Registers the item model's manager factories (main window creation) under their class names.
void InstallItemFactories();

} // namespace orvel
