// The world villages' host in the running client (composition root): the local player, the
// notice and dialogue boxes, the send builder and the battle manager's request, the tables;
// the world village manager's factory, its kind-90 routes and the map and panel windows.
#include <memory>

#include "actors/CharacterTalkFigure.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "battle/TFightManage.h"
#include "data/DataTables.h"
#include "data/TFBuilding.h"
#include "data/TFNpc.h"
#include "features/village/Drobi_VillageCardManage.h"
#include "features/village/SearchVillageForm.h"
#include "features/village/VillageSteps.h"
#include "features/village/WorldVillageHost.h"
#include "features/village/Yorva_CityWindows.h"
#include "features/village/Yorva_StrategicMap.h"
#include "features/village/Yorva_VillageInfo.h"
#include "features/village/Yorva_WorldVillage.h"
#include "features/guild/Hobra_Organ.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "hud/ChatShell.h"
#include "hud/HudShell.h"
#include "items/Kestu_ThingLists.h"
#include "minigames/TSportManage.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "net/ReceiveRegistry.h"
#include "platform/Clock.h"
#include "shell/InputGates.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Game.h"
#include "shell/Managers.h"
#include "sound/Pulvi_sound.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "shell/WindowDirectory.h"
#include "ui/WindowRegistry.h"
#include "wiring/features/guild/GuildAnswers.h"
#include "features/housing/TFurMailForms.h"
#include "wiring/features/village/VillageWiring.h"

