// The battle organisation in the running client.
#include "features/events/Wenki_MissionReviewForm.h"
#include "features/events/Yorva_AVG.h"
#include "features/battleorg/BattleOrgHost.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/sceneevents/EventSteps.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/TFightField.h"
#include "battle/Zello_BattleMainForm.h"
#include "data/DataTables.h"
#include "data/TFMark.h"
#include "data/TFNpc.h"
#include "features/battleorg/BattleOrg_Recv.h"
#include "features/battleorg/BattleStatusPopups.h"
#include "features/battleorg/TBattleOrganForm.h"
#include "features/party/TeamWindow.h"
#include "items/Kestu_UtensilManage.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Recv.h"
#include "net/ReceiveRegistry.h"
#include "platform/MainLoop.h"
#include "platform/Platform.h"
#include "rules/CharacterRules.h"
#include "rules/MallAndCouple.h"
#include "rules/PetBonds.h"
#include "rules/RuleActors.h"
#include "rules/TCalculator.h"
#include "shell/BattleOrgShell.h"
#include "shell/CharacterStart.h"
#include "shell/Kestu_Game.h"
#include "shell/UtensilShell.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "sound/Pulvi_sound.h"
#include "sound/SoundHost.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/Jarvo_UI_TalkVariants.h"
#include "ui/WindowRegistry.h"
#include "wiring/login/RoleSpriteDrawer.h"
#include "wiring/rules/RulePlayer.h"
#include "wiring/features/party/PartyWiring.h"

