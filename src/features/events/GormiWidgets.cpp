// The widget pieces of the quest log and its small windows.
#include "features/events/GormiWidgets.h"

#include "gfx/Kilpa_texmgr.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/UiServices.h"

namespace orvel::gormi {

// Finds pictures in the cache and builds preset scroll bars and buttons for the quest windows;
// ArchivePicture tries the archives after a miss and returns -1 when there is no cache or the
// second lookup fails too.
std::int32_t ArchivePicture(std::string_view name)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr) return -1;
	std::int32_t index = cache->GetPicIndex(name);
	if (index == -1) {
		cache->LoadPicFromArchives(name, 0, 0, true);
		index = cache->GetPicIndex(name);
	}
	return index;
}

// The bar starts hidden and is tied to no list; the caller links it with SetScrollBar.
TJarvo_ScrollButton *HiddenBar(TJarvo_GrBasic *parent, std::int32_t left, std::int32_t top, std::int32_t height)
{
	auto *bar = new TJarvo_ScrollButton(parent);
	bar->Setup("rail_H4", left, top, 9, height, true, 0, 0, 13, 152);
	bar->SetThumbPicture("bar_H4", 0, 0, 13, 152);
	bar->SetCapSizes(9, 9);
	bar->Visible = false;
	return bar;
}

TJarvo_FixedButton *FixedButton(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t left, std::int32_t top,
    std::int32_t width, std::int32_t height)
{
	auto *button = new TJarvo_FixedButton(parent);
	button->Setup(picture, left, top, width, height);
	return button;
}

} // namespace orvel::gormi
