// The running battle (battle engine): the fighters' slots, the cell grid and the grids beside
// it, the structures, the mission goals, the turn and scroll state, and the drawing of the
// field's own overlays. One exists while a battle runs, held in FightField.
#pragma once

#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "actors/AutoPlaySet.h"
#include "battle/BattleFieldItems.h"
#include "battle/Drobi_FieldWeather.h"
#include "battle/FieldShapes.h"
#include "battle/FightFieldParts.h"
#include "battle/SkillArea.h"
#include "battle/TAttack_Field.h"
#include "battle/TFightHum.h"
#include "battle/TShowChip.h"
#include "net/BodyReader.h"
#include "world/Kestu_Light.h"
#include "world/TGroundObj.h"

namespace orvel {

inline constexpr std::int32_t FieldSlots = 101; // slot 0 is a spare
inline constexpr std::int32_t FieldElements = 201;
inline constexpr std::int32_t FieldGoals = 11; // goal 0 is never filled

// A per-cell grid of the field's shape, column first.
template <class T> struct CellGridOf {
	std::array<T, GridColumns * GridRows> Cells {};
	T &At(std::int32_t X, std::int32_t Y) { return Cells[static_cast<std::size_t>(X * GridRows + Y)]; }
	const T &At(std::int32_t X, std::int32_t Y) const { return Cells[static_cast<std::size_t>(X * GridRows + Y)]; }
};

// The view of the field over the 800 x 600 surface.
inline constexpr std::int32_t FieldViewW = 800;
inline constexpr std::int32_t FieldViewH = 600;

class TFightField final : public SkillAreaWorld {
public:
	// EntryByte, LayoutFlag, SideView and MusicSelector come from the battle-entry message.
	TFightField(
	    FightFieldHost &Host, std::uint8_t EntryByte, bool LayoutFlag, bool SideView, std::uint8_t MusicSelector);
	~TFightField() override;
	TFightField(const TFightField &) = delete;
	TFightField &operator=(const TFightField &) = delete;

	FightFieldHost &Host() const { return host_; }

	// ---- Fighters and small operations.
	TFightHum &Fighter(std::int32_t Slot) { return *Fighters.at(static_cast<std::size_t>(Slot)); }
	const TFightHum &Fighter(std::int32_t Slot) const { return *Fighters.at(static_cast<std::size_t>(Slot)); }
	// The first slot after After whose fighter is active (has a command, has NoSelectMark
	// set), FieldSlots when none; read at the call, so a loop that asks again after each
	// step sees what the step changed, as a walk over every slot would.
	std::int32_t NextActiveSlot(std::int32_t After) const;
	std::int32_t NextCommandedSlot(std::int32_t After) const;
	std::int32_t NextNoSelectMarkSlot(std::int32_t After) const;
	// The first slot after After whose fighter has an id, FieldSlots when none.
	std::int32_t NextSlotWithId(std::int32_t After) const;
	// The same for the structures: the first present one after After, FieldElements when none.
	std::int32_t NextPresentElement(std::int32_t After) const;
	void ClearGoals();
	std::uint8_t CountFighterCopies(std::int32_t Slot) const;
	std::uint8_t FindMainFighter(std::int32_t Slot) const;
	std::int32_t IndexOfPlayer(std::int32_t Id) const;
	std::int32_t CountSideFighters(std::uint8_t Side) const;
	// Enters a fighter on a cell and takes it off again (the battle manager's cell operations).
	void EnterCell(std::int32_t Slot, std::int32_t X, std::int32_t Y);
	void LeaveCell(std::int32_t X, std::int32_t Y);

	// ---- Cells.
	void ResetScroll();
	void InitCellCenters();
	rFightCell *Cell(std::int32_t X, std::int32_t Y);
	const rFightCell *Cell(std::int32_t X, std::int32_t Y) const;
	std::uint8_t GetCellFighter(std::int32_t X, std::int32_t Y) const;
	std::uint8_t GetLiveCellFighter(std::int32_t X, std::int32_t Y) const;
	std::int32_t GetCellLift(std::int32_t X, std::int32_t Y) const;
	bool IsRiverCell(std::int32_t X, std::int32_t Y) const;
	GridCell ResolveCellLink(std::int32_t X, std::int32_t Y, bool KeepIfNone) const;
	bool IsCellOpen(std::int32_t X, std::int32_t Y) const;
	bool IsTrapCell(std::int32_t X, std::int32_t Y) const;
	bool IsUsableCell(GridCell C) const;

	// ---- Structures as the targets and the war rules read them.
	// The standing structure on a cell (slot 1..200), 0 when none; LiveOnly skips one whose
	// pending hit wrecks it. This form reads the grid as built.
	std::int32_t GetTargetElementAt(GridCell C, bool LiveOnly) const;
	// The largest worth of standing keep walls reaches the fourth-level cost; the cell
	// markers count keeps laid as floors (solid and live) as well.
	bool KeepWallUp(bool WithFloors = false) const;

	// ---- Shapes and targets.
	// The range of a skill from the fighter in Slot, drawn with Marker or tested for a cell.
	void MarkRange(std::int32_t Slot, const FieldSkill &Skill, std::int32_t Level, std::uint8_t Marker);
	bool IsCellInRange(std::int32_t Slot, const FieldSkill &Skill, std::int32_t Level, GridCell Target) const;
	void MarkSkillArea(std::int32_t Slot, std::int32_t SkillIndex, bool AimInRange, GridCell Aim);
	bool CollectSkillTargets(std::uint8_t Mode, std::int32_t FromX, std::int32_t FromY, std::int32_t AimX,
	    std::int32_t AimY, std::int32_t Level, std::int32_t Slot, std::int32_t SkillIndex);
	void MarkFighterHit(GridCell C, std::int32_t SkillIndex);

	// ---- Received battle messages (bodies with the kind byte at offset 0).
	void RevBattleWon(net::BodyReader &Body);
	void RevTrapCells(net::BodyReader &Body);
	void RevFighterOut(net::BodyReader &Body);
	void RevFighterTrapped(net::BodyReader &Body);
	void RevFightersTrapped(net::BodyReader &Body);
	void RevFighterLinks(net::BodyReader &Body);
	void RevWarResult(net::BodyReader &Body);
	void RevFighterMove(net::BodyReader &Body);
	void RevFighterBytes(net::BodyReader &Body);
	void RevFighterMoveHeld(net::BodyReader &Body);
	void RevEventBattleValue(net::BodyReader &Body);
	void RevBattleDialogue(net::BodyReader &Body);
	void RevCloseDialogue(net::BodyReader &Body);
	void RevNpcFacings(net::BodyReader &Body);
	void RevTurnStart(net::BodyReader &Body);
	void RevGoals(net::BodyReader &Body);
	void RevGoalsOverridden(net::BodyReader &Body);
	void ShowMissionFail(std::uint8_t Side);
	void FighterWait(std::int32_t Slot);

