// The blueprint window `TCirva_blueprintForm` (item services): a blueprint of the bag shows
// what its recipe makes, the finished item and up to five materials with their counts, in
// one of four layouts by the number of materials. It only shows; nothing is sent.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TFCompound2;
class TFItem;
class TJarvo_FixedButton;
class TJarvo_panel;

namespace blueprint {

struct Place {
	std::int32_t X = 0, Y = 0;
	bool operator==(const Place &) const = default;
};
struct Cells {
	int Across = 1, Down = 1;
};
// Where everything goes for N materials (1..5); Valid false for any other N.
struct Layout {
	bool Valid = false;
	const char *Picture = "";
	std::int32_t Width = 0, Height = 0;
	Place Close, CloseSmall;
	Place Product; // the finished item's icon
	Place Finish; // its label
	std::array<Place, 6> Materials {}; // 1..N: icons
	std::array<Place, 6> Labels {}; // 1..N: label centre x and y
};
// The icon's place for an item of the given cells, centred in a 170 x 170 box.
Place InBox(Place box, Cells cells);
Layout LayoutFor(int materials, Cells product, const std::array<Cells, 6> &material);

} // namespace blueprint

class TCirva_blueprintForm : public TJarvo_FixedForm {
public:
	TCirva_blueprintForm();
	~TCirva_blueprintForm() override;

	std::int32_t BlueprintId = 0;
	TJarvo_panel *TitlePanel = nullptr, *ProductPanel = nullptr;
	std::array<TJarvo_panel *, 6> MaterialPanels {}; // 1..5
	TJarvo_FixedButton *CloseButton = nullptr, *CloseSmallButton = nullptr;

	void ToggleVisible();
	void Draw() override;
	std::string Describe() const;

private:
	// The labels of the last layout, drawn after the window's picture.
	struct Label {
		std::int32_t X = 0, Y = 0;
		std::string Text;
	};
	std::array<Label, 7> labels_ {}; // 0 "Finish", 1..5 the materials
	int materials_ = 0;
};

extern TCirva_blueprintForm *Cirva_blueprintForm;

} // namespace orvel
