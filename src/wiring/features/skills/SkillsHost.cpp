// The skills and careers windows' host: the notice box, the connection's send builder, the
// main dialogue box, the main window's cursor, the name checks of the control object and
// other subsystems' windows by class.
#include "wiring/features/skills/SkillsHost.h"

#include <algorithm>
#include <string>
#include <utility>

#include "actors/CharacterTalkFigure.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/guild/Hobra_Organ.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/skills/SkillNpcViewForm.h"
#include "features/skills/SkillStudyForm.h"
#include "features/skills/SkillTreeForm.h"
#include "features/skills/SkillTreeViewForm.h"
#include "features/skills/SkillsHost.h"
#include "features/social/FriendTable.h"
#include "features/social/MailSaveBox.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Jarvo_PopInfoForm.h"
#include "net/Kestu_Connect.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/Jarvo_UI_TalkVariants.h"
#include "wiring/login/RoleSpriteDrawer.h"

namespace orvel {

namespace {

// Gives the skills and careers windows their way to the rest of the client: notices, question
// boxes, messages to the server, the cursor, name checks, other windows and the bag. It keeps no
// state of its own and works on the shared objects as it finds them. InstallSkillsHost puts it in
// place or takes it away. SkillInfoHover stands apart from the host: it picks the info box for the
// skill control under the pointer.
class ShellSkillsHost final : public SkillsHost {
public:
	void Notice(std::string_view text, std::int32_t ms) override { ShowNoticeText(text, ms); }
	void ModalNotice(std::string_view text, std::int32_t ms) override { ShowNoticeText(text, ms, true); }
	void DrawRoleImage(THuman &figure, std::int32_t x, std::int32_t y) override { DrawRoleImageAt(figure, x, y); }
	void Send(std::uint8_t kind, std::uint8_t sub) override
	{
		// With no connection the message is dropped and the caller is not told.
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, 0);
	}
	void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel,
	    bool speakerIsPlayer) override
	{
		TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
		// Without the box neither callback runs, so a caller must not count on getting an answer.
		if (box == nullptr) return;
		// The speaker is set before the message is shown.
		if (speakerIsPlayer) SpeakAsPlayer(*box, Player);
		box->ShowMessage(text, false, std::move(ok), std::move(cancel));
	}
	void AskOnSecondBox(std::string_view text, std::function<void()> ok, std::function<void()> cancel) override
	{
		// The cast yields null both when no window has this name and when it is of another class.
		auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus2"));
		if (box != nullptr) box->ShowMessage(text, false, std::move(ok), std::move(cancel));
	}
	void SetCursorMode(std::uint8_t mode) override
	{
		if (Form1 != nullptr) Form1->SetupMouse(mode);
	}
	// Without the control object every name passes; the account word check below behaves the same
	// way.
	bool IsNameAllowed(std::string_view text) const override { return FCtrl == nullptr || FCtrl->IsNameAllowed(text); }
	bool HasNoAccountWord(std::string_view text) const override
	{
		return FCtrl == nullptr || FCtrl->HasNoAccountWord(text);
	}
	void ShowWindowOfClass(std::string_view className) override
	{
		if (TJarvo_GrBasic *w = Windows().FindClass(className)) w->Show();
	}
	void HideWindowOfClass(std::string_view className) override
	{
		// A window that is already hidden is left alone, so its Hide does not run a second time.
		if (TJarvo_GrBasic *w = Windows().FindClass(className); w != nullptr && w->Visible) w->Hide();
	}
	void ShowSkillTreeView() override
	{
		if (SkillTreeViewForm == nullptr) return;
		// Cleared before Show, so a forget mode left from earlier use does not carry over.
		SkillTreeViewForm->ForgetMode = 0;
		SkillTreeViewForm->Show();
	}
	std::uint8_t FreeBagCellFor(std::uint16_t itemId) override { return Items().Things().FindFreeGridCell(itemId); }
	std::uint8_t FreeBagSlots() const override { return Items().Things().CountFreeSlots(); }
	void EndEventWindow() override
	{
		if (EventManage == nullptr) return;
		EventManage->HoldEvents();
		// Cleared after HoldEvents, so the wait is over whatever that call leaves in the field.
		EventManage->WaitingServer = 0;
	}
	bool BagSlotUsable(int slot) override
	{
		TThingManage &things = Items().Things();
		// A slot must pass both tests: a lock check result of 0 and CanUseSlot.
		return things.CheckSlotLock(slot, false, 0) == 0 && things.CanUseSlot(slot);
	}
	std::uint16_t BagItemId(int slot) const override
	{
		// Bag slots count from 1 to 50; 0 or 51 gives item id 0 without reading the list.
		return slot >= 1 && slot <= 50 ? Items().Lists().Bag(slot).ItemId : std::uint16_t { 0 };
	}
	std::uint16_t BagItemValue(int slot) const override
	{
		return slot >= 1 && slot <= 50 ? Items().Lists().Bag(slot).AttrC : std::uint16_t { 0 };
	}
	// The friends' and members' mail flags follow the saved box; the house mailbox's reader
	// keeps no count of its own, its waiting letters are the box's unread letters.
	bool UnreadMessagesLeft() const override
	{
		// The count serves as the last index: 3 reads rows 0 to 3, and a negative count reads
		// none. The smaller of the two limits stops the loop at row kMaxFriends.
		for (int k = 0; k <= std::min(FriendCount, kMaxFriends); ++k)
			if (FriendTable[static_cast<std::size_t>(k)].MailFlag != 0) return true;
		for (int k = 0; k <= std::min<std::int32_t>(GuildMemberCount, kGuildRows); ++k)
			if (GuildMembers[static_cast<std::size_t>(k)].MailFlag != 0) return true;
		// Reached only when no friend or guild member has a flag set; a missing mailbox counts as
		// no unread letters.
		return MailBox != nullptr && MailBox->UnreadLetters() > 0;
	}
};

