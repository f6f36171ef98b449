// The element icon panel and the gauges (window and widget subsystem):
// TZello_ElementIconPanel shows the icon of one of the nine elements with its name as the
// hint; DrawHpGauge and DrawSpGauge draw a bar picture cut to Value / Max of its width
// over an empty frame picture.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/Jarvo_UI_Button.h"

namespace orvel {

// The hint of elements 0 to 8 ("None", "Eart", ...); empty for others.
std::string_view ElementName(std::uint8_t Element);

class TZello_ElementIconPanel : public TJarvo_panel {
public:
	using TJarvo_panel::Setup;
	using TJarvo_panel::TJarvo_panel;

	// Picture "Icon_Element_<n>_1"; a bound of -1 keeps the current value; an empty hint
	// takes the element's name.
	void Setup(std::uint8_t Element, std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth, std::int32_t AHeight,
	    std::string_view AHint, std::int8_t ACursorKind, bool AHoverHighlight);
};

// BarPic and EmptyPic are cache indexes; -1 takes "Main_Hp" (or "Main_Sp") and "Main_Empty".
void DrawHpGauge(std::int32_t Value, std::int32_t Max, TPoint EmptyPos, TPoint BarPos, std::int32_t BarPic = -1,
    std::int32_t EmptyPic = -1);
void DrawSpGauge(std::int32_t Value, std::int32_t Max, TPoint EmptyPos, TPoint BarPos, std::int32_t BarPic = -1,
    std::int32_t EmptyPic = -1);

} // namespace orvel
