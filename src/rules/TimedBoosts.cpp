// Timed boosts, statuses and protections of the local player.
#include "rules/TimedBoosts.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFSceneData.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "rules/ItemSetRules.h"
#include "rules/MapNumberRules.h"
#include "rules/RuleActors.h"
#include "rules/RulesLinks.h"

namespace orvel {

namespace {

// Mirrors the server's boost, protection, pill and lock values in one TPlayerBoosts object and
// turns changes into notices and sounds. Each Rev method checks the body's length before it reads,
// then updates fields, shows a text, or both. RevBuffs works across two messages: the levels
// stored by mode 2 decide which boosts mode 1 lists with their times. The one request sent back
// comes from TeleportToIsland, which runs when the player accepts the question raised by
// RevIslandStatus.
constexpr int kBoostMs = 2000;
constexpr int kProtectMs = 1500;
constexpr int kIslandMs = 5000;
constexpr std::string_view kBoostSound = "sound\\wav0152.wav";

// The boost names of the summary and of the expiry notices, ATK to SPD.
constexpr std::array<std::string_view, 5> kBoostUpNames { "ATK up+ ", "DEF up+", "MATK up+ ", "MDEF up+ ", "SPD up+" };
constexpr std::array<std::string_view, 5> kBoostEndNames { "ATK up ", "DEF up ", "MATK up ", "MDEF up ", "SPD up " };

// The amount of a boost at level 1..5: 100 at level 1, none above.
constexpr std::uint16_t BoostAmount(int level) { return level == 1 ? 100 : 0; }

// Minutes are shown even at 0 once there are hours: 45 gives "45min" and 120 gives "2hr 0min".
std::string ProtectTimeText(std::uint32_t minutes)
{
	const std::uint32_t h = minutes / 60;
	const std::string m = std::to_string(minutes % 60) + "min";
	return "Equip Protection Time: " + (h > 0 ? std::to_string(h) + "hr " + m : m);
}

bool IslandTeleportBarred(std::uint16_t map)
{
	// Scene flag 4 or scene class 14 bars the teleport. Without the scene table, or without the
	// managers below, those checks bar nothing and the map number rules decide alone.
	const bool sceneBars
	    = FSceneData != nullptr && ((FSceneData->GetSceneFlags(map) & 4) != 0 || FSceneData->GetSceneClass(map) == 14);
	const RuleManagers *managers = Links().managers;
	const bool instance = managers != nullptr && managers->IsInstanceMap(map);
	const bool castle = managers != nullptr && managers->IsCastleMap(map);
	return IsMapGroup10004(map) || IsNoInteractionMap(map) || IsMapGroup10073(map) || IsMapGroup10041(map)
	    || IsBrMap(map) || IsHouseMap(map) || castle || sceneBars || instance || IsCityMap(map)
	    || IsCastleEditMap(map);
}

} // namespace

// The caller's hour word brings its own spacing. 2940 minutes are 2 days and 1 hour, so "2Day 1hr"
// with "hr"; 0 minutes give an empty text.
std::string BoostTimeText(std::uint32_t minutes, std::string_view hourWord)
{
	const std::uint32_t days = minutes / 1440;
	const std::uint32_t hours = (minutes / 60) % 24;
	const std::uint32_t rest = minutes % 60;
	std::string text;
	if (days > 0) text += std::to_string(days) + "Day ";
	if (hours > 0) text += std::to_string(hours) + std::string(hourWord);
	if (rest > 0) text += std::to_string(rest) + "min";
	return text;
}

TPlayerBoosts &PlayerBoosts()
{
	// Built at the first call and kept until the program ends, so the teleport question's callback
	// can hold a pointer to it.
	static TPlayerBoosts boosts;
	return boosts;
}

void TPlayerBoosts::RevItemLockFlags(net::BodyReader &body)
{
	if (!body.Has(2, 2)) return;
	ItemLockOn = body.U8(2) == 1 ? 1 : 0;
	ItemUnlocked = body.U8(3) == 1 ? 1 : 0;
}

void TPlayerBoosts::RevEquipProtect(net::BodyReader &body)
{
	if (!body.Has(2, 1)) return;
	const std::uint8_t mode = body.U8(2);
	// Just modes 1 and 4 carry a word after the mode; checking it here means a short one changes
	// no field.
	if ((mode == 1 || mode == 4) && !body.Has(3, 2)) return;
	const std::uint16_t word = mode == 1 || mode == 4 ? body.U16(3) : 0;
	// The low 15 bits are minutes and the top bit is the flag: 0x803C is 60 minutes with
	// EquipProtectFlag 1.
	const std::uint16_t minutes = word & 0x7FFF;
	switch (mode) {
	case 1:
		EquipProtectState = 1;
		RuleNotice(ProtectTimeText(minutes), kProtectMs);
		EquipProtectFlag = static_cast<std::uint8_t>(word >> 15);
		return;
	case 2:
		RuleNotice("Equip Protection time reached max", kProtectMs);
		return;
	case 3:
		EquipProtectState = 2;
		RuleNotice("Equip Protect expired", kProtectMs);
		return;
	case 4:
		// With 0 minutes the state stays as it was, while the notice and the flag still follow the
		// message.
		if (minutes != 0) EquipProtectState = 1;
		RuleNotice(ProtectTimeText(minutes), kProtectMs);
		EquipProtectFlag = static_cast<std::uint8_t>(word >> 15);
		return;
	default:
		return;
	}
}

void TPlayerBoosts::RevIslandStatus(net::BodyReader &body)
{
	if (!body.Has(2, 1)) return;
	const std::string name = FItem != nullptr ? FItem->GetItemName(IslandItem) : std::string {};
	switch (body.U8(2)) {
	case 1: {
		if (!body.Has(3, 3)) return;
		const std::uint16_t minutes = body.U16(3);
		// Leaves before IslandStatus is set, so a time of 0 does not switch the status on.
		if (minutes == 0) return;
		IslandStatus = 1;
		const std::string text = name + "Time:" + BoostTimeText(minutes, "hr ");
		const std::uint16_t map = Player != nullptr ? Player->MapNo : 0;
		if (body.U8(5) == 1) {
			RulePlaySound(kBoostSound);
			// On map 13050, or on a map with a special item slot, the question is skipped and the
			// plain notice below shows the time instead.
			if (map != 13050 && SpecialItemSlot(map) == 0) {
				RuleQuestion offer;
				offer.text = text + "\r" + "Teleport to Island?";
				offer.ms = 10000;
				// The map and the player's state can change while the question is open, so
				// TeleportToIsland makes its own checks when OK is pressed.
				offer.onOk = [this] { TeleportToIsland(); };
				offer.onCancel = [] {};
				offer.onHide = [] {};
				if (Links().ask) Links().ask(offer);
				return;
			}
		}
		RuleNotice(text, kBoostMs);
		return;
	}
	case 2:
		IslandStatus = 0;
		RuleNotice(name + "Time's up. Status reset", kIslandMs);
		return;
	case 3:
		RuleNotice("exist" + name + "Status, unknown", kIslandMs);
		return;
	case 4:
		RuleNotice(name + "Can't use, max duration reached", kIslandMs);
		return;
	default:
		return;
	}
}

void TPlayerBoosts::TeleportToIsland()
{
	if (Player == nullptr) return;
	const TPlayer &p = *Player;
	// A battle refuses silently; the refusals after it tell the player why.
	if (Links().player != nullptr && Links().player->BattleState() != 0) return;
	if (p.ItemStallOpen != 0 || p.PetStallOpen != 0 || p.UtensilStallOpen != 0)
		return RuleNotice("Can't do now!", kBoostMs);
	if (p.VehicleItem != 0) return RuleNotice("Can't do in transport", kBoostMs);
	if (IslandTeleportBarred(p.MapNo)) return RuleNotice("Can't use on this map", kBoostMs);
	// Just the request goes out here; the client changes neither map nor position itself.
	if (net::FConnect != nullptr) net::FConnect->SendMessage(23, 110, 2);
}

void TPlayerBoosts::RevBuffs(net::BodyReader &body)
{
	if (!body.Has(2, 1)) return;
	const std::uint8_t mode = body.U8(2);
	if (mode == 1) {
		// Five 16-bit times, one per boost and two bytes apart: boost 1 at offset 3, boost 3 at 7,
		// boost 5 at 11.
		if (!body.Has(3, 10)) return;
		std::string summary;
		for (int k = 1; k <= 5; ++k) {
			// The level comes from the stored BuffLevels, not from this body. A boost outside
			// levels 1 to 5 is left out and its time ignored.
			const int level = BuffLevel(k);
			if (level < 1 || level > 5) continue;
			// MATK at level 1 with 90 minutes reads "MATK up+ 100: 1hr30min".
			const std::string line = std::string(kBoostUpNames[static_cast<std::size_t>(k - 1)])
			    + std::to_string(BoostAmount(level)) + ": "
			    + BoostTimeText(body.U16(3 + static_cast<std::size_t>(k - 1) * 2), "hr");
			summary = summary.empty() ? line : summary + "\r" + line;
		}
		if (!summary.empty()) RuleNotice(summary, kBoostMs);
	} else if (mode == 2) {
		if (!body.Has(3, 5)) return;
		const std::uint32_t levels = body.U32(3);
		if (BuffLevels > levels) {
			// The exclusive or leaves nonzero bits where a level differs. Boost k has the four
			// bits from 4 * (k + 1), so ATK starts at bit 8: going from 0x1100 to 0x1000 leaves
			// 0x100 and gives the ATK notice alone.
			const std::uint32_t changed = BuffLevels ^ levels;
			for (int k = 1; k <= 5; ++k)
				if (((changed >> (4 * (k + 1))) & 0xF) != 0)
					RuleNotice(
					    std::string(kBoostEndNames[static_cast<std::size_t>(k - 1)]) + " " + "Time expired", kBoostMs);
		}
		// Stored after the comparison, which needs the old levels.
		BuffLevels = levels;
		if (body.U8(7) == 1) RulePlaySound(kBoostSound);
	}
}

void TPlayerBoosts::RevStatPill(net::BodyReader &body)
{
	if (!body.Has(2, 2)) return;
	const std::uint8_t index = body.U8(2);
	// Entry 0 is unused. An index outside 1 to 5 stores nothing, but the sound still plays.
	if (index >= 1 && index <= StatPillCount) StatPills[index] = body.U8(3);
	RulePlaySound("sound\\SEB0300.wav");
}

void TPlayerBoosts::RevStatPills(net::BodyReader &body)
{
	// The five pills are taken together or not at all: pill 1 sits at offset 2, pill 5 at 6.
	if (!body.Has(2, StatPillCount)) return;
	for (int i = 1; i <= StatPillCount; ++i)
		StatPills[static_cast<std::size_t>(i)] = body.U8(1 + static_cast<std::size_t>(i));
}

void TPlayerBoosts::RevAbilityPill(net::BodyReader &body)
{
	if (!body.Has(2, 4)) return;
	const std::uint8_t slot = body.U8(3);
	if (body.U8(2) != 1 || slot == 0 || slot > PartnerSlots) return;
	// The index byte needs no check, as its 256 values fit the row exactly; the slot was limited
	// to 1 to 10 above.
	AbilityPills[slot][body.U8(4)] = body.U8(5);
	RuleNotice("Ability pill used", kProtectMs);
}

} // namespace orvel
