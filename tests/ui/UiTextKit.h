// Widget test helpers beside UiTestKit: a shown window and a modal window in front, and a
// test frame with the fixture font loaded on the back buffer. Every glyph of that font is
// a single dot at its top-left pixel, so the dot of a text's first character is exactly
// where the widget asked the text to be drawn.
#pragma once

#include <memory>
#include <vector>

#include "UiTestKit.h"
#include "gfx/FontTestFolder.h"
#include "gfx/Kilpa_Chinese.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel::uitest {

// A shown window at (100, 100), 400 x 300, hit by its rectangle.
inline TJarvo_Form *ShownWindow(TJarvo_UIHandler &handler)
{
	auto *w = new TJarvo_Form(nullptr);
	w->Setup("", 100, 100, 400, 300);
	w->PixelHitTest = false;
	handler.AddWindow(w);
	w->Show();
	return w;
}

// A small window made modal, far from the others: every other window is blocked by it.
inline TJarvo_Form *ShowModalWindow(TJarvo_UIHandler &handler)
{
	auto *modal = new TJarvo_Form(nullptr);
	modal->Setup("", 600, 0, 10, 10);
	handler.AddWindow(modal);
	modal->Show();
	handler.SetModal(true, modal);
	return modal;
}

class UiTextFrameTest : public UiFrameTest {
protected:
	UiTextFrameTest()
	{
		font = fonts.Load();
		font->SetTarget(FrameW, FrameH, back.data());
		SetDrawFontInstance(font.get());
	}
	~UiTextFrameTest() override { SetDrawFontInstance(nullptr); }

	TJarvo_Form *Window() { return ShownWindow(handler); }

	// Every pixel of the colour inside [left, right) x [top, bottom), top row first.
	std::vector<TPoint> Dots(
	    std::uint16_t colour, int left = 0, int top = 0, int right = FrameW, int bottom = FrameH) const
	{
		std::vector<TPoint> dots;
		for (int y = top; y < bottom; ++y)
			for (int x = left; x < right; ++x)
				if (At(x, y) == colour) dots.push_back({ x, y });
		return dots;
	}
	// The top-left dot of the colour, (-1, -1) when there is none.
	TPoint FirstDot(std::uint16_t colour, int left = 0, int top = 0, int right = FrameW, int bottom = FrameH) const
	{
		const std::vector<TPoint> dots = Dots(colour, left, top, right, bottom);
		return dots.empty() ? TPoint { -1, -1 } : dots.front();
	}

	test::FontTestFolder fonts;
	std::unique_ptr<TDrawFont> font;
};

} // namespace orvel::uitest
