// THuman, the base of every character drawn as a person on the map or in a window
// (characters subsystem): identity, position and walking, motion, look digits and worn
// slots, mount and vehicle, state flags and display fields, with the virtual operations in
// their fixed order. The player classes add to it in Kestu_Player.h; the character manager
// is in Kestu_HumManage.h. Fixed tables are reached through checked accessors that throw
// std::out_of_range, which the frame's guard catches; nothing indexes them unchecked.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actors/ActorsFwd.h"
#include "actors/TEquip.h"

namespace orvel {

struct rNpcRec;
class TMLight;
class TLight;
class TMAlphaLight;

// The character kinds; pointed and chosen targets use the same numbers.
enum HumanKind : std::uint8_t {
	KindPlain = 0,
	KindLocalPlayer = 1,
	KindOtherPlayer = 2,
	KindMapNpc = 3,
	KindFollower = 4,
	KindVehicle = 19,
	KindSiegeMarker = 33,
	KindFirstSiegeMarker = 34,
};

struct RoutePoint {
	std::int32_t X = 0;
	std::int32_t Y = 0;
};

// The mount record of a player riding one of its partners; the mounting code fills it.
class THorse {
public:
	std::uint32_t NpcId = 0;
	std::int32_t PictureNo = 0; // the NPC record's picture word: the action drawn from "001"
	std::uint8_t ModelNo = 0;
	std::uint8_t PartnerNo = 0; // the rider's partner 1..10 that is ridden

	// Takes the picture and model of the NPC's record (record 0 for an unknown id).
	void SetNpc(std::uint32_t Id);
	// Draws the ridden partner at the rider's place, facing the rider's way.
	void Draw(THuman &Rider);
};

class THuman {
public:
	static constexpr std::size_t RoutePointCount = 71; // points 0..70
	static constexpr std::size_t LookSlotCount = 7; // 0..6, slot 6 the mount
	static constexpr std::size_t EquipSlotCount = 13; // 0..12
	static constexpr std::size_t Colour1Count = 27;
	static constexpr std::size_t ColourDigitCount = 45;

	explicit THuman(std::int32_t mapObjectCode);
	virtual ~THuman();
	THuman(const THuman &) = delete;
	THuman &operator=(const THuman &) = delete;

	// Virtual operations, in their fixed slot order.
	// Copies identity, look, worn items, mount, heights and display fields (slot 0).
	virtual void CopyFrom(const THuman &source);
	// The figure's fields and worn items without their forge levels, the look digits reset to
	// 4 with only digits 3 to 8 and 39 to 41 taken (slot 1).
	virtual void CopyLookFrom(const THuman &source);
	// The local player's figure, place, job and worn items without their forge levels, for
	// window previews and minigames: no server number, bars, owner or attributes.
	void CopyFromPlayer();
	// Texts over the character in the scene (slot 2); nothing in the base.
	virtual void Draw();
	// The per-frame walking update (slot 3).
	virtual void Update();
	// Reaction to a click (slot 4); nothing in the base.
	virtual void Clicked();
	// Ends a one-shot action: clears the lock and sets motion 0 (slot 5).
	virtual void EndAction();

	// Motion codes: the group's first code and the direction part.
	static std::uint8_t MotionGroup(std::uint8_t motion);
	static std::uint8_t MotionDir(std::uint8_t motion);
	// A resting group: walking, standing, mounted, seated and two further groups.
	static bool IsRestMotion(std::uint8_t motion);
	// group + the current direction; the current motion itself during a one-shot action.
	std::uint8_t FacedMotion(std::uint8_t group) const;
	// base + the direction of motion counted in groups of eight.
	static std::uint8_t TurnMotion(std::uint8_t base, std::uint8_t motion);
	// Puts the character down at a map point, standing and facing down.
	void PlaceAt(std::int32_t x, std::int32_t y);
	// Dresses the character as NPC number n of the NPC table; always 0.
	std::int32_t SetNpc(std::uint32_t n);
	void SetNpcLookItems(std::uint32_t n);

	// Walking (per frame): Update, then ApplyStep.
	void UpdateAndMove();
	void ApplyStep();
	// Another player standing at its walk target, on its place in the view, stepping and
	// jumping nowhere and riding nothing: THuman's Update and ApplyStep would set its
	// LastMoveTick and nothing else.
	bool WalkIsIdle() const;
	std::uint8_t FaceTarget();
	std::uint8_t DirectionBetween(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY) const;
	static std::uint8_t DiagonalBetween(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY);
	// Advances the caller's frame counter and returns the frame to draw; 255 forces none.
	std::uint8_t AdvanceFrame(std::uint8_t &frame, std::uint8_t forcedFrame, std::int32_t actionId);
	// The interval in ms before the next frame of the current motion.
	std::uint32_t FrameInterval() const;
	bool FrameDue(std::uint32_t intervalMs);
	// FrameDue's test at the time now, stepping nothing (the replays ask it before a draw).
	bool FrameElapsed(double now, std::uint32_t intervalMs) const;
	// The same for the current motion's interval, at the clock's time now.
	bool FrameDueNow() const;
	std::uint8_t MotionForState() const;
	std::uint8_t UpdateCell();
	std::uint8_t ResetSpeed();
	// The seated pose of a vehicle's rider (motion 18, the seated rows for most kinds).
	void SetRidingPose();
	void JumpStep();

