// The quest windows' host slot.
#include "features/events/QuestWindowHost.h"

#include "base/Installed.h"

namespace orvel {

namespace {
base::Installed<QuestWindowHost> gQuestWindowHost { "QuestWindowHost" };
}

void SetQuestWindowHost(QuestWindowHost *host) { gQuestWindowHost.Set(host); }
QuestWindowHost *QuestWindows() { return &gQuestWindowHost.Get(); }

} // namespace orvel
