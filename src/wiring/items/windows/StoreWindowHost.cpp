// The store, bag, delivery and trade windows in the running client.
#include "items/windows/StoreWindowHost.h"
#include "features/guild/Castle_Manage.h"
#include "features/housing/TMorla_MaidManager.h"
#include "features/social/FriendTable.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "features/sceneevents/Doska_EventManage.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "data/DataTables.h"
#include "features/autoplay/Cirva_AutoPlayForm.h"
#include "features/party/ForageForm.h"
#include "features/party/TeamManage.h"
#include "features/trade/ATMForms.h"
#include "features/trade/Hobra_SaleMenu.h"
#include "features/trade/MoneyCommon.h"
#include "features/trade/MoneyAccountForm.h"
#include "features/trade/PiggyForm.h"
#include "features/trade/Hobra_TradeFNpcMenu.h"
#include "features/trade/Cirva_BuyUtensilForm.h"
#include "features/trade/Cirva_PetStallForm.h"
#include "features/trade/Cirva_UtensilStallForm.h"
#include "features/trade/Zello_BuyItemStallForm.h"
#include "features/trade/Zello_ItemStallForm.h"
#include "features/trade/Zello_NpcStoreForm.h"
#include "features/trade/Zello_TradeItemForm.h"
#include "features/trade/Zello_TradeUtensilForm.h"
#include "hud/HudWindows.h"
#include "hud/SystemSwitches.h"
#include "hud/TalkMsgForm.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_UtensilManage.h"
#include "items/windows/Cirva_BankItemForm.h"
#include "items/windows/Cirva_ExpressForm.h"
#include "wiring/items/EquipHost.h"
#include "items/windows/Hobra_MoneyMenu.h"
#include "items/windows/Hobra_Trade.h"
#include "items/windows/Hobra_WareMenu.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/Niska_BtnForm.h"
#include "items/windows/Niska_OrgStoreHouseForm.h"
#include "items/windows/ObtItemForm.h"
#include "items/windows/Sarni_Menu.h"
#include "rules/ResultNotices.h"
#include "items/windows/StoreWindows.h"
#include "items/windows/StoreWindowsStart.h"
#include "items/windows/Zello_MiniThingGridForm.h"
#include "minigames/TSportManage.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Send_Guild.h"
#include "net/Kestu_Connect_Send_Stall.h"
#include "net/Kestu_Connect_Send_Store.h"
#include "rules/EquipChecks.h"
#include "rules/Fishing.h"
#include "rules/MapNumberRules.h"
#include "shell/AutoPlayShell.h"
#include "shell/FrameEffects.h"
#include "shell/Kestu_Game.h"
#include "shell/Managers.h"
#include "wiring/features/travel/TravelWindows.h"
#include "shell/ShellStoreWindows.h"
#include "shell/UtensilShell.h"
#include "shell/WindowDirectory.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/UiServices.h"
#include "wiring/login/RoleSpriteDrawer.h"
#include "world/IdKinds.h"
#include "wiring/features/guild/GuildAnswers.h"
#include "wiring/features/party/PartyRequests.h"
#include "features/guild/Jarvo_DonateForm.h"
#include "features/guild/OrgHireMercenaryForm.h"
#include "tools/Drobi_DebugTestForm.h"

