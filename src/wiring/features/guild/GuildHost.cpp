// The guild manager's host in the running client: the local player, the characters, the
// dialogue and notice boxes and the send queue; the manager's factory, the guild windows'
// classes and the guild's received routes.
#include "wiring/features/guild/GuildAnswers.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "minigames/TSportManage.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "actors/CharacterTalkFigure.h"
#include "actors/Kestu_HumManage.h"
#include "actors/LookDigits.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/Walking_Recv.h"
#include "battle/PerformanceHooks.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "features/guild/Hobra_Organ.h"
#include "features/village/Yorva_StrategicMap.h"
#include "features/village/Yorva_WorldVillage.h"
#include "features/guild/AllianceInfoForm.h"
#include "features/guild/GuildHost.h"
#include "features/guild/Jarvo_AllyListForm.h"
#include "features/guild/Jarvo_ArmyCommand.h"
#include "features/guild/Jarvo_ArmyCreateForm.h"
#include "features/guild/Jarvo_ArmyDuty.h"
#include "features/guild/Jarvo_ArmyForm.h"
#include "features/guild/Jarvo_ArmyList.h"
#include "features/guild/Jarvo_ArmyRecruit.h"
#include "features/guild/Jarvo_ArmyWeaponInfo.h"
#include "features/guild/Jarvo_ChangeDeclareForm.h"
#include "features/social/Brelo_ICQList.h"
#include "features/social/FriendMailSteps.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/SocialSteps.h"
#include "hud/HudWindows.h"
#include "hud/IngameWindows.h"
#include "hud/Jarvo_MainStatus.h"
#include "hud/PlayerMenus.h"
#include "hud/SystemSwitches.h"
#include "hud/TalkMsgForm.h"
#include "hud/Zello_FuncBtnForm.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Recv.h"
#include "net/ReceiveRegistry.h"
#include "rules/MapNumberRules.h"
#include "rules/NumberDrawing.h"
#include "rules/TCalculator.h"
#include "shell/CharacterStart.h"
#include "shell/FrameEffects.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/Managers.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/WindowRegistry.h"
#include "world/IdKinds.h"
#include "features/guild/OrgHireMercenaryForm.h"

