// The castle manager's host, its factory, routes and windows, and the answers the other
// subsystems' hosts take from it (wiring of the guilds subsystem).
#include "wiring/features/guild/CastleAnswers.h"

#include <memory>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "battle/TFightManage.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "features/guild/BulletinForm.h"
#include "features/guild/CastleHost.h"
#include "features/guild/Castle_Manage.h"
#include "features/guild/Ruvo_JoinWarForm.h"
#include "features/guild/SummonMercenaryForm.h"
#include "features/skills/TBrManage.h"
#include "hud/HudWindows.h"
#include "hud/TalkMsgForm.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Recv.h"
#include "platform/Clock.h"
#include "shell/Kestu_Game.h"
#include "shell/Managers.h"
#include "shell/WorldScene.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/WindowRegistry.h"
#include "features/guild/OrgHireMercenaryForm.h"
#include "features/guild/DonateHost.h"
#include "features/guild/Jarvo_DonateForm.h"
#include "data/TFItem.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "shell/ItemShell.h"
#include "shell/WindowDirectory.h"
#include "features/guild/TownRecordForm.h"
#include "features/guild/TownTacticForm.h"
#include "features/guild/TownmarkForm.h"
#include "features/village/CityHost.h"
#include "features/village/Yorva_Village.h"
#include "hud/Zello_MainBtnForm.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "net/CharacterDeletion.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "wiring/features/village/VillageWiring.h"
#include "features/guild/CityShopForms.h"

namespace orvel {

namespace {

// Connects the castle manager and the guild windows to the running client through four static
// hosts: castle, donation, town record and city shop. InstallCastleShell sets the window hosts and
// a factory; the factory's object resets the one static manager, gives it its host and publishes
// it as CastleManage. Message routes are bound to that same static manager, so they stay valid
// when it is made anew. The free functions at the end answer other subsystems through CastleManage
// and give false or empty text while it is null.
constexpr std::uint16_t kNpcRecordLimit = 5000;
// NpcFighterAt accepts only fighters of this kind, because their Id is read as an NPC number.
constexpr std::uint8_t kNpcFighterKind = 7;

TPlayers *OtherPlayerWithId(std::uint32_t id)
{
	if (HumManage == nullptr) return nullptr;
	// The slot found is checked against 1..MaxOtherPlayers before it is used, so an id that gives
	// a slot outside that range yields null, as does a missing HumManage.
	const std::int32_t slot = HumManage->IndexOfId(id);
	return slot >= 1 && slot <= MaxOtherPlayers ? Players.At(slot) : nullptr;
}

CastlePlayer FactsOf(const TPlayers &p)
{
	// The result is a copy, and writing to it does not reach the player. A change such as the
	// guest mark has to go through OtherPlayerWithId. Byte flags become true for any value other
	// than 0.
	CastlePlayer c;
	c.Id = p.Id;
	c.Name = p.Name;
	c.Level = p.Level;
	c.BattleState = p.FightState;
	c.BattleNo = p.BattleNo;
	c.GuildIndex = p.GuildIndex;
	c.WarFlag = p.WarFlag;
	c.TeamState = p.TeamState;
	c.TeamLeaderId = p.TeamLeaderId;
	c.InBath = p.InBath != 0;
	c.QuestLock = p.QuestLock != 0;
	c.GuestMark = p.GuestMark != 0;
	return c;
}

// The castle manager's view of the client. Readers fall back to 0, false or empty values when
// their global is missing, and setters do nothing. The form is held as a bare pointer and is
// replaced or cleared through SetForm.
class WiredCastleHost final : public CastleHost {
public:
	void SetForm(TForm1 *form) { form_ = form; }

