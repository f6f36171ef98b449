// The house messages of kind 62: placing, moving, storing and removing pieces, the house
// load, decoration, doorplates, goods, eggs, cupboards, beds, the garage, music and leases.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "base/DamagedSave.h"
#include "data/TFItem.h"
#include "items/ItemHost.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_PillarManage.h"
#include "items/Kestu_UtensilManage.h"
#include "items/UtensilHost.h"
#include "net/BodyReader.h"
#include "platform/Clock.h"
#include "ui/Jarvo_UI_TextBytes.h"

namespace orvel {

namespace {

// One entry of the house load: a two-byte furniture number, then the record.
constexpr std::size_t kPlacedEntry = 2 + rPlacedFurnitureRec::kSize;

std::string Cut(std::string text, std::size_t n)
{
	// Only ever shortens. Calling resize on a shorter text would pad it with zero characters. The
	// length counts bytes.
	if (text.size() > n) text.resize(n);
	return text;
}

rPlacedFurnitureRec RecordAt(const net::BodyReader &body, std::size_t offset)
{
	return rPlacedFurnitureRec::From(body.Text(offset, rPlacedFurnitureRec::kSize));
}

// "hh:mm:ss" of a date-time.
std::string ClockText(double dateTime)
{
	// A value that is no valid date falls back to default parts, so there is still a text to show.
	const platform::DateParts d = platform::CalendarDate(dateTime).value_or(platform::DateParts {});
	char text[16];
	std::snprintf(text, sizeof text, "%02d:%02d:%02d", d.hour, d.minute, d.second);
	return text;
}

} // namespace

void TUtensilManage::RevUtensilMessage(net::BodyReader &body)
{
	const std::uint8_t sub = body.SubCode();
	switch (sub) {
	case 1: {
		const std::uint16_t number = body.U16(2);
		const rPlacedFurnitureRec record = RecordAt(body, 4);
		// An item without a record is dropped before it can take up a slot.
		if (ItemRecord(record.ItemId()) == nullptr) return;
		// Slot 0 means the piece was not added, so there is nothing to lay out.
		if (const std::uint16_t slot = AddUtensil(record, number, 0)) LayoutUtensil(slot);
		MaterialsRefresh();
		return;
	}
	case 2:
		RemoveUtensil(body.U16(2));
		RetainedListRefresh();
		MaterialsRefresh();
		return;
	case 3: {
		const std::uint16_t number = body.U16(2);
		if (number < 1 || number > kSlots) return;
		// This is a copy: MoveUtensil receives the new cell and facing in it while the stored
		// record still holds the old ones.
		rPlacedFurnitureRec record = furniture_->Record(number);
		record.SetCell(body.I32(4), body.I32(8), body.I32(12));
		record.SetFacing(body.U8(16));
		MoveUtensil(number, record);
		// The slot is read after the move, and a number without a standing piece has none to lay
		// out.
		if (NumberToIndex[number] != 0) LayoutUtensil(NumberToIndex[number]);
		return;
	}
	case 4:
		RevHouseLoaded(body);
		return;
	case 5: {
		const std::uint16_t number = body.U16(2);
		const std::uint16_t itemId = body.U16(4);
		const std::uint16_t container = body.U16(6);
		if (number < 1 || number > kSlots) return;
		rPlacedFurnitureRec record;
		record.SetItemId(itemId);
		// The new piece is linked to its container only when AddFurniture answers 0.
		if (furniture_->AddFurniture(number, record, true) == 0) furniture_->LinkFurniture(number, container);
		MaterialsRefresh();
		return;
	}
	case 14:
	case 15: {
		const std::uint16_t itemId = body.U16(2);
		// A body without the area byte names area 0.
		const std::uint8_t place = body.Length() > 4 ? body.U8(4) : 0;
		if (sub == 14)
			SetFloorItem(itemId, place);
		else
			SetWallItem(itemId, place);
		return;
	}
	case 16:
		RevStoreUtensil(body);
		RetainedListRefresh();
		return;
	case 17:
		RevTakeOutUtensil(body);
		RetainedListRefresh();
		return;
	// Taken and ignored here, so that it does not reach the storage messages through the default
	// case.
	case 18:
		return;
	case 45: {
		house_.SetDoorplate(body.I32(2), {});
		return;
	}
	case 46: {
		std::size_t at = 2;
		// The limit of 1000 entries bounds the loop whatever the body holds.
		for (int entry = 0; entry < 1000; ++entry) {
			const std::int32_t id = body.I32(at);
			const std::uint8_t length = body.U8(at + 4);
			// At most 14 bytes, a two-byte character kept whole.
			const std::string_view whole = body.Text(at + 5, length);
			const std::string text(whole.substr(0, static_cast<std::size_t>(uitext::WrapCutLength(whole, 14))));
			// An id that names nobody ends the list.
			if (!house_.SetDoorplate(id, text)) return;
			// Advances by the full received length, not the shortened one, or the next id would be
			// read from the middle of a name. An entry at 2 with a name of 6 bytes puts the next
			// at 13.
			at += 5u + length;
			if (body.Length() <= at + 1) return;
		}
		return;
	}
	case 49: {
		const std::uint16_t slot = IndexOfId(body.U8(2));
		const std::string name = ItemName(static_cast<std::uint16_t>(Utensil(slot).ItemId));
		// The cut covers the whole sentence: a name of 20 bytes plus the 12 of the ending makes
		// 32, so the last two characters are lost.
		host_.Notice(Cut(name + " got broken!", 30), 3000);
		return;
	}
	case 52:
		RevHouseInventoryAdd(body);
		return;
	case 53:
		// Byte 2 is an inner code that picks the handler; the handlers read their own fields from
		// byte 3 on.
		if (body.U8(2) == 1)
			RevMachineStage(body);
		else if (body.U8(2) == 2)
			RevHouseThingKinds(body);
		return;
	case 56:
		RevLeaseMessage(body);
		return;
	case 59:
		RevMusicCentre(body);
		return;
	case 60:
		if (body.U8(2) == 1)
			RevRingUtensil(body);
		else if (body.U8(2) == 2)
			host_.Notice("Orvo Time " + ClockText(body.F64(3)), 2000);
		return;
	case 61: {
		// The slot is used as it stands; one outside the slots is ignored.
		const std::uint16_t slot = body.U16(2);
		if (slot >= 1 && slot <= kSlots) Utensil(slot).AnimState = 1;
		return;
	}
	case 62:
		if (body.U8(2) == 1) RevKnockUtensil(body);
		return;
	case 63:
	case 64:
		house_.HouseWindowPart(sub, body.Payload());
		return;
	case 65:
		RevSwitchUtensil(body);
		return;
	default:
		// Codes not handled above belong to goods, the item finder and stored pieces.
		RevStorageMessage(sub, body);
		return;
	}
}

// Replaces the whole house. Goods, entries, slots, pillars and records are emptied first, then the
// floor rectangles are set, the pieces added, the stacks marked and the layout done. Each step
// relies on the one before, so the order matters.
void TUtensilManage::RevHouseLoaded(net::BodyReader &body)
{
	const auto emptyAll = [](auto &list) {
		// The goods objects are emptied in place and stay allocated. Entry 0 is skipped.
		for (std::size_t g = 1; g < list.size(); ++g) {
			list[g]->Clear();
			list[g]->Count = 0;
			list[g]->Price = 0;
			list[g]->SellerSlot = 0;
		}
	};
	emptyAll(SaleGoods);
	emptyAll(CounterGoods);
	emptyAll(MachineGoods);
	MachineEntries = {};
	PendingConfirm = 0;
	ResetHouse();
	if (pillars_ != nullptr) pillars_->ClearAll();
	furniture_->ClearAll();
	HouseLayouts = { 1, 1, 6, 7 };
	for (const int area : { 0, 1, 5, 6 })
		furniture_->SetFloorRect(GetHouseAreaRect(HouseLayoutOf(area)), area);
	// Vending machine entries that arrive later are accepted only if they name this owner.
	OwnerId = body.I32(2);
	if (OwnHouse()) {
		player_.OwnHouse = {};
		player_.OwnHouseCount = 0;
	}
	// Two leading bytes and the four of the owner come before the entries. The length test keeps
	// the unsigned subtraction from wrapping, and a trailing partial entry is ignored.
	const std::size_t count = body.Length() >= 6 ? (body.Length() - 6) / kPlacedEntry : 0;
	for (std::size_t i = 0; i < count; ++i) {
		const std::size_t at = 6 + i * kPlacedEntry;
		AddUtensil(RecordAt(body, at + 2), body.U16(at), 0);
	}
	// A second pass, because a piece may arrive before the one it stands on. For items with flag
	// 2, the grid's layer 1 gives the number of the piece underneath, which is then marked as
	// carrying something.
	for (int slot = 1; slot <= kSlots; ++slot) {
		const TGdUtensil &u = Utensil(slot);
		const rItemRec *item = ItemRecord(static_cast<std::uint16_t>(u.ItemId));
		if (item == nullptr || (item->FurnitureFlags & 2) == 0) continue;
		const rPlacedFurnitureRec &r = furniture_->Record(u.FurnitureNo);
		const std::uint8_t under = furniture_->GetGridCell(r.X(), r.Y(), 1, r.Floor());
		if (under >= 1 && under <= kSlots && NumberToIndex[under] != 0) Utensil(NumberToIndex[under]).StackCount = 1;
	}
	if (house_.InHouseMap() && IsOrdinaryArea(house_.HouseArea())) {
		RelayoutAll();
		RetainedListRefresh();
	}
	// Must follow the loop over the areas above, since it replaces the rectangle that loop gave to
	// floor 5.
	if (house_.HouseArea() == 5) SetupMobileFloor();
}

// Floor 5's set-up, for the house messages and the furniture adjustment window: only the
// front room is furnishable until the server opens more, on its own background.
void TUtensilManage::SetupMobileFloor()
{
	furniture_->SetFloorRect(GetHouseAreaRect(4), 5);
	house_.SetMapBackground(10191);
}

void TUtensilManage::RevStoreUtensil(net::BodyReader &body)
{
	const std::uint16_t n = body.U16(2);
	const std::uint8_t flag = body.U8(4);
	if (n > kSlots) return;
	rPlacedFurnitureRec &r = furniture_->Record(n);
	// A repeated message finds the flag already set and stops, so PlacedCount is not lowered
	// twice.
	if (n == 0 || r.ItemId() == 0 || r.Stored() == flag) return;
	// The footprint has to be cleared while the record still holds its cell; after SetCell(0, 0,
	// 0) the place it covered is lost.
	if (r.Stored() == 0) furniture_->MarkFootprint(r, 0, house_.HouseArea());
	r.SetCell(0, 0, 0);
	r.SetStored(flag);
	// The slot is looked up before NumberToIndex is cleared, since the number no longer leads to
	// it afterwards.
	if (const std::uint16_t slot = IndexOfId(n)) {
		NumberToIndex[n] = 0;
		Utensil(slot).Clear();
		if (PlacedCount > 0) --PlacedCount;
	}
}

// Stands a stored piece up again: its record is copied and edited, the number removed and added
// anew, and the goods links rebuilt from the lists that outlived the storing.
void TUtensilManage::RevTakeOutUtensil(net::BodyReader &body)
{
	const std::uint16_t n = body.U16(2);
	if (n < 1 || n > kSlots) return;
	rPlacedFurnitureRec record = furniture_->Record(n);
	record.SetCell(body.I32(4), body.I32(8), body.I32(12));
	record.SetFacing(body.U8(16));
	record.SetFloor(body.U8(17));
	record.SetStored(0);
	RemoveUtensil(n);
	const std::uint16_t slot = AddUtensil(record, n, 0);
	if (slot == 0) return;
	TGdUtensil &u = Utensil(slot);
	std::fill(u.Goods.begin() + 1, u.Goods.begin() + 6, 0);
	const auto id = static_cast<std::uint16_t>(u.ItemId);
	// Goods holds an index into one of the goods lists, not an item id. Positions outside 1 to 10
	// are dropped.
	const auto link = [&u](std::uint8_t position, std::size_t g) {
		if (position >= 1 && position <= 10) u.Goods[position] = static_cast<std::uint8_t>(g);
	};
	if (items_ != nullptr) {
		// The piece's grades tell which list its indices refer to: N 1 means sale goods, N 3
		// machine goods, any O counter goods and any M the cupboard. Entries with item 0 are free
		// and are passed over.
		if (items_->GetSubKindNGrade(id) == 1)
			for (std::size_t g = 1; g < SaleGoods.size(); ++g) {
				if (SaleGoods[g]->ItemId == 0 || SaleGoods[g]->FurnitureNo != n) continue;
				link(SaleGoods[g]->Position, g);
				LayoutGoods(u, *SaleGoods[g], false);
			}
		if (items_->GetSubKindNGrade(id) == 3)
			for (std::size_t g = 1; g < MachineGoods.size(); ++g) {
				if (MachineGoods[g]->ItemId == 0 || MachineGoods[g]->FurnitureNo != n) continue;
				link(MachineGoods[g]->Position, g);
				LayoutGoods(u, *MachineGoods[g], true);
			}
		if (items_->GetSubKindOGrade(id) != 0)
			for (std::size_t g = 1; g < CounterGoods.size(); ++g)
				if (CounterGoods[g]->ItemId != 0 && CounterGoods[g]->FurnitureNo == n)
					link(CounterGoods[g]->Position, g);
		if (items_->GetSubKindMGrade(id) != 0)
			for (std::size_t s = 1; s < Cupboard.size(); ++s)
				if (Cupboard[s].FurnitureNo == n) link(Cupboard[s].Position, s);
	}
	RetainedListRefresh();
	LayoutUtensil(slot);
}

void TUtensilManage::RevHouseInventoryAdd(net::BodyReader &body)
{
	const std::uint16_t n = body.U16(2);
	const std::uint8_t flag = body.U8(4);
	const std::uint16_t itemId = body.U16(5);
	const std::uint8_t fill = body.U8(7);
	// The notice appears in every case, even when the number is out of range or the record is not
	// written below.
	host_.Notice(ItemName(itemId) + " " + "Added to House inventory", 1200);
	if (n > kSlots) return;
	rPlacedFurnitureRec &r = furniture_->Record(n);
	if (r.ItemId() != 0) {
		// A taken number is filled again only in the own house while the depot stands empty.
		if (!OwnHouse() || house_.FurnitureDepotInUse()) return;
		r = {};
		r.SetItemId(itemId);
		r.SetStored(flag);
		RetainedListRefresh();
	} else if (fill == 1) {
		// A free number is filled only when the message asks for it with a fill byte of 1.
		r = {};
		r.SetItemId(itemId);
		r.SetStored(flag);
		RetainedListRefresh();
	}
}

std::string MusicChoiceFile(std::int32_t playerId) { return "User\\" + std::to_string(playerId) + "MC.Txt"; }

void TUtensilManage::RevMusicCentre(net::BodyReader &body)
{
	if (body.Length() < 3) return;
	const std::uint8_t op = body.U8(2);
	const std::vector<std::string> tracks = house_.MusicTracks();
	const auto count = static_cast<std::int32_t>(tracks.size());
	// The index always names an entry of the list (0 none), so the next 62/61 reads its text.
	const auto inList = [count](std::int64_t track) { return track >= 0 && track <= count; };
	if (op == 1) {
		if (!house_.InHouseMap() || !IsOrdinaryArea(house_.HouseArea())) return;
		const std::int32_t track = body.I32(3);
		// With an empty list even entry 1 does not exist, so the fallback is 0.
		const std::int32_t first = inList(1) ? 1 : 0;
		player_.MusicTrack = inList(track) ? track : first;
		std::string name = body.Length() > 7 ? std::string(body.TextToEnd(7)) : "BGM0011";
		const double now = host_.Now() * 86400000.0;
		// Now counts days, so the product is in milliseconds. A second message within 1000 of them
		// has already changed MusicTrack but neither answers nor switches the music.
		if (now - LastMusicSwitch < 1000.0) return;
		LastMusicSwitch = now;
		if (track == 0) {
			player_.MusicTrack = 0;
			house_.MusicAnswered(0);
			host_.After(50, [this] { house_.StopMusic(); });
			return;
		}
		// The track plays from the music centre's own list, never from the received name.
		const auto lower = [](std::string s) {
			// The character is taken as unsigned because tolower is undefined for negative values
			// other than EOF.
			std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
			return s;
		};
		const auto found
		    = std::find_if(tracks.begin(), tracks.end(), [&](const std::string &t) { return lower(t) == lower(name); });
		std::string file;
		if (found != tracks.end()) {
			// The name outranks the number in the message: if it matches the third entry,
			// MusicTrack becomes 3 whatever was sent.
			player_.MusicTrack = static_cast<std::int32_t>(found - tracks.begin()) + 1;
			// When the sound file is missing, file stays empty; the delayed step then stops the
			// old music and starts nothing.
			if (house_.GameFileExists("sound\\" + *found + ".wav")) file = "sound\\" + *found + ".wav";
		} else {
			player_.MusicTrack = 1;
			file = "sound\\BGM0011.wav";
		}
		house_.MusicAnswered(player_.MusicTrack);
		// The file name is captured by value, since this function has returned by the time the
		// step runs.
		host_.After(50, [this, file] {
			house_.StopMusic();
			if (!file.empty()) house_.PlayMusic(file);
		});
	} else if (op == 2) {
		const std::string name = MusicChoiceFile(house_.PlayerId());
		const std::optional<std::string> text = house_.ReadGameFile(name);
		// The view points into text, so text must stay alive until parsing ends.
		const std::string_view line = text ? std::string_view(*text) : std::string_view {};
		std::size_t i = 0;
		while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
			++i;
		const bool negative = i < line.size() && line[i] == '-';
		if (negative) ++i;
		const std::size_t digits = i;
		std::int64_t track = 0;
		// Stopping once track reaches 100000 keeps it from overflowing: the largest possible value
		// is 999999. Of "1234567" only 123456 is read, which the list test below then judges.
		while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])) && track < 100000)
			track = track * 10 + (line[i++] - '0');
		if (i == digits) {
			// A missing file, or one holding no number, restores the first entry.
			player_.MusicTrack = inList(1) ? 1 : 0;
			// Only a file that exists is reported as damaged; a player who never saved a choice is
			// normal.
			if (text) base::LogDamagedSave(name, "no track number: took the first");
		} else if (negative || !inList(track)) {
			// A number outside the list names no text to send: nothing is sent, the track stays.
			base::LogDamagedSave(name,
			    "track " + std::string(negative ? "-" : "") + std::to_string(track)
			        + " is outside the list: sent nothing");
			return;
		} else {
			player_.MusicTrack = static_cast<std::int32_t>(track);
		}
		host_.Send(62, 61, 0);
	}
}