	// ---- Goals.
	std::uint8_t AddGoal(const rBattleGoalRec &Goal);
	bool HasGoalCondition(const rGoalCondition &Condition) const;
	void BuildGoalTexts();
	void AddGoalLines();
	std::string RefreshGoalText(std::int32_t Index, const std::string &Text) const;
	std::string ElementName(std::int32_t ElementId) const;
	bool HasGoalTexts() const { return !WinTexts.empty() && !LoseTexts.empty(); }
	bool IsKillTarget(std::int32_t Slot) const;
	bool IsDestroyTarget(std::int32_t ElementSlot) const;
	void ShowBattleEnd(std::uint8_t EndResultValue);

	// ---- Battle kinds and the skill memo.
	bool IsCastleSiegeBattle() const { return BattleKind == 5 || BattleKind == 12 || BattleKind == 18; }
	bool IsWarBattle() const { return IsCityWarBattle() || BattleKind == 13; }
	bool IsCityWarBattle() const { return BattleKind == 5 || BattleKind == 12 || BattleKind == 17 || BattleKind == 18; }
	bool IsControlledNpc(std::int32_t Slot) const;
	// The battle manager's target-lock and town-target flags, set by the target choice.
	bool IsSelectingTarget(bool TargetLock, bool TownTarget) const;
	bool IsMoveModeActive(bool CommandBarFlag) const;
	void ApplyCellFacings(std::int32_t Slot);
	void ClearSkillMemoTables();
	void ResetSkillMemo();
	void ClearSkillMemoCell();
	void RememberSkill(std::int32_t Slot, std::uint16_t SkillId, bool Usable);
	bool LookupSkill(std::int32_t Slot, std::uint16_t SkillId);

	// ---- Camera and scrolling.
	struct ScrollLimits {
		std::int32_t MaxX = 0, MaxY = 0, MinX = 0, MinY = 0;
	};
	ScrollLimits GetScrollLimits() const;
	void ScrollKeyDown(std::uint16_t Key);
	void ScrollKeyUp(std::uint16_t Key);
	void ScrollStep();
	void DragScroll(ScreenPoint Pointer, ScreenPoint PressedAt, bool Dragging);
	bool FocusCameraOnFighter(bool Force, std::int32_t Slot);
	void CheckPendingFocus();
	bool UseSideOffset(std::int32_t Slot) const;
	bool IsAtFrontEdge(std::uint8_t Side, std::int32_t X, std::int32_t Y) const;
	GridCell MouseToCell(bool Resolve, bool KeepIfNone) const;
	// The "Target" chip under the pointer, and the move path's target cell while the path shows.
	void DrawPathPreview();
	void UpdatePathPreview(std::int32_t X, std::int32_t Y);
	GridCell PathTarget {};

	// ---- Drawing.
	void Draw();
	void DrawRounds();
	void DrawSideBanner();
	void DrawWarResult();
	void DrawEnemyTimer();
	void DrawCellMarker(std::int32_t X, std::int32_t Y, std::uint8_t Kind);
	void DrawTrapCells();
	// The seconds left for the commands, above the screen centre while they count.
	void DrawTurnCountdown();
	std::int32_t SidePicture(std::int32_t Side) const;
	std::int32_t CurrentSidePicture() const;

	// ---- The skill-area test's questions.
	SkillAreaFields SkillFields(std::uint16_t SkillId) const override;
	bool HasFightField() const override { return true; }
	bool IsCellBlocked(std::int32_t X, std::int32_t Y) const override;
	std::uint8_t FieldKind() const override { return BattleKind; }
	std::int32_t FighterSlotAt(std::int32_t X, std::int32_t Y) const override { return GetCellFighter(X, Y); }
	SkillAreaFighter FighterFields(std::int32_t Slot) const override;
	std::uint8_t MoveMapAt(std::int32_t Slot, std::int32_t X, std::int32_t Y) const override;
	std::span<const SkillAreaObject> Objects() const override;
	std::int32_t BuildingCost(std::int32_t BuildingNo, std::int32_t Level) const override;
	std::uint16_t CurrentMapNumber() const override;