namespace orvel {

namespace {

// Lets the battle organisation window work against the live game. A single host object answers the
// window's questions from the local player, the battle field, the team window and the managers,
// and passes its actions on to the network, the notices and the sound. The window factories store
// each new window in its global and then bind the windows again, so the three may be created in
// any sequence. The main form has to be installed before the organisation's music can be
// scheduled. Many answers test a global pointer first and fall back to 0, false or an empty value
// while its object is absent.
constexpr std::uint32_t kOrgMusicDelayMs = 50;
constexpr std::string_view kOrgMusic = "Sound\\BGM0005.wav";
constexpr std::uint16_t kTrainingUtensilA = 39100, kTrainingUtensilB = 39105;

// Borrowed, not owned: InstallBattleOrgShell sets it and clears it again with a null form.
// PlayOrganMusic needs it to reach the main loop.
TForm1 *gOrgForm = nullptr;

// The local player's partners as the organisation sees them; the team window, the
// partners' cages and the story-scene player answer below from their own objects.
std::uint8_t OrgPartnerNo(std::uint8_t slot)
{
	// Slots count from 1 to 10. Slot 0, a slot out of range and an empty slot give partner number
	// 0, which callers pass on as "no partner".
	if (Player == nullptr || slot < 1 || slot > 10) return 0;
	const TFollowNpc *p = Player->PartnerSlot[slot].get();
	return p != nullptr ? p->PartnerNo : 0;
}

// One instance, gOrgHost, serves the window and the pet pop-up. It keeps no game state of its own,
// just two reusable figures, so its answers follow the game from call to call.
class ShellBattleOrgHost final : public BattleOrgHost {
public:
	std::uint32_t CharacterId() const override { return LocalPlayer().Id; }
	int BattleState() const override { return LocalPlayer().FightState; }
	std::uint16_t MapNo() const override { return LocalPlayer().MapNo; }
	// The recovery spends the player's mall points.
	std::int32_t PointBalance() const override { return PlayerMall().MallPoints; }
	// Both pairs must be exactly equal; one missing point of either makes the answer false.
	bool HpSpFull() const override
	{
		const TPlayer &p = LocalPlayer();
		return p.Hp == p.MaxHp && p.Sp == p.MaxSp;
	}
	// The answer has three states: empty when the mark can't be resolved, otherwise whether the
	// player's flag is set. A caller must not read the empty answer as "not set".
	std::optional<bool> MarkFlag(std::uint16_t mark) const override
	{
		// Index 0 means the table has no such mark, so the record is fetched just for marks that
		// exist.
		if (FMark == nullptr || FMark->IndexOfId(mark) == 0) return std::nullopt;
		const std::uint16_t flag = FMark->GetMarkRecord(mark).FlagNo;
		// A flag number past the player's flags comes from a bad mark file.
		if (flag == 0 || flag > TPlayer::MarkFlagBytes * 8) return std::nullopt;
		// Flag numbers start at 1, so the highest valid one equals the number of flag bits: 10
		// bytes would allow 1 to 80.
		return LocalPlayer().GetMarkFlag(flag) != 0;
	}
	std::uint8_t MarkCount(std::uint16_t number) const override { return LocalPlayer().MarkCount(number); }
	std::uint8_t PartnerCount() const override { return LocalPlayer().PartnerCount; }
	std::uint8_t PartnerSlotByNo(std::uint8_t no) const override { return LocalPlayer().PartnerSlotByNo(no); }
	std::uint8_t PartnerSlotById(std::uint16_t npc) const override { return LocalPlayer().PartnerSlotById(npc); }
	// Returns a copy, so the window keeps no pointer into a partner that may leave the team. An
	// invalid or empty slot gives a default OrgPartner.
	OrgPartner Partner(std::uint8_t slot) const override
	{
		OrgPartner out;
		const TPlayer &p = LocalPlayer();
		if (slot < 1 || slot > 10 || p.PartnerSlot[slot] == nullptr) return out;
		const TFollowNpc &f = *p.PartnerSlot[slot];
		// A slot object can exist without being in use. The id must also fit the 16-bit npc field;
		// a larger one gives the default partner instead of a cut-off number.
		if (f.PartnerInUse == 0 || f.Id > 65535) return out;
		out.npc = static_cast<std::uint16_t>(f.Id);
		out.name = f.Name;
		out.element = f.Element;
		out.lives = static_cast<std::uint8_t>(f.GetAttr(attr::Lives));
		out.hp = f.Hp;
		out.maxHp = f.MaxHp;
		out.sp = f.Sp;
		out.maxSp = f.MaxSp;
		return out;
	}
	std::uint16_t MainPetNpc() const override
	{
		const std::uint32_t id = LocalPlayer().ActivePartnerId;
		// An id too large for 16 bits becomes 0. A plain cast would turn 65537 into 1, the number
		// of a different NPC.
		return id <= 65535 ? static_cast<std::uint16_t>(id) : 0;
	}
	// The same id as in MainPetNpc, but at full width and without the fallback to 0 for large
	// values.
	std::uint32_t BattlePartnerId() const override { return LocalPlayer().ActivePartnerId; }
	std::uint8_t MainPartnerSlot() const override { return LocalPlayer().ActivePartner; }
	std::uint8_t RiddenPartnerSlot() const override { return LocalPlayer().RiddenPartnerSlot(); }
	std::uint16_t CraftingPartnerNpc() const override
	{
		const std::uint32_t id = LocalPlayer().CraftingPartnerId;
		return id <= 65535 ? static_cast<std::uint16_t>(id) : 0;
	}
	std::uint8_t FirstFreeExtraPlace() const override { return LocalPlayer().FreeExtraPartnerIndex(); }
	std::uint8_t IndexOfExtraPartner(std::uint8_t slot) const override
	{
		return LocalPlayer().IndexOfExtraPartner(slot);
	}
	bool PartnerCannotFight(std::uint8_t slot, bool speak) override
	{
		// The qualifier is needed: inside the class the bare name finds this two-argument member,
		// which hides the free function, and the call would not compile.
		return orvel::PartnerCannotFight(&ShellRulePlayer(), slot, speak);
	}
	void DrawMiniPetPanel(std::uint8_t slot, std::int32_t x, std::int32_t y) override
	{
		PartyDrawMiniPanel(slot, x, y);
	}
	// A standing figure inside a window stands at (x + 110, y + 205), 5 pixels on in its
	// battle stance.
	void DrawStandingFigure(std::uint8_t slot, std::int32_t x, std::int32_t y, bool stance) override
	{
		// Player is tested first because the later part of the condition already reads the local
		// player's slots.
		if (Player == nullptr || slot < 1 || slot > 10 || !LocalPlayer().PartnerSlot[slot]) return;
		// Created on the first draw and reused afterwards, so repainting doesn't allocate a new
		// character each time.
		if (!figure_) figure_ = std::make_unique<THuman>(-2);
		// The partner is copied because the next line changes the motion; setting it on the
		// partner itself would disturb the figure in the world.
		figure_->CopyFrom(*LocalPlayer().PartnerSlot[slot]);
		figure_->Motion = 0;
		// With x = 100 and y = 50 the figure stands at (210, 255), or at (215, 255) in its stance.
		DrawRoleImageAt(*figure_, x + 110 + (stance ? 5 : 0), y + 205);
	}
	// Level 0 means no particular level: the stats then stay at the NPC record's level and base
	// values, while the HP and SP maxima are still calculated with 0. An unknown NPC gives an
	// empty answer.
	std::optional<OrgAllyFigures> AllyFigures(std::uint16_t npc, std::uint8_t level) override
	{
		if (FNpc == nullptr || npc == 0 || FNpc->IndexOfId(npc) == 0) return std::nullopt;
		const rNpcRec &r = FNpc->GetNpcRecord(npc);
		// The window's second character object: the NPC with its record's level and base
		// values, grown to the asked level when that differs.
		if (!ally_) ally_ = std::make_unique<THuman>(-2);
		// The object is reused between calls. Level and the five base values are written again
		// each time, so growth applied for an earlier ally doesn't carry over into this one.
		THuman &h = *ally_;
		h.SetNpc(npc);
		h.Level = r.Level;
		// The order must match BaseStats of the NPC record: Int comes before Wis here.
		static constexpr int kBaseCodes[] = { attr::Str, attr::Con, attr::Int, attr::Wis, attr::Agi };
		for (std::size_t i = 0; i < 5; ++i)
			h.AttrValues[static_cast<std::size_t>(kBaseCodes[i])] = r.BaseStats[i];
		// For a record of level 10, asking for 30 grows the stats to 30, while asking for 10 or 0
		// leaves the base values as they are.
		if (level != 0 && level != r.Level) {
			h.Level = level;
			GrowStatsToLevel(*RuleViewOfCharacter(h), level);
		}
		OrgAllyFigures f;
		f.level = h.Level;
		// The window's order, with Wis before Int, unlike the record's order above. The indexes
		// used for the maxima below depend on it.
		static constexpr int kStatCodes[] = { attr::Str, attr::Con, attr::Wis, attr::Int, attr::Agi };
		for (std::size_t i = 0; i < 5; ++i)
			f.stats[i] = h.AttrValues[static_cast<std::size_t>(kStatCodes[i])];
		// For the requested level, also when it is 0.
		if (Calculator != nullptr) {
			// stats[1] is Con and stats[2] is Wis in the window's order; reordering kStatCodes
			// would feed the wrong stat into these formulas.
			f.maxHp = Calculator->CalcMaxHP(level, static_cast<std::uint16_t>(f.stats[1]), 0, 0, 0, nullptr);
			f.maxSp = Calculator->CalcMaxSP(level, static_cast<std::uint16_t>(f.stats[2]), 0, 0);
		}
		// Reads five consecutive attribute codes starting at Atk, so those codes must stay next to
		// each other and in the order the window shows them.
		for (std::uint8_t i = 0; i < 5; ++i)
			f.attributes[i] = h.GetAttr(static_cast<std::uint8_t>(attr::Atk + i));
		return f;
	}
	bool TeamWindowExists() const override { return Wenki_TeamForm != nullptr; }
	void RideToggleOff(std::uint8_t slot) override
	{
		TPlayer &p = LocalPlayer();
		// The message goes out just for the partner being ridden. The test against 0 keeps an
		// empty slot from matching when the ridden slot is 0 too. The player's state is not
		// changed here.
		if (p.RiddenPartnerSlot() == slot && slot != 0) Send(15, 12, 0);
	}
	// The team window's row states: the target a partner action works towards.
	std::uint8_t TeamRole(std::uint8_t no) const override
	{
		// RowState goes by partner number, 1 to 10, not by partner slot. Without the window, or
		// outside that range, the role reads 0.
		return Wenki_TeamForm != nullptr && no >= 1 && no <= 10 ? Wenki_TeamForm->RowState[no] : 0;
	}
	void SetTeamRole(std::uint8_t no, std::uint8_t role) override
	{
		if (Wenki_TeamForm != nullptr && no >= 1 && no <= 10) Wenki_TeamForm->RowState[no] = role;
	}
	void PartnerAction(std::uint8_t no) override
	{
		if (Wenki_TeamForm != nullptr) Wenki_TeamForm->PartnerAction(no);
	}
	// The player's own house holds the training utensil the player is using.
	bool TrainingUtensilInUse() const override
	{
		const TPlayer &p = LocalPlayer();
		TUtensilManage &u = Utensils();
		// Owner 0 means no house is loaded for anyone, and in another player's house the utensil
		// doesn't count.
		if (u.OwnerId == 0 || static_cast<std::uint32_t>(u.OwnerId) != p.Id) return false;
		const std::uint16_t index = u.IndexOfId(p.UtensilInUse);
		// Index 0 means the utensil wasn't found; item 0 then matches neither training utensil and
		// the answer is false.
		const std::uint16_t item = index != 0 ? u.Utensil(index).ItemId : 0;
		return item == kTrainingUtensilA || item == kTrainingUtensilB;
	}
	// A crafting question of the utensil manager is open.
	bool UtensilBusy() const override { return Utensils().PendingConfirm != 0; }
	// Without the qualifier this would call itself without end instead of the free function.
	void AskPauseCrafting() override { orvel::AskPauseCrafting(); }
	bool StoryPlaying() const override { return AvgManage != nullptr && AvgManage->Active(); }
	// 86/15: the story scene ends and the game goes on.
	void ResumeStory() override
	{
		if (AvgManage != nullptr) AvgManage->EndStory(0, true);
	}
	void HideMissionReview() override
	{
		if (Wenki_MissionReviewForm != nullptr) Wenki_MissionReviewForm->Hide();
	}
	// The closed window lets the event go on: the next result is due, no question open.
	void SignalEventWindowClosed() override
	{
		// With no event running nothing is touched, so closing the window outside an event can't
		// mark a result as due.
		if (EventManage == nullptr || EventManage->EventRunning == 0) return;
		EventManage->NextResultDue = 1;
		EventManage->QuestionOpen = 0;
	}
	// The event manager's claim on the next double click (a click that started an event,
	// which the main window's double click would clear) is dropped when the window shows.
	void ClearIgnoreNextDoubleClick() override
	{
		if (EventManage != nullptr) EventManage->ClickConsumed = 0;
	}
	bool FieldExists() const override { return FightField != nullptr; }
	// The acting slot must be within 1 to 100 before it is used to fetch a fighter. Kind and id
	// are both compared, as the id alone is not taken to identify the player.
	bool LocalPlayersTurn() const override
	{
		const TFightField *f = FightField;
		if (f == nullptr || f->ActingSlot < 1 || f->ActingSlot > 100) return false;
		const TFightHum &a = f->Fighter(f->ActingSlot);
		return a.Kind == 1 && a.Id == LocalPlayer().Id;
	}
	// A countdown of -1 marks that no command input is running; any other value, 0 included,
	// counts as running.
	bool CommandInputRunning() const override { return FightField != nullptr && FightField->Countdown != -1; }
	// The command bar's entries go by partner number; the organisation names partner slots.
	void ApplyAutoMode(int kind, std::uint8_t slot) override
	{
		if (Zello_BattleMainForm != nullptr)
			Zello_BattleMainForm->ApplyAutoMode(static_cast<std::uint8_t>(kind), OrgPartnerNo(slot));
	}
	void ClearAutoMode(std::uint8_t slot) override
	{
		if (Zello_BattleMainForm != nullptr) Zello_BattleMainForm->ClearPartnerEntry(OrgPartnerNo(slot));
	}
	bool PartnerFighterOnAuto(std::uint8_t slot) const override
	{
		if (Zello_BattleMainForm == nullptr || slot < 1 || slot > 10 || Player == nullptr) return false;
		const std::uint8_t no = OrgPartnerNo(slot);
		// An active partner id of 0 means none is active, and the slot is then looked up as an
		// ordinary partner.
		const bool active = LocalPlayer().ActivePartnerId != 0
		    && LocalPlayer().PartnerSlotById(LocalPlayer().ActivePartnerId) == slot;
		// The active partner's entry is kind 4 with number 0; the others are kind 24 with their
		// partner number. If slot 3 holds partner 7, the lookup is (4, 0) while it is active and
		// (24, 7) otherwise.
		return Zello_BattleMainForm->GetEntryAutoFlag(active ? 4 : 24, active ? 0 : no) != 0;
	}
	// Returns whether a fighter is still acting after the move, so the caller can tell a passed
	// turn from the end of input.
	bool PassCommandTurn() override
	{
		TFightField *f = FightField;
		if (f == nullptr) return false;
		f->SelectNextCommandFighter(false);
		// With no commanding slot left an unforced select does nothing more: command input
		// has ended and the turn is not handed back to the player's own fighter.
		return f->ActingSlot != 0;
	}
	bool MusicOn() const override
	{
		// No sound host counts as music off.
		const SoundHost *host = SoundModuleHost();
		return host != nullptr && host->SystemMusicOn();
	}
	void PlayOrganMusic() override
	{
		if (gOrgForm == nullptr) return;
		// The lambda captures nothing, so it doesn't depend on the window or this host when the
		// delay runs out.
		gOrgForm->GetPlatform().GetLoop().PostDelayed(kOrgMusicDelayMs, [] { PlayMusic(kOrgMusic, false); });
	}
	void RestoreSceneMusic() override { EventPlaySceneMusic(); }
	void Notice(std::string_view text, std::int32_t ms) override { ShowNoticeText(text, ms); }
	// The callbacks are moved into the box. If the box isn't found under this name or has another
	// type, no question appears and neither callback runs.
	void Ask(std::string_view text, bool modal, std::function<void()> ok, std::function<void()> cancel) override
	{
		// Not the NPC talk box, where another feature's text would replace the open question.
		if (auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus18")))
			box->ShowMessage(text, modal, std::move(ok), std::move(cancel));
	}
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		// Without a connection object the message is dropped, not queued.
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, param);
	}

private:
	// The copy of a partner a window draws standing.
	std::unique_ptr<THuman> figure_;
	// The scratch character of AllyFigures, which returns its numbers by value, so nothing outside
	// refers to this object.
	std::unique_ptr<THuman> ally_;
};

// Lives as long as the program, which lets the windows keep its plain address without owning it.
ShellBattleOrgHost gOrgHost;

// The organisation window and its pop-ups know each other once all three exist.
void BindBattleOrg()
{
	// Runs after each of the three creations. If the organisation window comes first, it receives
	// null pop-ups here and gets the real pointers when a later creation runs this again.
	if (BattleOrganForm != nullptr) {
		BattleOrganForm->SetHost(&gOrgHost);
		BattleOrganForm->SetPopups(BattlePetStatusForm, BattleHelpStatusForm);
	}
	if (BattlePetStatusForm != nullptr) BattlePetStatusForm->Bind(BattleOrganForm, &gOrgHost);
	if (BattleHelpStatusForm != nullptr) BattleHelpStatusForm->Bind(BattleOrganForm);
}

} // namespace

