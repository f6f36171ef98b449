// The social windows' steps of the world entry, the return to the login and the keys.
#include "features/social/SocialSteps.h"

#include <initializer_list>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/guild/AllianceInfoForm.h"
#include "features/guild/OrgNoticeForm.h"
#include "features/social/BlackNameListForm.h"
#include "features/social/Cirva_AuthorityForms.h"
#include "features/social/BlockMsgList.h"
#include "features/social/EmotionForm.h"
#include "features/social/Jarvo_Marrage.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/MailSaveBox.h"
#include "features/social/MarryForms.h"
#include "features/social/NoticeBoardForm.h"
#include "features/social/PotoBookForm.h"
#include "features/social/SocialHost.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

// Lets the main window drive the social windows through free functions, without knowing their
// classes. Nearly all of them look up a window's global pointer, return quietly while it is null
// and otherwise pass the call on, so they can be called before the windows are made. The state
// stays in the windows and in the shared block ids; nothing is kept here. Around a session the
// order matters: the reload steps empty a window before filling it, and the save steps write
// before emptying. DescribeSocial reads the same windows back as lines of text.
void SocialLoadChatBlockList()
{
	if (Jarvo_BlockMsgList != nullptr) Jarvo_BlockMsgList->LoadBlockList();
}

void SocialResetPresence()
{
	if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->ResetPresence();
}

bool SocialFriendOffline(std::int32_t k)
{
	// Entries count from 1, so index 0 is refused and the last valid k is size - 1: with 51
	// elements, k = 50 is read and k = 51 reads as offline.
	if (Jarvo_EmotiomForm == nullptr || k < 1 || k >= static_cast<std::int32_t>(Jarvo_EmotiomForm->FriendPresence.size()))
		return true;
	return Jarvo_EmotiomForm->FriendPresence[static_cast<std::size_t>(k)] == 3;
}

void SocialEntryHotKeys()
{
	if (Jarvo_EmotiomForm == nullptr) return;
	Jarvo_EmotiomForm->PresenceOnlineClick();
	// Clearing has to come before loading, since the other way round it would wipe the keys just
	// loaded.
	Jarvo_EmotiomForm->ClearHotKeys();
	Jarvo_EmotiomForm->LoadHotKeys();
	Jarvo_EmotiomForm->OpenFriendTab();
}

void SocialResetMemberPage()
{
	if (Jarvo_EmotiomForm == nullptr) return;
	Jarvo_EmotiomForm->MemberPage = 1;
	// The count and the check-all switch go back to 0 together with the row checks, so that they
	// agree with the rows shown.
	Jarvo_EmotiomForm->CheckedCount = 0;
	Jarvo_EmotiomForm->CheckAllOn = 0;
	Jarvo_EmotiomForm->UncheckRows();
}

void SocialRequestBattleRefresh()
{
	if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->RequestBattleRefresh();
}

void SocialResetGuildRowMarks()
{
	if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->ResetGuildRowMarks();
}

void SocialResetGuildBoard()
{
	if (OrgNoticeForm != nullptr) OrgNoticeForm->ResetPages();
}

void SocialHideGuildWindows()
{
	// The windows are of different classes, so the list names their common base as its element
	// type. A window that is null or already hidden is skipped, and its Hide is not run a second
	// time.
	for (TJarvo_GrBasic *w : std::initializer_list<TJarvo_GrBasic *> {
	         Cirva_setauthorityForm, Cirva_MYauthorityForm, OrgSendNoticeForm, OrgReadNoticeForm, AllianceInfoForm })
		if (w != nullptr && w->Visible) w->Hide();
}

void SocialReloadMailBox()
{
	if (MailBox == nullptr) return;
	// The reset comes first so that the messages of an earlier character are not mixed with the
	// loaded ones; after the load it would throw them away.
	MailBox->Reset();
	MailBox->LoadSavedMail();
	MailBox->ImportMessageLogs(3);
}