namespace orvel {

namespace {

// The work tool of a bag slot (1..75, the bag windows' cells counted on) with its grade.
void StartWorkTool(int grade, int bagSlot)
{
	// The slot and grade are stored as single bytes, so both are range-checked before the casts; a
	// grade of 256 would otherwise wrap to 0. A bad value or an absent player ends the call with
	// nothing changed and no notice.
	TPlayer *p = orvel::Player;
	if (p == nullptr || bagSlot < 1 || bagSlot > 75 || grade < 0 || grade > 255) return;
	// StartFishing takes no arguments, so the bag slot and the grade have to be in the player's
	// fields before it is called. FishingSlot holds the slot and FishingSlotB the grade.
	p->FishingSlot = static_cast<std::uint8_t>(bagSlot);
	p->FishingSlotB = static_cast<std::uint8_t>(grade);
	PlayerFishing().StartFishing();
}

// The trade windows the managers open, close and fill: the item, partner and utensil
// trade windows.
class ShellTradeWindows final : public TradeWindowPort {
public:
	// Like the other calls of this port, it does nothing while its window does not exist, so a
	// manager can call it without checking first.
	void OpenTrade(std::int32_t partnerId) override
	{
		if (Zello_TradeItemForm != nullptr) Zello_TradeItemForm->OpenTrade(partnerId);
	}
	void CloseTrade() override
	{
		if (Zello_TradeItemForm != nullptr) Zello_TradeItemForm->CloseTrade();
	}
	bool TradeShown() const override { return Zello_TradeItemForm != nullptr && Zello_TradeItemForm->Visible; }
	void SetPartnerGold(std::string_view text) override
	{
		if (Zello_TradeItemForm != nullptr) SetFieldText(*Zello_TradeItemForm->PartnerGoldEditor, text);
	}
	void SetPartnerOfferArrived() override
	{
		if (Zello_TradeItemForm != nullptr) Zello_TradeItemForm->PartnerOfferArrived = 1;
	}
	// Hands out a writable reference into the window's own cell array, so the caller fills the
	// partner's side of the trade in place. The reference must not be kept beyond the life of the
	// window.
	std::int32_t &PartnerCell(int cell) override
	{
		// Without a window the caller still needs something to write to. The spare cell is set to
		// 0 on each such call, so it reads as empty and whatever is written there reaches no
		// window.
		if (Zello_TradeItemForm == nullptr) return spareCell_ = 0;
		// An index outside 0..20 is pulled to the nearest end instead of reading past the array:
		// 25 gives cell 20 and -3 gives cell 0. A wrong index therefore lands on a real cell and
		// can overwrite it.
		return Zello_TradeItemForm->PartnerCells[static_cast<std::size_t>(std::clamp(cell, 0, 20))];
	}
	TThing &PartnerItem(int anchor) override
	{
		// Unlike the spare cell, the spare item is not reset here, so it still holds whatever an
		// earlier caller wrote while the window was absent.
		if (Zello_TradeItemForm == nullptr) return spareItem_;
		return Zello_TradeItemForm->PartnerOffer[static_cast<std::size_t>(std::clamp(anchor, 0, 20))];
	}
	void OpenPartnerTrade(std::int32_t partnerId) override
	{
		if (Hobra_TradeFNpcMenu != nullptr) Hobra_TradeFNpcMenu->OpenFor(partnerId);
	}
	void ClosePartnerTrade() override
	{
		if (Hobra_TradeFNpcMenu != nullptr) Hobra_TradeFNpcMenu->CancelTrade();
	}
	bool PartnerTradeShown() const override { return Hobra_TradeFNpcMenu != nullptr && Hobra_TradeFNpcMenu->Visible; }
	// The server's result closes the window without a cancellation.
	void HidePartnerTrade() override
	{
		if (Hobra_TradeFNpcMenu != nullptr) Hobra_TradeFNpcMenu->Hide();
	}
	// Goes through the window's own cancel handler and not a plain Hide, so whatever cancelling
	// does in that window also happens when the manager closes it.
	void CloseUtensilTrade() override
	{
		if (Zello_TradeUtensilForm != nullptr) Zello_TradeUtensilForm->CancelClick();
	}

private:
	std::int32_t spareCell_ = 0;
	TThing spareItem_;
};

ShellTradeWindows gTradeWindows;

// Resolves the chosen target to a player object, and only when the choice is of the other-player
// kind. The index can outlive the player it pointed to, in which case out becomes null and the
// result is false; with another kind of target out is left untouched. Callers must go by the
// result, not by out.
bool OtherPlayerTarget(TPlayers *&out)
{
	if (HumManage == nullptr || HumManage->Chosen.Kind != KindOtherPlayer) return false;
	out = Players.At(HumManage->Chosen.Index);
	return out != nullptr;
}

class ShellStoreHost final : public StoreWindowHost {
public:
	// Builds a fresh copy of the player's state on each call, so the windows hold no pointer to
	// the player and a kept copy goes stale. With no player the default StorePlayer is returned,
	// and even the delivering flag is then left at its default.
	StorePlayer Player() const override
	{
		StorePlayer p;
		// The namespace is spelled out because this method is itself called Player and would hide
		// the global pointer inside the class.
		const TPlayer *player = orvel::Player;
		if (player == nullptr) return p;
		p.Id = static_cast<std::int32_t>(player->Id);
		p.Name = player->Name;
		p.Level = player->Level;
		p.Gold = player->Gold;
		p.MapNo = player->MapNo;
		p.OnlineTime = player->OnlineTimeReached != 0;
		p.ItemStall = player->ItemStallOpen != 0;
		p.PetStall = player->PetStallOpen != 0;
		p.UtensilStall = player->UtensilStallOpen != 0;
		p.Team = player->TeamState;
		// The riding pet is the one a stall's opening orders off.
		p.PetOrderState = player->OnRidePet;
		// The delivery flag lives in this host, not in the player object, and changes only through
		// SetDelivering.
		p.Delivering = delivering_;
		p.InterServer = OnInterserver();
		p.BattlePartnerId = static_cast<std::int32_t>(player->ActivePartnerId);
		return p;
	}
	void SetDelivering(bool on) override { delivering_ = on; }
	// Fills out only when another player is chosen and still present; on false its fields keep
	// their old values. The three stall kinds are folded into AnyStall, so one open stall of any
	// kind is enough to set it.
	bool ChosenTarget(TradeTarget &out) const override
	{
		TPlayers *other = nullptr;
		if (!OtherPlayerTarget(other)) return false;
		out.Id = static_cast<std::int32_t>(other->Id);
		out.Fishing = other->Fishing != 0;
		out.Collecting = other->Collecting != 0;
		out.Mining = other->Mining != 0;
		out.Busy = other->WorkState != 0;
		out.AnyStall = other->ItemStallOpen != 0 || other->PetStallOpen != 0 || other->UtensilStallOpen != 0;
		out.FightState = other->FightState;
		out.Level = other->Level;
		return true;
	}
	bool NoInteractionMap(std::uint16_t map) const override { return IsNoInteractionMap(map); }
	bool HouseMap(std::uint16_t map) const override { return IsHouseMap(map); }
	std::uint8_t SceneFlags(std::uint16_t map) const override
	{
		// No scene data reads as no flags set, so a check made that early finds no restriction
		// from the map.
		return FSceneData != nullptr ? FSceneData->GetSceneFlags(map) : 0;
	}
	int MapKindOf(std::int32_t id) const override { return IdKindOf(id); }
	int Minigame() const override { return SportGameNo(); }
	bool RiddleShown() const override { return Windows().Visible("ConundrumGame"); }
	int TradeOption() const override { return SystemTradeSwitch(); }
	int CursorKind() const override { return MouseMode; }
	void NormalCursor() override
	{
		if (Form1 != nullptr && Form1->MouseInfo) Form1->MouseInfo->SetCursorKind(0);
	}
	// There are two ways to change the cursor. With pointer set, the main form sets up the mouse
	// for the kind and the picture is then switched to 2; the picture comes last so that
	// SetupMouse cannot replace it. Without pointer only MouseMode changes, which is the value
	// CursorKind reports, and the picture is left alone.
	void SetCursorKind(int kind, bool pointer) override
	{
		if (Form1 == nullptr) return;
		if (pointer) {
			Form1->SetupMouse(static_cast<std::uint8_t>(kind));
			if (Form1->MouseInfo) Form1->MouseInfo->SetCursorKind(2);
		} else {
			MouseMode = static_cast<std::uint8_t>(kind);
		}
	}
	bool ItemActionLocked(int action) override { return IsItemActionLocked(action, true, 0); }
	// Without a castle manager or a player nothing is refused. The check depends on the map the
	// player stands on at the moment of the call, so it has to be repeated for each new trade and
	// not remembered.
	bool CastleRefusesTrade() override
	{
		return CastleManage != nullptr && orvel::Player != nullptr && CastleManage->RefuseTradeOnCastleMap(orvel::Player->MapNo);
	}
	bool CastleRefusesStall() override
	{
		return CastleManage != nullptr && orvel::Player != nullptr && CastleManage->RefuseStallOnCastleMap(orvel::Player->MapNo);
	}
	// Windows are looked up by class name on every call, so no pointer is held that could outlive
	// its window. A name that finds no window is ignored, and the caller is not told.
	void ToggleWindow(std::string_view className) override
	{
		if (TJarvo_GrBasic *w = Windows().FindClass(className)) w->Visible ? w->Hide() : w->Show();
	}
	void ShowWindow(std::string_view className) override
	{
		if (TJarvo_GrBasic *w = Windows().FindClass(className)) w->Show();
	}
	void HideWindow(std::string_view className) override
	{
		if (TJarvo_GrBasic *w = Windows().FindClass(className)) w->Hide();
	}
	bool WindowShown(std::string_view className) const override
	{
		const TJarvo_GrBasic *w = Windows().FindClass(className);
		return w != nullptr && w->Visible;
	}
	void ClearPetOrder() override { OrderRiddenPetOff(); }
	void OfferUtensil(int slot) override
	{
		if (Cirva_UtensilStallForm != nullptr) Cirva_UtensilStallForm->OfferUtensil(slot);
	}
	// Searches the world player records, which are separate from the player objects MapPlayer
	// reads. An id may be found by one and not the other, so the two are not interchangeable. On
	// false the name is left as it was.
	bool PlayerNameById(std::int32_t id, std::string &name) const override
	{
		const TWorldPlayer *record = WHumManage != nullptr ? WHumManage->FindById(id) : nullptr;
		if (record == nullptr) return false;
		name = record->Name;
		return true;
	}
	bool MapPlayer(std::int32_t id, std::string &name, bool &stallOpen) const override
	{
		// IndexOfId answers with a slot, where 0 stands for not found, so slot 0 is never looked
		// up. The slot can still turn out to be empty, which is why the object is tested again
		// before use.
		const std::int32_t slot = HumManage != nullptr ? HumManage->IndexOfId(static_cast<std::uint32_t>(id)) : 0;
		const TPlayers *other = slot != 0 ? Players.At(slot) : nullptr;
		if (other == nullptr) return false;
		name = other->Name;
		stallOpen = other->ItemStallOpen != 0 || other->PetStallOpen != 0 || other->UtensilStallOpen != 0;
		return true;
	}
	bool PlayerIdByName(std::string_view name, std::int32_t &id) const override
	{
		if (WHumManage == nullptr) return false;
		const TWorldPlayer *record = WHumManage->FindByName(name, {});
		if (record == nullptr) return false;
		id = record->Id;
		return true;
	}
	bool PartnerName(std::int32_t id, std::string &name) const override
	{
		const TPlayer *player = orvel::Player;
		if (player == nullptr) return false;
		// Partner slots count from 1 and 0 means that no partner has this id, so 0 must not reach
		// PartnerAt.
		const std::uint8_t slot = player->PartnerSlotById(static_cast<std::uint32_t>(id));
		if (slot == 0) return false;
		name = player->PartnerAt(slot).Name;
		return true;
	}
	bool FirstPartner(std::int32_t &id, std::string &name) const override
	{
		const TPlayer *player = orvel::Player;
		if (player == nullptr) return false;
		// Starts at 1 because slot 0 is not a partner's place. A slot is passed over when it holds
		// no object or when its object is marked as not in use, and the first one left wins. If
		// slot 1 is empty and slots 2 and 4 are in use, the partner in slot 2 is returned.
		for (std::size_t slot = 1; slot < TBasePlayer::PartnerSlotCount; ++slot) {
			if (!player->PartnerSlot[slot] || player->PartnerSlot[slot]->PartnerInUse == 0) continue;
			id = static_cast<std::int32_t>(player->PartnerSlot[slot]->Id);
			name = player->PartnerSlot[slot]->Name;
			return true;
		}
		return false;
	}
	void DrawCourier(std::int32_t npcId, std::uint8_t motion, std::int32_t x, std::int32_t y) override
	{
		// The figure is a member and not a local object, so what it keeps between draws is not
		// built anew for each call. All callers share this one figure.
		courier_.Draw(npcId, motion, x, y);
	}
	// The team's members on the map, the leader first.
	std::vector<std::string> PartyNames() const override { return TeamMemberNames(); }
	std::vector<std::string> FriendNames() const override { return FriendNameList(); }
	std::vector<std::string> GuildNames() const override { return GuildMemberNames(); }
	bool GuildMemberName(std::int32_t id, std::string &name) const override { return GuildMemberNameOf(id, name); }
	void ChatLine(std::string_view text, std::int32_t speaker, int channel) override
	{
		if (TTalkMsgForm *chat = HudWindows().TalkMsgForm)
			chat->AddMessage(speaker, text, static_cast<std::uint8_t>(channel));
	}
	void SecondNotice(std::string_view text, int ms, std::string_view sound) override
	{
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MidNotice) box->ShowText(text, ms, false, false);
		// The sound does not depend on the notice box, so it is played even when there is no box
		// to show the text in.
		PlayUiSound(sound);
	}
	void DialogueText(std::string_view text, int ms) override
	{
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue) box->ShowText(text, ms, false, false);
	}
	void LogLine(std::string_view text) override
	{
		if (Form1 != nullptr) Form1->AddMemoLine(text);
	}
	// A window the event opened closes: the event goes on with its next result.
	void ResumeEvents() override
	{
		if (EventManage != nullptr) EventManage->HoldEvents();
	}
	void HoldEvents() override
	{
		if (EventManage != nullptr) EventManage->HoldEvents();
	}
	bool MaidService() const override { return MaidManager != nullptr && MaidManager->Serving(); }
	bool FurnitureSlotFree() const override { return Utensils().Player().OwnHouseRecordFree(); }
	bool UsedThisWeek(std::uint16_t itemId) const override { return PlayerResults().UsedThisWeek(itemId); }
	bool Fishing() const override { return orvel::Player != nullptr && orvel::Player->Fishing != 0; }
	// Passes through StartWorkTool, so the same limits hold: bag slots 1..75 and grades 0..255,
	// with anything else dropped silently.
	void StartFishing(int grade, int bagSlot) override { StartWorkTool(grade, bagSlot); }
	void CancelFishing() override { PlayerFishing().CancelWorkItem(); }
	// The namespace prefix matters: without it the name would mean this method, and the call would
	// recurse without end.
	bool AutoPlayRunning() const override { return orvel::AutoPlayRunning(); }
	// With no auto play state the slot reads as 0, and SetRemoteSlot then drops its value, so a
	// slot set that early is not remembered.
	int RemoteSlot() const override { return LocalAutoPlay() != nullptr ? LocalAutoPlay()->RemoteSlot : 0; }
	void SetRemoteSlot(int bagSlot) override
	{
		if (AutoPlayState *s = LocalAutoPlay()) s->RemoteSlot = bagSlot;
	}
	void StopAutoPlay() override
	{
		if (Cirva_AutoPlayForm != nullptr) Cirva_AutoPlayForm->StopAutoPlay();
	}
	// The port is an object of program lifetime, so the result is never null; whether a trade
	// window exists behind it is checked inside each call.
	TradeWindowPort *Trade() override { return &gTradeWindows; }

private:
	bool delivering_ = false;
	CourierFigure courier_;
};

