// The security lock, the auction house and the money windows in the running client: the
// notice and dialogue boxes, the connection, the chat window, the local player, the bag
// cells, the world list of online players, the guild's members and the player's files.
#include "features/events/Wenki_ActivityForm.h"
#include "wiring/features/trade/TradeWiring.h"
#include "wiring/features/village/VillageWiring.h"

#include <utility>

#include "actors/CharacterTalkFigure.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "features/social/FriendTable.h"
#include "features/guild/Hobra_Organ.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/trade/MoneyHost.h"
#include "features/travel/Jarvo_MapFrame.h"
#include "hud/HudWindows.h"
#include "hud/Jarvo_SystemForm.h"
#include "hud/TalkMsgForm.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/Kestu_UtensilManage.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/Hobra_ThrowThingNumMenu.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "net/Kestu_Connect.h"
#include "net/SendSink.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Keys.h"
#include "rules/EquipChecks.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Browser.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellHelpers.h"
#include "shell/ShellServices.h"
#include "shell/UtensilShell.h"
#include "shell/WindowDirectory.h"
#include "sound/Pulvi_sound.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/actors/WorldPlayerNames.h"

namespace orvel {

namespace {

// Connects the security lock, auction house and money windows to the running client. Requests go
// out to the dialogue boxes, the connection or the send queue, while player, bag, guild and map
// values are read from the live objects on each call, so nothing is cached here. Objects that may
// be absent are tested first, and their absence gives zero, an empty value or no action. The
// quantity prompt is the one exchange in two steps: AskQuantity stores a callback outside the
// host, where PointsQuantityChosen hands it to whoever completes the choice.
constexpr std::size_t kMoneyPendingMark = 3; // the bag cell's pending mark
constexpr std::uint16_t kSilverCoinItem = 30000;
constexpr std::uint16_t kSilverPieceItem = 30328;

// Bag slots count from 1, so 0 is refused and kBagSlots itself is the last valid slot.
bool MoneyBagSlot(int slot) { return slot >= 1 && slot <= TPlayerItems::kBagSlots; }

class ShellMoneyHost final : public MoneyHost {
public:
	void Notice(std::string_view text, std::int32_t ms) override { ShowNoticeText(text, ms); }
	void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel) override
	{
		// Without the main dialogue the question is dropped and neither callback runs, so a caller
		// must not count on an answer.
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue)
			box->ShowMessage(text, false, std::move(ok), std::move(cancel));
	}
	// The three-button box: OK and the third button widened for their pictures, Cancel idle.
	// Showing gives every question the standard buttons, so the wide ones come after it.
	void Ask3(std::string_view text, std::string_view okPicture, std::function<void()> ok,
	    std::string_view thirdPicture, std::function<void()> third) override
	{
		TJarvo_TalkMsgFormPlus &box = NamedTalkBox("Jarvo_TalkMsgFormPlus2");
		box.ShowMessage3(text, false, std::move(ok), [] { }, std::move(third));
		box.DressOkAndClose(okPicture, thirdPicture, 88);
	}
	void ChatLine(std::int32_t speaker, std::string_view text, std::uint8_t channel) override
	{
		if (TTalkMsgForm *chat = HudWindows().TalkMsgForm) chat->AddMessage(speaker, text, channel);
	}
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, param);
	}
	void SendBody(std::string body) override
	{
		// A finished body goes into the game's send queue, unlike Send, which hands its numbers to
		// the connection directly.
		if (net::SendSink *queue = GameSendQueue()) queue->Hobra_AddSedQueue(std::move(body));
	}
	void PlaySound(std::string_view file) override { PlaySoundEffect(file); }
	void ShowSaleNet() override
	{
		if (Form2 != nullptr) Form2->ShowSaleNet(); // made at start-up, before any game window
	}
	std::int32_t PointerX() const override { return MainInputDevice() != nullptr ? MainInputDevice()->X : 0; }
	std::int32_t PointerY() const override { return MainInputDevice() != nullptr ? MainInputDevice()->Y : 0; }

	std::int32_t PlayerId() const override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	std::string PlayerName() const override { return Player != nullptr ? Player->Name : std::string {}; }
	std::int32_t Gold() const override { return Player != nullptr ? Player->Gold : 0; }
	void SetGold(std::int32_t gold) override
	{
		if (Player != nullptr) Player->Gold = gold;
	}
	std::int32_t TotalLevel() const override { return Player != nullptr ? Player->GetAttr(40) : 0; }
	bool WeddingInProgress() const override { return Player != nullptr && Player->WeddingInProgress != 0; }
	bool OnlineTimeEnough() const override { return Player != nullptr && Player->OnlineTimeReached != 0; }
	std::uint16_t ServerNumber() const override { return CurrentServerNumber; }
	bool OnInterserver() const override { return FCtrl != nullptr && FCtrl->InterserverFlag != 0; }
	std::uint16_t MapNumber() const override { return Player != nullptr ? Player->MapNo : 0; }
	bool InBattle() const override { return Player != nullptr && Player->FightState != 0; }
	bool ItemActionLocked(int action, bool showMessage, std::uint8_t subKind) override
	{
		return IsItemActionLocked(action, showMessage, subKind);
	}
	std::int32_t PiggySavings() const override { return Player != nullptr ? Player->PiggyBankAmount : 0; }
	void SetPiggySavings(std::int32_t amount) override
	{
		if (Player != nullptr) Player->PiggyBankAmount = amount;
	}
	std::int32_t HouseOwnerId() const override { return Utensils().OwnerId; }

	MoneyBagItem BagItem(int slot) const override
	{
		if (!MoneyBagSlot(slot)) return {};
		const TThing &t = Items().Lists().Bag(slot);
		// A cell without an item id or with a count of 0 is reported as empty, the same answer as
		// for a slot out of range.
		if (t.ItemId == 0 || t.Count == 0) return {};
		// The item is a copy taken now; later changes in the bag do not reach it, so callers ask
		// again after a change.
		MoneyBagItem item;
		item.id = t.ItemId;
		item.count = t.Count;
		item.wear = t.Damage;
		item.attrA = t.AttrA;
		item.forgeLevel = t.ForgeLevel;
		item.useValue = t.AttrB;
		item.extraWord = t.AttrC;
		item.contentItem = t.ContentItemId;
		item.socketItem = t.SocketItemId;
		// The names differ between the two records: the bag's ExpireTime is handed on as
		// startTime, just as AttrB becomes useValue and AttrC extraWord. Check this list before
		// reading a field by its name alone.
		item.startTime = t.ExpireTime;
		item.upgradeLevel = t.PlusLevel;
		item.elementBonus = t.AttrD;
		item.modelItem = t.ModelItemId;
		item.bagContents = t.AttrH;
		return item;
	}
	std::uint8_t CellLock(int slot) const override
	{
		// A slot out of range also reads as 0, so the answer does not tell it from a cell whose
		// code is 0.
		return MoneyBagSlot(slot) ? Items().Lists().SlotState(slot).LockCode : 0;
	}
	void SetCellLock(int slot, std::uint8_t code) override
	{
		if (MoneyBagSlot(slot)) Items().Lists().SlotState(slot).LockCode = code;
	}
	std::uint8_t CellPending(int slot) const override
	{
		// The money windows use only this one of the cell's busy marks and leave the others alone.
		return MoneyBagSlot(slot) ? Items().Lists().SlotState(slot).BusyMarks[kMoneyPendingMark] : 0;
	}
	void SetCellPending(int slot, std::uint8_t mark) override
	{
		if (MoneyBagSlot(slot)) Items().Lists().SlotState(slot).BusyMarks[kMoneyPendingMark] = mark;
	}
	bool CanUseSlot(int slot) override { return Items().Things().CanUseSlot(slot); }
	int FreeBagSlots() const override { return Items().Things().CountFreeSlots(); }
	std::int32_t CarriedSilver() const override
	{
		const TPlayerItems &bag = Items().Lists();
		// A piece counts as 50 coins: 3 coins and 2 pieces make 3 + 50 * 2 = 103.
		return bag.CountBagItem(kSilverCoinItem) + 50 * bag.CountBagItem(kSilverPieceItem);
	}

	std::optional<std::string> WorldPlayerName(std::int32_t id) const override
	{
		// Id 0 stands for nobody and is not looked up. The result tells an unknown player, which
		// gives no value, from a known one whose name is empty.
		const TWorldPlayer *p = WHumManage != nullptr && id != 0 ? WHumManage->FindById(id) : nullptr;
		if (p == nullptr) return std::nullopt;
		return p->Name;
	}
	std::optional<std::int32_t> WorldPlayerId(std::string_view name) const override
	{
		const TWorldPlayer *p = WorldPlayerNamed(name);
		if (p == nullptr) return std::nullopt;
		return p->Id;
	}
	// Folds the unknown player into an empty string, for callers that only show the name.
	std::string TaggedPlayerName(std::int32_t id) const override { return WorldPlayerName(id).value_or(""); }
	std::vector<std::string> FriendNames() const override { return FriendNameList(); }
	std::vector<std::string> GuildMemberNames() const override
	{
		std::vector<std::string> names;
		const std::int32_t me = PlayerId();
		// Rows count from 1. The second bound keeps the loop inside the table even if the member
		// count is larger than kGuildRows.
		for (std::int32_t row = 1; row <= GuildMemberCount && row <= kGuildRows; ++row) {
			const rGuildMemberRec &m = GuildMembers[static_cast<std::size_t>(row)];
			// Rows without an id are gaps and are skipped, as is the local player. With no player
			// the own id is 0, so only the gaps fall out.
			if (m.Id != 0 && m.Id != me) names.push_back(m.Name);
		}
		return names;
	}

	void ShowSystemLockButton(bool shown) override
	{
		TJarvo_SystemForm *system = SystemWindow();
		if (system == nullptr || system->ExchangeLockButton == nullptr) return;
		TJarvo_FixedButton *b = system->ExchangeLockButton;
		// The button is set up again on each showing, and Visible is written last so that it
		// decides the outcome. Hiding leaves the placement alone.
		if (shown) b->Setup("Btn_ExchangeLockSet", 205, 317, 88, 25, true, 0, 0, 88, 25);
		b->Visible = shown;
	}
	std::int32_t EquipWindowTop() const override { return Jarvo_EquipForm2 != nullptr ? Jarvo_EquipForm2->Top : 0; }
	void ReleaseEventHold() override
	{
		// The board's and the inn's HoldEvents both come through this call, so a change here
		// reaches them too.
		if (EventManage != nullptr) EventManage->HoldEvents();
	}
	void ClearEventWaiting() override
	{
		if (EventManage != nullptr) EventManage->WaitingServer = 0;
	}
	void KeeperSays(const THuman &keeper, std::string_view text) override
	{
		TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
		if (box == nullptr) return;
		box->SetHideUI(true);
		TCharacterTalkFigure speaker;
		speaker.Take(keeper);
		box->SetSpeaker(&speaker, true, true);
		// A keeper's line asks nothing, so buttons left from an earlier question are removed
		// before the text is shown.
		box->ClearButtons();
		box->ShowText(text, 0, false, false);
	}
	void AskLevelOffer(LevelOfferSpeaker who, std::string_view text, std::function<void()> ok,
	    std::function<void()> cancel) override
	{
		TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
		if (box == nullptr) return;
		box->SetHideUI(true);
		// Without a player there is no speaker; otherwise it is the player or the active partner,
		// who may be missing too. The cast gives both branches one pointer type, which the
		// conditional needs.
		const THuman *character = Player == nullptr          ? nullptr
		    : who == LevelOfferSpeaker::Player ? static_cast<const THuman *>(Player)
		                                       : Player->ActivePartnerFollower();
		if (character != nullptr) {
			TCharacterTalkFigure speaker;
			speaker.Take(*character);
			box->SetSpeaker(&speaker, true, true);
		} else {
			// The question is still asked when nobody can speak it; the speaker is cleared so that
			// the previous one does not appear beside the text.
			box->SetSpeaker(nullptr, false, false);
		}
		box->ShowMessage(text, false, std::move(ok), std::move(cancel));
	}
	void AskQuantity(std::uint16_t item, std::int32_t, std::function<void(int)> chosen) override
	{
		THobra_ThrowThingNumMenu *prompt = Hobra_ThrowThingNumMenu;
		if (prompt == nullptr) return;
		// There is one stored callback, so a new question replaces that of an unanswered one. It
		// is stored before the prompt opens, and so is the item, so both are in place when the
		// window appears. The second argument is not used.
		PointsQuantityChosen() = std::move(chosen);
		prompt->SourceItem = item;
		prompt->OpenWithMode(kPointsQuantityMode, 0, 0);
	}
	void HideQuantityPrompt() override
	{
		THobra_ThrowThingNumMenu *prompt = Hobra_ThrowThingNumMenu;
		if (prompt != nullptr && prompt->Visible) prompt->Hide();
	}
	// The NPC store's: one open to drop, split or discard stays.
	void HidePurchasePrompt() override
	{
		THobra_ThrowThingNumMenu *prompt = Hobra_ThrowThingNumMenu;
		// Purchases share one prompt window with the other quantity questions, so its mode is the
		// only thing that tells them apart.
		if (prompt != nullptr && prompt->Mode == kPointsQuantityMode) HideQuantityPrompt();
	}
	// The stores' lists are no item icons: the Ctrl of their click is the press's, as the
	// main window keeps it, Ctrl with the left or the right button alone.
	bool CtrlHeld() const override
	{
		if (fMouse == nullptr) return false;
		// The whole state is compared, not just the Ctrl bit: Ctrl with the left button counts,
		// but Ctrl alone, Ctrl with both buttons, or Ctrl and Shift with a button do not.
		return fMouse->Shift == (platform::ssCtrl | platform::ssLeft)
		    || fMouse->Shift == (platform::ssCtrl | platform::ssRight);
	}
	MoneyMapFrame MapFrame() const override
	{
		const TJarvo_MapFrame *f = MainMapFrame;
		if (f == nullptr) return {};
		return { f->IsShown(), f->Left, f->Top, f->ActivityButton != nullptr && f->ActivityButton->Blinking };
	}
	void OpenActivity() override
	{
		if (MainMapFrame != nullptr) MainMapFrame->OpenActivity();
	}
	void ShowCalendar() override { Windows().Show("Wenki_ActivityForm"); }
	// The calendar's nearest ongoing activity, and its lucky-star activity.
	bool CalendarFirstFlag() const override { return Wenki_ActivityForm != nullptr && Wenki_ActivityForm->NearestActivity != 0; }
	void ClearCalendarSecondFlag() override
	{
		if (Wenki_ActivityForm != nullptr) Wenki_ActivityForm->LuckyActivity = 0;
	}
	void StopEventBlink() override
	{
		TJarvo_MapFrame *f = MainMapFrame;
		if (f == nullptr || f->ActivityButton == nullptr) return;
		f->ActivityButton->StopBlink();
		// The move is relative: a button at 100, 50 goes to 102, 52, and another call would move
		// it on to 104, 54. It belongs to the end of one blink and should run once for it.
		f->ActivityButton->SetPosition(f->ActivityButton->Left + 2, f->ActivityButton->Top + 2);
	}
	bool HasActivePartner() const override { return Player != nullptr && Player->ActivePartnerFollower() != nullptr; }
	std::int32_t ActivePartnerLevel() const override
	{
		const TFollowNpc *p = Player != nullptr ? Player->ActivePartnerFollower() : nullptr;
		// Level 0 stands for no partner; HasActivePartner answers that question directly.
		return p != nullptr ? p->Level : 0;
	}

	double LocalNow() const override { return platform::Now(); }
	std::uint32_t TickNow() const override { return platform::TickCount(); }
	std::optional<std::string> ReadUserFile(std::string_view name) const override
	{
		// Names are relative to the User folder, and WriteUserFile adds the same prefix, so a file
		// is read back under the name it was written with.
		return platform::TryReadGameFile("User\\" + std::string(name));
	}
	bool WriteUserFile(std::string_view name, std::string_view bytes) override
	{
		// The write happens later, so a failure can show up after this method has returned; the
		// callback then tells the player. It holds a pointer to this host, which must outlive the
		// pending write.
		return platform::SaveGameFileLater(
		    "User\\" + std::string(name), bytes, [this] { Notice(kSaveFailedText, kSaveFailedMs); });
	}
};

} // namespace

// Gives out the stored callback by reference, so AskQuantity can set it and the prompt's side can
// run it. It is empty until the first question, and calling an empty function throws, so test it
// before use.
std::function<void(int)> &PointsQuantityChosen()
{
	static std::function<void(int)> chosen;
	return chosen;
}

MoneyHost &ShellMoneyHostInstance()
{
	// Built on the first call and kept until the program ends, which is what lets a delayed save
	// refer back to it.
	static ShellMoneyHost host;
	return host;
}

} // namespace orvel
