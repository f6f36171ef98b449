// The mercenary summoning window TSummonMercenaryForm (guilds subsystem): the fights of the
// three castle groups, the summons of both mercenary kinds into them, and the list of the
// mercenary battles running in the guild war that the siege battle list and the castle
// maps' battle markers read.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class TWenki_ComboBox;
namespace net {
class BodyReader;
}

// One running mercenary battle; also its 8-byte layout on the wire.
struct rMercBattleRec {
	std::uint16_t Number = 0;
	std::uint8_t Kind = 0; // 0 an empty entry
	std::int32_t GuildId = 0;
	std::uint8_t Param = 0;
	bool Empty() const { return Number == 0 && Kind == 0 && GuildId == 0 && Param == 0; }
	bool operator==(const rMercBattleRec &) const = default;
};

inline constexpr int kMercBattleSlots = 150;
inline constexpr int kCastleGroups = 3;

class TSummonMercenaryForm : public TJarvo_FixedForm {
public:
	TSummonMercenaryForm();
	~TSummonMercenaryForm() override;

	std::uint8_t Ready = 0;
	std::uint8_t GroupCount = 0;
	std::array<std::uint8_t, kCastleGroups + 1> FightCounts {}; // [1..GroupCount]
	std::array<std::vector<std::uint8_t>, kCastleGroups + 1> FightStates {}; // [g][0..count-1]: 1 open
	std::string Request;
	std::array<rMercBattleRec, kMercBattleSlots + 1> MercBattles {}; // [1..150]
	std::uint16_t MercBattleCount = 0;
	std::uint16_t MercBattleLimit = kMercBattleSlots;
	std::array<TWenki_ComboBox *, kCastleGroups + 1> Combos {}; // [1..3]

	void Show() override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	// Rows with a fight number above their fight count take the count; 0 empties the row.
	void ClampFightNo();
	// Tags 1..3 summon kind 1 into row Tag, tags 4..6 kind 2 into row Tag - 3.
	void Summon(std::int32_t Tag);
	// Forgets the fight list (the war's end); the battle list stays.
	void Reset();

	void SetupMercBattles(int Group);
	void AddMercBattle(const rMercBattleRec &Battle);
	void RemoveMercBattle(const rMercBattleRec &Battle);
	void CompactMercBattles();

	// ---- Received (kind 70).
	void ReadFightList(net::BodyReader &Body);
	void SetFightState(net::BodyReader &Body);
	void ShowSummonRefusal(net::BodyReader &Body);
	void RemoveMercBattleMsg(net::BodyReader &Body);
	void AddMercBattleMsg(net::BodyReader &Body);
	void ReplaceMercBattles(net::BodyReader &Body);
	void RemoveMercBattlesByNumber(net::BodyReader &Body);

	// The battle number is listed (the castle maps' markers of battles 1 and 2).
	bool HasBattleNumber(std::uint16_t Number) const;

private:
	void ColourFight(int Group, int Fight);
};

extern TSummonMercenaryForm *SummonMercenaryForm;

// An 8-byte record at a body offset.
rMercBattleRec ReadMercBattle(const net::BodyReader &Body, std::size_t Offset);

} // namespace orvel
