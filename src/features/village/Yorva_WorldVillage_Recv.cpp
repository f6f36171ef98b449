// The world village manager's received kind 90: villages, land, armies, entry offers, the
// village lists and the NPC bases. A list ends at the last whole entry of its body.
#include <algorithm>

#include "features/village/WorldVillageHost.h"
#include "features/village/Yorva_StrategicMap.h"
#include "features/village/Yorva_Village.h"
#include "features/village/Yorva_WorldVillage.h"
#include "net/BodyReader.h"

namespace orvel {

namespace {

// Applies received kind-90 messages to the model and passes their effects on to the map and the
// host. ReceiveMessage picks a handler by sub-code; the handlers read fields at fixed offsets, the
// first at offset 2. Most numbers that serve as indexes pass a range check that lets 0 through,
// and the arrays keep an entry 0 for that case. Handlers that replace an owner also invalidate the
// owner look-up. Entry offers run through several messages: 90/20 or 90/17 fills a slot and sets
// MayEnter, then 90/18 opens the question for the lowest offered slot.
int Village(const net::BodyReader &B, std::size_t At)
{
	return static_cast<int>(net::CheckRange(B.U16(At), 0, kMaxVillages, "village"));
}

// Cell 0 passes and lands in the grid's unused row or column, which IsOnMap excludes, so it never
// marks a real cell.
int Cell(std::int64_t V) { return static_cast<int>(net::CheckRange(V, 0, kWorldCells, "cell")); }

int Base(std::int64_t V) { return static_cast<int>(net::CheckRange(V, 0, kNpcBases, "base")); }

// Slot 0 passes as "no slot"; handlers that use the result as a real army slot test for it
// themselves.
int ArmySlotOf(std::int64_t V) { return static_cast<int>(net::CheckRange(V, 0, 3, "slot")); }

// How many entries of Size bytes from At the body holds whole, at most Count.
std::int64_t WholeEntries(const net::BodyReader &B, std::size_t At, std::int64_t Count, std::size_t Size)
{
	// The length test comes first because the subtraction is unsigned and would wrap for a body
	// that ends before At. With 33 bytes, At 4 and Size 14, the remaining 29 bytes hold 2 whole
	// entries, so a count of 5 becomes 2.
	if (Count <= 0 || B.Length() <= At) return 0;
	return std::min<std::int64_t>(Count, static_cast<std::int64_t>((B.Length() - At) / Size));
}

} // namespace

const std::initializer_list<std::uint8_t> &TWorldVillageManage::Subs()
{
	// Static, so the list and the array behind it stay valid for callers that keep the reference.
	// Each code here has a case in ReceiveMessage except 6, which falls to the default; keep the
	// two in step.
	static const std::initializer_list<std::uint8_t> subs { 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
		19, 20, 21, 22, 23, 24, 25, 30, 40, 41, 42, 43, 45, 46, 47, 48, 49, 57, 99, 100, 101, 102, 103, 104, 105, 106,
		107, 108, 109, 110, 111, 112, 113 };
	return subs;
}

void TWorldVillageManage::ReceiveMessage(net::BodyReader &B)
{
	const std::uint8_t sub = B.SubCode();
	switch (sub) {
	case 1: return OnVillageList(B, true);
	case 113: return OnVillageList(B, false);
	case 99: return OnVillagesRemoved(B);
	case 10: return OnNpcBaseList(B);
	case 11: return OnNpcBaseState(B);
	case 14: return OnNpcBaseMark(B);
	case 2:
	case 100: return OnFounded(B);
	case 3:
	case 101: return OnDestroyed(B);
	case 19: return SetBuiltByOwner(B.I32(2), 1);
	case 21: return OnStats(B);
	case 23: return OnRuined(B);
	case 24: return OnGuild(B, false);
	case 25: return OnGuild(B, true);
	case 30: return OnBattlePlaces(B.U8(2));
	// The raw bytes need no check here, because AskBuildCity and AskColonize reject cells off the
	// map themselves.
	case 40: return AskBuildCity(B.U8(2), B.U8(3));
	case 46: return AskColonize(B.U8(2), B.U8(3));
	case 41: return OnReservationList(B);
	case 42: return OnReservation(B);
	case 43: return OnReservationCleared(B);
	case 45: return OnLandResult(B.U8(2));
	case 47: return OnProtectionList(B);
	case 48: return OnProtection(B);
	case 49: return OnMoved(B, false);
	case 57: return OnMoved(B, true);
	case 111: return OnBasesStanding(B);
	case 112: return OnFortResult(B.U8(2));
	case 4: return OnArmyOut(B, false);
	case 15: return OnArmyOut(B, true);
	case 16:
	case 102:
	case 103:
	case 108: return OnAttacker(B, sub);
	case 104:
	case 107:
	case 110: return OnAttackersAt(B, sub);
	case 12:
	case 105:
	case 106: return OnMarks(B, sub);
	case 9: {
		// Village 0 is ignored, since it has no attackers on the map.
		const int v = Village(B, 2);
		if (v != 0 && map_ != nullptr) map_->ResetVillageAttackers(v);
		return;
	}
	case 13: return OnAttackerGone(B);
	case 22:
		if (map_ != nullptr) map_->ClearArmy(ArmySlotOf(B.U8(2)));
		return;
	case 5: return OnOrderResult(B.U8(2));
	case 20: return OnEntryOffer(B);
	case 17: return OnEntryResult(B);
	case 18: return OnLaunchQuestion(B);
	case 109: return OnRansom(B);
	default: return; // 6 has no visible effect
	}
}

// ---- Villages and land.

void TWorldVillageManage::OnFounded(net::BodyReader &B)
{
	const int v = Village(B, 2);
	const std::int32_t owner = B.I32(4);
	const int x = Cell(B.U16(8)), y = Cell(B.U16(10));
	Villages[v] = { static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), owner, B.U16(12) };
	// Has to follow the new owner's record; otherwise VillageOfOwner could go on returning a
	// cached 0 for a player who has just founded a city.
	OwnersChanged();
	OwnerNames[v] = std::string(B.Str8(14));
	CityGrid[x][y] = 1;
	Built[v] = 0;
	if (map_ != nullptr && v >= 1) map_->PlaceMarker(v);
	Protected[v] = 1;
	// VillageCount counts owned villages, so a record with owner 0 does not raise it.
	if (owner != 0 && VillageCount < kMaxVillages) ++VillageCount;
	if (host_ != nullptr && owner == host_->PlayerId()) {
		host_->CityFounded();
		if (map_ != nullptr && map_->Visible) map_->Hide();
		Say("City has been founded");
	}
}

