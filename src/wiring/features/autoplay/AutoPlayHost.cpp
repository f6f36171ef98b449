// The shell's side of auto-play.
#include "features/autoplay/AutoPlayHost.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/TFightField.h"
#include "battle/Zello_BattleMainForm.h"
#include "features/autoplay/AutoPlayGoHomeSaveForm.h"
#include "features/autoplay/AutoPlayStart.h"
#include "features/autoplay/AutoSlgPlayForm.h"
#include "features/autoplay/Cirva_AutoPlayForm.h"
#include "features/autoplay/MagicBottleForm.h"
#include "hud/HudShell.h"
#include "hud/Jarvo_SystemForm.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/Sarni_Menu.h"
#include "login/Jarvo_IDPassored.h"
#include "login/LoginRoad.h"
#include "login/LoginState.h"
#include "login/ReconnectRecord.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "net/ReceiveRegistry.h"
#include "net/CharacterDeletion.h"
#include "shell/AutoPlayShell.h"
#include "shell/ItemShell.h"
#include "shell/ShellBattleBar.h"
#include "shell/WorldSession.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/Jarvo_UI_TalkVariants.h"

namespace orvel {

namespace {

// Set at the world entry; the first 5/4 after it resumes auto-play or clears the walking.
bool gAutoPlayResumeArmed = false;

// Cells count from 1, so 0 and negative slots fail too. The bag readers below test this before
// they index the bag.
bool AutoBagCell(std::int32_t slot) { return slot >= 1 && slot <= TPlayerItems::kBagSlots; }

// The lock of a remote control's cell: the bag's own cell for 1..50, the extra item bag
// window's cell (slot - 50) for 51..75; nullptr for any other slot or a window not made.
std::uint8_t *RemoteCellLock(std::int32_t slot)
{
	if (AutoBagCell(slot)) return &Items().Lists().SlotState(slot).LockCode;
	constexpr std::int32_t kExtraFirst = TPlayerItems::kBagSlots + 1, kExtraLast = TPlayerItems::kBagSlots + 25;
	if (slot < kExtraFirst || slot > kExtraLast || ToolsBagForm == nullptr) return nullptr;
	// Cells is indexed from 1 as well: slot 51 reads Cells[1] and slot 75 reads Cells[25]. An
	// entry may still be null, hence the check that follows.
	THobra_EquipImage *cell = ToolsBagForm->Cells[static_cast<std::size_t>(slot - TPlayerItems::kBagSlots)];
	return cell != nullptr ? &cell->LockCode : nullptr;
}

// Holds no state of its own. Windows, player and connection are looked up at each call, so while
// the one it needs is null a query answers false or 0 and an action does nothing.
class ShellAutoPlayHost final : public AutoPlayHost {
public:
	void Notice(std::string_view text, int ms) override { ShowNoticeText(text, ms); }
	// AutoPlayModeText returns exactly one character, so taking [0] is valid. For 5/18 the pending
	// text is set before the send, and it is set even when there is no connection and nothing goes
	// out.
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		// 5/18 carries the skill record window's text: the tool's start or stop mode.
		if (kind == 5 && sub == 18) SetSkillRecordPendingText(static_cast<std::uint8_t>(AutoPlayModeText()[0]));
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, param);
	}
	void ChatLine(std::string_view text) override { HudAddSystemLine(text, 0); }
	// Without a main dialogue the question is dropped and neither ok nor cancel runs, so a caller
	// can't count on one of them being called.
	void Ask(std::string_view question, std::function<void()> ok, std::function<void()> cancel) override
	{
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue)
			box->ShowMessage(question, false, std::move(ok), std::move(cancel));
	}
	void HideEquipWindow() override
	{
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->Hide();
	}
	bool AutoReconnect() const override { return login::SystemForm().AutoReconnect; }
	void SetAutoReconnect(bool on) override { login::SystemForm().AutoReconnect = on; }
	void SaveConnectFile() override
	{
		// The player's id is what the save is made for, so nothing is saved before there is a
		// player.
		if (Player != nullptr) login::SaveConnectFile(static_cast<std::int32_t>(Player->Id));
	}
	void SaveSystemOptions() override
	{
		if (TJarvo_SystemForm *system = SystemWindow()) system->SaveSettings();
	}
	bool Reconnecting() const override { return login::AutoLoginFlag(); }
	void SetReconnecting(bool on) override
	{
		if (login::Jarvo_IDPassored != nullptr) login::Jarvo_IDPassored->AutoLogin = on ? 1 : 0;
	}
	// The orvel:: prefix is needed: the bare name would find this member and call itself without
	// end.
	void ResetGameSession() override { orvel::ResetGameSession(); }
	bool InVehicle() const override { return ItemWindows().Host != nullptr && ItemWindows().Host->Player().InVehicle; }
	bool StallOpen() const override { return ItemWindows().Host != nullptr && ItemWindows().Host->Player().StallOpen; }
	// A state set for a slot without a cell is lost. CellLock then answers 0 for that slot, which
	// can't be told from a stored 0.
	void SetCellLock(std::int32_t slot, std::uint8_t state) override
	{
		if (std::uint8_t *lock = RemoteCellLock(slot)) *lock = state;
	}
	std::uint8_t CellLock(std::int32_t slot) const override
	{
		const std::uint8_t *lock = RemoteCellLock(slot);
		return lock != nullptr ? *lock : 0;
	}
	bool SlotLocked(std::int32_t slot, bool showMessage) const override
	{
		return Items().Things().CheckSlotLock(slot, showMessage, 0) != 0;
	}
	bool SlotUsable(std::int32_t slot) const override { return Items().Things().CanUseSlot(slot); }
	// 0 stands for the player himself, as ShownVitals reads it, and is also the answer while the
	// equipment window isn't made.
	std::uint8_t ShownPartnerNo() const override
	{
		return Jarvo_EquipForm2 != nullptr ? static_cast<std::uint8_t>(Jarvo_EquipForm2->PartnerNo) : 0;
	}
	// The count decides whether the cell is filled: with a count of 0 the answer is 0, whatever
	// ItemId still holds.
	std::uint16_t BagItemId(std::int32_t slot) const override
	{
		return AutoBagCell(slot) && Items().Lists().Bag(slot).Count > 0 ? Items().Lists().Bag(slot).ItemId : 0;
	}
	std::uint8_t BagItemCount(std::int32_t slot) const override
	{
		return AutoBagCell(slot) ? Items().Lists().Bag(slot).Count : 0;
	}
	// Unlike BagItemId this doesn't look at the count, so for an empty cell it returns what AttrB
	// holds.
	std::int32_t BagBottleDrawn(std::int32_t slot) const override
	{
		return AutoBagCell(slot) ? Items().Lists().Bag(slot).AttrB : 0;
	}
	void FillBattleSideBar() override
	{
		if (Zello_BattleMainForm != nullptr) Zello_BattleMainForm->FillBattleSideBar();
	}
	void ClearBattleAutoEntries() override
	{
		if (Zello_BattleMainForm != nullptr) Zello_BattleMainForm->ClearEntries();
	}
	void ClearBattleAutoFlag() override
	{
		if (FightField != nullptr) FightField->AutoPlayActive = 0;
	}
	// Takes the figure shown in the equipment window: the player for number 0, else the partner
	// whose slot is found by that number. On false, value and max are left untouched, so callers
	// must test the result first. Kind 1 gives Hp and MaxHp; any other kind gives Sp and MaxSp.
	bool ShownVitals(std::uint8_t kind, std::int32_t &value, std::int32_t &max) const override
	{
		if (Player == nullptr) return false;
		const std::uint8_t no = ShownPartnerNo();
		const THuman *who = Player;
		if (no != 0) {
			const std::uint8_t slot = Player->PartnerSlotByNo(no);
			// Slot 0 means the player has no partner with this number, so PartnerAt is not asked
			// for it.
			if (slot == 0) return false;
			who = &Player->PartnerAt(slot);
		}
		value = kind == 1 ? who->Hp : static_cast<std::int32_t>(who->Sp);
		max = kind == 1 ? who->MaxHp : static_cast<std::int32_t>(who->MaxSp);
		return true;
	}
};