// Called with the form on attaching and with null on detaching; the time-effect bar and the small
// windows are switched along with it.
void InstallBattleOrgShell(TForm1 *form)
{
	gOrgForm = form;
	InstallTimeEffectBar(form);
	InstallSmallWindowsHost(form != nullptr);
}

void RegisterBattleOrgClasses()
{
	RegisterTimeEffectBarClass();
	RegisterSmallWindowClasses();
	RegisterWindowClass("TBattleOrganForm", [] {
		auto w = std::make_unique<TBattleOrganForm>();
		// The global must be set before BindBattleOrg, which reads it. Ownership leaves with the
		// returned pointer, so the global merely refers to the window.
		BattleOrganForm = w.get();
		BindBattleOrg();
		return w;
	});
	RegisterWindowClass("TBattlePetStatusForm", [] {
		auto w = std::make_unique<TBattlePetStatusForm>();
		BattlePetStatusForm = w.get();
		BindBattleOrg();
		return w;
	});
	RegisterWindowClass("TBattleHelpStatusForm", [] {
		auto w = std::make_unique<TBattleHelpStatusForm>();
		BattleHelpStatusForm = w.get();
		BindBattleOrg();
		return w;
	});
}

void RegisterBattleOrgShellRoutes(net::ReceiveDispatcher &receiver)
{
	net::ReceiveRegistry &r = receiver.Registry();
	// Window and player id are looked up through lambdas when they are needed, so the routes can
	// be registered before the window exists or a character is loaded.
	RegisterBattleOrgReceive(r, { [] { return BattleOrganForm; }, [] { return LocalPlayer().Id; } });
	RegisterSmallWindowReceive(r);
}

