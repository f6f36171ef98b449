// TFightHum, one participant of a running battle (battle fighters): a character with its
// grid cell, side, controlling player, command, turn and action flags, poses, floating
// numbers, effect records and the motion, sound and light sets that play its actions. The
// field owns one per slot 0..100 for the whole battle; slot 0 answers for "no fighter".
#pragma once

#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actors/Kestu_Human.h"
#include "battle/Fivra_BattleMotion.h"
#include "battle/Fivra_BattleSound.h"
#include "battle/Fivra_Light.h"
#include "battle/SlotFlag.h"
#include "battle/TNumber.h"
#include "gfx/GfxTypes.h"
#include "world/CellGrid.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel {

struct CutInPlace;

// The fighter-values block of an entrant record (32 bytes).
struct FighterValues {
	std::uint32_t MaxHp = 0;
	std::uint16_t MaxSp = 0;
	std::int32_t Hp = 0;
	std::uint16_t Sp = 0;
	std::uint8_t Level = 0;
	std::uint8_t Element = 0;
	std::uint8_t LevelCap = 0;
	std::uint8_t Job = 0;
	std::uint8_t Side = 0;
	std::uint8_t EntryKind = 0;
	std::uint16_t MoveStat = 0;
	std::uint16_t CompanionNpcId = 0;
	std::uint16_t PictureOverride = 0;
	std::uint16_t Energy = 0;
	std::uint8_t Hovering = 0;
	std::uint8_t HpBars = 0;
	std::uint8_t ExtraByte = 0;
	std::uint8_t ExtraValue = 0;
	std::uint16_t TransformNpcId = 0;
};
inline constexpr std::size_t FighterValuesSize = 32;

// One fixed status slot: the status code, its skill and a byte.
struct FighterStatus {
	std::uint8_t Code = 0;
	std::uint16_t Skill = 0;
	std::uint8_t Extra = 0;
};

// A waiting item flight: the cell it flies to and the item.
struct ItemFlight {
	std::uint8_t CellX = 0, CellY = 0;
	std::uint16_t ItemId = 0;
};

// One effect of the fighter's action on one target, as the round's results carry it; the
// actor keeps it until every hit of the performance has applied it.
struct TEffectRecord {
	std::uint32_t EffectSkill = 0;
	std::uint8_t EffectCellX = 0, EffectCellY = 0;
	std::uint8_t EffectResult = 0; // 0 missed, 1 hit, others apply nothing
	std::uint8_t EffectMode = 0; // 0 hit, 1 guard stance, 2 action 60031, 4 numbers only
	std::uint8_t EntryCount = 0; // at most 5
	std::array<std::uint8_t, 5> EntryCode {};
	std::array<std::int32_t, 5> EntryAmount {};
	std::array<std::uint8_t, 5> EntrySubCode {}; // 1: a loss
	std::array<std::int32_t, 5> EntryLeft {};
	std::array<std::int32_t, 5> EntryHit {};
	std::uint8_t HitsDone = 0;
	std::array<std::uint8_t, 5> EntryFlag {};
};
inline constexpr std::size_t kEffectEntries = 5;
// The hit moments of one performance on a fighter (index 1..10, 0 unused).
inline constexpr std::size_t kHitMoments = 11;
// The partner's guard over its player: its skill checks, reach, cursor and choice of target.
inline constexpr std::uint16_t kGuardSkill = 25012;

// One motion set: the action's motion, its sounds and its eleven lights.
struct FighterMotionSet {
	FighterMotionSet() = default;
	// As made at stamp, the sound device then ready or not (soundStamp).
	FighterMotionSet(std::uint32_t stamp, std::optional<std::uint32_t> soundStamp);
	Fivra_TBattleMotion Motion;
	Fivra_TBattleSound Sound;
	FighterLightSet Lights;
};

