// The installed host of the instance and GPS windows.
#include "features/travel/RoomHost.h"

#include <utility>

#include "base/Installed.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {
// Keeps the one installed host behind a setter and a getter, and builds the buttons and scroll
// bars that the travel windows share, with their common settings applied in one place.
base::Installed<TravelRoomHost> gRoomHost { "TravelRoomHost" };
}

void SetTravelRoomHost(TravelRoomHost *host) { gRoomHost.Set(host); }
TravelRoomHost *TravelRooms() { return &gRoomHost.Get(); }

TJarvo_FixedButton *TravelButton(TJarvo_GrBasic *owner, const char *pic, std::int32_t x, std::int32_t y, std::int32_t w,
    std::int32_t h, std::function<void()> onUp)
{
	auto *b = new TJarvo_FixedButton(owner);
	b->Setup(pic, x, y, w, h);
	// These are starting values; a caller may change them on the returned button, as TEnterMsgForm
	// does.
	b->FocusCandidate = false;
	b->ReleaseSound = true;
	b->OnMouseUp = std::move(onUp);
	return b;
}

TJarvo_ScrollButton *TravelListBar(TJarvo_SelectText *list, const char *track, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h)
{
	// The bar is a child of the list's parent, so its x and y are in the same coordinates as the
	// list's own.
	auto *bar = new TJarvo_ScrollButton(list->Parent);
	bar->Setup(track, x, y, w, h);
	bar->SetThumbPicture("bar_H4", 0, 0, 11, 17);
	bar->SetCapSizes(7, 16);
	bar->FocusCandidate = false;
	list->SetScrollBar(bar);
	return bar;
}

TJarvo_FixedButton *TravelPictureButton(TJarvo_GrBasic *owner, const char *pic, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h, std::function<void()> onUp)
{
	// An 88 x 75 picture gives an 88 x 25 button, one row high.
	if (const std::int32_t index = UiPicIndex(pic); index >= 0) {
		w = UiPicWidth(index);
		h = UiPicHeight(index) / 3;
	}
	return TravelButton(owner, pic, x, y, w, h, std::move(onUp));
}

} // namespace orvel