	std::uint32_t PlayerId() const override { return Player != nullptr ? Player->Id : 0; }
	std::uint16_t PlayerMap() const override { return Player != nullptr ? Player->MapNo : 0; }
	std::uint8_t PlayerWarFlag() const override { return Player != nullptr ? Player->WarFlag : 0; }
	std::uint32_t PlayerTeamLeaderId() const override { return Player != nullptr ? Player->TeamLeaderId : 0; }
	CastleLocalStates PlayerStates() const override
	{
		if (Player == nullptr) return {};
		// The values are matched by position, so this list must keep the order of the fields in
		// CastleLocalStates.
		return { Player->FightState, Player->InBath != 0, Player->Fishing != 0, Player->Collecting != 0,
			Player->Mining != 0 };
	}
	void SetSpectatorFlag() override
	{
		if (Player != nullptr) Player->SpectatorFlag = 1;
	}
	void SetReturnCountdown(std::int32_t Seconds, bool Running) override
	{
		if (Player == nullptr) return;
		Player->WarReturnSeconds = Seconds;
		Player->WarReturnRunning = Running ? 1 : 0;
		// The start tick is taken only when the countdown runs. Stopping it stores the seconds and
		// clears the flag but leaves the old tick in place, so the tick has meaning only while
		// WarReturnRunning is 1.
		if (Running) Player->WarReturnTick = platform::Now();
	}
	void SetRoyaleWins(std::uint16_t Wins) override
	{
		if (Player != nullptr) Player->RoyaleWins = Wins;
	}
	void SetRoyaleRunning(bool Running) override
	{
		if (BrManage != nullptr) BrManage->Active = Running ? 1 : 0;
	}

	int OtherPlayerCount() const override
	{
		// The count is capped at MaxOtherPlayers, so a loop over slots 1..count stays within the
		// range the player table is asked for.
		return HumManage != nullptr ? std::min<int>(HumManage->PlayerCount, MaxOtherPlayers) : 0;
	}
	std::optional<CastlePlayer> OtherPlayerAt(int Slot) const override
	{
		// Slots run from 1 to the count inclusive. A slot in range may still hold nobody, so
		// callers must handle an empty result in the middle of a loop.
		const TPlayers *p = Slot >= 1 && Slot <= OtherPlayerCount() ? Players.At(Slot) : nullptr;
		return p != nullptr ? std::optional<CastlePlayer>(FactsOf(*p)) : std::nullopt;
	}
	std::optional<CastlePlayer> FindPlayer(std::uint32_t Id) const override
	{
		const TPlayers *p = OtherPlayerWithId(Id);
		return p != nullptr ? std::optional<CastlePlayer>(FactsOf(*p)) : std::nullopt;
	}
	void SetGuestMark(std::uint32_t Id, bool On) override
	{
		if (TPlayers *p = OtherPlayerWithId(Id)) p->GuestMark = On ? 1 : 0;
	}
	std::string SceneName() const override { return HumManage != nullptr ? HumManage->SceneName : std::string {}; }

	void Notice(std::string_view Text, std::int32_t DurationMs) override { ShowNoticeText(Text, DurationMs); }
	void Notice2(std::string_view Text, std::int32_t DurationMs) override
	{
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MidNotice) box->ShowText(Text, DurationMs, false, false);
	}
	void ChatLine(std::string_view Text, std::int32_t Speaker, std::uint8_t Channel) override
	{
		if (TTalkMsgForm *chat = HudWindows().TalkMsgForm) chat->AddMessage(Speaker, Text, Channel);
	}
	void ResetCursor() override
	{
		if (form_ != nullptr && form_->MouseInfo) form_->MouseInfo->SetCursorKind(0);
	}
	void Send(std::uint8_t Kind, std::uint8_t Sub) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(Kind, Sub, 0);
	}
	void SendApplication(std::uint8_t Kind, std::int32_t TargetId, std::uint16_t Param) override
	{
		if (FightManage == nullptr) return;
		// The three fields are filled before the message goes out, because Send passes only 0 as
		// its parameter and the application's details stay in FightManage. Without FightManage
		// nothing is sent.
		FightManage->ApplyKind = Kind;
		FightManage->ApplyTargetId = TargetId;
		FightManage->ApplyTargetNo = Param;
		Send(11, 2);
	}

