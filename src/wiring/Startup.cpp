// The one list of the subsystems' Install steps. Each adds its entries to the lists of
// StartupWiring, and each list runs in the order added: the order below is the order of
// the received routes' hooks of one kind and of window classes registered twice, so a new
// subsystem adds its Install at the end unless it must come before another's.
#include "wiring/Startup.h"

#include "net/Kestu_Connect.h"
#include "shell/Kestu_Game.h"
#include "wiring/SharedSendStates.h"
#include "wiring/actors/Install.h"
#include "wiring/battle/Install.h"
#include "wiring/features/autoplay/Install.h"
#include "wiring/features/housing/Install.h"
#include "wiring/features/sceneevents/Install.h"
#include "wiring/features/battleorg/Install.h"
#include "wiring/features/crafting/Install.h"
#include "wiring/features/events/Install.h"
#include "wiring/features/guild/Install.h"
#include "wiring/features/mall/Install.h"
#include "wiring/features/party/Install.h"
#include "wiring/features/skills/Install.h"
#include "wiring/features/social/Install.h"
#include "wiring/features/trade/Install.h"
#include "wiring/features/travel/Install.h"
#include "wiring/features/village/Install.h"
#include "wiring/hud/Install.h"
#include "wiring/items/Install.h"
#include "wiring/items/windows/Install.h"
#include "wiring/login/Install.h"
#include "wiring/minigames/Install.h"
#include "wiring/rules/Install.h"
#include "wiring/features/social/Install.h"
#include "wiring/tools/Install.h"
#include "wiring/ui/Install.h"
#include "wiring/world/Install.h"

namespace orvel::wiring {

namespace {

StartupWiring MakeStartup()
{
	StartupWiring wiring;
	actors::Install(wiring);
	world::Install(wiring);
	ui::Install(wiring);
	items::Install(wiring);
	battleorg::Install(wiring);
	hud::Install(wiring);
	itemwindows::Install(wiring);
	rules::Install(wiring);
	battle::Install(wiring);
	autoplay::Install(wiring);
	login::Install(wiring);
	travel::Install(wiring);
	guild::Install(wiring);
	party::Install(wiring);
	skills::Install(wiring);
	housing::Install(wiring);
	village::Install(wiring);
	trade::Install(wiring);
	mall::Install(wiring);
	minigames::Install(wiring);
	events::Install(wiring);
	sceneevents::Install(wiring);
	social::Install(wiring);
	tools::Install(wiring);
	crafting::Install(wiring);
	// The message families several subsystems answer.
	wiring.connect.push_back([](TForm1 &, net::TFConnect &connect) { InstallSharedSendStates(connect); });
	return wiring;
}

} // namespace

const StartupWiring &Startup()
{
	static const StartupWiring startup = MakeStartup();
	return startup;
}

} // namespace orvel::wiring