namespace orvel {

namespace {

// Answers the world villages' questions about the running client and carries out their requests.
// One static host object looks up the global player, guild, troop, card and building objects when
// called, and mostly answers 0, empty or false while one is null. The village manager is created
// through a factory; its wrapper publishes it in two global pointers and withdraws them on
// destruction. Incoming messages and the map window reach the manager through a lookup that first
// hands it the current city and map window, so those links are renewed on use. A message that
// finds no manager is dropped.
TWorldVillageManage *gVillages = nullptr;

// A village marker, or with Base an NPC base, as the card sees its target.
CardTarget CardTargetOf(const TWorldVillageManage &W, bool Base, int Index)
{
	// May be null while no map window exists; the target is then still filled in, but counts as
	// unmarked.
	const TVillageStrategicMap *map = VillageStrategicMap;
	if (Base) {
		// Bases are numbered from 1 to kNpcBases inclusive. Index 0 or kNpcBases + 1 gives an
		// empty target instead of reading outside the array.
		if (Index < 1 || Index > kNpcBases) return {};
		const rNpcBaseRec &b = W.NpcBases[static_cast<std::size_t>(Index)];
		const bool marked = map != nullptr && map->NpcBaseMarkers[static_cast<std::size_t>(Index)].Marked != 0;
		// An NPC base has no owning player, so its owner id is 0. The name is the NPC's name with
		// "Base" appended, or empty while the NPC table is not loaded.
		return { 0, FNpc != nullptr ? FNpc->GetNpcName(BaseNpcId(b.NpcSlot())) + "Base" : std::string(), b.X(), b.Y(), marked };
	}
	if (!TWorldVillageManage::IsValidVillage(Index)) return {};
	const std::size_t v = static_cast<std::size_t>(Index);
	const bool marked = map != nullptr && map->VillageMarkers[v].Marked != 0;
	return { W.Villages[v].OwnerId, W.OwnerNames[v], W.Villages[v].X, W.Villages[v].Y, marked };
}

class WiredWorldVillageHost final : public WorldVillageHost {
public:
	// Every player answer falls back to 0 or an empty string while there is no local player, so
	// callers need no check of their own.
	std::int32_t PlayerId() const override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	std::string PlayerName() const override { return Player != nullptr ? Player->Name : std::string(); }
	std::uint16_t PlayerMap() const override { return Player != nullptr ? Player->MapNo : 0; }
	bool PlayerInBattle() const override { return InPlayerBattle(); }
	std::uint32_t PlayerGuildId() const override { return Player != nullptr ? Player->GuildId : 0; }
	bool InGuild() const override { return Hobra_OrganManage != nullptr && !Hobra_OrganManage->GuildName.empty(); }
	bool GuildMember(std::int32_t PlayerId) const override
	{
		return Hobra_OrganManage != nullptr && Hobra_OrganManage->FindMember(PlayerId) != 0;
	}
	bool DrawGuildEmblem(std::uint32_t GuildId, std::int32_t X, std::int32_t Y) override
	{
		// A negative index means the guild manager does not list this guild. False then tells the
		// caller that nothing was drawn.
		if (WiredGuildManager().IndexOfGuild(static_cast<std::int32_t>(GuildId)) < 0) return false;
		DrawGuildEmblemOf(static_cast<std::int32_t>(GuildId), X, Y);
		return true;
	}
	bool GuildEmblemsShown() const override { return orvel::GuildEmblemsShown(); }
	bool EmblemCoveringBoxShown() const override
	{
		static const WindowRef talk24 { "Jarvo_TalkMsgFormPlus24" }, talk { "Wenki_TalkMsgFormPlus" },
		    talk21 { "Wenki_TalkMsgFormPlus_2_1" };
		return talk24.Visible() || talk.Visible() || talk21.Visible();
	}
	void DrawMarkFigure(std::int32_t X, std::int32_t Y) override
	{
		constexpr std::int32_t kMarkFigureAction = 9000;
		// Built on the first draw and kept, because the motion and frame fields passed to Draw
		// below live in the figure; a new one per call would start from its initial frame each
		// time.
		if (!markFigure_) markFigure_ = std::make_unique<THuman>(-2);
		THuman &f = *markFigure_;
		f.ScreenX = X;
		f.ScreenY = Y;
		if (Trole_show *show = RoleShowForPicNo(kMarkFigureAction, "008"))
			show->Draw(kMarkFigureAction, f.Motion, f.FrameCount, f.FrameNo, f, 0, 255, 1, 255, 0, false, 0, 0);
	}
	std::uint16_t ServerGroupNo() const override { return CurrentServerNumber; }
	bool MinigameRunning() const override { return SportGameNo() != 0; }
	void Notice(std::string_view Text, std::int32_t Ms) override { ShowNoticeText(Text, Ms); }
	void Notice2(std::string_view Text, std::int32_t Ms) override
	{
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MidNotice) box->ShowText(Text, Ms, false, false);
	}
	void ChatLine(std::string_view Text) override { HudAddSystemLine(Text, 0); }
	void Ask(std::string_view Text, std::function<void()> OnOk, std::function<void()> OnCancel) override
	{
		// Uses a different box from AskLaunch, so the two questions keep separate texts and
		// handlers.
		AskInCityBox(kStrategyDialog, Text, std::move(OnOk), std::move(OnCancel));
	}
	void AskLaunch(std::string_view Text, std::function<void()> OnOk) override
	{
		// No cancel handler is passed: refusing a launch reports nothing back to the caller.
		AskInCityBox(kSecondDialogue, Text, std::move(OnOk), nullptr);
	}
	// The base's NPC speaks the demand: a figure made that NPC.
	void ShowRansom(std::uint16_t NpcId, std::string_view Text, std::function<void()> OnPay,
	    std::function<void()> OnRefuse) override
	{
		TJarvo_TalkMsgFormPlus *box = &NamedTalkBox(kRansomDialog);
		THuman npc(-2);
		// The id must be non-zero and present in the NPC table before the figure takes it.
		// Otherwise the speaker stays the plain figure built above, and the demand is still shown.
		if (NpcId != 0 && FNpc != nullptr && FNpc->IndexOfId(NpcId) != 0) npc.SetNpc(NpcId);
		TCharacterTalkFigure speaker;
		speaker.Take(npc);
		box->SetSpeaker(&speaker, true, true);
		box->ShowMessage(Text, false, std::move(OnPay), std::move(OnRefuse));
		SetTalkButtonPicture(box->OkButton, "Icon_PayOK");
		SetTalkButtonPicture(box->CancelButton, "Icon_Refuse");
	}
	void HideRansom() override
	{
		if (TJarvo_TalkMsgFormPlus &box = NamedTalkBox(kRansomDialog); box.Visible) box.Hide();
	}
	void PlaySound(std::string_view File) override { PlaySoundEffect(File); }
	void Send(std::uint8_t Kind, std::uint8_t Sub, std::int32_t Param) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(Kind, Sub, Param);
	}
	void RequestBattle(std::uint8_t Kind, std::int32_t TargetId, std::uint16_t Count) override
	{
		// Both objects are checked before anything is written, so no target is left behind on the
		// battle manager when no request can be sent.
		if (FightManage == nullptr || net::FConnect == nullptr) return;
		// The message call below carries only the parameter 0, so kind, target and count are
		// stored on the battle manager first; sending earlier would leave the previous request's
		// values in place.
		FightManage->ApplyKind = Kind;
		FightManage->ApplyTargetId = TargetId;
		FightManage->ApplyTargetNo = Count;
		net::FConnect->SendMessage(11, 2, 0);
	}
	std::string NpcName(std::uint16_t Id) const override { return FNpc != nullptr ? FNpc->GetNpcName(Id) : std::string(); }
	std::string BuildingName(std::uint16_t Id) const override
	{
		return FBuilding != nullptr ? FBuilding->GetBuildingRecord(Id).Name : std::string();
	}
	// The guild manager's alliance list, while it holds an alliance (its id and the own guild).
	std::uint32_t AllianceGuildId(int Entry) const override
	{
		const THobra_OrganManage *g = Hobra_OrganManage;
		if (g == nullptr || g->OwnAlliance.AllianceId == 0 || g->OwnAlliance.GuildId == 0) return 0;
		// Entry counts from 1 while the list counts from 0: with three allies, entry 1 reads
		// element 0, entry 3 reads element 2, and entries 0 and 4 answer 0.
		if (Entry < 1 || Entry > static_cast<int>(g->AllyList.size())) return 0;
		const auto &entry = g->AllyList[static_cast<std::size_t>(Entry - 1)];
		return entry != nullptr ? entry->GuildId : 0;
	}
	std::uint16_t BagItem(int Slot) const override
	{
		// Bag slots run from 1 to kBagSlots; any other number answers 0, the same as no item.
		return Slot >= 1 && Slot <= TPlayerItems::kBagSlots ? Items().Lists().Bag(Slot).ItemId : 0;
	}
	std::vector<TroopRow> ChosenTroops() const override
	{
		std::vector<TroopRow> rows;
		if (SendSoldierMenu != nullptr)
			for (const auto &[id, count] : SendSoldierMenu->ChosenTroops())
				rows.push_back({ id, count });
		return rows;
	}
	bool HasManifesto() const override { return SendSoldierMenu != nullptr && SendSoldierMenu->HasManifesto(); }
	void ShowTroopMenu(std::optional<std::uint8_t> OrderKind, bool NpcBaseTarget) override
	{
		if (SendSoldierMenu == nullptr) return;
		// Without a value the menu keeps the order kind from its previous use; the target flag
		// below is overwritten on every call.
		if (OrderKind) SendSoldierMenu->OrderKind = *OrderKind;
		SendSoldierMenu->NpcBaseTarget = NpcBaseTarget ? 1 : 0;
		SendSoldierMenu->Show();
	}
	void HideTroopMenu() override
	{
		if (SendSoldierMenu != nullptr) SendSoldierMenu->Hide();
	}
	bool TroopMenuShown() const override { return SendSoldierMenu != nullptr && SendSoldierMenu->Visible; }
	bool GoPersonally() const override { return SendSoldierMenu != nullptr && SendSoldierMenu->GoPersonally != 0; }
	std::int32_t TotalTroops() const override { return SendSoldierMenu != nullptr ? SendSoldierMenu->TotalTroops : 0; }
	void WriteMailTo(std::string_view name) override { WriteFurnitureMailTo(name); }
	void WhisperTo(std::int32_t PlayerId) override { ChatSetWhisperTarget(PlayerId); }
	void SetMailRecipient(std::int32_t PlayerId) override
	{
		if (Jarvo_SendMailForm != nullptr) Jarvo_SendMailForm->TargetId = PlayerId;
	}
	void ToggleSearch() override
	{
		if (SearchVillageForm != nullptr) SearchVillageForm->Toggle();
	}
	void CityFounded() override
	{
		// The info window takes over the building slot from the change window before it is shown,
		// so it opens on the same building.
		if (StructChgInfo != nullptr && StructChgForm != nullptr) StructChgInfo->Building = StructChgForm->Building;
		if (StructProduceForm != nullptr) StructProduceForm->Hide();
		if (StructChgForm != nullptr) StructChgForm->Hide();
		if (StructChgInfo != nullptr) StructChgInfo->Show();
	}
	void PointBuildingWindowsAt(std::uint16_t Slot) override
	{
		if (SelectedStructForm != nullptr) {
			SelectedStructForm->SelectedSlot = Slot;
			SelectedStructForm->DecideButtons();
		}
		// The cast gives both pointers one base type, which the braced list needs. Either window
		// may be missing and is then skipped.
		for (TStructChgForm *w : { static_cast<TStructChgForm *>(StructChgInfo), StructChgForm })
			if (w != nullptr) {
				w->Building = Slot;
				w->Action = 6;
			}
	}
	void ToggleBlueprint() override { ToggleBluePrintWindow(); }
	bool CardInUse() const override { return WiredVillageCards() != nullptr && WiredVillageCards()->Waiting(); }
	std::uint8_t CardKind() const override
	{
		return WiredVillageCards() != nullptr ? static_cast<std::uint8_t>(WiredVillageCards()->Kind()) : 0;
	}
	std::string CardName() const override
	{
		return WiredVillageCards() != nullptr ? WiredVillageCards()->CardName() : std::string();
	}
	void UseCardOn(bool Base, int Index) override
	{
		TDrobi_VillageCardManage *cards = WiredVillageCards();
		// The target is a snapshot of owner, name, place and mark at this moment. A bad index
		// still reaches the card manager, as an empty target.
		if (cards != nullptr && gVillages != nullptr) cards->TargetChosen(CardTargetOf(*gVillages, Base, Index));
	}
	void CancelCardUse() override
	{
		if (TDrobi_VillageCardManage *cards = WiredVillageCards()) cards->Cancel();
	}
	void DrawCardChoosing() override
	{
		if (TDrobi_VillageCardManage *cards = WiredVillageCards()) cards->DrawChoosing();
	}
	std::uint32_t TickMs() const override { return platform::TickCount(); }

private:
	std::unique_ptr<THuman> markFigure_;
};

