// Small widget helpers the social window's pages share: presence and career pictures and
// the check and panel pictures set by name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gfx/DigitFonts.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel::social_widgets {

// Presence states 0 online, 1 busy, 2 the third state, 3 offline.
inline constexpr const char *kPresenceIcons[] { "Icon_online_1", "Icon_Busy_1", "Icon_inline_1", "icon_offline_1" };
inline constexpr const char *kUnchecked = "btn_UnCheck_1";
inline constexpr const char *kChecked = "btn_Check_1";

struct CareerIcon {
	const char *picture;
	const char *hint;
};
inline constexpr CareerIcon kCareerIcons[] { { "Icon_Berserker_2", "Berserk" }, { "Icon_Defender_2", "Warrior" },
	{ "Icon_Enchanter_2", "Wizard" }, { "Icon_Speeder_2", "Envoy" } };

// The icon of the second-career jobs 7..10, null for the others.
inline const CareerIcon *CareerIconOf(std::int32_t job) { return job >= 7 && job <= 10 ? &kCareerIcons[job - 7] : nullptr; }

// Levels and page numbers of the friend list and the spouse window: digit font 6 at its
// natural size, from X, not aligned.
inline constexpr std::uint8_t kSocialDigitStyle = 6;
inline void DrawSocialNumber(std::int32_t x, std::int32_t y, std::int32_t value)
{
	DrawNumber(x, y, value, kSocialDigitStyle, 11, false, false);
}

inline void SetPanelPicture(TJarvo_panel *panel, std::string_view picture)
{
	panel->PicName = std::string(picture);
	panel->PicIndex = picture.empty() ? -1 : UiPicIndex(picture);
}

// A button as wide as its picture's column, sounding on release.
inline TJarvo_FixedButton *ReleaseButton(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x,
    std::int32_t y, std::int32_t w, std::int32_t h)
{
	auto *b = Make<TJarvo_FixedButton>(parent);
	b->Setup(picture, x, y, w, h, true, 0, 0, w, h);
	b->ReleaseSound = true;
	return b;
}

inline void SetCheckPicture(TJarvo_FixedButton *box, bool on)
{
	if (box != nullptr) box->Setup(on ? kChecked : kUnchecked, box->Left, box->Top, 16, 16, true, 0, 0, 16, 16);
}

} // namespace orvel::social_widgets