void TWorldVillageManage::OnDestroyed(net::BodyReader &B)
{
	const int v = Village(B, 2);
	// A copy, not a reference: the position and owner are needed here, and ClearVillage blanks the
	// record at the end.
	const rWorldVillageRec rec = Villages[v];
	// The coordinates are limited to the grid's last index before use. An empty record has
	// position 0,0 and clears only the unused corner of the grid.
	CityGrid[std::min<int>(rec.X, kWorldCells)][std::min<int>(rec.Y, kWorldCells)] = 0;
	if (host_ != nullptr && rec.OwnerId == host_->PlayerId() && rec.OwnerId != 0) Say("City been destroyed");
	if (rec.OwnerId != 0 && VillageCount > 0) --VillageCount;
	ClearVillage(v);
}

void TWorldVillageManage::OnStats(net::BodyReader &B)
{
	const int v = Village(B, 2);
	Prosperity[v] = B.U16(4);
	Military[v] = B.U16(6);
	// Only the number changes, not the owner, so the owner look-up stays valid.
	Villages[v].InfoNumber = B.U16(8);
}

void TWorldVillageManage::OnGuild(net::BodyReader &B, bool Clear)
{
	const int v = Village(B, 2);
	// With Clear set, neither the id nor the name is read, so a 90/25 body needs only the village.
	GuildIds[v] = Clear ? 0 : B.U32(4);
	GuildNames[v] = Clear ? std::string() : std::string(B.Str8(8));
}