	// ---- State (names as the battle engine uses them).
	std::uint8_t BattleKind = 0;
	std::uint8_t LayoutFlag = 0;
	std::uint8_t SideView = 0;
	std::uint8_t EntryByte = 0;
	std::string MusicFile;
	std::uint8_t GoalWindowOn = 0;
	// Set when a question is shown with a side-2 fighter speaking; nothing reads it.
	std::uint8_t QuestionFlag = 0;
	CellGridOf<rFightCell> Cells;
	CellGridOf<std::array<std::uint8_t, 2>> LinkGrid;
	CellGridOf<std::uint8_t> ElementGrid;
	CellGridOf<std::uint8_t> TrapGrid;
	// 0 where a fighter may step, 255 closed: the map loader opens the cells of walkable kinds,
	// blockers and trap cells close theirs; every reach map starts from it.
	CellGridOf<std::uint8_t> WalkMask;
	std::uint16_t ElementCount = 0;
	std::array<FieldElement, FieldElements> Elements {};
	// Whether an element may carry the hover or the covering mark: a frame with none marked
	// does not walk every element to clear them. Set wherever a mark is set.
	bool ElementsHovered = false, ElementsCovering = false;
	std::vector<std::string> WinTexts;
	std::vector<std::string> LoseTexts;
	std::array<std::uint8_t, 4> TurnFlags {};
	std::int32_t Round = 0;
	std::array<std::unique_ptr<TFightHum>, FieldSlots> Fighters;
	std::array<std::int32_t, 2> ShakeOffset {};
	std::uint8_t ShakeOn = 0;
	std::int8_t CommandTimeLeft = -1;
	double CommandTick = 0;
	std::int8_t EnemyTimeLeft = -1;
	std::int32_t EndCountdown = 5;
	std::int32_t ActingSlot = 0;
	std::uint8_t InputLocks = 0;
	std::array<std::uint8_t, 5> RoundState {};
	std::int32_t ScrollX = 0, ScrollY = 0;
	std::uint8_t ScrollDir = 0;
	ScreenPoint DragOrigin;
	struct Banner {
		std::uint8_t Running = 0;
		std::int32_t Pause = 0;
		std::int32_t X = 0;
		std::int32_t Y = 275;
	} SideBanner;
	std::int32_t TurnSide = 0;
	std::int32_t PicMySide = -1, PicEnemySide = -1, PicDefendSide = -1, PicAttackSide = -1;
	std::array<std::int32_t, 3> ResultPics { -1, -1, -1 };
	std::int32_t PicBattleFailed = -1, PicBattleDeuce = -1;
	std::int32_t PicRoundHead = -1, PicRoundEnd = -1;
	std::int32_t PicTrap = -1;
	// Markers looked up once with the field; a missing one keeps -1 and frame sizes 0.
	void LoadMarkerPictures();
	std::array<std::int32_t, 2> PicTriangle { -1, -1 };
	std::int32_t PicAwl = -1;
	std::uint16_t AwlWidth = 0, AwlFrameHeight = 0; // six frames
	std::uint8_t AwlFrame = 0;
	double AwlTick = 0;
	std::int32_t PicAutoTarget = -1;
	std::int32_t AutoTargetWidth = 0, AutoTargetHeight = 0;
	// The waiting, thinking and retreat icons share one frame byte and the frame size of
	// "Icon_Think" (four frames).
	std::int32_t PicWait = -1, PicThink = -1, PicRetreat = -1;
	std::uint8_t WaitMarkFrame = 0;
	std::uint16_t ThinkWidth = 0, ThinkFrameHeight = 0;
	std::array<std::int32_t, 3> PicCritical { -1, -1, -1 }; // "Critical_3" to "Critical_5"
	// The warning of the final seconds, "E119": four frames stepped from EffectTick.
	std::int32_t PicEffect = -1;
	std::uint8_t EffectFrame = 0;
	std::uint16_t EffectWidth = 0, EffectFrameHeight = 0;
	double EffectTick = 0;
	std::int32_t PicActed = -1; // "Battle_Acted", the done mark
	// Direction 2, 4, 6 or 8 from the entry record's side-two cell to its side-one cell; 0
	// when either is missing.
	void ComputeAttackDirection();
	std::uint8_t AttackDirection = 0;
	std::uint8_t WinnerSide = 0;
	std::uint8_t HideField = 0;
	std::uint8_t GoalCount = 0;
	std::array<rBattleGoalRec, FieldGoals> Goals {};
	std::uint8_t GoalsOverridden = 0;
	std::uint8_t GoalsReceived = 0;
	std::array<rGoalCondition, FieldGoals> GoalConditions {};
	std::int32_t BattleMap = 0;
	std::int32_t SkillMemoSlot = 0;
	std::uint8_t SkillMemoX = 0, SkillMemoY = 0;
	std::vector<std::uint8_t> SkillMemoKnown = std::vector<std::uint8_t>(65536);
	std::vector<std::uint8_t> SkillMemoUsable = std::vector<std::uint8_t>(65536);
	std::uint8_t PlayerMoved = 0;
	std::uint8_t PartnerMoved = 0;
	std::uint8_t TurnLimitGoal = 0;
	std::array<std::uint16_t, 2> ResultValues {};
	std::uint8_t ResultRunning = 0;
	std::uint8_t ResultStarted = 0; // the overlay's window, music and dimming began
	std::array<rCellFacing, 7> CellFacings {};
	std::uint8_t TimerShown = 0;
	std::int32_t AreaScratch = 0;
	std::uint8_t CameraMode = 0;
	std::uint8_t RunMoves = 0;
	std::int32_t FocusSlot = 0;
	std::uint8_t FocusPending = 0;
	std::uint32_t FocusPendingSince = 0;
	std::int32_t ResultId = 0;
	std::int32_t OwnSide = 0;
	std::uint8_t EndResult = 0;
	std::uint8_t HitSoundPlayed = 0;
	std::int32_t ReachTargetId = 0;
	std::uint16_t ItemCount = 0;
	std::array<std::uint8_t, 4> PendingMove {};
	std::array<std::uint8_t, 4> CellBounds { 255, 0, 255, 0 };
	// The flag that asks for the sky under a mode-2 ground on the sky map.
	std::uint8_t SkyFlag = 0;
	// Per fighter slot 1..200: an explosion waits, and has been shown.
	std::array<std::uint8_t, 201> ExplosionPending {};
	std::array<std::uint8_t, 201> ExplosionShown {};
	// The method button window's two flags that a fighter's move hands on.
	std::array<std::uint8_t, 2> MethodFlags {};

	// ---- Structures: placing, damage, templates, doors and marks.
	void BuildElementGrid();
	std::int32_t GetTargetElementAt(std::int32_t X, std::int32_t Y, bool SkipWrecked);
	std::int32_t GetFloorElementAt(std::int32_t X, std::int32_t Y);
	std::int32_t GetElementAt(std::int32_t X, std::int32_t Y) const;
	void PlaceElement(std::int32_t Index, std::int32_t Id, std::uint16_t KindWord, std::int32_t AnchorX,
	    std::int32_t AnchorY, std::int32_t Damage, std::uint8_t Side, std::uint16_t MaxDamage, std::int32_t BuildingId,
	    bool Solid, bool Live);
	void SetElementDamage(std::int32_t Index, std::int32_t Id, std::int32_t Value);
	void ChangeElementTemplate(std::int32_t Index, std::int32_t TemplateId);
	// The stage pictures of a structure's stage count; the stage its play mode moves to on
	// this frame, and the picture that stage shows (its own picture while no state is set).
	void ResolveStagePictures(FieldElement &E);
	void StepStage(FieldElement &E);
	std::int32_t StagePicture(const FieldElement &E) const;
	// The picture a gate or door shows this frame; steps its opening or closing.
	std::int32_t DoorPicture(FieldElement &E);
	std::int32_t GetElementLift(std::int32_t Index) const;
	void OpenDoorAt(std::int32_t X, std::int32_t Y);
	bool IsDoorCell(std::int32_t X, std::int32_t Y) const;
	void CloseIdleDoors();
	void MarkHoveredElement();
	void ClearElementMarks();
	void MarkElementsUnderMouse();
	void MarkCoveringElements(GridCell C, std::int32_t Depth);
	void ShowElementHit(std::int32_t Index);
	void StepElementHits();
	std::int32_t SubstituteTemplate(std::int32_t Id) const;
	// The door structures' slots, entered by the battle manager as it places them.
	std::vector<std::uint8_t> DoorList;
	bool ElementGridBuilt = false;
	static constexpr std::int32_t ExplosionMs = 1300; // 13 frames of 100 ms

