// The battle test windows' host and their openers.
#include "tools/FightTestHost.h"

#include "base/Installed.h"
#include "platform/Keys.h"
#include "tools/FightTestOpeners.h"
#include "tools/Hobra_FightForm1.h"
#include "tools/Hobra_FightTestLists.h"
#include "tools/Hobra_TestSoundSkillLists.h"

namespace orvel {

namespace {

// Holds the installed host through which the test windows reach the battle, the bag and sending,
// and turns Alt+F9 to Alt+F12 into showing or hiding one of four windows. A host has to be set
// before a key in that range arrives, since the developer rule is asked of it.
base::Installed<FightTestHost> gFightTestHost { "FightTestHost" };

// The developer ids' rule of the test entries of the debug menu.
constexpr std::uint8_t kFightTestOpenerRule = 105;

void ToggleTestWindow(TJarvo_Form *window)
{
	if (window == nullptr) return;
	if (window->Visible)
		window->Hide();
	else
		window->Show();
}

} // namespace

FightTestHost *FightTest() { return &gFightTestHost.Get(); }
void SetFightTestHost(FightTestHost *host) { gFightTestHost.Set(host); }

bool FightTestOpenerKey(std::uint16_t key, std::uint8_t shift)
{
	// The shift state must equal Alt exactly, and the range check comes before the host is used.
	// It also leaves VK_F12 as the one key that can reach the default case below.
	if (shift != platform::ssAlt || key < platform::VK_F9 || key > platform::VK_F12) return false;
	const FightTestHost *host = FightTest();
	if (!host->DebugRuleHolds(kFightTestOpenerRule)) return false;
	switch (key) {
	case platform::VK_F9: ToggleTestWindow(FightForm1); break;
	case platform::VK_F10: ToggleTestWindow(SkillListMenu); break;
	case platform::VK_F11: ToggleTestWindow(FightPlayerMenu); break;
	default: ToggleTestWindow(FightEnemyMenu); break;
	}
	return true;
}

} // namespace orvel