ShellStoreHost gStoreHost;

// Copies the bytes one for one, zeros included, so the string is exactly as long as the list.
// Building it from a character pointer instead would cut a request at its first zero byte.
std::string Text(const std::vector<std::uint8_t> &bytes) { return std::string(bytes.begin(), bytes.end()); }

// Kind 23's stall and storage fields: the stall windows' openings and purchases, the
// warehouse's list, the puppet box's and the exchange strip's requests.
class StoreStallSendState final : public net::StallSendState {
public:
	// Reads the stall window at the moment of sending, so the message carries the name, sign and
	// records as they stand then. Without the window an empty opening is returned.
	net::StallOpening<net::StallItemEntry> ItemStallOpening() override
	{
		const TZello_ItemStallForm *w = Zello_ItemStallForm;
		if (w == nullptr) return {};
		return { w->NameEditor->Text, w->Sign, w->VendingRecords };
	}
	std::vector<net::StallItemEntry> ItemStallSecondList() override
	{
		return Zello_ItemStallForm != nullptr ? Zello_ItemStallForm->SupplyRecords : std::vector<net::StallItemEntry> {};
	}
	std::string ItemStallName() override
	{
		return Zello_ItemStallForm != nullptr ? Zello_ItemStallForm->NameEditor->Text : std::string {};
	}
	net::StallOpening<net::StallPetEntry> PetStallOpening() override
	{
		const TCirva_PetStallForm *w = Cirva_PetStallForm;
		if (w == nullptr) return {};
		// The count goes out as one byte beside the records and is taken from StallCount, not from
		// the size of the list, so the window has to keep the two in step.
		return { w->NameEditor->Text, static_cast<std::uint8_t>(w->StallCount), w->StallRecords };
	}
	net::StallOpening<net::StallUtensilEntry> UtensilStallOpening() override
	{
		const TCirva_UtensilStallForm *w = Cirva_UtensilStallForm;
		if (w == nullptr) return {};
		return { w->NameEditor->Text, static_cast<std::uint8_t>(w->StallCount), w->StallRecords };
	}
	std::int32_t VenderOwnerId() override { return VenderManage != nullptr ? VenderManage->StallOwnerId : 0; }
	std::string TakeItemStallPurchase() override
	{
		if (Zello_BuyItemStallForm == nullptr) return {};
		// The purchase body is handed over and the window's copy emptied in one step, so a second
		// send without a new purchase gets an empty string and does not buy again. Code that only
		// wants to look at the body must not call this.
		return std::exchange(Zello_BuyItemStallForm->BuyBody, std::string {});
	}
	std::string PetStallPurchase() override
	{
		// Reading empties this body as well, although the name does not say so; the utensil
		// purchase below works the same way.
		return Cirva_BuyPetSallForm != nullptr ? std::exchange(Cirva_BuyPetSallForm->BuyBody, std::string {})
		                                       : std::string {};
	}
	std::string UtensilStallPurchase() override
	{
		return Cirva_BuyUtensilForm != nullptr ? std::exchange(Cirva_BuyUtensilForm->BuyBody, std::string {})
		                                       : std::string {};
	}
	std::vector<std::uint8_t> TakeWareSlotList() override
	{
		return Hobra_WareMenu != nullptr ? Hobra_WareMenu->SlotList : std::vector<std::uint8_t> {};
	}
	std::vector<std::uint8_t> SaleCellList(int) override
	{
		return Hobra_SaleMenu != nullptr ? Hobra_SaleMenu->Selection : std::vector<std::uint8_t> {};
	}
	std::string SaleNetRequest() override
	{
		return Hobra_SaleNetMenu != nullptr ? Hobra_SaleNetMenu->Request : std::string {};
	}
	// The gold exchange's points and the money boxes' commands.
	std::string ExchangeAmountText() override
	{
		return ExchangeForm != nullptr ? ExchangeForm->PointsEditor->Text : std::string {};
	}
	// The command is copied and stays in the window after the send, so the window must set it anew
	// before each request or the last one is repeated.
	std::string PiggyRequest() override { return PiggyForm != nullptr ? PiggyForm->Command : std::string {}; }
	std::string PurseRequest() override { return PurseForm != nullptr ? PurseForm->Command : std::string {}; }
	std::string PuppetRequest() override
	{
		return PuppetStoreForm != nullptr ? PuppetStoreForm->Request : std::string {};
	}
	std::string GoldItemRequest() override
	{
		return PuppetButtonForm != nullptr ? PuppetButtonForm->Request : std::string {};
	}
};

