// The life skills window `TZello_LiveSkillForm` (item services): four pages of the player's
// life skills (gathering, making, fishing, compounding), one row per skill, and the grade
// and proficiency of the row under the pointer. It reads only; nothing opens it yet.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;

class TZello_LiveSkillForm : public TJarvo_Form {
public:
	TZello_LiveSkillForm();
	~TZello_LiveSkillForm() override;

	TJarvo_FixedButton *CloseButton = nullptr, *CloseSmallButton = nullptr, *LeftButton = nullptr,
	                   *RightButton = nullptr;
	std::uint8_t Mode = 0; // the page 0..3
	std::uint8_t HoverTab = 0; // the row under the pointer, 0 none
	std::array<TRect, 8> TabRects {}; // rows 1..7, relative to the window

	static std::uint16_t SkillOfRow(int page, int row);
	static int RowCount(int page) { return page == 1 ? 7 : 3; }
	void NextPage();
	void PrevPage();
	void LayoutRows();
	// The row 1..7 of the page holding a point relative to the window, edges included;
	// 0 outside every row.
	int TabAt(std::int32_t x, std::int32_t y) const;
	void HoverRow();
	// The bottom line for the selected row.
	std::string GradeLine() const;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Draw() override;
};

extern TZello_LiveSkillForm *Zello_LiveSkillForm;

} // namespace orvel
