// The item model's received routes (item model): the inventory, ground-item, storage,
// bank and forging-level replies, registered once at start-up.
#pragma once

namespace orvel {

namespace net {
class ReceiveRegistry;
}

class TThingManage;
class TGdThingManage;
class TBankThingManage;
class TEquipManage;

struct ItemModel {
	TThingManage &things;
	TGdThingManage &ground;
	TBankThingManage &bank;
	TEquipManage &equip;
};

void RegisterItemRoutes(net::ReceiveRegistry &registry, const ItemModel &model);

} // namespace orvel