WiredWorldVillageHost gHost;

class WorldVillageManagerObject final : public ManagerObject {
public:
	WorldVillageManagerObject()
	{
		// The host is set before the pointers are published, so whoever finds the manager through
		// them finds it with a host.
		villages.SetHost(&gHost);
		gVillages = &villages;
		WorldVillageManage = &villages;
		TVillageStrategicMap::SetHost(&gHost);
	}
	~WorldVillageManagerObject() override
	{
		// Cleared only if it still points at this object. If a new manager is built before the old
		// one is destroyed, the pointer already names the new one and must survive.
		if (gVillages == &villages) gVillages = nullptr;
		if (WorldVillageManage == &villages) WorldVillageManage = nullptr;
	}
	TWorldVillageManage villages;
};

} // namespace

TWorldVillageManage *WiredWorldVillages()
{
	if (gVillages != nullptr) {
		// City and map windows can come and go after the manager is built, so both are handed over
		// again on each lookup; the map may be null.
		gVillages->SetCity(WiredCity());
		gVillages->SetMap(VillageStrategicMap);
	}
	return gVillages;
}

void InstallWorldVillageFactory(bool On)
{
	// Switching off takes the host from the map as well and installs an empty factory. An already
	// built manager is not destroyed here.
	TVillageStrategicMap::SetHost(On ? &gHost : nullptr);
	SetManagerFactory("TWorldVillageManage", On ? ManagerFactory([] { return std::make_unique<WorldVillageManagerObject>(); }) : ManagerFactory {});
}

