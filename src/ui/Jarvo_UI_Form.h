// The top-level windows (window and widget subsystem): TJarvo_Form, a movable framed
// panel kept on screen that can dock to the bottom edge; TJarvo_FixedForm, a movable
// window drawn from one fixed picture; TBrelo_Twinkle, the never-shown holder of a jump
// target. Both window classes are created hidden, shown and hidden through the window
// handler (showing brings a window to the top) and show their hint on the title strip only.
#pragma once

#include <cstdint>

#include "ui/Jarvo_UI_Button.h"

namespace orvel {

// Windows whose screen rules differ from the common ones.
enum class TFormScreenRule : std::uint8_t {
	Normal,
	ChatInputBar, // the separate chat window's input bar: no bottom rule
	ChatBox, // the separate chat window's chat box: a negative top becomes 0
	MapFrame, // the minimap frame: its top does not snap to 0
	FullScreen, // a window covering the whole surface (pet training): kept where it is
};

class TJarvo_Form : public TJarvo_panel {
public:
	explicit TJarvo_Form(TJarvo_GrBasic *AParent = nullptr);

	std::int32_t DragOffsetX = 0, DragOffsetY = 0;
	bool Movable = true;
	bool Docked = false;
	bool Dockable = true;
	std::int32_t TitleIcon = -1;
	TFormScreenRule ScreenRule = TFormScreenRule::Normal;
	// For the chat box rule: the client height of the window that hosts it.
	std::int32_t HostClientHeight = ScreenHeight;

	void Show() override;
	void Hide() override;
	void SetActive(bool Value) override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void RightMouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void DrawHint() override;
	void DrawTitleIcon();
	// Hides a visible window and shows a hidden one; on map 10701 only a notice.
	void ToggleVisible();

private:
	void KeepOnScreen();
};

class TJarvo_FixedForm : public TJarvo_Component {
public:
	explicit TJarvo_FixedForm(TJarvo_GrBasic *AParent = nullptr);

	std::int32_t DragOffsetX = 0, DragOffsetY = 0;
	bool Movable = true;
	std::int32_t TitleIcon = -1;
	bool KeepOnScreen = true;
	// What a dragged window keeps off at the top and bottom of the 800 x 600 screen: a top
	// below TopSnap snaps to 0; a bottom edge beyond BottomEdge brings the window up to end
	// at BottomRest. Most windows keep 25 pixels free at the bottom.
	struct DragEdges {
		std::int32_t TopSnap, BottomEdge, BottomRest;
	};
	DragEdges KeepEdges { 0, 575, 575 };

	void Show() override;
	void Hide() override;
	void SetActive(bool Value) override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void DrawHint() override;
	void DrawTitleIcon();
	void ToggleVisible();

private:
	void ClampWhileDragged();
};

// The jump target that the jump message sends: map number and position.
class TBrelo_Twinkle : public TJarvo_Form {
public:
	using TJarvo_Form::TJarvo_Form;
	std::int32_t JumpX = 0;
	std::int32_t JumpY = 0;
	std::uint16_t JumpMap = 0;
};

} // namespace orvel
