// The shared message families.
#include "wiring/SharedSendStates.h"

#include <array>
#include <string>

#include "features/trade/Doska_LeaveWordForm.h"
#include "features/trade/GoldMissionForms.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Ruvo_RobotStyle.h"
#include "actors/Scene_Recv.h"
#include "battle/FightFieldParts.h"
#include "features/autoplay/Cirva_AutoPlayForm.h"
#include "features/autoplay/MagicBottleForm.h"
#include "features/guild/OrgNoticeForm.h"
#include "features/housing/TFishBoxForm.h"
#include "features/social/GiftForm.h"
#include "features/mall/Morla_Shop.h"
#include "features/mall/Morla_ShoppingForm.h"
#include "features/mall/Wenki_ShoppingGiftForm.h"
#include "features/housing/HousingStart.h"
#include "features/party/TeamWindow.h"
#include "features/skills/CareerForm.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/skills/SkillNpcViewForm.h"
#include "features/skills/SkillStudyForm.h"
#include "features/housing/TMorla_MaidManager.h"
#include "features/skills/SkillTreeForm.h"
#include "features/skills/SkillTreeViewForm.h"
#include "features/trade/EightTwelveForm.h"
#include "features/trade/LuckyStar.h"
#include "features/trade/Ruvo_AuctionManage.h"
#include "features/trade/SecurityLock.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "features/social/Ruvo_Top100.h"
#include "features/village/Drobi_VillageCardManage.h"
#include "features/village/MillForm.h"
#include "features/village/Yorva_WorldVillage.h"
#include "features/travel/TGodFeatherForm.h"
#include "features/travel/TNewGpsForm.h"
#include "features/travel/TMagicMap.h"
#include "hud/Calculators.h"
#include "hud/Cirva_SettingForms.h"
#include "hud/HudWindows.h"
#include "hud/IngameWindows.h"
#include "hud/Jarvo_HotKeyForm.h"
#include "hud/Jarvo_SystemForm.h"
#include "hud/Lorvi_SelectFeatherForm.h"
#include "hud/PlayerMenus.h"
#include "items/Kestu_UtensilManage.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "login/ChangePasswordForm.h"
#include "login/ClaimForm.h"
#include "login/LoginState.h"
#include "login/RolePasswordForm.h"
#include "minigames/SportCatAndDog.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Send_Actions.h"
#include "net/Kestu_Connect_Send_Assorted.h"
#include "net/Kestu_Connect_Send_Board.h"
#include "net/Kestu_Connect_Send_Home.h"
#include "net/Kestu_Connect_Send_Mall.h"
#include "net/Kestu_Connect_Send_Password.h"
#include "net/Kestu_Connect_Send_Talk.h"
#include "net/Kestu_Connect_Send_Village.h"
#include "shell/BattleOrgShell.h"
#include "shell/GameConnection.h"
#include "items/Kestu_ThingManage.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellBattleField.h"
#include "tools/Hobra_FightForm1.h"
#include "shell/ShellStoreWindows.h"
#include "shell/UtensilShell.h"
#include "ui/Jarvo_UI_Edit.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "data/DataTables.h"
#include "data/TFMark.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "wiring/features/crafting/CraftingWiring.h"
#include "wiring/features/travel/GuideBookWiring.h"
#include "wiring/features/guild/GuildAnswers.h"
#include "wiring/features/party/PartyRequests.h"
#include "wiring/features/crafting/EquipSetWiring.h"
#include "wiring/features/party/PetTrainWiring.h"
#include "wiring/features/village/VillageWiring.h"
#include "wiring/features/guild/CastleAnswers.h"
#include "features/guild/CityShopForms.h"
#include "features/guild/TownTacticForm.h"
#include "features/village/Drobi_CastleEdit.h"