void TWorldVillageManage::OnProtectionList(net::BodyReader &B)
{
	// The list has no count or village numbers: the flag of village v stands at byte v + 1, so
	// village 1 is at offset 2 and village 2000 at offset 2001.
	for (int v = 1; v <= kMaxVillages; ++v)
		Protected[v] = B.Bool(static_cast<std::size_t>(v + 1)) ? 1 : 0;
}

void TWorldVillageManage::OnProtection(net::BodyReader &B)
{
	const int v = Village(B, 2);
	const std::uint8_t flag = B.U8(4);
	// Flags other than 0 and 1 leave the stored protection as it was.
	if (flag <= 1) Protected[v] = flag;
}

void TWorldVillageManage::OnMoved(net::BodyReader &B, bool ByItem)
{
	const std::int32_t owner = B.I32(2);
	const int v = Village(B, 6);
	const int x = Cell(B.U16(8)), y = Cell(B.U16(10));
	// Only 90/57 carries the byte at 12; the && keeps it from being read for 90/49. When it is
	// set, the old cell stays marked as occupied.
	const bool keepOld = ByItem && B.Bool(12);
	rWorldVillageRec &rec = Villages[v];
	// The old cell is released before the new one is marked. In the reverse order, a move to the
	// same cell would leave it marked free.
	if (!keepOld) CityGrid[std::min<int>(rec.X, kWorldCells)][std::min<int>(rec.Y, kWorldCells)] = 0;
	rec.X = static_cast<std::uint16_t>(x);
	rec.Y = static_cast<std::uint16_t>(y);
	CityGrid[x][y] = 1;
	if (map_ != nullptr && v >= 1) map_->VillageMarkers[v].SetCell(x, y);
	if (host_ != nullptr && owner == host_->PlayerId()) Say("City moved to new place");
}

void TWorldVillageManage::OnReservationList(net::BodyReader &B)
{
	// The list replaces all reservations, so cells it does not mention end up empty.
	for (auto &column : LandReservations)
		column.fill({});
	const int count = B.U16(2);
	std::size_t at = 4;
	for (int i = 0; i < count; ++i) {
		// An entry has 8 fixed bytes, the last being the name's length, followed by the name. The
		// first test makes sure that length byte exists before the second one reads it. A 5-byte
		// name makes the entry 13 bytes long.
		if (at + 8 > B.Length() || at + 8 + B.U8(at + 7) > B.Length()) break;
		const std::int32_t id = B.I32(at);
		const int x = B.U8(at + 4), y = B.U8(at + 5);
		const std::uint8_t kind = B.U8(at + 6);
		const std::string_view name = B.Str8(at + 7);
		// An off-map cell is ignored inside this call, and the walk still moves on to the next
		// entry.
		SetLandReservation(x, y, name, kind, id);
		at += 8 + name.size();
	}
}

void TWorldVillageManage::OnReservation(net::BodyReader &B)
{
	const int x = B.U8(6), y = B.U8(7);
	// The field order differs from the list's: the id is at 2, the cell at 6 and 7, the kind at 8
	// and the name at 9.
	if (IsOnMap(x, y)) SetLandReservation(x, y, B.Str8(9), B.U8(8), B.I32(2));
}

void TWorldVillageManage::OnReservationCleared(net::BodyReader &B)
{
	const int x = B.U8(2), y = B.U8(3);
	if (!IsOnMap(x, y)) return;
	// The reserver is compared before the record is blanked below; afterwards the player's own
	// reservation could no longer be recognised.
	if (host_ != nullptr && LandReservations[x][y].ReserverId == host_->PlayerId())
		Marks.HasReservation = Marks.ReservationX = Marks.ReservationY = 0;
	LandReservations[x][y] = {};
}

