// The small item-like controls of the auto-play windows (auto-play): the settings key
// `TMorla_MethodKey` that holds one skill or item of a battle setting, and the item slot
// `TMorla_ItemUnit` of the tool window's discard and experience rows. Neither can be
// dragged away; the windows decide what they hold.
#pragma once

#include <cstdint>
#include <string_view>

#include "hud/Jarvo_SkillButton.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

class TMorla_MethodKey : public TJarvo_SkillButton {
public:
	explicit TMorla_MethodKey(TJarvo_GrBasic *AParent = nullptr);

	std::uint8_t ContentKind = 0; // 0 empty, 1 item, 2 skill
	std::uint8_t BasicAction = 0; // 1 Basic Attack, 2 Wait, 3 Run away
	std::uint8_t InBasicWindow = 0; // 1: a key of the basic settings window
	std::uint8_t ListNo = 0; // its list there: 1 attack, 2 action, 3 recovery

	void SetHolderKind(std::uint8_t Kind) { HolderKind = Kind; }
	// Empties the key: no content, picture, hint or right-click handler.
	void Empty();
};

class TMorla_ItemUnit : public TJarvo_SkillButton {
public:
	explicit TMorla_ItemUnit(TJarvo_GrBasic *AParent = nullptr);
	void SetIconKind(std::uint8_t Kind) { HolderKind = Kind; }
};

// A picture button of the auto-play windows: the picture's first W x H part at X, Y.
TJarvo_FixedButton *AutoPlayButton(
    TJarvo_GrBasic *parent, const char *pic, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);

// "icon_sk" + the skill's icon number + "s"; the three basic actions have their own.
std::string SkillKeyPicture(std::uint16_t skillId, bool basicPictures = true);

// The basic ids every page takes without a check: Basic Attack, Wait, 60043 and Catch.
bool IsFreeBasicSkill(std::uint32_t id);
// The local player has learned the skill (its key's grade above 0) or wears it.
bool PlayerHasSkill(std::uint16_t id);
// The partner of that slot has the skill innately (its NPC record) or wears it.
bool PartnerHasSkill(std::size_t slot, std::uint16_t id);
// The hint of a skill on a key: the basic actions by name, else its name and SP cost.
std::string SkillKeyHint(std::uint16_t id, bool withPercent);

// An item's name followed by its effects (" Hp+50", ", Sp-20", or " Hp/Sp: Max" for a full
// restore). The settings keys know only HP and SP and stop at effect 250; the tool's
// discard slots name more effects, skip 73 and 250 and give no value for a magic bottle.
enum class EffectNames : std::uint8_t { Keys, DiscardSlots };
std::string ItemEffectHint(std::uint16_t itemId, EffectNames names);

} // namespace orvel
