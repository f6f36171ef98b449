// The table halls' shared widgets.
#include "minigames/HallWidgets.h"

#include <charconv>

#include "minigames/SportHost.h"
#include "minigames/Yorva_TPic.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

TJarvo_Editor *HallLabel(TJarvo_GrBasic &parent, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
    TColor colour, std::string_view text, bool shown)
{
	auto *label = new TJarvo_Editor(&parent);
	label->Setup("", x, y, w, h);
	label->ReadOnly = true;
	label->SetFontColor(colour);
	label->SetText(text);
	label->SetVisible(shown);
	return label;
}

TJarvo_FixedButton *HallThreeStateButton(TJarvo_GrBasic &parent, std::string_view pic, std::int32_t x, std::int32_t y)
{
	auto *button = new TJarvo_FixedButton(&parent);
	std::int32_t index = UiPicIndex(pic);
	if (index < 0) {
		if (SportHost *host = SportHostOf()) index = SportFindArchivePic(*host, pic);
	}
	const std::int32_t w = index >= 0 ? UiPicWidth(index) : 0;
	const std::int32_t h = index >= 0 ? UiPicHeight(index) / 3 : 0;
	button->Setup(pic, x, y, w, h, true, 0, 0, w, h);
	return button;
}

std::int32_t HallNumberIn(std::string_view text)
{
	while (!text.empty() && text.front() == ' ')
		text.remove_prefix(1);
	std::int32_t value = 0;
	std::from_chars(text.data(), text.data() + text.size(), value);
	return value;
}

std::optional<std::int32_t> HallWholeNumber(std::string_view text)
{
	while (!text.empty() && text.front() == ' ')
		text.remove_prefix(1);
	while (!text.empty() && text.back() == ' ')
		text.remove_suffix(1);
	if (text.empty()) return std::nullopt;
	std::int32_t value = 0;
	const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
	if (error != std::errc {} || end != text.data() + text.size()) return std::nullopt;
	return value;
}

} // namespace orvel
