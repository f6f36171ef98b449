// The element icon panel and the health and skill-point gauges (window and widget subsystem).
#include "ui/Jarvo_UI_Gauge.h"

#include <array>
#include <cmath>
#include <string>

namespace orvel {

namespace {

// The position is the element number, and the array's size is the range check in ElementName, so a
// new name goes at the end.
constexpr std::array<std::string_view, 9> GaugeElementNames { "None", "Eart", "Watr", "Fire", "Wind", "Light", "Dark",
	"Hades", "Animal" };

void GaugeDraw(std::int32_t Value, std::int32_t Max, TPoint EmptyPos, TPoint BarPos, std::int32_t BarPic,
    std::int32_t EmptyPic, std::string_view barName)
{
	// -1 means look the picture up by name; a lookup that gives -1 again ends at the test below.
	if (BarPic == -1) BarPic = UiPicIndex(barName);
	if (EmptyPic == -1) EmptyPic = UiPicIndex("Main_Empty");
	if (BarPic == -1 || EmptyPic == -1) return; // neither part without the other
	UiDrawPic(EmptyPic, EmptyPos.X, EmptyPos.Y);
	// The frame is drawn by now, so a maximum of zero shows an empty gauge and is never divided
	// by.
	if (Max == 0) return;
	// Rounding up keeps a small value visible: a 100 pixel bar at 1 of 300 gives 0.33 and is drawn
	// 1 pixel wide. The product is formed in double, so large values do not overflow an integer.
	const double width = std::ceil(static_cast<double>(UiPicWidth(BarPic)) * Value / Max);
	if (width <= 0) return;
	// Over-full values are cut to the picture by the cache.
	const auto w = static_cast<std::int32_t>(std::min(width, 65536.0));
	// The cut starts at the picture's left edge and keeps its full height, so the bar shortens
	// from the right.
	UiDrawPicPart(BarPic, BarPos.X, BarPos.Y, 0, 0, w, UiPicHeight(BarPic));
}

} // namespace

std::string_view ElementName(std::uint8_t Element)
{
	return Element < GaugeElementNames.size() ? GaugeElementNames[Element] : std::string_view {};
}

void TZello_ElementIconPanel::Setup(std::uint8_t Element, std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth,
    std::int32_t AHeight, std::string_view AHint, std::int8_t ACursorKind, bool AHoverHighlight)
{
	// Element goes in as a number, not a character: 3 gives "Icon_Element_3_1". It is not range
	// checked here.
	const std::string name = "Icon_Element_" + std::to_string(Element) + "_1";
	TJarvo_panel::Setup(name, ALeft == -1 ? Left : ALeft, ATop == -1 ? Top : ATop, AWidth == -1 ? Width : AWidth,
	    AHeight == -1 ? Height : AHeight);
	CursorKind = ACursorKind;
	HoverHighlight = AHoverHighlight;
	SetHint(AHint.empty() ? ElementName(Element) : AHint);
}

void DrawHpGauge(
    std::int32_t Value, std::int32_t Max, TPoint EmptyPos, TPoint BarPos, std::int32_t BarPic, std::int32_t EmptyPic)
{
	GaugeDraw(Value, Max, EmptyPos, BarPos, BarPic, EmptyPic, "Main_Hp");
}

void DrawSpGauge(
    std::int32_t Value, std::int32_t Max, TPoint EmptyPos, TPoint BarPos, std::int32_t BarPic, std::int32_t EmptyPic)
{
	GaugeDraw(Value, Max, EmptyPos, BarPos, BarPic, EmptyPic, "Main_Sp");
}

} // namespace orvel
