// The skill button TJarvo_SkillButton (main interface and chat): an item icon with a state
// row of its frame picture (normal, hover, pressed, disabled), used by the hot-key bar's
// slots and by other item-like buttons; a disabled button refuses its press.
#pragma once

#include <cstdint>

#include "items/Jarvo_ItemImage.h"

namespace orvel {

class TJarvo_SkillButton : public TJarvo_ItemImage {
public:
	explicit TJarvo_SkillButton(TJarvo_GrBasic *AParent = nullptr);

	std::int32_t StateRow = 0; // 0 normal, 1 hover, 2 pressed, 3 disabled
	bool Pressed = false;
	bool Disabled = false;
	bool HeldDown = false;
	std::int32_t FramePic = -1;

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	// Its frame row follows its held and disabled state, shown or not.
	bool PaintsWhileHidden() const override { return true; }
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;

protected:
	// The picture (moved by dx, dy inside a source rectangle), the frame's state row, the count.
	void DrawButton(std::int32_t dx, std::int32_t dy);
};

} // namespace orvel
