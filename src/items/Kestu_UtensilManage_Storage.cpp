// The utensil manager's storage messages (item model): the item finder, goods on sale
// furniture and counters, the vending machine, and what cupboards, beds, the garage and the
// display case hold.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "data/TFItem.h"
#include "items/ItemHost.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_UtensilManage.h"
#include "items/UtensilHost.h"
#include "net/BodyReader.h"

namespace orvel {

namespace {

// The bed's partner record: a stored block read with the body's codec (the block's byte
// o sits at reader offset o + 1, after a stand-in kind byte).
BedPartner ReadBedPartner(const rBedRec &bed)
{
	constexpr std::size_t kItemSize = 34;
	// The order of this table is the order of Attributes, not of the bytes: the third attribute is
	// read at 21, the fourth at 17.
	constexpr std::array<std::size_t, 7> kAttributeAt { 13, 15, 21, 17, 19, 25, 23 };
	const std::string_view bytes(reinterpret_cast<const char *>(bed.Partner.data()), bed.Partner.size());
	// The reader only looks into the bed's bytes, so the bed must not be cleared until the partner
	// has been built.
	const net::BodyReader r(0, bytes);
	const auto at = [](std::size_t offset) { return offset + 1; };
	const auto item = [&](std::size_t offset) {
		TEquip e;
		e.ItemId = r.U16(at(offset));
		e.Damage = r.U8(at(offset + 2));
		e.AttrA = r.U8(at(offset + 8));
		e.ForgeLevel = r.U8(at(offset + 9));
		e.SocketItemId = r.U16(at(offset + 10));
		e.ExpireTime = r.F64(at(offset + 12));
		e.PlusLevel = r.U8(at(offset + 20));
		e.AttrD = r.U8(at(offset + 21));
		e.ModelItemId = r.U16(at(offset + 22));
		return e;
	};
	BedPartner p;
	p.Id = r.U16(at(0));
	// The length byte is limited to 17, so a larger one cannot pull the fields after the name into
	// it.
	p.Name = std::string(r.Text(at(3), std::min<std::size_t>(r.U8(at(2)), 17)));
	for (std::size_t i = 0; i < kAttributeAt.size(); ++i)
		p.Attributes[i] = r.U16(at(kAttributeAt[i]));
	// k counts from 1, so the first look starts at 71 + 34 = 105, and the first equip below at 313
	// + 34 = 347.
	for (std::size_t k = 1; k <= p.Looks.size(); ++k)
		p.Looks[k - 1] = item(71 + kItemSize * k);
	for (std::size_t k = 1; k <= p.Equips.size(); ++k)
		p.Equips[k - 1] = item(313 + kItemSize * k);
	return p;
}

rStoredItemRec ItemAt(const net::BodyReader &body, std::size_t offset)
{
	return rStoredItemRec::From(body.Text(offset, rStoredItemRec::kSize));
}

// One entry of the item finder's list, the cell first when it carries one.
ItemFinderEntry FinderEntryAt(const net::BodyReader &body, std::size_t at, bool cellFirst)
{
	ItemFinderEntry e;
	// Stepping at past the cell lets both forms share the offsets below. An entry takes 28 bytes
	// without the cell and 29 with it, which is the stride RevItemFinder uses.
	if (cellFirst) e.Cell = body.U8(at++);
	e.ItemId = body.U16(at);
	e.Count = body.U8(at + 2);
	e.Damage = body.U8(at + 3);
	e.AttrA = body.U8(at + 4);
	e.ForgeLevel = body.U8(at + 5);
	e.AttrB = body.I32(at + 6);
	e.AttrC = body.U16(at + 10);
	e.SocketItemId = body.U16(at + 12);
	e.ExpireTime = body.F64(at + 14);
	e.PlusLevel = body.U8(at + 22);
	e.AttrD = body.U8(at + 23);
	e.ModelItemId = body.U16(at + 24);
	e.ContentItemId = body.U16(at + 26);
	return e;
}

} // namespace

// Null means that no piece with this number stands here; callers must test it or go through
// PieceGrade.
TGdUtensil *TUtensilManage::PieceOf(std::uint16_t FurnitureNo)
{
	const std::uint16_t slot = IndexOfId(FurnitureNo);
	return slot != 0 ? &Utensil(slot) : nullptr;
}

// A missing piece or item table gives grade 0. A caller that has seen a grade other than 0
// therefore knows that u is not null, and several cases below rely on this.
std::uint8_t TUtensilManage::PieceGrade(const TGdUtensil *u, char which) const
{
	if (u == nullptr || items_ == nullptr) return 0;
	const auto id = static_cast<std::uint16_t>(u->ItemId);
	switch (which) {
	case 'L':
		return items_->GetSubKindLGrade(id);
	case 'M':
		return items_->GetSubKindMGrade(id);
	case 'N':
		return items_->GetSubKindNGrade(id);
	default:
		return items_->GetSubKindOGrade(id);
	}
}

void TUtensilManage::NoteItemFinderFull() { player_.ItemFinderFull = house_.ItemFinderFilled() >= 25 ? 1 : 0; }

void TUtensilManage::MarkFurnitureSale(std::uint8_t slot, bool on)
{
	// Slots outside 1 to 50 are ignored, among them the 0 of goods that have no bag slot noted.
	if (bag_ != nullptr && slot >= 1 && slot <= 50) bag_->SlotState(slot).BusyMarks[kFurnitureSaleMark] = on;
}

// Only sorts the codes by group; the group handlers read the body. Codes of no group end in
// RevStoredPieces, which ignores those it does not know.
void TUtensilManage::RevStorageMessage(std::uint8_t sub, net::BodyReader &body)
{
	switch (sub) {
	case 7:
	case 10:
	case 11:
	case 12:
	case 13:
	case 50:
		return RevItemFinder(sub, body);
	case 21:
	case 22:
	case 24:
	case 25:
		return RevFurnitureSale(sub, body);
	case 31:
	case 32:
	case 33:
	case 34:
		return RevMachineGoods(sub, body);
	default:
		return RevStoredPieces(sub, body);
	}
}

// The item finder: its list, an entry added or taken, and its window.
void TUtensilManage::RevItemFinder(std::uint8_t sub, net::BodyReader &body)
{
	switch (sub) {
	case 7: {
		house_.ItemFinderClear();
		// Besides the entries there are two leading bytes and a closing two-byte number. A body of
		// 62 bytes gives (62 - 4) / 29 = 2 entries, and the number is read at 60.
		const std::size_t count = body.Length() >= 4 ? (body.Length() - 4) / 29 : 0;
		for (std::size_t i = 0; i < count; ++i)
			house_.ItemFinderAdd(FinderEntryAt(body, 2 + i * 29, true));
		ItemFinderNumber = body.U16(2 + count * 29);
		NoteItemFinderFull();
		return;
	}
	case 10:
	case 11: {
		ItemFinderEntry e;
		e.ItemId = body.U16(2);
		e.Count = body.U8(4);
		e.Damage = body.U8(5);
		e.AttrA = body.U8(6);
		e.ForgeLevel = body.U8(7);
		e.AttrB = body.I32(8);
		e.AttrC = body.U16(12);
		// Code 11 carries a cell at byte 14, which moves every later field one byte on.
		const std::size_t rest = sub == 11 ? 15 : 14;
		if (sub == 11) e.Cell = body.U8(14);
		e.SocketItemId = body.U16(rest);
		e.ExpireTime = body.F64(rest + 2);
		e.PlusLevel = body.U8(rest + 10);
		e.AttrD = body.U8(rest + 11);
		e.ModelItemId = body.U16(rest + 12);
		e.ContentItemId = body.U16(rest + 14);
		const bool notice = body.U8(rest + 16) == 1;
		// The entry is added whether or not a notice was asked for, so the call has to stand first
		// in the condition.
		if (house_.ItemFinderAdd(e) && notice)
			host_.Notice(
			    "[" + ItemName(e.ItemId) + "] " + std::to_string(e.Count) + " pcs " + "gone to Item Finder", 1500);
		NoteItemFinderFull();
		return;
	}
	case 12:
		// The item id is a full 16-bit word.
		house_.ItemFinderRemove(body.U16(2), body.U8(4));
		// Removing clears the mark without counting again.
		player_.ItemFinderFull = 0;
		return;
	case 13:
		house_.ItemFinderRemoveAt(body.U8(2), body.U8(3));
		player_.ItemFinderFull = 0;
		return;
	case 50:
		house_.ShowItemFinder();
		return;
	default:
		return;
	}
}

// Goods offered on sale furniture and counters, bought or taken back, and the sale notices.
void TUtensilManage::RevFurnitureSale(std::uint8_t sub, net::BodyReader &body)
{
	switch (sub) {
	case 21: {
		const std::int32_t seller = body.I32(2);
		const std::uint16_t g = body.U16(6);
		const std::uint16_t n = body.U16(8);
		const std::uint8_t p = body.U8(10);
		const std::uint8_t bagSlot = body.U8(11);
		const std::uint8_t count = body.U8(12);
		const std::int32_t price = body.I32(13);
		const rStoredItemRec item = ItemAt(body, 17);
		if (n < 1 || n > kSlots || items_ == nullptr) return;
		// The kind of furniture comes from the record, not from a standing piece, so counter goods
		// are kept even when their piece does not stand here.
		const std::uint16_t pieceItem = furniture_->Record(n).ItemId();
		TStallInFurItem *goods = nullptr;
		if (items_->GetSubKindNGrade(pieceItem) == 1) {
			if (g > 50) return;
			goods = SaleGoods[g].get();
			goods->ItemId = item.ItemId();
			goods->Price = price;
			goods->Count = count;
			goods->Item = item;
			// Sale goods are attached to the piece by this call; the counter branch fills in
			// number, position and link itself.
			PlaceGoodsOnFurniture(n, p, item, g);
		} else if (items_->GetSubKindOGrade(pieceItem) != 0) {
			if (g > 20) return;
			goods = CounterGoods[g].get();
			goods->ItemId = item.ItemId();
			goods->Price = price;
			goods->Count = count;
			goods->Item = item;
			goods->FurnitureNo = n;
			goods->GoodsNo = g;
			goods->Position = p;
			if (TGdUtensil *u = PieceOf(n); u != nullptr && p >= 1 && p <= 10)
				u->Goods[p] = static_cast<std::uint8_t>(g);
		}
		// The seller's own bag slot is marked as busy and remembered in the goods, so that the
		// message ending the sale can release the same slot.
		if (goods != nullptr && seller == house_.PlayerId()) {
			goods->SellerSlot = bagSlot;
			MarkFurnitureSale(bagSlot, true);
		}
		return;
	}
	case 22:
	case 24: {
		const std::int32_t seller = body.I32(2);
		const std::uint16_t g = body.U16(6);
		// Code 24 has an amount byte that code 22 lacks, so its furniture number sits one byte
		// later.
		const std::uint8_t amount = sub == 24 ? body.U8(8) : 0;
		const std::uint16_t n = body.U16(sub == 24 ? 9 : 8);
		TGdUtensil *u = PieceOf(n);
		TStallInFurItem *goods = nullptr;
		if (PieceGrade(u, 'N') == 1 && g <= 50)
			goods = SaleGoods[g].get();
		else if (PieceGrade(u, 'O') != 0 && g <= 20)
			goods = CounterGoods[g].get();
		if (goods == nullptr) return;
		// A partial sale only lowers the count: 10 with 3 sold leaves 7 and everything else stays.
		// An amount equal to or above the count goes on and empties the entry.
		if (sub == 24 && goods->Count > amount) {
			goods->Count = static_cast<std::uint8_t>(goods->Count - amount);
			return;
		}
		if (seller == house_.PlayerId()) {
			MarkFurnitureSale(goods->SellerSlot, false);
			goods->SellerSlot = 0;
		} else if (sub == 22 && house_.BuyWindowShows(n, goods->Position)) {
			host_.Notice("Player removed items", 2000);
			house_.HideBuyWindow();
		}
		if (TGdUtensil *on = PieceOf(sub == 22 ? goods->FurnitureNo : n);
		    on != nullptr && goods->Position >= 1 && goods->Position <= 10)
			on->Goods[goods->Position] = 0;
		goods->PicIndex = -1;
		// Item 0 marks the entry as free; RevTakeOutUtensil skips such entries when it rebuilds
		// links.
		goods->ItemId = 0;
		goods->Price = 0;
		goods->Count = 0;
		return;
	}
	case 25: {
		static constexpr std::array<const char *, 7> texts { "Machine sales has reached limit", "No eggs remaining",
			"Seller changed amount", "Machine suspended", "Cabinet is full", "Bed is full",
			"Garage is full, can't store" };
		const std::uint8_t code = body.U8(2);
		// Codes count from 1, so code 5 shows "Cabinet is full"; 0 and anything above 7 show
		// nothing.
		if (code >= 1 && code <= texts.size()) host_.Notice(texts[code - 1u], 2000);
		return;
	}
	default:
		return;
	}
}

// The vending machine's entries, price, sales and count.
void TUtensilManage::RevMachineGoods(std::uint8_t sub, net::BodyReader &body)
{
	switch (sub) {
	case 31: {
		if (!house_.InHouseMap() || !IsOrdinaryArea(house_.HouseArea())) return;
		const std::int32_t owner = body.I32(2);
		const std::uint16_t n = body.U16(6);
		const std::uint8_t p = body.U8(8);
		const std::uint16_t itemId = body.U16(9);
		const std::uint8_t count = body.U8(11);
		const std::uint8_t e = body.U8(12);
		const bool stacks = items_ != nullptr && items_->IsStackable(itemId);
		// An item that does not stack must come with a count of exactly 1. Without the item table
		// everything counts as not stacking.
		if (owner != OwnerId || n == 0 || p < 1 || p > 10 || itemId == 0 || count == 0 || (!stacks && count != 1)
		    || e > 60)
			return;
		// Stored even when the piece does not stand here; only the link on the piece depends on
		// it.
		MachineEntries[e] = { n, p, itemId, count, 0 };
		if (TGdUtensil *u = PieceOf(n)) u->Goods[p] = e;
		return;
	}
	case 32: {
		if (TGdUtensil *u = PieceOf(body.U16(2))) u->MachinePrice = body.I32(4);
		house_.HouseWindowPart(sub, body.Payload());
		return;
	}
	case 33: {
		if (!OwnHouse()) return;
		TGdUtensil *u = PieceOf(body.U16(2));
		const std::uint8_t p = body.U8(4);
		if (u == nullptr || p < 1 || p > 10) return;
		const std::uint8_t e = u->Goods[p];
		if (e > 60) return;
		rMachineEntry &entry = MachineEntries[e];
		// With a price set, one item is sold, so 4 become 3. With price 0 the whole entry is
		// emptied at once, whatever its count.
		if (u->MachinePrice > 0 && entry.Count > 0) --entry.Count;
		if (entry.Count == 0 || u->MachinePrice == 0) {
			u->Goods[p] = 0;
			entry = {};
		}
		return;
	}
	case 34:
		if (TGdUtensil *u = PieceOf(body.U16(2))) u->MachineCount = body.U8(4);
		return;
	default:
		return;
	}
}

// What cupboards, beds, the garage and the display case hold.
void TUtensilManage::RevStoredPieces(std::uint8_t sub, net::BodyReader &body)
{
	switch (sub) {
	case 41: {
		const std::uint16_t n = body.U16(2);
		const std::uint8_t p = body.U8(4);
		const std::uint8_t r = body.U8(5);
		TGdUtensil *u = PieceOf(n);
		if ((u != nullptr && PieceGrade(u, 'M') == 0) || r > 50 || p > 10) return;
		// An occupied place is refused, which also makes a repeated message harmless to the record
		// already there.
		if (u != nullptr && p >= 1 && u->Goods[p] != 0) return;
		// The number and position are kept with the item because RevTakeOutUtensil finds the
		// record through them when the piece stands up again.
		Cupboard[r] = { n, p, ItemAt(body, 6) };
		// A record for a piece that does not stand here is kept, but no window shows it.
		if (u == nullptr) return;
		if (p >= 1) u->Goods[p] = r;
		house_.HouseWindowPart(sub, body.Payload());
		return;
	}
	case 42: {
		TGdUtensil *u = PieceOf(body.U16(2));
		const std::uint8_t p = body.U8(4);
		const std::uint8_t r = body.U8(5);
		// A grade other than 0 also proves that u is not null, so it is used below without a test.
		if (PieceGrade(u, 'M') == 0 || r > 50 || p > 10) return;
		Cupboard[r] = {};
		u->Goods[p] = 0;
		house_.HouseWindowPart(sub, body.Payload());
		return;
	}
	case 43:
	case 44: {
		TGdUtensil *u = PieceOf(body.U16(2));
		const std::uint8_t p = body.U8(4);
		const std::uint8_t b = body.U8(5);
		// The L grade is also the number of places: a bed of grade 2 takes partners at 1 and 2
		// only.
		const std::uint8_t places = PieceGrade(u, 'L');
		if (places == 0 || p > places || p > 10 || b > 6) return;
		if (sub == 43) {
			if (p == 0 || u->Goods[p] != 0) return;
			rBedRec &bed = Beds[b];
			bed.FurnitureNo = u->FurnitureNo;
			bed.Place = p;
			// Zeroed before the copy, so a shorter block leaves no bytes of the previous partner
			// behind it.
			bed.Partner = {};
			const std::string_view partner = body.Text(6, rBedRec::kPartnerSize);
			std::copy(partner.begin(), partner.end(), bed.Partner.begin());
			u->Goods[p] = b;
		} else {
			if (p == 0 || u->Goods[p] == 0) return;
			const std::uint8_t q = body.U8(6);
			// Checked before anything changes, so a bad target leaves the partner in the bed.
			if (q < 1 || q > 10) return;
			// The partner is read out before the next line wipes the record it comes from.
			const BedPartner partner = ReadBedPartner(Beds[b]);
			Beds[b] = {};
			u->Goods[p] = 0;
			house_.PartnerLeavesBed(q, partner);
		}
		house_.HouseWindowPart(sub, body.Payload());
		return;
	}
	case 47: {
		const std::uint16_t n = body.U16(2);
		const std::uint8_t p = body.U8(4);
		const std::uint8_t r = body.U8(5);
		TGdUtensil *u = PieceOf(n);
		if ((u != nullptr && u->ItemId != 39069 && u->ItemId != 39001) || p > 4 || r > 4) return;
		// Kept even when the piece does not stand here; only the link on the piece is then left
		// out.
		GarageSlots[r] = { n, p, ItemAt(body, 6) };
		if (u != nullptr && p >= 1) u->Goods[p] = r;
		house_.HouseWindowPart(sub, body.Payload());
		return;
	}
	case 48: {
		TGdUtensil *u = PieceOf(body.U16(2));
		const std::uint8_t p = body.U8(4);
		const std::uint8_t r = body.U8(5);
		if (u == nullptr || u->ItemId != 39069 || p > 4 || r > 4) return;
		GarageSlots[r] = {};
		u->Goods[p] = 0;
		house_.HouseWindowPart(sub, body.Payload());
		return;
	}
	case 51:
	case 57:
	case 58:
		house_.HouseWindowPart(sub, body.Payload());
		return;
	case 54: {
		body.U8(2);
		bool garage = false;
		// The window opens only if some slot holds item 39069, so all slots are searched first.
		for (int i = 0; i <= kSlots; ++i)
			garage = garage || Utensil(i).ItemId == 39069;
		if (garage)
			house_.HouseWindowPart(sub, body.Payload());
		else
			host_.Notice("Display requires garage", 2000);
		return;
	}
	case 55: {
		const std::int32_t owner = body.I32(2);
		const std::uint16_t ownerItem = body.U16(6);
		const std::uint16_t n = body.U16(10);
		DisplayItem.ItemId = body.U16(12);
		PlaceDisplayItem(n, 0, rStoredItemRec {});
		// The displayed item is placed for everyone in the house; the owner alone gets the notice,
		// the window update and the note of the item used.
		if (owner == house_.PlayerId()) {
			DisplayItem.OwnerItem = ownerItem;
			DisplayItem.StandFlag = 1;
			host_.Notice(ownerItem != 0 ? "Placed on display" : "Displayed item removed ", 2000);
			house_.HouseWindowPart(sub, body.Payload());
		}
		return;
	}
	default:
		return;
	}
}

} // namespace orvel
