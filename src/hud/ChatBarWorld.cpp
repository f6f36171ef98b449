// The chat bars' world object in use.
#include "hud/ChatBarWorld.h"

namespace orvel {

namespace {

ChatBarWorld *gChatWorld = nullptr;

} // namespace

ChatBarWorld &ChatWorld()
{
	static ChatBarWorld plain;
	return gChatWorld != nullptr ? *gChatWorld : plain;
}

void SetChatBarWorld(ChatBarWorld *world) { gChatWorld = world; }

} // namespace orvel
