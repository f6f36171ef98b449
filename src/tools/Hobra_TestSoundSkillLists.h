// The skill animation test list and the sound test list (developer tools): one plays a
// listed skill from slot 0 of the running battle against slot 1 and switches the field's
// shaking, the other plays one of twenty battle sounds.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Button;
class TJarvo_FixedButton;

// One button of the skill list: entry 0 is "quake", entry 51 "chg"; skill 0 marks both.
struct SkillListEntry {
	std::string_view caption;
	std::int32_t entry;
	std::int32_t left, top;
	std::uint16_t skill;
};
// The skill an entry plays; nothing for an entry without a row (0, 14, 51, above 96).
std::optional<std::uint16_t> SkillOfEntry(std::uint32_t entry);

class THobra_SkillListMenu : public TJarvo_Form {
public:
	THobra_SkillListMenu();
	~THobra_SkillListMenu() override;

	// The skill of the last played entry that has a row.
	std::uint32_t SkillNo = 0;
	std::vector<TJarvo_Button *> EntryButtons;
	TJarvo_FixedButton *CloseButton = nullptr;
	// The "chg" switch; nothing reads it.
	bool TestSwitch = false;

	void PlayEntry(std::uint32_t entry);
	void ToggleShake();
	void ToggleTestSwitch() { TestSwitch = !TestSwitch; }
};

// The sound file an entry plays ("sound\WB0020.wav" for 11); nothing for another entry.
std::optional<std::string_view> SoundOfEntry(std::uint32_t entry);

class THobra_SoundListMenu : public TJarvo_Form {
public:
	THobra_SoundListMenu();
	~THobra_SoundListMenu() override;

	std::array<TJarvo_Button *, 20> Buttons {};

	void PlayEntry(std::uint32_t entry);
};

extern THobra_SkillListMenu *SkillListMenu;
extern THobra_SoundListMenu *SoundListMenu;

} // namespace orvel
