// The chat bars' world object in use.
#include "hud/ChatBarWorld.h"

#include "base/Installed.h"
#include "hud/IngameWorld.h"

namespace orvel {

namespace {

base::Installed<ChatBarWorld> gChatWorld { "ChatBarWorld" };

} // namespace

void ChatBarWorld::SetChatArchive(bool on)
{
	chatArchive_ = on;
	Ingame().SetChatLog(on);
}

ChatBarWorld &ChatWorld() { return gChatWorld.Get(); }

void SetChatBarWorld(ChatBarWorld *world) { gChatWorld.Set(world); }
void SetChatBarWorldFallback(ChatBarWorld *world) { gChatWorld.SetFallback(world); }

} // namespace orvel
