// Timed effects of the local player (player state and game rules): the server keeps the
// clocks of the clover, the EXP potions and bonus items, the guild bonus, the spa, the
// hypnotic clock, the memory booster and the protection time; the client keeps an on/off
// state per effect for the timed-effect bar and shows the server's start, time-left,
// refusal and end notices. Also two capped point values of the same message kind.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

namespace net {
class BodyReader;
}

// The timed-effect bar as these handlers use it: the potion it shows, its picture of a
// potion value, and the hint of every icon with an icon number. The bar's own subsystem
// implements it.
class RuleEffectBar {
public:
	virtual ~RuleEffectBar() = default;
	virtual std::uint16_t ExpPotionItem(std::uint8_t value) const = 0;
	virtual void SetExpPotion(std::uint8_t value) = 0;
	// The first icon of the EXP potion takes the bar's potion picture when it shows another.
	virtual void ShowExpPotionPicture() = 0;
	virtual void SetIconHint(int iconNo, std::string_view hint) = 0;
};

// "2hr 5min", "59min".
std::string EffectTimeText(std::uint32_t minutes);

struct EffectClock;

struct EffectItemSlot {
	std::uint16_t ItemId = 0;
	std::uint16_t Minutes = 0;
};

class TPlayerEffects {
public:
	static constexpr std::uint16_t GuildBonusItem = 34352;
	static constexpr std::uint16_t BoundSkill = 14014;
	static constexpr std::uint16_t MaxBoundedPoints = 10000;

	// 5/14 to 5/17, 5/21, 5/22, 5/33, 5/36 to 5/40, 74/3.
	void RevExpBonus(net::BodyReader &body);
	void RevClover(net::BodyReader &body);
	void RevSpaEffect(net::BodyReader &body);
	void RevExpPotion(net::BodyReader &body);
	void RevRecordPointFlag(net::BodyReader &body);
	void RevSpaTalk(net::BodyReader &body);
	void RevSkillBoundPoints(net::BodyReader &body);
	void RevExpItemBonus(net::BodyReader &body);
	void RevGuildBonus(net::BodyReader &body);
	void RevBoundedPoints(net::BodyReader &body);
	void RevHypnoticClock(net::BodyReader &body);
	void RevMemoryBooster(net::BodyReader &body);
	void RevProtectTime(net::BodyReader &body);

	// The answers of the EXP potion question: 23/170, and 23/180 for the protection.
	void ConfirmExpPotion();
	static void ConfirmExpProtect();

	std::uint8_t CloverActive = 0;
	std::uint8_t ExpState = 0;
	std::uint8_t ExpItemBonusState = 0;
	std::uint8_t GuildBonusState = 0;
	std::uint8_t SpaState = 0;
	// Mode 1 of 5/16: a spa pack (item 34117, the hot-spring bag) works; the effect bar shows
	// it and the item is refused until it ends.
	bool SpaPackInUse() const { return SpaState == 1; }
	std::uint8_t HypnoticState = 0;
	std::uint8_t MemoryBoosterState = 0;
	std::uint8_t ProtectActive = 0;
	std::uint8_t ExpPotionValue = 0;
	std::uint8_t NewExpPotionValue = 0;
	std::uint8_t ExpPotionFlag = 0;
	std::uint8_t GuildBonusFlag = 0;
	std::uint32_t HypnoticKind = 0;
	std::uint32_t MemoryBoosterKind = 0;
	std::uint8_t RecordPointFlag = 0;
	std::array<EffectItemSlot, 4> ExpItemSlots {}; // 1..3
	std::uint16_t GuildBonusMinutes = 0;
	std::uint16_t SkillBoundPoints = 0;
	std::uint16_t BoundedPoints = 0;

private:
	// The mode-1 notice of the hypnotic clock and memory booster: the item name and " time
	// left:" cut together, then the time.
	static std::string ItemTimeLeft(std::uint16_t itemId, std::uint32_t minutes);
	void RevClock(net::BodyReader &body, const EffectClock &clock, std::uint8_t &state, std::uint32_t &kind);
	void RefreshItemBonusHint();
	void RefreshGuildBonusHint();
	void AskExpPotion(std::uint8_t value, std::uint8_t kind);
};

// The local player's one set of these states.
TPlayerEffects &PlayerEffects();

} // namespace orvel
