// The scene conversion.
#include "features/sceneevents/EventSceneConversion.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "features/events/Zello_EveStruct.h"
#include "platform/TextCodec.h"

namespace orvel {

namespace {

// Events a role, door or mine names: the head's first list.
void CopyEventNos(const TEveVender &in, std::array<std::uint8_t, 11> &nos, std::uint16_t &count)
{
	// The lists are counted from 1 in arrays of 11, so the cap of 10 keeps the last index in
	// bounds whatever count the file gives.
	count = std::min<std::uint8_t>(in.U, 10);
	for (std::size_t k = 1; k <= count; ++k)
		nos[k] = in.List1[k];
}

// A door or mine rectangle from its two corner cells (20-pixel cells counted from 1).
// A rectangle that would not fit a map (beyond a million cells) is a value that does not
// fit its field: the file is refused there.
void CellRect(TZone &z, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
	// The limit is tested before the arithmetic: the widest span, 2,000,001 cells of 20 pixels, is
	// 40,000,020 and still fits 32 bits.
	constexpr std::int64_t kMaxCell = 1000000;
	for (const std::int64_t c : { x1, y1, x2, y2 })
		if (c < -kMaxCell || c > kMaxCell) throw std::out_of_range("zone cell");
	z.Left = static_cast<std::int32_t>((x1 - 1) * 20);
	z.Top = static_cast<std::int32_t>((y1 - 1) * 20);
	// Both corner cells belong to the rectangle, hence the + 1: cells 3 to 5 give Left 40 and
	// Width 60.
	z.Width = static_cast<std::int32_t>((std::abs(x2 - x1) + 1) * 20);
	z.Height = static_cast<std::int32_t>((std::abs(y2 - y1) + 1) * 20);
}

std::int32_t NodeI32(const ParaNode &node, std::size_t at)
{
	// Assembles the bytes lowest first, so 01 02 00 00 reads as 513. The work is done unsigned so
	// that the top byte can be shifted into the sign bit.
	std::uint32_t v = 0;
	for (std::size_t i = 0; i < 4; ++i)
		v |= static_cast<std::uint32_t>(node[at + i]) << (8 * i);
	return static_cast<std::int32_t>(v);
}

// A map position of the file; one beyond twenty million pixels fits no map.
std::int32_t CheckedPixel(std::int32_t v, const char *what)
{
	if (v < -20000000 || v > 20000000) throw std::out_of_range(what);
	return v;
}

// Throws instead of truncating, so 65536 is refused and does not turn into 0. The wide parameter
// lets callers pass sums that have not been narrowed yet.
std::uint16_t CheckedWord(std::int64_t v, const char *what)
{
	if (v < 0 || v > 65535) throw std::out_of_range(what);
	return static_cast<std::uint16_t>(v);
}

} // namespace

// Fills a role from one file record. Coded fields outside their range fall back to a default,
// while numbers and positions that do not fit throw std::out_of_range.
void ConvertNpcRecord(const TZello_Npc &in, TRole &r)
{
	static constexpr std::uint8_t kFacing[] = { 0, 7, 6, 5, 4, 3, 2, 1 };
	static constexpr std::uint8_t kMoveKind[] = { 1, 4, 3, 5, 6 };
	r.Id = CheckedWord(in.NpcNo, "NPC number");
	CopyEventNos(in, r.EventNos, r.EventCount);
	r.HomeX = CheckedPixel(in.X, "NPC position");
	r.HomeY = CheckedPixel(in.Y, "NPC position");
	r.WaypointCount = std::min<std::uint8_t>(in.PathCount, 50);
	for (std::size_t k = 1; k <= r.WaypointCount; ++k) {
		r.Waypoints[k] = { CheckedPixel(in.Path[k][0], "NPC path"), CheckedPixel(in.Path[k][1], "NPC path") };
		r.StopValues[k] = in.PointValues[k];
	}
	// The file's flag bit 0 chooses state B, its absence A.
	r.StateB = (in.Flags & 1) != 0 ? 1 : 0;
	// Exactly one of the two states is set after this.
	r.StateA = r.StateB != 0 ? 0 : 1;
	// File kinds 1 to 5 become 1, 4, 3, 5 and 6; anything else becomes 1.
	r.MoveKind = in.MoveKind >= 1 && in.MoveKind <= 5 ? kMoveKind[in.MoveKind - 1] : 1;
	r.MoveByte2 = in.Mode == 1 ? 3 : (in.Mode == 2 ? 2 : 1);
	// File facings 1 to 8 map to 0, 7, 6 and so on down to 1, so 3 becomes 6. A value out of range
	// gives 4.
	r.Facing = in.Facing >= 1 && in.Facing <= 8 ? kFacing[in.Facing - 1] : 4;
	r.WanderWord = in.ValueB;
	r.SpeedByte = in.Pace >= 1 && in.Pace <= 10 ? in.Pace : 2;
	// This tests the converted kind: 5 and 6 come from the file's kinds 4 and 5. Other kinds leave
	// the area untouched.
	if (r.MoveKind == 5 || r.MoveKind == 6) {
		r.AreaW = static_cast<std::uint16_t>(std::clamp(in.Target1, 0, 65535));
		r.AreaH = static_cast<std::uint16_t>(std::clamp(in.Target2, 0, 65535));
	}
	for (std::size_t s = 0; s <= 10; ++s) {
		const ParaNode &node = in.Nodes[s];
		TRoleRoute &route = r.Routes[s];
		route.A = node[0];
		route.Present = node[1];
		route.C = node[2];
		route.Count = std::min<std::uint8_t>(node[3], 10);
		// A node holds four header bytes and then eleven points of eight bytes, X before Y; point
		// 10 ends at byte 91. All eleven are checked, so a bad position beyond Count also refuses
		// the file.
		for (std::size_t p = 0; p <= 10; ++p)
			route.Points[p] = { CheckedPixel(NodeI32(node, 4 + 8 * p), "NPC route"), CheckedPixel(NodeI32(node, 8 + 8 * p), "NPC route") };
	}
	r.LookByte = in.ValueA;
}

// Rebuilds the catalogue from a file. False means the reader failed; a value that does not fit
// leaves as std::out_of_range, which is not caught here, so callers must handle both.
bool ConvertSceneEvents(std::span<const std::uint8_t> File, TEventCatalogue &Out)
{
	// The old contents go before the file is read, so even a failed read invalidates pointers
	// taken from the catalogue earlier.
	Out.Clear();
	TZello_Scene scene;
	// The reader shows its own step and record numbers before the caller's message.
	if (!ReadEventFile(File, scene)) return false;
	std::size_t slot = 0;
	// The file's positions may have gaps, so the loop ends once NpcCount records are found or
	// position 100 is passed. Roles are packed: records at positions 2 and 5 become slots 1 and 2.
	for (std::size_t p = 1, found = 0; p <= 100 && found < scene.NpcCount; ++p)
		if (const TZello_Npc *npc = scene.Npcs.At(p)) {
			++found;
			auto role = std::make_unique<TRole>();
			role->Number = static_cast<std::uint8_t>(++slot);
			ConvertNpcRecord(*npc, *role);
			Out.Roles[slot] = std::move(role);
		}
	for (std::size_t p = 1, found = 0; p <= 300 && found < scene.DoorCount; ++p)
		if (const TZello_Door *d = scene.Doors.At(p)) {
			++found;
			auto door = std::make_unique<TDoor>();
			door->Id = d->Id;
			CopyEventNos(*d, door->EventNos, door->EventCount);
			CellRect(*door, d->X, d->Y, d->X2, d->Y2);
			door->LightKind = d->DoorKind == 2 ? 2 : (d->DoorKind == 3 ? 1 : 0);
			// The offset is relative to the door, so CellRect must already have set Left and Top.
			// With Left 40 and an offset of 15 the light is at 55; a negative sum throws.
			door->LightX = CheckedWord(static_cast<std::int64_t>(d->OffsetX) + door->Left, "door light x");
			door->LightY = CheckedWord(static_cast<std::int64_t>(d->OffsetY) + door->Top, "door light y");
			door->Display = d->Extra;
			door->Word = d->DoorValue;
			Out.Doors[p] = std::move(door);
		}
	for (std::size_t p = 1, found = 0; p <= 30 && found < scene.MineCount; ++p)
		if (const TZello_Mine *m = scene.Mines.At(p)) {
			++found;
			// The kind is stored one lower than in the file, so 0 has no valid result and would
			// wrap to 255 in the byte.
			if (m->Value1 == 0) throw std::out_of_range("mine kind");
			auto mine = std::make_unique<TMine>();
			mine->Id = m->Id;
			CopyEventNos(*m, mine->EventNos, mine->EventCount);
			mine->MineKind = static_cast<std::uint8_t>(m->Value1 - 1);
			mine->MineByte2 = m->Value2;
			CellRect(*mine, m->X, m->Y, m->X2, m->Y2);
			mine->Display = m->Extra;
			Out.Mines[p] = std::move(mine);
		}
	for (std::size_t p = 1, found = 0; p <= 50 && found < scene.Interacts.Count; ++p)
		if (const TInteract *itr = scene.Interacts.Items.At(p)) {
			++found;
			auto s = std::make_unique<TEventSurface>();
			s->Id = itr->Id;
			s->TextNo = itr->Word;
			s->Style = itr->Kind == 1 ? 0 : (itr->Kind == 2 ? 1 : (itr->Kind == 3 ? 3 : 0));
			s->ItemCount = std::min<std::uint8_t>(itr->EntryCount, 10);
			for (std::size_t k = 1; k <= s->ItemCount; ++k) {
				const TInteractEntry &e = itr->Entries[k];
				// Types outside 1 to 4 are stored as 0, so the item keeps its place in the list
				// and its number k.
				s->Items[k] = { e.Value2, e.Value3, static_cast<std::uint8_t>(e.Type >= 1 && e.Type <= 4 ? e.Type : 0), 1 };
				if (s->Items[k].Role == 3) {
					// Remembers the first item of role 3 and counts them all: roles 1, 3, 3 give
					// FirstKind3 2 and Kind3Count 2.
					if (s->FirstKind3 == 0) s->FirstKind3 = static_cast<std::uint8_t>(k);
					++s->Kind3Count;
				}
			}
			Out.Surfaces[p] = std::move(s);
		}
	slot = 0;
	for (std::size_t p = 1, found = 0; p <= 150 && found < scene.EveCount; ++p)
		if (const TEveData *e = scene.Eves.At(p)) {
			++found;
			auto ev = std::make_unique<TEvent>();
			ev->Number = e->Id;
			ev->OnClick = e->Flags & 1;
			ev->OnApproach = (e->Flags >> 1) & 1;
			ev->Flag2 = (e->Flags >> 2) & 1;
			ev->Flag3 = (e->Flags >> 3) & 1;
			Out.Events[++slot] = std::move(ev);
			// Events are packed, but the event lists of roles, doors and mines name file
			// positions, so this table translates. With records at positions 2 and 5,
			// EventSlotOf[5] is 2; 0 means no event there.
			Out.EventSlotOf[p] = static_cast<std::uint8_t>(slot);
		}
	slot = 0;
	for (std::size_t p = 1, found = 0; p <= 100 && found < scene.Battles.Count; ++p)
		if (const TBattle *b = scene.Battles.Items.At(p)) {
			++found;
			auto fight = std::make_unique<TFight>();
			fight->Id = b->Id;
			fight->ByteA = b->Value1;
			fight->ByteB = b->Value3;
			// The file's battle record carries seven values and no fighter entries, so the
			// two sides stay empty (and no side can hold more than twenty).
			Out.Fights[++slot] = std::move(fight);
		}
	// The counts are set last, so after a failed read or a throw they are still the zeros left by
	// Clear, although some entries may already be filled.
	Out.NpcCount = std::min<std::int32_t>(scene.NpcCount, 100);
	Out.EventCount = scene.EveCount;
	// Doors and mines keep their file positions; the scans visit 1..count and skip gaps.
	Out.DoorCount = std::min<std::uint16_t>(scene.DoorCount, 300);
	Out.MineCount = std::min<std::uint16_t>(scene.MineCount, 30);
	return true;
}

// Destroys the owned objects, so pointers handed out by Role, Door and Surface must not be kept
// across this call.
void TEventCatalogue::Clear()
{
	for (auto &r : Roles) r.reset();
	for (auto &e : Events) e.reset();
	for (auto &d : Doors) d.reset();
	for (auto &m : Mines) m.reset();
	for (auto &f : Fights) f.reset();
	for (auto &s : Surfaces) s.reset();
	EventSlotOf.fill(0);
	NpcCount = 0;
	EventCount = DoorCount = MineCount = 0;
}

// Slots count from 1. A slot out of range and an empty one both give null, and the catalogue keeps
// ownership of what is returned.
TRole *TEventCatalogue::Role(std::int32_t slot) const
{
	return slot >= 1 && slot <= 100 ? Roles[static_cast<std::size_t>(slot)].get() : nullptr;
}

TDoor *TEventCatalogue::Door(std::int32_t slot) const
{
	return slot >= 1 && slot <= 300 ? Doors[static_cast<std::size_t>(slot)].get() : nullptr;
}

TEventSurface *TEventCatalogue::Surface(std::int32_t slot) const
{
	return slot >= 1 && slot <= 50 ? Surfaces[static_cast<std::size_t>(slot)].get() : nullptr;
}

// Frees the events an owner names. EventSlotOf keeps its entries, so a later lookup can find a
// slot whose event is gone and must test for null, as AnyEvent does.
bool TEventCatalogue::FreeOwnedEvents(const std::array<std::uint8_t, 11> &nos, std::uint16_t count)
{
	for (std::size_t k = 1; k <= std::min<std::uint16_t>(count, 10); ++k)
		if (const std::uint8_t no = nos[k]; no <= 150 && EventSlotOf[no] != 0) Events[EventSlotOf[no]].reset();
	// Keeps the unsigned count from wrapping below zero. On false the events have already been
	// freed and EventCount is unchanged.
	if (EventCount < count) return false;
	EventCount = static_cast<std::uint16_t>(EventCount - count);
	return true;
}

// Tells whether a listed event reacts to a click, or to an approach when click is false. Numbers
// above 150, unmapped numbers and freed events are passed over.
bool TEventCatalogue::AnyEvent(const std::array<std::uint8_t, 11> &nos, std::uint16_t count, bool click) const
{
	for (std::size_t k = 1; k <= std::min<std::uint16_t>(count, 10); ++k) {
		const std::uint8_t no = nos[k];
		if (no > 150) continue;
		const std::uint8_t slot = EventSlotOf[no];
		const TEvent *e = slot != 0 ? Events[slot].get() : nullptr;
		if (e != nullptr && (click ? e->OnClick : e->OnApproach) != 0) return true;
	}
	return false;
}

} // namespace orvel