void SocialClearFlags()
{
	if (Jarvo_EmotiomForm == nullptr) return;
	Jarvo_EmotiomForm->ProfileChanged = 0;
	Jarvo_EmotiomForm->GuildPageOpen = 0;
	Jarvo_EmotiomForm->ClearPicked();
}

void SocialSaveMailBox()
{
	if (MailBox == nullptr) return;
	// Saving must come before the reset, or the emptied box would be what is saved.
	MailBox->SaveMail();
	MailBox->Reset();
}

void SocialSaveChatBlockList()
{
	if (Jarvo_BlockMsgList != nullptr) {
		Jarvo_BlockMsgList->SaveBlockList();
		Jarvo_BlockMsgList->Clear();
	}
	// The ids live outside the window, so they are cleared even when it was never made. They run
	// parallel to the window's names, and clearing one without the other would pair names with
	// wrong ids.
	ClearBlockIds();
}

void SocialUseEmoteSlotKey(std::int32_t slot)
{
	if (Jarvo_EmotiomForm == nullptr) return;
	Jarvo_EmotiomForm->UseEmoteSlot(slot);
	// Cleared after the use, so that no slot is left picked whatever the use did.
	Jarvo_EmotiomForm->SlotPicked = false;
}

void SocialUseQuickPhrase(std::int32_t phrase)
{
	if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->UseQuickPhrase(phrase);
}

// The test is a static method, so this one works without the window.
bool SocialHotKey(std::uint16_t key, std::uint32_t shift) { return TJarvo_EmotiomForm::IsEmoteKey(key, shift); }

void SocialClearRideMarks()
{
	if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->RideMarks.fill(0);
}

void SocialPickBlacklistName(std::string_view name)
{
	if (Morla_BlackNameListForm != nullptr) Morla_BlackNameListForm->PickName(name);
}

void SocialPickBlacklistId(std::int32_t id)
{
	// Visibility is tested here, before the id is turned into a name, so a hidden list costs no
	// lookup.
	if (Morla_BlackNameListForm == nullptr || !Morla_BlackNameListForm->Visible) return;
	if (SocialHost *host = GetSocialHost()) Morla_BlackNameListForm->PickName(host->WorldPlayerName(id));
}

void SocialEmoteDrop(std::int32_t x, std::int32_t y)
{
	if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->ReleaseDrag(x, y);
}

void SocialHeartStep()
{
	// This runs every frame, so with the switch at 0 it ends after a cheap test.
	if (Jarvo_EmotiomForm != nullptr && Jarvo_EmotiomForm->HeartSwitch != 0) Jarvo_EmotiomForm->HeartBeatStep();
}

void SocialUseIdleEmote()
{
	if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->UseIdleSlot();
}

void SocialResetWeddingCard()
{
	if (MarryCard != nullptr) MarryCard->Reset();
}

void SocialFocusNoticeBoardEdit()
{
	NoticeBoardHost *h = GetNoticeBoardHost();
	// The memo is handed over by reference, so a notice window that can be shown must already have
	// its BodyMemo.
	if (h != nullptr && SendNoticeForm != nullptr && SendNoticeForm->Visible) h->Focus(*SendNoticeForm->BodyMemo);
}

void SocialPhotoBookAfterStory()
{
	if (PotoBookForm != nullptr) PotoBookForm->StoryEnded();
}

void SocialDeleteSavedMail(std::int32_t baseId, std::int32_t charSlot)
{
	if (MailBox != nullptr) MailBox->DeleteSavedMail(baseId, charSlot);
}

