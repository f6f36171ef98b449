// The battle manager in the running client (client shell).
#pragma once

namespace orvel {

// Registers (or, with false, takes back) the factory of the start-up object "TFightManage".
void InstallShellFightManage(bool Install);

} // namespace orvel