	std::optional<std::string> NpcName(std::uint16_t Npc) const override
	{
		// Callers can tell two cases apart: a missing NPC table gives an empty name, while an
		// index above the limit gives no value at all. An index of exactly 5000 is still looked
		// up.
		if (FNpc == nullptr) return std::string {};
		if (FNpc->IndexOfId(Npc) > kNpcRecordLimit) return std::nullopt;
		return FNpc->GetNpcName(Npc);
	}
	std::optional<std::uint16_t> NpcFighterAt(std::uint8_t X, std::uint8_t Y) const override
	{
		if (FightField == nullptr) return std::nullopt;
		const std::uint8_t slot = FightField->GetCellFighter(X, Y);
		// Slot 0 means that the cell holds no fighter, and slots above 100 are refused before
		// Fighter is called with them.
		if (slot == 0 || slot > 100) return std::nullopt;
		const TFightHum &f = FightField->Fighter(slot);
		if (f.Kind != kNpcFighterKind) return std::nullopt;
		// The id is tested before it is narrowed to 16 bits. Otherwise 65537 would be cut to 1 and
		// pass for a different NPC.
		if (f.Id > 0xFFFF) return std::nullopt;
		return static_cast<std::uint16_t>(f.Id); // an NPC fighter carries its NPC id
	}
	std::int32_t ViewX() const override { return MapView().X; }
	std::int32_t ViewY() const override { return MapView().Y; }

private:
	TForm1 *form_ = nullptr;
};

WiredCastleHost gWiredCastleHost;

// The bag and the player's states for the army donation and weapon bank windows.
class WiredDonateHost final : public DonateHost {
public:
	DonateBagItem BagItem(int Slot) const override
	{
		// Slots run from 1 to 50. A slot out of range, an empty slot or a missing item table gives
		// the default item, so callers recognise an empty place by its contents and not by an
		// error.
		DonateBagItem out;
		if (Slot < 1 || Slot > 50 || FItem == nullptr) return out;
		const TThing &t = Items().Lists().Bag(Slot);
		if (t.ItemId == 0) return out;
		// The count, picture and AttrA come from the thing in the bag; the name, material and
		// class come from the record its item id points to. Either of the two stall marks is
		// enough to make the item reserved.
		const rItemRec &r = FItem->GetItemRecord(t.ItemId);
		out.ItemId = t.ItemId;
		out.Count = t.Count;
		out.Pic = t.PicIndex;
		out.Name = r.Name;
		out.AttrA = t.AttrA;
		out.Material = r.Material;
		out.Class = r.Class;
		out.Reserved = t.StallMark != 0 || t.ItemStallMark != 0;
		return out;
	}
	std::int32_t PlayerGold() const override { return Player != nullptr ? Player->Gold : 0; }
	DonateStates States() const override
	{
		// Each state is read afresh when asked, so the result is a snapshot of that moment. States
		// that depend on the player or the event manager are false while these do not exist.
		DonateStates s;
		s.EventTalk = EventManage != nullptr && EventManage->TalkNpc != 0;
		s.InBattle = Player != nullptr && Player->FightState != 0;
		s.ItemStallOpen = Player != nullptr && Player->ItemStallOpen != 0;
		s.OnBlockedMap = Player != nullptr && Player->MapNo == 10701;
		s.TradeShown = Windows().Visible("Hobra_TradeMenu");
		s.PartnerTradeShown = Windows().Visible("Hobra_TradeFNpcMenu");
		return s;
	}
};

WiredDonateHost gWiredDonateHost;

