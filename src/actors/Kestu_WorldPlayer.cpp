// The world player registry: records, their look-ups, and the player record of kinds 3
// and 4.
#include "actors/Kestu_WorldPlayer.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "actors/ActorWorld.h"
#include "data/TFItem.h"
#include "net/BodyReader.h"
#include "net/NetErrors.h"

namespace orvel {

// Starts out null, so users must test it before a look-up, as RevBouquetReceived does.
TWHumManage *WHumManage = nullptr;

namespace {

// Slot objects made with their position numbers.
template <std::size_t... I> std::array<TEquip, sizeof...(I)> NumberedSlots(std::index_sequence<I...>)
{
	// The pack expands to one TEquip per index: a size of 3 gives TEquip(0), TEquip(1), TEquip(2).
	return { TEquip(static_cast<std::uint8_t>(I))... };
}

constexpr bool IsSecondCareerJobNo(std::uint8_t job) { return job >= 7 && job <= 10; }

// Compares only the first two bytes, so "Ab12" matches "aB". Letters are folded by hand for A to Z
// alone, which leaves other byte values unchanged whatever the locale.
bool SameTagIgnoringCase(std::string_view name, std::string_view tag)
{
	if (name.size() < 2 || tag.size() < 2) return false;
	for (std::size_t i = 0; i < 2; ++i) {
		const auto a = static_cast<unsigned char>(name[i]);
		const auto b = static_cast<unsigned char>(tag[i]);
		const auto lower
		    = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; };
		if (lower(a) != lower(b)) return false;
	}
	return true;
}

// The wanted server of a tagged name ("[tg]name"), 0 when the tag names none.
int ServerOfTag(std::string_view tag, const ServerTagNames &servers)
{
	// The tag is resolved in two steps: first to a one-based entry in Names, then to the lowest
	// server number that refers to that entry. A match at Names[2] gives entry 3, and the server n
	// with NameIndexOfServer[n] equal to 3 is returned.
	int entry = 0;
	for (std::size_t k = 0; k < servers.Names.size(); ++k) {
		if (SameTagIgnoringCase(servers.Names[k], tag)) {
			entry = static_cast<int>(k) + 1;
			break;
		}
	}
	// Without this exit, a server whose name index is 0 would match a tag that was not found.
	if (entry == 0) return 0;
	for (std::size_t n = 1; n < servers.NameIndexOfServer.size() && n <= 99; ++n)
		if (servers.NameIndexOfServer[n] == entry) return static_cast<int>(n);
	return 0;
}

// Look item (id, look id): the shown item's kind decides the look slot, its colours tint
// the part of that slot, or the body's part when it is drawn over the body.
void StoreWorldLookItem(
    TWorldPlayer &p, std::uint16_t id, std::uint16_t lookId, const LookItemTables &tables, int localBodyType)
{
	// The shown id drives the kind, icon, style and colours, while the slot keeps both ids as
	// received.
	const std::uint16_t shown = LookIdWithItem(tables.items, p.BodyType, id, lookId);
	const std::uint8_t kind = tables.items ? tables.items->GetItemKind(shown) : 0;
	// Kinds above 6 have no look slot: the item is passed over, the record goes on.
	if (kind >= kLookSlotCount) return;
	// The kind is the index, so a later item of the same kind replaces the earlier one.
	TEquip &slot = p.LookSlots[kind];
	slot.ItemId = id;
	slot.ModelItemId = lookId;
	slot.Position = kind;
	slot.PicIndex = ItemIconPictureIndex(tables, shown, p.BodyType);
	// This is the one place that uses the local player's body type; the icon and colours go by the
	// record's own.
	const std::int8_t part
	    = WeaponStyleFor(tables.items, localBodyType, shown) == 2 ? std::int8_t { 2 } : static_cast<std::int8_t>(kind);
	// Colours are looked up for body types 1 to 4 only. For others the slot is already filled and
	// just the tinting is left out.
	if (p.BodyType < 1 || p.BodyType > 4) return;
	const auto codes = ItemLookCodes(tables.items, shown, p.BodyType);
	for (std::uint32_t mode = 1; mode <= 4; ++mode)
		SeparatePatt(p.Look, codes[mode - 1], mode, part);
}

} // namespace

TWorldPlayer::TWorldPlayer()
    : LookSlots(NumberedSlots(std::make_index_sequence<kLookSlotCount>()))
    , EquipSlots(NumberedSlots(std::make_index_sequence<kEquipSlotCount>()))
{
	Values.fill(kUnsetWorldValue);
}