// A fighter's motion set made on its first use: most of a field's 101 fighters never act,
// and their seven sets each made at the entry held it up. It is made as it would have
// been with its fighter: the same clocks, the same fighter slot for its motion and lights.
class LazyMotionSet {
public:
	LazyMotionSet();
	// The slot its motion plays for and, with ownLights, its lights too.
	void SetFighter(std::uint8_t slot, bool ownLights);
	FighterMotionSet *get() const;
	FighterMotionSet *operator->() const { return get(); }
	FighterMotionSet &operator*() const { return *get(); }
	// Whether the set was made (the fighter's motion has been used).
	bool Made() const { return set_ != nullptr; }

private:
	mutable std::unique_ptr<FighterMotionSet> set_;
	std::uint32_t stamp_ = 0;
	std::optional<std::uint32_t> soundStamp_;
	std::uint8_t fighterSlot_ = 0;
	bool slotSet_ = false, ownLights_ = false;
};

// The six single effects of a fighter.
enum class FighterLight : std::uint8_t { Entry, KnockDown, Fall, Flee, Leave, Landing };

class TFightHum final : public THuman {
public:
	static constexpr std::size_t MotionSetCount = 7;
	static constexpr std::size_t CellMapSize = static_cast<std::size_t>(GridColumns * GridRows);

	explicit TFightHum(std::uint8_t SlotNo);
	~TFightHum() override;

	// ---- Character overrides.
	void CopyFrom(const THuman &Source) override;
	void Draw() override;
	void Update() override;

	// ---- One slot's drawing, every frame.
	void DrawOnField();
	void DrawSplinter();
	void DrawTerrainOverlay(std::int32_t X, std::int32_t Y);
	bool BobsOnSkyMap() const;
	void StepBob();
	bool ShowsOverTerrain(GridCell C) const;

	// ---- Screen position, cell lift and poses.
	std::int32_t ScrollOffsetX() const;
	std::int32_t ScreenX() const;
	std::int32_t LiftY();
	std::int32_t ScreenY();
	std::int32_t CellLift() const;
	void StandOnCell(std::int32_t X, std::int32_t Y);
	void SetIdlePose();
	void SetStandPose();
	void SetFallenPose();
	void SetCollapsePose();
	void SetOutPose();
	struct FallLook {
		std::string Effect;
		std::uint8_t Frames = 0;
		std::uint8_t FirstFrame = 1;
		std::uint16_t Interval = 80;
	};
	FallLook FallEffect() const;

	// ---- Leaving and the single effects.
	void LeaveBattle();
	void StepLeaveAnimation(bool Start);
	void StepFallenState(bool Start);
	void StepEntryLight(std::int32_t X, std::int32_t Y);
	void StepLandingLight(std::int32_t X, std::int32_t Y);
	void StepFleeLight(std::int32_t X, std::int32_t Y);
	void StepLeaveLight(std::int32_t X, std::int32_t Y);
	TMLight &Light(FighterLight Which) { return *Lights[static_cast<std::size_t>(Which)]; }
	const TMLight &Light(FighterLight Which) const { return *Lights[static_cast<std::size_t>(Which)]; }

	// ---- Fighter tests.
	bool CannotAct() const;
	bool IsPlayer() const { return Kind == 1 || Kind == 2; }
	// One of the local player's own fighters (LocalId its id): its character, partners and pets.
	bool IsOwnFighterOf(std::uint32_t LocalId) const
	{
		return (IsPlayer() && Id == LocalId) || ((Kind == 4 || Kind == 24) && OwnerId == LocalId);
	}

	// ---- Animation state (the field's update steps it).
	void StepAnimState();

	// ---- Commands and item flights.
	void ClearCommandRecords();
	void StartItemFlights();

	// Releases the waiting item flights without starting them (the field is going away).
	void DropItemFlights() { LightListA.clear(); }

	// ---- Checking and sending a command on this fighter (the target).
	void DoCommand();
	std::uint8_t MoveTargetX = 0, MoveTargetY = 0;
	// The last command per fighter class (index 0..6).
	struct CommandRecord {
		std::uint8_t Kind = 0;
		std::uint8_t Target = 0;
		std::uint16_t Id = 0;
	};
	std::array<CommandRecord, 7> CommandRecords {};

	// ---- Fighter predicates of the command records.
	std::uint8_t Status13703Tier() const;
	bool IsPartner12002Armed() const;
	std::int32_t CountEquippedItem(std::uint16_t ItemId, std::uint8_t SlotCode) const;
	std::int32_t MoveBonus() const;