	void SetQuestLock() { QuestLock = 1; }
	void ClearQuestLock() { QuestLock = 0; }
	bool IsLocalPlayer() const;

	// Checked access to the fixed tables.
	// The developer's route view: the route's points numbered and joined on the back buffer.
	void DrawRouteDebug();
	RoutePoint &RouteAt(std::size_t index);
	const RoutePoint &RouteAt(std::size_t index) const;
	// The const forms make no record: an unmade slot reads as empty.
	TEquip &LookSlotAt(std::size_t index);
	const TEquip &LookSlotAt(std::size_t index) const;
	TEquip &EquipSlotAt(std::size_t index);
	const TEquip &EquipSlotAt(std::size_t index) const;

	// Identity.
	std::uint32_t Id = 0;
	std::uint8_t BodyType = 0; // 1..4 for players, 0 drawn from LookNo alone
	std::string Name; // at most 16 bytes
	std::string TitleText; // at most 14 bytes
	std::string TitleText2;
	std::string GuildName;
	std::int32_t GuildIndex = -1; // in the guild list, -1 none; the guild manager sets it
	std::int32_t MapObjectCode = 0;
	std::uint8_t Kind = KindPlain;
	std::uint32_t MasterId = 0;
	std::uint8_t PartnerInUse = 0;
	std::uint8_t Level = 0;
	std::uint8_t Potential = 0; // 0..10, the same bonus to all five attributes
	std::int32_t PotentialValue = 0; // the server's second potential value (23/235 mode 1)
	std::uint8_t Element = 0;
	std::uint8_t Job = 0;

	// Position and walking, map pixels.
	std::int32_t MapX = 0;
	std::int32_t MapY = 0;
	std::int32_t WalkTargetX = 0;
	std::int32_t WalkTargetY = 0;
	std::int32_t ScreenX = 0;
	std::int32_t ScreenY = 0;
	std::int32_t StepX = 0;
	std::int32_t StepY = 0;
	std::int32_t CellX = 0;
	std::int32_t CellY = 0;
	std::uint8_t GroundKind = 0;
	double Speed = 0.16; // pixels per millisecond
	std::uint32_t LastMoveTick = 0;
	std::uint8_t Jumping = 0;
	std::uint16_t JumpLength = 0;
	std::int32_t JumpHeight = 0;
	std::int32_t JumpBaseY = 0;
	std::int32_t JumpY = 0;
	std::uint8_t JumpBlocked = 0;
	std::int32_t RouteLength = 0;
	std::int32_t RouteIndex = 0;
	std::array<RoutePoint, RoutePointCount> Route {};

	// Motion and animation.
	std::uint8_t ActionCode = 0;
	std::uint8_t Motion = 0;
	std::uint8_t Standing = 1;
	std::uint8_t EndMotion = 0;
	std::uint8_t FrameCount = 0;
	std::uint8_t PlayedOnce = 255;
	std::uint8_t MotionDataNo = 0;
	double FrameClock = 0;
	std::uint8_t FrameTick1 = 0;
	std::uint8_t FrameTick2 = 0;

	// Look and worn items.
	std::uint16_t LookNo = 0;
	std::uint16_t NpcTableIndex = 0;
	std::uint8_t NpcType = 0;
	std::uint16_t NpcLookA = 0;
	std::uint16_t NpcLookB = 0;
	std::uint16_t NpcLookC = 0;
	std::uint8_t NpcLookByte = 0;
	std::uint16_t FigureHeight = 0;
	std::uint16_t StandHeight = 0;
	std::array<std::uint8_t, Colour1Count> PartColour1 {};
	std::array<std::uint8_t, ColourDigitCount> PartColour2 {};
	TEquipRow<LookSlotCount> LookSlot;
	TEquipRow<EquipSlotCount> EquipSlot;

	// Statistics.
	std::int32_t Hp = 0;
	std::int32_t MaxHp = 0;
	std::uint16_t Sp = 0;
	std::uint16_t MaxSp = 0;

	// Mount and vehicle; the records are owned and freed with the character.
	std::uint8_t Mounted = 0;
	std::unique_ptr<THorse> Horse;
	std::uint8_t VehicleState = 0; // 2 while driving
	std::unique_ptr<Fivra_TTrafficTool> Vehicle;
	std::uint8_t OnRidePet = 0;

	// State flags.
	std::uint8_t Fishing = 0;
	std::uint8_t Collecting = 0;
	std::uint8_t Mining = 0;
	std::uint8_t Bathing = 0;
	std::uint8_t CollectNpc = 0;
	std::uint8_t ActionLock = 0;
	std::uint8_t QuestLock = 0;
	std::uint8_t WorkState = 0; // the work byte (0 free); the battle byte is FightState
	std::uint8_t TeamState = 0; // 0 none, 1 leader, 2 member
	std::uint8_t CountdownState = 0;
	double CountdownStart = 0;
	std::uint32_t CountdownMs = 0;

