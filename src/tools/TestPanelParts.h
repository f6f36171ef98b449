// The parts the developer test panels are built from: the framed window, its close button,
// the push and picture buttons and the text fields, each set up as every panel sets it.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/Jarvo_UI_Base.h"

namespace orvel {

class TJarvo_Button;
class TJarvo_Editor;
class TJarvo_FixedButton;
class TJarvo_Form;

// The window's picture drawn from (0, 0, SrcW, SrcH) as a nine-slice frame with borders
// 75, 90, 80 and 53; Escape hides it only when `escapeCloses`.
void TestPanelFrame(TJarvo_Form &form, std::string_view pic, std::int32_t left, std::int32_t top, std::int32_t width,
    std::int32_t height, std::int32_t srcW, std::int32_t srcH, bool escapeCloses);
// The 17 x 17 close button that hides the window; it sounds on release, not on press.
TJarvo_FixedButton *TestPanelCloseButton(TJarvo_Form &form, std::int32_t left, std::int32_t top);
// A 56 x 20 push button on "btn_module_1" with a black plain caption.
TJarvo_Button *TestPanelPush(
    TJarvo_GrBasic &parent, std::string_view caption, std::int32_t left, std::int32_t top, TNotifyEvent click);
// A 56 x 20 picture button on "btn_module_1" with a black plain caption.
TJarvo_FixedButton *TestPanelPicture(
    TJarvo_GrBasic &parent, std::string_view caption, std::int32_t left, std::int32_t top, TNotifyEvent click);
// A push button on "btn_module_1" with a white caption, the picture's srcW x srcH drawn
// over the button's width x height.
TJarvo_Button *ModuleButton(TJarvo_GrBasic &parent, std::string_view caption, std::int32_t left, std::int32_t top,
    std::int32_t width, std::int32_t height, std::int32_t srcW, std::int32_t srcH, TNotifyEvent click);
// A text field on "editorBG" in white with a black second colour.
TJarvo_Editor *TestPanelField(TJarvo_GrBasic &parent, std::int32_t left, std::int32_t top, std::int32_t width,
    std::int32_t height, std::int32_t srcW, std::int32_t srcH, std::string_view text);

} // namespace orvel