	// ---- The walk along a traced path, its end and the pointer hover.
	void StepWalk(bool EndNow);
	void NextWalkStep();
	void AnimateWalkStep(GridCell From, GridCell To);
	void ResetStepState();
	void EndWalk();
	bool HasUsableCommand();
	void UpdateHover();
	void DrawCompanion();
	std::uint32_t ToCellX = 0, ToCellY = 0;
	std::int32_t CameraStepX = 0, CameraStepY = 0;
	std::uint8_t StepDir = 0; // 5 RT, 6 RB, 7 LB, 8 LT
	std::uint8_t StepActive = 0;
	std::uint8_t ClimbFrames = 100;
	std::uint32_t StepsTaken = 0;
	std::uint8_t PointerOverFixed = 0;
	std::uint8_t HoverFigure = 0;
	// ---- Item flights, pick-ups, mines, the exit walk and the look change.
	void AddLightCell(std::uint8_t X, std::uint8_t Y, std::uint16_t ItemId);
	void ShowArrivalEffects();
	// Starts the retreat walk to the side's exit cell.
	void WalkToExit();
	void ShowPickupEffects();
	void BlowMines();
	// 2 for the second war keeper, 1 for the first, 0 for any other fighter.
	std::uint8_t WarKeeperNo() const;
	std::uint8_t MineBlown = 0;
	// The picture name of the skill banner ("Ln" + number) while the fighter performs.
	std::string BannerName;
	std::uint8_t LookOrder = 0; // entry 1..4 of the last look change, 0 none
	std::uint8_t LookValue2 = 0;
	std::uint16_t LookValue1 = 0, LookValue3 = 0;
	std::unique_ptr<TMAlphaLight> LookLight;
	// A look item waiting, per look part 0..6, to be put on the character this fighter
	// stands for (the local player or one of its partners) at a performance's turn for it.
	struct PendingLook {
		std::uint8_t Set = 0;
		std::uint16_t ItemId = 0;
	};
	std::array<PendingLook, 7> PendingLooks {};
	// Puts the waiting item of Part on the character and clears the wait.
	void ApplyLookChange(std::size_t Part);

	// ---- Place.
	std::uint8_t Slot = 0;
	SlotFlag Active;
	std::uint8_t CellX = 0; // hides the character's map cell: a battle cell 0..50
	std::uint8_t CellY = 0; // 0..100
	std::uint8_t BodySize = 1;
	std::uint8_t Side = 0;
	std::uint32_t OwnerId = 0;
	std::int32_t AltDrawX = 0, AltDrawY = 0;
	std::uint8_t EntryKind = 0;
	std::uint8_t EntryMark = 0;
	std::uint8_t Visible = 1;
	std::uint8_t Joined = 0;
	std::uint8_t LeaveMark = 0;
	std::uint8_t WaitsNextTurn = 0;
	std::uint8_t PartnerNo = 0;
	// Per-turn values the turn start clears: 7 and 14 bytes with the joined mark, and one
	// 16-bit and two 32-bit values at its end.
	std::array<std::uint8_t, 7> TurnBytesA {};
	std::array<std::uint8_t, 14> TurnBytesB {};
	std::uint16_t TurnEndWord = 0;
	std::array<std::int32_t, 2> TurnEndValues {};
	// The attack reception's two per-turn result bytes, cleared with the turn's choices.
	std::array<std::uint8_t, 2> ReceptionTurnBytes {};

	// Position and walking in field pixels.
	std::int32_t PosX = 0, PosY = 0;
	std::int32_t TargetX = 0, TargetY = 0;
	std::int32_t DrawX = 0, DrawY = 0;
	std::array<RoutePoint, RoutePointCount> Path {};
	std::int32_t PathIndex = 0, PathEnd = 0;
	std::uint32_t LastStepTick = 0;
	std::uint8_t Arrived = 0;
	std::int32_t StepOffsetX = 0, StepOffsetY = 0;
	std::uint32_t FromCellX = 0, FromCellY = 0;
	std::int32_t StepLift = 0;

