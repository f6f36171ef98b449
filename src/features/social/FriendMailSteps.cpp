// The shell's steps of the friend list, the mail windows and the ranking windows.
#include "features/social/FriendMailSteps.h"

#include "features/social/Brelo_ICQList.h"
#include "features/social/Jarvo_ReadMailForm.h"
#include "features/social/MailSaveBox.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "features/social/Ruvo_Top100.h"

namespace orvel {

// Passes world entry, log-out and guild changes on to the friend, mail and ranking windows through
// their global pointers. Each step tests the pointer first, so it does nothing for a window that
// does not exist. The steps keep no state of their own; they set fields or call methods on the
// windows.
void ReloadMailReaders()
{
	for (TJarvo_ReadMailForm *w : { Jarvo_ReadMailForm, Jarvo_ReadArmyMailForm })
		if (w != nullptr) w->Imported = false;
}

void ResetRankingCache()
{
	if (Ruvo_Top100Form != nullptr) Ruvo_Top100Form->ClearBoards();
}

void ClearRankingPages()
{
	if (Ruvo_Top100Form == nullptr) return;
	Ruvo_Top100Form->Board = 0;
	Ruvo_Top100Form->Page = 1;
}

void ResetMailWindows()
{
	for (TJarvo_ReadMailForm *w : { Jarvo_ReadMailForm, Jarvo_ReadArmyMailForm })
		if (w != nullptr) w->Reset();
	if (Jarvo_SendMailForm != nullptr) Jarvo_SendMailForm->ChatBanned = 0;
}

void ClearOwnRanks()
{
	if (TRuvo_Top100Form *w = Ruvo_Top100Form) w->OwnLevelRank = w->OwnGoldRank = w->OwnEquipRank = w->OwnGuildRank = 0;
}

void FocusMailText()
{
	if (Jarvo_SendMailForm != nullptr) Jarvo_SendMailForm->FocusMemo();
}

void FriendListGuildInfoArrived()
{
	if (MailBox != nullptr) MailBox->SyncSenderFlags();
	if (Jarvo_ReadArmyMailForm != nullptr) Jarvo_ReadArmyMailForm->LoadMailBox();
	TBrelo_ICQList *w = Brelo_ICQList;
	// The mail steps above run even when the friend list is hidden; only its own layout and rows
	// wait for it to be visible. Layout 0 alone is switched, so another layout is kept.
	if (w == nullptr || !w->Visible) return;
	if (w->Layout == 0) w->SetPageLayout(1);
	w->RefreshList();
}

void RefreshFriendList()
{
	if (Brelo_ICQList != nullptr) Brelo_ICQList->RefreshList();
}

void FriendListGuildLost()
{
	TBrelo_ICQList *w = Brelo_ICQList;
	if (w == nullptr) return;
	w->SetPageLayout(0);
	w->SelectTab(0);
}

} // namespace orvel
