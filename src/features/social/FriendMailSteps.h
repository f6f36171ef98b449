// The steps of the friend list, the mail windows and the ranking windows that the shell
// runs when the world is entered and left (friends, mail, rankings and social), and the
// guild manager's changes they follow.
#pragma once

namespace orvel {

// World entry: the reading windows load their mail again at the next list message.
void ReloadMailReaders();
// World entry: the ranking cache starts empty.
void ResetRankingCache();
// The ranking window's board and page back to the start.
void ClearRankingPages();
// Log-out or server change: the mail windows emptied and hidden, the chat ban cleared.
void ResetMailWindows();
// Log-out or server change: the player's own ranks are asked again.
void ClearOwnRanks();
// The mail writing window's memo takes the keyboard.
void FocusMailText();
// The guild manager's changes: its information arrived, a member came or went, the
// player's guild is gone.
void FriendListGuildInfoArrived();
void RefreshFriendList();
void FriendListGuildLost();

} // namespace orvel
