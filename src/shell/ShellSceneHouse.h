// The house scene's view of the running client (client shell).
#pragma once

namespace orvel {

class SceneHouse;

// The one house view the scene host hands out.
SceneHouse &ShellHouseForScene();

} // namespace orvel