	// Motion and pose.
	std::uint8_t IdleVariant = 0;
	std::uint8_t PoseOverride = 255;
	std::uint8_t Heading = 0;
	// The held pose: the character's PoseHeld is its on-flag and HeldPoseVariant its variant.
	std::uint8_t HeldPoseMotion = 0;
	std::uint8_t EntryPose = 0;
	std::uint8_t SavedFacing = 0;
	double SavedSpeed = 0;
	std::uint8_t SavedMotion = 0;
	std::uint8_t SavedDrawMode = 0;
	std::uint8_t SavedFacing2 = 0;
	double PoseSpeed = 0;
	std::uint8_t PoseMotion = 0;
	std::uint8_t PoseDrawMode = 0;
	// The character's two control bytes; while ControlA is set a fighter keeps its kept pose.
	std::uint8_t ControlA = 0, ControlB = 0;

	// Values from the entrant record.
	std::uint16_t Energy = 0;
	std::uint8_t LevelCap = 0;
	std::uint16_t MoveStat = 0;
	std::uint16_t CompanionNpcId = 0;
	std::uint16_t PictureOverride = 0;
	std::uint16_t PictureCode = 0; // the NPC figure's picture, 0 the record's own
	std::uint8_t FigureMode = 0;
	std::uint8_t Hovering = 0;
	std::uint8_t HpBars = 0;
	std::uint8_t ExtraByte = 0;
	std::uint32_t ExtraValue = 0;
	std::uint16_t LinkedNpcId = 0; // the entrant's second NPC (its sub-number)
	std::array<std::uint16_t, 5> AttrWords {};
	std::uint8_t BobDown = 0;
	double BobTime = 0;
	std::uint8_t NoBob = 0;

	// Command.
	std::uint16_t ChosenSkill = 10001;
	std::uint16_t ChosenItem = 0;
	std::uint8_t ChosenItemSlot = 0;
	std::uint8_t ConsumableSlot = 0;
	SlotFlag Commanded;
	std::uint8_t Moved = 0;
	std::uint8_t Walking = 0;
	// How the fighter behaves under automatic control, set by the move-way menus: for a
	// partner 1 follow the player, 2 move freely, 3 stay, 4 lock a target; 2 for the player
	// stays at its starting cell.
	std::uint8_t MoveWay = 0;

	// Action.
	std::uint8_t ActionBusy = 0, AttackBusy = 0, BeingHit = 0, HitPending = 0, Felled = 0;
	std::uint8_t FirstActor = 0;
	std::uint8_t HitFlash = 0;
	std::array<std::uint8_t, 101> MissedBy {};
	std::uint8_t HitCount = 0;
	std::array<std::int32_t, 5> HitAmount {};
	std::array<std::uint8_t, 5> HitCode {};
	std::uint8_t HitMode = 0;
	std::uint8_t HitFlag = 0;
	std::uint8_t HitsToOwner = 0;
	std::int32_t MissAllowed = -1;
	std::uint8_t Fallen = 0;
	std::uint8_t WalkPending = 0;
	std::int32_t ActionSkill = 0;
	std::int32_t VariantLevel = -1;
	std::int32_t BarHpTo = -1, BarSpTo = -1;

	// Statuses.
	std::array<FighterStatus, 6> Statuses {};
	std::array<std::int32_t, 10> TimedStatusValue {};
	std::array<std::uint8_t, 10> TimedStatusCode {};
	std::array<std::uint16_t, 10> TimedStatusSkill {};
	std::array<std::uint8_t, 10> TimedStatusTurns {};
	std::array<std::uint8_t, 10> TimedStatusStack {};
	std::array<std::uint16_t, 5> StatusSkills {};
	std::uint16_t ExtraStatusSkill1 = 0, ExtraStatusSkill2 = 0;

	// Revive and marks.
	// Nothing sets it: the entrant record, the statuses and the field messages carry no revive
	// limit, so the splinter and the limit refusals never show.
	std::uint8_t ReviveLimited = 0;
	std::uint8_t DeadPose = 0;
	std::uint8_t SplinterFrame = 0;
	std::uint8_t SelectMark = 0;
	SlotFlag NoSelectMark;

	// Ride.
	std::uint8_t FighterRideKind = 0;
	std::array<std::uint8_t, 45> FighterRideLook {};