// Returns false only for a value refused by its field's range. An unknown code changes nothing and
// still returns true.
bool TWorldPlayer::SetAttribute(std::uint8_t code, std::int32_t value)
{
	// A value that does not fit its field is refused, as a range error would; only the HP
	// (code 25) is clamped.
	const auto u16 = [value](std::uint16_t &field) {
		if (value < 0 || value > 65535) return false;
		field = static_cast<std::uint16_t>(value);
		return true;
	};
	const auto u8 = [value](std::uint8_t &field) {
		if (value < 0 || value > 255) return false;
		field = static_cast<std::uint8_t>(value);
		return true;
	};
	switch (code) {
	case 25:
		// Out of range values are pulled to the nearest limit: 70000 becomes 65535 and -5 becomes
		// 0.
		Attr25 = static_cast<std::uint16_t>(std::clamp<std::int32_t>(value, 0, 65535));
		return true;
	case 26:
		return u16(Attr26);
	case 29:
		return u16(Attr29);
	case 31:
		return u8(Job);
	case 33:
		return u16(Attr33);
	case 35:
		// The guild hears of the new level only once it has been accepted; a refused value leaves
		// both sides as they were.
		if (!u8(Level)) return false;
		ActorsWorld().GuildMemberLevel(Id, Level);
		return true;
	case 39:
		return u8(SecondCareer);
	case 48:
		return u16(Attr48);
	case 49:
		return u16(Attr49);
	case 55:
		Attr55 = value;
		return true;
	case 207:
		Attr207 = value;
		return true;
	case 208:
		Attr208 = value;
		return true;
	default:
		return true;
	}
}

// The read order is the message layout. The record is built in a local, so an exception part way
// leaves the registry untouched.
WorldPlayerRecord ReadWorldPlayerRecord(net::BodyReader &body, const LookItemTables &tables, int LocalBodyType)
{
	WorldPlayerRecord rec;
	TWorldPlayer &p = rec.Player;
	p.Id = body.ReadI32();
	// Needed before the item lists, whose icons and colours depend on it.
	p.BodyType = body.ReadU8();
	p.ProfileByte = body.ReadU8();
	p.Level = body.ReadU8();
	p.MapNumber = body.ReadU16();
	rec.X = body.ReadU16();
	rec.Y = body.ReadU16();
	p.PictureKind = body.ReadU8();
	p.HairNo = body.ReadU8();
	p.FigureNo = body.ReadU8();
	const std::int32_t code1 = body.ReadI32();
	const std::int32_t code2 = body.ReadI32();
	SeparateLookCodes(p.Look, code1, code2);

	for (std::size_t k = 1; k < kLookSlotCount; ++k) {
		p.LookSlots[k].ItemId = 0;
		p.LookSlots[k].ModelItemId = 0;
		p.LookSlots[k].PicIndex = -1;
	}
	const std::uint8_t looks = body.ReadU8();
	for (std::uint8_t i = 0; i < looks; ++i) {
		const std::uint16_t id = body.ReadU16();
		const std::uint16_t lookId = body.ReadU16();
		// An item whose kind has no slot has still had its 4 bytes read, so the next entry starts
		// at the right place.
		StoreWorldLookItem(p, id, lookId, tables, LocalBodyType);
	}

	for (std::size_t s = 1; s < kEquipSlotCount; ++s) {
		p.EquipSlots[s].ItemId = 0;
		p.EquipSlots[s].PicIndex = -1;
	}
	const std::uint8_t equips = body.ReadU8();
	for (std::uint8_t i = 0; i < equips; ++i) {
		const std::uint16_t id = body.ReadU16();
		const std::uint8_t slot = body.ReadU8();
		// A slot past the last one would write outside the record: the message is refused.
		if (slot >= kEquipSlotCount) throw net::RangeError("equipment slot out of range");
		TEquip &s = p.EquipSlots[slot];
		s.ItemId = id;
		// Position takes the item's kind here, replacing the slot number given at construction, or
		// 0 without an item table.
		s.Position = tables.items ? tables.items->GetItemKind(id) : 0;
		s.PicIndex = ItemIconPictureIndex(tables, id, p.BodyType);
	}

	p.ArenaNumber = body.ReadU16();
	p.ArenaRank = body.ReadU8();
	p.StateByte = body.ReadU8();
	p.ArenaFlag = body.ReadU8();
	p.Job = body.ReadU8();
	// Not sent but derived from the job: job 8 gives 1, job 6 gives 0.
	p.SecondCareer = IsSecondCareerJobNo(p.Job) ? 1 : 0;
	p.JobExtra = body.ReadU8();
	p.Name = CutBig5(body.ReadStr8(), kWorldNameBytes);
	p.LabelText = CutBig5(body.ReadStr8(), kWorldLabelBytes);
	// Read and dropped so that the values after it line up.
	body.ReadU8();
	p.ValueA = body.ReadI32();
	p.ValueB = body.ReadI32();
	// The last field must be whole: a record cut anywhere before its end is not stored.
	if (body.Remaining() < 4) throw net::RangeError("player record cut short");
	p.ValueC = body.ReadU32();
	return rec;
}