void TWorldVillageManage::OnLandResult(std::uint8_t Code)
{
	// Entry 0 is a filler so that the code indexes the table directly. A new text needs the upper
	// limit below raised as well.
	static constexpr const char *texts[] = { nullptr, "Reserved land expire", "Area reserved",
		"Reserve space for Fort LV up", "City has been robbed", "Server is busy", "Unavailable" };
	if (Code >= 1 && Code <= 6) Say(texts[Code]);
}

void TWorldVillageManage::OnBasesStanding(net::BodyReader &B)
{
	// The body is a bare run of base numbers up to its end, one byte each. Only the bases named
	// become unbroken; others keep their state, and numbers outside 1 to 10 are skipped.
	for (std::size_t at = 2; at < B.Length(); ++at) {
		const int base = B.U8(at);
		if (base < 1 || base > kNpcBases) continue;
		NpcBases[base].SetBroken(false);
		UpdateNpcBaseMarker(base);
	}
}

void TWorldVillageManage::OnFortResult(std::uint8_t Code)
{
	// Code 1 needs the host because its text starts with the host's name for building 100. Code 2
	// can go straight to Say, which makes its own host check.
	if (Code == 1 && host_ != nullptr) Say(CutCityText(host_->BuildingName(100) + "\xAA\x40\xAF\xC5\xA4\xA3\xB6\x7D\xA9\xF1", 24));
	if (Code == 2) Say("Send troops off");
}

void TWorldVillageManage::OnRuined(net::BodyReader &B)
{
	const std::string_view first = B.Str8(2);
	// The second string begins after the first one's length byte and text. With a 4-byte first
	// name, its length byte is at offset 7. The sentence then puts the second name before the
	// first.
	const std::string second(B.Str8(3 + first.size()));
	const std::string text = second + "'s City by " + std::string(first) + " ruined";
	Say(text);
	if (host_ != nullptr) host_->ChatLine(text);
}

void TWorldVillageManage::OnBattlePlaces(std::uint8_t Remaining)
{
	if (Remaining > 0)
		Say("Almost max players, slot remain:" + std::to_string(Remaining) + "Join the battle");
	else
		Say("Cant join, max number of players");
}

// ---- Armies and entry offers.
// The message fields go to the map's operations by name: 90/4 and 90/15 (Origin, Target,
// Kind, Slot, Count) to StartArmy (Origin, Target, Force = Count, Kind, Slot); 90/102, 90/103
// and 90/16 (Village, Target, Kind, Slot) to ShowAttacker (From = Village, Target, ToBase, Kind,
// Slot); 90/108 to ShowBaseAttacker (Base, Village = Target), always slot 1; the entries of
// 90/104 and 90/107 (Village, Target, X, Y, Slot, Kind) to ShowAttackerAt (From, Target, ToBase,
// Force = Kind, Slot, X, Y) and of 90/110 to ShowBaseAttackerAt (Base, Village, Slot, X, Y).

void TWorldVillageManage::OnArmyOut(net::BodyReader &B, bool ToBase)
{
	const int origin = Village(B, 2);
	// The same field is a base number (0 to 10) or a village number (0 to 2000) depending on
	// ToBase, so each form gets its own range check.
	const int target = ToBase ? Base(B.U16(4)) : Village(B, 4);
	const std::uint8_t kind = B.U8(6);
	const int slot = ArmySlotOf(B.U8(7));
	const std::uint8_t count = B.U8(8);
	if (ToBase) {
		if (kind == 9) Say("Attack the City");
		if (kind == 26) Say("Reinf. village");
	} else {
		if (kind == 9 || kind == 28) Say("Attack the City");
		if (kind == 26 || kind == 32) Say("Reinf. village");
	}
	// Slot 0 may still have shown a notice above, but no army is started for it.
	if (map_ != nullptr && slot != 0) map_->StartArmy(origin, target, count, kind, slot, ToBase);
}

