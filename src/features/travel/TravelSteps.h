// What the main window's steps and the battle call on the travel windows (instances,
// travel and navigation): the world entry and the return to login, the map change, the
// scene pass's show and hide of the main frame, the frames' build steps, the battle's
// map, ground picture and end, the function bar's stage button, and the state dump's lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "features/travel/TravelHost.h"

namespace orvel {

// Entering the world: the frames' maps forgotten, the scene map into the main frame (shown
// when Wanted, else by the scene pass on a map with the layout block); the battle frame
// emptied and hidden; the world minimap made invisible.
void TravelEnterWorld(bool Wanted);
// The return to login: the main frame's map forgotten (its cache written).
void TravelReturnToLogin();
// After a map change: the stage windows close and the main frame takes the new scene map.
void TravelMapChanged();
// The first small map shows the scene map again (a house room's picture changed its size).
void TravelRefreshSmallMap();
// The scene pass's rule for the main frame: shown on a map with the layout block outside a
// battle unless Hide; with Hide on a class-1 scene, hidden.
void TravelMainFrameRule(bool Hide, bool SceneClassOne, bool BattleField);
bool TravelMapOptionalBlock();
// The covered battle scene shows the battle's frame.
void TravelShowBattleFrame();
// The frames' build steps, once a frame; the battle's frame lets its picture go once the
// battle is over.
void TravelFrameStep();
// The battle: its scene map loaded (battle kind 1), its ground picture set, the field gone.
void TravelBattleMapLoaded(const SmallMapScene &scene);
void TravelBattleGroundPicture(std::string_view Name, std::int32_t PicIndex);
void TravelBattleEnded();
// The function bar's stage button: the stage window on its mission page.
void TravelOpenStageMissionPage();

// The instance windows: the creation window's choice cleared and the instance window reset
// at each world entry, and the instance window's minute tick once an in-game frame.
void TravelClearInstanceChoice();
void TravelResetInstanceWindow();
void TravelInstanceFrameStep();
// The running instance's time and open objectives over the map view.
void TravelDrawInstanceStatus();

// The state dump's lines: each shown frame ("map-frame NAME x,y wxh pieces done/all tiles
// n"), the scene map's cache file once written, the stage window's page and mission rows,
// and the loading window's frame.
void DescribeTravel(std::string &out);
// The recorded points, the instance room, its rooms and objectives, the detail and creation windows.
void DescribeInstanceWindows(std::string &out);
void DescribeTravelItemWindows(std::string &out);

} // namespace orvel
