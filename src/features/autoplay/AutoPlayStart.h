// Auto-play's start-up registrations (auto-play): its window classes and the server's
// messages it handles (23/78 the settings' answer, 23/79 the server's stop, 104/6 a
// return reason).
#pragma once

#include <cstdint>

namespace orvel::net {
class ReceiveRegistry;
}

namespace orvel {

class TJarvo_GrBasic;

void RegisterAutoPlayWindowClasses();
void RegisterAutoPlayRoutes(net::ReceiveRegistry &registry);
// A bag item dropped on an auto-play element (a key of either settings window, a discard
// or experience slot, a magic bottle slot); false when Target is none of them.
bool AutoPlayDropItem(const TJarvo_GrBasic &Target, std::int32_t BagSlot, std::uint16_t ItemId);
// A skill dropped on a settings key goes to the key's window and list, which check it;
// false when Target is no settings key.
bool AutoPlayDropSkill(const TJarvo_GrBasic &Target, std::uint16_t SkillId);
// A bag cell activated (its right click): the remote control's cell stops auto-play while
// it runs; a magic bottle refill picks the bottle window's kind. Always false (the cell's
// own action goes on).
bool AutoPlayCellActivated(std::int32_t Slot, std::uint16_t ItemId);

} // namespace orvel
