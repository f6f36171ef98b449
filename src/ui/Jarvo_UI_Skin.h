// The skin chooser TJarvo_SkinSelectForm (window and widget subsystem): a small movable
// window listing the interface skins. Choosing one gives every registered window the
// skin's text colour and, when the choice changes, reloads the skin's pictures from its
// folder, so that every element draws in the new skin.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

class TJarvo_SkinSelectForm : public TJarvo_Form {
public:
	explicit TJarvo_SkinSelectForm(TJarvo_GrBasic *AParent = nullptr);

	TJarvo_SelectText *SkinList = nullptr; // child of InnerPanel
	std::vector<std::string> SkinNames; // per skin: its name, which is its picture folder
	std::vector<std::uint16_t> SkinColors; // per skin: its text colour
	std::int32_t CurrentSkin = 0;
	TJarvo_panel *InnerPanel = nullptr;
	TJarvo_FixedButton *CloseButtonSmall = nullptr;
	TJarvo_FixedButton *CloseButton = nullptr;
	std::int32_t SkinIcon = -1;

	using TJarvo_Form::Setup;
	// Lays the window out and lists the picture cache's skin folders; called once after
	// registration.
	void Setup();
	void Draw() override;
	// Adds a skin in step: its line (the folder's last name), its folder and its colour.
	// A folder listed already is not added again.
	void AddSkin(std::string_view Folder, std::uint16_t Color);
	// The list's click: line Index names the skin. An index without a skin does nothing.
	void SelectSkin(std::int32_t Index);
};

} // namespace orvel