// Kinds 27, 29, 30 and 31: the NPC store's purchase, the sale to an NPC, the bank gold
// window's amount and the item bank's request list.
class StoreStoreSendState final : public net::StoreSendState {
public:
	std::string NpcStoreBody() override
	{
		return Zello_NpcStoreForm != nullptr ? Zello_NpcStoreForm->PurchaseString : std::string {};
	}
	std::string SaleToNpcBody() override
	{
		return Zello_SaleToNpcForm != nullptr ? Zello_SaleToNpcForm->SaleString : std::string {};
	}
	std::int32_t MoneyAccountAmount() override { return MoneyAccountForm != nullptr ? MoneyAccountForm->RequestAmount : 0; }
	// The teller's pay-in or take-out amount and the transfer's fields.
	std::int32_t AtmDepositAmount() override { return ATMDepositForm != nullptr ? ATMDepositForm->TellerAmount : 0; }
	std::string AtmTransferBody() override
	{
		return ATMTransferForm != nullptr ? ATMTransferForm->TransferBody : std::string {};
	}
	std::string BankItemBody() override
	{
		// The item bank collects its request as raw bytes, and Text turns them into the string the
		// sender expects without changing any of them.
		return Cirva_BankItemForm != nullptr ? Text(Cirva_BankItemForm->RequestList) : std::string {};
	}
	std::array<std::uint8_t, 10> InnListA() override { return PartyInnTakeOut(); }
	std::array<std::uint8_t, 10> InnListB() override { return PartyInnStore(); }
};

