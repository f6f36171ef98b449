// The framed panel TJarvo_panel and the push button TJarvo_Button (window and widget
// subsystem). A panel is drawn as a nine-slice frame: corners once, edges and centre
// repeated, from one picture holding a frame row per state (normal, hover, pressed);
// it can carry a centred icon and be top-most. The button adds a centred caption in one
// of three font sizes and fires its click only when the press began on it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "ui/Jarvo_UI_Base.h"

namespace orvel {

class TJarvo_panel : public TJarvo_Component {
public:
	explicit TJarvo_panel(TJarvo_GrBasic *AParent = nullptr);
	~TJarvo_panel() override;

	std::int32_t IconHeight = 0, IconWidth = 0;
	std::int32_t IconSrcX = 0, IconSrcY = 0;
	std::int32_t BorderLeft = 6, BorderTop = 6, BorderRight = 6, BorderBottom = 6;
	std::uint8_t State = 0; // frame row: 0 normal, 1 hover, 2 pressed
	bool HoverHighlight = true;
	// An object the panel frees with itself (set by descendants).
	std::unique_ptr<TJarvo_GrBasic> OwnedObject;
	bool TopMost = false;
	std::int32_t IconIndex = -1;
	std::string StyleText = "NormalPanel";

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	// Hidden, it only drops its hover and drag state.
	const std::type_info *IdleWhileHiddenClass() const override { return &typeid(TJarvo_panel); }
	bool PtIn(std::int32_t X, std::int32_t Y) override;
	bool PaintsOnTop() const override { return TopMost; }

	virtual void SetBorder(std::int32_t L, std::int32_t T, std::int32_t R, std::int32_t B);
	// The icon picture (looked up at once) and the part of it that is drawn.
	virtual void SetIcon(
	    std::string_view APicName, std::int32_t ASrcX, std::int32_t ASrcY, std::int32_t AWidth, std::int32_t AHeight);
	// The nine-slice pieces, each drawn relative to the screen origin of the parent.
	virtual void DrawIcon(TPoint Origin);
	virtual void DrawCenter(TPoint Origin);
	virtual void DrawCorners(TPoint Origin);
	virtual void DrawTopEdge(TPoint Origin);
	virtual void DrawBottomEdge(TPoint Origin);
	virtual void DrawLeftEdge(TPoint Origin);
	virtual void DrawRightEdge(TPoint Origin);

protected:
	// The frame row the pieces are cut from.
	virtual std::uint8_t FrameRow() const { return State; }
	// The top of the frame row in the picture.
	std::int32_t FrameTop() const { return SrcY + FrameRow() * SrcH; }
	std::int32_t PieceWidth() const { return SrcW - BorderLeft - BorderRight; }
	std::int32_t PieceHeight() const { return SrcH - BorderTop - BorderBottom; }
	TPoint PanelOrigin(TPoint Origin) const { return { Origin.X + Left, Origin.Y + Top }; }
};

class TJarvo_Button : public TJarvo_panel {
public:
	explicit TJarvo_Button(TJarvo_GrBasic *AParent = nullptr);

	std::uint8_t State = 0; // the button's own frame row
	std::uint8_t FontSize = 0;
	bool Pressed = false;
	bool IconMode = false;
	std::int32_t CellWidth = 8, CellHeight = 15;
	bool IconThirdRow = false;
	bool Sticky = false;
	std::uint8_t TextStyle = 2;

	void Paint(TJarvo_HInputDevice &Input) override;
	// Its frame follows the sticky flag, shown or not.
	bool PaintsWhileHidden() const override { return true; }
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void DrawIcon(TPoint Origin) override;
	void DrawCenter(TPoint Origin) override;

	void SetCaption(std::string_view Text);
	void CenterCaption();
	void SetFontSize(std::uint8_t Size);
	void SetIconMode(std::string_view APicName, std::int32_t ASrcX, std::int32_t ASrcY, std::int32_t AWidth,
	    std::int32_t AHeight, bool AIconMode);

protected:
	std::uint8_t FrameRow() const override { return State; }
};

// The caption cell of font sizes 0, 1 and 2; false for other sizes.
bool CaptionCellOfSize(std::uint8_t Size, std::int32_t &CellWidth, std::int32_t &CellHeight);

} // namespace orvel
