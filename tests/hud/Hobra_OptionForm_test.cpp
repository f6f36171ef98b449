// The option window's paint pass: its hover hints and channel labels belong to the shown
// window only.
#include <gtest/gtest.h>

#include "hud/Hobra_OptionForm.h"
#include "ui/UiTextKit.h"

namespace orvel {
namespace {

class OptionFormTest : public uitest::UiTextFrameTest {
protected:
	// Pixels drawn in the label column at the window's right edge.
	int LabelPixels() const
	{
		int drawn = 0;
		for (int y = 40; y < 260; ++y)
			for (int x = 720; x < uitest::FrameW; ++x)
				drawn += At(x, y) != uitest::Background;
		return drawn;
	}
};

TEST_F(OptionFormTest, HintsAndLabelsAreDrawnOnlyWhileShown)
{
	for (const bool shown : { false, true }) {
		SCOPED_TRACE(shown ? "shown" : "hidden");
		ClearBack();
		auto *form = new THobra_OptionForm(nullptr);
		handler.AddWindow(form);
		if (shown) form->Show();
		MoveTo(400, 60); // over the first switch row: a hint for the shown window
		EXPECT_EQ(LabelPixels() > 0, shown);
		handler.RemoveWindow(form);
		delete form;
	}
}

} // namespace
} // namespace orvel