// Kinds 39 and 43: the guild manager and its windows, and the guild storehouse's request
// list.
class StoreGuildSendState final : public net::GuildSendState {
public:
	std::string GuildNameText() override { return GuildSendNameText(); }
	std::int32_t TargetId() override { return GuildSendTargetId(); }
	std::uint8_t Answer() override { return GuildSendAnswer(); }
	net::GuildMailFields GuildMail() override
	{
		if (Jarvo_SendMailForm == nullptr) return {};
		return { Jarvo_SendMailForm->Prefix, Jarvo_SendMailForm->SentText };
	}
	std::string DeclarationText() override { return GuildSendDeclaration(); }
	std::string DonationBody() override { return Jarvo_DonateForm != nullptr ? Jarvo_DonateForm->Body : std::string {}; }
	std::optional<net::GuildRights> TakeGuildRights() override { return GuildSendTakeRights(); }
	bool AllyFuncOff() override { return GuildSendAllyFuncOff(); }
	std::array<std::uint8_t, net::kGuildEmblemBytes> EmblemPicture() override { return GuildSendEmblem(); }
	std::string TakeEmblemRequest() override { return GuildSendTakeEmblemRequest(); }
	std::string MercenaryBody() override { return OrgHireMercenaryForm != nullptr ? OrgHireMercenaryForm->Request : std::string {}; }
	std::string WeaponBankBody() override { return Jarvo_ArmyWeaponBank != nullptr ? Jarvo_ArmyWeaponBank->Body : std::string {}; }
	std::int32_t PlayerId() override { return GuildSendPlayerId(); }
	// Guild mail and named mail both take their text from the one mail form. They differ in what
	// goes with it: the prefix for guild mail, the recipient's name here. The form's fields must
	// therefore fit the kind of mail being sent.
	net::GuildNamedMail NamedMail() override
	{
		if (Jarvo_SendMailForm == nullptr) return {};
		return { Jarvo_SendMailForm->RecipientName, Jarvo_SendMailForm->SentText };
	}
	net::GuildPlaceTrip PlaceTrip() override { return GuildSendPlaceTrip(); }
	std::string GuildEntries() override { return GuildSendGuildEntries(); }
	std::string StorageBody() override
	{
		return Niska_OrgStoreHouseForm != nullptr ? Text(Niska_OrgStoreHouseForm->RequestList) : std::string {};
	}
	std::uint8_t ResourceChoice() override { return DebugTestForm != nullptr ? DebugTestForm->ResourceKind : 0; }
	std::int32_t AllyTarget() override { return GuildSendAllyTarget(); }
	std::int32_t TakeAllyTarget() override { return GuildSendTakeAllyTarget(); }
	net::AllyValues AllyQuestionValues() override { return GuildSendAllyValues(); }
};

