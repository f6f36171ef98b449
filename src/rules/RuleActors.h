// The characters as the rules read them (player state and game rules): a character's
// attributes, worn items and the few fields the formulas and checks look at, and the
// local player's further state. The character classes implement these; the rules never
// hold a character beyond one call.
#pragma once

#include <cstdint>
#include <string>

namespace orvel {

// Attribute codes of GetAttr and SetAttr that the rules use.
namespace attr {
inline constexpr int Element = 24;
inline constexpr int Hp = 25;
inline constexpr int Sp = 26;
inline constexpr int Int = 27;
inline constexpr int Str = 28;
inline constexpr int Con = 29;
inline constexpr int Agi = 30;
inline constexpr int Job = 31;
inline constexpr int Wis = 33;
inline constexpr int Level = 35;
inline constexpr int Exp = 36;
inline constexpr int Rebirth = 39;
inline constexpr int TotalLevel = 40;
inline constexpr int Atk = 41;
inline constexpr int Def = 42;
inline constexpr int Matk = 43;
inline constexpr int Mdef = 44;
inline constexpr int Spd = 45;
inline constexpr int MaxHpAddend16 = 48;
inline constexpr int MaxSpAddend16 = 49;
inline constexpr int MaxHpAddend32 = 55;
inline constexpr int Lives = 65;
inline constexpr int MaxHp = 205;
inline constexpr int MaxSp = 206;
inline constexpr int MaxHpBonus = 207;
inline constexpr int MaxSpBonus = 208;
inline constexpr int AtkBonus = 210;
inline constexpr int DefBonus = 211;
inline constexpr int SpdBonus = 214;
inline constexpr int MatkBonus = 215;
inline constexpr int MdefBonus = 216;
} // namespace attr

// One worn item instance.
struct RuleEquip {
	std::uint16_t ItemId = 0;
	std::uint16_t AppearanceId = 0; // look slots: drawn instead of ItemId when not 0
	std::uint8_t Refine = 0; // 0..10
	std::uint16_t InlayId = 0;
	std::uint8_t Enhance = 0;
	std::uint8_t Adjust = 0; // two signed nibbles
};

class RuleHuman {
public:
	virtual ~RuleHuman() = default;

	virtual std::int32_t GetAttr(int code) const = 0;
	virtual void SetAttr(int code, std::int32_t value, std::int32_t extra = 0) = 0;
	// Sets one of the seven equipment bonus values without the setter's recomputation.
	virtual void SetEquipBonusField(int code, std::int32_t value) = 0;

	virtual std::int32_t Id() const = 0;
	virtual std::uint8_t Kind() const = 0; // 1 local player, 2 other player, 3 map NPC, 4/14/24 partners
	virtual std::int32_t NpcId() const = 0;
	virtual std::string Name() const = 0;
	virtual std::uint8_t BodyType() const = 0;
	virtual std::uint8_t LookByte() const = 0;
	// Look slots 1..6 and equipment slots 1..12; an empty instance outside them.
	virtual RuleEquip LookItem(int slot) const = 0;
	virtual RuleEquip EquipItem(int slot) const = 0;
	// Only the slot's item id (0 outside the slots), for the tests a crowd's figures run
	// each frame: no record made.
	virtual std::uint16_t LookItemId(int slot) const = 0;
	virtual std::uint16_t EquipItemId(int slot) const = 0;
	virtual std::uint16_t TransformNpcId() const = 0; // 0 while not transformed
	virtual bool RobotForm() const = 0;
	virtual std::uint16_t VehicleItem() const = 0;
	// True when drawn from composed sprites (the weapon is then in look slot 3).
	virtual bool DrawFormTest() const = 0;
	// Partners: the partner number (kind 24), the cage byte and the six skill-enable bytes.
	virtual std::uint8_t PartnerNumber() const = 0;
	virtual bool InCage() const = 0;
	virtual bool SkillEnabled(int index) const = 0; // index 1..6
	// Followers: fatigue, lives and the extra-training byte.
	virtual std::uint8_t Fatigue() const = 0;
	virtual void SetFatigue(std::uint8_t value) = 0;
	virtual void SetExTrainValue(std::uint8_t value) = 0;
	virtual std::uint8_t StateByte() const = 0;
	virtual std::int32_t ScreenX() const = 0;
	virtual std::int32_t ScreenY() const = 0;
};

// The local player beyond what every character has.
class RulePlayer : public RuleHuman {
public:
	virtual std::uint16_t MapNumber() const = 0;
	virtual std::uint8_t HouseArea() const = 0;
	virtual std::uint8_t BattleState() const = 0; // not 0 while in a battle; 4 while watching
	virtual std::uint8_t TeamRole() const = 0;
	virtual std::uint8_t VehicleState() const = 0; // not 0 while aboard a vehicle
	virtual bool QuestFlag(int which) const = 0; // 1, 2
	virtual bool StallOpen(int kind) const = 0; // 1, 2, 3
	virtual bool Fishing() const = 0;
	virtual bool Collecting() const = 0;
	virtual bool Mining() const = 0;
	// Item lock: the lock-set byte, the unlocked byte and the lock byte of actions 1..7.
	virtual std::uint8_t LockSet() const = 0;
	virtual std::uint8_t Unlocked() const = 0;
	virtual std::uint8_t ActionLock(int action) const = 0;
	// Partners in slots 1..10 (nullptr when empty); slot 0 is the player itself.
	virtual RuleHuman *Partner(int slot) const = 0;
	virtual std::uint8_t CurrentPartner() const = 0;
	// The level byte of the skill table entry of a skill number 1..500.
	virtual std::uint8_t SkillLevelOfNo(int skillNo) const = 0;
	virtual std::uint8_t EquipSkillLevel(int partnerSlot, std::uint16_t skillId) const = 0;
	virtual std::uint16_t SkillNoIfLearned(std::uint16_t skillId) const = 0;
	// The two flags the server sets with 20/58 and 20/65.
	virtual bool BlockingFlag(int which) const = 0;
	virtual std::int32_t MapX() const = 0;
	virtual std::int32_t MapY() const = 0;
	// The ten item ids used this week.
	virtual std::uint16_t WeeklyUsedItem(int index) const = 0; // index 1..10
	virtual std::uint8_t RemoteControlFlag() const = 0;
	virtual std::uint8_t RemoteControlOption() const = 0;
	// The item id of record 1..130 of the player's house furniture table.
	virtual std::uint16_t HouseFurnitureItem(int record) const = 0;
	// The item word of entry 1..130 of the vending table.
	virtual std::uint16_t VendingItem(int slot) const = 0;
	virtual bool PathDoneFlag() const = 0;
	virtual std::int32_t PathIndex() const = 0;
	virtual std::int32_t PathCount() const = 0;
};

} // namespace orvel