	// Display.
	std::uint8_t Shown = 1;
	std::uint8_t ShadowOn = 1;
	std::uint8_t DrawScaleX = 10; // tenths
	std::uint8_t DrawScaleY = 10;
	std::uint8_t PreviewFigure = 0;
	std::int32_t FloatingNumber = 10; // 10 shows nothing

	// Fields several parts of the client use.
	std::uint8_t FrameNo = 0;
	std::uint8_t PointerOver = 0;
	std::uint8_t JumpStyle = 0;
	std::uint8_t MoveMode = 0;
	std::int32_t TargetCellX = 0;
	std::int32_t TargetCellY = 0;
	std::uint8_t FightState = 0; // the battle byte: 0 outside a battle, 4 watching, 5 the war markers
	std::int32_t FightBaseY = 0;
	std::uint8_t FighterSlot = 0;
	std::uint8_t InFightDraw = 0;
	std::int32_t FightOffsetX = 0;
	std::int32_t FightOffsetY = 0;
	std::uint8_t TeamPosition = 0; // vehicle seat: 1 driver, 2..4 passengers
	std::uint8_t VehicleKind = 0;
	std::uint16_t VehicleItem = 0;
	std::uint8_t RideMode = 0;
	std::uint16_t RiderLift = 0;
	std::uint16_t FigureLift = 0;
	std::uint8_t RobotForm = 0;
	std::uint8_t SkyRideFlag = 0;
	std::uint8_t RouteTravelFlag = 0; // travels by route (88/38): drawn flying on sky maps
	std::uint8_t CouplePose = 0; // in the couple pose of married players (45/14)
	double BobClock = 0;
	std::int32_t BobOffset = 0;
	std::uint8_t BobFalling = 0;
	std::uint8_t TransformState = 0;
	// How the figure was last drawn: 1 in its robot body, 2 as its shape. The drawing keeps
	// it apart from TransformState, which only the server's change-body answers set.
	std::uint8_t TransformMode = 0;
	std::uint8_t SizeMode = 0;
	std::uint8_t OutlineOnly = 0;
	std::uint16_t UtensilInUse = 0;
	std::uint16_t UtensilMark = 0;
	std::uint8_t PlayingPiano = 0;
	std::uint8_t PictureFormA = 0;
	std::uint8_t PictureFormB = 0;
	std::int32_t BubbleAnchorY = 0;
	std::uint8_t GhostA = 0;
	std::uint8_t VehicleLightOn = 0;
	std::uint8_t UtensilSeat = 0; // the seat taken on UtensilInUse
	// The look a seated character shows while it wears an NPC's figure.
	std::uint16_t AltBodyType = 0;
	std::uint16_t AltLookNo = 0;
	std::int32_t BubbleBoxX = 0;
	// The labels over the character (name, title, guild, PVP lines); the battle fighter
	// passes its label offsets and side, the scene passes 0, 0, 0.
	void DrawLabels(std::int32_t DX, std::int32_t DY, std::uint8_t Side);
	std::uint8_t Chosen = 0; // the character last acted on
	// The developer panel's area marking: the marker picture's name and the marker flag.
	std::string MarkerPicture;
	std::uint8_t Marked = 0;

	// Sprite drawing state. The drawing offset is the battle field's shake, set each frame
	// for a fighter and added to the drawn position by the sprite composer.
	std::int32_t DrawOffsetX = 0;
	std::int32_t DrawOffsetY = 0;
	void SetDrawOffset(RoutePoint Point);
	std::uint8_t FlipRows = 0;
	std::uint8_t FlipColumns = 0;
	std::uint8_t TintPreset = 0; // 0..8
	std::uint8_t StripEffect = 0;
	std::int32_t StripSpread = 0;
	std::int32_t StripCount = 0;
	std::uint8_t StripKind = 0;
	std::uint8_t StripMode = 0;
	std::uint8_t GhostB = 0;
	// A battle figure is drawn hidden (a faint lit pass in place of its figure) while
	// FightGhost is set with both state flags clear, or while FightHidden is set; none of
	// the battle field's or the fighters' rules sets them, so no fighter is drawn hidden.
	std::uint8_t FightGhost = 0;
	std::uint8_t FightStateA = 0;
	std::uint8_t FightStateB = 0;
	std::uint8_t FightHidden = 0;
	std::uint8_t HighlightOwn = 0;
	std::uint8_t OverlayOnly = 0;
	std::uint8_t ScaleStateByte = 0;
	std::uint8_t Direction = 0; // 0..7 within a group
	std::uint8_t SkillMotionOn = 0;
	std::uint8_t SkillMotion = 0;
	std::uint8_t FightCounter = 0;
	std::uint8_t FightDrawOverride = 0;

	// Pictures and lights, owned. A figure made before the skin folder was set finds its
	// bar pictures when it first draws them.
	mutable std::int32_t PicHpBar = -1;
	mutable std::int32_t PicHpRail = -1;
	std::int32_t PicSpBar = -1;
	std::int32_t PicSpRail = -1;
	std::unique_ptr<TMAlphaLight> LightR;
	std::unique_ptr<TMAlphaLight> LightL;
	std::array<std::unique_ptr<TMLight>, 4> SpareLights;

