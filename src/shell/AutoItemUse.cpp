// The automatic item use of auto-play, once a frame: bottles for the player and the
// active partner, the listed items, worn equipment taken off, the throw-away list and the
// stops of auto-play.
#include "shell/AutoItemUse.h"

#include <algorithm>
#include <cmath>

#include "actors/Figures_Recv.h"
#include "actors/Kestu_HumManage.h"
#include "data/DataTables.h"
#include "features/autoplay/MagicBottleForm.h"
#include "hud/Jarvo_SystemForm.h"
#include "items/Hobra_Equip.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "shell/AutoPlayShell.h"
#include "shell/BattleOrgShell.h"
#include "shell/CharacterStart.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellHelpers.h"

namespace orvel {

namespace {

AutoPlayState *gAutoPlay = nullptr;

constexpr int kAutoBagSlots = 50;
constexpr int kAutoEquipSlots = 6;

struct AutoBottleKind {
	std::uint16_t EffectKind; // 25 HP, 26 SP
	std::uint8_t MagicKind; // the magic bottle kind
	std::uint16_t PartnerItem; // the bottle for the partner's slot
	std::uint8_t UseMode; // the automatic use's mode
	std::int32_t (*Current)(const THuman &);
	std::int32_t (*Max)(const THuman &);
};

constexpr AutoBottleKind kAutoHp { 25, 1, PartnerHpBottleItem, 3, [](const THuman &h) { return h.Hp; },
	[](const THuman &h) { return h.MaxHp; } };
constexpr AutoBottleKind kAutoSp { 26, 2, PartnerSpBottleItem, 4,
	[](const THuman &h) { return static_cast<std::int32_t>(h.Sp); },
	[](const THuman &h) { return static_cast<std::int32_t>(h.MaxSp); } };

// The slot of the local player's active partner, 0 when none follows.
std::int32_t AutoActivePartnerSlot() { return LocalActivePartner() != nullptr ? LocalPlayer().ActivePartner : 0; }

// A worn place 1..6 of the player (partner 0) or of its partner of that slot, as the item
// model holds them (the take-off reads the same).
const TEquip *AutoWornLook(std::int32_t partner, int slot) { return Items().WornItem(partner, slot); }

std::uint16_t AutoBagItem(int slot) { return Items().Things().SlotItemId(slot); }

// A bottle drunk by the player (0) or a partner goes as the automatic use, its mode
// naming the kind: HP 3, SP 4, whichever of its effects or its supply kind made it fit.
void AutoDrinkSlot(int slot, std::int32_t target, const AutoBottleKind &kind)
{
	Items().Things().UseItem(slot, 1, target, kind.UseMode, true);
}

bool AutoSlotUsable(int slot) { return !BagSlotLocked(slot, false) && BagSlotUsable(slot); }

bool AutoInThrowList(const AutoPlayState &s, std::uint16_t id)
{
	return s.AutoOptions[10] != 0 && id != 0
	    && std::find(s.AutoDiscardIds.begin() + 1, s.AutoDiscardIds.end(), id) != s.AutoDiscardIds.end();
}

// Below the threshold: Ceil(max x percent / 100) is above the current value, which is below max.
bool AutoBelow(std::int32_t current, std::int32_t max, std::int32_t percent)
{
	const std::int64_t needed = (static_cast<std::int64_t>(max) * percent + 99) / 100;
	return needed > current && current < max;
}

// The bottle's value when it fits the kind: its effect's value, the magic bottle's, or 1
// for the partner's bottle while the player holds some; -1 when it does not fit.
std::int32_t AutoBottleValue(const AutoBottleKind &kind, std::uint16_t id)
{
	if (FItem == nullptr || FItem->IndexOfId(id) == 0 || FItem->IsClass24OrItem30000(id)) return -1;
	const int record = FItem->IndexOfId(id);
	for (int k = 1; k <= 2; ++k) {
		const TItemEffect effect = FItem->GetItemEffect(record, k);
		if (effect.Kind == kind.EffectKind && effect.Value > 0)
			return effect.Value + 100; // the stored value, above 100
	}
	if (FItem->GetMagicBottleKind(id) == kind.MagicKind) return FItem->GetMagicBottleValue(id);
	const std::int32_t held = Player == nullptr   ? 0
	    : kind.PartnerItem == PartnerHpBottleItem ? Player->HpBottle
	                                              : Player->SpBottle;
	if (id == kind.PartnerItem && held > 0) return 0;
	return -1;
}

// The bag slot of the bottle to use, 0 when none fits.
int AutoFindBottle(const AutoPlayState &s, const AutoBottleKind &kind)
{
	const int first = std::clamp<int>(s.AutoSlotFirst, 1, kAutoBagSlots);
	const int last = std::clamp<int>(s.AutoSlotLast, 1, kAutoBagSlots);
	int best = 0;
	std::int32_t smallest = 65535;
	for (int slot = first; slot <= last; ++slot) {
		const std::uint16_t id = AutoBagItem(slot);
		if (id == 0 || AutoInThrowList(s, id) || !AutoSlotUsable(slot)) continue;
		const std::int32_t value = AutoBottleValue(kind, id);
		if (value < 0) continue;
		if (s.AutoOptions[7] == 0) return slot;
		if (value < smallest) {
			smallest = value;
			best = slot;
		}
	}
	return best;
}

// One kind of bottle; false when a target needed one and none was found.
bool AutoDrink(AutoPlayState &s, const AutoBottleKind &kind, std::int32_t percent, std::int32_t partnerPercent)
{
	std::int32_t target = -1;
	const TFollowNpc *active = LocalActivePartner();
	if (AutoBelow(kind.Current(LocalPlayer()), kind.Max(LocalPlayer()), percent)) {
		target = 0;
	} else if (active != nullptr && AutoBelow(kind.Current(*active), kind.Max(*active), partnerPercent)) {
		target = AutoActivePartnerSlot();
	}
	if (target < 0) return true;
	const int slot = AutoFindBottle(s, kind);
	if (slot == 0) return false;
	if (AutoBagItem(slot) == kind.PartnerItem) {
		// 94/2 pours from the bottle store into the magic bottle window's target: whatever the
		// window last showed is replaced by this drink's.
		if (MagicBottleForm != nullptr) {
			MagicBottleForm->TargetPartnerSlot = static_cast<std::uint8_t>(target);
			MagicBottleForm->BottleKind = kind.MagicKind;
		}
		if (net::FConnect != nullptr) net::FConnect->SendMessage(94, 2, 0);
	} else {
		AutoDrinkSlot(slot, target, kind);
	}
	s.AutoUsePending = 1;
	return true;
}

// The system window's return request ends auto-play on the server's side.
void EndAutoPlayBySystemWindow()
{
	if (TJarvo_SystemForm *system = SystemWindow()) system->SendAutoReturn();
}

void AutoStopPlay(AutoPlayState &s)
{
	if (Player != nullptr) Player->StopAutoWalk();
	EndAutoPlayBySystemWindow();
	s.AutoHalted = 1;
	s.AutoHaltTime = platform::Now();
}

} // namespace

AutoPlayState *AutoPlay() { return gAutoPlay; }
void SetAutoPlayState(AutoPlayState *State) { gAutoPlay = State; }

bool EquipmentWornOut(bool HasUseCount, std::uint8_t Wear, std::uint16_t Durability)
{
	if (!HasUseCount) return Wear == 230;
	if (Durability == 0 || Durability > 250) return false;
	return (250 - static_cast<int>(Wear)) / (250 / static_cast<int>(Durability)) < 3;
}

void TForm1::AutoItemStep()
{
	if (FCtrl == nullptr || FCtrl->InGame == 0 || FCtrl->ConnectionLost == 1) return;
	if (AutoPlay() == nullptr) return;
	AutoPlayState &s = *AutoPlay();
	const std::int32_t battle = LocalFightState();
	if (s.AutoUsePending != 0 && battle != 0 && battle != 4) s.AutoUsePending = 0;

	if (battle == 0 && s.AutoPlayOn != 0 && s.AutoOptions[3] != 0 && s.AutoUsePending == 0) {
		for (std::size_t i = 1; i <= 4; ++i)
			s.AutoValues[i] = std::min<std::int32_t>(s.AutoValues[i], 99);
		const bool hpFound = AutoDrink(s, kAutoHp, s.AutoValues[1], s.AutoValues[3]);
		// One bottle a frame: the SP bottle waits while an HP bottle was just used.
		if (s.AutoUsePending == 0) AutoDrink(s, kAutoSp, s.AutoValues[2], s.AutoValues[4]);
		if (!hpFound && s.AutoOptions[4] != 0 && s.Mode == 1) {
			if (s.AutoHalted == 0) {
				if (Player != nullptr) Player->StopAutoWalk();
				if (net::FConnect != nullptr) net::FConnect->SendMessage(23, 81, 0);
				EndAutoPlayBySystemWindow();
				s.AutoHalted = 1;
				s.AutoHaltTime = platform::Now();
				AutoPlayReturnMessage(1);
			}
			if (TimeHasPassed(5000, 0, s.LastBonusCheck)) {
				s.LastBonusCheck = platform::Now();
				if (s.NoticeMessageForbidden == 0) {
					SetTimeEffectBonusExpMark(3);
					if (net::FConnect != nullptr) net::FConnect->SendMessage(5, 14, 0);
				}
				// The memory booster's resume request, queued as a ready-made body.
				if (s.EmptyBodyForbidden == 0) Hobra_AddSedQueue(std::string { '\x05', '\x18', '\x03' });
			}
			return;
		}
	}

	if (s.AutoPlayOn != 0 && s.AutoOptions[11] != 0 && s.ListedDone == 0 && s.ListedForbidden == 0) {
		for (std::size_t i = 1; i <= 2; ++i) {
			const auto id = static_cast<std::uint16_t>(s.AutoExpItemIds[i]);
			if (id == 0) continue;
			for (int slot = 1; slot <= kAutoBagSlots; ++slot) {
				if (AutoBagItem(slot) == id && AutoSlotUsable(slot)) {
					// The player's own use, as from the bag: no mode, not the automatic request.
					Items().Things().UseItem(slot, 1, 0, 0, false);
					break;
				}
			}
		}
		s.ListedDone = 1;
	}

	if (battle == 0 && s.AutoPlayOn != 0) {
		if (s.AutoOptions[9] != 0 && s.AutoTakeOffDone == 0 && s.AutoTakeOffPartnerDone == 0) {
			// A copy of the bag grid: each taken-off item takes the first free cell.
			std::array<bool, kAutoBagSlots> used {};
			for (int cell = 0; cell < kAutoBagSlots; ++cell)
				used[static_cast<std::size_t>(cell)] = BagCellUsed(cell);
			const std::int32_t partnerNo = AutoActivePartnerSlot();
			const bool partner = partnerNo != 0;
			for (int owner = 0; owner < (partner ? 2 : 1); ++owner)
				for (int slot = 1; slot <= kAutoEquipSlots; ++slot) {
					const TEquip *worn = AutoWornLook(owner == 0 ? 0 : partnerNo, slot);
					const std::uint16_t id = worn != nullptr ? worn->ItemId : 0;
					if (id == 0 || FItem == nullptr) continue;
					const std::uint8_t wear = worn->Damage;
					if (!EquipmentWornOut(FItem->HasUseCount(id), wear, FItem->GetItemRecord(id).Word427)) continue;
					const auto free = std::find(used.begin(), used.end(), false);
					if (free == used.end()) continue;
					*free = true;
					// The bag cell counts from 0, the equipment's target cell from 1. Each piece
					// comes off its own holder, whatever the equipment window shows.
					Items().Equip().TakeOffFrom(owner == 0 ? 0 : partnerNo, slot,
					    static_cast<int>(free - used.begin()) + 1, 1);
				}
			// Once per auto-play run (a battle entry or a new start clears them), so the
			// same pieces are not asked off again every frame while the answers travel.
			s.AutoTakeOffDone = 1;
			s.AutoTakeOffPartnerDone = 1;
		}
		if (s.AutoOptions[10] != 0) {
			if (s.AutoDiscardPhase == 2) {
				for (std::size_t i = 1; i <= 5; ++i) {
					const auto id = static_cast<std::uint16_t>(s.AutoDiscardIds[i]);
					if (id == 0) continue;
					for (int slot = 1; slot <= kAutoBagSlots; ++slot)
						if (AutoBagItem(slot) == id && AutoSlotUsable(slot))
							Items().Things().ThrowThing(slot, Items().Lists().Bag(slot).Count, -1, id);
				}
				s.AutoDiscardPhase = 0;
			} else if (s.AutoDiscardPhase == 1) {
				s.AutoDiscardPhase = 2;
			}
		}
	}

	if (s.AutoHalted != 0 && TimeHasPassed(3, TimeUnitSeconds, s.AutoHaltTime)) s.AutoHalted = 0;
	const bool countReached = (s.AutoOptions[5] != 0 && s.AutoExpCount >= s.AutoValues[5])
	    || (s.AutoOptions[6] != 0 && s.AutoExploitCount >= s.AutoValues[6]);
	if (countReached && s.AutoHalted == 0) AutoStopPlay(s);
}

} // namespace orvel
