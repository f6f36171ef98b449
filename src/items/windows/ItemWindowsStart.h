// The item windows' start-up registrations (item windows): their window classes for the
// window loader and the one route of received messages they own.
#pragma once

namespace orvel {

namespace net {
class ReceiveRegistry;
}

// TJarvo_EquipForm2, THobra_ThrowThingNumMenu, TTuskel_BtnForm and TLorvi_PopHumanInfoForm;
// each factory also sets the window's global.
void RegisterItemWindowClasses();
// 23/50, which the status window takes and does nothing with.
void RegisterItemWindowRoutes(net::ReceiveRegistry &registry);

} // namespace orvel