	// Reach maps (filled by the move code).
	std::vector<std::uint8_t> MoveRange = std::vector<std::uint8_t>(CellMapSize);
	std::vector<std::uint8_t> ReachRange = std::vector<std::uint8_t>(CellMapSize);
	std::array<GridCell, 51> ReachList {};

	// Animation state: 0 none .. 9 fallen; see SetFighterState.
	std::uint8_t AnimState = 0;
	std::uint8_t AnimPhase = 0, AnimPhase2 = 0;
	double AnimStamp = 0;
	std::array<RoutePoint, 6> TrailPoints {};
	// The move style the battle test lists record; nothing reads it yet.
	std::uint8_t MoveStyle = 0;
	std::int32_t ReturnCellX = 0, ReturnCellY = 0;

	// Owned objects.
	::orvel::NumberList NumberList;
	std::vector<TEffectRecord> EffectList;
	std::vector<ItemFlight> LightListA;
	std::array<LazyMotionSet, MotionSetCount> MotionSets;
	std::array<std::unique_ptr<TMLight>, 6> Lights;
	std::uint8_t FleeEffectOn = 0, LeaveEffectOn = 0;
	// The hover highlight's figure, made on its first draw (most fighters are never
	// hovered) with the times it would have had from the fighter's making.
	std::unique_ptr<THuman> CompanionFigure;
	std::uint32_t CompanionMadeTick = 0;
	double CompanionMadeAt = 0;
	THuman &Companion();
	std::int32_t SpecEffectBg = -1;
	std::int32_t DrawArg = 0;

	// ---- Performance: effect records, hit moments, numbers and status skills.
	// Appends Count records read from Outcome (positions from its first byte).
	void AddEffect(std::uint16_t Skill, std::int32_t Count, std::string_view Outcome);
	// One hit of the record for the fighter on cell (X, Y); Hits is the performance's count.
	void ApplyEffectAt(std::int32_t X, std::int32_t Y, std::int32_t Hits);
	void ApplyEffect(TFightHum &Target, TEffectRecord &Record, std::int32_t Hits);
	// Books the record's HP and SP hits on the hit moments of the playing skill's motion.
	// Changes one attribute (25 HP, 26 SP; Loss 1 subtracts) and plays a fall.
	void ApplyAmount(std::uint8_t Attr, std::uint8_t Loss, std::int32_t Amount);
	void SplitHitAmounts(const TEffectRecord &Record);
	std::int32_t GuardingPartnerSlot();
	void AddStatusSkill(std::uint16_t Skill, std::uint8_t List);
	void RemoveStatusSkill(std::uint16_t Skill, std::uint8_t List);
	std::int32_t NumberArcY(std::int32_t Step, std::size_t Hit, std::int32_t BaseY);
	void AdvanceHpNumber(std::size_t Hit);
	void AdvanceSpNumber(std::size_t Hit);
	// The due hit numbers over the fighter; Mode is the playing motion's hit mode.
	void DrawActionNumbers();
	void ClearHitMoments();
	// The status icons of the battle command bar, from its left edge.
	void DrawCommandBarStatusIcons(std::uint8_t Unused, std::int32_t Left, ScreenPoint Mouse);
	// The cut-in of a running "S60000"/"S60001" light of this fighter's motion.
	void DrawCutIn(const Fivra_TLight &L);
	void DrawCutInFigure(const CutInPlace &P, bool Band);
	// The castle siege's side mark and guild emblem over the figure standing at (X, Y).
	void DrawAttachments(std::int32_t X, std::int32_t Y);
	// The statuses' looping motions (sets 2..6), stepped and drawn while the fighter
	// neither acts nor is hit, and the after-images of its action motion.
	void StepStatusMotions();
	void DrawStatusMotions();
	void DrawAfterImages();
	void SetupStatusMotion(FighterMotionSet &Set, const TSkillMotionRec &Rec);
	void RestartStatusMotion(FighterMotionSet &Set);
	void AdvanceStatusMotion(FighterMotionSet &Set, const TSkillMotionRec &Rec);

