// Equip, teleport and item-lock checks (player state and game rules).
#include "rules/EquipChecks.h"

#include <array>
#include <string>

#include "data/DataTables.h"
#include "rules/ItemSetRules.h"
#include "rules/MapNumberRules.h"
#include "rules/RuleActors.h"
#include "rules/RulesLinks.h"

namespace orvel {

namespace {

// Without an item table a blank record is returned, so callers can read fields without a null
// test. The blank is static, which keeps the returned reference valid.
const rItemRec &ItemOf(std::uint16_t id)
{
	static const rItemRec blank;
	return FItem ? FItem->GetItemRecord(id) : blank;
}

// The blank record also covers ids below 0 or above 65535, which the 16-bit table index could not
// hold.
const rNpcRec &NpcOf(std::int32_t id)
{
	static const rNpcRec blank;
	return FNpc && id >= 0 && id <= 0xFFFF ? FNpc->GetNpcRecord(static_cast<std::uint16_t>(id)) : blank;
}

bool IsEquipmentOrRobotPart(std::uint16_t id) { return FItem && (FItem->IsEquipment(id) || FItem->IsRobotPart(id)); }

void Say(bool show, const std::string &text, int ms)
{
	if (show) RuleNotice(text, ms);
}

// A tactics bag is refused while slots 7..11 already hold one; the notice names it.
bool TacticsBagRefused(const RuleHuman &wearer, std::uint16_t itemId, bool show)
{
	if (!TFItem::IsTacticsBag(itemId)) return false;
	for (int s = 7; s <= 11; ++s) {
		const std::uint16_t worn = wearer.EquipItemId(s);
		if (TFItem::IsTacticsBag(worn)) {
			Say(show, "Already equipped" + ItemOf(worn).Name, 1500);
			return true;
		}
	}
	return false;
}

} // namespace

// Codes 1 and 2 each admit a pair of body types, 4 to 7 a single one, and 12 looks at the element
// instead. A code not listed here is allowed, the opposite of the partner version.
bool PlayerBodyRestrictionAllows(std::uint8_t code, std::uint8_t bodyType, std::uint8_t element)
{
	switch (code) {
	case 1:
		return bodyType == 1 || bodyType == 3;
	case 2:
		return bodyType == 2 || bodyType == 4;
	case 4:
		return bodyType == 1;
	case 5:
		return bodyType == 2;
	case 6:
		return bodyType == 3;
	case 7:
		return bodyType == 4;
	case 8:
	case 9:
	case 13:
		return false;
	case 12:
		return element == 4;
	default:
		return true; // 0, 3, 10, 11 and 14 on
	}
}

// Unlisted codes are refused here. The two tables also part on single codes: 8 is open to partners
// but closed to the player, while 3 is open to the player but closed to partners.
bool PartnerBodyRestrictionAllows(
    std::uint8_t code, std::uint8_t model, std::uint8_t attackType, std::uint8_t restriction)
{
	switch (code) {
	case 0:
	case 8:
		return true;
	case 1:
		return model == 1 || model == 3;
	case 2:
		return model == 2 || model == 4;
	case 4:
		return model == 1;
	case 5:
		return model == 2;
	case 6:
		return model == 3;
	case 7:
		return model == 4;
	case 9:
	case 10:
		return attackType == 0;
	case 11:
	case 13:
		return attackType == 1 || attackType == 8;
	case 12:
		return restriction == 4;
	default:
		return false; // 3 and 14 on
	}
}

// The checks run in a fixed order and the first that fails decides which notice appears. Without a
// local player the answer is false with no notice.
bool CanEquipItem(std::uint16_t itemId, bool showMessage)
{
	const RulePlayer *player = Links().player;
	if (!player) return false;
	const rItemRec &item = ItemOf(itemId);
	// While collecting, only items that pass IsSubKindU go on; without an item table none does.
	if (player->Collecting() && !(FItem && FItem->IsSubKindU(itemId))) {
		Say(showMessage, "Collecting, can't take off", 2000);
		return false;
	}
	if (item.ReqLevel > player->GetAttr(attr::Level)) {
		Say(showMessage, "Insufficient level", 2000);
		return false;
	}
	if (TacticsBagRefused(*player, itemId, showMessage)) return false;
	// The element-item test answers true for a job suit that does not fit the player.
	const bool unsuitable = !PlayerBodyRestrictionAllows(item.BodyReq, player->BodyType(),
	                            static_cast<std::uint8_t>(player->GetAttr(attr::Element)))
	    || !IsEquipmentOrRobotPart(itemId) || item.NpcWord != 0 || (FItem && FItem->CanUseElementItem(itemId));
	// Four causes share this notice: the body restriction, an item that is neither equipment nor a
	// robot part, one tied to an NPC by NpcWord, and the element-item test.
	if (unsuitable) {
		Say(showMessage, "Not suitable", 2000);
		return false;
	}
	return true;
}

bool CanPartnerEquipItem(int partnerSlot, std::uint16_t itemId, bool showMessage)
{
	const RulePlayer *player = Links().player;
	// The slot is checked before Partner is called, and a partner whose NpcId is 0 is treated like
	// a missing one.
	const RuleHuman *partner = player && partnerSlot >= 1 && partnerSlot <= 10 ? player->Partner(partnerSlot) : nullptr;
	if (!partner || partner->NpcId() == 0) return false;
	const rItemRec &item = ItemOf(itemId);
	if (TacticsBagRefused(*partner, itemId, showMessage)) return false;
	// An item tied to an NPC skips the level test; its match with the partner is judged further
	// down.
	if (item.NpcWord == 0 && partner->GetAttr(attr::Level) < item.ReqLevel) {
		Say(showMessage, "Insufficient level", 2000);
		return false;
	}
	if (partner->InCage()) {
		Say(showMessage, "Pet is in cage, can't equip", 2000);
		return false;
	}
	RuleWindows *windows = Links().windows;
	// Only the partner chosen in the open trade window is held back; the others can still change
	// equipment.
	if (windows && windows->Shown("THobra_TradeFNpcMenu") && windows->PartnerTradeSlot() == partnerSlot) {
		Say(showMessage, "Trading, can't equip", 2000);
		return false;
	}
	const std::int32_t npcId = partner->NpcId();
	const rNpcRec &npc = NpcOf(npcId);
	// The tests below overwrite one another, so their order sets the priority and the last one
	// that applies wins.
	int verdict = 0; // 0 suitable, 1 not suitable, 2 a mercenary
	if (item.NpcWord != 0) {
		if (item.NpcWord != npcId) verdict = 1;
	} else {
		if (!PartnerBodyRestrictionAllows(item.BodyReq, npc.Model, npc.Byte89, npc.Element)) verdict = 1;
		// Clears a body refusal: an item with a map item number suits any NPC whose Byte89 is not
		// 0.
		if (TFItem::GetMapItemNo(itemId) != 0 && npc.Byte89 != 0) verdict = 0;
		// Comes after the two body tests, so a mercenary is refused even an item that would fit.
		if (npc.MercenaryCode != 0) verdict = 2;
	}
	// Placed after the mercenary test, so something that is not equipment reads as not suitable
	// even on a mercenary.
	if (!IsEquipmentOrRobotPart(itemId)) verdict = 1;
	if (item.NpcWord != 0 && item.NpcWord != npcId) verdict = 1;
	// These three items need an NPC that is on fixed list A or has a non-zero pet kind. The range
	// test comes first because the list takes a 16-bit id.
	if ((itemId == 25007 || itemId == 25117 || itemId == 25119) && npcId >= 0 && npcId <= 0xFFFF
	    && !TFNpc::IsNpcFixedListA(static_cast<std::uint16_t>(npcId))
	    && PetKindOfNpcId(static_cast<std::uint32_t>(npcId)) == 0)
		verdict = 1;
	if (verdict == 2) {
		Say(showMessage, "Can't change equips", 2000);
		return false;
	}
	if (verdict == 1) {
		Say(showMessage, "Not suitable", 2000);
		return false;
	}
	return true;
}

namespace {

enum class TripGate { Teleport, Stronghold, AllianceStronghold };

// Returns true when the trip is refused, after showing the reason. Without a local player nothing
// holds and the answer is false.
bool TeleportBarHolds(TripGate gate)
{
	const bool strongholdTrip = gate != TripGate::Teleport;
	const RulePlayer *p = Links().player;
	if (!p) return false;
	RuleWindows *w = Links().windows;
	const auto shown = [w](const char *cls) { return w && w->Shown(cls); };
	struct Bar {
		bool holds;
		const char *text;
		int ms;
	};
	const std::uint16_t map = p->MapNumber();
	// Evaluated lazily in this order: the first that holds wins.
	const auto bars = [&](int i) -> Bar {
		switch (i) {
		case 0:
			return { p->BattleState() != 0, "Can't use here", 1500 };
		// The two map bars apply to a plain teleport alone; both stronghold trips pass them.
		case 1:
			return { !strongholdTrip && IsNoTeleportMap(map), "Can't teleport", 1500 };
		case 2:
			return { !strongholdTrip && IsCastleEditMap(map), "Can't teleport", 1000 };
		case 3:
			// Quest flag 1 stops all three kinds of trip, flag 2 only the plain teleport.
			return { p->QuestFlag(1) || (!strongholdTrip && p->QuestFlag(2)), "Can't teleport in quest", 1500 };
		case 4:
			return { p->StallOpen(3), "Can't teleport", 1500 };
		case 5:
			return { p->StallOpen(1), "Can't teleport", 1500 };
		case 6:
			return { p->StallOpen(2), "Can't teleport", 1500 };
		// The other two gates are refused for any non-zero team role and do not look at the
		// vehicle.
		case 7:
			// An allied stronghold takes a team along but no vehicle.
			return { gate == TripGate::AllianceStronghold ? p->VehicleState() != 0 : p->TeamRole() != 0,
				"Can't teleport", 1500 };
		case 8:
			return { p->Fishing(), "Can't teleport", 2000 };
		case 9:
			return { p->Collecting(), "Can't teleport", 2000 };
		case 10:
			return { p->Mining(), "Can't teleport now", 2000 };
		case 11:
			return { shown("THobra_TradeFNpcMenu"), "Can't teleport", 2000 };
		case 12:
			return { shown("TZello_TradeItemForm"), "Can't teleport", 2000 };
		case 13:
			return { shown("TZello_TradeUtensilForm"), "Can't teleport", 2000 };
		default:
			return { false, "", 0 };
		}
	};
	// The bound must match the cases above, 0 to 13; a bar added as case 14 would not be reached
	// until it is raised.
	for (int i = 0; i < 14; ++i) {
		const Bar bar = bars(i);
		if (bar.holds) {
			RuleNotice(bar.text, bar.ms);
			return true;
		}
	}
	return false;
}

} // namespace

// These three share one list of bars. The notice has already been shown when they return true, so
// a caller needs none of its own.
bool IsTeleportBlocked() { return TeleportBarHolds(TripGate::Teleport); }
bool IsStrongholdTripBlocked() { return TeleportBarHolds(TripGate::Stronghold); }
bool IsAllianceStrongholdTripBlocked() { return TeleportBarHolds(TripGate::AllianceStronghold); }

bool IsItemActionLocked(int action, bool showMessage, std::uint8_t subKind)
{
	static constexpr std::array<const char *, 7> kTexts { "Unlock to buy items", "Unlock to trade items",
		"Unlock to set a stall", "Unlock to express items", "Unlock to discard items", "Unlock to do compounding",
		"Unlock to store items" };
	const RulePlayer *p = Links().player;
	const RuleWindows *w = Links().windows;
	// Without the player, the window manager, the lock form or an enabled trade lock, the action
	// counts as unlocked.
	if (!p || !w || !w->Exists("TExchangeLockForm") || !w->TradeLockEnabled()) return false;
	// The range test on action stands before ActionLock and also keeps the text index below within
	// 0..6. A lock that is not set, or is already opened, bars nothing.
	if (p->LockSet() == 0 || p->Unlocked() != 0 || action < 1 || action > 7 || p->ActionLock(action) != 1) return false;
	if (showMessage) {
		// Sub-kind 0 names the action, so action 5 gives "Unlock to discard items". Sub-kind 2 has
		// its own bidding text, and any other value, such as the 1 passed by IsMallBuyLocked, gets
		// the general one.
		const char *text = subKind == 0 ? kTexts[static_cast<std::size_t>(action - 1)]
		    : subKind == 2              ? "Unlock trade to bid"
		                                : "Trade is locked";
		RuleNotice(text, 2000);
	}
	return true;
}

} // namespace orvel
