// Small pieces the event calendar and the quest windows share.
#include "features/events/QuestWidgets.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/events/GormiWidgets.h"
#include "features/events/QuestWindowHost.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Builds picture buttons with a release action, gives the screen size, and decides whether a trip
// must be refused before it starts.
TJarvo_FixedButton *QuestButton(TJarvo_GrBasic *owner, const char *pic, std::int32_t x, std::int32_t y, std::int32_t w,
    std::int32_t h, std::function<void()> onUp)
{
	TJarvo_FixedButton *b = gormi::FixedButton(owner, pic, x, y, w, h);
	b->OnMouseUp = std::move(onUp);
	return b;
}

// The main surface's own size counts once it is usable; until then the global screen size stands
// in.
std::int32_t QuestScreenWidth() { return MainSurface().Usable() ? MainSurface().Width : ScreenWidth; }
std::int32_t QuestScreenHeight() { return MainSurface().Usable() ? MainSurface().Height : ScreenHeight; }

bool QuestTripRefused()
{
	QuestWindowHost *host = QuestWindows();
	// The order matters: the teleport gate shows its own reason, so it is not asked during a
	// restore, which refuses silently.
	if (host == nullptr || host->Restoring() || host->IsTeleportBlocked()) return true;
	if (Player != nullptr && Player->TeamState == 2) {
		host->Notice("Cant do in team", 1000);
		return true;
	}
	return false;
}

} // namespace orvel