void TWorldVillageManage::OnAttacker(net::BodyReader &B, std::uint8_t Sub)
{
	// Without a map the handler ends here, so the incoming notices of 90/102 are not shown either.
	if (map_ == nullptr) return;
	if (Sub == 108) {
		const int base = Base(B.U16(2));
		map_->ShowBaseAttacker(base, Village(B, 4));
		return;
	}
	const int from = Village(B, 2);
	if (Sub == 16) {
		const int base = Base(B.U16(4));
		// 90/16 has no kind field: its slot is at 6, where 90/102 and 90/103 have the kind, so 0
		// is passed as the kind.
		map_->ShowAttacker(from, base, true, 0, ArmySlotOf(B.U8(6)));
		return;
	}
	const int target = Village(B, 4);
	const std::uint8_t kind = B.U8(6);
	const int slot = ArmySlotOf(B.U8(7));
	// 90/102 and 90/103 share a layout and both show the attacker; only 90/102 adds a notice.
	if (Sub == 102) {
		if (kind == 9 || kind == 28) Say("Attack incoming");
		if (kind == 26 || kind == 32) Say("Reinf. approaching");
	}
	map_->ShowAttacker(from, target, false, kind, slot);
}

void TWorldVillageManage::OnAttackersAt(net::BodyReader &B, std::uint8_t Sub)
{
	// An entry is two 16-bit numbers, two 32-bit coordinates, a slot byte and a kind byte:
	// 2+2+4+4+1+1 = 14.
	const std::int64_t n = WholeEntries(B, 4, B.U16(2), 14);
	for (std::int64_t i = 0; i < n; ++i) {
		const std::size_t at = 4 + static_cast<std::size_t>(i) * 14;
		// The sub-code decides which number is a base: the first for 90/110, the second for
		// 90/107, neither for 90/104.
		const int first = Sub == 110 ? Base(B.U16(at)) : Village(B, at);
		const int target = Sub == 107 ? Base(B.U16(at + 2)) : Village(B, at + 2);
		const std::int32_t x = static_cast<std::int32_t>(net::CheckRange(B.I32(at + 4), 0, 65535, "x"));
		const std::int32_t y = static_cast<std::int32_t>(net::CheckRange(B.I32(at + 8), 0, 65535, "y"));
		const int slot = ArmySlotOf(B.U8(at + 12));
		const std::uint8_t kind = B.U8(at + 13);
		// Tested after all fields are read, so the range checks run for each entry even when there
		// is no map or the slot is 0.
		if (map_ == nullptr || slot == 0) continue;
		if (Sub == 110)
			map_->ShowBaseAttackerAt(first, target, slot, x, y);
		else
			map_->ShowAttackerAt(first, target, Sub == 107, kind, slot, x, y);
	}
}

void TWorldVillageManage::OnMarks(net::BodyReader &B, std::uint8_t Sub)
{
	if (map_ == nullptr) return;
	// The single form takes its flag from the body. The two list forms below carry only numbers,
	// villages for 90/105 and bases for 90/106, and set the flag to 1.
	if (Sub == 12) return map_->MarkVillage(Village(B, 2), B.U8(4));
	const std::int64_t n = WholeEntries(B, 4, B.U16(2), 2);
	for (std::int64_t i = 0; i < n; ++i) {
		const std::size_t at = 4 + static_cast<std::size_t>(i) * 2;
		if (Sub == 105)
			map_->MarkVillage(Village(B, at), 1);
		else
			map_->MarkNpcBase(Base(B.U16(at)), 1);
	}
}

void TWorldVillageManage::OnAttackerGone(net::BodyReader &B)
{
	const int v = Village(B, 2);
	const int slot = ArmySlotOf(B.U8(4));
	if (v == 0 || map_ == nullptr || slot == 0) return;
	// For a village that is not the player's, the attacker shown there in this slot is stopped.
	// For the player's own village, the player's army slot of that number is reset instead.
	if (host_ == nullptr || Villages[v].OwnerId != host_->PlayerId()) {
		map_->Attacker(v, slot).Stop();
		return;
	}
	ArmySlot &a = map_->Armies[slot];
	a.Stopped = 1;
	a.Active = a.Target = a.Mode = a.ToBase = 0;
	a.Timers = 0;
}