	// The glows and the action light. GradeGlow is the equipment glow step 0..10 kept
	// between frames, RankGlow the rank glow step 1..10 (0 none). Lift raises the effects
	// with a raised figure; Hidden and EffectsBlocked (this character's and its partners')
	// keep every effect off. ActOrder is the fighter's place 1..100 in a battle, 0 outside.
	std::int32_t GradeGlow = 0;
	std::uint8_t RankGlow = 0;
	std::int32_t Lift = 0;
	std::uint8_t Hidden = 0;
	std::uint8_t EffectsBlocked = 0;
	std::uint8_t ActOrder = 0;
	std::uint8_t PreviewFlag = 0; // the ride character of the mall's try-on preview
	std::unique_ptr<TMLight> GradeLight;
	std::unique_ptr<TMLight> RankLight;
	std::unique_ptr<TMLight> SpecialLight;
	std::unique_ptr<TMLight> ActionLight; // the guard light of motions 40..43 in a battle
	std::unique_ptr<TMLight> TurnLight; // a fighter whose turn has come
	void DrawGradeGlow();
	void DrawRankGlow();
	// The same with the gate already asked (the back lights ask it once for both).
	void DrawGradeGlow(bool GateOpen);
	void DrawRankGlow(bool GateOpen);
	void DrawActionLight();
	// Every condition a glow needs besides its own step.
	bool GlowGateOpen() const;

	// Timing values set at creation.
	std::uint32_t CreatedTick = 0;
	std::uint32_t SpareTick = 0;
	double SpareTickValue = 0;
	double CreatedAt = 0;

	// ---- Looks, motions, worn items and drawing: members added by that work go below. ----
	// Fills the character from a world record: identity, look slots, equipment, look
	// digits (the record's slot-6 item tints the record first) and the arena fields.
	void LoadWorldPlayerLook(TWorldPlayer &record);
	// How an item is drawn on this character: 0 plainly, 1 or 6 over its own part, 2
	// over the body.
	std::uint8_t WeaponStyle(std::uint16_t ItemId) const;

	std::uint8_t Loaded = 0;
	std::uint16_t ServerNumber = 0;
	std::uint8_t ProfileByte = 0;
	std::uint8_t SecondCareer = 0;
	std::uint8_t CopyByteA = 0;
	std::uint8_t CopyByteB = 0;
	std::uint8_t PictureKind = 0;
	std::uint8_t HairNo = 0;
	std::uint16_t FigureNo = 0;
	std::string LabelText; // at most 13 bytes
	std::string LabelTextB;
	std::uint16_t ArenaNumber = 0;
	std::uint8_t ArenaRank = 0;
	std::uint8_t ArenaFlag = 0;

	// Motions and one-shot actions: Motion is the code drawn, ActionCode the first code of
	// its group, the rest of the code the facing.
	static bool IsEightWayAction(std::uint8_t Code);
	// Sets the action and keeps the facing, turned between eight and two facings.
	void SetMotion(std::uint8_t Action);
	// The battle's way to set a fighter's action: a figure drawn from one NPC picture keeps
	// all eight facings for every action, with the held poses of action 80.
	void SetActionKeepFacing(std::uint8_t Action);
	// Seated codes of a transformed figure without seated facings fall on the diagonals.
	std::uint8_t ShapeSitMotion(std::uint8_t Code) const;
	// Starts a one-shot action (Variant 255: none); the local player tells the server.
	void StartAction(std::uint8_t Action, std::uint8_t Variant);
	void SetSpeed(double speed) { Speed = speed; }
	// Turns towards a map point within the current group (eight-way or diagonal only).
	void FacePoint(std::int32_t X, std::int32_t Y);
	void FaceDiagonalPoint(std::int32_t X, std::int32_t Y);
	// Expression icons over the head: started by code, drawn and advanced each frame.
	void ShowEmote(std::uint8_t Code);
	void DrawEmote(std::uint16_t *DestBits); // nullptr: the back buffer
	// Where the emote of the current code is drawn, from the base point.
	static void EmoteOffset(std::uint8_t Code, std::int32_t &dx, std::int32_t &dy);

	std::uint8_t Facing = 0; // kept for figures drawn as one NPC picture
	std::uint8_t PoseVariant = 0;
	std::uint8_t HeldPoseVariant = 255; // 255: none
	std::uint8_t PartnerMotionOut = 0;
	std::uint8_t PoseHeld = 0;
	std::uint8_t ShownMotion = 0;
	std::uint16_t RidingFlag = 0; // a ridden copy or a piece of furniture is in use
	std::uint8_t FighterState = 0;
	std::uint8_t EmoteCode = 0; // 0 none
	std::uint8_t EmoteFrame = 0;
	std::uint8_t EmotePlays = 0;
	std::int32_t EmotePicture = -1;
	double EmoteTime = 0;
	std::uint8_t EmoteExtra = 0;
	std::uint8_t EmoteLowered = 0;
	std::uint16_t LabelHeight = 0;

