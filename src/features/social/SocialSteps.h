// The social windows' part of the main window's steps (friends, mail and social): the world
// entry, the return to the login, the keys and the idle step. Each does nothing before the
// window it needs is made.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

// Entering the world: the block list of this server and character, the social window's
// presence reset, the player online (5/7), its hot keys and friend tab, the saved mail box from its file and the
// letter log.
void SocialLoadChatBlockList();
void SocialResetPresence();
// The social window's presence of friend entry k (1..50) is offline (3); without the window
// every friend still reads offline, as its reset leaves them.
bool SocialFriendOffline(std::int32_t k);
void SocialEntryHotKeys();
// Entering the world: the guild member page back at its first page with nothing checked,
// and the battle page's refresh request.
void SocialResetMemberPage();
void SocialRequestBattleRefresh();
// Entering the world, last: the guild member rows' marks of an earlier character cleared.
void SocialResetGuildRowMarks();
// Entering the world: the guild notice board back at its first page.
void SocialResetGuildBoard();
// Returning to the login: the guild permission and notice windows hidden.
void SocialHideGuildWindows();
void SocialReloadMailBox();
// Returning to the login: the social window's flags, the mail box saved and emptied, the
// block list saved and emptied.
void SocialClearFlags();
void SocialSaveMailBox();
void SocialSaveChatBlockList();
// Ctrl+1..8 and Alt+1..5; a key press never counts as a press on a slot.
void SocialUseEmoteSlotKey(std::int32_t slot);
void SocialUseQuickPhrase(std::int32_t phrase);
// The social window's own keys (none today).
bool SocialHotKey(std::uint16_t key, std::uint32_t shift);
// A dismount or a robot mount: the ride marks of the partner slots.
void SocialClearRideMarks();
// A player clicked on the map or by name in the chat: the shown blacklist takes the name.
void SocialPickBlacklistName(std::string_view name);
void SocialPickBlacklistId(std::int32_t id);
// A left release anywhere on the main window: the emote drag of the social window ends.
void SocialEmoteDrop(std::int32_t x, std::int32_t y);
// Every in-game frame: the heart matching while its switch is on.
void SocialHeartStep();
// Thirty idle seconds: hot-key slot 9.
void SocialUseIdleEmote();
// 35/2's success: the deleted character's saved mail.
void SocialDeleteSavedMail(std::int32_t baseId, std::int32_t charSlot);
// Entering the world: the couple card emptied.
void SocialResetWeddingCard();
// Enter while the notice board is shown: its writing window's body takes the keys.
void SocialFocusNoticeBoardEdit();
// A story movie ended: a photo-book visit plays its follow-up story or opens the book again.
void SocialPhotoBookAfterStory();
// The block list, the blacklist and the mail box for the state dump.
void DescribeSocial(std::string &out);

} // namespace orvel