ShellAutoPlayHost gShellAutoPlayHost;

} // namespace

void InstallAutoPlayWindows()
{
	// The host has static storage, so the pointer handed over stays valid until the program ends.
	SetAutoPlayHost(&gShellAutoPlayHost);
	RegisterAutoPlayWindowClasses();
}

void RegisterAutoPlayShellRoutes(net::ReceiveRegistry &registry)
{
	RegisterAutoPlayRoutes(registry);
	// The flag is cleared before the resume call, so later 5/4 messages pass through without
	// effect until the next world entry arms it again. It is used up even when the auto-play
	// window is missing.
	registry.AddHook(5, 4, net::HookStage::After, [](net::BodyReader &) {
		if (!gAutoPlayResumeArmed) return;
		gAutoPlayResumeArmed = false;
		if (Cirva_AutoPlayForm != nullptr) Cirva_AutoPlayForm->ResumeAfterReconnect();
	});
	// The deleted character's options profile: the account number holds the account's base
	// character id (the login's 63/2 answer), and the place byte follows the result byte.
	registry.AddHook(net::kCharacterDeletionKind, net::kCharacterDeletionSub, net::HookStage::After,
	    [](net::BodyReader &body) {
		    // The test is on the optional, not on the number in it, so place 0 counts as a valid
		    // place and its profile is deleted too.
		    const std::optional<std::uint8_t> place = net::DeletedCharacterSlot(body);
		    if (place && Cirva_AutoPlayForm != nullptr)
			    Cirva_AutoPlayForm->DeleteProfile(login::Player().AccountNo, *place);
	    });
}

