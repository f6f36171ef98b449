// The element skill tree `TSkillTreeForm` (skills and careers; global `SkillTreeForm`):
// the local player's fire or water skills of the skill-menu entries on four sheets of a
// grid. A learned skill shows its button with its grade, a skill that can be learned or
// raised blinks, a maxed one glows; a click asks the server to learn or raise it (23/139).
// Opened by the server (23/244); the grades follow the player's skill table every frame.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TMLight;

// The grade number the skill tree cells draw over their picture (nothing for 0).
void DrawSkillCellGrade(const TJarvo_GrBasic &cell, std::uint8_t grade);

class TSkillTreeButton : public TJarvo_FixedButton {
public:
	explicit TSkillTreeButton(TJarvo_GrBasic *AParent);
	~TSkillTreeButton() override;

	std::uint8_t Grade = 0;
	std::unique_ptr<TMLight> Glow;
	bool GlowStarted = false;

	void StartGlow(const char *code, std::uint8_t frames, std::uint8_t first, std::uint16_t interval);
	void Draw() override;
	// Its skill shows in the information pop-up while the pointer rests on it.
	bool ShowHoverInfo() override { return true; }
};

class TSkillTreeForm : public TJarvo_FixedForm {
public:
	static constexpr std::size_t kCells = 50;

	TSkillTreeForm();
	~TSkillTreeForm() override;

	TJarvo_FixedButton *CloseButton = nullptr, *CloseSmallButton = nullptr;
	TJarvo_FixedButton *SheetUpButton = nullptr, *SheetDownButton = nullptr;
	// Slots 1..50 are laid out; slot 0 is made but never used.
	std::array<TSkillTreeButton *, kCells + 1> BlinkCells {}, GlowCells {}, LearnedCells {}, IconCells {};
	std::uint8_t Sheet = 1;
	std::string Body;

	void OpenTree();
	void LayoutCells();
	void RefreshCells();
	void Draw() override;
	void SheetUpClick();
	void SheetDownClick();
	void LearnClick(std::int32_t Entry);
	// The state dump's lines: the sheet, then a line per laid-out cell with its skill,
	// grade and which of its parts show.
	void Describe(std::string &out) const;

private:
	void SetSheetPicture(std::uint8_t picture);
};

extern TSkillTreeForm *SkillTreeForm;

} // namespace orvel
