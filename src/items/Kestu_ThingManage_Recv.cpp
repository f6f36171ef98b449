// The inventory manager's item replies (kind 23 and the forging level of 25/52): item
// arrival, removal, wear, notices, the bag lists and the storage lists.
#include <algorithm>
#include <string>

#include "data/TFItem.h"
#include "items/Hobra_Equip.h"
#include "items/Kestu_ThingManage.h"
#include "net/BodyReader.h"

namespace orvel {

namespace {

// The instance block of a whole item (Damage to AttrF) at offset at.
TItemInstance ReadItemInstance(net::BodyReader &body, std::size_t at)
{
	TItemInstance f;
	f.Damage = body.U8(at);
	f.AttrA = body.U8(at + 1);
	f.ForgeLevel = body.U8(at + 2);
	f.AttrB = body.I32(at + 3);
	f.AttrC = body.U16(at + 7);
	f.SocketItemId = body.U16(at + 9);
	f.ExpireTime = body.F64(at + 11);
	f.PlusLevel = body.U8(at + 19);
	f.AttrD = body.U8(at + 20);
	f.ModelItemId = body.U16(at + 21);
	f.ContentItemId = body.U16(at + 23);
	f.AttrE = body.U8(at + 25);
	f.AttrF = body.U8(at + 26);
	return f;
}

// Whole records of a list body: (length - 2) div the record size.
std::size_t RecordsOf(const net::BodyReader &body, std::size_t size)
{
	return body.Length() < 2 ? 0 : (body.Length() - 2) / size;
}

bool QuietDuringMinigame(int game)
{
	return (game >= 6 && game <= 12) || game == 14 || game == 19 || game == 20 || game == 30 || game == 37;
}

bool PartnerNoticeShownAnyway(std::uint16_t id)
{
	return (id >= 21156 && id <= 21161) || id == 23101 || id == 23102 || (id >= 24137 && id <= 24142);
}

// Big5 for "used".
constexpr char kUsedVerb[] = "\xA8\xCF\xA5\xCE";

} // namespace

void TThingManage::RevObtainItem(net::BodyReader &body, bool FromEvent)
{
	const std::uint16_t itemId = body.U16(2);
	const std::uint16_t count = body.U16(4);
	const TItemInstance fields = ReadItemInstance(body, 6);
	if (!host_.InGame()) return;
	lists_.AddBagItem(itemId, count, fields, 0);
	if (lists_.BattleSpoils) {
		for (TItemCount &entry : lists_.SpoilsEntries) {
			if (entry.ItemId == 0) {
				entry = { itemId, static_cast<std::uint8_t>(std::min<int>(count, 255)) };
				return;
			}
		}
	}
	std::string name = Name(itemId);
	const std::uint8_t kind = items_ != nullptr ? items_->GetItemKind(itemId) : 0;
	if (kind >= 1 && kind <= 5 && fields.PlusLevel > 0) name += "+" + std::to_string(fields.PlusLevel);
	bool quiet = false;
	if (items_ != nullptr) {
		const rItemRec &rec = items_->GetItemRecord(itemId);
		const bool exempt = (itemId >= 34278 && itemId <= 34283) || itemId == 34405;
		if (!exempt && rec.NpcWord != 0 && player_.HasPartnerNumber(rec.NpcWord) && !PartnerNoticeShownAnyway(itemId))
			quiet = true;
		if (rec.Word429 != 0) quiet = true;
	}
	if (QuietDuringMinigame(player_.MinigameNumber())) quiet = true;
	if (lists_.QuietFlag) {
		lists_.QuietFlag = false;
		quiet = true;
	}
	// A quiet arrival still flies from the event's NPC and refreshes the stall window.
	if (!quiet) {
		const char *verb = itemId == 34237 || itemId == 34253 ? "Convert " : "Obtain ";
		host_.MidNotice(verb + std::to_string(count) + " pcs " + name, 1300);
		host_.PlaySound("sound\\wav0152.wav");
	}
	if (FromEvent) host_.FlyEventItem(itemId);
	RefreshUtensilBuyWindow();
}

void TThingManage::ShowObtainedItems()
{
	if (!lists_.BattleSpoils) return;
	lists_.BattleSpoils = false;
	for (TItemCount &entry : lists_.SpoilsEntries) {
		if (entry.ItemId == 0) break;
		host_.MidNotice("Obtain " + std::to_string(entry.Count) + " pcs " + Name(entry.ItemId), 1300);
		entry = {};
	}
	// The battle's end sounds its gains, also when none was kept.
	host_.PlaySound("sound\\wav0152.wav");
}

void TThingManage::RevPutItemInSlot(net::BodyReader &body)
{
	const std::uint8_t slot = body.U8(2);
	const std::uint16_t itemId = body.U16(3);
	const std::uint8_t count = body.U8(5);
	const TItemInstance fields = ReadItemInstance(body, 6);
	lists_.AddBagItem(itemId, count, fields, slot);
	host_.PlaySound("sound\\wav0152.wav");
	RefreshUtensilBuyWindow();
	lists_.InventoryChanged = true;
}

void TThingManage::RevRemoveItemById(net::BodyReader &body)
{
	const std::uint16_t itemId = body.U16(2);
	const std::uint8_t count = body.U8(4);
	// What the bag lacks comes out of the tools, materials and pledges bags in turn.
	int left = lists_.RemoveItemById(itemId, count);
	for (int bag = 1; bag <= 3 && left > 0; ++bag)
		left -= bags_.TakeItem(bag, itemId, left);
	RefreshUtensilBuyWindow();
}

void TThingManage::RevTakeFromSlot(net::BodyReader &body)
{
	const std::uint8_t slot = body.U8(2);
	const std::uint8_t count = body.U8(3);
	if (slot < 1 || slot > TPlayerItems::kBagSlots) return;
	if (lists_.SlotState(slot).ExpressMark != 0) host_.DropExpressEntries(slot);
	lists_.SlotState(slot).ExpressMark = 0;
	lists_.DecBagItem(slot, count);
	RefreshUtensilBuyWindow();
}

void TThingManage::RevItemsUsed(net::BodyReader &body)
{
	const std::size_t records = RecordsOf(body, 4);
	for (std::size_t r = 0; r < records; ++r) {
		const std::size_t at = 2 + r * 4;
		const std::uint8_t who = body.U8(at);
		const std::uint16_t itemId = body.U16(at + 1);
		const std::uint8_t count = body.U8(at + 3);
		if (who > 4) continue;
		const std::string speaker = who == 0 ? player_.Name() : player_.PartnerName(who);
		host_.ChatLine(speaker + kUsedVerb + Name(itemId) + std::to_string(count) + "pcs ", 10);
	}
}

void TThingManage::RevItemTimes(net::BodyReader &body)
{
	switch (body.U8(2)) {
	case 1:
		RevDurability(body);
		break;
	case 2:
		RevItemNotices(body);
		break;
	case 3:
		// A time cut short is no time: the client's own clock stands in.
		ServerTime = body.Length() >= 11 ? body.F64(3) : host_.Now();
		break;
	default:
		break;
	}
}

void TThingManage::RevDurability(net::BodyReader &body)
{
	const std::uint8_t where = body.U8(3);
	const std::uint8_t index = body.U8(4);
	const std::int32_t value = body.I32(5);
	const std::uint8_t damage = static_cast<std::uint8_t>(std::clamp<std::int32_t>(value, 0, 250));
	const bool bagPlace = index >= 1 && index <= TPlayerItems::kBagSlots;
	if ((where == 1 || where == 10) && bagPlace) {
		TThing &thing = lists_.Bag(index);
		// The failed upgrade's report (place 10) wears and tells whatever the slot holds.
		if (where == 1 && (thing.Count == 0 || (items_ != nullptr && items_->IsStackable(thing.ItemId)))) return;
		thing.Damage = damage;
		lists_.SlotState(index).ShownWear = damage;
		if (where == 10) {
			host_.Notice("Upgrade failed. Equip damaged by 50", 2000);
			if (damage == 250 && !player_.InBattle()) host_.Notice(Name(thing.ItemId) + " Broken", 2000);
		}
	} else if ((where == 2 || where == 3) && equip_ != nullptr) {
		equip_->SetWornDamage(where == 2 ? 0 : body.U8(9), index, damage);
	} else if (where == 7 && bagPlace) {
		TBankThing &cell = lists_.BankCell(index);
		if (cell.Count == 0 || (items_ != nullptr && items_->IsStackable(cell.ItemId))) return;
		cell.Damage = damage;
	}
	// Place 4, the storeroom list, is filled by no message (see RevItemNotices). Place 9, the
	// extra store: its entries (80/21 to 80/24) carry an item and a count and no wear
	// (searched the extra-store window's replies and the player's extra lists, which nothing
	// fills either), so there is no wear to keep.
}

void TThingManage::RevItemNotices(net::BodyReader &body)
{
	const std::uint8_t where = body.U8(3);
	const std::uint8_t index = body.U8(4);
	const std::uint16_t newId = body.U16(6);
	if (where == 5 || where == 6) {
		const std::uint16_t itemId = body.U16(8);
		std::string prefix;
		if (where == 5) {
			const std::string_view text = body.TextToEnd(10);
			prefix = std::string(text.substr(0, text.empty() ? 0 : text.size() - 1));
			host_.ChatLine(prefix + "Equipped [" + Name(itemId) + "] durability run out", 0);
		} else {
			host_.ChatLine("Furniture [" + Name(itemId) + "] durability run out", 0);
		}
		return;
	}
	// Each list's chat line, for an equipment item with an hours allowance.
	const auto ranOut = [this](std::uint16_t id, std::string_view place) {
		if (items_->GetItemKind(id) >= 1 && items_->GetItemKind(id) <= 7 && items_->GetMaxForgeLevel(id) != 0)
			host_.ChatLine(std::string(place) + " [" + Name(id) + "] durability run out", 0);
	};
	if (where == 1 && index >= 1 && index <= TPlayerItems::kBagSlots) {
		TThing &thing = lists_.Bag(index);
		if (thing.Count == 0 || items_ == nullptr || items_->IsStackable(thing.ItemId)) return;
		const std::uint16_t id = thing.ItemId;
		const std::string name = Name(id);
		ranOut(id, "Your");
		const std::uint8_t sub = items_->GetItemSubKind(id);
		if (sub == 135 || sub == 151 || sub == 130 || id == 34152 || id == 34155 || id == 34163 || id == 34168
		    || id == 34207 || TFItem::IsItem34164Or34464(id)) {
			host_.Notice(name + "Damage reset", 3000);
			host_.ChatLine("Your [" + name + "] out of uses. Item lost", 0);
			if (use_ != nullptr && sub == 130) use_->CloseToolWindow(ItemToolWindow::Repair);
			if (use_ != nullptr && (id == 34152 || id == 34155)) use_->CloseToolWindow(ItemToolWindow::GemPliers);
		}
		thing.DecCount(thing.Count);
		if (newId != 0) {
			thing.AddItem(items_, &host_, player_.BodyType(), newId, 1, {});
			thing.Damage = 250;
		}
		// The grid follows the slot, the replacement item included.
		lists_.RefreshCells();
		return;
	}
	if ((where == 2 || where == 3) && equip_ != nullptr) {
		equip_->WornRanOut(where == 2 ? 0 : body.U8(5), index, newId);
		return;
	}
	if (where == 7 && index >= 1 && index <= TPlayerItems::kBagSlots) {
		TBankThing &cell = lists_.BankCell(index);
		if (cell.Count == 0 || items_ == nullptr || items_->IsStackable(cell.ItemId)) return;
		ranOut(cell.ItemId, "Stored at Keeper");
		cell.DecCount(cell.Count);
		if (newId != 0) cell.AddItem(items_, &host_, newId, 1, {});
		return;
	}
	if (where == 8) {
		// A partner kept at the inn: Extra names its record, Index its worn entry.
		const int record = body.U8(5);
		const std::uint16_t id = host_.InnWornItem(record, index);
		if (id == 0 || items_ == nullptr || items_->IsStackable(id)) return;
		ranOut(id, host_.InnRecordName(record) + "Equipped");
		host_.ReplaceInnWornItem(record, index, newId);
		return;
	}
	if (where == 9) {
		const std::uint16_t id = host_.ExtraStoreItem(index);
		if (id == 0 || items_ == nullptr || items_->IsStackable(id)) return;
		ranOut(id, "Added to Extra");
		host_.ReplaceExtraStoreItem(index, newId);
	}
	// Place 4, the storeroom list: the player's lists name one beside the warehouse, storage
	// and consignment lists, but no message fills it or says what it holds (searched
	// "storeroom" and the kind-23 list replies), so there is no item to lose.
}

void ShowForgeFailed(ItemHost &host)
{
	host.Notice("Forge eq failed", 2000);
	// The sound follows after a short pause of the main loop, never a wait inside the handler.
	host.After(50, [&host] { host.PlaySound("sound\\wav1607.wav"); });
}

void TThingManage::ForgeFailedNotice() { ShowForgeFailed(host_); }

void TThingManage::RevForgeDemolished(net::BodyReader &body)
{
	const std::uint8_t slot = body.U8(2);
	const std::uint8_t newForge = body.U8(3);
	if (slot < 1 || slot > TPlayerItems::kBagSlots) return;
	TThing &thing = lists_.Bag(slot);
	if (newForge == 0)
		host_.Notice("Demolished", 2000);
	else if (newForge >= 3 && newForge <= thing.ForgeLevel)
		ForgeFailedNotice();
	thing.ForgeLevel = newForge;
}

void TThingManage::ApplyBagRecords(net::BodyReader &body, bool keepHeld)
{
	const std::size_t records = RecordsOf(body, 33);
	for (int slot = 1; slot <= TPlayerItems::kBagSlots; ++slot) {
		TThing &thing = lists_.Bag(slot);
		const bool held
		    = thing.StallMark != 0 || lists_.SlotState(slot).OperationMark != 0 || CheckSlotLock(slot, false, 0) != 0;
		if (keepHeld && held && thing.Count > 0) continue;
		thing.Clear();
	}
	for (std::size_t r = 0; r < records; ++r) {
		const std::size_t at = 2 + r * 33;
		const std::uint8_t slot = body.U8(at);
		const std::uint16_t itemId = body.U16(at + 1);
		const std::uint8_t count = body.U8(at + 3);
		TItemInstance fields = ReadItemInstance(body, at + 4);
		fields.AttrH = body.U8(at + 31);
		fields.AttrG = body.U8(at + 32);
		if (slot < 1 || slot > TPlayerItems::kBagSlots) continue;
		TThing &thing = lists_.Bag(slot);
		// A kept slot takes the record's pieces on top of its own.
		thing.AddItem(items_, &host_, player_.BodyType(), itemId, count, fields);
	}
	lists_.RefreshCells();
}

void TThingManage::RevBagList(net::BodyReader &body)
{
	ApplyBagRecords(body, true);
	lists_.BagReceived = true;
}

void TThingManage::RevBagReplace(net::BodyReader &body) { ApplyBagRecords(body, false); }

void TThingManage::RevMoveItem(net::BodyReader &body)
{
	const std::uint8_t from = body.U8(2);
	const std::uint8_t count = body.U8(3);
	const std::uint8_t to = body.U8(4);
	lists_.MoveBagItem(from, count, to);
	RefreshUtensilBuyWindow();
	QuerySlot = 0;
}

void TThingManage::RevSwapItems(net::BodyReader &body)
{
	const std::uint8_t a = body.U8(2);
	const std::uint8_t b = body.U8(3);
	lists_.SwapBagItems(a, b);
	host_.RebuildItemPopUp();
	lists_.AutoUsePending = false;
	RefreshUtensilBuyWindow();
	QuerySlot = 0;
}

void TThingManage::RevItemRemoved(net::BodyReader &body)
{
	const std::uint16_t itemId = body.U16(2);
	const std::uint8_t show = body.U8(4);
	if (show == 1) host_.Notice(Name(itemId) + " removed", 1200);
}

void TThingManage::RevObtainItems(net::BodyReader &body)
{
	const std::size_t records = RecordsOf(body, 4);
	std::string text;
	for (std::size_t r = 0; r < records; ++r) {
		const std::size_t at = 2 + r * 4;
		const std::uint8_t slot = body.U8(at);
		const std::uint16_t itemId = body.U16(at + 1);
		const std::uint8_t count = body.U8(at + 3);
		if (slot >= 1 && slot <= TPlayerItems::kBagSlots)
			lists_.Bag(slot).AddItem(items_, &host_, player_.BodyType(), itemId, count, {});
		text += Name(itemId) + std::to_string(count) + "pcs " + " ";
	}
	// The searches (free cell, room at a cell) read this grid; the equipment window's frame
	// pass rebuilds only its own cells, so this one follows the bag here.
	lists_.RefreshCells();
	host_.Notice("Obtain " + text, 1200);
	host_.PlaySound("sound\\wav0152.wav");
}

void TThingManage::RevReissueTomorrow(net::BodyReader &body)
{
	const std::size_t records = RecordsOf(body, 3);
	std::string text;
	for (std::size_t r = 0; r < records; ++r) {
		const std::size_t at = 2 + r * 3;
		text += Name(body.U16(at)) + std::to_string(body.U8(at + 2)) + "pcs " + " ";
	}
	host_.Notice("Reissue tomorrow" + text, 2000);
}

void TThingManage::RevDamage(net::BodyReader &body)
{
	const std::uint8_t slot = body.U8(2);
	const std::uint8_t wear = body.U8(3);
	if (slot < 1 || slot > TPlayerItems::kBagSlots) return;
	TThing &thing = lists_.Bag(slot);
	if (thing.Count == 0) return;
	thing.Damage = std::min<std::uint8_t>(wear, 250);
	lists_.SlotState(slot).ShownWear = thing.Damage;
}

void TThingManage::RevForgeLevel(net::BodyReader &body)
{
	const std::uint8_t slot = body.U8(2);
	const std::uint8_t level = body.U8(3);
	if (slot < 1 || slot > TPlayerItems::kBagSlots || level > 10) return;
	lists_.Bag(slot).ForgeLevel = level;
}

void TThingManage::RevListLoad(TThingList list, net::BodyReader &body)
{
	const std::size_t records = RecordsOf(body, 7);
	for (std::size_t r = 0; r < records; ++r) {
		const std::size_t at = 2 + r * 7;
		const std::uint8_t slot = body.U8(at);
		const std::uint16_t itemId = body.U16(at + 1);
		const std::uint8_t count = body.U8(at + 3);
		TItemInstance fields;
		fields.Damage = body.U8(at + 4);
		fields.AttrA = body.U8(at + 5);
		fields.ForgeLevel = body.U8(at + 6);
		if (TThing *thing = lists_.List(list, slot))
			thing->AddItem(items_, &host_, player_.BodyType(), itemId, count, fields);
	}
}

void TThingManage::RevListAdd(TThingList list, net::BodyReader &body)
{
	// The warehouse's count is a byte; storage and consignment carry a word of at most 255.
	const bool byteCount = list == TThingList::Ware;
	const std::uint16_t itemId = body.U16(2);
	const int count = byteCount ? body.U8(4) : std::min<int>(body.U16(4), 255);
	const std::size_t at = byteCount ? 5 : 6;
	TItemInstance fields;
	fields.Damage = body.U8(at);
	fields.AttrA = body.U8(at + 1);
	fields.ForgeLevel = body.U8(at + 2);
	lists_.AddToList(list, itemId, count, fields);
}

void TThingManage::RevListClear(TThingList list, net::BodyReader &body)
{
	if (TThing *thing = lists_.List(list, body.U8(2))) thing->Clear();
}

} // namespace orvel
