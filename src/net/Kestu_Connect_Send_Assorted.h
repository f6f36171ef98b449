// Assorted small service messages (kind 94; server protocol): pet eggs, HP and
// SP bottles, the lucky-star lottery, magic spars, skill study and forgetting,
// memory cards, the washer, scene bonuses, the player menu, a table game, the
// trade security lock, equipment restore, pet tickets, ride-pet experience,
// forging transfer, blessings, gifts and the teaching status. Body encoders, the
// texts the windows prepare, and the client state their builder reads.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "net/MessageKinds.h"

namespace orvel::net {

enum class AssortedSub : std::uint8_t {
	PetEgg = 1,
	UseBottle = 2,
	RefillBottle = 3,
	LuckyStarBet = 4,
	LuckyStarInfo = 5,
	LuckyStarRules = 6,
	MagicSpar = 7,
	SkillStudy = 8,
	ForgetPartnerSkill = 9,
	MemoryCard = 10,
	WasherRestore = 11,
	SceneBonus = 12,
	TestPanel = 13,
	PlayerMenu = 14,
	TableGame = 15,
	TradeLock = 16,
	EquipRestore = 17,
	SocialValue = 18,
	PetTicket = 19,
	RidePetExp = 20,
	ForgingTransfer = 21,
	Blessing = 22,
	Gift = 27,
	TeachingStatus = 28,
};

inline constexpr std::size_t kTradeLockFlags = 9;

struct AssortedBytes {
	std::int32_t first = 0; // sent as its low byte
	std::int32_t second = 0; // sent as its low byte
	std::int32_t value = 0;
};

std::string EncodeAssortedHeader(AssortedSub sub);
// The header and a window's prepared text (sub-codes 10, 11, 13, 15 to 17, 19 to
// 21 and 27).
std::string EncodeAssortedText(AssortedSub sub, std::string_view text);
std::string EncodeAssortedByte(AssortedSub sub, std::uint8_t value);
// Sub-codes 1, 2, 4 and 7: two bytes.
std::string EncodeAssortedPair(AssortedSub sub, const AssortedBytes &bytes);
std::string EncodeRefillBottle(std::uint8_t bottle, std::string_view refillText);
std::string EncodeSkillTreeStudy(const AssortedBytes &bytes);
std::string EncodeForgetPartnerSkill(const AssortedBytes &bytes);
std::string EncodeAssortedSceneBonus(std::int32_t value);

// The lock window's texts: ask for the lock state, or store the nine options.
std::string BuildTradeLockQuery();
std::string BuildTradeLockOptions(std::span<const bool, kTradeLockFlags> options);
// The gift window's text: a 32-bit value and a byte.
std::string BuildAssortedGiftText(std::int32_t value, std::uint8_t flag);
// The ride-pet experience window's text: two bytes and a 32-bit value.
std::string BuildRidePetExpText(std::uint8_t first, std::uint8_t second, std::int32_t value);

class AssortedSendState {
public:
	virtual ~AssortedSendState() = default;
	virtual AssortedBytes PetEggPets() = 0; // TPetEggForm's two chosen pets
	virtual AssortedBytes MagicBottle() = 0; // TMagicBottleForm: a byte, then the bottle byte
	virtual std::string BottleRefillText() = 0; // TMagicBottleForm's supply bottle slots
	virtual AssortedBytes LuckyStar() = 0; // TOrvelLuckyStarBet: constellation, grade
	virtual AssortedBytes MagicSpar() = 0; // TMagicSparForm
	virtual AssortedBytes SkillTreeView() = 0; // TSkillTreeViewForm: a byte and a value
	virtual AssortedBytes SkillNpcView() = 0; // TSkillNpcViewForm: two bytes and a value
	virtual std::uint8_t PlayerMenuByte() = 0; // TPlayerRBForm
	// The prepared text of a window: TMemHddForm (10), TwasherForm (11),
	// TTuskel_TestForm (13), TSport_CatAndDog (15), TExchangeLockForm (16),
	// TEquipRestoreForm (17), TPetTicket (19), TRidePetEXPChang (20),
	// TElementChangeForm (21), TGiftForm (27).
	virtual std::string WindowText(AssortedSub sub) = 0;
};

} // namespace orvel::net