ShellSkillsHost gShellSkillsHost;

} // namespace

// Passing false leaves no host set, while the object itself lives on until the program ends.
void InstallSkillsHost(bool on) { SetSkillsHost(on ? &gShellSkillsHost : nullptr); }

// Chooses the info box by the class of the control and, for skills that may be a partner's, by the
// form it belongs to. A control of any other class shows nothing.
void SkillInfoHover(TJarvo_GrBasic *under)
{
	if (under == nullptr) return;
	const TJarvo_GrBasic *window = under->GetRoot();
	const TPoint at = under->GetScreenPos();
	// The control's position is made relative to its root window: a window at 100 and a control at
	// screen x 130 give 30.
	const SkillElementAt element { window->Left, window->Top, at.X - window->Left, at.Y - window->Top, under->Width,
		under->Tag };
	if (dynamic_cast<const TSkillTreeButton *>(under) != nullptr) {
		if (PopInfoForm != nullptr) PopInfoForm->ShowSkillButtonInfo(element);
	} else if (const auto *cell = dynamic_cast<const TSkillTreeView *>(under)) {
		if (SkillInfoForm == nullptr) return;
		// Here the cell's own view tells a partner's skill from the player's; the study branch
		// below asks the root window instead.
		if (dynamic_cast<const TSkillNpcViewForm *>(cell->View()) != nullptr) {
			// A partner's skill is described beside the player's skill view window; the forget
			// note stays by the partner's own window.
			SkillElementAt partner = element;
			if (SkillTreeViewForm != nullptr) {
				// The shift is the distance between the two windows: the player's view at 400 and
				// the partner's at 100 give 300. With no player's view window both shifts keep
				// their initial values.
				partner.BoxShiftX = SkillTreeViewForm->Left - window->Left;
				partner.BoxShiftY = SkillTreeViewForm->Top - window->Top;
			}
			SkillInfoForm->ShowPartnerSkillViewInfo(partner);
		} else
			SkillInfoForm->ShowSkillViewInfo(element);
	} else if (dynamic_cast<const TSkillStudy *>(under) != nullptr) {
		if (PopInfoForm == nullptr) return;
		if (dynamic_cast<const TSkillNpcStudyForm *>(window) != nullptr)
			PopInfoForm->ShowPartnerSkillStudyInfo(element);
		else
			PopInfoForm->ShowSkillStudyInfo(element);
	}
}

} // namespace orvel
