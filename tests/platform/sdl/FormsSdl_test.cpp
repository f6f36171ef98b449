// Desktop forms drawn with Dear ImGui in SDL windows (on SDL's dummy video driver):
// clicks and typing reach the controls, modal runs end, Chinese captions get glyphs,
// still forms are not drawn again.
#include "platform/sdl/FormsSdl.h"

#include <chrono>
#include <cstring>
#include <thread>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/sdl/Display.h"

namespace orvel::platform::sdl {
namespace {

class SdlFormsTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		SetClock(&clock);
		platform = CreatePlatform(PlatformKind::Sdl);
		ASSERT_NE(platform, nullptr);
		presenter = std::make_unique<SdlFormPresenter>();
		SetFormPresenter(presenter.get());
	}
	void TearDown() override
	{
		SetFormPresenter(nullptr);
		presenter.reset();
		platform.reset();
		SetClock(nullptr);
	}
	// Frames 40 ms apart, so queued input is used up.
	void Frames(int count)
	{
		for (int i = 0; i < count; ++i) {
			clock.Advance(40);
			presenter->DrawAll();
		}
	}

	FakeClock clock;
	std::unique_ptr<Platform> platform;
	std::unique_ptr<SdlFormPresenter> presenter;
};

TEST_F(SdlFormsTest, ClicksAndTypingReachTheControlsUnderThePointer)
{
	DesktopForm form("Form5", "Monitor");
	form.SetBounds({ 10, 10, 320, 200 });
	auto &button = form.Add<FormButton>("Button1");
	button.SetCaption("Query");
	button.SetBounds({ 20, 30, 100, 24 });
	auto &edit = form.Add<FormEdit>("Edit1");
	edit.SetBounds({ 20, 80, 150, 22 });
	auto &box = form.Add<FormCheckBox>("CheckBox1");
	box.SetCaption("Watch");
	box.SetBounds({ 20, 130, 120, 20 });
	int clicks = 0;
	int changes = 0;
	button.OnClick = [&](FormControl &) { ++clicks; };
	edit.OnChange = [&](FormControl &) { ++changes; };

	form.Show();
	ASSERT_TRUE(presenter->HasWindow(form));
	Frames(2);
	EXPECT_EQ(presenter->FramesDrawn(form), 2u);

	presenter->ClickAt(form, 60, 40);
	Frames(3);
	EXPECT_EQ(clicks, 1);
	presenter->ClickAt(form, 250, 40); // beside the button
	Frames(3);
	EXPECT_EQ(clicks, 1);

	presenter->ClickAt(form, 60, 90);
	Frames(2);
	presenter->TypeInto(form, "1234");
	Frames(2);
	EXPECT_EQ(edit.Text(), "1234");
	EXPECT_GE(changes, 1);

	presenter->ClickAt(form, 30, 140);
	Frames(3);
	EXPECT_TRUE(box.Checked());

	form.Hide();
	const std::uint32_t drawn = presenter->FramesDrawn(form);
	Frames(2);
	EXPECT_EQ(presenter->FramesDrawn(form), drawn) << "a hidden form is not drawn";
}

TEST_F(SdlFormsTest, ModalRunEndsWhenAButtonGivesAResult)
{
	DesktopForm form("Form3", "Licence");
	form.SetBounds({ 0, 0, 300, 120 });
	auto &agree = form.Add<FormButton>("Agree");
	agree.SetCaption(" OK");
	agree.SetBounds({ 40, 60, 80, 24 });
	agree.SetResult(ModalResult::Ok);
	form.Show(); // the window exists, so the click can wait in its input
	presenter->ClickAt(form, 60, 70);
	EXPECT_EQ(form.ShowModal(), ModalResult::Ok);
	EXPECT_FALSE(form.Visible());
}

