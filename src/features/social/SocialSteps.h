// The steps of the friend list, the mail windows and the ranking windows that the shell
// runs when the world is entered and left (friends, mail, rankings and social), and the
// guild manager's changes they follow.
#pragma once

namespace orvel {

// World entry: the reading windows load their mail again at the next list message.
void SocialReloadMailBoxes();
// World entry: the ranking cache starts empty.
void SocialResetRankingWindow();
// The ranking window's board and page back to the start.
void SocialClearRankingPages();
// Log-out or server change: the mail windows emptied and hidden, the chat ban cleared.
void SocialResetMailWindows();
// Log-out or server change: the player's own ranks are asked again.
void SocialClearRankFlags();
// The mail writing window's memo takes the keyboard.
void SocialFocusMailText();
// The guild manager's changes: its information arrived, a member came or went, the
// player's guild is gone.
void SocialGuildInfoArrived();
void SocialRefreshFriendList();
void SocialGuildLost();

} // namespace orvel
