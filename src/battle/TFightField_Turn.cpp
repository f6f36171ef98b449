// The battle's turns (battle engine): the turn start, the turn timer and the countdown of the
// commands, the end of command input, and the passing of command from one of the local
// player's fighters to the next.
#include "battle/TFightField.h"

#include <span>
#include <string>
#include <string_view>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/BattleCommandPorts.h"
#include "battle/TFightManage.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "net/BodyReader.h"
#include "platform/Clock.h"

namespace orvel {

namespace {

constexpr double kSecondMs = 1000;

std::uint32_t LocalPlayerId() { return Player != nullptr ? Player->Id : 0; }

// Tests the two control codes that take a fighter out of command. ControlA refuses from 1 to 100
// inclusive, so 0 and 101 both leave the fighter commandable, while ControlB refuses at just two
// values.
bool ControlRefuses(const TFightHum &f)
{
	return (f.ControlA >= 1 && f.ControlA <= 100) || f.ControlB == 173 || f.ControlB == 174;
}

} // namespace

// The map picks the list of element names that count, and a map without a list answers false at
// once. One standing element is enough: on map 10066 either of the two names satisfies it.
bool TFightField::GuardStructureStands() const
{
	static constexpr std::string_view k10065[] = { "21150" };
	static constexpr std::string_view k10066[] = { "21090", "21010" };
	static constexpr std::string_view k10068[] = { "21120" };
	const std::int32_t map = host_.PlayerMapNo();
	std::span<const std::string_view> names;
	if (map == 10065)
		names = k10065;
	else if (map == 10066)
		names = k10066;
	else if (map == 10068)
		names = k10068;
	else
		return false;
	// Elements are counted from 1, so entry 0 is not looked at. The second bound keeps the index
	// inside the array even if ElementCount is larger than the array.
	for (std::int32_t i = 1; i <= ElementCount && i < FieldElements; ++i) {
		const FieldElement &e = Elements[static_cast<std::size_t>(i)];
		if (e.Present == 0 || e.Broken != 0 || e.Live == 0) continue;
		for (const std::string_view n : names)
			if (e.Name == n) return true;
	}
	return false;
}

// Tells whether the local player may still give this slot a command this turn. Kind 1 is matched
// by its own Id, and kinds 4, 24 and 32 by OwnerId. Commanded must be 0, so setting it to 1 is how
// other methods take a fighter out of the search.
bool TFightField::IsCommandableFighter(std::int32_t Slot) const
{
	if (Slot < 1 || Slot > 100) return false;
	const TFightHum &f = Fighter(Slot);
	if (f.Active == 0) return false;
	const std::uint32_t me = LocalPlayerId();
	if (f.Kind == 1) {
		if (f.Id != me) return false;
	} else if (f.Kind == 4 || f.Kind == 24 || f.Kind == 32) {
		if (f.OwnerId != me) return false;
	} else {
		return false;
	}
	return f.LeavingWalk == 0 && f.WaitsNextTurn == 0 && !ControlRefuses(f) && f.Hp >= 1 && f.Commanded == 0;
}

// Searches strictly after From and does not wrap, so From = 0 covers every slot and From = 100
// finds nothing. A result of 0 means none, which works because slots start at 1.
std::int32_t TFightField::NextCommandableSlot(std::int32_t From) const
{
	for (std::int32_t s = std::max(From + 1, 1); s <= 100; ++s)
		if (IsCommandableFighter(s)) return s;
	return 0;
}

// Both modes end with a search from slot 1, so a fighter before From is still found. The non-plain
// mode first looks past From for an owned fighter that is not on auto. Kind 1 is absent from that
// first pass and can be reached only through the fallback.
std::int32_t TFightField::FindNextOwnFighter(std::int32_t From, bool Plain) const
{
	if (!Plain) {
		const std::uint32_t me = LocalPlayerId();
		for (std::int32_t s = std::max(From + 1, 1); s <= 100; ++s) {
			const TFightHum &f = Fighter(s);
			const bool ownKind = f.Kind == 2 || f.Kind == 4 || f.Kind == 13 || f.Kind == 15 || f.Kind == 24 || f.Kind == 32;
			if (f.Active != 0 && f.OwnerId == me && ownKind && f.WaitsNextTurn == 0 && !ControlRefuses(f) && f.Hp > 0
			    && f.Commanded == 0 && IsFighterOnAuto(s) == 0)
				return s;
		}
		return NextCommandableSlot(0);
	}
	const std::int32_t next = NextCommandableSlot(From);
	return next != 0 ? next : NextCommandableSlot(0);
}

std::int32_t TFightField::FirstLocalPlayerSlot() const
{
	for (std::int32_t s = 1; s <= 100; ++s)
		if (Fighter(s).Active != 0 && Fighter(s).Kind == 1) return s;
	return 0;
}

// Moves command on from ActingSlot, or closes command input when nobody is left. Without Force it
// does nothing while ActingSlot is 0, so a closed input stays closed; with Force the search can
// start from 0.
void TFightField::SelectNextCommandFighter(bool Force)
{
	// A fighter that cannot act is marked and the search runs again without the force flag.
	for (bool force = Force;; force = false) {
		if (!force && ActingSlot == 0) return;
		const std::int32_t next = NextCommandableSlot(ActingSlot);
		if (next != 0 && Fighter(next).Side != 2) {
			TFightHum &n = Fighter(next);
			if (IsCityWarBattle() && KeepWallUp()) n.BuildBuildingReach(false, 0, 0);
			if (GuardStructureStands()) n.BuildGuardReach(false, 0, 0);
		}
		BattleCommandPorts &ports = CommandPorts();
		ports.HideBattleSkillWindow();
		ports.HideSkillWindowsUnlessAuto();
		ports.HideSoldierRetreatButtons();
		ports.ClearBarCommandLock();
		const std::int32_t s = FindNextOwnFighter(ActingSlot, force);
		// ActingSlot must be settled here, because the rest of the pass branches on it: above 0
		// prepares the chosen fighter, and 0 means that input has ended.
		if (s != 0) {
			SetActingSlot(s);
			if (AutoPlayActive == 0)
				ports.ShowPartnerInWindows(Player != nullptr ? Player->PartnerSlotById(Fighter(s).Id) : 0);
		} else {
			SetActingSlot(0);
			EndCommandInput();
			UpdateAutoFlag();
		}
		if (ActingSlot > 0) {
			TFightHum &a = Fighter(ActingSlot);
			if (a.CannotAct()) {
				// This mark is what ends the loop. Both searches skip a fighter whose Commanded is
				// set, so each repeat has one candidate fewer and finally gets slot 0.
				a.Commanded = 1;
				continue;
			}
			CancelSkillChoice();
			ClearTargetMarks();
		} else if (CommandLock == 0) {
			ports.LeaveChatBattleMode();
			ports.HideNpcSkillWindow();
		}
		CommandTargetSlot = 0;
		if (ActingSlot > 0) {
			TFightHum &a = Fighter(ActingSlot);
			// The old range is cleared before the pass map is built into the same MoveRange, so no
			// cells from an earlier position remain in it.
			a.ClearMoveRange();
			BuildPassMap(ActingSlot, a.MoveRange);
		}
		PromptSlot = 0;
		ReachTargetId = 0;
		return;
	}
}

// Closes input for the local player only: Countdown goes to -1, which StepTurnTimer treats as
// stopped, while TurnClock runs on. The cursor is left alone while CommandMode is set.
void TFightField::EndCommandInput()
{
	Countdown = -1;
	SetActingSlot(0);
	if (FightManage == nullptr || FightManage->CommandMode == 0) host_.SetBaseCursor(0);
	BattleCommandPorts &ports = CommandPorts();
	ports.HideSoldierRetreatButtons();
	ports.HideStatusWindow();
	ports.HideBarCommands();
	BattleClickTaken = 0;
}

// Looks for one living fighter of the local player and stops at the first. In battle states 0 and
// 4 the flag keeps its earlier value instead of being recalculated.
void TFightField::UpdateNoOwnFighterFlag()
{
	const std::uint8_t state = host_.PlayerBattleState();
	if (state == 0 || state == 4 || FightManage == nullptr) return;
	const std::uint32_t me = LocalPlayerId();
	for (std::int32_t s = 1; s <= 100; ++s) {
		const TFightHum &f = Fighter(s);
		if (f.Active == 0 || f.Hp < 1) continue;
		if (f.Kind == 1 || ((f.Kind == 4 || f.Kind == 24) && f.OwnerId == me)) {
			FightManage->NoOwnFighter = 0;
			return;
		}
	}
	FightManage->NoOwnFighter = 1;
}

// Returns the partner's slot when it can be used, else 0. A GivenSlot from 1 to 100 is taken as it
// is and skips the search by owner and id; other values start the search. With Show set, a refusal
// also puts up a notice.
std::int32_t TFightField::CheckPartnerReady(
    std::uint32_t OwnerId, std::uint32_t PartnerId, bool Show, std::int32_t GivenSlot, bool CheckCommanded)
{
	if (OwnerId == 0 || PartnerId == 0) return 0;
	std::int32_t slot = GivenSlot >= 1 && GivenSlot <= 100 ? GivenSlot : 0;
	for (std::int32_t s = 1; s <= 100 && slot == 0; ++s) {
		const TFightHum &f = Fighter(s);
		if (f.Active != 0 && (f.Kind == 4 || f.Kind == 24) && f.OwnerId == OwnerId && f.Id == PartnerId) slot = s;
	}
	static constexpr const char *kReasons[] = { "", "Not inbattle", "Not ready", "Can't move", "Killed",
		"Action complete" };
	// The checks run in order and the first that fits gives the text. A partner that waits for the
	// next turn and also has no HP is therefore reported as "Not ready", not "Killed".
	std::size_t reason = 0;
	if (slot == 0)
		reason = 1;
	else if (Fighter(slot).WaitsNextTurn != 0)
		reason = 2;
	else if (Fighter(slot).CannotAct())
		reason = 3;
	else if (Fighter(slot).Hp < 1)
		reason = 4;
	else if (CheckCommanded && Fighter(slot).Commanded != 0)
		reason = 5;
	if (reason == 0) return slot;
	if (Show) {
		const std::string name = FNpc != nullptr ? FNpc->GetNpcName(static_cast<std::uint16_t>(PartnerId)) : "";
		host_.ShowNotice(name + kReasons[reason], 2000);
	}
	return 0;
}

// Measures from the acting fighter, which must be of kind 1, to the partner. The limit is half the
// partner's move points, rounded down: with 7 points a distance of 3 passes and 4 is refused.
bool TFightField::IsPartnerWithinReach(std::uint32_t OwnerId, std::int32_t PartnerSlot, bool Show)
{
	if (OwnerId == 0 || PartnerSlot < 1 || PartnerSlot > 100 || Fighter(PartnerSlot).Id == 0) return false;
	if (ActingSlot < 1 || ActingSlot > 100 || Fighter(ActingSlot).Kind != 1) return false;
	TFightHum &p = Fighter(PartnerSlot);
	const TFightHum &a = Fighter(ActingSlot);
	const std::int32_t reach = p.MovePoints() / 2;
	if (CellDistance(p.CellX, p.CellY, a.CellX, a.CellY) <= reach) return true;
	if (Show) host_.ShowNotice("Too far away " + p.Name, 2000);
	return false;
}

// If a fighter of kind 4 holds the command, it is passed on first. The call is unforced, so it
// cannot reopen input that has already ended.
void TFightField::BeforeTeamMessage()
{
	const std::uint8_t state = host_.PlayerBattleState();
	if (state == 0 || state == 4 || ActingSlot == -1) return;
	if (ActingSlot >= 1 && ActingSlot <= 100 && Fighter(ActingSlot).Kind == 4) SelectNextCommandFighter(false);
}

// The message body is not read; its arrival alone triggers the reset.
void TFightField::RevTimeReset(net::BodyReader &)
{
	TimeResetTicks = platform::TickCount();
	// The war clock stops with the reset; 81/3 starts it again.
	BattleClockOn = 0;
	host_.ShowNotice("Time been reset", 3000);
	CommandPorts().ClearClockWarnings();
}

// Runs two separate clocks, each stopped at -1. Countdown limits command input and TurnClock
// follows the whole turn. The stamps are set to the current time, not moved on by 1000, so a call
// takes at most one second off each clock, even after a gap of several seconds.
void TFightField::StepTurnTimer()
{
	const double now = FighterNowMs();
	while (Countdown >= 0 && now - CountdownStamp >= kSecondMs) {
		--Countdown;
		CountdownStamp = now;
		// The sound plays for the counts 9 down to 0, ten times in all; the step to -1 is silent
		// and ends input.
		if (Countdown >= 0 && Countdown <= 9) host_.PlaySound("sound\\wav0145.wav");
		if (Countdown == -1) EndCommandInput();
	}
	while (TurnClock >= 0 && now - TurnClockStamp >= kSecondMs) {
		--TurnClock;
		TurnClockStamp = now;
		if (TurnClock == 10) FinalSeconds = 1;
		if (TurnClock == -1) FinalSeconds = 0;
	}
}

// Resets the turn's state, then finds the first fighter to command, and starts the countdown only
// once one is found. The order matters: the search relies on Commanded and WaitsNextTurn having
// been cleared for every slot.
void TFightField::StartTurn()
{
	BattleCommandPorts &ports = CommandPorts();
	if (ShakeOffset[0] != 0 || ShakeOffset[1] != 0) ShakeOffset = {};
	ports.ShowJudgeWindow();
	CommandPhase = 1;
	ResultRunning = 0;
	// When no new round begins, the turn clock and the fighters' choices stay as they were, though
	// the phase flags above have already changed.
	if (!NewRound()) return;
	ports.ShowFighterCommands(0);

	TurnClock = TurnSeconds;
	TurnClockStamp = FighterNowMs();
	FinalSeconds = 0;
	ResultsArrived = 0;
	EntrySoundPlaying = 0;
	AreaPreviewShown = 0;
	InputLocked = 0;
	RotationHold.fill(0);
	PreselectedAutoCommands.fill(0);
	if (FightManage != nullptr) FightManage->LockPickMode = 0;

	if (TurnNo > 0) ports.ShowMainInterfaceUnlessBattleWindow();
	if (ViewOnly()) {
		ScrollX = 325;
		ScrollY = 232;
	}

	const std::uint32_t me = LocalPlayerId();
	std::uint8_t controls = 0;
	TopSideTwoSlot = 0;
	for (std::int32_t s = 1; s <= 100; ++s) {
		TFightHum &f = Fighter(s);
		f.DropItemFlights();
		f.WaitsNextTurn = 0;
		f.Commanded = 0;
		f.ResetTurnChoices();
		f.Joined = 0;
		f.TurnBytesA.fill(0);
		f.TurnBytesB.fill(0);
		if (MapBattle() && f.Id > 0 && f.Side == 2) {
			const TFightHum *top = TopSideTwoSlot != 0 ? &Fighter(TopSideTwoSlot) : nullptr;
			// Keeps the side 2 fighter with the smallest PosY, and on a tie the smaller PosX. Of
			// (300, 200) and (250, 200) the second wins.
			if (top == nullptr || f.PosY < top->PosY || (f.PosY == top->PosY && f.PosX < top->PosX)) TopSideTwoSlot = s;
		}
		if ((BattleKind == 5 || BattleKind == 12 || BattleKind == 13 || BattleKind == 17) && f.Active != 0
		    && f.Kind == 7 && f.OwnerId == me)
			controls = 1;
	}
	ControlsNpc = controls;

	UpdateNoOwnFighterFlag();
	SetActingSlot(1);

	// In state 4 input is locked and the method leaves before any fighter is offered a command or
	// the countdown is set.
	if (host_.PlayerBattleState() == 4) {
		host_.SetBaseCursor(FightManage != nullptr && FightManage->CommandMode != 0 ? 3 : 6);
		InputLocked = 1;
		return;
	}
	if (TurnNo == 0)
		AutoPlayActive = ports.AutoBattleOption() ? 1 : 0;
	else
		UpdateAutoFlag();
	if (AutoPlayActive == 0) ports.ShowPartnerInWindows(0);

	if (Fighter(ActingSlot).Hp == 0) {
		Fighter(ActingSlot).Commanded = 1;
		SelectNextCommandFighter(false);
	}
	// The search may have closed input. Returning here keeps the Countdown of -1 that
	// EndCommandInput set; going on would start a countdown with nobody to command.
	if (ActingSlot == 0) return;
	if (Fighter(ActingSlot).CannotAct()) {
		Fighter(ActingSlot).Commanded = 1;
		SelectNextCommandFighter(false);
	} else {
		CancelSkillChoice();
		ClearTargetMarks();
	}
	if (ActingSlot == 0) return;

	Countdown = TurnSeconds;
	CountdownStamp = FighterNowMs();
	// Outside a city war the acting fighter must be on the own side. EndCommandInput undoes the
	// countdown just set and makes ActingSlot 0, which is why the lines below test it again.
	if (!IsCityWarBattle() && Fighter(ActingSlot).Side != OwnSide) {
		InputLocked = 1;
		EndCommandInput();
	}
	if (FightManage == nullptr || FightManage->CommandMode == 0) {
		const std::uint16_t skill = ActingSlot > 0 ? Fighter(ActingSlot).ChosenSkill : 0;
		host_.SetBaseCursor(skill == 0 ? 0 : skill == 10001 ? 6 : skill == 15002 ? 8 : 7);
	}
	PlayBattleCry();
	TurnGuardValue = 0;
	if (ActingSlot > 0 && Fighter(ActingSlot).Side != 2 && GuardStructureStands())
		Fighter(ActingSlot).BuildGuardReach(false, 0, 0);
	if (PendingPlaceX != 0 || PendingPlaceY != 0) {
		if (const std::int32_t s = CellOccupant(PendingPlaceX, PendingPlaceY); s != 0) {
			TFightHum &f = Fighter(s);
			const rFightCell &c = Cells.At(PendingPlaceX, PendingPlaceY);
			// Position and target are set together, so the fighter stands on the cell's centre at
			// once and does not walk there. The pending place is cleared even when the cell is
			// empty, so it applies to one turn start only.
			f.PosX = f.TargetX = c.CenterX;
			f.PosY = f.TargetY = c.CenterY;
			f.CellX = PendingPlaceX;
			f.CellY = PendingPlaceY;
			f.BuildMoveRange(false, 0, 0, false);
		}
		PendingMove = {};
		PendingPlaceX = PendingPlaceY = 0;
	}
	for (std::int32_t s = 1; s <= 100; ++s) {
		TFightHum &f = Fighter(s);
		f.TurnEndWord = 0;
		f.TurnEndValues = {};
	}
}

// Clearing LocalIsFighter first makes this run once for each time the flag is set, whether or not
// a clip is found. The speaker is drawn from living fighters with a voice on the side of slot 1.
void TFightField::PlayBattleCry()
{
	if (LocalIsFighter == 0) return;
	LocalIsFighter = 0;
	const std::uint8_t side = Fighter(1).Side;
	std::vector<std::int32_t> candidates;
	for (std::int32_t s = 1; s <= 100; ++s) {
		const TFightHum &f = Fighter(s);
		if (f.Side != side || f.Hp <= 0) continue;
		const bool voiced = f.IsPlayer() || host_.NpcVoiceNo(static_cast<std::int32_t>(f.Id)) != 0
		    || host_.NpcPlayerVoiceNo(static_cast<std::int32_t>(f.Id)) != 0;
		if (voiced) candidates.push_back(s);
	}
	if (candidates.empty()) return;
	const TFightHum &f = Fighter(candidates[static_cast<std::size_t>(host_.Random(static_cast<std::int32_t>(candidates.size())))]);
	const bool low = host_.Random(100) + 1 <= 50;
	std::string clip;
	const auto two = [](std::int32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
	if (f.IsPlayer()) {
		const std::int32_t n = host_.PlayerVoiceNo(f.BodyType);
		if (n == 0) return;
		// The voice number is padded to two digits: player voice 7 with the low draw gives
		// "1007_bt31". The NPC branch pairs the two endings with the draw the other way round.
		clip = "10" + two(n) + (low ? "_bt31" : "_bt32");
	} else {
		const std::int32_t npc = host_.NpcVoiceNo(static_cast<std::int32_t>(f.Id));
		const std::int32_t playerVoice = host_.NpcPlayerVoiceNo(static_cast<std::int32_t>(f.Id));
		const std::int32_t n = npc != 0 ? npc : playerVoice;
		if (n == 0) return;
		clip = (npc != 0 ? "20" : "30") + two(n) + (low ? "_bt32" : "_bt31");
	}
	// A clip that the packs lack is skipped silently.
	if (host_.IsVoiceInPacks(clip + ".ogg")) host_.PlaySound(clip + ".ogg");
}

} // namespace orvel
