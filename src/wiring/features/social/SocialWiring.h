// The social windows' glue: the hosts, the friend and guild member names, the window
// classes and the received routes.
#pragma once

#include <cstdint>

namespace orvel {

class SocialHost;
class SocialFriendSource;
class MarriageHost;
class NoticeBoardHost;
class GiftHost;
class PhotoBookHost;
class PetEmotionSource;

namespace net {
class ReceiveRegistry;
}

SocialHost &ShellSocialHostInstance();
SocialFriendSource &ShellSocialFriendsInstance();
void RegisterSocialClasses();
void ForgetSocialWindows();
void RegisterSocialReceive(net::ReceiveRegistry &registry);
// The pet emotion window's partner slots and NPC table; the equipment window's expression
// button for the character shown there (0 the player): value -1 asks whether it shows,
// otherwise the window opens for that character's pet.
PetEmotionSource &ShellPetEmotionSourceInstance();
bool SocialExpressionButton(int shown, int value);

// Marriage, the notice board, the gift window and the photo book.
MarriageHost &ShellMarriageHostInstance();
NoticeBoardHost &ShellNoticeBoardHostInstance();
GiftHost &ShellGiftHostInstance();
PhotoBookHost &ShellPhotoBookHostInstance();
// The mark is known and the local player's flag of it is set.
bool PlayerOwnsMark(std::uint16_t mark);
// The divorce item's bag slot that 23/176 carries, taken once.
std::int32_t TakeMarriageDivorceSlot();
void RegisterMarriageClasses();
void ForgetMarriageWindows();
void RegisterMarriageReceiveRoutes(net::ReceiveRegistry &registry);
void SetMarriageHosts(bool on);

} // namespace orvel