	std::array<std::uint8_t, kEffectEntries> HitModes {}; // the loss flag of value code k
	std::array<std::uint8_t, kEffectEntries> HitFlags {};
	std::array<std::int32_t, kHitMoments> HitHp {};
	std::array<std::uint16_t, kHitMoments> HitSp {};
	std::array<std::uint8_t, kHitMoments> HitState {}; // 0 not due, 1 due, 2 finished drawing
	std::array<std::uint8_t, kHitMoments> HitApplied {};
	std::array<NumberPoint, kHitMoments> HitHpPos {}, HitSpPos {};
	std::array<std::int32_t, kHitMoments> HitHpView {}, HitSpView {};
	std::array<std::uint8_t, kHitMoments> HitHpMark {}, HitSpMark {}; // 0 arc, 1 straight rise
	std::array<std::int32_t, kHitMoments> HitHpStep {}, HitSpStep {};
	std::array<std::int32_t, kHitMoments> HitHpRise {}, HitSpRise {};
	std::array<std::int32_t, kHitMoments> HitHpOffsetY {}, HitSpOffsetY {};
	std::int32_t HitHpTotal = 0;
	std::uint16_t HitSpTotal = 0;
	std::int32_t PreHitHp = 0;
	std::uint16_t PreHitSp = 0;
	std::int32_t BarHpFrom = -1, BarSpFrom = -1;
	std::uint8_t TimedHitFlag = 0;
	std::uint8_t StatusSkillCount = 0;
	std::uint16_t ShownStatusSkill = 0;
	std::uint8_t ShownStatusCode = 0;
	std::uint8_t PairMark = 0, Mark53 = 0;
	std::uint8_t ReactionSource = 0;
	std::uint8_t ReboundA = 0, ReboundB = 0, SelfHitPending = 0, ReboundPlaying = 0;
	std::uint16_t ReboundValue = 0;
	std::uint8_t InAir = 0;
	std::int32_t AirHeight = 0;
	std::int32_t SequenceCounter = 0;
	std::uint8_t CloseUp = 0;
	std::uint8_t LinkSet = 0, LinkByteA = 0, LinkByteB = 0;
	std::uint16_t LinkWord = 0;
	std::uint8_t CutInOn = 0;
	std::int32_t CutInFrame = 0, CutInShownFrame = 0;
	std::uint32_t CutInStamp = 0;
	std::int32_t HitMotionIndex = 0; // the stage performance's motion on its target
	std::uint8_t ActionTargetIndex = 0;

	// ---- The field's own per-slot values (targets, traps, routes and the command code).
	std::uint8_t TargetMark = 0;
	std::uint8_t TargetMark2 = 0;
	std::uint8_t LayoutTarget = 0;
	std::uint8_t HitImmune = 0;
	std::int32_t HitMotion = 0;
	std::int32_t NpcNumber = 0;
	std::uint8_t ActionLevel = 0;
	std::uint8_t ActionCellX = 0;
	std::uint8_t ActionCellY = 0;
	std::uint8_t SkillLevel = 0;
	std::uint8_t Hidden = 0;
	std::uint8_t OutFlag = 0;
	std::uint8_t Trapped = 0;
	std::uint8_t TrapFrame = 0;
	std::int32_t LinkMark1 = -1;
	std::int32_t LinkMark2 = -1;
	std::uint8_t DisplayByte = 0;
	std::uint8_t DrawnMotion = 0;
	std::uint8_t Moving = 0;
	std::uint8_t Waiting = 0;
	std::int32_t WalkStartX = 0, WalkStartY = 0;
	std::uint8_t RouteX = 0, RouteY = 0;
	std::uint8_t RouteVariant = 0;
	std::uint8_t Acting = 0;
	std::uint8_t SecondMove = 0;
	std::uint8_t ThirdCommand = 0;
	std::int32_t NoMoveMarkers = 0;
	// Set, the chosen skill's and the pending item's range are not marked.
	std::uint8_t RangeOff = 0;

