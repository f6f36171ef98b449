// The two map overview windows beside the minimap frame (instances, travel and
// navigation): Fivra_TMiniMapForm, the diamond-cell view of the scene, and
// Fivra_TMiniMapForm_World, a ready-made overview picture. Neither stays on screen: the
// main loop clears both at the start of every frame, and only the end of a minigame shows
// them. Under "ShortMemory" they are not made at all.
#pragma once

#include <array>
#include <cstdint>

#include "gfx/GfxTypes.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class Fivra_TMiniMapForm : public TJarvo_Form {
public:
	explicit Fivra_TMiniMapForm(TJarvo_GrBasic *AParent = nullptr);
	~Fivra_TMiniMapForm() override;
	std::int32_t PicWidth = 0, PicHeight = 0;
	std::int32_t TargetWidth = 212, TargetHeight = 131;
	std::int32_t DropHeight = 10;
	std::int32_t ArrowPic = -1;
	std::int32_t MapPic = 0;
	std::uint8_t MapPicHidden = 0;
	std::uint8_t DropState = 0;
	std::int32_t CellWidth = 0, CellHeight = 0;
	TRect FrameRect { 0, 0, 9, 11 };
	std::uint8_t MarkerFrame = 1;
	double MarkerTick = 0;
	std::uint8_t Minimised = 0;
	std::array<TJarvo_FixedButton *, 4> Buttons {};

	void Draw() override;
	void Show() override;
	void RightMouseUp(ShiftState, std::int32_t, std::int32_t) override { }
	void ButtonClick(std::int32_t Tag);
	void ToggleMinimise();
};

class Fivra_TMiniMapForm_World : public TJarvo_Form {
public:
	explicit Fivra_TMiniMapForm_World(TJarvo_GrBasic *AParent = nullptr);
	~Fivra_TMiniMapForm_World() override;
	TJarvo_FixedButton *Button = nullptr;
	std::uint8_t Minimised = 0;
	std::uint8_t Enabled = 0;
	void Draw() override;
	void RightMouseUp(ShiftState, std::int32_t, std::int32_t) override { }
};

extern Fivra_TMiniMapForm *MiniMapForm;
extern Fivra_TMiniMapForm_World *MiniMapForm_World;

// The main loop's rule: both windows invisible, without events, before any is painted.
void ClearMinimapWindows();

} // namespace orvel