void TWorldVillageManage::OnOrderResult(std::uint8_t Code)
{
	struct Text {
		const char *text;
		std::int32_t ms;
	};
	// The code is the index, so the order of entries matters and unused codes (0, 17 and 25 to 30)
	// hold a null text to stay silent. Codes 11 to 15 show for one second, the others for two.
	static constexpr Text texts[35] = { { nullptr, 0 }, { "Can't attack, City destroyed", 2000 },
		{ "Fort hasn't reached LV2", 2000 }, { "Upgrade Fort to LV2", 2000 }, { "Target Fort is not LV2", 2000 },
		{ "Don't attack target", 2000 }, { "Target invulnerable", 2000 }, { "Castle protected from attack", 2000 },
		{ "Protected, can't attack", 2000 }, { "Offensive schedule is full", 2000 },
		{ "Can't attack other targets during attack", 2000 }, { "Qty not assigned", 1000 },
		{ "City not exist", 1000 }, { "Troops dispatched", 1000 }, { "Hades base destroyed", 1000 },
		{ "Too late to enter", 1000 }, { "Low food, decrease soldiers", 2000 }, { nullptr, 0 },
		{ "Can't defend diff. guild", 2000 }, { "Target City been destoyed", 2000 },
		{ "No Manifesto to enter personally.", 2000 }, { "Target City is protected", 2000 },
		{ "Protection is on!", 2000 }, { "Attack 1 City to 4 times/day", 2000 }, { "Have to be ally", 2000 },
		{ nullptr, 0 }, { nullptr, 0 }, { nullptr, 0 }, { nullptr, 0 }, { nullptr, 0 }, { nullptr, 0 },
		{ "Your IP is stolen", 2000 }, { "Reached max city robbery", 2000 }, { "Can't enter. Protection is on", 2000 },
		{ "Can't enter. Protection Medal is on", 2000 } };
	if (Code < 35 && texts[Code].text != nullptr) Say(texts[Code].text, texts[Code].ms);
}

void TWorldVillageManage::OnEntryOffer(net::BodyReader &B)
{
	const bool valid = B.Bool(2);
	if (valid) {
		// The slot must be 1 to 3 here, because the offer is stored under it and later named in
		// the launch question.
		const int slot = static_cast<int>(net::CheckRange(B.U8(3), 1, 3, "slot"));
		EntryKinds[slot] = B.U8(4);
		EntryForces[slot] = B.U8(5);
		const std::uint16_t target = B.U16(6);
		const bool npc = B.Bool(8);
		const bool notify = B.Bool(9);
		Marks.MayEnter = 1;
		if (map_ != nullptr) {
			ArmySlot &a = map_->Armies[slot];
			// The target is stored unchecked. AskLaunchEntry bounds it before looking up a village
			// name, and a base is told apart by ToBase.
			a.Target = target;
			a.ToBase = npc ? 1 : 0;
			a.EntryMark = 1;
			a.Active = 1;
		}
		if (notify) Say2("Enter City");
		return;
	}
	Marks.MayEnter = 1;
}

void TWorldVillageManage::OnEntryResult(net::BodyReader &B)
{
	const bool valid = B.Bool(2);
	const int slot = static_cast<int>(net::CheckRange(B.U8(3), 0, 3, "slot"));
	if (valid) {
		// A valid result for slot 0 changes nothing, not even MayEnter.
		if (slot == 0) return;
		// This message carries no target, so the one known from an earlier offer stays in use.
		EntryKinds[slot] = B.U8(4);
		EntryForces[slot] = B.U8(5);
		Marks.MayEnter = 1;
		if (map_ != nullptr) map_->Armies[slot].EntryMark = 1;
		if (B.Bool(6)) Say2("Enter City");
		return;
	}
	// The slot is cleared first so that the recomputed flag no longer depends on it; if another
	// slot is still marked, MayEnter stays 1.
	if (map_ != nullptr) map_->ClearArmy(slot);
	UpdateCanEnterFlag();
	Say2("Too late to enter");
}

