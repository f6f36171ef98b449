// Pet bond values, partner fatigue and their received messages (player state and game
// rules).
#include "rules/PetBonds.h"

#include <algorithm>
#include <array>

#include "net/BodyReader.h"
#include "net/NetErrors.h"
#include "rules/ItemSetRules.h"
#include "rules/RuleActors.h"
#include "rules/RulesLinks.h"

namespace orvel {

namespace {

// Holds the bond values of nine pet kinds in one shared table and applies four server messages to
// it and to the partners. The table and single-value messages write the table, while the fatigue
// and training messages write straight to the character in a slot. PetStat and PartnerCannotFight
// read the results back, with one NPC's fatigue taken from its partner instead of the table.
// Handlers read and check their bytes before they store, and take the old value first so the
// notice can name the difference.
constexpr int kPetNpc12052 = 12052;
constexpr int kFatigueField = 5;
constexpr int kHateField = 6;

// Field offsets of the bodies count the sub-code as byte 0; the reader counts the kind.
constexpr std::size_t At(std::size_t fromSubCode) { return fromSubCode + 1; }

// Scans upward from slot 1, so of two partners with the same NPC the one in the lower slot is
// returned.
RuleHuman *FirstPartnerWithNpc(const RulePlayer &player, std::int32_t npcId)
{
	for (int slot = 1; slot <= 10; ++slot) {
		RuleHuman *partner = player.Partner(slot);
		if (partner && partner->NpcId() == npcId) return partner;
	}
	return nullptr;
}

// Slot 0 stands for the player itself. There is no range check here: callers limit the slot to
// 0..10 first.
RuleHuman *PartnerInSlot(const RulePlayer &player, int slot)
{
	return slot == 0 ? const_cast<RulePlayer *>(&player) : player.Partner(slot);
}

// The sign picks the word and the amount is printed without it, so -7 reads "decreased by 7". No
// change gives no notice.
void ShowBondChange(const std::string &name, const std::string &fieldName, int delta)
{
	if (delta == 0) return;
	const std::string word = delta > 0 ? kBondIncreaseWord : kBondDecreaseWord;
	RuleNotice(name + " " + fieldName + " " + word + " " + std::to_string(delta > 0 ? delta : -delta), 1500);
}

} // namespace

std::uint8_t TPetBondTable::At(int kind, int field) const
{
	// Row 0 and column 0 are unused, so kinds and fields index directly from 1. Outside the range
	// a read gives 0 and Set drops the write.
	if (kind < 1 || kind > 9 || field < 1 || field > 14) return 0;
	return rows_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(field)];
}

void TPetBondTable::Set(int kind, int field, std::uint8_t value)
{
	if (kind < 1 || kind > 9 || field < 1 || field > 14) return;
	rows_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(field)] = value;
}

TPetBondTable &PetBondTable()
{
	static TPetBondTable table;
	return table;
}

std::string PetBondFieldName(int field)
{
	static constexpr std::array<const char *, 12> kNames { "Sympathy", "Trust", "Intimacy", "Kindness", "Fatigue",
		"Hate", "Military", "Shoot", "Fight", "Fencing", "Theo", "Magic" };
	return field >= 1 && field <= 12 ? kNames[static_cast<std::size_t>(field - 1)] : "";
}

std::int32_t PetStat(const RulePlayer *player, std::int32_t npcId, std::int32_t field)
{
	// A field of 0 or below passes this test but still ends as 0, through the range check in the
	// table.
	if (npcId == 0 || field > 12) return 0;
	const int kind = npcId > 0 ? PetKindOfNpcId(static_cast<std::uint32_t>(npcId)) : 0;
	if (kind == 0) return 0;
	// This NPC's fatigue lives on the partner, so the table is bypassed; without a player or such
	// a partner the answer is 0.
	if (field == kFatigueField && npcId == kPetNpc12052) {
		const RuleHuman *partner = player ? FirstPartnerWithNpc(*player, npcId) : nullptr;
		return partner ? partner->Fatigue() : 0;
	}
	return PetBondTable().At(kind, field);
}