class WiredTownRecordHost final : public TownRecordHost {
public:
	std::int32_t ServerNumber() const override { return CurrentServerNumber; }
	bool ServerGrouped() const override { return CurrentServerFlag != 0; }
	std::int32_t PlayerId() const override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	std::uint16_t PlayerMap() const override { return Player != nullptr ? Player->MapNo : 0; }
	bool CityUnderAttack() const override
	{
		// While the player has no city object, the answer is that no attack is going on.
		const TStructManage *city = WiredCity();
		return city != nullptr && city->UnderAttack != 0;
	}
	void Notice(std::string_view Text, std::int32_t DurationMs) override { ShowNoticeText(Text, DurationMs); }
	void SetCityButtonBlink(bool On) override
	{
		TZello_MainBtnForm *bar = HudWindows().MainBtnForm;
		TJarvo_FixedButton *button = bar != nullptr ? bar->Buttons[8] : nullptr;
		if (button == nullptr) return;
		// Returning the call's void result ends the method here, so switching off never reaches
		// the blink setup below.
		if (!On) return button->StopBlink();
		// The blink covers the button's whole area, and it starts only if SetBlink accepts the
		// picture.
		if (button->SetBlink("Icon_MainBtnFlash", 0, 0, button->Width, button->Height, 300, 0, 1)) button->StartBlink();
	}
	void AskEnterCity() override
	{
		if (TStructManage *city = WiredCity()) city->AskEnterCity(true);
	}
};

WiredTownRecordHost gWiredTownRecordHost;

// The player's city stock for the ore and food trade windows.
class WiredCityShopHost final : public CityShopHost {
public:
	std::int64_t CityGold() const override { return Whole([](const TStructManage &c) { return c.Gold; }); }
	std::int64_t CityOre() const override { return Whole([](const TStructManage &c) { return c.Ore; }); }
	std::int64_t CityFood() const override { return Whole([](const TStructManage &c) { return c.Grain; }); }
	std::int64_t Capacity() const override
	{
		const TStructManage *c = WiredCity();
		return c != nullptr ? c->StoreCap() : 0;
	}
	std::string ResourceText(std::int32_t Id) const override
	{
		const TStructManage *c = WiredCity();
		// The text comes from the city's own host, so both the city and its host must be present;
		// otherwise it is empty.
		return c != nullptr && c->Host() != nullptr ? c->Host()->ResourceText(Id) : std::string {};
	}
	void Notice(std::string_view Text, std::int32_t DurationMs) override { ShowNoticeText(Text, DurationMs); }
	void Send(std::uint8_t Kind, std::uint8_t Sub) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(Kind, Sub, 0);
	}

private:
	template <class F> static std::int64_t Whole(F field)
	{
		// Shared by the three stock readers: it applies the given field reader to the city and
		// widens the value to 64 bits. With no city the stock counts as 0.
		const TStructManage *c = WiredCity();
		return c != nullptr ? static_cast<std::int64_t>(field(*c)) : 0;
	}
};

WiredCityShopHost gWiredCityShopHost;
// The manager is static, and CastleManage only points at it. References to it therefore stay valid
// before, between and after the objects the factory makes.
TCastleManage gWiredCastle;

class CastleManageObject final : public ManagerObject {
public:
	CastleManageObject()
	{
		// Assigning a fresh manager clears what an earlier session left in it, its host included,
		// so SetHost must come after it. The global is set last, when the manager is ready for
		// use.
		gWiredCastle = TCastleManage {};
		gWiredCastle.SetHost(&gWiredCastleHost);
		CastleManage = &gWiredCastle;
	}
	~CastleManageObject() override
	{
		// Only the global pointer is cleared; the manager's contents stay until the next object is
		// constructed.
		if (CastleManage == &gWiredCastle) CastleManage = nullptr;
	}
};

} // namespace

// Returns the static manager even while CastleManage is null, so a caller can hold the reference
// before the factory has run.
TCastleManage &WiredCastleManager() { return gWiredCastle; }