bool AutoPlayRunning()
{
	const AutoPlayState *s = LocalAutoPlay();
	return s != nullptr && s->AutoPlayOn != 0;
}

void AutoPlayReturnMessage(std::uint8_t reason)
{
	if (AutoPlayGoHomeSaveForm != nullptr) AutoPlayGoHomeSaveForm->AddReturnMessage(reason);
}

// The log's owner is set from the player's id before the messages are loaded; keep this order.
// Without a player there is no id to give, so nothing is loaded.
void AutoPlayEnterWorldMessages()
{
	if (AutoPlayGoHomeSaveForm == nullptr || Player == nullptr) return;
	AutoPlayGoHomeSaveForm->SetLogOwner(Player->Id);
	AutoPlayGoHomeSaveForm->LoadMessages();
}

void AutoPlayEnterWorldProfile()
{
	// Must be set before the 5/4 that is to resume auto-play arrives; the hook in
	// RegisterAutoPlayShellRoutes ignores a 5/4 while this is false.
	gAutoPlayResumeArmed = true;
	if (Cirva_AutoPlayForm != nullptr) Cirva_AutoPlayForm->LoadProfile(false, false);
}

void AutoPlayEnterWorldRemoteProfile()
{
	if (Cirva_AutoPlayForm != nullptr) Cirva_AutoPlayForm->LoadRemoteProfile(false, false);
}

void AutoPlayResetSettingsWindow()
{
	if (AutoSlgPlayForm != nullptr) AutoSlgPlayForm->ResetData();
}

void AutoPlaySaveMessages()
{
	if (AutoPlayGoHomeSaveForm != nullptr) AutoPlayGoHomeSaveForm->SaveMessages();
}

// The mode is one raw byte, not a digit: 7 gives the character with code 7, not "7". The length is
// 1 even for mode 0, which Send relies on when it reads the first character.
std::string AutoPlayModeText()
{
	return std::string(1, static_cast<char>(Cirva_AutoPlayForm != nullptr ? Cirva_AutoPlayForm->PlayMode : 7));
}

// Narrowed to a byte; the slots RemoteCellLock knows end at 75 and fit.
std::uint8_t AutoPlayRemoteSlotByte()
{
	const AutoPlayState *s = LocalAutoPlay();
	return s != nullptr ? static_cast<std::uint8_t>(s->RemoteSlot) : 0;
}

// The slot is stored unchecked and before the window is shown. DescribeAutoPlay and
// AutoPlayRemoteSlotByte read it back later.
void AutoPlayRemoteItemUsed(std::int32_t slot)
{
	if (AutoPlayState *s = LocalAutoPlay()) s->RemoteSlot = slot;
	if (Cirva_AutoPlayForm != nullptr) Cirva_AutoPlayForm->Show();
}