void DescribeSocial(std::string &out)
{
	// Text is only appended to out; what the caller already put there stays. Each window adds its
	// own lines, and the windows tested for Visible add theirs only while shown.
	if (MailBox != nullptr) MailBox->DescribeFolders(out);
	if (Jarvo_EmotiomForm != nullptr) {
		if (Jarvo_EmotiomForm->Visible) out += "social-game-page " + std::to_string(Jarvo_EmotiomForm->GamePageOpen) + "\n";
		Jarvo_EmotiomForm->DescribeGuildTab(out);
		Jarvo_EmotiomForm->DescribeFriendPage(out);
	}
	if (const TJarvo_WeddingFriendList *w = Jarvo_WeddingFriendList; w != nullptr && w->Visible) {
		out += "wedding-list tab " + std::to_string(w->CurrentTab) + " tabs";
		// A missing or hidden tab prints "-" instead of its left edge, so the position in the line
		// still tells which tab it is.
		for (const TJarvo_Button *tab : w->Tabs)
			out += tab != nullptr && tab->Visible ? " " + std::to_string(tab->Left) : std::string(" -");
		out += " listed " + std::to_string(w->Names[0].size()) + "/" + std::to_string(w->Names[1].size()) + "/"
		    + std::to_string(w->Names[2].size()) + "\n";
	}
	if (const TJarvo_CoupleList *c = Jarvo_CoupleList; c != nullptr) {
		if (c->Visible) {
			out += "couple-list";
			for (const auto &[groom, bride] : c->Couples)
				out += " " + std::to_string(groom) + "&" + std::to_string(bride);
			out += "\n";
		}
		// The announced couple is printed even while the list is hidden; a groom id of 0 means
		// that there is none.
		if (const auto &a = c->Announced; a.Groom != 0)
			out += "wedding-couple " + std::to_string(a.Groom) + "&" + std::to_string(a.Bride) + " \"" + a.Line + "\"\n";
	}
	if (const TJarvo_CashGiftForm *g = Jarvo_CashGiftForm; g != nullptr && g->Visible)
		out += "cash-gift groom " + std::to_string(g->GroomId) + " " + g->GroomName + " bride "
		    + std::to_string(g->BrideId) + " " + g->BrideName + " amounts " + g->Amounts[0]->Text + ","
		    + g->Amounts[1]->Text + "\n";
	if (EmotionForm != nullptr && EmotionForm->Visible) out += EmotionForm->Describe() + "\n";
	if (Player != nullptr) out += "spouse " + std::to_string(Player->MarryToken) + "\n";
	if (Jarvo_BlockMsgList != nullptr) {
		out += "block-list";
		// Names and ids are matched by index, so the name list must hold an item for each id.
		for (std::size_t i = 0; i < BlockIds.size(); ++i)
			out += " " + Jarvo_BlockMsgList->BlockNames->GetItem(static_cast<std::int32_t>(i)) + "="
			    + std::to_string(BlockIds[i]);
		out += "\n";
	}
	if (Morla_BlackNameListForm != nullptr) {
		out += "blacklist";
		// The blacklist counts from 1 up to and including BlackCount, unlike the block list above,
		// which counts from 0.
		for (std::int32_t i = 1; i <= Morla_BlackNameListForm->BlackCount; ++i) {
			const rBlackEntryRec &e = Morla_BlackNameListForm->BlackEntries[static_cast<std::size_t>(i)];
			out += " " + e.Name + "=" + std::to_string(e.Id);
		}
		out += "\n";
	}
	if (MailBox != nullptr) {
		out += "mail-box " + std::to_string(MailBox->LastIndex()) + " unread " + std::to_string(MailBox->UnreadCount)
		    + "\n";
		// An index without a message prints nothing, but the others keep their own numbers, so a
		// gap stays visible.
		for (std::int32_t i = 1; i <= MailBox->LastIndex(); ++i)
			if (const rSavedMailRec *m = MailBox->MessageAt(i))
				out += "mail " + std::to_string(i) + " " + std::to_string(m->SenderId) + " \"" + m->Text + "\"\n";
	}
	if (Jarvo_EmotiomForm != nullptr) {
		out += "hot-keys";
		// Each slot prints as kind:number, and the slots count from 1 up to and including kSlots.
		for (std::size_t i = 1; i <= TJarvo_EmotiomForm::kSlots; ++i)
			out += " " + std::to_string(Jarvo_EmotiomForm->SlotKind[i]) + ":"
			    + std::to_string(Jarvo_EmotiomForm->SlotImages[i]->SlotNumber);
		out += "\n";
	}
}

} // namespace orvel