	// ---- Move points, move range, siege reach maps and paths.
	std::int32_t MovePoints() const;
	std::int32_t FullMovePoints() const;
	std::int32_t PassiveMoveBonus() const;
	void ClearMoveRange();
	bool BuildMoveRange(bool OpenTarget, std::int32_t TargetX, std::int32_t TargetY, bool Mark);
	bool BuildBuildingReach(bool OpenTarget, std::int32_t TargetX, std::int32_t TargetY);
	bool BuildGuardReach(bool OpenTarget, std::int32_t TargetX, std::int32_t TargetY);
	bool TracePathTo(GridCell Destination);
	bool CanMoveTo(GridCell C) const;
	void ResetTurnChoices();
	std::uint8_t NpcMoveBonus = 0;
	std::uint8_t FromCellHeight = 0;
	std::uint8_t LeavingWalk = 0;
	std::uint32_t LeavingCellX = 0, LeavingCellY = 0;
	std::uint32_t ReachListCount = 0;
	std::uint32_t RouteCellsLeft = 0;

	// ---- Skill level and area class.
	std::uint8_t SkillLevelOf(std::uint16_t SkillId, bool Keep) const;
	std::uint8_t ScaledSkillLevel(std::int32_t Learned, std::int32_t LearnTop, std::uint16_t SkillId) const;
	std::uint8_t ScaledSkillLevelPlus(
	    std::int32_t Learned, std::int32_t LearnTop, std::uint16_t SkillId, std::int32_t Bonus) const;
	std::uint8_t ExtraSkillLevel(std::uint16_t SkillId) const;
	std::uint8_t SkillAreaClass(std::uint16_t SkillId) const;
	std::uint8_t AreaPassCount(std::uint16_t SkillId) const;

	// ---- Item commands and the fallen test.
	std::uint16_t ItemSkill(std::uint16_t ItemId) const;
	std::uint16_t ItemSkillOrUse(std::uint16_t ItemId) const;
	bool IsBindItemCommand() const { return ChosenSkill == 18007 && ChosenItem == 33036; }
	bool IsFallen() const { return Hp <= 0 && DeadPose != 1; }

	// ---- Automatic play: the turn's movement and target (MoveDone is with the server's block).
	std::uint8_t AutoMovement = 1; // the player: 1 free, 2 stand; a partner: 1 near, 2 free, 3 stand
	std::uint32_t AutoTarget = 0;
	std::uint32_t AutoTargetStructure = 0;
	std::uint8_t AutoTargetKind = 0; // 1 fighter, 2 structure
	std::uint8_t AutoTargetFixed = 0;
	std::array<std::uint8_t, 2> AutoTurnBytes {};
	// The walk path of the approach search, entries 1..50.
	std::array<GridCell, 51> AutoPath {};
	// ---- Statuses, marks and effects the server sets (own block; the status skill lists and
	// the marks and links a performance reads are the performance's).
	// The whole status block goes for an own-side fighter without an owner.
	void ResetOwnSideIcons();
	// The information tip and the head window while the pointer rests on the fighter.
	void DrawInfoTip();
	void ShowInHeadWindow();
	void DrawSpBar(std::int32_t Dx, std::int32_t Dy);
	std::uint8_t FighterMark = 0;
	std::uint8_t MoveMode = 0, MoveDone = 0;
	std::uint8_t ModeByte = 0;
	// A pick-up (code, amount, two amounts) or a mine (code, amount, cell) waiting for the
	// end of the fighter's walk.
	struct ArrivalEffect {
		std::uint8_t Code = 0;
		std::int32_t Amount = 0;
		std::uint16_t A = 0, B = 0;
	};
	std::array<ArrivalEffect, 2> PickupEffects {};
	std::array<ArrivalEffect, 2> MineEffects {};
	std::int32_t ExpGainAmount = 0;
	std::uint8_t ExpGainShown = 0;
	std::uint32_t ExpGainTick = 0;
	// "Exp:" and the amount over the fighter for 2000 ms after the gain arrived.
	void DrawExpText(std::int32_t Dx, std::int32_t Dy);
	std::uint8_t Grade = 0;
	std::int32_t Aura = 0;
	// ---- End of the server's block.
};