StoreStallSendState gStallSendState;
StoreStoreSendState gStoreSendState;
StoreGuildSendState gGuildSendState;

// The trade managers live from the main window's creation to the end of the program.
template <typename T> class ManagerHolder final : public ManagerObject {
public:
	// The manager is a member and is fully built before this body runs, so the global pointer
	// never shows a half-built object. If a second holder is made for the same global, the newer
	// one takes it over.
	explicit ManagerHolder(T *&global)
	    : global_(global)
	{
		global_ = &manager_;
	}
	~ManagerHolder() override
	{
		// The pointer is cleared only while it still names this holder's manager, so destroying an
		// older holder does not wipe out a newer one. This body runs before the member is
		// destroyed, so the global is already null when the manager goes away.
		if (global_ == &manager_) global_ = nullptr;
	}

private:
	T manager_;
	T *&global_;
};

template <typename T> void SetHolderFactory(const char *name, T *&global)
{
	// The factory runs later, after this function has returned. Capturing by reference still works
	// because the reference is bound to the global pointer variable itself, not to a local;
	// passing a local pointer here would leave the factory with a dangling reference.
	SetManagerFactory(name, [&global] { return std::make_unique<ManagerHolder<T>>(global); });
}

// The result tells whether there was a window to toggle, not whether it is now visible: hiding an
// open window also returns true.
bool ToggleShown(TJarvo_GrBasic *window)
{
	if (window == nullptr) return false;
	window->Visible ? window->Hide() : window->Show();
	return true;
}

} // namespace

void InstallStoreWindows()
{
	// The host is installed before the classes are registered, so no store window class is on
	// offer while the windows still have no host to ask.
	SetStoreWindowHost(&gStoreHost);
	RegisterStoreWindowClasses();
}

// Only registers how each manager is made; its global is set when the factory is run. Each global
// is tied to its holder, so the trade functions further down test it for null before use.
void InstallTradeManagerFactories()
{
	SetHolderFactory("TTradeManage", TradeManage);
	SetHolderFactory("TVenderManage", VenderManage);
	SetHolderFactory("TTradeFNpcManage", TradeFNpcManage);
	SetHolderFactory("TTradeUtensilManage", TradeUtensilManage);
}

// The connection is given the addresses of objects with program lifetime. They hold no data of
// their own and read the windows when asked, so this can be done before any of the windows exist.
void InstallStoreSendStates(net::TFConnect &connect)
{
	connect.Sources().stall = &gStallSendState;
	connect.Sources().store = &gStoreSendState;
	connect.Sources().guild = &gGuildSendState;
}

