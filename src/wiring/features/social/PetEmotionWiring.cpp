// The pet emotion window's reading of the player's partner slots and the NPC table, and the
// equipment window's expression button that opens it.
#include <cstdint>
#include <string>

#include "data/DataTables.h"
#include "features/social/EmotionForm.h"
#include "rules/ItemSetRules.h"
#include "rules/PetBonds.h"
#include "rules/RuleActors.h"
#include "wiring/features/social/SocialWiring.h"
#include "wiring/rules/RulePlayer.h"

namespace orvel {

namespace {

constexpr std::int32_t kPetEmotionSlots = 10;

const RuleHuman *EmotionPartner(std::int32_t slot)
{
	return slot >= 1 && slot <= kPetEmotionSlots ? ShellRulePlayer().Partner(slot) : nullptr;
}

std::int32_t PartnerNpc(std::int32_t slot)
{
	const RuleHuman *p = EmotionPartner(slot);
	return p != nullptr ? p->NpcId() : 0;
}

bool IsPetKindNpc(std::int32_t npc) { return npc > 0 && PetKindOfNpcId(static_cast<std::uint32_t>(npc)) != 0; }

class ShellPetEmotionSource final : public PetEmotionSource {
public:
	std::int32_t PartnerNpcId(std::int32_t slot) const override { return PartnerNpc(slot); }
	std::string NpcName(std::int32_t npcId) const override
	{
		return FNpc != nullptr && npcId >= 0 && npcId <= 0xFFFF ? FNpc->GetNpcName(static_cast<std::uint16_t>(npcId))
		                                                        : std::string();
	}
	std::uint8_t NpcByte105(std::int32_t npcId) const override
	{
		return FNpc != nullptr && npcId >= 0 && npcId <= 0xFFFF ? FNpc->GetNpcByte105(static_cast<std::uint16_t>(npcId))
		                                                        : 0;
	}
	std::int32_t PetStat(std::int32_t npcId, std::int32_t field) const override
	{
		return orvel::PetStat(&ShellRulePlayer(), npcId, field);
	}
	std::int32_t FixedListSkillLevel() const override { return PlayerFixedListSkillLevel(); }
	std::uint8_t PartnerValueByte(std::int32_t slot) const override
	{
		const RuleHuman *p = EmotionPartner(slot);
		return p != nullptr ? p->Fatigue() : 0;
	}
};

ShellPetEmotionSource gShellPetEmotionSource;

// The pet the button opens for the character shown (0 the player): the active partner when
// it is a pet, else the first pet of the slots; a shown partner that is a pet or of the
// fixed list A.
std::int32_t ExpressionPet(int shown)
{
	if (shown == 0) {
		const std::int32_t active = PartnerNpc(ShellRulePlayer().CurrentPartner());
		if (IsPetKindNpc(active)) return active;
		for (std::int32_t s = 1; s <= kPetEmotionSlots; ++s)
			if (IsPetKindNpc(PartnerNpc(s))) return PartnerNpc(s);
		return 0;
	}
	const std::int32_t npc = PartnerNpc(shown);
	return IsEmotionPet(npc) ? npc : 0;
}

} // namespace

PetEmotionSource &ShellPetEmotionSourceInstance() { return gShellPetEmotionSource; }

bool SocialExpressionButton(int shown, int value)
{
	// Asked with -1: whether the button shows for that character.
	if (value < 0) return shown == 0 || IsEmotionPet(PartnerNpc(shown));
	const std::int32_t pet = ExpressionPet(shown);
	if (pet != 0 && EmotionForm != nullptr) EmotionForm->Open(pet);
	return pet != 0;
}

} // namespace orvel