void InstallCastleShell(TForm1 *Form)
{
	// The form is stored before the factory is set, so a manager made later finds its host
	// complete. With a null form the same calls clear the hosts and the factory, and ResetCursor
	// then does nothing.
	gWiredCastleHost.SetForm(Form);
	SetDonateWindowHost(Form != nullptr ? &gWiredDonateHost : nullptr);
	SetTownRecordHost(Form != nullptr ? &gWiredTownRecordHost : nullptr);
	SetCityShopHost(Form != nullptr ? &gWiredCityShopHost : nullptr);
	InstallTownTacticShell(Form != nullptr);
	if (Form != nullptr)
		SetManagerFactory("TCastleManage", [] { return std::make_unique<CastleManageObject>(); });
	else
		SetManagerFactory("TCastleManage", {});
}

void RegisterCastleClasses()
{
	RegisterWindowClassFor("TSummonMercenaryForm", SummonMercenaryForm);
	RegisterWindowClassFor("TRuvo_JoinWarForm", Ruvo_JoinWarForm);
	RegisterWindowClassFor("TBulletinForm", BulletinForm);
	RegisterWindowClassFor("TOrgHireMercenaryForm", OrgHireMercenaryForm);
	RegisterWindowClassFor("TOrgMakeWpnForm", OrgMakeWpnForm);
	RegisterWindowClassFor("TJarvo_DonateForm", Jarvo_DonateForm);
	RegisterWindowClassFor("TJarvo_ArmyWeaponBank", Jarvo_ArmyWeaponBank);
	RegisterWindowClassFor("TTownRecordForm", TownRecordForm);
	RegisterWindowClassFor("TShopInfoForm", ShopInfoForm);
	RegisterWindowClassFor("TShopSaleForm", ShopSaleForm);
	RegisterWindowClassFor("TTownTacticForm", TownTacticForm);
	// The bar's presses reach nothing: its setter would keep a mark code on the cut-scene's
	// map that nothing reads, and nothing shows the bar (searched "mark code", "SetTownMark",
	// the map's drawing and the cut-scene player).
	RegisterWindowClassFor("TTownmarkForm", TownmarkForm);
}

void RegisterCastleShellRoutes(net::ReceiveDispatcher &Receiver)
{
	// The routes are given the static manager itself and not the CastleManage pointer, which may
	// still be null at registration.
	RegisterCastleRoutes(Receiver.Registry(), gWiredCastle);
	// A deleted character's town message files go with it.
	Receiver.Registry().AddHook(net::kCharacterDeletionKind, net::kCharacterDeletionSub, net::HookStage::After,
	    [](net::BodyReader &body) {
		    // The hook runs at the After stage. It deletes nothing if the body yields no slot, or
		    // if the window or the player is missing, since the account number is read from the
		    // player.
		    const std::optional<std::uint8_t> slot = net::DeletedCharacterSlot(body);
		    if (slot && TownRecordForm != nullptr && Player != nullptr)
			    TownRecordForm->DeleteTownLogs(static_cast<std::int32_t>(Player->AccountNo), *slot);
	    });
}

// This and the next answers test CastleManage first, so other subsystems may ask at any time;
// before the manager is made they get false or an empty name.
bool CastlePlayerInCityWar() { return CastleManage != nullptr && CastleManage->IsPlayerInCityWar(); }

bool CastleWarOn() { return CastleManage != nullptr && CastleManage->WarActive != 0; }

bool CastleIsEnemyPlayer(std::uint32_t PlayerId)
{
	return CastleManage != nullptr && CastleManage->IsEnemyPlayer(PlayerId);
}

std::string CastleDefenderName(std::uint16_t MapNo, int N)
{
	return CastleManage != nullptr ? CastleManage->GetDefenderName(MapNo, N) : std::string {};
}

std::string CastleOwnerGuild() { return CastleManage != nullptr ? CastleManage->OwnerGuildName : std::string {}; }

std::string SummonMercenaryRequest()
{
	// The body is the text the window keeps in Request, and it is empty while the window does not
	// exist.
	return SummonMercenaryForm != nullptr ? SummonMercenaryForm->Request : std::string {};
}

} // namespace orvel
