// The level-up display and the local player's state checks.
#include "rules/LevelUpAndChecks.h"

#include <utility>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/TFItem.h"
#include "items/Kestu_Thing.h"
#include "net/Kestu_Connect.h"
#include "rules/MapNumberRules.h"
#include "rules/RuleActors.h"
#include "rules/RulesLinks.h"

namespace orvel {

// Holds a level-up until it may be shown and answers questions about the local player's state, bag
// and floor. Keep stores the level-up and ShowLevelUp plays and clears it, both on the one object
// returned here. The checks read the player directly and reach the bag, battle and minigame
// through Links(), whose entries may be unset and are tested before use.
TPlayerLevelUp &PlayerLevelUp()
{
	static TPlayerLevelUp levelUp;
	return levelUp;
}

void TPlayerLevelUp::Keep(std::string text, bool self, std::uint8_t partnerSlot)
{
	// There is room for one level-up; a second Keep before the display replaces the first.
	LevelUpPending = 1;
	LevelUpSelf = self ? 1 : 0;
	LevelUpPartner = partnerSlot != 0 ? 1 : 0;
	LevelUpSlot = partnerSlot;
	LevelUpText = std::move(text);
}

void TPlayerLevelUp::ShowLevelUp()
{
	if (LevelUpPending == 0) return;
	if (Links().stopVoices) Links().stopVoices();
	if (LevelUpSelf != 0 && Player != nullptr) Player->StartEffect("LevelUP", 0);
	const bool partnerLevelled = LevelUpSlot != 0 && LevelUpPartner != 0;
	// Slot 0 means no partner. The size test must precede the indexing, and the slot itself may be
	// empty.
	if (partnerLevelled && Player != nullptr && LevelUpSlot < Player->PartnerSlot.size()) {
		if (TFollowNpc *partner = Player->PartnerSlot[LevelUpSlot].get()) partner->StartEffect("LevelUp", 0);
	}
	if (LevelUpSelf != 0 || partnerLevelled) RulePlaySound("sound\\wav0153.wav");
	RuleNotice(LevelUpText, 6000);
	LevelUpText.clear();
	LevelUpPending = LevelUpSelf = LevelUpPartner = LevelUpSlot = 0;
}

bool CheckIdleForRequest()
{
	if (Player == nullptr) return false;
	const TPlayer &p = *Player;
	const RulePlayer *view = Links().player;
	const auto refuse = [](std::string_view text) {
		if (!text.empty()) RuleNotice(text, 1000);
		return false;
	};
	// The first state that applies picks the notice, so the order of these tests shows: riding in
	// a team reports the riding. A blocked request and the piano refuse without a notice.
	if (p.OnRidePet != 0) return refuse("Currently riding");
	if (p.TeamState == 2) return refuse("Cant use in team");
	if (view != nullptr && view->BattleState() != 0) return refuse("Can't use here");
	if (p.ItemStallOpen != 0 || p.PetStallOpen != 0 || p.UtensilStallOpen != 0) return refuse("Stall is open");
	if (Links().requestBlocked && Links().requestBlocked()) return false;
	if (Links().managers != nullptr && Links().managers->MinigameNumber() != 0) return refuse("Unavailable now");
	if (p.Fishing != 0) return refuse("Can't use now");
	if (p.Collecting != 0) return refuse("Collecting, can't do");
	if (p.UtensilInUse != 0 || p.Bathing != 0 || p.InBath != 0) return refuse("Can't do in bath");
	if (p.PlayingPiano != 0) return false;
	if (p.VehicleState == 2) return refuse("Not available in trasport");
	return true;
}

void UseTargetItemAtPointer(std::uint8_t variant, std::uint8_t &rememberedSlot)
{
	constexpr int kBagSlots = 50;
	const RulePlayer *rules = Links().player;
	if ((rules != nullptr && rules->BattleState() != 0) || (Player != nullptr && Player->PlayingPiano != 0)) return;
	const auto holdsVariant = [variant](int slot) {
		const TThing *t = Links().bagSlot ? Links().bagSlot(slot) : nullptr;
		return variant != 0 && t != nullptr && TFItem::GetItem34245Variant(t->ItemId) == variant;
	};
	// The bag may have changed since the slot was remembered, so it is checked again; 0 then
	// starts the search.
	if (rememberedSlot != 0 && !holdsVariant(rememberedSlot)) rememberedSlot = 0;
	for (int slot = 1; slot <= kBagSlots && rememberedSlot == 0; ++slot)
		if (holdsVariant(slot)) rememberedSlot = static_cast<std::uint8_t>(slot);
	if (rememberedSlot == 0) return;
	if (net::FConnect != nullptr) net::FConnect->SendMessage(23, 144, 0);
	rememberedSlot = 0;
}

bool IsBagHalfFull()
{
	constexpr int kBagSlots = 50, kHalf = 25;
	int held = 0;
	// Without a bag link the loop never runs and the answer is false. 24 items are not enough, 25
	// are.
	for (int slot = 1; slot <= kBagSlots && Links().bagSlot; ++slot)
		if (const TThing *t = Links().bagSlot(slot); t != nullptr && t->ItemId != 0) ++held;
	return held >= kHalf;
}

std::uint8_t FindUsableSlot(std::uint16_t ItemId)
{
	constexpr int kBagSlots = 50;
	constexpr std::uint8_t kWornOut = 250;
	if (ItemId == 0 || !Links().bagSlot) return 0;
	for (int slot = 1; slot <= kBagSlots; ++slot) {
		const TThing *t = Links().bagSlot(slot);
		// An AttrA of 249 still passes, 250 does not. The search goes on past such a copy to a
		// later one.
		if (t == nullptr || t->ItemId != ItemId || t->AttrA >= kWornOut) continue;
		// Without a usability link, a slot that passed the tests above is taken as usable.
		if (!Links().bagSlotUsable || Links().bagSlotUsable(slot)) return static_cast<std::uint8_t>(slot);
	}
	return 0;
}

bool IsOnSameFloor(std::uint16_t otherMap, std::uint8_t otherArea)
{
	if (Player == nullptr || otherMap != Player->MapNo) return false;
	if (!IsHouseMap(otherMap)) return true;
	const std::uint8_t area = Player->HouseArea;
	const auto upstairs = [](std::uint8_t a) { return a == 5 || a == 6; };
	// Areas 5 and 6 match each other, while 0 and 1 do not. Outside house maps the area was never
	// compared.
	return area == otherArea || (upstairs(area) && upstairs(otherArea));
}

} // namespace orvel