namespace orvel {

namespace {

// Kind 35: the role password window's fields are the login's; the change-password,
// refill fields the top-up window's; the security lock's codes its windows' fields, read
// only here and never kept.
class SharedPasswordSendState final : public net::PasswordSendState {
public:
	std::array<std::string, 4> ChangePasswordTexts() override
	{
		return login::Jarvo_ChangePassWordForm ? login::Jarvo_ChangePassWordForm->RequestTexts()
		                                       : std::array<std::string, 4> {};
	}
	std::string SecondPasswordText1() override
	{
		return login::Zello_InputPwAndDarkPw ? std::string(login::Zello_InputPwAndDarkPw->RolePassword()) : "";
	}
	std::string SecondPasswordText2() override
	{
		return login::Zello_InputPwAndDarkPw ? std::string(login::Zello_InputPwAndDarkPw->SecondPassword()) : "";
	}
	// The top-up window's card texts go into the request only.
	std::string RefillNumberText() override
	{
		const TJarvo_ReFillForm *refill = RefillForm();
		return refill != nullptr ? refill->NumberEditor->Text : std::string {};
	}
	std::string RefillPasswordText() override
	{
		const TJarvo_ReFillForm *refill = RefillForm();
		return refill != nullptr ? refill->PasswordEditor->Text : std::string {};
	}
	std::uint8_t RefillRewardChoice() override
	{
		const TJarvo_ReFillForm *refill = RefillForm();
		return refill != nullptr ? refill->RewardChoice : 0;
	}
	std::string TradeLockNewCode() override
	{
		return Drobi_SaveTradePassSetForm != nullptr ? Drobi_SaveTradePassSetForm->Fields[2]->Text : std::string {};
	}
	std::string TradeUnlockCode() override
	{
		return Drobi_SaveTradeUnLockForm != nullptr ? Drobi_SaveTradeUnLockForm->CodeField->Text : std::string {};
	}
	std::string ExchangeLockCode() override
	{
		return ExchangeLockChangForm != nullptr ? ExchangeLockChangForm->Fields[1]->Text : std::string {};
	}
	std::string ExchangeLockNewCode() override
	{
		return ExchangeLockChangForm != nullptr ? ExchangeLockChangForm->Fields[2]->Text : std::string {};
	}
	std::string ExchangeCancelCode() override
	{
		return ExchangeLockCancelForm != nullptr ? ExchangeLockCancelForm->CodeField->Text : std::string {};
	}
};

SharedPasswordSendState gSharedPasswordSendState;

// Kind 23's home, vehicle, pet and skill uses: the robot style window's 23/121 and the
// robot form byte of 23/132 come from their owners. The other fields answer what their
// empty windows send.
class SharedHomeItemSendState final : public net::HomeItemSendState {
public:
	// 23/55 and 23/56 name the piece by the owner of the house it stands in.
	std::int32_t UtensilActiveId() override { return Utensils().OwnerId; }
	std::uint16_t SeatUtensil() override { return SeatUtensilItem(); }
	// 23/71: the piece and seat the player's furniture use took.
	net::UtensilSeatFields UtensilSeat() override
	{
		return Player != nullptr ? net::UtensilSeatFields { Player->UtensilInUse, Player->UtensilSeat }
		                         : net::UtensilSeatFields {};
	}
	// 23/80 goes only from the video player used in place: the used piece's slot and the
	// television found by it.
	net::RecycleFields UtensilRecycle() override { return { Utensils().SelectedSlot, Utensils().TvIndex }; }
	std::uint16_t UtensilKindWord(std::int32_t slot) override
	{
		return slot >= 1 && slot <= TUtensilManage::kSlots ? Utensils().Utensil(slot).FurnitureNo : 0;
	}
	std::string UtensilBuyRequest() override { return Utensils().RequestText; }
	// 23/148: the running order's entry whose instant completion was confirmed.
	std::string UtensilSetRequest() override { return Utensils().InstantFinishArg; }
	std::string ParkRequest() override { return orvel::ParkRequest(); }
	std::uint8_t FixVehicleSlot() override { return CraftingVehicleRepairSlot(); }
	net::CampChangeFields ChangeCamp() override { return ChangeCampRequest(); }
	net::FishBoxFields FishBox() override
	{
		return FishBoxForm != nullptr ? net::FishBoxFields { FishBoxForm->FishMode, FishBoxForm->FishParam }
		                              : net::FishBoxFields {};
	}
	std::string AutoPlaySettings() override
	{
		return Cirva_AutoPlayForm != nullptr ? Cirva_AutoPlayForm->Body : std::string {};
	}
	// The fight test panel's outcome byte and pending item slot (23/106).
	net::WindowBytes FightTestBytes() override { return { BattleResultStatus(), PendingBattleItemSlot(), 0 }; }
	// The robot style window's ticket slot and chosen style; the player's robot form.
	net::WindowBytes RobotStyle() override
	{
		if (Ruvo_RobotStyle == nullptr) return {};
		return { Ruvo_RobotStyle->TicketSlot, Ruvo_RobotStyle->StyleRow, Ruvo_RobotStyle->StyleColumn };
	}
	std::uint8_t MapStateByte() override { return Player != nullptr ? Player->RobotForm : 0; }
	net::PartnerClassFields PartnerClass() override { return PetClassPlan(); }
	std::string NpcExpCardRequest() override { return PartyNpcExpCardRequest(); }
	std::string ShareCardRequest() override { return PartyShareCardRequest(); }
	std::string SkillTreeRequest() override { return SkillTreeForm != nullptr ? SkillTreeForm->Body : std::string {}; }
	std::string SkillStudyRequest() override { return SkillStudyForm != nullptr ? SkillStudyForm->SendText : std::string {}; }
	std::string NpcSkillStudyRequest() override
	{
		return SkillNpcStudyForm != nullptr ? SkillNpcStudyForm->SendText : std::string {};
	}
	std::uint8_t SkillBook() override { return GuideBookTarget(); }
	std::string BookRequest() override { return GuideBookItemCode(); }
	std::string BeerRequest() override { return BeerFormRequest(); }
	std::string StructChangeInfoRequest() override { return CityCompletionText(); }
	std::string StructChangeRequest() override { return CityBuyText(); }
	net::WindowBytes MagicMap() override
	{
		if (orvel::MagicMap == nullptr) return {};
		return { orvel::MagicMap->Selected, orvel::MagicMap->ItemSlot, orvel::MagicMap->ItemKind };
	}
	net::MagnetFields Magnet() override { return MagnetRequest(); }
	std::int32_t BattleItemSlot() override { return Player != nullptr ? Player->BattleItemSlot : 0; }
	// The implant (23/154): the maid's piece and the bag slot of the implant item.
	std::int32_t MaidChoice() override { return MaidManager != nullptr ? MaidManager->PieceSlot : 0; }
	std::string MaidRequest() override { return MaidManager != nullptr ? MaidManager->Pending : std::string {}; }
	std::string EnterMessageRequest() override { return orvel::EnterMsgForm != nullptr ? orvel::EnterMsgForm->RequestBody : std::string {}; }
	std::uint8_t EquipFormUseSlot() override { return Jarvo_EquipForm2 != nullptr ? Jarvo_EquipForm2->UseSlot : 0; }
	std::string GpsRequest() override { return NewGpsForm != nullptr ? NewGpsForm->PendingTargetCode : std::string {}; }
	std::string GiftExchangeRequest() override { return GiftExchangeRequestBytes(); }
};

SharedHomeItemSendState gSharedHomeItemSendState;

// Kinds 18 to 22 and 24: the claim window's editors are the login's, the partner id the team
// window's, the cage request the partner cages', the army the player's guild, the mission
// fields the mission window's, the event fields the event manager's.
class SharedTalkSendState final : public net::TalkSendState {
public:
	// No message or window sets the social window's partner number and text of 18/1: searched
	// "PartnerNo", "PartnerText", the social window's pages and kind-18 sends; the rename box
	// that sends 18/1 keeps its own text.
	std::int32_t EmotionPartnerNo() override { return 0; }
	std::string EmotionPartnerText() override { return {}; }
	std::int32_t TeamFormPartnerNo() override { return Wenki_TeamForm != nullptr ? Wenki_TeamForm->SendPartnerId : 0; }
	std::string CageRequest() override { return PartyCageRequest(); }
	// The event manager's trigger fields and its waiting flag.
	net::TalkRequest Talk() override
	{
		if (EventManage == nullptr) return {};
		const TEventManage &m = *EventManage;
		return { m.TriggerKind, m.TriggerNpc, m.DoorTriggerKind, m.TriggerDoor, m.TriggerScene, m.Answer };
	}
	std::string AllyArmyName() override { return EventManage != nullptr ? EventManage->PlaceOwnerName : " "; }
	void SetTalkPending() override
	{
		if (EventManage != nullptr) EventManage->WaitingServer = 1;
	}
	std::int32_t NpcCount() override { return EventManage != nullptr ? EventManage->Scene.NpcCount : 0; }
	net::MapNpcEntry NpcAt(std::int32_t index) override
	{
		const TMapNpc *npc = index >= 0 && index <= MaxMapNpcs ? MapNpc.At(index) : nullptr;
		return npc != nullptr ? net::MapNpcEntry { static_cast<std::int32_t>(npc->Id), npc->SceneFlag } : net::MapNpcEntry {};
	}
	std::int32_t PlayerId() override { return login::Player().Id; }
	// The army is the player's guild, by name.
	std::string PlayerArmyName() override { return Player != nullptr ? Player->GuildName : std::string {}; }
	// The player's team, by its leader: the player itself when it leads.
	std::int32_t PlayerTeamId() override
	{
		if (Player == nullptr || Player->TeamState == 0) return 0;
		return static_cast<std::int32_t>(Player->TeamLeaderId != 0 ? Player->TeamLeaderId : Player->Id);
	}
	// Mark 50367's flag number (record offset 258).
	std::int32_t BlessingMarkFlag() override
	{
		return FMark != nullptr && FMark->IndexOfId(50367) != 0 ? FMark->GetMarkRecord(50367).FlagNo : 0;
	}
	bool PlayerHasMarkFlag(std::int32_t flag) override
	{
		return Player != nullptr && flag >= 1 && flag <= 4000 && Player->GetMarkFlag(static_cast<std::uint16_t>(flag)) != 0;
	}
	std::uint8_t InArmy() override { return GuildInArmy(); }
	std::int32_t ArmyLeaderId() override { return GuildArmyLeaderId(); }
	std::string IdPwAccountText() override
	{
		return login::Zello_IdAndPwForm ? login::Zello_IdAndPwForm->IdField->Text : std::string();
	}
	std::string IdPwPasswordText() override
	{
		return login::Zello_IdAndPwForm ? login::Zello_IdAndPwForm->PasswordField->Text : std::string();
	}
	std::string MissionTaskText() override
	{
		return MissionForm != nullptr ? MissionForm->TagEditor->Text : std::string {};
	}
	std::string MissionStepText() override
	{
		return MissionForm != nullptr ? MissionForm->ValueEditor->Text : std::string {};
	}
};

SharedTalkSendState gSharedTalkSendState;

std::uint8_t SystemSwitchByte(std::size_t index)
{
	const TJarvo_SystemForm *system = SystemWindow();
	return system != nullptr ? system->Settings.Switches[index] : 0;
}

// Kinds 28, 32, 33, 36, 37, 40, 44 and 55: each answer from its own window (the hot-key
// bar's record, the emotes, the system switches, the channels, the board editor) or the
// local player; the two with no window say why.
class SharedActionsSendState final : public net::ActionsSendState {
public:
	// No window sends 28/1, so neither study text is ever prepared: searched "StudyBody", "28/1",
	// the skill and skill record windows and the skill study windows (these send 23/146, 23/149).
	std::string SkillStudyBody() override { return {}; }
	std::uint8_t EmoteNo() override { return Jarvo_EmotiomForm != nullptr ? Jarvo_EmotiomForm->ExpressionCode : 0; }
	std::uint8_t PlayerActionNo() override { return Player != nullptr ? Player->ActionCode : 0; }
	std::uint8_t SystemSwitch1() override { return SystemSwitchByte(1); }
	std::uint8_t SystemSwitch2() override { return SystemSwitchByte(2); }
	std::uint8_t SystemSwitch6() override { return SystemSwitchByte(6); }
	std::uint8_t ChannelMask() override
	{
		const TCirva_channelForm *channels = IngameWindows().ChannelForm;
		return channels != nullptr ? channels->ChannelMask : 0;
	}
	std::string BoardEditorText() override
	{
		return Doska_LeaveWordForm != nullptr ? Doska_LeaveWordForm->MessageEdit->Text : std::string {};
	}
	std::int32_t BoardSelectedIndex() override
	{
		return Doska_LeaveWordForm != nullptr ? Doska_LeaveWordForm->MessageList->SelectedLine : -1;
	}
	// The game connection's remote address as the socket sees it.
	std::string PeerAddress() override
	{
		return Form1 != nullptr && Form1->HasConnection() ? Form1->Connection().Socket().RemoteAddress()
		                                                  : std::string {};
	}
	std::string HotKeyBody() override
	{
		const TJarvo_HotKeyForm *bar = HudWindows().HotKeyForm;
		return bar != nullptr ? bar->KeyBody : std::string {};
	}
	std::uint8_t UpgradeSlot() override { return PartyUpgradeSlot(); }
	// The cafe code window is only a registered class: no Part gives it an editor, layout or
	// opener (searched the start-up window list and kind 55's senders), so its text is empty.
	std::string CafeCodeText() override { return {}; }
};

SharedActionsSendState gSharedActionsSendState;

// Kinds 75, 78, 79, 80, 99 and 100: the mall's purchase and gift bodies, its forge slot
// and asked item, the server calculator's and the career window's fields, the points
// purchase, the depot's withdrawal, the tactics bags' request, the share amount and the two
// EXP exchanges, each from its own window.
class SharedMallSendState final : public net::MallSendState {
public:
	std::string CartText() override { return Morla_ShoppingManager != nullptr ? Morla_ShoppingManager->Outgoing : ""; }
	std::uint8_t ForgeSlot() override { return Morla_ShoppingForm != nullptr ? Morla_ShoppingForm->ForgeSlot : 0; }
	std::string GiftText() override { return Wenki_ShoppingGiftForm != nullptr ? Wenki_ShoppingGiftForm->Outgoing : ""; }
	std::uint16_t TryOnItem() override { return Morla_ShoppingForm != nullptr ? Morla_ShoppingForm->PendingItemId : 0; }
	net::CalculatorFields Calculator() override
	{
		const TUlvo_ComputerForm1 *calc = IngameWindows().ComputerForm;
		if (calc == nullptr) return {};
		return { calc->Accumulator, calc->Operand, calc->PendingOperator, calc->Operator };
	}
	net::CareerChoice Career() override
	{
		if (CareerForm == nullptr) return {};
		return { CareerForm->ChosenJob, CareerForm->MirrorSlot, CareerForm->SuitSlot };
	}
	std::string PointsPurchaseText() override
	{
		return EightTwelveForm != nullptr ? EightTwelveForm->PurchaseText : std::string {};
	}
	std::string DepotWithdrawText() override { return StoreDepotWithdrawText(); }
	std::string TacticsBagText() override { return CraftingTacticsBagText(); }
	std::int32_t ToShareAmount() override { return PartyToShareAmount(); }
	net::ExpExchange PartnerExpExchange() override { return PartyExpExchange(); }
	net::ExpExchange RedExpExchange() override { return PartyRedExpExchange(); }
};

SharedMallSendState gSharedMallSendState;

// Kind 94: each answer from its own window: the right-click menu's item slot, the magic
// bottles window, the lottery's bet, the skill views, the security lock's settings and the
// prepared texts below.
class SharedAssortedSendState final : public net::AssortedSendState {
public:
	net::AssortedBytes PetEggPets() override { return orvel::PetEggPets(); }
	// The magic bottles window: the partner slot poured into and the bottle kind.
	net::AssortedBytes MagicBottle() override
	{
		if (MagicBottleForm == nullptr) return {};
		return { MagicBottleForm->TargetPartnerSlot, MagicBottleForm->BottleKind, 0 };
	}
	std::string BottleRefillText() override
	{
		return MagicBottleForm != nullptr ? MagicBottleForm->ReplenishBody : std::string {};
	}
	net::AssortedBytes LuckyStar() override
	{
		if (OrvelLuckyStarBet == nullptr) return {};
		return { OrvelLuckyStarBet->ChosenSign, OrvelLuckyStarBet->ChosenGrade, 0 };
	}
	net::AssortedBytes MagicSpar() override { return CraftingMagicSparFields(); }
	// The forget card's bag slot and the skill's record index.
	net::AssortedBytes SkillTreeView() override
	{
		if (SkillTreeViewForm == nullptr) return {};
		return { SkillTreeViewForm->CardSlot, 0, SkillTreeViewForm->ForgetSkillIndex };
	}
	// The partner's slot, the forget card's bag slot and the skill's record index.
	net::AssortedBytes SkillNpcView() override
	{
		if (SkillNpcViewForm == nullptr) return {};
		return { SkillNpcViewForm->PartnerSlot, SkillNpcViewForm->CardSlot, SkillNpcViewForm->ForgetSkillIndex };
	}
	std::uint8_t PlayerMenuByte() override
	{
		const TPlayerRBForm *menu = IngameWindows().PlayerMenu;
		return menu != nullptr ? menu->ItemSlot : 0;
	}
	// The prepared text of each window that sends one. The test panel's (13) is empty: its
	// window only opens others and drinks bottles (searched 94/13 and the module window's
	// buttons), so nothing prepares a text for it.
	std::string WindowText(net::AssortedSub sub) override
	{
		switch (sub) {
		case net::AssortedSub::MemoryCard: return MemoryCardListText();
		case net::AssortedSub::PetTicket: return PartyTicketText();
		case net::AssortedSub::RidePetExp: return PartyRidePetExpText();
		case net::AssortedSub::TradeLock: return ExchangeLockForm != nullptr ? ExchangeLockForm->SettingsText : "";
		case net::AssortedSub::TableGame: {
			const TSport_CatAndDog *duel = RunningCatAndDog();
			return duel != nullptr ? duel->Outgoing : std::string {};
		}
		case net::AssortedSub::WasherRestore: return CraftingWasherRequest();
		case net::AssortedSub::ForgingTransfer: return CraftingTransferRequest();
		case net::AssortedSub::EquipRestore: return CraftingEquipRestoreRequest();
		case net::AssortedSub::Gift: return GiftForm != nullptr ? GiftForm->RequestBody : std::string {};
		default: return {};
		}
	}
};

SharedAssortedSendState gSharedAssortedSendState;

// Kinds 70, 90, 92 and 93: the castle editor, the mercenary summons, the village's
// request, the town tactics' and the retreat buttons' texts, the village cards, the city's
// requests, the mill and the building shop and sale windows, each from its own owner.
class SharedVillageSendState final : public net::VillageSendState {
public:
	// The castle editor's start request (requested mode, castle map), its window's chosen
	// castle map and its layout request.
	net::CastleEditorBytes CastleEditor() override
	{
		const TCastleEdit *e = WiredCastleEdit();
		return e != nullptr ? net::CastleEditorBytes { e->RequestedMode(), e->Map() } : net::CastleEditorBytes {};
	}
	std::uint8_t CastleEditWindowByte() override { return CastleEditWindowTarget(); }
	std::string CastleText() override
	{
		const TCastleEdit *e = WiredCastleEdit();
		return e != nullptr ? e->Request() : std::string();
	}
	std::string SummonText() override { return SummonMercenaryRequest(); }
	std::string VillageRequest() override
	{
		return WorldVillageManage != nullptr ? WorldVillageManage->OutBody : std::string();
	}
	std::string TacticText() override
	{
		const TownTacticFields *tactic = ShellFightFieldHost().TownTactic();
		return tactic != nullptr ? tactic->TacticText : std::string();
	}
	// 90/33 carries the unit's order the town tactic window prepared (retreat among them).
	std::string RetreatText() override { return TownTacticForm != nullptr ? TownTacticForm->Body : std::string(); }
	net::VillageCard CardInUse() override
	{
		const TDrobi_VillageCardManage *cards = WiredVillageCards();
		if (cards == nullptr) return {};
		return { cards->CardSlot, cards->TargetX, cards->TargetY, cards->TargetOwnerId };
	}
	std::uint8_t ThingSlot() override { return Items().Things().SelectedSlot; }
	std::int32_t PlayerId() override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	std::string StructRequest() override { return CityRequestBody(); }
	std::string StructChangeText() override { return CityChangeText(); }
	net::MillFields Mill() override
	{
		if (MillForm == nullptr) return {};
		return { MillForm->CountEdit->Text, MillForm->Slot };
	}
	std::string ShopText() override { return ShopInfoForm != nullptr ? ShopInfoForm->Body : std::string {}; }
	std::string SaleText() override { return ShopSaleForm != nullptr ? ShopSaleForm->Body : std::string {}; }
};

SharedVillageSendState gSharedVillageSendState;

// Kinds 82, 84 and 95: the boards, their writing and reading windows, the mail window, the
// rankings and the auction's offer and bid.
class SharedBoardSendState final : public net::BoardSendState {
public:
	net::NoticePostFields NoticePost(bool guild) override
	{
		const TSendNoticeForm *form = guild ? OrgSendNoticeForm : SendNoticeForm;
		if (form == nullptr) return {};
		return { form->PostText, form->BoardKind };
	}
	// The board's requested page and kind, and the notice last chosen with its page and date.
	net::NoticeBoardView NoticeBoard(bool guild) override
	{
		const TNoticeBoardForm *board = guild ? static_cast<const TNoticeBoardForm *>(OrgNoticeForm) : NoticeBoardForm;
		net::NoticeBoardView view;
		view.board = guild ? TNoticeBoardForm::kGuildBoard : TNoticeBoardForm::kPublicBoard;
		if (board != nullptr) {
			view.page = board->RequestedPage;
			view.board = board->BoardKind;
			view.noticeId = board->SelectedKey;
			view.category = board->CurrentPage;
			view.time = board->SelectedDate;
		}
		return view;
	}
	std::uint8_t ReadNoticeBoard() override { return ReadNoticeForm != nullptr ? ReadNoticeForm->BoardKind : 0; }
	std::string PosterName(bool guild) override
	{
		const TReadNoticeForm *form = guild ? OrgReadNoticeForm : ReadNoticeForm;
		return form != nullptr ? form->ReplyName : std::string {};
	}
	std::int32_t PlayerId() override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	std::string NoticeMailText() override
	{
		return Jarvo_SendMailForm != nullptr ? Jarvo_SendMailForm->SentText : std::string {};
	}
	net::RankingPage Ranking() override
	{
		if (Ruvo_Top100Form == nullptr) return {};
		return { Ruvo_Top100Form->Board, Ruvo_Top100Form->Page };
	}
	// The selected slot, the bag slot picked in the sell window and its price text.
	net::AuctionOfferFields AuctionOffer() override
	{
		if (AuctionManage == nullptr || AuctionManage->SellForm == nullptr) return {};
		return { AuctionManage->SelectedSlot, AuctionManage->OfferBagSlot, AuctionManage->SellForm->PriceEditor->Text };
	}
	// The selected slot, the bid text and the item the bid window was opened for.
	net::AuctionBidFields AuctionBid() override
	{
		if (AuctionManage == nullptr || AuctionManage->BidForm == nullptr) return {};
		const TRuvo_AucInlet *slot = AuctionManage->Slot(AuctionManage->SelectedSlot);
		if (slot == nullptr) return {};
		return { AuctionManage->SelectedSlot, AuctionManage->BidForm->BidEditor->Text, slot->BidItemId, slot->Price };
	}
};

SharedBoardSendState gSharedBoardSendState;

} // namespace

void InstallSharedSendStates(net::TFConnect &connect)
{
	connect.Sources().password = &gSharedPasswordSendState;
	connect.Sources().homeItem = &gSharedHomeItemSendState;
	connect.Sources().talk = &gSharedTalkSendState;
	connect.Sources().actions = &gSharedActionsSendState;
	connect.Sources().mall = &gSharedMallSendState;
	connect.Sources().assorted = &gSharedAssortedSendState;
	connect.Sources().village = &gSharedVillageSendState;
	connect.Sources().board = &gSharedBoardSendState;
	InstallItemServiceSendState(connect);
}

} // namespace orvel
