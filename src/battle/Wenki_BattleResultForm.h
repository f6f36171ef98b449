// The mission victory window `TWenki_BattleResultForm` (battle interface; global
// `Wenki_BattleResultForm`): the whole screen with the "BattleVictory" banner and two
// result lines, each shown once the battle field hands over its number.
#pragma once

#include <array>
#include <cstdint>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TWenki_BattleResultForm : public TJarvo_FixedForm {
public:
	TWenki_BattleResultForm();
	~TWenki_BattleResultForm() override;

	std::int32_t VictoryPic = -1;
	std::array<std::int32_t, 5> LabelPics { -1, -1, -1, -1, -1 }; // 1..4
	std::array<std::int32_t, 3> IconPics { -1, -1, -1 }; // 1..2
	std::uint8_t FirstShown = 0, SecondShown = 0;
	std::uint16_t FirstValue = 0, SecondValue = 0;

	void Show() override;
	void Hide() override;
	void Draw() override;
	void SetFirstValue(std::uint16_t value);
	void SetSecondValue(std::uint16_t value);
};

extern TWenki_BattleResultForm *Wenki_BattleResultForm;

} // namespace orvel