	// ---- Range markers.
	void DrawCellPicture(std::int32_t X, std::int32_t Y, std::int32_t Picture);
	void DrawRangeMarkers();
	// The kind marker of every cell in view, each column cut once past the view's corner.
	void DrawCellKinds();
	void DrawGoalAreas();
	void DrawGoalArea(std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height);
	void DrawChosenSkillRange();
	void DrawItemSkillRange();
	void DrawSkillRangeAndArea(std::int32_t Slot, std::int32_t SkillIndex);
	// Marker 13 on every grid cell while the battle grid option is on.
	void DrawGridOverlay();
	// The marker pictures by kind 0..14, on even and on odd rows (-1 none), looked up once.
	std::array<std::array<std::int32_t, 15>, 2> MarkerPics {};
	bool MarkerPicsLoaded = false;
	std::int32_t PicGoalTarget = -1;
	std::uint8_t GoalTargetFrame = 0;

	// ---- Prompts and goal marks over the field.
	ScreenPoint HeadPoint(std::int32_t Slot);
	bool AttackPromptShown() const;
	void DrawViewButton();
	void DrawAttackPrompt();
	void DrawTargetPrompt();
	void DrawFighterGoalMark(std::int32_t Slot);
	void DrawElementGoalMarks();
	// The fighter under the view button and "Click to attack". Only the field's set-up and the
	// passing of command write it, both to 0: nothing in the game names a fighter for the
	// prompt (searched the battle messages, the pointer and the command passes), so it never
	// shows.
	std::int32_t PromptSlot = 0;
	std::uint8_t PromptOff = 0;
	std::uint8_t ViewButtonFrame = 0;
	std::int32_t PicViewButton = -1;

	// ---- The fighters' front parts, the angle icons and the manager's mirrored selection.
	// After the character passes: every fighter's front part, the unattended note and the
	// instance mission status.
	void DrawForeground();
	// Icon 1..4 ("Icon_Angle_B", "_R", "_G", "_Y") over the fighter's head. Nothing calls it:
	// the game never says which fighter carries which icon (searched the field's and the
	// battle manager's layers and the battle messages).
	void DrawFighterIcon(std::int32_t Slot, std::int32_t Icon);
	void MirrorManagerState();
	// Only the commanding fighter carries the marks in these battles.
	bool MarksActingOnly() const { return IsWarBattle(); }
	struct ManagerSelection {
		std::int32_t SelectedSlot = 0, ChosenSlot = 0;
		std::uint16_t ApplyTargetNo = 0;
	} ManagerMirror;
	std::array<std::int32_t, 5> AngleIcons { -1, -1, -1, -1, -1 }; // 0 stays -1
	std::int32_t AngleWidth = 0, AngleFrameHeight = 0, AngleFrame = 0;
	bool AngleIconsLoaded = false;

	// ---- The camera on a point and along a walking fighter.
	bool FocusCameraOnPoint(ScreenPoint Point, std::int32_t Slot);
	// One step of the commanding fighter's walk: its step sizes and direction (1..8).
	void FollowWalkingFighter(std::int32_t StepX, std::int32_t StepY, std::uint8_t StepDir);

	// ---- The transition callback.
	void AfterTransition();

	// ---- Road and wall joins.
	void JoinRoads();
	void JoinWalls();
	void JoinRoadPiece(std::int32_t Slot);
	void CapRoadPiece(std::int32_t Slot);
	void JoinWallPiece(std::int32_t Slot);
	bool JoinWallToGate(std::int32_t Slot);
	bool HasTemplatePicture(std::int32_t Slot, std::int32_t TemplateId) const;

	// ---- Target choice checks and protection areas.
	bool HasProtectionAreas() const;
	bool IsInProtectionArea(std::int32_t X, std::int32_t Y) const;
	bool IsEntryAreaCell(std::int32_t X, std::int32_t Y) const;
	bool IsTwoStepsFromArea(std::int32_t X, std::int32_t Y, std::uint8_t Side) const;
	bool LockAutoTarget();
	bool ChooseTownTarget(std::uint8_t Mode);
	std::int32_t EntryRecord = 0;

	// ---- The depth-ordered pass and the fixed layers of structures and ground objects.
	struct DrawEntry {
		std::int32_t Index = 0;
		std::uint8_t Part = 0;
		std::uint8_t EntryKind = 0; // 2 fighter, 29 structure part, 23 field item, 5 map / 30 field ground object
		std::int32_t DepthKey = 0;
	};
	static constexpr std::int32_t DrawListSize = 2401;
	std::vector<DrawEntry> DrawList; // entries 0.. stand for 1..
	void DrawLayers();
	void BuildDrawList();
	void DrawDrawList();
	bool IsFighterHidden(std::int32_t Slot) const;
	// The fall of a fighter with HitFlash set: its fall light, then its knock-down light once
	// the fall light has passed its first frame.
	void DrawFighterEffects();
	void DrawRuins();
	void DrawRoads();
	void DrawFloors();
	void DrawExplosions();
	void DrawHoveredInfo();
	ScreenPoint ShakePoint() const;
	ScreenPoint ElementScreen(const FieldElement &E, bool WithShake) const;
	std::int32_t Lift(const FieldElement &E) const;
	// The battle map's ground objects, slots 1..50.
	void LoadFieldObjects(std::int32_t ChipIndex);
	void DrawGroundObjects();
	std::uint16_t GroundObjectCount = 0;
	std::vector<TGroundObj> GroundObjects = std::vector<TGroundObj>(51);
	// The fighter and its slot the depth pass hides (written by the battle manager).
	std::int32_t HiddenFighterSlot = 0, HiddenFighterId = 0;
	// ---- The fighters' share: slots, set-up, the per-frame update and the entry's values.
	std::uint8_t AllocFighterSlot(std::uint32_t Id, std::uint8_t Kind);
	std::uint8_t FirstFreeSlot() const;
	std::uint8_t AddFighter(const THuman &Source, std::int32_t X, std::int32_t Y, std::uint32_t OwnerId, bool Local,
	    const FighterValues &Values, std::uint8_t &EntryMode);
	std::uint8_t AddNpcFighter(std::uint32_t Id, std::int32_t X, std::int32_t Y, std::uint8_t Kind,
	    std::uint32_t OwnerId, bool EntryAction, const FighterValues &Values, std::uint8_t &EntryMode,
	    std::uint16_t LinkedNpc = 0);
	void SetupFighter(TFightHum &F, const THuman &Source, std::int32_t X, std::int32_t Y, std::uint32_t OwnerId,
	    bool EntryAction, const FighterValues &Values, std::uint8_t &EntryMode);
	void PlaceFighter(TFightHum &F, std::int32_t X, std::int32_t Y);
	void RemoveFighter(std::int32_t Slot);
	std::int32_t FindFighter(std::uint32_t Id, std::uint8_t Kind) const;
	bool AnyFighterActing() const;
	void UpdateHoverTip();
	void Update();
	void UpdateFighter(std::int32_t Slot);
	void SelectNextCommandFighter(bool Force);
	// The hit and floating numbers over every fighter, after the depth-ordered layers.
	void DrawFighterNumbers();
	void ClearCommandLock() { CommandLock = 0; }
	bool ViewOnly() const { return LayoutFlag != 0; }
	bool MapBattle() const { return SideView != 0; }
	// The slot 1..100 of the fighter standing on a cell, 0 for none.
	std::int32_t CellOccupant(std::int32_t X, std::int32_t Y) const;
	std::int32_t HoverTipSlot = 0;