void RegisterWorldVillageClasses()
{
	RegisterWindowClass("TVillageStrategicMap", [] {
		auto w = std::make_unique<TVillageStrategicMap>();
		w->LoadMapPicture("Data\\S62332V.dat");
		w->LoadBlockGrid("Data\\VillMapBlock.dat");
		// Must come before the lookup on the next line, which passes this global to the manager.
		VillageStrategicMap = w.get();
		if (TWorldVillageManage *v = WiredWorldVillages()) v->SetMap(w.get());
		// Sent each time a map window is created; the host's Send does nothing while there is no
		// connection.
		gHost.Send(kVillageKind, 1, 0);
		return w;
	});
	RegisterWindowClassFor("TSearchVillageForm", SearchVillageForm);
	RegisterWindowClass("TVillageInfoForm", [] {
		auto w = std::make_unique<TVillageInfoForm>();
		// While the formula table is missing, the form keeps its own initial divisor.
		if (Formula != nullptr) w->HourDivisor = Formula->Record().HourDivisor;
		VillageInfoForm = w.get();
		return w;
	});
}

void RegisterWorldVillageRoutes(net::ReceiveRegistry &Registry)
{
	// One handler serves every sub code. It captures nothing and looks up the manager on arrival,
	// so routes may be registered before a manager exists and stay valid when it is replaced.
	for (const std::uint8_t sub : TWorldVillageManage::Subs())
		Registry.Register(kVillageKind, sub, [](net::BodyReader &body) {
			if (TWorldVillageManage *v = WiredWorldVillages()) v->ReceiveMessage(body);
		});
}

void ResetVillagesForEntry()
{
	// The village reset needs a manager, but the city reset below runs either way.
	if (WiredWorldVillages() != nullptr) ResetWorldVillagesForEntry();
	ResetCityForEntry();
}

bool OpenStrategicMapWithItem(int Slot)
{
	if (VillageStrategicMap == nullptr) return false;
	// Stored before Show, so the slot is already in place when the window opens. It is kept as one
	// byte, so slots must lie within 0 to 255.
	VillageStrategicMap->MoveItemSlot = static_cast<std::uint8_t>(Slot);
	if (!VillageStrategicMap->Visible) VillageStrategicMap->Show();
	return true;
}

} // namespace orvel