void RegisterStoreWindowReceive(net::ReceiveRegistry &registry) { RegisterStoreWindowRoutes(registry); }

namespace {

// A partner busy elsewhere cannot carry a delivery; a riding pet sent off is ordered down
// first.
const char *CourierRefusal(const THuman &partner, int partnerSlot)
{
	const auto slot = static_cast<std::uint8_t>(partnerSlot);
	// The order to come down is given before any of the refusals is tested, so the pet is sent
	// down even when the delivery is then turned down. Player is used without a test here: the
	// caller passes a slot only after finding it through a player.
	if (Player->OnRidePet == 1 && Player->RideMode == slot) OrderPartnerPet(slot, 0);
	if (Hobra_TradeFNpcMenu != nullptr && Hobra_TradeFNpcMenu->Visible && Hobra_TradeFNpcMenu->SelectedSlot == slot)
		return "Can't send during trade";
	// A partner offered in the pet stall stays bound to it, so it cannot leave as courier at the
	// same time.
	if (Cirva_PetStallForm != nullptr && Cirva_PetStallForm->Holds(partnerSlot)) return "Partner is on sale";
	if (ForageForm != nullptr && ForageForm->Searcher != nullptr && ForageForm->Searcher->Id == partner.Id)
		return "This partner can't deliver";
	// Null means the partner may go. The refusals are string literals, so the caller may keep the
	// pointer without owning it.
	return nullptr;
}

} // namespace

// Carries out an action the bag grid passes on to another window. The return value says whether
// the target is one handled here; taken says whether the action was accepted. The two are
// independent: a missing window gives true with taken false. The short returns use the comma
// operator, which first assigns taken and then returns true.
bool StoreHandTo(ItemHandOff target, int slot, int value, bool &taken)
{
	switch (target) {
	case ItemHandOff::WorkTool:
		// A running work item ends; otherwise the tool (value its grade) starts the work
		// and the grid hides the equipment window.
		if (Player == nullptr) return taken = false, true;
		if (Player->Fishing != 0) {
			PlayerFishing().CancelWorkItem();
			// The use of the tool ended the running work and started none, so taken is false;
			// using it again, with no work running, reaches the start below.
			return taken = false, true;
		}
		StartWorkTool(value, slot);
		return taken = true, true;
	case ItemHandOff::WorkToolStop:
		PlayerFishing().CancelWorkItem();
		return taken = true, true;
	case ItemHandOff::Express:
		if (Cirva_ExpressForm == nullptr) return taken = false, true;
		// A partner sent as courier: the express lock first (it shows its own text).
		if (value == 1 && IsItemActionLocked(4, true, 0)) return taken = false, true;
		if (value == 1) {
			// For a courier, slot is a partner's number and not its place in the player's list, so
			// PartnerSlotByNo translates it. A number outside 1..10, or no player, gives 0, and
			// then no partner is looked up. A partner found here thus proves that Player is set,
			// which CourierRefusal relies on.
			const int partnerSlot = Player != nullptr && slot >= 1 && slot <= 10
			    ? Player->PartnerSlotByNo(static_cast<std::uint8_t>(slot))
			    : 0;
			const THuman *partner = partnerSlot != 0 ? EquipHolder(partnerSlot) : nullptr;
			if (partner == nullptr) return taken = false, true;
			if (const char *refusal = CourierRefusal(*partner, partnerSlot)) {
				ShowNoticeText(refusal, 1200);
				return taken = false, true;
			}
			Cirva_ExpressForm->Show();
			// The courier is set after the form is shown, so nothing the form does on opening can
			// overwrite the choice.
			Cirva_ExpressForm->SetCourier(static_cast<std::int32_t>(partner->Id), partner->Name);
			return taken = true, true;
		}
		// With any value but 1 the form simply opens: no lock is tested here and no courier is
		// set.
		Cirva_ExpressForm->Show();
		taken = true;
		return true;
	case ItemHandOff::ExtraStore:
		// Slot -1 asks whether the store holds entries (the depot button blinks then).
		if (slot < 0) return taken = ObtItemForm != nullptr && ObtItemForm->HasEntries != 0, true;
		// The form's own toggle, which map 10701 refuses with its notice.
		if (ObtItemForm != nullptr) ObtItemForm->ToggleVisible();
		taken = ObtItemForm != nullptr;
		return true;
	case ItemHandOff::PackWindow:
		if (Zello_MiniThingGridForm != nullptr) Zello_MiniThingGridForm->Refresh();
		// The grid is refreshed before the toggle, so it opens with current contents. Taken
		// reports that the window exists, also when this call hides it.
		taken = ToggleShown(Zello_MiniThingGridForm);
		return true;
	case ItemHandOff::BagWindow:
		// value 1..3 toggles that bag and hides the other two; -1 hides them all.
		for (int bag = 1; bag <= 3; ++bag) {
			TSarni_Form *form = BagForm(bag);
			if (form == nullptr) continue;
			if (bag == value)
				ToggleShown(form);
			else
				form->Hide();
		}
		taken = value >= 1 && value <= 3;
		// -1 comes with the equipment window's closing, which closes the piggy bank too.
		if (value == -1 && PiggyForm != nullptr && PiggyForm->Visible) PiggyForm->Hide();
		return true;
	case ItemHandOff::BagExpand: {
		// Here value picks the bag and slot is passed on to Expand. For example, 34239 gives bag
		// 2, so the second bag expands with that slot. Any other value gives bag 0, and taken then
		// depends on whether BagForm returns a form for it.
		const int bag = value == 34238 ? 1 : value == 34239 ? 2 : value == 34240 ? 3 : 0;
		TSarni_Form *form = BagForm(bag);
		if (form != nullptr) form->Expand(slot);
		taken = form != nullptr;
		return true;
	}
	case ItemHandOff::PuppetButtons: {
		TNiska_BtnForm *strip = PuppetButtonForm;
		const TJarvo_HInputDevice *input = MainInputDevice();
		if (strip == nullptr || input == nullptr) return taken = false, true;
		// The strip opens at the input device's current position, so a missing device is refused
		// above just like a missing strip.
		strip->OpenAt(static_cast<std::uint8_t>(value), slot, input->X, input->Y);
		taken = true;
		return true;
	}
	case ItemHandOff::Purse:
		// The purse used in a bag slot opens its window for that slot.
		if (PurseForm == nullptr || slot < 1 || slot > 50) return taken = false, true;
		// The slot is stored before the window opens, so it does not appear while still pointing
		// at the slot of an earlier purse. The check above keeps the value within 1..50, which
		// also fits the byte.
		PurseForm->Slot = static_cast<std::uint8_t>(slot);
		PurseForm->Show();
		taken = true;
		return true;
	default:
		// A target without a case is reported as not handled, and taken keeps the value the caller
		// gave it.
		return false;
	}
}