	// ---- Turns, the turn timer and the commanding fighter.
	// The turn start of message 52/1, run before the new turn number is stored.
	void StartTurn();
	// Message 51/2: the server reset the turn time.
	void RevTimeReset(net::BodyReader &Body);
	void StepTurnTimer();
	void EndCommandInput();
	bool IsCommandableFighter(std::int32_t Slot) const;
	std::int32_t NextCommandableSlot(std::int32_t From) const;
	// The next fighter of the local player to command after From; Plain takes the commandable
	// order only.
	std::int32_t FindNextOwnFighter(std::int32_t From, bool Plain) const;
	std::int32_t FirstLocalPlayerSlot() const;
	// The slot of the local player's partner when it can act now, else 0 (with a notice when Show).
	std::int32_t CheckPartnerReady(
	    std::uint32_t OwnerId, std::uint32_t PartnerId, bool Show, std::int32_t GivenSlot, bool CheckCommanded);
	bool IsPartnerWithinReach(std::uint32_t OwnerId, std::int32_t PartnerSlot, bool Show);
	void UpdateNoOwnFighterFlag();
	// The team messages 19/1, 19/2 and 19/10 pass command on from a partner first.
	void BeforeTeamMessage();
	// On the castle maps 10065, 10066 and 10068 a guard structure still stands.
	bool GuardStructureStands() const;
	std::int32_t TurnNo = 0;
	double CountdownStamp = 0;
	std::int32_t TurnClock = -1;
	double TurnClockStamp = 0;
	std::uint8_t FinalSeconds = 0;
	std::uint8_t InputLocked = 0;
	std::uint8_t AutoPlayActive = 0;
	std::int32_t TopSideTwoSlot = 0;
	std::uint8_t PendingPlaceX = 0, PendingPlaceY = 0;
	double TimeResetTicks = 0;
	// Per-turn values the turn start clears: a value before the castle guard rule and the 50
	// preselected automatic commands.
	std::int32_t TurnGuardValue = 0;
	std::array<std::uint8_t, 50> PreselectedAutoCommands {};

	// ---- Command marks, the skill area preview and the mark frame.
	void DrawActingMark();
	void DrawWarnMarks();
	void DrawDoneMarks();
	void DrawRetreatMarks();
	void DrawWaitMarks();
	void DrawSkillAreaPreview();
	void DrawFighterCellMarks();
	void StepMarkFrame();
	// Per frame: the four-frame strips of "E119" and the waiting icons.
	void StepMarkerStrips();
	std::uint8_t ResultsArrived = 0;
	std::uint8_t AreaPreviewShown = 0;
	std::uint8_t MarkFrame = 0;
	double MarkFrameStamp = 0;

private:
	void DrawMarkPicture(std::int32_t Pic, TFightHum &F, bool Warning, std::int32_t W, std::int32_t H,
	    std::uint8_t Frame);
	void DrawWaitIcon(std::int32_t Pic, TFightHum &F);
	void PlayBattleCry();

public:

	// ---- Commands on the field: targets, refusals and the command cell.
	// Shows the refusal of the acting fighter's chosen skill on a fighter or structure target.
	bool ExplainBadTarget(std::int32_t ActingSlotNo, std::int32_t Target, bool TargetIsFighter);
	bool IsValidStructureTarget(std::uint8_t TargetKind, std::int32_t ActingSlotNo, std::int32_t X, std::int32_t Y,
	    std::int32_t SkillIndex) const;
	bool IsValidFighterTarget(std::uint8_t TargetKind, std::uint8_t UseKind, std::int32_t ActingSlotNo,
	    std::int32_t X, std::int32_t Y, std::int32_t SkillIndex) const;
	// The skill a fighter attacks with when it has chosen none: the first usable preset, else 10001.
	std::uint16_t DefaultSkill(std::int32_t Slot);
	// The two target-mark maps of the fighters cleared.
	void ClearTargetMarks();
	// The cell from which the fighter's chosen skill reaches Target (its own cell when none).
	GridCell FindApproachCell(std::int32_t Slot, GridCell Target);
	// The structure 1..200 that covers the cell, 0 when none or outside the map.
	std::int32_t SkillItemCellValue(std::int32_t X, std::int32_t Y) const;
	std::uint8_t HostileCommandSent = 0;
	// The local player's own fighter was given the escape command: its leave shows the light.
	std::uint8_t EscapeAsked = 0;
	// The camera has once followed a move of the local player's own fighter.
	std::uint8_t CameraOnOwnMove = 0;

	// ---- Command records and fighter look-ups.
	std::uint8_t RecordCommand(std::uint8_t ActorSlot, std::uint8_t TargetSlot, std::int32_t ItemId, std::uint16_t SkillId);
	std::uint8_t FighterClass(std::uint8_t Slot) const;
	void SetActingSlot(std::int32_t Slot);
	std::int32_t NearestLivingPartner(std::uint8_t Slot, std::uint32_t OwnerId) const;
	TFightHum *FighterById(std::uint32_t Id, std::uint32_t OwnerId);
	std::int32_t CountSide(std::uint8_t Side) const;
	std::int32_t FindRemoteLineTarget(std::span<const std::uint8_t> Candidates) const;
	void UpdateAutoFlag();