// Appends to out and never clears it. Without a local auto-play state nothing is added, not even
// the player's own set at the end. The later sections each depend on their own window or on the
// player.
void DescribeAutoPlay(std::string &out)
{
	const AutoPlayState *s = LocalAutoPlay();
	if (s == nullptr) return;
	out += "auto-play " + std::to_string(s->AutoPlayOn) + " remote-slot " + std::to_string(s->RemoteSlot);
	// The lock part is left out when the remote slot has no cell, as with slot 0.
	if (const std::uint8_t *lock = RemoteCellLock(s->RemoteSlot)) out += " lock " + std::to_string(*lock);
	out += "\n";
	// The battles counted toward the two stop limits.
	out += "auto-play-count exp " + std::to_string(s->AutoExpCount) + " of " + std::to_string(s->AutoValues[5])
	    + " exploit " + std::to_string(s->AutoExploitCount) + " of " + std::to_string(s->AutoValues[6]) + "\n";
	if (const TCirva_AutoPlayForm *tool = Cirva_AutoPlayForm) {
		std::string checks;
		// Lists the numbers of the ticked boxes: with 1, 3 and 11 ticked the text is "1,3,11".
		// With none it stays empty and is printed as "-", so the field is always there.
		for (std::size_t i = 1; i <= 11; ++i)
			if (tool->CheckState[i]) checks += (checks.empty() ? "" : ",") + std::to_string(i);
		out += "auto-play-tool checks " + (checks.empty() ? std::string("-") : checks) + " minutes "
		    + tool->ValueEditors[7]->Text + " logout-mode " + std::to_string(tool->LogoutMode) + " reconnect "
		    + (login::SystemForm().AutoReconnect ? "1" : "0") + "\n";
		// The item ids the tool's discard and experience slots hold.
		out += "auto-play-tool-slots discard";
		// Both id lists are read from index 1, and empty slots are printed too, so an id's
		// position tells its slot.
		for (std::size_t i = 1; i <= 5; ++i)
			out += " " + std::to_string(tool->DiscardItemIds[i]);
		out += " exp";
		for (std::size_t i = 1; i <= 2; ++i)
			out += " " + std::to_string(tool->ExpItemIds[i]);
		out += "\n";
	}
	// Settings are described only while their window is visible, and for the page it has open.
	if (const TAutoSlgPlayForm *settings = AutoSlgPlayForm; settings != nullptr && settings->Visible) {
		const AutoPlaySet page = settings->GetPageSet(settings->Page);
		out += "auto-play-settings page " + std::to_string(settings->Page) + " options";
		for (std::size_t i = 1; i <= 7; ++i)
			out += " " + std::to_string(page.Options[i]);
		out += "\n";
		// The filled keys by list and row, with what the page's record holds for them.
		const auto keys = [&](std::uint8_t list, const auto &row, auto stored) {
			// Row 0 is skipped, and so are empty keys, but the printed number is the real row:
			// keys in rows 1 and 3 print as row 1 and row 3.
			for (std::size_t r = 1; r < row.size(); ++r) {
				const TMorla_MethodKey *key = row[r];
				if (key == nullptr || key->ItemId == 0) continue;
				out += "auto-play-key list " + std::to_string(list) + " row " + std::to_string(r) + " kind "
				    + std::to_string(key->ContentKind) + " id " + std::to_string(key->ItemId) + " \"" + key->Hint
				    + "\" stored " + std::to_string(stored(r)) + "\n";
			}
		};
		keys(1, settings->AttackKeys, [&](std::size_t r) -> std::uint32_t { return page.AttackSkill[r]; });
		keys(2, settings->ActionKeys, [&](std::size_t r) -> std::uint32_t { return page.ActionSkill[r]; });
		// RecoverId counts from 0 while the key rows count from 1, so row 1 reads RecoverId[0].
		// The two skill lists above use the row number as it is.
		keys(3, settings->RecoverKeys, [&](std::size_t r) -> std::uint32_t { return page.RecoverId[r - 1]; });
	}
	if (Player != nullptr) {
		const AutoPlaySet &own = Player->OwnAutoPlaySet;
		out += "auto-play-set options";
		// Starts at option 0, unlike the settings page above, which prints options 1 to 7.
		for (std::size_t i = 0; i <= 7; ++i)
			out += " " + std::to_string(own.Options[i]);
		out += " attack " + std::to_string(own.AttackSkill[1]) + " move " + std::to_string(own.MoveMode) + "\n";
	}
}

} // namespace orvel
