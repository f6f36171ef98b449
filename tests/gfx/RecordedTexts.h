// The fixture font drawing on a frame's back buffer while a test looks at the texts a
// window draws.
#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "gfx/FontTestFolder.h"
#include "gfx/Kilpa_Chinese.h"
#include "gfx/TextRecord.h"
#include "ui/UiTestKit.h"

namespace orvel::test {

// The fixture font drawing on a frame's back buffer, every text drawn noted while it lives.
class RecordedTexts {
public:
	explicit RecordedTexts(std::uint16_t *back)
	    : font_(fonts_.Load())
	{
		font_->SetTarget(uitest::FrameW, uitest::FrameH, back);
		SetDrawFontInstance(font_.get());
		SetTextRecording(true);
		(void)TakeDrawnTexts();
	}
	~RecordedTexts()
	{
		SetTextRecording(false);
		SetDrawFontInstance(nullptr);
	}
	RecordedTexts(const RecordedTexts &) = delete;
	RecordedTexts &operator=(const RecordedTexts &) = delete;
	// A text drawn as a whole since the last call.
	static bool Drew(std::string_view text)
	{
		const std::vector<DrawnText> drawn = TakeDrawnTexts();
		return std::any_of(drawn.begin(), drawn.end(), [text](const DrawnText &t) { return t.Text == text; });
	}

private:
	FontTestFolder fonts_;
	std::unique_ptr<TDrawFont> font_;
};

} // namespace orvel::test
