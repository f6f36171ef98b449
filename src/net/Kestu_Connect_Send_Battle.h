// Battle entry, battle command and out-of-battle skill messages (kinds 11, 50 and
// 51; server protocol): body encoders and the client state their builder reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/MessageKinds.h"
#include "net/SendRandom.h"

namespace orvel::net {

// The battle manager's stored application.
struct BattleApplication {
	std::uint8_t kind = 0; // ApplyKind: 4 watch, 5 join, 21 own partner, ...
	std::int32_t targetId = 0; // ApplyTargetId
	std::uint16_t extra = 0; // ApplyParam
};

// Sub-codes 0 and 1: the battle-state window's choice.
std::string EncodeBattleStateChoice(BattleEntrySub sub, std::uint8_t choice);
// Sub-codes 2, 10 and 11.
std::string EncodeBattleApplication(BattleEntrySub sub, const BattleApplication &application);
// Sub-code 3: target and extra only.
std::string EncodeBattleApplyTarget(std::int32_t targetId, std::uint16_t extra);
std::string EncodeBattleTest();

// A skill (number = skill) or item (number = item) command on a cell.
struct FightCommand {
	std::uint8_t actorX = 0;
	std::uint8_t actorY = 0;
	std::uint8_t targetX = 0;
	std::uint8_t targetY = 0;
	std::uint16_t number = 0;
	std::uint8_t fillerA = 0;
	std::uint8_t fillerB = 0;
	std::uint8_t slot = 0; // consumable slot of a skill, bag slot of an item
};
// Sub-codes 1 (skill) and 2 (item).
std::string EncodeFightCommand(FightCommandSub sub, const FightCommand &command);
std::string EncodeFightMove(std::uint8_t actorX, std::uint8_t actorY, std::uint8_t destX, std::uint8_t destY);
std::string EncodeFightLeave();
std::string EncodeFightEndTurn(std::uint8_t actorX, std::uint8_t actorY);

struct SkillUseRequest {
	std::uint8_t user = 0; // 0 the player, else the partner slot
	std::uint8_t targetKind = 0;
	std::int32_t targetId = 0;
	std::int32_t targetOwner = 0;
	std::uint16_t skill = 0;
};
std::string EncodeSkillOutside(const SkillUseRequest &request);

// The acting fighter's fields that battle commands carry.
struct ActingFighter {
	std::uint8_t cellX = 0;
	std::uint8_t cellY = 0;
	std::uint16_t chosenSkill = 0;
	std::uint16_t chosenItem = 0;
	std::uint8_t chosenItemSlot = 0;
	std::uint8_t skillItemSlot = 0;
	std::uint8_t moveCellX = 0;
	std::uint8_t moveCellY = 0;
};

// The skill window's fields; the skill is held as a 32-bit number.
struct SkillWindowFields {
	std::uint8_t user = 0;
	std::uint8_t targetKind = 0;
	std::int32_t targetId = 0;
	std::int32_t targetOwner = 0;
	std::int64_t skillToUse = 0;
};

struct BattleCell {
	std::uint8_t x = 0;
	std::uint8_t y = 0;
};

class BattleSendState {
public:
	virtual ~BattleSendState() = default;
	virtual std::uint8_t BattleStateChoice() = 0; // TFightForm1.ResultStatus
	virtual BattleApplication Application() = 0; // TFightManage
	// The running battle field: the acting slot, the fighter in a slot (none when
	// the slot is empty) and the target cell of the pending command, which its
	// caller sets back to 0 after the call.
	virtual std::int32_t ActingSlot() = 0;
	virtual std::optional<ActingFighter> FighterAt(std::int32_t slot) = 0;
	virtual BattleCell TakeTargetCell() = 0;
	virtual SkillWindowFields SkillWindow() = 0; // TZello_SkillForm
	// The game connection's local address text equals its remote address text.
	virtual bool ConnectionToSelf() = 0;
};

// How the first check byte of skill and item commands is formed, from the send random and
// whether the connection runs to the same host; the default is FightFillerA.
using FightFillerRule = std::uint8_t (*)(SendRandom &random, bool toSelf);
// Random(b) for a bound b drawn fresh: Random(220), or 200 + Random(56) on a connection to the
// same host.
std::uint8_t FightFillerA(SendRandom &random, bool toSelf);

} // namespace orvel::net
