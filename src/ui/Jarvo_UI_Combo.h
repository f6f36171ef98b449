// The combo box TWenki_ComboBox (window and widget subsystem): a read-only single-line
// editor showing the chosen text, with an arrow button at its right edge that opens a
// drop-down list below it; picking a row puts that text into the field and closes the
// list. The focus moving anywhere but the list, its scroll bar or the arrow closes it.
//
// A window calls SetArrowButton, SetupList, then AddItem for each choice, keeps
// FrameOffsetX and FrameOffsetY at its screen position, and reads the choice from Text.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/Jarvo_UI_Edit.h"

namespace orvel {

class TWenki_ComboBox : public TJarvo_Editor {
public:
	explicit TWenki_ComboBox(TJarvo_GrBasic *AParent = nullptr);

	TJarvo_SelectText *List = nullptr; // child
	TJarvo_FixedButton *ArrowButton = nullptr; // child
	TJarvo_ScrollButton *ListScrollBar = nullptr; // child
	std::uint8_t MaxRows = 4; // rows shown before the list scrolls
	std::uint8_t ListHeight = 100; // the list's height once it scrolls
	std::int32_t FrameOffsetX = 0, FrameOffsetY = 0;
	std::int32_t FramePicture = -1;

	// The arrow picture (three state rows; "Btn_ArrowDn_3" when empty) and the list's bar.
	void SetArrowButton(std::string_view PicName);
	void SetupList();
	// A text already in the list is not added again.
	void AddItem(std::string_view Text);
	void ToggleList();
	void SelectRow(std::int32_t Index);

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	// Closes its list and matches the list's scroll bar, shown or not.
	bool PaintsWhileHidden() const override { return true; }
};

} // namespace orvel
