// Item messages of the player's vendor stalls, other players' stalls, the
// warehouse, the sale windows, the exchange window, the savings box, the purse,
// the puppet box and the gold item (kind 23; server protocol): body encoders,
// the texts the windows prepare, and the client state their builder reads.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/Kestu_Connect_Send_Items.h"

namespace orvel::net {

// One row of the item stall window: its bag slot, price, price mode (1 per piece, 2 the
// whole stack) and bulk flag.
struct StallItemEntry {
	std::uint8_t cell = 0;
	std::int32_t price = 0;
	std::uint8_t mode = 0;
	std::uint8_t bulk = 0;
};

struct StallPetEntry {
	std::uint8_t petNo = 0;
	std::int32_t price = 0;
};

struct StallUtensilEntry {
	std::uint8_t cell = 0;
	std::int32_t price = 0;
};

// A stall being opened: its name, its kind and the entries listed now.
template <typename Entry> struct StallOpening {
	std::string name;
	std::uint8_t kind = 0;
	std::vector<Entry> entries;
};

// One chosen entry of another player's item stall.
struct StallPurchaseItem {
	std::uint8_t cell = 0;
	std::uint8_t count = 0;
	std::uint16_t itemNo = 0;
	std::uint32_t serial = 0; // the goods' serial on the stall, as the stall list gave it
};

struct StallPurchaseUtensil {
	std::uint8_t cell = 0;
	std::uint8_t count = 0;
};

std::string EncodeOpenItemStall(const StallOpening<StallItemEntry> &stall);
std::string EncodeStallSecondList(std::span<const StallItemEntry> entries);
std::string EncodeRenameItemStall(std::string_view name);
std::string EncodeOpenPetStall(const StallOpening<StallPetEntry> &stall);
std::string EncodeOpenUtensilStall(const StallOpening<StallUtensilEntry> &stall);
// Sub-codes 32, 62 and 67: the owner of the stall to open.
std::string EncodeOtherStall(ItemSub sub, std::int32_t ownerId);
// Sub-codes 34, 35, 40 and 41: one byte per marked slot or cell.
std::string EncodeItemSlotList(ItemSub sub, std::span<const std::uint8_t> slots);
std::string EncodeExchange(std::int32_t amount);

// The purchase windows' whole bodies, header included.
std::string BuildItemStallPurchase(std::int32_t ownerId, std::span<const StallPurchaseItem> items);
std::string BuildPetStallPurchase(std::int32_t ownerId, std::span<const std::uint8_t> pets);
std::string BuildUtensilStallPurchase(std::int32_t ownerId, std::span<const StallPurchaseUtensil> utensils);
// The windows' tails.
std::string BuildSaleNetText(std::int32_t amount, std::span<const std::uint8_t> cells);
// The savings box: operation 1 puts silver in, 2 takes it out.
std::string BuildPiggyText(std::uint8_t operation, std::uint8_t box, std::int32_t amount);
// The purse: operation 3 puts silver in, 2 takes it out; operation 1 an item.
std::string BuildPurseSilverText(std::uint8_t operation, std::uint8_t box, std::int32_t amount);
std::string BuildPurseItemText(std::uint8_t purseCell, std::uint8_t slot, std::uint16_t count);
// The puppet box: operation 1 with the slot put in, 2 to take out.
std::string BuildPuppetPutText(std::uint8_t slot);
std::string BuildPuppetTakeText();

class StallSendState {
public:
	virtual ~StallSendState() = default;
	// The item stall window's name editor, kind and first grid as they are now.
	virtual StallOpening<StallItemEntry> ItemStallOpening() = 0;
	virtual std::vector<StallItemEntry> ItemStallSecondList() = 0; // the second grid now
	virtual std::string ItemStallName() = 0; // the stall-name editor
	virtual StallOpening<StallPetEntry> PetStallOpening() = 0; // TCirva_PetStallForm
	virtual StallOpening<StallUtensilEntry> UtensilStallOpening() = 0; // TCirva_UtensilStallForm
	virtual std::int32_t VenderOwnerId() = 0; // TVenderManage.OwnerId
	// The item stall purchase prepared for this call by the window that asked
	// (the purchase window or the older vendor menu), taken so it is sent once;
	// empty when none was prepared.
	virtual std::string TakeItemStallPurchase() = 0;
	virtual std::string PetStallPurchase() = 0; // TCirva_BuyPetSallForm.BuyRequest
	virtual std::string UtensilStallPurchase() = 0; // TCirva_BuyUtensilForm.BuyRequest
	// THobra_WareMenu.SlotList; the window's marks are cleared after the call.
	virtual std::vector<std::uint8_t> TakeWareSlotList() = 0;
	virtual std::vector<std::uint8_t> SaleCellList(int grid) = 0; // THobra_SaleMenu.CellList, grid 1 or 2
	virtual std::string SaleNetRequest() = 0; // THobra_SaleNetMenu.Request
	virtual std::string ExchangeAmountText() = 0; // TExchange's amount editor
	virtual std::string PiggyRequest() = 0; // TPiggyForm.Request
	virtual std::string PurseRequest() = 0; // TPurseForm.Request
	virtual std::string PuppetRequest() = 0; // TPuppetStoreForm.Request
	virtual std::string GoldItemRequest() = 0; // TNiska_BtnForm.Request
};

} // namespace orvel::net
