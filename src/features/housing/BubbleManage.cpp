// The fish bowl's bubbles at their start places.
#include "features/housing/BubbleManage.h"

#include "features/housing/FishBowl.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/Clock.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Runs the bubbles of the fish bowl: each waits at its start place, rises by chance and plays a
// four-frame picture on the way up. StepAll moves them and DrawAll paints them and advances their
// frames; both start at index 1.
constexpr std::string_view kBubblePicture = "Icon_Bubble_2";

// The bubble's picture stands in the program's "default" folder, not in a skin folder.
std::int32_t LoadBubblePicture()
{
	if (TJarvo_CachePicDB *cache = GetPicCache()) cache->LoadPicFile("default\\", kBubblePicture, 0, true);
	return UiPicIndex(kBubblePicture);
}

} // namespace

TBubble::TBubble()
{
	PicIndex = LoadBubblePicture();
	// A second try when the first lookup finds nothing. If it fails too, PicIndex stays -1 and
	// DrawAll skips the picture.
	if (PicIndex == -1) PicIndex = LoadBubblePicture();
	if (PicIndex != -1) {
		FrameWidth = UiPicWidth(PicIndex);
		// The four frames stand one below the other, so DrawAll finds frame 2 at twice this
		// height.
		FrameHeight = UiPicHeight(PicIndex) / 4;
	}
}

TBubbleManage::TBubbleManage()
{
	for (auto &bubble : Bubbles)
		bubble = std::make_unique<TBubble>();
	Bubbles[1]->StartX = 100;
	Bubbles[1]->StartY = 210;
	Bubbles[2]->StartX = 450;
	Bubbles[2]->StartY = 160;
}

void TBubbleManage::StepAll()
{
	for (std::size_t i = 1; i < Bubbles.size(); ++i) {
		TBubble &b = *Bubbles[i];
		if (b.Rising) {
			// From 210 to the limit of 10 at 2 a step takes 100 calls; the next one ends the rise.
			if (b.Y > b.TopLimit)
				b.Y -= b.RiseStep;
			else
				b.Rising = false;
		} else if (FishRandom(50) == 0) {
			b.Rising = true;
			b.X = b.StartX;
			b.Y = b.StartY;
			b.TopLimit = 10;
		}
	}
}

void TBubbleManage::DrawAll(std::int32_t x, std::int32_t y)
{
	const std::uint32_t now = platform::TickCount();
	for (std::size_t i = 1; i < Bubbles.size(); ++i) {
		TBubble &b = *Bubbles[i];
		if (!b.Rising) continue;
		if (b.PicIndex >= 0) UiDrawPicPart(b.PicIndex, x + b.X, y + b.Y, 0, b.Frame * b.FrameHeight, b.FrameWidth, b.FrameHeight);
		// The frame changes after drawing, at most once per call, however late the call comes.
		if (platform::TicksSince(now, b.FrameTimer) >= 4) {
			b.Frame = static_cast<std::uint8_t>((b.Frame + 1) % 4);
			b.FrameTimer = now;
		}
	}
}

std::unique_ptr<TBubbleManage> MakeFishBowlBubbles() { return std::make_unique<TBubbleManage>(); }

} // namespace orvel
