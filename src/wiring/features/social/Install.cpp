// Installs the glue of the friends, mail, rankings and social windows at the main window's
// start-up steps.
#include "wiring/features/social/Install.h"

#include "wiring/features/social/FriendMailWiring.h"

namespace orvel::wiring::social {

void Install(StartupWiring &wiring) { InstallFriendMail(wiring); }

} // namespace orvel::wiring::social
