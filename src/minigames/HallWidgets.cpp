// The table halls' shared widgets.
#include "minigames/HallWidgets.h"

#include <charconv>
#include <utility>

#include "minigames/SportHost.h"
#include "minigames/Yorva_TPic.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/UiServices.h"

namespace orvel {

// Builds the small widgets the table halls use and reads numbers out of their texts. HallLabel
// turns a read-only editor into a text label, and BuildHallAnte uses it for the stake window's
// amount field, which it then opens for typing if the look asks for that. HallNumberIn ignores
// text after the digits, while HallWholeNumber refuses it. Widgets are made with new on their
// parent and handed back as plain pointers.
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
	// A picture that is not in the cache is looked for in the archives; if that fails too, the
	// index stays negative and the button is 0 by 0.
	if (index < 0) {
		index = SportFindArchivePic(*SportHostOf(), pic);
	}
	const std::int32_t w = index >= 0 ? UiPicWidth(index) : 0;
	const std::int32_t h = index >= 0 ? UiPicHeight(index) / 3 : 0;
	button->Setup(pic, x, y, w, h, true, 0, 0, w, h);
	return button;
}

// "  120 gold" gives 120. from_chars leaves value untouched when it fails, so an empty text, "+5"
// or a number too large for 32 bits gives 0.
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
	// Parsing must reach the end of the text: "12a" yields 12 but stops at the a, so it is
	// refused. Overflow is refused through the error code.
	if (error != std::errc {} || end != text.data() + text.size()) return std::nullopt;
	return value;
}

HallAnteParts BuildHallAnte(TJarvo_Form &window, const HallAnteLook &look, HallAnteActions actions)
{
	// Big5 "confirm" and "close".
	constexpr std::string_view okHint = "\xBD\x54\xBB\x7B", cancelHint = "\xC3\xF6\xB3\xAC";
	window.Visible = false;
	window.Movable = false;
	window.EscapeCloses = false;
	window.Setup("Form_Ante", 150, 200, 269, 177);
	window.SetBorder(75, 90, 53, 80);
	HallAnteParts parts;
	parts.Close = new TJarvo_FixedButton(&window);
	parts.Close->Setup("Btn_Close_s_1", window.Width - 22, 23, 17, 17, true, 0, 0, 17, 17);
	// Copied, not moved, because Cancel shares this action and takes it by move further down.
	parts.Close->OnMouseUp = actions.close;
	parts.Amount = HallLabel(window, look.AmountX, look.AmountY, 60, 20, 0xFFFFFF, "     0", true);
	parts.Amount->ReadOnly = !look.AmountTyped;
	parts.Ok = new TJarvo_Button(&window);
	parts.Ok->Setup("btn_Ok_2", 62, 148, 67, 25);
	parts.Ok->SetHint(okHint);
	parts.Ok->OnMouseUp = std::move(actions.ok);
	parts.Cancel = new TJarvo_Button(&window);
	parts.Cancel->Setup("Btn_Cancel_s", 143, 148, 67, 25);
	parts.Cancel->SetHint(cancelHint);
	parts.Cancel->OnMouseUp = std::move(actions.close);
	constexpr std::array<std::pair<std::int32_t, std::int32_t>, 5> places = { { { 24, 78 }, { 101, 78 }, { 178, 78 },
		{ 24, 113 }, { 101, 113 } } };
	for (std::size_t i = 0; i < parts.Stakes.size(); ++i) {
		auto *b = new TJarvo_Button(&window);
		b->Setup("btn_Gobang_A" + std::to_string(i), places[i].first, places[i].second, 67, 25);
		// The handler keeps its own copies of the callback and the amount, so it needs neither
		// look nor actions once this function has returned.
		b->OnMouseUp = [stake = actions.stake, amount = look.Stakes[i]] {
			if (stake) stake(amount);
		};
		parts.Stakes[i] = b;
	}
	parts.Gold = new TJarvo_panel(&window);
	parts.Gold->Setup("GdMoney2", 31, 43, 32, 32);
	return parts;
}

} // namespace orvel
