// The function button bar TZello_FuncBtnForm (main interface and chat): the row of
// interaction buttons at the top right. Most put the pointer into an interaction mode for
// the next click on a character; the bar minimises to a small button, by itself on city
// and castle-editing maps.
#pragma once

#include <array>
#include <cstdint>

#include "gfx/HeldPicIndex.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/NumberText.h"

namespace orvel {

class TZello_FuncBtnForm : public TJarvo_FixedForm {
public:
	explicit TZello_FuncBtnForm(TJarvo_GrBasic *AParent = nullptr);
	~TZello_FuncBtnForm() override;

	std::array<TJarvo_FixedButton *, 9> Buttons {}; // 1..8 by Tag
	std::int32_t Spacing = 41;
	std::int32_t BackgroundPicture = -1;
	std::uint8_t TeamMode = 1;
	std::uint8_t Mode = 0;
	TJarvo_FixedButton *MiniButton = nullptr;
	bool Minimised = false;
	bool MinimisedByMap = false;
	TJarvo_FixedButton *BattleListButton = nullptr;

	void ArrangeButtons(std::uint8_t M);
	void SetTeamMode(std::uint8_t State);
	void ToggleMinimised();
	void ButtonClick(std::int32_t Tag);
	void ToggleBattleList();
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Show() override;

private:
	void ChooseMode(std::uint8_t mouseMode, std::uint8_t cursor);
	void PlaceMiniButton();
	// The bar's backgrounds, drawn every frame: found by name again only when the cache's
	// names change.
	HeldPicIndex backPic_ { "Btn_BackGround_1_1" }, cityBackPic_ { "Btn_BackGround_1" },
	    minimisedPic_ { "Btn_BackGround_1_min" };
	NumberText tradingHint_ { "Trading " };
};

} // namespace orvel