void ResetBattleOrgForWorld()
{
	// The window is kept and merely reset, so its bindings to the host and pop-ups stay in place.
	if (BattleOrganForm != nullptr) BattleOrganForm->Reset();
	ResetTimeEffectBarForWorld();
}

// An empty text can mean either that the window doesn't exist or that it has no text.
std::string BattleOrgLeaveText() { return BattleOrganForm != nullptr ? BattleOrganForm->LeaveText : std::string {}; }
std::string BattleOrgListText() { return BattleOrganForm != nullptr ? BattleOrganForm->ListText : std::string {}; }

// Appends plain text lines and leaves what is already in out; a missing or hidden window adds
// nothing.
void DescribeBattleOrg(std::string &out)
{
	const TBattleOrganForm *f = BattleOrganForm;
	if (f == nullptr || !f->Visible) return;
	out += "battle-org allowed " + std::to_string(f->AllowedCount) + " allies " + std::to_string(f->AllyCount)
	    + " fighting " + std::to_string(f->FightingRows()) + "\n";
	for (std::uint8_t no = 1; no <= kOrgRows; ++no) {
		// Rows with a hidden check box are skipped, so the listed row numbers can have gaps.
		if (!f->CheckBoxes[no]->Visible) continue;
		const std::uint8_t slot = LocalPlayer().PartnerSlotByNo(no);
		// Rows go by partner number, so the slot is looked up first; a number without a partner is
		// listed with npc 0.
		const std::uint32_t npc
		    = slot != 0 && LocalPlayer().PartnerSlot[slot] ? LocalPlayer().PartnerSlot[slot]->Id : 0;
		out += "battle-org row " + std::to_string(no) + " npc " + std::to_string(npc) + " state "
		    + std::to_string(f->RowState[no]) + " check " + f->CheckBoxes[no]->PicName + " auto "
		    + std::to_string(f->RowAuto[no]) + "\n";
	}
}

} // namespace orvel