namespace orvel {

// Made on first use: its reset touches the member table, another file's global.
THobra_OrganManage &WiredGuildManager()
{
	// A function-local static is built once, on the first call, and keeps its address until the
	// program ends. That is why the received routes, the window factories and Hobra_OrganManage
	// can all refer to the same object.
	static THobra_OrganManage manager;
	return manager;
}

namespace {


// Gives a view of a map character, not a copy: only the id is copied, while the guild id, guild
// name and emblem index are pointers into the live record. Writing through them changes the
// character itself, so use the result at once and do not keep it after the slot may have been
// given to someone else.
std::optional<GuildMapPlayer> GuildMapPlayerAt(int slot)
{
	TPlayers *p = Players.At(slot);
	if (p == nullptr) return std::nullopt;
	// Never busy: no message of the server marks another player busy (the players' records,
	// the character updates and the guild messages were searched).
	return GuildMapPlayer { static_cast<std::int32_t>(p->Id), &p->GuildId, &p->GuildName, &p->GuildIndex, false };
}

// Copies the fields by value, so the result stays usable after the world player's record changes
// or goes away, but it does not follow later updates.
GuildWorldFacts GuildFactsOf(const TWorldPlayer &w)
{
	GuildWorldFacts f;
	f.Id = w.Id;
	f.Name = w.Name;
	f.State = w.StateByte;
	f.Level = w.Level;
	f.Job = w.Job;
	f.WorldByte = w.ProfileByte;
	f.Attr1 = w.JobExtra;
	f.Attr2 = w.CopyByteA;
	f.Attr3 = w.CopyByteB;
	f.SecondName = w.LabelText;
	f.Look = w.Look;
	return f;
}

// Looks up the game's globals afresh on each call, because the player, the managers and the
// windows may not exist yet or may be gone. Without them a getter answers with a neutral value
// such as 0 or empty text, and a setter does nothing. The host's own state is just the
// availability byte and the three siege amounts.
class WiredGuildHost final : public GuildHost {
public:
	std::int32_t PlayerId() const override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	std::uint16_t PlayerMap() const override { return Player != nullptr ? Player->MapNo : 0; }
	std::uint32_t PlayerGuildId() const override { return Player != nullptr ? Player->GuildId : 0; }
	void SetPlayerGuildId(std::uint32_t Id) override
	{
		if (Player != nullptr) Player->GuildId = Id;
	}
	std::string PlayerGuildName() const override { return Player != nullptr ? Player->GuildName : std::string {}; }
	void SetPlayerGuildName(std::string_view Name) override
	{
		if (Player != nullptr) Player->GuildName = std::string(Name);
	}
	// Without a player the answer is -1 and not 0, matching DrawGuildEmblemOf, which takes an
	// index below 0 as no guild and lets 0 through as a possible one.
	std::int32_t PlayerEmblemIndex() const override { return Player != nullptr ? Player->GuildIndex : -1; }
	void SetPlayerEmblemIndex(std::int32_t Index) override
	{
		if (Player != nullptr) Player->GuildIndex = Index;
	}
	std::uint8_t PlayerAvailability() const override { return availability_; }
	// The local player's byte is this one; 5/7 sends the friend list's copy.
	void SetPlayerAvailability(std::uint8_t State) override
	{
		// Stored before the window test, so the choice is kept even while the friend list does not
		// exist. GuildChosenOnlineState reads it back through PlayerAvailability.
		availability_ = State;
		if (Brelo_ICQList != nullptr) Brelo_ICQList->OwnState = State;
	}
	bool MinigameRunning() const override { return SportGameNo() != 0; }
	// The orvel:: prefix is required: inside the class the bare name finds this member first, and
	// the call would recurse without end.
	bool IsNoInteractionMap(std::uint16_t Map) const override { return orvel::IsNoInteractionMap(Map); }
	int MapKindOf(std::int32_t Number) const override { return IdKindOf(Number); }
	int MapPlayerCount() const override { return HumManage != nullptr ? HumManage->PlayerCount : 0; }
	std::optional<GuildMapPlayer> MapPlayer(int Slot) override { return GuildMapPlayerAt(Slot); }
	std::optional<GuildMapPlayer> MapPlayerById(std::int32_t Id) override
	{
		// Ids of 0 and below are refused before the cast to unsigned, which would turn -1 into
		// 4294967295. Further down, slot 0 is IndexOfId's answer for a character who is not on the
		// map.
		if (HumManage == nullptr || Id <= 0) return std::nullopt;
		const std::int32_t slot = HumManage->IndexOfId(static_cast<std::uint32_t>(Id));
		return slot != 0 ? GuildMapPlayerAt(slot) : std::nullopt;
	}
	// The first right-click menu when shown, else the second, else the player pointed at.
	std::optional<GuildMapPlayer> InviteTarget() override
	{
		// The order of this list sets the priority: with both menus visible, the target of
		// PlayerMenu is taken and PlayerMenu2 is not looked at.
		for (TPlayerRBForm *menu : { IngameWindows().PlayerMenu, IngameWindows().PlayerMenu2 })
			if (menu != nullptr && menu->Visible) {
				// A menu can name a player who is not among the map characters. The result then
				// still carries the id, but its three pointers are null, so a caller has to test
				// them before reading or writing guild data.
				if (auto p = MapPlayerById(menu->TargetId)) return p;
				return GuildMapPlayer { menu->TargetId, nullptr, nullptr, nullptr, false };
			}
		if (HumManage == nullptr) return std::nullopt;
		return GuildMapPlayerAt(HumManage->Pointed.Index);
	}
	std::uint8_t PendingClickAction() const override { return MouseMode; }
	std::optional<GuildWorldFacts> WorldPlayer(std::int32_t Id) const override
	{
		const TWorldPlayer *w = WHumManage != nullptr && Id != 0 ? WHumManage->FindById(Id) : nullptr;
		if (w == nullptr) return std::nullopt;
		return GuildFactsOf(*w);
	}
	void SetWorldPlayerGuild(std::int32_t Id, std::uint32_t GuildId) override
	{
		// Changes the live world record, which GuildOfPlayer falls back on for a player who is
		// neither the local one nor on the map.
		if (TWorldPlayer *w = WHumManage != nullptr ? WHumManage->FindById(Id) : nullptr) w->GuildId = GuildId;
	}
	std::string TaggedName(std::int32_t Id) const override
	{
		const TWorldPlayer *w = WHumManage != nullptr ? WHumManage->FindById(Id) : nullptr;
		return w != nullptr ? w->Name : std::string {};
	}
	void Send(std::uint8_t Kind, std::uint8_t Sub) override
	{
		// Only the two codes are passed on. The guild values that go with a message are read from
		// the manager by the GuildSend functions, so fields such as TargetId and Answer have to be
		// set before this call. Without a connection the request is dropped, not kept for later.
		if (net::FConnect != nullptr) net::FConnect->SendMessage(Kind, Sub, 0);
	}
	void Notice(std::string_view Text, std::int32_t DurationMs) override { ShowNoticeText(Text, DurationMs); }
	void Ask(GuildQuestion q) override
	{
		TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
		if (box == nullptr) return;
		// A SpeakerId of -1 means the local player and a positive one a map character. With -1 and
		// no player, the test for a positive id fails too, so the last branch runs and the box is
		// shown without a speaker.
		if (q.SpeakerId == -1 && Player != nullptr) {
			const TCharacterTalkFigure speaker = PlayerSpeaker(*Player);
			box->SetSpeaker(&speaker, true, true);
		} else if (q.SpeakerId > 0) {
			if (HumManage != nullptr)
				if (TPlayers *p = Players.At(HumManage->IndexOfId(static_cast<std::uint32_t>(q.SpeakerId)))) {
					TCharacterTalkFigure speaker;
					speaker.Take(*p);
					box->SetSpeaker(&speaker, true, true);
				}
		} else {
			box->SetSpeaker(nullptr, false, false);
		}
		// OnHide is handed over only together with a positive duration. A question with a duration
		// of 0 or less can rely on OnOk and OnCancel alone.
		if (q.DurationMs > 0)
			box->ShowMessageEx(q.Text, q.DurationMs, q.OnOk, q.OnCancel, q.OnHide, false);
		else
			box->ShowMessage(q.Text, false, q.OnOk, q.OnCancel);
	}
	void AddChatLine(std::string_view Text, std::int32_t Speaker, std::uint8_t Channel) override
	{
		if (TTalkMsgForm *chat = HudWindows().TalkMsgForm) chat->AddMessage(Speaker, Text, Channel);
	}
	void SetGuildPostFlag(bool On) override
	{
		// The flag lives in the status window and has no copy here: setting it while that window
		// is missing has no effect, and GuildPostFlag then reads false.
		if (TJarvo_MainStatus *s = IngameWindows().MainStatus) s->SetGuildPostFlag(On);
	}
	bool GuildPostFlag() const override
	{
		const TJarvo_MainStatus *s = IngameWindows().MainStatus;
		return s != nullptr && s->GuildPostFlag;
	}
	void ArrangeFuncButtons(bool WithEighth) override
	{
		if (TZello_FuncBtnForm *bar = HudWindows().FuncBtnForm) bar->ArrangeButtons(WithEighth ? 1 : 0);
	}
	// The friend list's share of the guild's changes; the social window's are its own.
	void Event(GuildEvent e) override
	{
		// The handlers run before Event returns, so the manager's own data must already be changed
		// when it raises an event, or the windows refresh from the old state.
		switch (e) {
		case GuildEvent::GuildInfoArrived: FriendListGuildInfoArrived(); break;
		case GuildEvent::MemberLeft:
		case GuildEvent::MemberJoined: RefreshFriendList(); break;
		case GuildEvent::GuildLost: FriendListGuildLost(); break;
		case GuildEvent::AllianceInfoCleared:
			if (AllianceInfoForm != nullptr) AllianceInfoForm->ResetStrongholds();
			break;
		case GuildEvent::GuildCreated: SocialResetGuildBoard(); break;
		case GuildEvent::AllyButtonsChanged:
			if (VillageStrategicMap != nullptr) VillageStrategicMap->UpdateAllianceChecks();
			break;
		case GuildEvent::EmblemListChanged:
			if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->LoadGuildIconFiles();
			break;
		case GuildEvent::MercenariesChanged:
			// A hidden window is left alone, so its amounts are not adjusted by this event.
			if (OrgHireMercenaryForm != nullptr && OrgHireMercenaryForm->Visible) OrgHireMercenaryForm->NormalizeAmounts();
			break;
		// 39/2's "guild element" is no widget of the social window: searched "guild element",
		// the window's widget table and its guild tabs, which its page openers place by the
		// guild manager's membership.
		default: break;
		}
	}
	int CountGuildVillages(std::uint32_t GuildId) const override
	{
		return WorldVillageManage != nullptr ? WorldVillageManage->CountGuildVillages(GuildId) : 0;
	}
	// The emblem cache's folder: the login's server number, a tenth of it while the client
	// plays in cross-server mode (the system window's flag, switched by 103/1).
	int EmblemServerNumber() const override { return OnInterserver() ? CurrentServerNumber / 10 : CurrentServerNumber; }
	// Unlike EmblemServerNumber, this is not divided in cross-server mode: with a current server
	// number of 125, the emblem folder uses 12 while this still answers 125.
	std::uint16_t ServerGroupNo() const override { return CurrentServerNumber; }
	std::string NpcName(std::uint16_t Npc) const override { return FNpc != nullptr ? FNpc->GetNpcName(Npc) : std::string {}; }
	std::string ItemName(std::uint16_t Item) const override
	{
		return FItem != nullptr ? FItem->GetItemName(Item) : std::string {};
	}
	// The amounts are kept unsigned and handed out signed by SiegeResources; values up to
	// 2147483647 come back unchanged.
	void SetSiegeResources(std::uint32_t A, std::uint32_t B, std::uint32_t C) override { siege_ = { A, B, C }; }
	std::array<std::int32_t, 3> SiegeResources() const override
	{
		return { static_cast<std::int32_t>(siege_[0]), static_cast<std::int32_t>(siege_[1]),
			static_cast<std::int32_t>(siege_[2]) };
	}
	MercNpc MercNpcRecord(std::uint16_t Npc) const override
	{
		// Without the NPC table the caller gets this default record, so a result alone does not
		// prove that the NPC was found.
		MercNpc out;
		if (FNpc == nullptr) return out;
		const rNpcRec &r = FNpc->GetNpcRecord(Npc);
		out.Name = r.Name;
		out.Grade = r.Level;
		out.MaxHp = r.MaxHp;
		out.MaxSp = r.MaxSp;
		out.Stats = r.BaseStats;
		return out;
	}
	void DrawMercFigure(THuman &Figure, std::uint16_t Npc, std::int32_t X, std::int32_t Y) override
	{
		// Index 0 is the table's answer for an unknown id; nothing is drawn then and Figure stays
		// untouched.
		if (FNpc == nullptr || FNpc->IndexOfId(Npc) == 0) return;
		const rNpcRec &r = FNpc->GetNpcRecord(Npc);
		// The modes count from 1 but LookCodes from 0, so mode 1 takes LookCodes[0] and mode 4
		// takes LookCodes[3]. The colours have to be split into Figure before the drawing below,
		// which receives them through it.
		for (std::uint32_t mode = 1; mode <= 4; ++mode)
			SeparatePatt(Figure.PartColour2, r.LookCodes[mode - 1], mode, -1);
		Figure.ScreenX = X;
		Figure.ScreenY = Y;
		Trole_show *set = SpriteSetForPicture(r.PicWord2);
		// By this point Figure's colours and position have been changed, even when no sprite set
		// is found and nothing appears.
		if (set == nullptr) return;
		set->Draw(r.PicWord2, Figure.FacedMotion(0), Figure.FrameCount, Figure.FrameNo, Figure, 0, 255, 1, 255, 0,
		    false, 0, 0);
	}
	void DrawNumber(int Style, std::int32_t X, std::int32_t Y, std::int32_t Value) override
	{
		// The two drawing functions take their arguments in a different order: the value comes
		// third in the plain one and last in the styled one.
		if (Style == 0)
			DrawMainInfoNumber(X, Y, Value, false);
		else
			DrawMainInfoNumberStyled(Style, X, Y, false, Value);
	}
	// A 43/4 row: its count, level, value, enter state and stronghold; the sort key is not kept.
	void AllianceInfoRow(std::uint32_t GuildId, std::uint8_t B2, std::uint8_t B3, std::int32_t Value32,
	    std::uint8_t Value8, std::uint16_t Value16, std::uint8_t) override
	{
		if (AllianceInfoForm != nullptr) AllianceInfoForm->AddStronghold(GuildId, B2, B3, Value32, Value8, Value16);
	}
	void AllianceInfoStatus(std::uint32_t Key, std::int32_t Points, std::uint8_t Level, std::uint16_t Extra) override
	{
		if (AllianceInfoForm != nullptr) AllianceInfoForm->UpdateStatus(Key, Points, Level, Extra);
	}
	std::uint16_t VillageProsperityOfName(std::string_view Name) const override
	{
		if (WorldVillageManage == nullptr) return 0;
		return WorldVillageManage->Prosperity[static_cast<std::size_t>(WorldVillageManage->FindVillageByOwnerName(Name))];
	}
	// A missing FCtrl counts as allowed, so names are filtered only while that object exists.
	bool IsNameAllowed(std::string_view Text) const override { return FCtrl == nullptr || FCtrl->IsNameAllowed(Text); }
	// True when Text or Sub is empty, or Sub does not occur in Text at a character start.
	bool HasNoSubText(std::string_view Text, std::string_view Sub) const override
	{
		if (Text.empty() || Sub.empty()) return true;
		// Steps by whole characters, so that the second byte of a two-byte character is not
		// mistaken for a match. With Text as the bytes B0 41 42 and Sub as 41, the loop compares
		// at 0, skips to 2 and ends at 3, answering true although 41 occurs at position 1. The
		// cast matters because plain char may be signed, and B0 would then be negative and count
		// as one byte. Near the end substr returns a shorter piece, which cannot equal Sub.
		for (std::size_t i = 0; i < Text.size();) {
			if (Text.substr(i, Sub.size()) == Sub) return false;
			i += static_cast<std::uint8_t>(Text[i]) > 128 ? 2 : 1;
		}
		return true;
	}
	void HoldEvents() override
	{
		if (EventManage != nullptr) EventManage->HoldEvents();
	}
	void ToggleFriendListGuildTab() override
	{
		// The layout and the tab are set before the visibility changes, so the window opens on the
		// chosen tab.
		if (TBrelo_ICQList *w = Brelo_ICQList) {
			w->SetPageLayout(1);
			w->SelectTab(1);
			w->ToggleVisible();
		}
	}
	WeaponNpc WeaponNpcRecord(std::uint32_t Npc) const override
	{
		WeaponNpc out;
		// The id arrives with 32 bits but the table takes 16. Without the range test 65537 would
		// be cut to 1 and show another NPC's name and level.
		if (FNpc == nullptr || Npc > 65535) return out;
		const rNpcRec &r = FNpc->GetNpcRecord(static_cast<std::uint16_t>(Npc));
		out.Name = r.Name;
		out.Level = r.Level;
		return out;
	}
	void SetSocialDeclaration(std::string_view Text) override
	{
		if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->SetGuildNotice(Text);
	}
	Duty DutyRecord(std::uint8_t Kind, std::uint8_t Index) const override
	{
		if (Player == nullptr) return {};
		// Rows count from 1 in both tables, and the bounds protect the array access: kind 1 has
		// rows 1 to 5, kind 2 rows 1 and 2. Kind 2 with index 3 therefore gives an empty Duty.
		if (Kind == 1 && Index >= 1 && Index <= 5) return { Player->JobsA[Index].Experience, Player->JobsA[Index].Level };
		if (Kind == 2 && Index >= 1 && Index <= 2) return { Player->JobsB[Index].Experience, Player->JobsB[Index].Level };
		// The training duty (row 0): no message writes a training level or EXP (searched the
		// guild, player and work messages), so it shows level 0.
		return {};
	}
	std::uint32_t CubeExpTotal(std::uint16_t Level) const override
	{
		return Calculator != nullptr ? Calculator->CubeExpTotal(Level) : 0;
	}

private:
	// This and the siege amounts belong to the host, not to the manager, so they last across the
	// making of a new GuildManagerObject unless a setter is called.
	std::uint8_t availability_ = 0;
	std::array<std::uint32_t, 3> siege_ {};
};

// The manager receives a plain pointer to this object and does not own it; at namespace scope it
// lives until the program ends.
WiredGuildHost gWiredGuildHost;

// Ties the shared manager to the life of an object made by the factory. It holds no guild data
// itself: creating it clears the one manager and publishes it, destroying it withdraws the
// pointer. The manager's address stays the same throughout, so routes registered earlier remain
// valid.
class GuildManagerObject final : public ManagerObject {
public:
	GuildManagerObject()
	{
		// The reset comes first, so that code testing Hobra_OrganManage does not find the manager
		// with the previous data.
		WiredGuildManager().Reset();
		Hobra_OrganManage = &WiredGuildManager();
	}
	~GuildManagerObject() override
	{
		// The comparison cannot tell two of these objects apart, as both publish the same manager.
		// An older one has to be gone before a newer one is made, or its end clears the pointer
		// the newer one has set.
		if (Hobra_OrganManage == &WiredGuildManager()) Hobra_OrganManage = nullptr;
	}
};

// Registers a factory under the class name; the window itself is built only when that factory
// runs. The lambda keeps a reference to the global pointer, so the argument must be a variable
// that outlives the registration, as the namespace-level window pointers do.
template <typename T> void RegisterGuildWindow(const char *name, T *&global, T *GuildWindowSet::*slot)
{
	RegisterWindowClass(name, [&global, slot] {
		auto w = std::make_unique<T>();
		// The global and the manager's slot both get a plain pointer, while ownership leaves with
		// the returned unique_ptr.
		global = w.get();
		WiredGuildManager().Windows.*slot = w.get();
		return w;
	});
}

} // namespace


void InstallGuildShell(TForm1 *Form)
{
	// The host is set before the factory is installed, so a manager object made by it finds the
	// host in place. With a null Form the host is removed, which is why GuildChosenOnlineState
	// tests for it.
	WiredGuildManager().SetHost(Form != nullptr ? &gWiredGuildHost : nullptr);
	PerformanceHooks &hooks = Performance();
	// The two hooks fit together: the first turns a player id into a guild id, the second draws
	// that guild's emblem and returns false if it has none. Uninstalling empties both, so they
	// must be tested before a call.
	hooks.PlayerGuild = Form != nullptr ? std::function<std::int32_t(std::uint32_t)>(GuildOfPlayer) : nullptr;
	hooks.DrawGuildEmblem
	    = Form != nullptr ? std::function<bool(std::int32_t, std::int32_t, std::int32_t)>(DrawGuildEmblemOf) : nullptr;
	if (Form != nullptr) {
		InitChatColours();
		// This only stores the factory. Until it is run Hobra_OrganManage is not set here, and
		// GuildEmblemsShown reports false.
		SetManagerFactory("THobra_OrganManage", [] { return std::make_unique<GuildManagerObject>(); });
	} else {
		SetManagerFactory("THobra_OrganManage", {});
	}
}

// In each line the global and the slot must have the same window type, which the compiler checks
// through T. The name is plain text and is not checked against them, so a wrong one shows up only
// at run time.
void RegisterGuildClasses()
{
	RegisterGuildWindow("TJarvo_ArmyForm", Jarvo_ArmyForm, &GuildWindowSet::Army);
	RegisterGuildWindow("TJarvo_ArmyCommand", Jarvo_ArmyCommand, &GuildWindowSet::Command);
	RegisterGuildWindow("TJarvo_ArmyList", Jarvo_ArmyList, &GuildWindowSet::List);
	RegisterGuildWindow("TJarvo_ArmyCreateForm", Jarvo_ArmyCreateForm, &GuildWindowSet::Create);
	RegisterGuildWindow("TJarvo_ArmyRecruit", Jarvo_ArmyRecruit, &GuildWindowSet::Recruit);
	RegisterGuildWindow("TJarvo_ArmyWeaponInfo", Jarvo_ArmyWeaponInfo, &GuildWindowSet::WeaponInfo);
	RegisterGuildWindow("TJarvo_ChangeDeclareForm", Jarvo_ChangeDeclareForm, &GuildWindowSet::Declare);
	RegisterGuildWindow("TJarvo_ArmyDuty", Jarvo_ArmyDuty, &GuildWindowSet::Duty);
	RegisterGuildWindow("TJarvo_AllyListForm", Jarvo_AllyListForm, &GuildWindowSet::AllyList);
}

void RegisterGuildShellRoutes(net::ReceiveDispatcher &Receiver)
{
	net::ReceiveRegistry &r = Receiver.Registry();
	// The routes work on the manager by reference, so messages reach it whether or not a
	// GuildManagerObject exists.
	RegisterGuildRoutes(r, WiredGuildManager());
	RegisterGuildWorkRoutes(r);
	// A world player's message: the alliance list's online marks and the member list follow.
	const auto followPlayer = [](std::int32_t id) {
		// The windows are looked up on each message and not at registration, since they may be
		// made later. A list is refreshed only if it is visible and the player concerns it: an
		// ally leader for the alliance list, a member for the member list, where row 0 means not
		// found.
		THobra_OrganManage &m = WiredGuildManager();
		if (m.Windows.AllyList != nullptr && m.Windows.AllyList->Visible && m.IsAllyLeader(id))
			m.Windows.AllyList->Refresh();
		if (m.Windows.List != nullptr && m.Windows.List->Visible && m.FindMember(id) != 0) m.Windows.List->Refresh();
	};
	// 1/1 has its sub-code before the id; kind 3 has none.
	r.AddHook(1, 1, net::HookStage::After, [followPlayer](net::BodyReader &body) { followPlayer(body.I32(2)); });
	// Offsets count from the kind byte at 0, so here the id fills bytes 1 to 4, and in 1/1, with
	// the sub-code at 1, bytes 2 to 5. Both hooks use the After stage, so the lists are refreshed
	// once the message itself has been handled.
	r.AddHook(3, net::HookStage::After, [followPlayer](net::BodyReader &body) { followPlayer(body.I32(1)); });
}


} // namespace orvel
