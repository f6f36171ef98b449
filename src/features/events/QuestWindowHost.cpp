// The quest windows' host slot.
#include "features/events/QuestWindowHost.h"

namespace orvel {

namespace {
QuestWindowHost *gQuestWindowHost = nullptr;
}

void SetQuestWindowHost(QuestWindowHost *host) { gQuestWindowHost = host; }
QuestWindowHost *QuestWindows() { return gQuestWindowHost; }

} // namespace orvel
