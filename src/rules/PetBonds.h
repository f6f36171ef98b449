// Pet bond values and partner fatigue (player state and game rules): the twelve bond
// values the server keeps for each of the nine pet kinds, the fatigue and extra-training
// bytes of hired partners, their notices of change, and the two questions other parts
// ask: one bond value of a pet, and whether a partner may fight.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace orvel {

namespace net {
class BodyReader;
}
class RulePlayer;

// Bytes 1..12 of each pet kind's row; 13 and 14 hold nothing.
class TPetBondTable {
public:
	std::uint8_t At(int kind, int field) const;
	void Set(int kind, int field, std::uint8_t value);
	void Clear() { rows_ = {}; }

private:
	std::array<std::array<std::uint8_t, 15>, 10> rows_ {};
};

// The local player's table (a field of the local player that the rules own).
TPetBondTable &PetBondTable();

// The names the notices give the twelve fields, and the words of a rise and a fall.
std::string PetBondFieldName(int field);
inline constexpr const char *kBondIncreaseWord = "increased by";
inline constexpr const char *kBondDecreaseWord = "decreased by";

// 0 for NPC 0, a non-pet or a field above 12; field 5 of NPC 12052 is the fatigue of the
// first partner with that NPC.
std::int32_t PetStat(const RulePlayer *player, std::int32_t npcId, std::int32_t field);
// The local player's level of skill 14047, capped at the skill's highest grade (the feeling
// of the pets of the NPC table's fixed list A).
std::int32_t PlayerFixedListSkillLevel();
// A partner with no lives left, or a pet whose hate is 80 or more, may not fight.
bool PartnerCannotFight(const RulePlayer *player, std::int32_t slot, bool showMessage);

// Handlers of 100/1 to 100/4; the reader's cursor may be anywhere, fields are read by
// offset. Short bodies and out-of-range kinds or slots raise RangeError before any change.
void RevPetBondTable(net::BodyReader &body);
void RevPetBondValue(net::BodyReader &body);
void RevPartnerFatigue(net::BodyReader &body);
void RevPartnerExTrain(net::BodyReader &body);

} // namespace orvel