	// ---- The move path preview and the camera mode.
	void PreviewMovePath(std::int32_t Slot, std::int32_t X, std::int32_t Y);
	// The main window's arrow (on, cell) and whether the command bar lets the path show.
	void DrawMovePath(std::int32_t ArrowOn, std::int32_t ArrowX, std::int32_t ArrowY, bool BarAllows);
	void ClearMovePath();
	// The commanding fighter's move range while it is offered for a move order.
	void DrawMoveRange();
	void DrawPicOnCell(std::int32_t Pic, std::int32_t X, std::int32_t Y);
	// Each frame: the open gates of the other sides close.
	void CloseOtherSideGates();
	void ChooseCameraMode();
	std::uint8_t GetCameraMode() const { return CameraMode; }
	void GetCameraOffset(std::int32_t &X, std::int32_t &Y) const;
	static constexpr std::int32_t MaxPathNodes = 50;
	std::int32_t PathSlot = 0;
	std::uint8_t PathFromX = 0, PathFromY = 0, PathToX = 0, PathToY = 0;
	std::int32_t PathCount = 0;
	std::array<GridCell, MaxPathNodes> PathNodes {}; // node k (1..) at k - 1
	std::array<std::int32_t, MaxPathNodes> PathPictures {};
	// The path pictures by name, looked up once.
	std::int32_t PathPicture(std::string_view Name);

	std::uint8_t FighterCount = 0;
	std::int32_t LastRemovedSlot = 0;
	std::uint8_t LocalSide = 0;
	std::uint8_t FacingLayout = 0;
	std::uint8_t HideFighters = 0;
	std::int32_t Countdown = -1;
	std::uint8_t CommandPhase = 0;
	std::uint8_t CommandLock = 1;
	// ---- The command bar's gates. NoMove keeps button 6 off; HoldFlag is the field's mark
	// of the server's 11/7 hold, under which the escape button steps the hold instead;
	// a ForbidCheck below 255 marks the skills with nothing in reach.
	std::uint8_t NoMove = 0;
	std::uint8_t HoldFlag = 0;
	std::uint8_t ForbidCheck = 0;
	// One step of the hold: the mark goes once the player's own hold has run out.
	void HoldStep(bool PlayerHeld)
	{
		if (!PlayerHeld) HoldFlag = 0;
	}
	std::uint8_t EntrySoundPlaying = 0, FleeSoundPlaying = 0;
	std::uint8_t Frame4 = 0, Frame4b = 0, Frame3 = 0, Frame2 = 0;
	std::int32_t FrameLong = 0;
	double FrameStamp = 0, FrameLongStamp = 0;
	std::uint8_t TurnSeconds = 40;
	std::uint8_t LocalIsFighter = 0;
	std::uint8_t ControlsNpc = 0;
	std::uint8_t PoseRulesFlag = 0;
	std::uint16_t PoseRulesWord = 0;
	std::uint8_t LeaveMode = 0;
	std::uint8_t PetPresent = 0;
	std::int32_t SideOneExitX = 0, SideOneExitY = 0, SideTwoExitX = 0, SideTwoExitY = 0;
	std::uint8_t Closing = 0;
	// Per structure slot 1..200: the special code of 11/252 and the state byte of 11/253.
	std::array<std::uint16_t, FieldElements> StructureCodes {};
	std::array<std::uint8_t, FieldElements> StructureStates {};
	TShowChip Chips;
	// ---- A round's results played: the round reset, the screen veil and the action passes.
	// False when the field went with it (the own fighter walked off and the battle ended):
	// the caller must not touch it again.
	[[nodiscard]] bool NewRound();
	void DrawVeil();
	void DrawActionLightsBelow();
	void DrawActionLightsAbove();
	void DrawReactionLightsBelow();
	void DrawReactionLightsAbove();
	void DrawStatusMotions();
	void DrawAfterImages();
	void PlayDueActionSounds();
	void PlayDueReactionSounds();
	// While a stage holder's performance is past its first phase: every fighter of side 1, 2
	// or 4 neither acting nor reacting back on its cell, its pose kept.
	void KeepIdleFightersOnCells();
	// The fighter on the point of its cell (nothing off the grid).
	void PutOnCell(TFightHum &F) const;
	std::uint8_t Brightness = 255;
	std::uint8_t DarkenOn = 0;
	// What the battle backdrop, effects and close-ups read of the field: the layers drawn
	// with the field's offsets, the view kept right of 0, layer 3 hidden on map 60016, the
	// camera following a fighter (by slot), a JPEG effect on screen, and the close-up's
	// layout, featured fighter and backdrop pictures (side 1 plain, featured, side 2 plain,
	// featured; -1 none).
	std::uint8_t BackLayerFlag = 0, BackEdgeFlag = 0, SkyMapFlag = 0;
	std::array<std::uint8_t, FieldSlots> CameraFollow {};
	std::uint8_t BigEffect = 0;
	std::uint8_t CloseUpLayout = 0;
	std::int32_t FeaturedSlot = 0;
	std::array<std::int32_t, 4> CloseUpBackdrops { -1, -1, -1, -1 };
	// The side marks fighters carry in a castle siege.
	std::int32_t PicIconAttack = -1, PicIconDefend = -1;
	std::uint16_t CalledSkill = 0;
	std::uint16_t CalledPartnerId = 0;
	std::int32_t CalledPartnerSlot = 0;
	// The fighters' action objects, one per slot (made after the fighters).
	std::unique_ptr<FieldActionSet> Actions;
	// Fighters taken off during a frame, freed when the frame's update ends, so a fighter
	// that leaves from inside its own step is not freed under it.
	std::vector<std::unique_ptr<TFightHum>> Retired;
	// The shake last given to the fighters and the objects given it, so a still field does
	// not touch every fighter each frame. A slot's new object (a retired one is never freed
	// before the next update sees its slot) is given the shake again.
	ScreenPoint ShakeGiven;
	std::array<const TFightHum *, FieldSlots> ShakenFighters {};
	// The slots whose fighter has Active, Commanded or NoSelectMark set and the structures
	// present, one bit each, read again from the objects when SlotFlag's count of changes
	// has moved since.
	mutable std::array<std::uint64_t, (FieldSlots + 63) / 64> ActiveSlots {}, CommandedSlots {}, NoSelectMarkSlots {};
	mutable std::array<std::uint64_t, (FieldElements + 63) / 64> PresentElements {};
	mutable std::uint64_t SlotFlagsRead = ~std::uint64_t { 0 };
	void ReadSlotFlags() const;

