// The win and lose conditions window `TWenki_BattleJudgeCdnForm` (battle interface;
// global `Wenki_BattleJudgeCdnForm`): at the start of a battle with goals a win banner
// slides in from the left with the win lines and a lose banner from the right with the
// lose lines; after three seconds or a mouse press both slide out and the window stays
// closed for the rest of the battle.
#pragma once

#include <cstdint>
#include <optional>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TWenki_BattleJudgeCdnForm : public TJarvo_FixedForm {
public:
	TWenki_BattleJudgeCdnForm();
	~TWenki_BattleJudgeCdnForm() override;

	std::optional<std::uint32_t> StateTime; // when the running slide began
	std::uint8_t State = 0; // 0 idle, 1 sliding in, 2 sliding out
	std::int32_t SlideOffset = 0;
	std::int32_t WinY = 179, LoseY = 382;
	std::int32_t WinPic = -1, LosePic = -1;
	std::uint32_t ShownTime = 0;
	std::int32_t ShownSeconds = 0;
	std::uint8_t Closed = 0;
	std::uint8_t Locked = 0;

	// The creation steps again: every field back to its first value (each new battle).
	void Recreate();
	// Starts slide n (0 stops), unless hidden or a slide is running.
	void SetState(std::uint8_t n);
	void Show() override;
	void Hide() override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;

private:
	void Slide();
	void CountShownSeconds();
	void PaintConditions();
};

extern TWenki_BattleJudgeCdnForm *Wenki_BattleJudgeCdnForm;

} // namespace orvel
