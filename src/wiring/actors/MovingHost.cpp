// Moving and acting on the map in the running client.
#include "actors/MovingHost.h"
#include "features/social/Brelo_ICQList.h"
#include "features/travel/Elko_Vehicles.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/sceneevents/EventSteps.h"

#include <memory>
#include <optional>
#include <utility>
#include <string>

#include "actors/CharacterTalkFigure.h"
#include "actors/Fivra_TrafficManage.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/TFightManage.h"
#include "features/travel/Fivra_PetStatusForm.h"
#include "features/travel/Fivra_StarSystem.h"
#include "gfx/Kilpa_texmgr.h"
#include "actors/MovingHost.h"
#include "features/housing/HousingFrame.h"
#include "features/party/PartnerMenus.h"
#include "features/social/Jarvo_Marrage.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "features/social/MarryForms.h"
#include "features/social/SocialSteps.h"
#include "features/party/TeamManage.h"
#include "features/party/TeamWindow.h"
#include "features/skills/TBrManage.h"
#include "features/skills/Zello_SkillForm.h"
#include "hud/ChatShell.h"
#include "hud/HudWindows.h"
#include "hud/IngameWindows.h"
#include "hud/Jarvo_HotKeyForm.h"
#include "hud/Jarvo_MainStatus.h"
#include "hud/PlayerMenus.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Send_Marriage.h"
#include "net/Kestu_Connect_Send_Partner.h"
#include "rules/MallAndCouple.h"
#include "rules/PlayerSmallHandlers.h"
#include "wiring/features/travel/TravelWindows.h"
#include "world/Zello_CampManage.h"
#include "rules/RulesLinks.h"
#include "shell/CharacterStart.h"
#include "shell/FrameEffects.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/Managers.h"
#include "shell/ShellHelpers.h"
#include "shell/MovingShell.h"
#include "shell/ShellStoreWindows.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "shell/WorldScene.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/features/guild/CastleAnswers.h"
#include "wiring/features/guild/GuildAnswers.h"
#include "features/village/Yorva_Village.h"
#include "wiring/features/village/VillageWiring.h"
#include "tools/Brelo_Question.h"
#include "minigames/Conundrum.h"