bool PartnerCannotFight(const RulePlayer *player, std::int32_t slot, bool showMessage)
{
	// A bad slot, a missing player or an empty slot answers false, which means "not barred" and
	// not "able to fight".
	if (slot < 0 || slot > 10 || !player) return false;
	const RuleHuman *partner = PartnerInSlot(*player, slot);
	if (!partner) return false;
	if (partner->GetAttr(attr::Lives) == 0) {
		if (showMessage) RuleNotice("Cant fight with 0 lives!", 2000);
		return true;
	}
	const int kind = partner->NpcId() > 0 ? PetKindOfNpcId(static_cast<std::uint32_t>(partner->NpcId())) : 0;
	// Hate 79 still fights, 80 does not. Kind 0 marks an NPC that is no pet, which has no hate to
	// test.
	if (kind != 0 && PetBondTable().At(kind, kHateField) >= 80) {
		if (showMessage) RuleNotice("Partner hate is over 80", 2000);
		return true;
	}
	return false;
}

void RevPetBondTable(net::BodyReader &body)
{
	// All 108 bytes are read into a local copy first, so a short body throws before the table is
	// touched.
	std::array<std::array<std::uint8_t, 12>, 9> rows {};
	for (std::size_t k = 0; k < 9; ++k)
		for (std::size_t f = 0; f < 12; ++f)
			rows[k][f] = body.U8(At(1 + 12 * k + f));
	// Copied as sent: the table takes values above 100 from this message.
	for (int k = 1; k <= 9; ++k)
		for (int f = 1; f <= 12; ++f)
			PetBondTable().Set(k, f, rows[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(f - 1)]);
}

void RevPetBondValue(net::BodyReader &body)
{
	const int field = body.U8(At(1));
	const int value = body.U8(At(2));
	const int kind = body.U8(At(3));
	const bool notify = body.U8(At(4)) == 1;
	if (field < 1 || field > 12 || kind < 1 || kind > 9) throw net::RangeError("pet bond field or kind out of range");
	const RulePlayer *player = Links().player;
	const std::int32_t npc = NpcIdOfPetKind(kind);
	// Must be read before Set, or the difference would be lost. With 90 stored and 130 sent, the
	// value is capped to 100 and the notice says 10.
	const int old = PetStat(player, npc, field);
	const int now = std::min(value, 100);
	PetBondTable().Set(kind, field, static_cast<std::uint8_t>(now));
	const RuleHuman *partner = player ? FirstPartnerWithNpc(*player, npc) : nullptr;
	if (!notify) return;
	const int delta = now - old;
	ShowBondChange(partner ? partner->Name() : std::string(), PetBondFieldName(field), delta);
	RuleWindows *windows = Links().windows;
	// A fall shows the pet window again if it is already up; it never opens a closed one.
	if (delta < 0 && windows && windows->Shown("TRuvo_PetClsMenu")) windows->Show("TRuvo_PetClsMenu");
}

void RevPartnerFatigue(net::BodyReader &body)
{
	const int value = body.U8(At(2));
	const int slot = body.U8(At(3));
	const bool notify = body.U8(At(4)) == 1;
	// Slots 0 to 10 are valid, 0 being the player. The check comes before the player lookup, so a
	// bad slot throws even with no player.
	if (slot > 10) throw net::RangeError("partner slot out of range");
	const RulePlayer *player = Links().player;
	RuleHuman *partner = player ? PartnerInSlot(*player, slot) : nullptr;
	if (!partner) return;
	const int old = partner->Fatigue();
	const int now = std::min(value, 100);
	partner->SetFatigue(static_cast<std::uint8_t>(now));
	if (!notify) return;
	const RuleHuman *named = FirstPartnerWithNpc(*player, partner->NpcId());
	ShowBondChange(named ? named->Name() : std::string(), PetBondFieldName(kFatigueField), now - old);
}

void RevPartnerExTrain(net::BodyReader &body)
{
	// The slot comes before the value here, unlike in the fatigue message, and the value is stored
	// uncapped and without a notice.
	const int slot = body.U8(At(1));
	const std::uint8_t value = body.U8(At(2));
	if (slot > 10) throw net::RangeError("partner slot out of range");
	const RulePlayer *player = Links().player;
	RuleHuman *partner = player ? PartnerInSlot(*player, slot) : nullptr;
	if (partner) partner->SetExTrainValue(value);
}

} // namespace orvel
