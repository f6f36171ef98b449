// The scene conversion (events, quests and story scenes): one scene event file of the
// event pack read into its object tree and turned into the event manager's catalogue.
#pragma once

#include <cstdint>
#include <span>

#include "features/sceneevents/Doska_EventObject.h"

namespace orvel {

struct TZello_Npc;

// Reads the file and fills the catalogue; false when the reader refused the file (the
// catalogue is then left empty). Throws std::out_of_range for a mine kind byte of 0.
bool ConvertSceneEvents(std::span<const std::uint8_t> File, TEventCatalogue &Out);
// One scene NPC record as a role.
void ConvertNpcRecord(const TZello_Npc &In, TRole &Out);

} // namespace orvel
