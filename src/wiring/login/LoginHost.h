// The login road's host in the main window (wiring).
#pragma once

namespace orvel {

class TForm1;

// Installs the main window as the login's host; nullptr takes it away again.
void InstallShellLoginHost(TForm1 *form);

} // namespace orvel