std::string StoreDropGoldText()
{
	return Hobra_ThrowMoenyMenu != nullptr ? Hobra_ThrowMoenyMenu->AmountEdit->Text : std::string {};
}

std::string StoreBagRequest(int bag)
{
	// Each bag form keeps its own request, so the caller has to name the bag that made it. A
	// missing form gives an empty string, and the request is copied without being cleared.
	const TSarni_Form *form = BagForm(bag);
	return form != nullptr ? form->Request : std::string {};
}

net::PackMoveFields StorePackMove()
{
	return Zello_MiniThingGridForm != nullptr ? Zello_MiniThingGridForm->Pending : net::PackMoveFields {};
}

std::string StoreDepotWithdrawText() { return ObtItemForm != nullptr ? ObtItemForm->RequestText : std::string {}; }
// The target ids come from the managers and not from the trade windows, so they can be read while
// no window is open. A missing manager gives 0.
std::int32_t StoreTradeTargetId() { return TradeManage != nullptr ? TradeManage->TargetId : 0; }
std::int32_t StorePartnerTradeTargetId() { return TradeFNpcManage != nullptr ? TradeFNpcManage->TargetId : 0; }
std::int32_t StoreUtensilTradeTargetId() { return TradeUtensilManage != nullptr ? TradeUtensilManage->TargetId : 0; }
std::string StoreExpressRequest() { return Cirva_ExpressForm != nullptr ? Cirva_ExpressForm->Request : std::string {}; }
std::uint8_t StorePartnerTradeAction() { return Hobra_TradeFNpcMenu != nullptr ? Hobra_TradeFNpcMenu->TradeAnswer : 0; }
std::string StorePartnerTradeGold()
{
	return Hobra_TradeFNpcMenu != nullptr ? Hobra_TradeFNpcMenu->OwnGoldEditor->Text : std::string {};
}
// Gives the selected slot even while the window is hidden, for requests that go out around its
// closing. Code that asks whether a partner is in a trade right now needs the shown variant below.
std::uint8_t StorePartnerTradeSlot() { return Hobra_TradeFNpcMenu != nullptr ? Hobra_TradeFNpcMenu->SelectedSlot : 0; }
std::uint8_t StorePartnerTradeShownSlot()
{
	// A hidden window keeps its last selection, so visibility is tested as well; otherwise a
	// partner would still count as trading after the window closed.
	return Hobra_TradeFNpcMenu != nullptr && Hobra_TradeFNpcMenu->Visible ? Hobra_TradeFNpcMenu->SelectedSlot : 0;
}

// Maps the kind of offer to its manager: 0 for items, 1 for partners, 2 for utensils. Other
// numbers, and a manager that has not been created yet, make the click do nothing.
void StoreTradeClick(int offer)
{
	switch (offer) {
	case 0:
		if (TradeManage != nullptr) TradeManage->RequestTrade();
		return;
	case 1:
		if (TradeFNpcManage != nullptr) TradeFNpcManage->RequestTrade();
		return;
	case 2:
		if (TradeUtensilManage != nullptr) TradeUtensilManage->RequestTrade();
		return;
	default:
		return;
	}
}

void CancelExpressDelivery()
{
	// The cancel request is sent by the form itself, so without the form nothing is sent.
	if (Cirva_ExpressForm != nullptr) Cirva_ExpressForm->SendCancel();
}


} // namespace orvel