	// Puts an item instance into a slot: equipment of kinds 11..16 and 18 by kind, kind 17
	// into a named slot 7..11, look items by kind 0..6 (tinting the look digits). Report:
	// tell the notice box what the change did.
	void SetEquipItem(const TEquip &item, bool report);
	void SetEquipItemInSlot(const TEquip &item, bool report, std::size_t slot);
	void SetLookItem(const TEquip &item, bool report);
	// The look digits a look item leaving place k for the bag hands back, while it still
	// sits there: the body's item when it was drawn over the body, else the back item when
	// that one is drawn over part k. A partner is tinted only when built of player parts.
	void TintAfterLookLeaves(const TEquip &item, std::size_t k);
	// Exchanges two equipment slots' instances; AttrG, AttrH and the positions stay.
	void SwapEquipSlots(std::size_t a, std::size_t b);
	// The body type a worn item is drawn for: a player's own, an NPC-based figure's model.
	int LookBodyType() const;

	// Starts a named overlay effect ("LevelUP"); the overlay pass draws and ends it.
	void StartEffect(std::string_view EffectName, std::int32_t Param);
	std::string OverlayEffect;
	std::int32_t OverlayEffectParam = 0;

	// One row of the battle HP bar: its offset below the bar's top and the fill's width of
	// the 40 pixels (the frame is drawn whole).
	struct HpBarRow {
		std::int32_t Dy = 0;
		std::int32_t FillWidth = 0;
	};
	// The rows for an HP of a maximum shown in Layers layers (0: one plain row).
	static std::vector<HpBarRow> HpBarRows(std::int32_t hp, std::int32_t max, std::uint8_t Layers);
	// Draws the HP bar at the character's feet, moved by the battle field's offset.
	void DrawHpBar(std::int32_t DX, std::int32_t DY, std::uint16_t *DestBits) const;
	std::uint8_t HpBarLayers = 0;
	std::int32_t HpBarLift = 0;
	std::uint8_t HpBarLiftOn = 0;
	std::uint16_t HpBarHeight = 0;
	std::uint16_t HpBarRaise = 0;
	std::uint8_t DrawMode = 0;
	// Set once the body set's flag byte asks for it; it stays set.
	std::uint8_t BodySetFlag = 0;
	// The carrier kind of a riding pet's state 2: with 11 the character is drawn as a
	// copy of its owner, the carrier's passenger.
	std::uint8_t RideCarrier = 0;

	// Turns the character to a screen point without walking and restarts its action.
	void TurnToScreenPoint(std::int32_t x, std::int32_t y);

	// Accessories in equipment slots 7..11 that the stat formulas leave out: the same one
	// worn in an earlier slot, or a higher grade of its category worn in another slot.
	bool IsRepeatedAccessory(std::size_t slot) const;
	bool IsOutrankedAccessory(std::size_t slot) const;
	// The first of slots 7..11 holding the item, 0 when none or the item is unknown.
	std::size_t FindAccessorySlot(std::uint16_t ItemId) const;
	// The extra walking speed (pixels per ms) the character's mount gives.
	double MountSpeedBonus() const;
	static std::int32_t MountFrameInterval(std::uint16_t FigureNo, std::uint8_t Kind);
	static std::int32_t SpecialPictureCode() { return -1; }
	static bool DrawHookPasses() { return true; }
	bool IsOrdinaryId() const { return Id < 38001 || Id > 38006; }
	// Tells the notice box what putting on (mode 1) or taking off (mode 2) an item did to
	// the seven fighting attributes, against the values saved before the change.
	void ReportEquipChange(std::uint16_t ItemId, std::uint8_t Mode, bool ToStore) const;

	// The seven attributes the equipment report compares, kept up to date by the server.
	std::int32_t MagicAttack = 0;
	std::int32_t MagicDefence = 0;
	std::int32_t Attack = 0;
	std::int32_t Defence = 0;
	std::int32_t SpeedValue = 0;
	std::int32_t RideNo = 0; // the ride record of a riding pet: number, NPC, kind
	std::uint32_t RideNpc = 0;
	std::uint8_t RideKind = 0;
	// ---- End of looks members. ----