namespace orvel {

namespace {

HeldObject<Fivra_TTrafficManage> *gHeldTraffic = nullptr;

// The moving host: the event manager's answers through the world links;
// the pet and quiz windows by their visibility; the bag from the item model, whose
// "Deployed" byte is the vehicle mark; the content flags of start-up.
class ShellMovingHost final : public MovingHost {
public:
	bool EventBusy() const override { return EventBusyNow(); }
	// The house walk follows the furniture manager's path, the city walk the building
	// manager's.
	bool PlanHouseOrCityRoute(THuman &h, bool house) override
	{
		std::vector<GridPoint> path;
		if (house) {
			// Each player walks the floor of its own house area.
			const auto *walker = dynamic_cast<const TBasePlayer *>(&h);
			const std::uint8_t floor = walker != nullptr ? walker->HouseArea : 0;
			for (const GridPixel &p :
			    HousePath(h.MapX, h.MapY, h.WalkTargetX, h.WalkTargetY, MapView().X, MapView().Y, floor))
				path.push_back({ p.X, p.Y });
		} else {
			path = CityWalkPath(h.MapX, h.MapY, h.WalkTargetX, h.WalkTargetY);
		}
		h.RouteLength = static_cast<std::int32_t>(path.size());
		h.RouteIndex = 0;
		for (std::size_t i = 0; i < path.size(); ++i)
			h.RouteAt(i + 1) = { path[i].X, path[i].Y };
		return !path.empty();
	}
	bool CityAcceptsStandAt(std::int32_t x, std::int32_t y) const override
	{
		const TStructManage *city = WiredCity();
		return city != nullptr && city->AcceptsStandAt(x, y);
	}
	void HideWalkArrow() override { ClickArrow.Active = 0; }
	// The event manager's talking NPC comes with the events.
	std::int32_t TalkNpcNumber() const override { return EventManage != nullptr ? static_cast<std::int32_t>(EventManage->TalkNpc) : 0; }
	void ClickNpc(TMapNpc &) override { EventClickNpc(); }
	bool PetChoiceShown() const override
	{
		return Windows().Visible("Ruvo_PetChoseForm") || Windows().Visible("Ruvo_PetClsMenu");
	}
	bool QuizShown() const override { return QuizWindowShown(); }
	std::uint8_t StarSkyMode() const override
	{
		return StarSkyPhase();
	}
	// The low, middle and high content flags are expansion flags 4 to 6 of the sprite file.
	bool ContentFlag(int level) const override
	{
		return level >= 1 && level <= 3 && ExpansionFlags[static_cast<std::size_t>(level + 2)] != 0;
	}
	const char *ExpansionTitle(int level) const override
	{
		static constexpr const char *kTitles[] = { "First", "Second", "Third" };
		return level >= 1 && level <= 3 ? kTitles[level - 1] : "";
	}
	// The menus store the picked interaction as the main window's mouse mode.
	std::uint8_t PendingPlayerAction() const override { return MouseMode; }
	bool InCityWar() const override { return CastlePlayerInCityWar(); }
	// The hot-key bar applies only while it holds a pending item or skill.
	bool HotKeyPending() const override
	{
		const TJarvo_HotKeyForm *bar = HudWindows().HotKeyForm;
		return bar != nullptr && bar->PendingKind != HotKeyKind::Empty;
	}
	void HotKeyToSelf() override
	{
		if (HotKeyPending()) HudWindows().HotKeyForm->ApplyPendingToSelf();
	}
	void HotKeyToTarget(THuman &) override
	{
		if (HotKeyPending()) HudWindows().HotKeyForm->ApplyPendingToTarget();
	}
	// The battle manager's requests each act only with their own pending action.
	void OfferNpcBattle(THuman &) override
	{
		if (FightManage == nullptr) return;
		FightManage->ApplyNpcFight();
		FightManage->ApplyJoinNpcBattle();
	}
	void OfferPartnerFight(THuman &) override
	{
		if (FightManage != nullptr) FightManage->ApplyPartnerFight();
	}
	void OfferSiegeMarker(THuman &) override
	{
		if (FightManage == nullptr) return;
		FightManage->ApplyJoinBattle();
		FightManage->ApplySpectate();
	}
	// The right-click menu opens at the press kept by the mouse state.
	void OpenTargetMenu(std::uint32_t id, std::uint8_t kind) override
	{
		TPlayerRBForm *menu = IngameWindows().PlayerMenu;
		if (menu == nullptr || Form1 == nullptr || !Form1->MouseInfo) return;
		menu->OpenFor(static_cast<std::int32_t>(id), kind, Form1->MouseInfo->X, Form1->MouseInfo->Y);
	}
	void DropMouseClick() override
	{
		if (fMouse != nullptr) fMouse->Pressed = 0;
	}
	// The story box shows the partner; the first greeting asks "Captain?".
	void GreetPartner(THuman &partner, bool greet) override
	{
		TJarvo_TalkMsgFormPlus *box = TalkBoxes().Story;
		if (box == nullptr) return;
		TCharacterTalkFigure speaker;
		speaker.Take(partner);
		box->SetSpeaker(&speaker, true, true);
		if (greet) box->ShowText("Captain?", 1500, false, false);
	}
	bool SkillPending() const override { return Zello_SkillForm != nullptr && Zello_SkillForm->SkillTargetPending(); }
	void UseSkillOn(std::uint8_t kind, std::uint32_t id, std::uint32_t ownerId) override
	{
		if (Zello_SkillForm != nullptr) Zello_SkillForm->UseSkillOnTarget(kind, id, ownerId);
	}
	void CancelSkillTarget() override
	{
		if (Zello_SkillForm != nullptr) Zello_SkillForm->DropPendingSkillTarget();
	}
	std::uint8_t BattleRoyaleState() const override { return BrManage != nullptr ? BrManage->Active : 0; }
	BagVehicle BagSlot(std::int32_t slot) const override
	{
		if (slot < 1 || slot > 50) return {};
		const TThing &thing = Items().Lists().Bag(slot);
		return { thing.ItemId, thing.Deployed, Items().Lists().SlotState(slot).InTransport, thing.AttrB };
	}
	void SetBagVehicleMark(std::int32_t slot, std::uint8_t mark) override
	{
		// The icon's mark lives in the bag's slot states, which the window's cells mirror.
		if (slot < 1 || slot > 50) return;
		Items().Lists().Bag(slot).Deployed = mark;
		Items().Lists().SlotState(slot).InTransport = mark;
	}
	void SetBagVehicleMarkOf(std::int32_t slot, bool icon, std::uint8_t mark) override
	{
		if (slot < 1 || slot > 50) return;
		if (icon)
			Items().Lists().SlotState(slot).InTransport = mark;
		else
			Items().Lists().Bag(slot).Deployed = mark;
	}
	void HideEquipWindow() override { Windows().Hide("Jarvo_EquipForm2"); }
	void EndFishingIcon(std::uint8_t slot) override
	{
		if (const auto &state = Links().workIconState; state && state(slot) == 9) Links().setWorkIcon(slot, 0);
	}
	void EndCouplePose() override { PlayerMall().EndCouplePose(); }
	// The three trade offers go to the trade managers, armed by the pointer's action; the
	// duel, join and watch offers to the battle manager, each checking the pending action.
	void OfferPlayerClick(PlayerClickOffer offer, THuman &player) override
	{
		// The game-master actions on the clicked player, each when armed.
		const auto playerId = static_cast<std::int32_t>(player.Id);
		if (offer == PlayerClickOffer::GmAction1) GmAskQuestionAction(playerId);
		if (offer == PlayerClickOffer::GmAction2) GmMuteAction(playerId);
		if (offer == PlayerClickOffer::GmAction3) GmUnmuteAction(playerId);
		if (offer == PlayerClickOffer::BlacklistName) return SocialPickBlacklistName(player.Name);
		if (offer == PlayerClickOffer::GuildInvite || offer == PlayerClickOffer::AllianceInvite)
			GuildPlayerClick(offer == PlayerClickOffer::AllianceInvite);
		if (offer == PlayerClickOffer::Trade || offer == PlayerClickOffer::PartnerTrade
		    || offer == PlayerClickOffer::UtensilTrade)
			StoreTradeClick(static_cast<int>(offer));
		if (Hobra_TeamManage != nullptr && offer == PlayerClickOffer::AskToJoinTeam) Hobra_TeamManage->ApplyToJoin();
		if (Brelo_ICQList != nullptr && offer == PlayerClickOffer::AddFriend) Brelo_ICQList->AddFriendFromMenu();
		if (Hobra_TeamManage != nullptr && offer == PlayerClickOffer::InviteToTeam) Hobra_TeamManage->InviteToTeam();
		if (FightManage == nullptr) return;
		if (offer == PlayerClickOffer::Duel) FightManage->ApplyPK();
		if (offer == PlayerClickOffer::JoinBattle) FightManage->ApplyJoinBattle();
		if (offer == PlayerClickOffer::WatchBattle) FightManage->ApplySpectate();
	}
	// The control's battle hold flag, set from a battle's entry until its transition covers the screen.
	bool BattleEntryHeld() const override { return FCtrl != nullptr && FCtrl->BattleSceneFlag != 0; }
	void ChallengeClickedPlayer() override
	{
		if (FightManage != nullptr) FightManage->ChallengeClickedPlayer();
	}
	void SetWhisperTarget(std::uint32_t id) override { ChatSetWhisperTarget(static_cast<std::int32_t>(id)); }
	bool OwnGuildHoldsNpc13059() const override { return orvel::OwnGuildHoldsNpc13059(); }
	// Left as empty answers until their owners land: the event manager's route, stay, reply
	// and talk answers and its city-area byte; the battle royale's state; the skill window's
	// use, the teleport window, the camp manager's house opening, the
	// friend offer and the hot-key
	// application to a player; the equipment window's parking, the status bar's vehicle icon,
	// the ride-pet order and the furniture and building planners.
	// ---- The event manager, the city, the guilds and the battle royale, as with none of them.
	bool EventWaitingReply() const override { return EventManage != nullptr && EventManage->WaitingServer != 0; }
	std::uint8_t NpcRouteMode() const override { return EventManage != nullptr ? EventManage->RouteActive : 0; }
	// The route an event result set the NPC walking: its walker record and the route's points.
	NpcEventRoute EventRouteOf(std::int32_t slot) const override
	{
		if (EventManage == nullptr || slot < 1 || slot > 100) return {};
		const std::int32_t entry = EventManage->FindWalker(static_cast<std::uint16_t>(slot));
		const TRole *role = EventManage->Scene.Role(slot);
		if (entry == 0 || role == nullptr) return {};
		const TEventWalker &w = EventManage->Walkers[static_cast<std::size_t>(entry)];
		if (w.Route < 0 || w.Route > 10) return {};
		const TRoleRoute &route = role->Routes[static_cast<std::size_t>(w.Route)];
		NpcEventRoute out { entry, w.Step, {} };
		for (std::size_t p = 1; p <= std::min<std::size_t>(route.Count, 10); ++p)
			out.Points.push_back({ route.Points[p].X, route.Points[p].Y });
		return out;
	}
	void SetEventRouteStep(std::int32_t entry, std::int32_t step) override
	{
		if (EventManage != nullptr && entry >= 1 && entry <= 10) EventManage->Walkers[static_cast<std::size_t>(entry)].Step = step;
	}
	// The stay flags are taken as the role's two state flags; a scene file always sets one
	// of them, so no scene NPC marks or frees its cells. Nothing in the scene file says which
	// bytes the stay flags are.
	bool NpcStays(std::int32_t slot) const override
	{
		const TRole *role = EventManage != nullptr ? EventManage->Scene.Role(slot) : nullptr;
		return role != nullptr && (role->StateA != 0 || role->StateB != 0);
	}
	// Nothing to drop: no action is kept per map-NPC slot (searched the event manager, its
	// scene records and walkers, and the event-end replay, which keeps only the route walk's
	// one talk NPC that the server names and the event end replays).
	void DropPendingNpcAction(std::int32_t) override { }
	void ShowTransportWindow(std::uint8_t kind) override
	{
		if (Elko_TransmiForm == nullptr) return;
		Elko_TransmiForm->Kind = kind;
		Elko_TransmiForm->Show();
	}
	// The riding menu keeps the slot; the dialogue box asks with the partner as speaker and
	// its OK is the menu's own confirmation (15/4); Cancel only closes the box.
	void AskToRide(std::uint8_t slot, THuman &partner) override
	{
		TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
		if (Hobra_RidingMenu == nullptr || box == nullptr) return;
		Hobra_RidingMenu->PartnerSlot = slot;
		TCharacterTalkFigure speaker;
		speaker.Take(partner);
		box->SetSpeaker(&speaker, true, true);
		box->ShowMessage("Want to ride?", false, [] {
			if (Hobra_RidingMenu != nullptr) Hobra_RidingMenu->FirstClick();
		}, [] {});
	}
	void OpenCampHouse(std::int32_t OwnerId, std::uint16_t ItemId) override
	{
		if (CampManage == nullptr) return;
		CampManage->RequestEnter(OwnerId, ItemId);
		if (EventManage != nullptr) EventManage->WaitingServer = 1;
	}
	// Leaving the water: the equipment window's 15/10 puts the vehicle of the slot away.
	void CollectParkedVehicle(std::int32_t slot) override
	{
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->DeployOversizedItem(slot);
	}
	void SetVehicleStatusIcon(std::uint16_t picture) override
	{
		TJarvo_MainStatus *bar = IngameWindows().MainStatus;
		TJarvo_CachePicDB *cache = GetPicCache();
		if (bar != nullptr) bar->VehicleIcon = cache != nullptr ? cache->GetPicIndex(std::to_string(picture)) : -1;
	}
	// The pet status window is pointed at the ridden partner and given order 0.
	void OrderRidePetOff() override { OrderRiddenPetOff(); }
};

ShellMovingHost gShellMovingHost;

// Kind 15: the vehicle answers are the vehicle manager's, the player's partner slot is the
// partner it rides (the riding-pet release) and the ids are its partners'; the team window
// and the riding menu give their send fields, and the star-sky scene its chosen star.
class MovingPartnerSendState final : public net::PartnerSendState {
public:
	std::uint8_t TeamFormPartnerSlot() override { return Wenki_TeamForm != nullptr ? Wenki_TeamForm->SendPartnerSlot : 0; }
	std::string TeamFormPartnerName() override
	{
		return Wenki_TeamForm != nullptr ? Wenki_TeamForm->RenameText : std::string {};
	}
	std::uint8_t RidingMenuPartnerSlot() override { return Hobra_RidingMenu != nullptr ? Hobra_RidingMenu->PartnerSlot : 0; }
	std::uint8_t PlayerPartnerSlot() override { return Player != nullptr ? Player->RiddenPartnerSlot() : 0; }
	std::int32_t PartnerId(std::uint8_t slot) override
	{
		if (Player == nullptr || slot >= TBasePlayer::PartnerSlotCount || !Player->PartnerSlot[slot]) return 0;
		return static_cast<std::int32_t>(Player->PartnerSlot[slot]->Id);
	}
	std::uint8_t CurrentVehicleSlot() override { return TrafficManage != nullptr ? TrafficManage->ChosenVehicle : 0; }
	net::VehicleFields Vehicle(std::uint8_t slot) override
	{
		if (TrafficManage == nullptr || slot > MaxParkedVehicles) return {};
		const Fivra_TTrafficTool &v = TrafficManage->VehicleAt(slot);
		return { v.VehicleBagSlot, static_cast<std::int32_t>(v.Id) };
	}
	std::uint8_t VehicleRequestSlot() override { return TrafficManage != nullptr ? TrafficManage->PendingBagSlot : 0; }
	std::uint16_t VehicleRequestItem() override { return TrafficManage != nullptr ? TrafficManage->PendingItemId : 0; }
	std::int32_t VehicleRequestId() override { return TrafficManage != nullptr ? TrafficManage->BrokenOwnerId : 0; }
	net::StarSkyChoice StarSky() override
	{
		return StarSystem != nullptr ? net::StarSkyChoice { StarSystem->RequestedStar, StarSystem->RequestArg } : net::StarSkyChoice {};
	}
	// The partner order laid by the local player while it goes out.
	std::string InnRequestText() override { return PlayerSmall().PartnerOrderText; }
};

MovingPartnerSendState gMovingPartnerSendState;

// Kind 45: the picker's proposal, the spouse id, the wedding and divorce windows' figures,
// the cash gift's body, the event input and the mail writing window.
class MovingMarriageSendState final : public net::MarriageSendState {
public:
	std::optional<std::int32_t> TakeProposalTarget() override
	{
		return MarrySubForm != nullptr ? std::exchange(MarrySubForm->PendingProposal, std::nullopt) : std::nullopt;
	}
	std::int32_t MarryToken() override { return Player != nullptr ? Player->MarryToken : 0; }
	std::int32_t PlayerId() override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	net::CouplePair WeddingPair() override
	{
		if (MarryApplication == nullptr) return {};
		return { static_cast<std::int32_t>(MarryApplication->OwnFigure->Id),
			static_cast<std::int32_t>(MarryApplication->PartnerFigure->Id) };
	}
	net::CouplePair DivorcePair() override
	{
		if (MarryDivorce == nullptr) return {};
		return { static_cast<std::int32_t>(MarryDivorce->OwnFigure->Id), static_cast<std::int32_t>(MarryDivorce->SpouseFigure->Id) };
	}
	net::CashGiftFields CashGift() override
	{
		if (Jarvo_CashGiftForm == nullptr) return {};
		return { Jarvo_CashGiftForm->GiftRecipient, Jarvo_CashGiftForm->GiftAmount };
	}
	std::string EventInputText() override { return orvel::EventInputText(); }
	net::SpouseMailFields SpouseMail() override
	{
		if (Jarvo_SendMailForm == nullptr) return {};
		return { Jarvo_SendMailForm->RecipientName, Jarvo_SendMailForm->SentText };
	}
};

MovingMarriageSendState gMovingMarriageSendState;

} // namespace

void MakeTrafficManage(ManagerSet &managers)
{
	auto held
	    = std::make_unique<HeldObject<Fivra_TTrafficManage>>(std::make_unique<Fivra_TTrafficManage>(), &TrafficManage);
	gHeldTraffic = held.get();
	managers.Adopt("Fivra_TTrafficManage", std::move(held));
}

void RenewTrafficManage()
{
	if (TrafficManage != nullptr && gHeldTraffic != nullptr && gHeldTraffic->Get() == TrafficManage)
		gHeldTraffic->Replace(std::make_unique<Fivra_TTrafficManage>());
}

void InstallMovingHost(bool on) { SetMovingHost(on ? &gShellMovingHost : nullptr); }

void InstallMovingSendStates(net::TFConnect &connect)
{
	connect.Sources().partner = &gMovingPartnerSendState;
	connect.Sources().marriage = &gMovingMarriageSendState;
}

} // namespace orvel
