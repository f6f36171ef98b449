// The fish bowl's bubbles at their start places.
#include "features/housing/BubbleManage.h"

#include "ui/UiServices.h"

namespace orvel {

namespace {

constexpr std::string_view kBubblePicture = "Icon_Bubble_2";

} // namespace

TBubble::TBubble()
{
	PicIndex = UiPicIndex(kBubblePicture);
	if (PicIndex == -1) PicIndex = UiPicIndex(kBubblePicture);
	if (PicIndex != -1) {
		FrameWidth = UiPicWidth(PicIndex);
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

std::unique_ptr<TBubbleManage> MakeFishBowlBubbles() { return std::make_unique<TBubbleManage>(); }

} // namespace orvel
