// Getting rid of a worn item (characters subsystem): the refusals, warnings and the
// question before a worn equipment or look item of the player or a partner is destroyed
// or thrown on the floor.
#include <string>

#include "actors/Kestu_EquipReport.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/WalkingHost.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "net/Kestu_Connect.h"
#include "rules/EquipChecks.h"
#include "rules/MapNumberRules.h"

namespace orvel {

namespace {

// Each request to destroy or throw away a worn item runs through one routine that checks slot
// range, action lock, floor, fight, partner, trade and item flags in turn and stops at the first
// refusal. What passes ends in a message of kind 23, whose sub-number tells the request and
// whether a partner wears the item. Slot and partner are not handed to SendMessage; they are
// recorded beforehand with SetPendingEquip. The message goes out at once or is given to a question
// as its action.
constexpr std::uint16_t kNoDiscardFlag = 0x80;
constexpr std::uint16_t kAlwaysAskFlag = 0x01;
constexpr std::int32_t kMaxFloorItems = 255;
constexpr std::size_t kQuestionNameBytes = 14;
constexpr std::uint8_t kDiscardAction = 5;

enum class Rid { DiscardEquip, DropEquip, DiscardLook, DropLook };

bool IsEquip(Rid r) { return r == Rid::DiscardEquip || r == Rid::DropEquip; }
bool IsDrop(Rid r) { return r == Rid::DropEquip || r == Rid::DropLook; }

// The request for the player and for a partner.
std::uint8_t SubOf(Rid r, bool partner)
{
	switch (r) {
	case Rid::DiscardEquip:
		return partner ? 128 : 127;
	case Rid::DropEquip:
		return partner ? 119 : 113;
	case Rid::DiscardLook:
		return partner ? 126 : 125;
	case Rid::DropLook:
		break;
	}
	return partner ? 19 : 13;
}

std::uint16_t ItemFlags(std::uint16_t itemId)
{
	// Index 0 means the table has no such item; it then counts as having no flags.
	return FItem != nullptr && FItem->IndexOfId(itemId) != 0 ? FItem->GetItemFlags(itemId) : 0;
}

// "Want #R" + the name + "/#R to be destroyed?"; empty for an item the table does not know.
std::string DiscardQuestion(std::uint16_t itemId)
{
	if (FItem == nullptr || FItem->IndexOfId(itemId) == 0) return {};
	return "Want #R" + CutBig5(FItem->GetItemName(itemId), kQuestionNameBytes) + "/#R to be destroyed?";
}

void RidOf(TPlayer &p, Rid rid, std::uint8_t slot, std::uint8_t partnerNo)
{
	// Partner number 0 stands for the player. The highest slot accepted is 12 for equipment and 6
	// for look items.
	if (partnerNo > 10) return;
	if (IsEquip(rid) ? slot > 12 : slot > 6) return;
	if (IsItemActionLocked(kDiscardAction, true, 0)) return;
	WalkingHost &host = WalkingHosts();
	if (IsDrop(rid)) {
		// With 254 items on the floor one more still fits (255); with 255 the drop is refused.
		if (host.GroundItemCount() + 1 > kMaxFloorItems) {
			host.ShowNotice("Max number of items on floor", 1500);
			return;
		}
		if (IsHouseMap(p.MapNo)) {
			host.ShowNotice("Can't drop items in house", 1500);
			return;
		}
		// A drop during a fight is refused without a word, while destroying shows a notice.
		if (p.FightState != 0) return;
	} else if (p.FightState != 0) {
		host.ShowNotice("Can't remove equip now", 2000);
		return;
	}
	const bool partner = partnerNo != 0;
	THuman *who = &p;
	std::uint8_t partnerSlot = 0;
	if (partner) {
		// The partner number is not an index into PartnerSlot; it is translated first, and slot 0
		// means there is no such partner.
		partnerSlot = p.PartnerSlotByNo(partnerNo);
		if (partnerSlot == 0 || !p.PartnerSlot[partnerSlot]) return;
		who = p.PartnerSlot[partnerSlot].get();
	}
	host.SetPendingEquip(slot, partnerSlot);
	if (partner && host.PartnerTradeSlot() == partnerSlot) {
		host.ShowNotice("Trading, can't equip", 2000);
		return;
	}
	SaveEquipAttrs(*who);
	const TEquip &item = IsEquip(rid) ? who->EquipSlotAt(slot) : who->LookSlotAt(slot);
	const std::uint16_t flags = ItemFlags(item.ItemId);
	if ((flags & kNoDiscardFlag) != 0) {
		host.ShowDialogueText("Can't discard", 1500);
		return;
	}
	if (IsEquip(rid) && TFItem::IsTacticsBag(item.ItemId) && item.AttrH != 0) {
		host.ShowDialogueText("Empty item first" + (FItem != nullptr ? FItem->GetItemName(item.ItemId) : ""), 1500);
		return;
	}
	const std::uint8_t sub = SubOf(rid, partner);
	// The sub-number is captured by value, so the dialogue can run this after RidOf has returned.
	auto send = [sub] {
		if (net::FConnect != nullptr) net::FConnect->SendMessage(23, sub, 0);
	};
	const std::string question = DiscardQuestion(item.ItemId);
	// Destroying always asks. Only a drop can reach the direct send at the end.
	if (!IsDrop(rid)) return host.AskDialogue(question, send);
	// Only the player's own items meet this test; at 9 it adds the warning, at 10 it does not.
	if (!partner && p.GetAttr(40) < 10) return host.AskDialogue("Player LV below 10!" + question, send);
	if (p.OnlineTimeReached == 0) return host.AskDialogue("Lacking online time" + question, send);
	// A socketed item counts for look items only; the flag, forge level and model item count for
	// both sorts.
	const bool ask = (flags & kAlwaysAskFlag) != 0 || item.ForgeLevel != 0
	    || (!IsEquip(rid) && item.SocketItemId != 0) || item.ModelItemId != 0;
	if (ask) return host.AskDialogue(question, send);
	send();
}

} // namespace

void TPlayer::AskDiscardEquipItem(std::uint8_t Slot, std::uint8_t PartnerNo)
{
	RidOf(*this, Rid::DiscardEquip, Slot, PartnerNo);
}
void TPlayer::AskDropEquipItem(std::uint8_t Slot, std::uint8_t PartnerNo)
{
	RidOf(*this, Rid::DropEquip, Slot, PartnerNo);
}
void TPlayer::AskDiscardLookItem(std::uint8_t Slot, std::uint8_t PartnerNo)
{
	RidOf(*this, Rid::DiscardLook, Slot, PartnerNo);
}
void TPlayer::AskDropLookItem(std::uint8_t Slot, std::uint8_t PartnerNo)
{
	RidOf(*this, Rid::DropLook, Slot, PartnerNo);
}

} // namespace orvel