TWHumManage::TWHumManage() = default;
TWHumManage::~TWHumManage() = default;

// Slots count from 1, which frees 0 to mean that the id is not held.
int TWHumManage::IndexOfId(std::int32_t Id) const
{
	const auto at = slotOfId_.find(Id);
	return at != slotOfId_.end() ? at->second : 0;
}

// A known id gets its present slot back, so one id can't occupy two. Otherwise the lowest empty
// slot is chosen, or 0 when all are taken.
int TWHumManage::SlotForId(std::int32_t Id) const
{
	if (const int s = IndexOfId(Id); s != 0) return s;
	for (int s = 1; s <= kWorldPlayerSlots; ++s)
		if (!slots_[static_cast<std::size_t>(s)]) return s;
	return 0;
}

// Refusing slot 0 lets FindById pass on a failed look-up and get null. The registry keeps
// ownership, and the pointer dies when the slot is replaced or removed.
TWorldPlayer *TWHumManage::At(int slot) const
{
	if (slot < 1 || slot > kWorldPlayerSlots) return nullptr;
	return slots_[static_cast<std::size_t>(slot)].get();
}

TWorldPlayer *TWHumManage::FindById(std::int32_t Id) const { return At(IndexOfId(Id)); }

std::string TWHumManage::NameOfId(std::int32_t Id) const
{
	const TWorldPlayer *p = FindById(Id);
	return p ? p->Name : std::string();
}

int TWHumManage::IndexOfName(std::string_view Name, const ServerTagNames &servers) const
{
	std::string_view base = Name;
	int wanted = 0;
	// In cross-server mode "[tg]Name" splits into the tag "tg" and the base "Name", and both name
	// and server must match. A name without a closing bracket finds nobody.
	if (servers.CrossServer) {
		const std::size_t close = Name.find(']');
		if (close == std::string_view::npos) return 0;
		const std::size_t open = Name.find('[');
		const std::string_view tag = open == std::string_view::npos ? std::string_view {} : Name.substr(open + 1, 2);
		base = Name.substr(close + 1);
		wanted = ServerOfTag(tag, servers);
	}
	for (int s = 1; s <= kWorldPlayerSlots; ++s) {
		const TWorldPlayer *p = At(s);
		if (p == nullptr || p->Name != base) continue;
		if (!servers.CrossServer || p->ServerNumber == wanted) return s;
	}
	return 0;
}

TWorldPlayer *TWHumManage::FindByName(std::string_view Name, const ServerTagNames &servers) const
{
	return At(IndexOfName(Name, servers));
}

// Returns null when the registry is full. Storing a known id destroys its old record and leaves
// Count unchanged, so pointers to the old record must not be kept.
TWorldPlayer *TWHumManage::Store(TWorldPlayer record)
{
	const int s = SlotForId(record.Id);
	if (s == 0) return nullptr;
	auto &slot = slots_[static_cast<std::size_t>(s)];
	if (!slot) ++Count;
	slot = std::make_unique<TWorldPlayer>(std::move(record));
	slotOfId_[slot->Id] = s;
	return slot.get();
}

void TWHumManage::Remove(std::int32_t Id)
{
	const int s = IndexOfId(Id);
	if (s == 0) return;
	--Count;
	slots_[static_cast<std::size_t>(s)].reset();
	slotOfId_.erase(Id);
}

void TWHumManage::Clear()
{
	for (int s = 1; s <= kWorldPlayerSlots; ++s)
		slots_[static_cast<std::size_t>(s)].reset();
	slotOfId_.clear();
}

void TWHumManage::SetMapOfId(std::int32_t Id, std::uint16_t Map)
{
	if (TWorldPlayer *p = FindById(Id)) p->MapNumber = Map;
}

} // namespace orvel