	// ---- Moving members: route finding, clicks and the map NPCs' presence. ----
	static constexpr std::size_t PathWindowSize = 82; // [0..81][0..81], the origin at (41, 41)
	static constexpr std::uint8_t PathUnreached = 99;
	// The movement class that blocks this character: 0 on foot, 1 land, 2 water, 3 flying.
	std::uint8_t MovementClass() const;
	// The cell of grid entry [column][row] stops this character.
	bool CellBlocked(std::int32_t column, std::int32_t row) const;
	// No cell of the straight line between two grid entries stops this character.
	bool LinePassable(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const;
	// Fills PathGrid with the least four-way step counts from a ground cell (99 unreached);
	// nothing at all for a negative origin. ViewLimit keeps the flood inside the view.
	void FloodFrom(std::int32_t column, std::int32_t row, bool ViewLimit);
	// Moves a ground cell towards the flood origin to the first cell the last flood reached.
	void PullToReached(RoutePoint origin, RoutePoint &cell) const;
	// Every cell of the line between two window cells was reached by the last flood.
	bool LineReached(RoutePoint a, RoutePoint b) const;
	// Removes one detour of the route (in window cells); false when there was none.
	bool SmoothRouteOnce(RoutePoint target);
	// Route points 1..RouteLength from ground cells to map pixels.
	void RouteCellsToPixels();
	// Appends a ground cell to the route; beyond 70 points are dropped.
	void AddRouteCell(std::int32_t column, std::int32_t row);
	// The position 1..6 of a skill in the NPC record of the character's id, 0 none.
	std::uint8_t NpcSkillSlot(std::uint16_t SkillId) const;
	void SetWalkTarget(std::int32_t x, std::int32_t y);

	// What a click does to the character acted on; Report: say "Too far away" for a
	// distant NPC walked to before.
	void Interact(bool Report);
	// The right-click menu of the character, or the collect request of a parked vehicle.
	void OpenTargetMenu();

	// The map NPC's presence and ground cells.
	void StepCountdown();
	void SetCountdown(std::uint32_t Ms);
	void SetCountdownB(std::uint32_t Ms);
	void SetPositionAndTarget(std::int32_t x, std::int32_t y);
	void MarkNpcCells();
	void UnmarkNpcCells();
	void EndAbsence();
	void EndPresence();
	bool ForcedAbsence() const;
	bool ForcedPresence() const;
	void DrawNpcSign();

	std::array<std::array<std::uint8_t, PathWindowSize>, PathWindowSize> PathGrid {};
	std::int32_t PathOriginX = 0; // the ground cell of the last flood's origin
	std::int32_t PathOriginY = 0;
	std::uint8_t SignHidden = 0;
	// ---- End of moving members. ----
	// ---- Attributes: the server's attribute codes 24..216. ----
	// One attribute by code, the combat values 40..45 computed; never negative, 0 for a
	// code without a field.
	std::int32_t GetAttr(std::uint8_t code) const;
	// Stores one attribute, clamped or refused by its field's width, and recomputes the
	// maxima that depend on it.
	void SetAttr(std::uint8_t code, std::int32_t value, std::int32_t extra);
	std::int32_t GetAttr36() const { return AttrValues[36]; }
	void SetAttr36(std::uint8_t code, std::int32_t value, std::int32_t extra);
	void CopyAttrsFrom(const THuman &source);
	// The fields both copies take: identity, figure, look digits, mount, heights, level.
	void CopyFigureFrom(const THuman &source);
	// Codes 110 and 111: a skill's level or experience (extra: the skill id).
	void SetSkillAttr(std::uint8_t code, std::int32_t value, std::int32_t extra);
	// Fields of the codes without a named field (Element, Hp, Sp, Job, Level, MaxHp and
	// MaxSp are the named ones), and the second values of codes 210, 211, 214 and 215.
	std::array<std::int32_t, 256> AttrValues {};
	std::array<std::int32_t, 4> BonusSecond {};
	std::uint8_t QuietAttr = 0; // no voice on a skill rise
	std::uint8_t VoiceMuted = 0;
	// The local player's timed bonuses of codes 41..45.
	std::array<std::uint8_t, 5> TimedStatBonuses {};
	// ---- End of attributes. ----

	// ---- Figure drawing. ----
	// The drawing options every layer passes on: ToScene (the scene passes; 0 window
	// previews, the sprite drawing's scale reset), the blit mode and alpha, the layer
	// (255 lets the frames run) and an overlay colour (0 none).
	struct FigureOptions {
		std::uint8_t ToScene = 1;
		std::uint8_t Mode = 1;
		std::uint8_t Alpha = 255;
		std::uint8_t Layer = 255;
		std::uint32_t Overlay = 0;
	};
	// The body of the character and what rides with it, in the one form that applies now.
	void DrawFigure(std::uint8_t ToScene, std::uint8_t Mode, std::uint32_t OverlayColour, std::uint8_t Alpha);
	// A figure shown in a window: the lights and the sprite in the figure's own order, without
	// the map's gates (such a figure stands on no map cell).
	void DrawWindowFigure();
	// The size of frame 0 of the current motion in the set the body is drawn from: width 1
	// and height 0 without an NPC record or set, 1 and 1 for body types without a set.
	std::int32_t FrameWidth() const;
	std::int32_t FrameHeight() const;
	// The character's own figure: the composed player sprite, the NPC picture or the robot.
	std::int32_t DrawPlayerSprite(
	    std::uint8_t ToScene, std::uint8_t Mode, std::uint8_t Alpha, std::uint8_t Layer, std::uint32_t OverlayColour);
	void DrawComposedFigure(const FigureOptions &o);
	// The body without worn looks: the robot parts of players and partners, else the
	// NPC's (robot) body picture; the look digits stay as they were.
	void DrawBody(
	    std::uint8_t ToScene, std::uint8_t Mode, std::uint8_t Alpha, std::uint8_t Layer, std::uint32_t OverlayColour);
	// The worn layers of body type 3 or 4, back to front.
	void DrawLooksBody(std::uint8_t Body, const FigureOptions &o);
	// What an NPC-based figure wears over its body picture: an NPC's weapon, a fighter's
	// worn layers once it has acted, a partner's layers by its NPC's model.
	// BodySet is the set the body was chosen from; a partner takes BodySetFlag from it.
	void DrawNpcLayers(const rNpcRec &Npc, const Trole_show *BodySet, const FigureOptions &o);
	// The weapon in the hand slot over a transformed character's shape.
	void DrawShapeWeapon(const FigureOptions &o);
	// A partner's back item and weapon when its NPC is not of class 4 or 5.
	void DrawNpcLooks(std::uint8_t Model, const FigureOptions &o);
	// An NPC's robot body: its robot record's body and two parts, or with its weapon item
	// the body and the weapon in the robot layer order.
	void DrawNpcBody(const rNpcRec &Npc, std::uint16_t RobotKey, std::int32_t Picture, const FigureOptions &o);
	void DrawRobotLooks(std::uint16_t RobotKey, const FigureOptions &o);
	void DrawRobotParts(const FigureOptions &o);
	bool UsesRobotForm(bool Flag) const;
	// The driver and the passengers of the character's vehicle, seat by seat.
	void DrawVehicleRiders(const FigureOptions &o);
	void DrawDriver(const FigureOptions &o);
	void DrawPassenger(TBasePlayer &Passenger, const FigureOptions &o);
	// The robot or flying form on sky maps; changes Motion to the pose drawn.
	void DrawFollowerPose();
	void DrawPoseMount(std::int32_t Action, std::int32_t Dx, std::int32_t Dy);
	void DrawPoseTool();
	std::uint8_t MountFrame = 0; // frame of the standing mount layer
	std::uint8_t MiningFrame = 0;
	std::int32_t MountLift = 0; // height of the mount layer under a mining character
	// The motion of the riding pet under this rider.
	std::uint8_t RidePetMotion() const;
	// The speed bonus of the vehicle the character drives or rides in (pixels per ms).
	double VehicleSpeedBonus() const;
	// The kind of the vehicle sat in: a rider's own field is not kept, its vehicle's is.
	std::uint8_t RiddenVehicleKind() const;

	std::uint8_t SecondLookNo = 0; // the bath head picture
	std::uint16_t OverlayLookNo = 0; // the fighter overlay picture + 1
	std::uint8_t InBath = 0;
	std::uint8_t SprayFrame = 0; // 1..3
	std::uint8_t FishingRod = 0;
	std::uint8_t SportFigure = 0;
	std::uint8_t SportPose = 0;
	std::uint8_t FightOverlay = 0;
	std::uint8_t LayersOff = 0;
	std::uint8_t PartsHidden = 0;
	std::uint8_t MinigameFigureMode = 0;
	std::uint8_t ChairSeat = 0;
	// The effect figures drawn with or instead of the body: the back effect (behind, or in
	// front while seated facing forward), the fallen figures, the walk and stand effects
	// and the effect of actions 16 and 17.
	std::uint8_t BackEffect = 0;
	std::uint8_t BackEffectNo = 0;
	std::uint8_t DownFlag = 0;
	std::uint8_t DownInActionFlag = 0;
	std::uint8_t WalkEffectFlag = 0;
	std::uint8_t StandEffectFlag = 0;
	std::uint8_t ActionEffectFlag = 0;
	std::uint8_t UseEffectCount = 0; // plays left of the light of an item used for the guild
	// The ten-second travel light "S10105" a travel window starts (the first spare light).
	std::uint8_t LightOn = 0;
	std::uint32_t LightTick = 0, LightDuration = 0;
	void StartLight10105();
	void DrawLight10105();
	// The guild item's use light (the second spare light), played while UseEffectCount lasts.
	void DrawUseEffect();
	std::uint8_t ChairFrameCount = 0, ChairFrameNo = 0; // the seat's own animation
	// The figure is not a robot-like form the fallen figure's second picture stands for.
	bool DrawFormTest(bool Flag) const;
	// The figure is drawn in its NPC-picture form (the battle's side of the form test).
	bool IsBattleNpcForm(bool Flag) const { return !DrawFormTest(Flag); }
	// After-images of the battle states around the figure: Before true ahead of it, false
	// after it. The six saved screen points are filled by the battle's after-image code.
	void AfterImages(bool Before);
	// The trail of fighter state 3: the figure again at its six saved points, fading out.
	void DrawTrail();
	std::array<RoutePoint, 6> AfterImagePoints {};
	std::uint8_t AfterImageCount = 0;
	std::uint8_t AfterImageToggle = 0;
	bool AfterImageGuard = false;
	// The two battle lift bytes: while the local player fights, the first keeps ScreenY for
	// the drawing, the second also draws the figure at LiftScreenY; both put it back after.
	std::uint8_t BattleLiftA = 0;
	std::uint8_t BattleLiftB = 0;
	std::int32_t LiftScreenY = 0;
	// The battle lift's own copy, apart from the jump's ground value (JumpBaseY), so a
	// jump in a battle still lands where it started.
	std::int32_t SavedScreenY = 0;
	// The rising word of StartEffect: 10 pixels every 100 ms until it passes 100.
	void DrawFloatingNumber();
	std::uint32_t EffectStartMs = 0;
	std::int32_t EffectRise = 0;
	// Thrown objects: 0 none, 1 being hit, 2 throwing; the pose to restore afterwards and
	// the object that last hit the character.
	std::uint8_t ReactState = 0;
	std::uint8_t SavedMotion = 0;
	std::uint8_t SavedRestMotion = 0;
	std::uint8_t SavedMotionGroup = 0;
	std::uint8_t ReactEndFrame = 0;
	std::uint8_t HitKind = 0; // 0..2 for object kinds 1..3
	std::uint8_t HitVariant = 0;
	std::int32_t HitX = 0;
	std::int32_t HitY = 0;

	// The classes this object was made as, each adding its own in its constructor: the
	// scene asks it of figures every frame, where a cast costs. IsMadeAs(MadeFollower)
	// answers as a cast to TFollowNpc succeeds, and so on.
	enum MadeAs : std::uint8_t { MadeFollower = 1, MadeMapNpc = 2, MadeBasePlayer = 4, MadeOtherPlayer = 8 };
	bool IsMadeAs(MadeAs kind) const { return (madeAs_ & kind) != 0; }

protected:
	std::uint8_t madeAs_ = 0;

private:
	bool DrawLayer(std::string_view BaseSet, std::int32_t ActionId, std::uint8_t Motion, const FigureOptions &o);
	// The same through the set the caller already looked up (nothing for none).
	bool DrawLayerOf(Trole_show *Set, std::int32_t ActionId, std::uint8_t Motion, const FigureOptions &o);
	void DrawFigureForm(std::uint8_t ToScene, std::uint8_t Mode, std::uint32_t OverlayColour, std::uint8_t Alpha);
	// An effect figure of "009" itself, or of its family.
	void DrawEffectFigure(std::int32_t ActionId, std::uint8_t Motion, std::uint8_t ToScene, bool Family);
	void DrawBackEffect(std::uint8_t ToScene);
	void DrawChairSeat(const FigureOptions &o);
	// A partner following its owner's pose (standing, seated, the action poses).
	void ApplyPartnerPose();
	// The local player's crafting partner at work sits in its facing.
	void ApplyCraftingPartnerPose();
	// Drawing mode 7 for the "80%" option box while the local player fights.
	void ApplyEightyPercentMode();
	// A passenger's body: its owner's robot body in this character's motion and place.
	void DrawPassengerCopy(const FigureOptions &o);
	// The composed body's set marks the character with BodySetFlag.
	void TakeBodySetFlag(const Trole_show *Set);
	// The fallen figure instead of the body; false when the character is not down.
	bool DrawDownFigure(std::uint8_t ToScene);
	void DrawAt(std::size_t Point, std::uint8_t Mode, std::uint8_t Alpha);
	bool DrawBathFigure(const FigureOptions &o);
	bool DrawVehicleFigure(const FigureOptions &o);
	bool DrawRidePetFigure(const FigureOptions &o);
	void DrawPlainFigure(const FigureOptions &o);
	void DrawMount();
	void DrawBattleFigure(const FigureOptions &o);
	void DrawFighterOverlay(const FigureOptions &o);
	// The light effects before the figure (none while PictureFormB is set) and after it.
	void DrawBackLights();
	void DrawFrontLights();
	void DrawFishingRod(bool Kind12);

public:
	// ---- End of figure drawing. ----

	// ---- State the server's player messages set. ----
	std::uint8_t DisplayFlagA = 0; // shown in motion 8 as figure 9017
	std::uint8_t DisplayFlagB = 0;
	std::uint16_t DisplayValue = 0; // 25/15
	std::uint8_t TimedStateFlag = 0;
	std::uint8_t TimedStateFlagB = 0;
	std::uint32_t TimedStateStart = 0;
	std::array<std::uint8_t, 3> EffectMarks {}; // marks 1..3, 0 none
	std::uint16_t TransformNpcId = 0; // the NPC whose figure the character shows, 0 none
	std::uint8_t TransformBodyType = 0;
	std::uint16_t TransformFigureNo = 0;
	std::array<std::uint8_t, 45> TransformLook = MakeFourLook();
	static constexpr std::array<std::uint8_t, 45> MakeFourLook()
	{
		std::array<std::uint8_t, 45> a {};
		a.fill(4);
		return a;
	}
	std::uint8_t PartnerState = 0; // 23/66
	// The rising and landing burst (23/148): lights A and B rise, C lands.
	void StartBurstEffect(std::uint8_t Kind, std::uint8_t Variant);
	void StepBurstEffect();
	std::uint8_t BurstFlag = 0;
	std::array<std::unique_ptr<TLight>, 3> BurstLights;
	std::uint8_t BurstSoundPlayed = 0;
	std::uint8_t BurstKind4 = 0;
	std::int32_t BurstLanding = 0;
	std::int32_t BurstBaseX = 0;
	std::int32_t BurstBaseY = 0;
	std::uint32_t BurstStart = 0;
	// ---- End of player message state. ----
};

// A click on a camp of the map (its owner and item): asks to enter its house unless the
// player is busy or stands where no house opens.
void InteractCamp(std::int32_t OwnerId, std::uint16_t ItemId);

} // namespace orvel
