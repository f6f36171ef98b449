// The developer test panels' common parts.
#include "tools/TestPanelParts.h"

#include <utility>

#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

namespace {
constexpr std::uint8_t kTestPanelNoPressSound = 255;
}

void TestPanelFrame(TJarvo_Form &form, std::string_view pic, std::int32_t left, std::int32_t top, std::int32_t width,
    std::int32_t height, std::int32_t srcW, std::int32_t srcH, bool escapeCloses)
{
	form.Setup(pic, left, top, width, height, true, 0, 0, srcW, srcH);
	form.SetBorder(75, 90, 80, 53);
	form.EscapeCloses = escapeCloses;
	form.Visible = false;
}

TJarvo_FixedButton *TestPanelCloseButton(TJarvo_Form &form, std::int32_t left, std::int32_t top)
{
	auto *b = new TJarvo_FixedButton(&form);
	b->Setup("Btn_Close_s_1", left, top, 17, 17, true, 0, 0, 17, 17);
	b->FocusCandidate = false;
	b->PressSound = kTestPanelNoPressSound;
	b->ReleaseSound = true;
	b->OnMouseUp = [&form] { form.Hide(); };
	return b;
}

namespace {

// Both button kinds are set up alike.
template <class B>
B *TestPanelCaptioned(TJarvo_GrBasic &parent, std::string_view caption, std::int32_t left, std::int32_t top, TNotifyEvent click)
{
	auto *b = new B(&parent);
	b->Setup("btn_module_1", left, top, 56, 20, true, 0, 0, 56, 20);
	b->SetFontColor(0);
	b->TextStyle = 0;
	b->SetCaption(caption);
	b->OnMouseUp = std::move(click);
	return b;
}

} // namespace

TJarvo_Button *ModuleButton(TJarvo_GrBasic &parent, std::string_view caption, std::int32_t left, std::int32_t top,
    std::int32_t width, std::int32_t height, std::int32_t srcW, std::int32_t srcH, TNotifyEvent click)
{
	auto *b = new TJarvo_Button(&parent);
	b->Setup("btn_module_1", left, top, width, height, true, 0, 0, srcW, srcH);
	b->SetFontColor(0xFFFFFF);
	b->SetCaption(caption);
	b->OnMouseUp = std::move(click);
	return b;
}

TJarvo_Button *TestPanelPush(
    TJarvo_GrBasic &parent, std::string_view caption, std::int32_t left, std::int32_t top, TNotifyEvent click)
{
	return TestPanelCaptioned<TJarvo_Button>(parent, caption, left, top, std::move(click));
}

TJarvo_FixedButton *TestPanelPicture(
    TJarvo_GrBasic &parent, std::string_view caption, std::int32_t left, std::int32_t top, TNotifyEvent click)
{
	return TestPanelCaptioned<TJarvo_FixedButton>(parent, caption, left, top, std::move(click));
}

TJarvo_Editor *TestPanelField(TJarvo_GrBasic &parent, std::int32_t left, std::int32_t top, std::int32_t width,
    std::int32_t height, std::int32_t srcW, std::int32_t srcH, std::string_view text)
{
	auto *e = new TJarvo_Editor(&parent);
	e->Setup("editorBG", left, top, width, height, true, 0, 0, srcW, srcH);
	e->FontColor = 0xFFFFFF;
	e->FontColor2 = 0;
	e->SetText(text);
	return e;
}

} // namespace orvel