void TWorldVillageManage::OnLaunchQuestion(net::BodyReader &B)
{
	if (Marks.MayEnter == 0) return Say2("Too late to enter");
	// Entries are two bytes with the slot first; the second byte is not read.
	const std::int64_t n = WholeEntries(B, 3, B.U8(2), 2);
	int lowest = 0;
	for (std::int64_t i = 0; i < n; ++i) {
		const int slot = B.U8(3 + static_cast<std::size_t>(i) * 2);
		// Slots outside 1 to 3 are skipped and the lowest of the rest wins, whatever their order.
		// Slots 3, 0 and 2 lead to a question about slot 2.
		if (slot >= 1 && slot <= 3 && (lowest == 0 || slot < lowest)) lowest = slot;
	}
	if (lowest != 0) AskLaunchEntry(lowest);
}

void TWorldVillageManage::OnRansom(net::BodyReader &B)
{
	const std::uint8_t mode = B.U8(2);
	const int base = Base(B.U8(3));
	// The NPC comes from the stored base record, so the base list has to arrive before the ransom.
	// NPC slot 3 gives id 14050; slots outside 1 to 10 give 0.
	const std::uint16_t npc = BaseNpcId(NpcBases[base].NpcSlot());
	const std::string name = host_ != nullptr ? host_->NpcName(npc) : std::string();
	if (mode == 1) {
		const std::int32_t gold = B.I32(4), ore = B.I32(8), food = B.I32(12);
		const std::string me = host_ != nullptr ? host_->PlayerName() : std::string();
		// "By order of", the NPC, "lord", the player, "hand over", "gold".
		std::string text = std::string("\xA5\xBB") + name + "\xA4\x6A\xA4\x48\xA9\x52\xA5\x4F" + me + "\xA5\xE6\xA5\x58"
		    + "\xB6\xC0\xAA\xF7" + "#R";
		text += std::to_string(gold) + "/#R" + "pcs " + "," + "Ore" + "#R" + std::to_string(ore) + "/#R" + "pcs " + ","
		    + "food" + "#R" + std::to_string(food) + "/#R" + "pcs " + "," + "We let you go!";
		// Set before the window opens, because SendRansomAnswer drops answers while it is 0. The
		// window's two callbacks send 1 and 2.
		Marks.RansomOpen = 1;
		if (host_ != nullptr)
			host_->ShowRansom(npc, text, [this] { SendRansomAnswer(1); }, [this] { SendRansomAnswer(2); });
	} else if (mode == 2) {
		if (host_ != nullptr) host_->HideRansom();
		// From here on, an answer from the closed window is ignored.
		Marks.RansomOpen = 0;
	} else if (mode == 3) {
		if (map_ != nullptr && base != 0) map_->ResetBaseAttackers(base);
	} else if (mode == 4) {
		Say2(name + "Going to to our City");
	}
}

// ---- The village lists and the NPC bases.

void TWorldVillageManage::OnVillageList(net::BodyReader &B, bool Whole)
{
	// 90/1 replaces the whole list, so positions, owners and the count start from empty. 90/113
	// skips this and writes its entries over the present ones.
	if (Whole) {
		for (int x = 1; x <= kWorldCells; ++x)
			for (int y = 1; y <= kWorldCells; ++y)
				CityGrid[x][y] = 0;
		Villages.fill({});
		OwnersChanged();
		VillageCount = 0;
	}
	const int count = B.U16(2);
	std::size_t at = 4;
	for (int i = 0; i < count; ++i) {
		// A whole entry: 14 bytes, the owner's name, its guild's, 7 bytes.
		if (at + 15 > B.Length()) break;
		// Each length byte is read only after a test that the body reaches it. The full entry is
		// 14 + 1 + n1 + 1 + n2 + 7 bytes, hence the 23 in the last test. An entry cut short ends
		// the list before anything of it is stored.
		const std::size_t n1 = B.U8(at + 14);
		if (at + 16 + n1 > B.Length()) break;
		const std::size_t n2 = B.U8(at + 15 + n1);
		if (at + 23 + n1 + n2 > B.Length()) break;
		const int v = Village(B, at);
		const std::int32_t owner = B.I32(at + 2);
		const int x = Cell(B.U16(at + 6)), y = Cell(B.U16(at + 8));
		Villages[v] = { static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), owner, B.U16(at + 10) };
		// Only raises a counter, so calling it for each entry is cheap; the villages are searched
		// again at the next look-up.
		OwnersChanged();
		Prosperity[v] = B.U16(at + 12);
		OwnerNames[v] = std::string(B.Str8(at + 14));
		GuildNames[v] = std::string(B.Str8(at + 15 + n1));
		// First byte after both names. With names of 4 and 6 bytes it is at + 26, and the next
		// entry starts at + 33.
		const std::size_t tail = at + 16 + n1 + n2;
		GuildIds[v] = B.U32(tail);
		Military[v] = B.U16(tail + 4);
		CityGrid[x][y] = 1;
		Built[v] = B.U8(tail + 6) != 0 ? 1 : 0;
		if (owner != 0) ++VillageCount;
		at = tail + 7;
	}
	// The markers are placed once, after all entries are stored, not once for each village.
	if (map_ != nullptr) map_->PlaceAllMarkers();
}

