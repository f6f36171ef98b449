// Worn items and the equip requests with their client-side refusals.
#include "items/Hobra_Equip.h"

#include <string>

#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "items/EquipHost.h"
#include "items/ItemHost.h"
#include "items/Kestu_ThingLists.h"

namespace orvel {

// Checks each equip, take-off and move request on the client, and sends it as message 23 with a
// sub-number that differs for the player and a partner. Send gets only the numbers, so slots and
// positions are stored in members first. The usual path is Ready, FollowCheck, the item's and
// holder's rules, BattleTurn, SaveAttributes, then Send. BattleTurn comes late because it uses up
// the acting fighter's turn. Most refusals show a notice, while requests that make no sense, such
// as an empty slot, end silently.
std::string TEquip::GetName(const TFItem *items) const
{
	if (items == nullptr || items->IndexOfId(ItemId) == 0) return {};
	return items->GetItemName(ItemId);
}

void TEquipManage::Refuse(std::string_view text, int ms)
{
	if (host_ != nullptr) host_->Notice(text, ms);
}

// In battle states other than 0 and 4, only the character whose turn it is may be changed, so the
// equipment window must show the acting one. The notice is shown here; callers just stop.
bool TEquipManage::FollowCheck()
{
	const int state = equip_->BattleState();
	if (state != 0 && state != 4 && equip_->ActingPartnerNo() != equip_->ShownPartnerNo()) {
		Refuse("Follow role instructions");
		return false;
	}
	return true;
}

// Has a side effect: true in a running battle means that the turn is already spent, so call it
// after every other refusal. In states 0 and 4 it answers true and spends nothing. playerRequest
// only decides whether a fighter that has moved gets the notice and the window closed; the answer
// is false either way.
bool TEquipManage::BattleTurn(bool playerRequest, bool checkMoved)
{
	const int state = equip_->BattleState();
	if (state == 0 || state == 4) return true;
	const EquipFighter fighter = equip_->ActingFighter();
	if (!fighter.Exists || fighter.WaitsNextTurn || fighter.CommandGiven) return false;
	if (fighter.Moved && checkMoved) {
		if (playerRequest) {
			equip_->HideEquipWindow();
			Refuse("Can't set after move", 1500);
		}
		return false;
	}
	// A change of equipment uses up the fighter's turn.
	equip_->UseFighterTurn();
	return true;
}

// An item with an NpcWord belongs to one NPC and is refused for the player whatever the body type.
// Values of BodyReq without a case, 0 among them, suit everyone. jobSuitRule false leaves out the
// job suit test, as EquipMech does.
bool TEquipManage::SuitsPlayer(std::uint16_t itemId, bool jobSuitRule) const
{
	const rItemRec &rec = items_->GetItemRecord(itemId);
	if (rec.NpcWord != 0 || (jobSuitRule && items_->IsUnmatchedJobSuit(itemId))) return false;
	const std::uint8_t body = equip_->PlayerBodyType();
	switch (rec.BodyReq) {
	case 1:
		return body == 1 || body == 3;
	case 2:
		return body == 2 || body == 4;
	case 4:
	case 5:
	case 6:
	case 7:
		// These values each name a single body type: 6 asks for type 3. Values 1 and 2 above
		// accept a pair of types.
		return body == rec.BodyReq - 3;
	case 8:
	case 9:
	case 13:
		return false;
	case 12:
		return equip_->PlayerElement() == 4;
	default:
		return true;
	}
}

// Answers 0 when the item suits, 1 when it does not and 2 when the partner's equipment can't be
// changed. An NpcWord settles the answer alone, before the body and mercenary tests. Unlike for
// the player, a BodyReq without a case is refused.
int TEquipManage::PartnerSuitability(std::uint16_t itemId, const EquipPartner &p) const
{
	const rItemRec &rec = items_->GetItemRecord(itemId);
	if (rec.NpcWord != 0) return p.NpcId == rec.NpcWord ? 0 : 1;
	bool suits = false;
	switch (rec.BodyReq) {
	case 0:
	case 8:
		suits = true;
		break;
	case 1:
		suits = p.Model == 1 || p.Model == 3;
		break;
	case 2:
		suits = p.Model == 2 || p.Model == 4;
		break;
	case 4:
	case 5:
	case 6:
	case 7:
		suits = p.Model == rec.BodyReq - 3;
		break;
	case 9:
	case 10:
		suits = p.Race == 0;
		break;
	case 11:
	case 13:
		suits = p.Race == 1 || p.Race == 8;
		break;
	case 12:
		suits = p.Element == 4;
		break;
	default:
		suits = false;
		break;
	}
	// A map item overrides the body rule for a partner whose Race is not 0.
	if (TFItem::GetMapItemNo(itemId) != 0 && p.Race != 0) suits = true;
	// Tested last, so that 2 replaces whatever the body rules found.
	if (p.Mercenary) return 2;
	return suits ? 0 : 1;
}

void TEquipManage::Equip(int Slot)
{
	if (!Ready()) return;
	// Cleared first, so that a request for the player does not carry the partner slot of an
	// earlier one.
	PartnerSlot = 0;
	if (!FollowCheck()) return;
	const std::uint16_t id = lists_->Bag(Slot).ItemId;
	if (items_->IndexOfId(id) == 0) return;
	BagSlot = Slot;
	const rItemRec &rec = items_->GetItemRecord(id);
	const int shown = equip_->ShownPartnerNo();
	if (shown == 0) {
		if (equip_->Collecting() && !items_->IsSubKindU(id)) return Refuse("Collecting, can't take off");
		if (rec.ReqLevel > equip_->PlayerLevel()) return Refuse("Insufficient level");
		if (!SuitsPlayer(id)) return Refuse("Not suitable");
		// Only kinds 1..6 are worn through this request; EquipExtra takes kind 17 and EquipMech
		// kind 18.
		if (rec.Kind < 1 || rec.Kind > 6) return;
		if (!BattleTurn(true)) return;
		// The values must be copied before the request goes out, since the change report needs
		// those from before the change.
		equip_->SaveAttributes(0);
		host_->Send(23, 11, 0);
		return;
	}
	// Partner numbers above 10 become slot 0, which here means no partner and ends the request.
	const int slot = shown <= 10 ? equip_->PartnerSlotByNo(shown) : 0;
	if (slot == 0) return;
	PartnerSlot = static_cast<std::uint8_t>(slot);
	const EquipPartner p = equip_->EquipPartnerAt(slot);
	if (!p.Exists) return;
	if (p.InCage) return Refuse("Pet is in cage, can't equip");
	if (p.BeingTraded) return Refuse("Trading, can't equip");
	// An item made for one NPC skips the level test; PartnerSuitability then checks that this is
	// the NPC.
	if (rec.NpcWord == 0 && rec.ReqLevel > p.Level) return Refuse("Insufficient level");
	const int suits = PartnerSuitability(id, p);
	if (suits == 2) return Refuse("Can't change equips");
	if (suits == 1) return Refuse("Not suitable");
	// For this NPC the only items of kind 3 allowed are 20044 and 20045.
	if (p.NpcId == 14230 && rec.Kind == 3 && !TFItem::IsItem20044Or20045(id)) return Refuse("Not suitable");
	if (p.OnSale) return Refuse("Cant equip, item on sale");
	if (rec.Kind < 1 || rec.Kind > 6) return;
	if (!equip_->PreviewIsPet()) return;
	if ((rec.Flags & 0x40) != 0) return Refuse("Pet can't equip", 1500);
	// BattleTurn lets state 4 pass untested, so a missing fighter and a clone are caught here for
	// every state but 0.
	if (equip_->BattleState() != 0 && equip_->BattleFieldExists()) {
		if (!equip_->ActingFighter().Exists) return;
		if (p.IsClone) return Refuse("Clone can't do this");
	}
	if (!BattleTurn(false)) return;
	equip_->SaveAttributes(slot);
	host_->Send(23, 17, 0);
}

// Holder -1 stands for the character the equipment window shows.
void TEquipManage::TakeOff(int APosition, int ABagSlot, std::uint8_t Flag) { TakeOffOf(-1, APosition, ABagSlot, Flag); }

void TEquipManage::TakeOffFrom(int Holder, int APosition, int ABagSlot, std::uint8_t Flag)
{
	// Negative holders are turned away too, so a caller can't reach the meaning of -1 by accident.
	if (Holder < 0 || Holder > 10) return;
	TakeOffOf(Holder, APosition, ABagSlot, Flag);
}

// Shared by both take-off calls. The automatic take-off may have started the request, so a refusal
// with a notice also clears its flags; otherwise they would stay set after a request that was not
// sent.
void TEquipManage::TakeOffOf(int Holder, int APosition, int ABagSlot, std::uint8_t Flag)
{
	if (!Ready()) return;
	// Refusals with a notice let the automatic take-off go.
	const auto refuse = [this](const char *text, int ms = 2000) {
		Refuse(text, ms);
		equip_->ClearAutoTakeOffFlags();
	};
	if (!FollowCheck()) return equip_->ClearAutoTakeOffFlags();
	Position = APosition;
	BagSlot = ABagSlot;
	TakeOffFlag = Flag;
	// The holder the equipment window shows, unless the caller names one.
	int slot = Holder;
	if (Holder < 0) {
		const int shown = equip_->ShownPartnerNo();
		// Slot 0 is the player here, so a number that names no partner must become -1: shown 12
		// gives -1 at once, and shown 3 does so when PartnerSlotByNo answers 0.
		slot = shown == 0 ? 0 : shown <= 10 ? equip_->PartnerSlotByNo(shown) : -1;
		// A number naming no partner is no request for the player.
		if (shown != 0 && slot == 0) slot = -1;
	}
	const auto turn = [&](bool player, bool checkMoved) {
		const EquipFighter fighter = equip_->ActingFighter();
		const int state = equip_->BattleState();
		// Repeats BattleTurn's conditions for a fighter that has moved. BattleTurn would refuse a
		// partner without a notice and would leave the automatic take-off flags set, so this case
		// is handled before it is called.
		const bool refusedForMove = state != 0 && state != 4 && fighter.Exists && !fighter.WaitsNextTurn
		    && !fighter.CommandGiven && fighter.Moved && checkMoved;
		if (refusedForMove) {
			equip_->HideEquipWindow();
			refuse("Can't set after move", 1500);
			return false;
		}
		return BattleTurn(player, checkMoved);
	};
	if (slot == 0) {
		const TEquip *worn = equip_->Worn(0, APosition);
		if (worn == nullptr || worn->ItemId == 0) return;
		// Position 6 is locked while the player collects.
		if (equip_->Collecting() && APosition == 6) return refuse("Collecting, can't take off");
		if (!turn(true, true)) return;
		equip_->SaveAttributes(0);
		host_->Send(23, 12, 0);
		return;
	}
	if (slot <= 0) return;
	PartnerSlot = static_cast<std::uint8_t>(slot);
	const TEquip *worn = equip_->Worn(slot, APosition);
	if (worn == nullptr || worn->ItemId == 0) return equip_->ClearAutoTakeOffFlags();
	const EquipPartner p = equip_->EquipPartnerAt(slot);
	if (p.OnSale) return refuse("Cant equip, item on sale");
	if (p.InCage) return refuse("Pet is in cage, can't equip");
	if (p.BeingTraded) return refuse("Trading, can't equip");
	if (p.Mercenary) return refuse("Can't change equips");
	if (equip_->BattleState() != 0) {
		if (!equip_->ActingFighter().Exists) return;
		if (p.IsClone) return refuse("Clone can't do this");
	}
	if (!turn(false, true)) return;
	equip_->SaveAttributes(slot);
	host_->Send(23, 18, 0);
}

void TEquipManage::EquipMech(int Slot, bool Confirmed)
{
	if (!Ready()) return;
	PartnerSlot = 0;
	const std::uint16_t id = lists_->Bag(Slot).ItemId;
	// These two items are dropped without a notice, before any member is changed.
	if (TFItem::IsItem19043Or19009(id)) return;
	if (!FollowCheck()) return;
	if (items_->IndexOfId(id) == 0) return;
	const rItemRec &rec = items_->GetItemRecord(id);
	if (rec.Kind != 18) return;
	BagSlot = Slot;
	const int shown = equip_->ShownPartnerNo();
	if (shown == 0) {
		if (equip_->Collecting() && !items_->IsSubKindU(id)) return Refuse("Collecting, can't take off");
		if (rec.ReqLevel > equip_->PlayerLevel()) return Refuse("Insufficient level");
		// Mechs are tested without the job suit rule, which Equip leaves in force.
		if (!SuitsPlayer(id, false)) return Refuse("Not suitable");
		if (!BattleTurn(true)) return;
		equip_->SaveAttributes(0);
		host_->Send(23, 111, 0);
		return;
	}
	const int slot = shown <= 10 ? equip_->PartnerSlotByNo(shown) : 0;
	if (slot == 0) return;
	PartnerSlot = static_cast<std::uint8_t>(slot);
	const EquipPartner p = equip_->EquipPartnerAt(slot);
	if (!p.Exists) return;
	// A mech of class 55 that does not fit the partner's model needs the user's consent. Nothing
	// is sent yet: the bag slot is kept in PendingBagSlot for the answer. Confirmed skips only
	// this question, so the cage, trade, level and suitability tests below still apply to a
	// confirmed request.
	if (!Confirmed && rec.Class == 55 && !items_->FitsRobotModel(p.NpcId, id)) {
		PendingBagSlot = Slot;
		host_->Ask(
		    "Using others mech will limit you powers. Sure?", [this] { MechConfirmOk(); },
		    [this] { MechConfirmCancel(); });
		return;
	}
	if (p.InCage) return Refuse("Pet is in cage, can't equip");
	if (p.BeingTraded) return Refuse("Trading, can't equip");
	if (rec.NpcWord == 0 && rec.ReqLevel > p.Level) return Refuse("Insufficient level");
	const int suits = PartnerSuitability(id, p);
	if (suits == 2) return Refuse("Can't change equips");
	if (suits == 1) return Refuse("Not suitable");
	if (p.OnSale) return Refuse("Cant equip, item on sale");
	if (!equip_->PreviewIsPet()) return;
	if ((rec.Flags & 0x40) != 0) return Refuse("Pet can't equip", 1500);
	if (!BattleTurn(false)) return;
	equip_->SaveAttributes(slot);
	host_->Send(23, 117, 0);
}

void TEquipManage::TakeOffRobotPart(int Slot, int ABagSlot)
{
	// Slot 12 can't be taken off through this request.
	if (!Ready() || Slot == 12) return;
	if (!FollowCheck()) return;
	Position = Slot;
	BagSlot = ABagSlot;
	const int shown = equip_->ShownPartnerNo();
	if (shown == 0) {
		const TEquip *part = equip_->Robot(0, Slot);
		if (part == nullptr || part->ItemId == 0) return;
		if (equip_->Collecting() && Slot == 6) return Refuse("Collecting, can't take off");
		if (!BattleTurn(true)) return;
		equip_->SaveAttributes(0);
		host_->Send(23, 112, 0);
		return;
	}
	const int slot = shown <= 10 ? equip_->PartnerSlotByNo(shown) : 0;
	if (slot == 0) return;
	PartnerSlot = static_cast<std::uint8_t>(slot);
	const TEquip *part = equip_->Robot(slot, Slot);
	if (part == nullptr || part->ItemId == 0) return;
	const EquipPartner p = equip_->EquipPartnerAt(slot);
	if (p.OnSale) return Refuse("Cant equip, item on sale");
	if (p.InCage) return Refuse("Pet is in cage, can't equip");
	if (p.BeingTraded) return Refuse("Trading, can't equip");
	if (p.Mercenary) return Refuse("Can't change equips");
	// The second false leaves out the moved test: a partner that has already moved may still take
	// off a robot part, though it uses up the turn.
	if (!BattleTurn(false, false)) return;
	equip_->SaveAttributes(slot);
	host_->Send(23, 118, 0);
}

namespace {

// Extras occupy robot slots 7..11, and the searches for duplicates cover just these.
constexpr int kFirstExtraSlot = 7;
constexpr int kLastExtraSlot = 11;

} // namespace

// Keeps items of the GetItem25175Variant family from being doubled, whether worn directly or held
// in a tactics bag. bagRow is the content row of the bag being put on, 0 when it has none. A false
// answer has already shown its notice, so callers just return.
bool TEquipManage::ExtraFamilyAllowed(int holder, std::uint16_t id, std::uint8_t bagRow)
{
	const auto name = [this](std::uint16_t item) { return items_->IndexOfId(item) != 0 ? items_->GetItemName(item) : ""; };
	const auto extraSlot = [&](int s) {
		const TEquip *e = equip_->Robot(holder, s);
		// A missing slot is read as a default TEquip, which spares the loops a null test.
		return e != nullptr ? *e : TEquip();
	};
	if (TFItem::IsTacticsBag(id)) {
		if (bagRow == 0) return Refuse("empty" + name(id) + "Can't equip", 1500), false;
		// All five entries are read whatever the bag's size; empty ones answer 0 and are skipped.
		for (int entry = 1; entry <= 5; ++entry) {
			const std::uint16_t content = equip_->TacticsBagContent(bagRow, entry);
			if (content == 0) continue;
			if (!equip_->CanEquip(holder, content, false))
				return Refuse("First remove" + name(id) + "inside" + name(content), 1200), false;
			// For a family item inside the new bag, any worn member of the family is a conflict,
			// whichever variant it is. The test further down, for the item itself, compares
			// variants.
			if (TFItem::GetItem25175Variant(content) == 0) continue;
			for (int s = kFirstExtraSlot; s <= kLastExtraSlot; ++s)
				if (TFItem::GetItem25175Variant(extraSlot(s).ItemId) != 0)
					return Refuse("Can't place, same item"), false;
		}
	}
	const std::uint8_t variant = TFItem::GetItem25175Variant(id);
	if (variant == 0) return true;
	for (int s = kFirstExtraSlot; s <= kLastExtraSlot; ++s) {
		const TEquip worn = extraSlot(s);
		if (worn.ItemId == 0) continue;
		if (TFItem::GetItem25175Variant(worn.ItemId) == variant) return Refuse("Can't place, same item"), false;
		const std::uint8_t size = TFItem::GetTacticsBagSize(worn.ItemId);
		// Looks inside a worn bag through its AttrH, which is its content row and valid from 1 to
		// 6. A bag of size 3 with AttrH 2 has entries 1..3 of row 2 compared.
		if ((size != 3 && size != 5) || worn.AttrH < 1 || worn.AttrH > 6) continue;
		for (int entry = 1; entry <= size; ++entry)
			if (TFItem::GetItem25175Variant(equip_->TacticsBagContent(worn.AttrH, entry)) == variant)
				return Refuse("Can't place, same item"), false;
	}
	return true;
}

void TEquipManage::EquipExtra(int Slot, std::uint8_t SubSlot)
{
	if (!Ready()) return;
	PartnerSlot = 0;
	if (!FollowCheck()) return;
	const TThing &thing = lists_->Bag(Slot);
	const std::uint16_t id = thing.ItemId;
	if (items_->IndexOfId(id) == 0) return;
	const rItemRec &rec = items_->GetItemRecord(id);
	if (rec.Kind != 17) return;
	BagSlot = Slot;
	// SlotA holds the target only while the message is sent. The reset to 0 keeps a later message
	// from carrying the old slot.
	const auto send = [this, SubSlot](std::uint8_t sub) {
		SlotA = SubSlot;
		host_->Send(23, sub, 0);
		SlotA = 0;
	};
	const int shown = equip_->ShownPartnerNo();
	if (shown == 0) {
		if (!equip_->CanEquip(0, id, true)) return;
		// For a tactics bag, AttrH of the bag thing is its content row.
		if (!ExtraFamilyAllowed(0, id, thing.AttrH)) return;
		if (!BattleTurn(true)) return;
		equip_->SaveAttributes(0);
		return send(114);
	}
	const int slot = shown <= 10 ? equip_->PartnerSlotByNo(shown) : 0;
	if (slot == 0) return;
	PartnerSlot = static_cast<std::uint8_t>(slot);
	const EquipPartner p = equip_->EquipPartnerAt(slot);
	if (!p.Exists) return;
	if (!equip_->CanEquip(slot, id, true)) return;
	if (!ExtraFamilyAllowed(slot, id, thing.AttrH)) return;
	if (p.OnSale) return Refuse("Cant equip, item on sale");
	// These three items go only to partners on the NPC table's fixed list A or to pets.
	const bool fixedListItem = id == 25007 || id == 25117 || id == 25119;
	if (fixedListItem && !TFNpc::IsNpcFixedListA(static_cast<std::uint16_t>(p.NpcId)) && !p.IsPet)
		return Refuse("Not suitable");
	// A partner wears one tactics bag at a time, so any bag in the extra slots refuses another.
	if (TFItem::IsTacticsBag(id))
		for (int s = kFirstExtraSlot; s <= kLastExtraSlot; ++s) {
			const TEquip *worn = equip_->Robot(slot, s);
			if (worn != nullptr && TFItem::IsTacticsBag(worn->ItemId))
				return Refuse("Already equipped" + worn->GetName(items_), 1500);
		}
	if (!equip_->PreviewIsPet()) return;
	if ((rec.Flags & 0x40) != 0) return Refuse("Pet can't equip", 1500);
	if (!BattleTurn(false)) return;
	equip_->SaveAttributes(slot);
	send(115);
}

void TEquipManage::DropWorn(int APosition)
{
	// The number passed is the partner shown, 0 for the player. This call and the three below need
	// only equip_, and leave the rules to it.
	if (equip_ != nullptr) equip_->DropWornItem(APosition, equip_->ShownPartnerNo());
}

void TEquipManage::DiscardWorn(int APosition)
{
	if (equip_ != nullptr) equip_->DiscardWornItem(APosition, equip_->ShownPartnerNo());
}

void TEquipManage::DropRobotItem(int Slot, std::uint8_t SubSlot)
{
	// The host takes the partner number second and the sub-slot last.
	if (equip_ != nullptr) equip_->DropRobotItem(Slot, equip_->ShownPartnerNo(), SubSlot);
}

void TEquipManage::DiscardRobotItem(int Slot, std::uint8_t SubSlot)
{
	if (equip_ != nullptr) equip_->DiscardRobotItem(Slot, equip_->ShownPartnerNo(), SubSlot);
}

// Moves an extra between two sub-slots of the character shown, with 23/116 for the player and
// 23/120 for a partner. BattleTurn is not called, so a move costs no turn, but FollowCheck still
// limits it to the acting character in battle.
void TEquipManage::MoveExtra(std::uint8_t FromSub, std::uint8_t ToSub)
{
	if (!Ready() || !FollowCheck()) return;
	const int shown = equip_->ShownPartnerNo();
	std::uint8_t sub = 116;
	if (shown != 0) {
		const int slot = shown <= 10 ? equip_->PartnerSlotByNo(shown) : 0;
		if (slot == 0) return;
		PartnerSlot = static_cast<std::uint8_t>(slot);
		const EquipPartner p = equip_->EquipPartnerAt(slot);
		if (!p.Exists) return;
		if (p.InCage) return Refuse("Pet is in cage, can't equip");
		if (p.BeingTraded) return Refuse("Trading, can't equip");
		if (p.OnSale) return Refuse("Cant equip, item on sale");
		sub = 120;
	}
	// SlotA is the target and SlotB the source: a move from 2 to 5 sends SlotA 5 and SlotB 2. Both
	// return to 0 once the message is sent.
	SlotA = ToSub;
	SlotB = FromSub;
	host_->Send(23, sub, 0);
	SlotA = 0;
	SlotB = 0;
}

} // namespace orvel