	// ---- Reach maps, footprints and contact (maps of CellMapSize bytes, index 101 X + Y).
	bool BuildPassMap(std::int32_t Slot, std::span<std::uint8_t> Map);
	void MarkBuildingCells(std::int32_t Slot, std::span<std::uint8_t> Map, std::uint8_t Value);
	void MarkGuardElementCells(std::int32_t Slot, std::span<std::uint8_t> Map, std::uint8_t Value);
	void RelaxFromCell(std::span<std::uint8_t> Map, std::int32_t X, std::int32_t Y, std::int32_t Slot, std::int32_t Height);
	std::int32_t BuildMoveCostMap(std::int32_t Slot, GridCell Start, bool FullPasses, std::span<std::uint8_t> Map);
	void TraceStepBack(std::int32_t Slot, GridCell &Out, std::uint32_t &Depth, std::span<const std::uint8_t> Map,
	    std::span<GridCell> Path, std::int32_t X, std::int32_t Y, std::int32_t Cost) const;
	bool CanFootprintEnter(
	    std::int32_t Slot, std::int32_t X, std::int32_t Y, std::span<const std::uint8_t> Map, bool CheckOccupants) const;
	bool IsInContact(GridCell A, GridCell B, std::int32_t Attacker) const;
	bool FindSkillHitCell(std::int32_t Slot, std::int32_t FromX, std::int32_t FromY, GridCell &Out, std::uint16_t SkillId,
	    bool UseExplicit, std::int32_t ExplicitSlot);
	bool IsHostileTarget(std::int32_t Attacker, std::int32_t Target, bool TargetIsFighter) const;
	bool IsOnGoalStructure(std::int32_t Slot) const;
	bool IsSurrounded(std::int32_t Slot) const;
	// A structure is open for a mover of Side; its gate cell may be closed in the map.
	bool IsStructureOpenFor(std::int32_t Index, std::uint8_t Side, std::span<std::uint8_t> Map);

	// ---- Automatic choice of target and approach cell.
	void ChooseAutoTarget(std::int32_t Slot, std::uint16_t SkillId);
	bool UseLockedTarget(std::int32_t Slot, std::uint16_t SkillId);
	void ChooseNearestHostileStructure(std::int32_t Slot, std::uint16_t SkillId);
	void SearchApproachCell(std::int32_t Slot, GridCell Target, GridCell &Out, bool TargetFromCell, bool UseLock,
	    bool TargetIsFighter, std::uint16_t SkillId);
	void WalkablePathEnd(std::int32_t Slot, GridCell Goal, GridCell &Out, bool Rebuild);

	// ---- Skill and item choice, look-ups and automatic orders.
	void ChooseSkill(std::uint16_t SkillId, bool ShowNotices, std::int32_t Slot);
	void CancelSkillChoice();
	void ChooseItem(std::uint16_t ItemId, std::int32_t BagSlot);
	TFightHum *ActingFighter();
	std::int32_t FindColumnFighter(std::uint8_t Mode, std::int32_t N) const;
	std::int32_t FindSideFighter(std::uint8_t Side, std::int32_t N, std::uint8_t Mode, bool ItemFlag, std::uint16_t ActionId) const;
	void SendAutoSkill(std::int32_t Slot, std::uint16_t SkillId, std::int32_t X, std::int32_t Y);
	void SendAutoItem(std::int32_t Slot, std::uint16_t ItemId, std::int32_t X, std::int32_t Y);
	bool AutoPartnerHoldsPlace(std::int32_t Slot);
	bool AutoPlayerHoldsPlace(std::int32_t Slot);
	// The cell of the command being sent, read by the send builder (0, 0 between sends).
	std::uint8_t CommandCellX = 0, CommandCellY = 0;

	// ---- Automatic play.
	void RunAutoPlay();
	void AutoChooseAttack(std::int32_t Slot, bool ChooseOnly);
	bool AutoReachFighter(std::int32_t Slot, std::uint16_t SkillId, std::int32_t Target, bool Flag);
	bool AutoReachStructure(std::int32_t Slot, std::uint16_t SkillId, std::int32_t Structure, bool Flag);
	void AutoActOnTarget(std::int32_t Slot, std::uint16_t SkillId, bool TargetIsFighter);
	void AutoUseItemOnTarget(std::int32_t Slot, std::uint16_t ItemId);
	bool IsAutoSkillAllowed(std::uint16_t SkillId, std::int32_t Actor, std::int32_t Target) const;
	bool AutoKeepNearPlayer(std::int32_t Slot);
	// The fighter's automatic mode from the battle window (a clone answers for its main fighter).
	std::uint8_t IsFighterOnAuto(std::int32_t Slot) const;
	// The auto-play record a fighter follows: 0 the player's, else the partner list slot.
	std::uint8_t AutoRecordSlot(std::int32_t Slot) const;

	// ---- Automatic-play settings rules, take-off and remote preselection.
	void ApplyAutoPlaySet(const AutoPlaySetBytes &Set, std::int32_t Slot);
	void PreselectRemoteCommands();
	bool AutoTakeOffWorn(std::uint8_t Position, std::int32_t Slot);
	bool AutoPickBagItem(std::uint16_t ItemId, std::int32_t Slot);
	std::uint8_t OwnPartnerListSlot(std::int32_t Slot) const;
	std::uint8_t RemotePreselected = 0;
	std::uint8_t RemoteLineRule = 0;
	std::array<std::uint16_t, 11> RemoteSkills {};
	// The skill rotation of the player (0) and the partner list slots 1..10: its index, from 0
	// in each battle, and its hold flag, which the turn start clears.
	std::array<std::uint32_t, 11> RotationIndex {};
	std::array<std::uint8_t, 11> RotationHold {};

