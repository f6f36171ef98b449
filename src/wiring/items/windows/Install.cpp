// Installs the glue of the item, store and trade windows at the main window's start-up steps.
#include "wiring/items/windows/Install.h"

#include "items/windows/Niska_BtnForm.h"
#include "items/windows/Tuskel_BtnForm.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Recv.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellItemWindows.h"
#include "shell/ShellStoreWindows.h"
#include "shell/StartupWiring.h"
#include "shell/WorldLinks.h"

namespace orvel::wiring::itemwindows {

namespace {

constexpr std::uint8_t kButtonDown = 2; // the state a press on the button leaves

// The replenish strip and the item card strip a press elsewhere closes; a press on one of
// their buttons (the pointer over it) keeps it for that button's release.
template <typename Strip> void HideStrip(Strip *strip, bool unlessPointed)
{
	if (strip == nullptr || !strip->Visible) return;
	if (unlessPointed)
		for (const TJarvo_FixedButton *button : strip->Buttons())
			if (button != nullptr && button->State == kButtonDown) return;
	strip->Hide();
}

void HideItemStrips(bool unlessPointed)
{
	HideStrip(Tuskel_BtnForm, unlessPointed);
	HideStrip(PuppetButtonForm, unlessPointed);
}

void InstallItemStripEntries(bool on)
{
	World().Set(WorldStep::HideBarsUnlessPointed, on ? [] { HideItemStrips(true); } : WorldLinks::StepFunction {});
	World().Set(WorldStep::HideBarsAndPlayerMenu, on ? [] { HideItemStrips(false); } : WorldLinks::StepFunction {});
}

} // namespace

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &, ManagerSet &) {
		InstallTradeManagerFactories();
		InstallItemStripEntries(true);
	});
	wiring.detach.push_back([](TForm1 &) { InstallItemStripEntries(false); });
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) { RegisterItemWindowReceive(receiver.Registry()); });
	wiring.connect.push_back([](TForm1 &, net::TFConnect &connect) { InstallItemWindowSendStates(connect); });
	wiring.windowClasses.push_back(InstallItemWindows);
}

} // namespace orvel::wiring::itemwindows
