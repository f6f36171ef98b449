// The chat bars' world object in use.
#include "hud/ChatBarWorld.h"

#include "hud/IngameWorld.h"

namespace orvel {

namespace {

ChatBarWorld *gChatWorld = nullptr;

} // namespace

void ChatBarWorld::SetChatArchive(bool on)
{
	chatArchive_ = on;
	Ingame().SetChatLog(on);
}

ChatBarWorld &ChatWorld()
{
	static ChatBarWorld plain;
	return gChatWorld != nullptr ? *gChatWorld : plain;
}

void SetChatBarWorld(ChatBarWorld *world) { gChatWorld = world; }

} // namespace orvel