void TWorldVillageManage::OnVillagesRemoved(net::BodyReader &B)
{
	// The count is the server's; only the villages the body holds are read.
	const std::int64_t n = WholeEntries(B, 6, B.I32(2), 4);
	for (std::int64_t i = 0; i < n; ++i) {
		const int v = static_cast<int>(net::CheckRange(B.I32(6 + static_cast<std::size_t>(i) * 4), 0, kMaxVillages, "village"));
		// Copied because ClearVillage blanks the record below. A village listed twice is then
		// found without an owner, so VillageCount drops only once.
		const rWorldVillageRec rec = Villages[v];
		CityGrid[std::min<int>(rec.X, kWorldCells)][std::min<int>(rec.Y, kWorldCells)] = 0;
		if (rec.OwnerId != 0 && VillageCount > 0) --VillageCount;
		ClearVillage(v);
	}
}

void TWorldVillageManage::OnNpcBaseList(net::BodyReader &B)
{
	// Cleared before the count is checked, so a count of 0 or above 10 leaves no bases.
	ClearNpcBases();
	const int count = B.U8(2);
	if (count < 1 || count > kNpcBases) return;
	// Each entry is a base number byte followed by the 520-byte record, 521 bytes in all. Three
	// bases need 3 + 3 * 521 = 1566 bytes.
	const std::int64_t n = WholeEntries(B, 3, count, 1 + rNpcBaseRec::Size);
	for (std::int64_t i = 0; i < n; ++i) {
		const std::size_t at = 3 + static_cast<std::size_t>(i) * (1 + rNpcBaseRec::Size);
		// Base 0 is refused here, unlike in Base(), because the number chooses the record to fill.
		const int base = static_cast<int>(net::CheckRange(B.U8(at), 1, kNpcBases, "base"));
		const std::string_view block = B.Text(at + 1, rNpcBaseRec::Size);
		// WholeEntries has already made sure that the body holds all 520 bytes, which is exactly
		// the size of the target array.
		std::copy(block.begin(), block.end(), NpcBases[base].Bytes.begin());
		UpdateNpcBaseMarker(base);
	}
	NpcBaseCount = count;
}

void TWorldVillageManage::OnNpcBaseState(net::BodyReader &B)
{
	const int base = B.U8(2);
	if (base < 1 || base > kNpcBases) return;
	// The broken state picks the marker's picture, so the record has to change before the marker
	// is updated.
	NpcBases[base].SetBroken(B.U8(3) != 0);
	UpdateNpcBaseMarker(base);
}

void TWorldVillageManage::OnNpcBaseMark(net::BodyReader &B)
{
	const int base = Base(B.U8(2));
	// The flag travels as 16 bits, but its accepted range is 0 to 255.
	const int flag = static_cast<int>(net::CheckRange(B.U16(3), 0, 255, "flag"));
	if (map_ != nullptr) map_->MarkNpcBase(base, flag);
}

} // namespace orvel
