// The blueprint window of the player's city (village strategy): `TBluePrintForm`, a
// read-only chart of the city's 43 buildings as a tree, scrolled through a small overview,
// with the description and level-1 costs of the building under the pointer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "gfx/GfxTypes.h"
#include "features/village/BluePrintTree.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/UiServices.h"

namespace orvel {

class TFBuilding;
class TJarvo_FixedButton;

class TBluePrintForm : public TJarvo_FixedForm {
public:
	static constexpr std::size_t kNodes = kBluePrintNodes.size();
	static constexpr std::int32_t kNodeW = kBluePrintNodeW, kNodeH = kBluePrintNodeH;
	static constexpr TPoint kOverviewOrigin { 369, 52 }, kViewOrigin { 21, 52 };
	static constexpr std::int32_t kOverviewW = 171, kOverviewH = 167, kViewW = 321, kViewH = 347;
	// The overview frame's half size and the scale of the big tree to the overview.
	static constexpr std::int32_t kFrameHalf = 40, kScale = 4;
	static constexpr std::int32_t kCentreMinX = 40, kCentreMaxX = 131, kCentreMinY = 40, kCentreMaxY = 127;
	static constexpr const std::array<BluePrintNode, kNodes> &Nodes = kBluePrintNodes;

	TBluePrintForm();
	~TBluePrintForm() override;

	TJarvo_FixedButton *CloseButton = nullptr, *BottomCloseButton = nullptr;
	std::int32_t BigTreePic = -1, SmallTreePic = -1, HighlightPic = -1;
	std::int32_t CentreX = 40, CentreY = 69;
	std::uint8_t OverviewDragging = 0;
	// The nodes' screen rectangles as last drawn.
	std::array<TRect, kNodes> NodeRects {};
	// The table the descriptions and costs come from; set by whoever shows the window.
	const TFBuilding *Buildings = nullptr;

	// The centre put at a point of the overview (relative to its origin), clamped.
	void MoveCentre(std::int32_t X, std::int32_t Y);
	// The node rectangles for the current centre.
	void UpdateNodeRects();
	// The node (0-based) under a screen point inside the view; none outside it.
	std::optional<std::size_t> NodeAt(std::int32_t X, std::int32_t Y) const;
	bool InOverview(std::int32_t X, std::int32_t Y) const;

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;

private:
	void LoadPictures();
	void DrawOverviewFrame(TPoint At);
	void DrawHoveredNode(TPoint At);
	void DrawCosts(std::uint16_t Id, std::int32_t X, std::int32_t Y);
	TPoint pointer_ {};
};

extern TBluePrintForm *BluePrintForm;

} // namespace orvel