TEST_F(SdlFormsTest, AStillFormIsDrawnAgainOnlyAfterAChangeOrInput)
{
	DesktopForm form("Form4", "Launcher");
	form.SetBounds({ 0, 0, 200, 100 });
	auto &label = form.Add<FormLabel>("Label1");
	label.SetCaption("Welcome");
	label.SetBounds({ 4, 4, 150, 20 });
	form.Show();
	// Each burst of frames ends after a few, however many are offered.
	auto framesFor = [&](auto &&what) {
		const std::uint32_t before = presenter->FramesDrawn(form);
		what();
		Frames(10);
		return presenter->FramesDrawn(form) - before;
	};
	const std::uint32_t shown = framesFor([] {});
	EXPECT_GE(shown, 1u);
	EXPECT_LT(shown, 10u);
	EXPECT_EQ(framesFor([] {}), 0u) << "nothing changed";
	EXPECT_EQ(framesFor([&] { label.SetCaption("Welcome"); }), 0u) << "the same caption again";

	const std::uint32_t changed = framesFor([&] { label.SetCaption("Welcome back"); });
	EXPECT_GE(changed, 1u);
	EXPECT_LT(changed, 10u);
	const std::uint32_t clicked = framesFor([&] { presenter->ClickAt(form, 150, 80); }); // on no control
	EXPECT_GE(clicked, 2u) << "the press and the release";
	EXPECT_LT(clicked, 10u);
	EXPECT_EQ(framesFor([] {}), 0u);
}

// Without the accelerated setting a form draws in software: on a machine without
// graphics hardware a GL context would be a software rasteriser with threads and some
// 100 MB of its own.
TEST_F(SdlFormsTest, OnAnXDisplayAFormDrawsWithoutAGraphicsContext)
{
	if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0) GTEST_SKIP() << "needs an X display";
	if (ChosenPresentPath() != PresentPath::Surface) GTEST_SKIP() << "the accelerated renderer is chosen";
	DesktopForm form("Form3", "Agreement");
	form.SetBounds({ 0, 0, 200, 100 });
	form.Add<FormLabel>("Label1").SetCaption("Read this first");
	form.Show();
	Frames(3);
	EXPECT_GE(presenter->FramesDrawn(form), 1u);
	EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr);
}

TEST_F(SdlFormsTest, AModalRunWaitsForEventsWithoutDrawingAStillForm)
{
	DesktopForm form("Form3", "Licence");
	form.SetBounds({ 0, 0, 300, 120 });
	form.Add<FormLabel>("Label1").SetCaption("Terms");
	// The session ends a while later; meanwhile the form has nothing new to show.
	std::thread quit([] {
		std::this_thread::sleep_for(std::chrono::milliseconds(400));
		SDL_Event event {};
		event.type = SDL_QUIT;
		SDL_PushEvent(&event);
	});
	EXPECT_EQ(form.ShowModal(), ModalResult::Cancel);
	quit.join();
	EXPECT_GE(presenter->FramesDrawn(form), 1u);
	EXPECT_LE(presenter->FramesDrawn(form), 4u) << "not one frame every 33 ms";
}

TEST_F(SdlFormsTest, ChineseCaptionsAreDrawnWithTheirOwnGlyphs)
{
	// Two labels, one with characters the font lacks at first: once the font is rebuilt
	// with them they no longer draw as the fallback mark.
	auto pixelsOf = [&](const char *caption) {
		DesktopForm form("Form7", "Test");
		form.SetBounds({ 0, 0, 120, 40 });
		auto &label = form.Add<FormLabel>("Label1");
		label.SetCaption(caption);
		label.SetBounds({ 4, 4, 100, 20 });
		form.Show();
		Frames(1);
		clock.Advance(1000); // past the rebuild pause
		Frames(2);
		int width = 0;
		int height = 0;
		auto pixels = presenter->ReadPixels(form, width, height);
		EXPECT_EQ(width, 120);
		EXPECT_EQ(height, 40);
		return pixels;
	};
	const auto chinese = pixelsOf("\xE4\xB8\xAD\xE6\x96\x87");
	const auto fallback = pixelsOf("??");
	ASSERT_FALSE(chinese.empty());
	ASSERT_EQ(chinese.size(), fallback.size());
	EXPECT_NE(chinese, fallback);
	const std::uint32_t background = chinese.back();
	EXPECT_TRUE(std::any_of(chinese.begin(), chinese.end(), [&](std::uint32_t p) { return p != background; }));
}

TEST_F(SdlFormsTest, AFormDestroyedByItsOwnButtonClosesCleanly)
{
	auto form = std::make_unique<DesktopForm>("TGmForm", "GM");
	form->SetBounds({ 0, 0, 200, 100 });
	auto &close = form->Add<FormButton>("Button36");
	close.SetBounds({ 10, 10, 100, 24 });
	close.OnClick = [&](FormControl &) { form.reset(); };
	form->Show();
	presenter->ClickAt(*form, 20, 20);
	Frames(3);
	EXPECT_EQ(form, nullptr);
	Frames(1); // nothing left to draw, nothing touched
}

} // namespace
} // namespace orvel::platform::sdl