void TUtensilManage::RevLeaseMessage(net::BodyReader &body)
{
	const std::uint8_t op = body.U8(2);
	switch (op) {
	case 1: {
		const std::string name = ItemName(body.U16(3));
		host_.PlaySound("sound\\wav0152.wav");
		// The inner cut leaves 14 bytes for the name after "Leased", so a long name cannot push
		// the validity text off the line.
		host_.SystemLine(Cut(Cut("Leased" + name, 20) + ", valid 30 days", 34));
		host_.ChatLine("Furniture in House pickup", 0);
		return;
	}
	case 2:
		host_.SystemLine(Cut("Furniture has expired: " + ItemName(body.U16(3)), 37));
		return;
	case 3:
		host_.Notice("Funiture is full", 2000);
		return;
	case 4:
		host_.Notice("Same type in use", 2000);
		return;
	case 5: {
		const std::uint16_t item = TFItem::UtensilIdOfNo(body.U8(3));
		// 43200 minutes are 30 days, and the message gives the minutes already used. With 41700
		// used, 1500 remain, shown as "1Day 1hr 0min".
		const std::int32_t r = 43200 - body.I32(4);
		std::string line = Cut(Cut("Rented furniture:" + ItemName(item), 23) + " time remain ", 36);
		// The day part is left out below one full day. The times are added after the cut, so a
		// long item name cannot shorten them.
		if (r / 1440 > 0) line += std::to_string(r / 1440) + "Day ";
		line += std::to_string(r / 60 % 24) + "hr " + std::to_string(r % 60) + "min";
		host_.SystemLine(line);
		return;
	}
	default:
		return;
	}
}

} // namespace orvel