// The tip's HP line: with extra HP bars the HP within the current bar.
std::string FighterHpLine(std::int32_t Hp, std::int32_t MaxHp, std::uint8_t HpBars);
// The head window's bar picture filled to Value of Max: empty for a maximum of 0, never wider
// than the picture.
std::int32_t HeadBarWidth(std::int32_t PicWidth, std::int64_t Value, std::int64_t Max);
// The 40-pixel SP bar over a fighter's head.
std::int32_t SpBarWidth(std::int32_t Sp, std::int32_t MaxSp);
class TFightField;
// The head window's colour code: 1 own side, 2 the other; 4 and 5 the sides a watcher sees.
std::uint8_t HeadColourCode(const TFightField &Field, const TFightHum &F, std::uint8_t WatchMode);
// Where the cut-in figure (and, for the banded cut-in, the two band copies) stands at a
// frame of its clock; Side 1 comes in from the right.
struct CutInPlace {
	std::int32_t X = 0, Y = 0, BandX1 = 0, BandX2 = 0;
	std::uint8_t Facing = 0;
};
CutInPlace CutInFigurePlace(bool Band, std::uint8_t Side, std::int32_t Frame, std::int32_t ScreenWidth);

// One status icon of the command bar: the picture (-1 missing, still in place), its square
// and source, and the hint shown while the pointer is on it.
struct StatusIconPlace {
	std::int32_t Picture = -1;
	TRect Square, Source;
	std::string Hint;
};
// A status skill's icon: the linked item's picture for the item statuses, else the skill's.
std::int32_t StatusSkillPicture(std::uint16_t Skill, const std::function<std::int32_t(const std::string &)> &Picture);
// The head window's status icons: the limited-revival mark and the two extra statuses from
// the right, the listed statuses from the left, each scaled into a 15-pixel square.
std::vector<StatusIconPlace> HeadWindowStatusIcons(const TFightHum &F, std::int32_t Left, std::int32_t Top,
    const std::function<std::int32_t(const std::string &)> &Picture);
std::vector<StatusIconPlace> CommandBarStatusIcons(const TFightHum &F, std::int32_t Left, ScreenPoint Mouse,
    std::uint8_t LocalBattleState, const std::function<std::int32_t(const std::string &)> &Picture);

// The animation-state rules of the field's update.
void SetFighterState(TFightHum &F, std::uint8_t State);
// The fight test windows' pose: the action keeping the facing and the entry pose, unless a
// check value of 0 or more names no motion (then true and nothing changes).
bool SetFighterPose(TFightHum &F, std::uint8_t Action, std::uint8_t Pose, std::int32_t MotionCheck);
// A point near the fighter along one of its four facing lines.
RoutePoint PointAlongFacing(const TFightHum &F, std::int32_t Direction, std::int32_t Distance);
// The side of a start column: 2 for X 1..2, 1 for X 3..4, else 0.
std::uint8_t SideOfColumn(std::int32_t X);
void SetFacingDirection(TFightHum &F, std::uint8_t Direction);
void FaceBySide(TFightHum &F, std::uint8_t Side, std::uint8_t Direction, std::uint8_t FacingLayout);
void FaceFixedBySide(TFightHum &F, std::uint8_t Side);
// A floating number over the fighter from the field's view offset; one of the same tag as
// the newest waits that one's hold + 200 ms.
struct FighterNumber {
	std::string Text;
	std::uint8_t Kind = 0;
	std::uint8_t Style = 0;
	double Speed = 0.24;
	NumberPoint From, To;
};
// The fighters' animation clock: the date-time clock in milliseconds.
double FighterNowMs();
void AddFighterNumber(TFightHum &F, const FighterNumber &Number, std::int32_t Tag);
void UpdateFighterNumbers(TFightHum &F);
// The look of a monster NPC fighter as it joins: its figure's picture, mode and look set.
void SetupNpcFighterLook(TFightHum &F);
// A fighter that is not a player, partner or pet whose NPC is a special battle NPC.
bool IsSpecialNpcFighter(const TFightHum &F);
// In a war battle: the controlled soldier is the guard NPC of the building's record.
bool IsBuildingGuardFighter(const TFightHum &F, std::uint16_t BuildingId);
// The retreat buttons of a soldier the local player controls; true when they opened.
bool OpenSoldierRetreatButtons(const TFightHum &F);

} // namespace orvel
