// The furniture depot window and the adornment holder (housing and furniture):
// `TZello_RetainFurForm` lists the stored pieces of the own house, and a press on a row
// takes one out to be put down on the floor; `TZello_HomeAdornForm` is never shown and
// holds the adornment piece through which the owner entered wall editing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_Tree.h"

namespace orvel {

class TGdUtensil;

class TZello_RetainFurForm : public TJarvo_FixedForm {
public:
	TZello_RetainFurForm();
	~TZello_RetainFurForm() override;

	void Show() override;
	void Draw() override;
	void RefreshList();
	void BuildRows();
	void PickUp(std::int32_t row);

	TJarvo_FixedButton *Close = nullptr, *CloseSmall = nullptr;
	TJarvo_ScrollButton *ScrollBar = nullptr;
	TJarvo_FixedButton *ArrowUp = nullptr, *ArrowDown = nullptr;
	TZello_ImgListItem *Rows = nullptr;
	std::array<std::uint8_t, 131> DepotSlots {}; // 1..130, ended by the first 0
	std::int32_t TitlePic = -1, HintPic = -1;
	// The piece taken out of the list while it is carried.
	std::unique_ptr<TGdUtensil> Carrier;
};

// The drawn size of a multi-cell icon part of w x h pixels in a 34-pixel box.
struct DepotIconSize {
	std::int32_t W = 0, H = 0;
};
DepotIconSize FitDepotIcon(std::int32_t w, std::int32_t h);

class TZello_HomeAdornForm : public TJarvo_FixedForm {
public:
	TZello_HomeAdornForm();
	~TZello_HomeAdornForm() override;
	std::uint16_t AdornUtensilId = 0;
};

extern TZello_RetainFurForm *Zello_RetainFurForm;
extern TZello_HomeAdornForm *Zello_HomeAdornForm;

} // namespace orvel