	// ---- Skill usability.
	bool SkillUsable(std::int32_t Slot, std::uint16_t SkillId);
	// Whether the fighter in the slot covers the local player's fighter with the guard 25012.
	bool PartnerCanGuardPlayer(std::int32_t Slot);
	// Whether the fighter could use one of the player's battle items (kind 8) now.
	bool HasUsableBattleItem(std::int32_t Slot);
	std::uint8_t CheckFighterSkill(std::uint8_t Slot, std::uint16_t &SkillId, bool ShowNotices);
	std::int32_t CheckPartnerSkillTarget(std::int32_t Slot, std::uint16_t SkillId, bool ShowNotices);
	std::uint8_t CheckSkillConsumable(std::uint16_t SkillId, bool ShowNotices);
	bool CheckItemTarget(std::uint16_t ItemId, std::int32_t X, std::int32_t Y);
	bool CanOfferSkill(std::uint16_t SkillId);
	// ---- Field items, weather, the battle clock and the field's overlays.
	// The structure (1..200) whose cells cover the cell, from the cover map built on first use.
	std::int32_t SkillItemCellValue(std::int32_t X, std::int32_t Y);
	void DrawWeather();
	void ResetBattleClock();
	void RevBattleClock(net::BodyReader &Body);
	void RunBattleClock();
	void DrawClockDigits(
	    std::int32_t BaseX, std::int32_t MinutesOffset, std::int32_t TensOffset, std::int32_t UnitsOffset, std::int32_t Y);
	void StartItemFlight(std::int32_t FromX, std::int32_t FromY, std::uint16_t ItemId, std::int32_t ToX, std::int32_t ToY);
	void UpdateItemFlights();
	void DrawItemFlights();
	void DrawCollapsedCells();
	void DrawSkillBanner();
	void DrawFighterBars();
	void RevBattleEmote(net::BodyReader &Body);
	void RevWatchTurnNo(net::BodyReader &Body);
	// The goal messages, the forced wait and the goal look-ups of the goal window.
	// The goal entries of one list form (1..5) from body byte 3 on.
	void ReadGoalList(net::BodyReader &Body, std::uint8_t List);
	void RevGoalMessage(net::BodyReader &Body);
	void RevGoalRemove(net::BodyReader &Body);
	bool IsGoalHidden(std::int32_t Goal) const;
	void RevForcedWait(net::BodyReader &Body);
	TbattleFieldItemManager FieldItems { *this };
	std::unique_ptr<TDrobi_FieldWeather> Weather; // made once the host is set
	std::uint8_t BattleClockOn = 0;
	std::uint16_t BattleClockSeconds = 180;
	std::uint32_t BattleClockStamp = 0;
	std::uint8_t BattleClockMode = 1;
	std::int32_t ClockColonPicture = -1;
	std::uint8_t SceneMinimapHidden = 0; // the field's making hid the scene's minimap frame
	std::vector<std::unique_ptr<TLight>> ItemFlights;
	// The skill banner of the acting fighter ("Ln" + number), set by the skill set-up.
	std::uint8_t BannerOn = 0;
	std::uint16_t WarMarkerId = 0;
	std::uint8_t LookOrderCount = 0;
	std::array<std::uint8_t, 4> LookOrderSlots {};
	// The collapse pictures splinter01..06, looked up once each.
	std::array<std::int32_t, 7> SplinterPics { -1, -1, -1, -1, -1, -1, -1 };
	// ---- Values the server's battle messages keep (own block; TurnNo is the turn start's).
	std::uint16_t SideTwoDeaths = 0;
	std::uint32_t MainPartnerLeft = 0;
	std::uint8_t LocalRetreat = 0;
	// While CameraHold is set the camera stays; the update clears it 1,000 ms after the hold.
	std::uint8_t CameraHold = 0;
	double CameraHoldTime = 0;
	std::int32_t CommandTargetSlot = 0;
	std::uint8_t ComboCount = 0;
	std::array<std::uint8_t, 5> ComboSlots {};
	// Per structure 1..200: it takes part in the reach rules, and it rises when switched on.
	// Nothing in the game says which structures can rise, so nothing sets StructureLiftable
	// and a switch only turns a structure on or off.
	std::array<std::uint8_t, FieldElements> StructureEnabled {};
	std::array<std::uint8_t, FieldElements> StructureLiftable {};
	// Per cell, the structure that moved onto it.
	CellGridOf<std::uint8_t> StructureMap;
	// The partner or pet (kind 4 or 24) with that id and owner, and its clone; 0 when none.
	std::int32_t IndexOfPartner(std::uint32_t NpcId, std::uint32_t OwnerId) const;
	std::int32_t IndexOfTwin(std::int32_t Slot) const;
	// Clears the footprint of a body size around a cell held by that id and slot.
	void ClearFighterFromCell(std::uint8_t BodySize, std::uint32_t OccupantId, std::int32_t X, std::int32_t Y,
	    std::int32_t Slot);
	// ---- End of the server's block.

private:
	void HandleTargetCell(std::uint8_t Mode, GridCell C, const FieldSkill &Skill, const TFightHum &Actor,
	    std::vector<std::int32_t> &Deferred, std::int32_t &Count, bool &Found, bool &Stop);
	void MoveFighterCells(std::int32_t Slot, GridCell From, GridCell To);
	void StartFighterWalk(TFightHum &F);
	// Moves the view so (Dx, Dy) of the view comes to its middle, then the side offset of the
	// fighter in OffsetSlot.
	void CentreViewOn(std::int32_t Dx, std::int32_t Dy, std::int32_t OffsetSlot, const ScrollLimits &L);
	void MoveLeft(std::int32_t D, const ScrollLimits &L);
	void MoveRight(std::int32_t D, const ScrollLimits &L);
	void MoveUp(std::int32_t D, const ScrollLimits &L);
	void MoveDown(std::int32_t D, const ScrollLimits &L);
	std::string GoalText(
	    std::uint8_t ListKind, const rGoalCondition &C, rBattleGoalRec &Goal, std::uint16_t NpcId, std::uint8_t Side);

	FightFieldHost &host_;
	mutable std::vector<SkillAreaObject> objects_;
};

// The battle manager's hit rules for a use of target kind TargetKind by the fighter in Slot
// against the fighter or the structure on cell C; a plain attack passes byte 29 of 1 and no skill.
bool FieldCanHitCell(const TFightField &F, std::uint8_t TargetKind, std::int32_t Slot, GridCell C,
    std::uint8_t Byte29 = 1, std::uint16_t SkillId = 0);
bool FieldCanHitStructure(
    TFightField &F, std::uint8_t TargetKind, std::int32_t Slot, GridCell C, std::uint16_t SkillId = 0);

// B is A or one of A's four diagonal neighbours.
bool IsSameOrAdjacentCell(GridCell A, GridCell B);
// C is Start or one of its eight neighbours (T, B, L and R as well as the diagonals).
bool IsStartOrNeighbour(GridCell Start, GridCell C);
// The cells a fighter of BodySize covers around Centre, in footprint order (odd sizes of 3
// and more a rhombus, any other size the one cell).
std::vector<GridCell> FootprintCells(GridCell Centre, std::uint8_t BodySize);
inline std::size_t CellMapIndex(std::int32_t X, std::int32_t Y) { return static_cast<std::size_t>(X * GridRows + Y); }
// The end of a command sent from the field: its sound, the bar, the cursor, the fighter's
// choice cleared and command passed on.
void FinishSentCommand(TFightField &F, TFightHum &Actor);
// A skill's energy and SP paid by the character the acting fighter is (the player, or the
// partner whose slot holds its id), with the refusal's notice.
enum class CostCheck : std::uint8_t { Paid, Refused, NoPartner };
CostCheck CheckSkillCost(FightFieldHost &Host, const TFightHum &Actor, std::uint16_t Skill);

// The running battle; null while there is none.
extern TFightField *FightField;
// The event manager's battle value (a player id) set by the server during a battle.
extern std::int32_t EventBattleValue;
// The tick count when the last battle ended, read by the walking and scene-change code.
extern double LastBattleEndTime;

} // namespace orvel
