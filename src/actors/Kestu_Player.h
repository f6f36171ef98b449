// The descendants of THuman (characters subsystem): the player base TBasePlayer with its
// partners, team, stall and balloon fields and lights; the other players TPlayers; the
// local player TPlayer, one instance in the global Player; the followers TFollowNpc; the
// map NPCs TMapNpc with their clickable ground objects TGdItemNpc; and the vehicle
// Fivra_TTrafficTool. Owned objects are freed with their character.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "actors/AutoPlaySet.h"
#include "actors/FigureReplay.h"
#include "actors/GpsPoint.h"
#include "actors/Kestu_Human.h"
#include "world/Zello_CampManage.h"

namespace orvel {

namespace net {
class BodyReader;
}

class TLight;
class TGodFeather;
class TDefendSmoke;

// A follower: a partner or pet that follows a player (kind 4).
class TFollowNpc : public THuman {
public:
	// ownerCode: the owning player's object code (0 for the local player's partners).
	TFollowNpc(std::int32_t mapObjectCode, std::int32_t ownerCode);

	std::int32_t OwnerCode = 0;
	std::uint8_t Returning = 0;
	std::uint8_t WalkStarted = 0; // cleared on a scene change; nothing reads it yet
	std::uint8_t Ridden = 0; // its owner rides it
	std::uint32_t OwnerId = 0;
	std::uint8_t PartnerNo = 0;
	std::uint8_t FollowerAttr64 = 0;
	std::uint8_t SpareA = 0;
	std::uint8_t SpareB = 0;

	// ---- Looks members of followers go below. ----
	std::array<std::uint8_t, 7> SkillLearned {}; // the NPC record's skills 1..6 learned
	std::array<std::uint32_t, 7> SkillExp {}; // experience of those skills
	// ---- Following the owner. ----
	// Walks the route the owner gives it, or works at the crafting furniture.
	void Update() override;
	// Overlays only while the partner may be seen with its owner.
	void Draw() override;
	// Draws the follower's figure beside (or under) its owner.
	void DrawPartner();
	void PlaceAtFollowPoint();
	void SetMark(std::int32_t value);
	void ClearMark();
	// The owner: the local player (owner code 0) or the other player of that slot.
	TBasePlayer *Owner() const;
	bool IsCraftingPartner() const;
	bool MayDraw() const;
	std::int32_t LastPosX = 0;
	std::int32_t LastPosY = 0;
	// The crafting panel under a partner at work, and the player's crafting times.
	void DrawCraftingTime();

private:
	bool OwnerHidesPartners(const TBasePlayer &owner, bool withWater) const;
	bool PartnerVisible(const TBasePlayer &owner) const;
	void DrawHoverPose();

public:
	std::uint8_t StallMark = 0;
	std::int32_t StallPrice = 0;
	// ---- End of looks members. ----
	std::uint8_t FollowerSide = 0; // 1 draws the name cyan, else orange
	// ---- The partner windows' flags. ----
	std::uint8_t Caged = 0; // put into a pet cage
	std::uint8_t Foraging = 0; // out searching with a dogbone
	std::uint8_t ConversionUsed = 0; // has received a riding pet's converted EXP
	std::uint8_t HireKind = 1; // 1 an ordinary hired partner, 0 a quest companion
	std::uint16_t AlteredLookId = 0; // the model a pet carries, 0 its own
	// ---- The partner record's own bytes, stored where the server's records put them. ----
	std::uint8_t FirstPartnerByte = 0; // 0 for a partner reset to level 1
	std::uint8_t ModelChanges = 0;
	std::uint8_t Fatigue = 0; // 0..100; no training at 100
	std::uint8_t DailyTrainings = 0; // trainings made today; none more at 6
	std::array<std::uint8_t, 5> MaidCounters {}; // the record's last five bytes: the maid pills taken, 0..20 each
};

// The clickable ground object of a map NPC.
class TGdItemNpc {
public:
	explicit TGdItemNpc(std::int32_t mapObjectCode);

	// Places the item's picture at a map point; nothing when the item table does not know it.
	void SetItem(std::uint16_t itemId, std::int32_t mapX, std::int32_t mapY);
	// The screen position from the map position and the view.
	void UpdateScreenPos(std::int32_t viewLeft, std::int32_t viewTop);

	std::int32_t NpcIndex = 0;
	std::uint16_t ItemId = 0;
	std::string PictureName;
	std::int32_t ScreenPosX = 0;
	std::int32_t ScreenPosY = 0;
	std::int32_t GroundMapX = 0;
	std::int32_t GroundMapY = 0;
	std::uint8_t AnchorX = 0;
	std::uint8_t AnchorY = 0;

	// ---- Moving members of the ground objects. ----
	// The per-frame pass: screen place (the sky map's perspective), pointer test, drawing.
	void Paint();
	// The picture, lit up additively while the pointer is over it; nothing on a sky map
	// above screen row 100.
	void Draw();
	// The left button released over the object talks to its NPC as a click on the figure.
	void MouseUp();
	bool PtIn(std::int32_t x, std::int32_t y) const;
	std::int32_t PicIndex = -1;
	std::int32_t Left = 0;
	std::int32_t Top = 0;
	std::int32_t SrcX = 0;
	std::int32_t SrcY = 0;
	std::int32_t SrcWidth = 0;
	std::int32_t SrcHeight = 0;
	std::uint8_t Visible = 1;
	std::uint8_t MouseInside = 0;
	std::uint8_t Focused = 0;
	std::int32_t LastScale = 100; // the percentage of the last draw, 0 when not drawn
	// ---- End of moving members. ----
};

// An NPC of the current map (kind 3), object code 1500 + slot.
class TMapNpc : public THuman {
public:
	explicit TMapNpc(std::int32_t mapObjectCode);
	~TMapNpc() override;

	std::uint8_t WalkMode = 0; // 1..6
	std::uint8_t Held = 0; // freezes it, even on an event route
	std::uint8_t WanderHeld = 0; // stops only its own wandering; an event route still walks
	std::uint8_t SceneFlag = 0;
	std::uint8_t GroundPictureMode = 0;
	std::uint16_t GroundPicture = 0;
	std::unique_ptr<TGdItemNpc> GroundItem;

	// ---- Moving members of map NPCs. ----
	// Stands, pauses, walks its route by walk mode, follows an event route or is held.
	void Update() override;
	void Hold() { Held = 1; }
	void Release() { Held = 0; }
	void HoldStill() { WanderHeld = 1; }
	void ResumeWander() { WanderHeld = 0; }
	// The point becomes the only route point, walked to after the pause.
	void MoveTo(std::int32_t x, std::int32_t y, std::uint8_t speed);
	// Fresh random points 2..30 inside the wander rectangle.
	void ScatterWanderPoints();
	// Points 1..RouteLength and their pauses in reverse order; point 0 stays.
	void ReverseRoute();
	// The map NPC slot 1..100 of the object code.
	std::int32_t Slot() const { return MapObjectCode - 1500; }

	std::uint8_t WalkSubMode = 0;
	std::uint16_t PauseMs = 0;
	double PauseStart = 0; // 0: not begun
	std::int32_t WanderOriginX = 0;
	std::int32_t WanderOriginY = 0;
	std::int32_t WanderRangeX = 0;
	std::int32_t WanderRangeY = 0;
	std::uint16_t NpcParamA = 0;
	std::uint16_t NpcParamB = 0;
	std::array<std::int32_t, RoutePointCount> RoutePause {};
	// ---- End of moving members. ----
};

struct TeamMemberRef {
	std::uint32_t Id = 0;
	std::int32_t Slot = 0; // in Players
};

// A player's partner slots 0..10. Where the player makes them on use (another player:
// they arrive by the hundred, most without partners), a slot's follower is made the first
// time the slot is used, so every use finds one as if all were made with the player;
// Made tells whether a slot's follower exists without making it. Elsewhere a slot holds
// what was put there (the local player makes all of its own at once; a vehicle none).
class PartnerSlots {
public:
	using Slot = std::unique_ptr<TFollowNpc>;
	static constexpr std::size_t Count = 11;

	// From now on an empty slot is made on use, as a follower of ownerCode.
	void MakeOnUse(std::int32_t ownerCode)
	{
		makeOnUse_ = true;
		ownerCode_ = ownerCode;
	}
	Slot &operator[](std::size_t i) const { return Use(i); }
	Slot &at(std::size_t i) const;
	static constexpr std::size_t size() { return Count; }
	TFollowNpc *Made(std::size_t i) const { return i < Count ? slots_[i].get() : nullptr; }
	// Where the owner last placed its partners, for a slot not made yet: it is made with
	// that placement, so a crowd's arrival does not make eleven followers a player.
	struct Placement {
		std::int32_t x = 0;
		std::int32_t y = 0;
		double speed = 0;
		std::uint32_t lastMoveTick = 0;
		std::uint8_t motion = 0;
	};
	void PlaceUnmade(std::size_t i, const Placement &placement) const
	{
		if (i < Count && makeOnUse_ && !slots_[i]) pending_[i] = placement;
	}
	// Stands a follower where its owner placed it, with the owner's pace.
	static void Place(TFollowNpc &follower, const Placement &placement);
	// Iterating uses every slot.
	Slot *begin() const
	{
		for (std::size_t i = 0; i < Count; ++i)
			Use(i);
		return slots_.data();
	}
	Slot *end() const { return slots_.data() + Count; }

private:
	Slot &Use(std::size_t i) const
	{
		Slot &slot = slots_[i];
		if (!slot && makeOnUse_) MakeSlot(slot);
		return slot;
	}
	void MakeSlot(Slot &slot) const;

	// Made on use behind const access too: a follower made is the one that was always
	// there to be read.
	mutable std::array<Slot, Count> slots_;
	mutable std::array<std::optional<Placement>, Count> pending_;
	bool makeOnUse_ = false;
	std::int32_t ownerCode_ = 0;
};

// A player character: partners, team, stalls, the speech balloon and the lights.
class TBasePlayer : public THuman {
public:
	static constexpr std::size_t PartnerSlotCount = 11; // 0..10
	static constexpr std::size_t TrailPointCount = 11;

	explicit TBasePlayer(std::int32_t mapObjectCode);
	~TBasePlayer() override;

	// The route step, the trail, the partner or team members following, then the walking update.
	void Update() override;
	// Takes the next route point as the walk target once the player stands on the last
	// (point 1 is the start and is skipped); the local player reports it when asked to.
	void StepRoutePoint();
	// TBasePlayer's Update would set LastMoveTick and nothing else (see WalkIsIdle): no
	// route point to take, the trail near, no team and no partner to lead.
	bool UpdateIsIdle() const;

	// Virtual operations after THuman's, in their fixed order.
	virtual void UpdateActivePartner();
	virtual void CloseStallB();
	virtual void CloseStall();
	virtual void CloseStallC();

	void ClearBubble();
	void StopLightShow();

	TFollowNpc &PartnerAt(std::size_t slot);
	const TFollowNpc &PartnerAt(std::size_t slot) const;
	TeamMemberRef &TeamMemberAt(std::size_t member); // 1..3
	RoutePoint &TrailAt(std::size_t index);

	PartnerSlots PartnerSlot;
	std::uint8_t PartnerCount = 0;
	std::uint8_t ActivePartner = 0;
	std::uint32_t ActivePartnerId = 0;
	std::array<TeamMemberRef, 3> TeamMember {}; // members 1..3
	std::uint8_t TeamMemberCount = 0;
	std::unique_ptr<TLight> AppearLight;
	std::unique_ptr<THuman> AuxFigure;
	std::uint8_t PoseLetter = 0; // 66 (the letter B) while seated on a bed, sofa or seat
	std::uint8_t ItemStallOpen = 0;
	std::uint8_t PetStallOpen = 0;
	std::uint8_t UtensilStallOpen = 0;
	std::string StallTitle; // at most 14 bytes
	std::int32_t StallPicture = -1;
	std::uint8_t StallKind = 0;
	std::uint8_t StallSign = 0;
	std::uint8_t SignFlag = 0; // flipped by the debug window's "Sign"
	std::uint16_t BubbleWidth = 0;
	std::uint16_t BubbleHeight = 0;
	std::uint32_t BubbleTick = 0;
	std::uint32_t BubbleShownMs = 0;
	std::string BubbleText;
	std::uint32_t TeamLeaderId = 0;
	std::uint32_t TeamPendingId = 0; // handed over by 13/7, cleared by 13/8
	std::uint8_t WarFlag = 0; // the server marks a guild-war fighter
	std::uint8_t GuestMark = 0; // the siege battle list asked to watch this player's battle
	std::uint16_t BattleNo = 0;
	std::array<RoutePoint, TrailPointCount> Trail {}; // newest first
	std::array<std::unique_ptr<TLight>, 4> ShowLight;
	std::array<std::uint8_t, 4> LightStage {};
	std::array<std::uint8_t, 4> LightParam {};
	std::uint8_t PartnersSuppressed = 0;
	// Read by the guild emblem only: a seated pet drops the riding pet's lift, and a character
	// marked always shown passes the who-shows option. No message, window or rule of the game
	// sets either (searched the character, pet, team and option messages), so both stay 0.
	std::uint8_t SeatedPetByte = 0;
	std::uint8_t AlwaysShown = 0;
	std::uint8_t HouseArea = 0;
	// 1 while the story-scene player keeps the player in its help mode.
	std::uint8_t HelpMode = 0;
	// A feather message is under way (23/156 sent, no answer yet): the entry sends no other.
	std::uint8_t FeatherPending = 0;
	std::uint8_t PickClickBusy = 0; // a pick area took a click
	std::uint8_t DoorClickBusy = 0; // a pick area entered a door
	std::string DoorplateText; // the own house's label, at most 14 bytes (62/45, 62/46)
	std::unique_ptr<TGodFeather> Feather;
	std::unique_ptr<TMLight> PlayerLight;
	std::unique_ptr<TFollowNpc> RidePet;
	std::uint32_t BannerTick = 0;
	std::int32_t GuildIndex = -1;

	// ---- Looks members of players go below. ----
	// ---- End of looks members. ----

	// ---- Partner slots, the active partner and the team's trail. ----
	// Slot searches over 1..10, 0 when nothing matches.
	std::uint8_t FreePartnerSlot() const;
	std::uint8_t PartnerSlotById(std::uint32_t id) const;
	std::uint8_t PartnerSlotByNo(std::uint8_t no) const;
	std::uint8_t RiddenPartnerSlot() const;
	// The follower of the active slot, nullptr when none follows.
	TFollowNpc *ActivePartnerFollower() const;
	void SetActivePartner(std::uint16_t id);
	void ShowOnlyActivePartner();
	void ShowPartnerAtOwner(std::uint16_t id);
	void MountPartner(std::uint32_t id);
	void DismountPartner();
	// The ridden copy of a partner takes the partner's looks again after a worn change.
	void RecopyRidePet(const THuman &partner);
	TFollowNpc &RecreatePartner(std::size_t slot);
	void RenumberPartners(std::uint8_t no);
	// Puts the player and its partners down at a point, the trail scattered around it.
	void PlaceWithPartners(std::int32_t x, std::int32_t y);
	// Partners joining and leaving; the slot taken, 0 when nothing was added.
	std::uint8_t AddPartner(std::uint32_t id);
	bool AddPartnerQuiet(std::uint8_t slot, std::uint32_t id);
	void SetPartnerName(std::uint8_t slot, const std::string &text);
	void RemovePartner(std::uint8_t slot);
	void StartAppearLight();
	void StepAppearLight();
	std::uint8_t AppearLightDone = 0;
	std::uint8_t RidePetSlot = 0; // the partner slot the riding pet is
	// ---- End of partner members. ----

	// ---- Stalls and pet capture. ----
	// Opens an item stall (design 0..6), a pet stall (0..4) or a utensil stall (1..3); a
	// design outside its table changes nothing.
	void OpenStall(const std::string &title, std::uint8_t kind);
	void OpenStallC(const std::string &title, std::uint8_t kind);
	void OpenStallB(const std::string &title, std::uint8_t n);
	// The stall's ground picture behind (before) or in front of the figure.
	void DrawStallPicture(bool beforeFigure) const;
	// Warns when a capture in battle cannot succeed (mode 1: a target fighter chosen).
	void CheckCapture(std::uint8_t mode, std::uint8_t target);
	// ---- End of stall members. ----

	// ---- Drawing on the map and its overlays. ----
	void Draw() override;
	// The per-frame map drawing: stall pictures, the figure and its variants, the head
	// icons, the rising word, the light show, the waiting animation, the appearance light.
	void DrawOnMap();
	// DrawOnMap's drawing itself, without taking another player's last draws.
	void DrawOnMapNow();
	// The light show of slots 1..3 (slot 0 is never stepped).
	void StartLightShow(std::size_t slot, std::uint8_t param);
	void StepLightShow(std::size_t slot);
	void SetFanMark();
	void ClearFanMark();
	void ShowWaiting();
	void HideWaiting();
	std::uint8_t FanMark = 0;
	std::uint8_t BannerFrame = 0;
	std::uint8_t WaitingShown = 0;
	std::uint8_t WaitFrame = 1;
	std::uint32_t WaitTimeMs = 0;
	std::int32_t WaitPicture = -1;
	std::array<RoutePoint, 4> ShowLightAt {}; // the light-show lights' map points
	// ---- End of map drawing members. ----

private:
	struct HumManageView {
		std::int32_t fan = -1, banner = -1, bannerWidth = 0, bannerFrameHeight = 0;
	};
	void StepBob();
	void DrawHovering();
	void DrawHeadIcons();
	void DrawWaiting();

public:
private:
	void JoinPartner(std::uint8_t slot, std::uint32_t id);

public:
	// ---- Scene members of players go below. ----
	// Keeps a line for the speech balloon (five seconds from now).
	void Say(std::string_view Text, std::uint16_t Colour);
	// Draws the balloon, or ends it after five seconds.
	void DrawBubble();
	// Draws the stall title and its name plate.
	void DrawStallTitle();
	// The guild's emblem beside the guild name, from the late character pass.
	void DrawGuildEmblem();
	// Puts the character on its spot of a piece of furniture (utensil 1..130) and poses it;
	// true when a furniture rule placed or posed it.
	bool UseUtensil(std::uint16_t U, std::uint8_t S);
	std::uint32_t BubbleColour = 0;
	double BubbleTime = 0;
	std::int32_t BubbleBlink = 0;
	std::uint8_t WarRequestMark = 0;
	std::uint8_t PvpRank = 0;
	std::uint16_t PvpWins = 0;
	std::uint8_t WinStreak = 0;
	std::uint16_t RoyaleWins = 0;
	// ---- End of scene members. ----
};

// Another player on the map (kind 2), object code = slot 1..1500.
class TPlayers : public TBasePlayer {
public:
	explicit TPlayers(std::int32_t slot);

	void Update() override;
	// UpdateAndMove would set LastMoveTick and nothing else: the per-frame pass of a
	// player standing still just sets the clock.
	bool StandsIdle() const;
	void Clicked() override;

	std::uint8_t SpareByte = 0;
	std::uint16_t SpareWord = 0;
	std::uint8_t GlowOff = 0; // no glow is drawn on this player while set
	std::uint32_t GuildId = 0; // the player's guild (39/9), 0 none
	// Its last draw on the map, to take again while nothing it read changed.
	FigureReplay DrawReplay;

	// ---- Moving members of other players. ----
	// Plans the route to the walk target from the map position (ties chosen at random).
	void PlanRoute();
	// ---- End of moving members. ----

	// ---- Looks members of other players go below. ----
	// ---- End of looks members. ----
};

// A vehicle standing or moving on the map (kind 19).
class Fivra_TTrafficTool : public TBasePlayer {
public:
	explicit Fivra_TTrafficTool(std::int32_t mapObjectCode);
	~Fivra_TTrafficTool() override;

	std::unique_ptr<TLight> VehicleLight;
	std::uint8_t VehicleShown = 0;

	// ---- Vehicle data and operations. ----
	// Sets the vehicle up from its item: kind, sprite, seats, speed, front layer, class.
	void SetVehicle(std::int32_t OwnerId, std::int32_t ItemId);
	// The rider becomes the driver; a team leader brings its members along as passengers.
	void Board(THuman &Rider);
	void GetOff(THuman &Rider);
	void SeatPassengers(TBasePlayer &Leader);
	void DropPassengers(TBasePlayer &Leader);
	// The owner figure: the local player, another player by id, or VehicleOwner.
	THuman *Owner() const;
	std::uint8_t CurrentMotion() const;
	bool HasFrontLayer() const;
	// A driven vehicle under and over its riders, and a parked one.
	std::int32_t DrawBody();
	void DrawFront();
	void DrawParked();

	std::uint8_t VehicleIndex = 0;
	std::int32_t VehicleOwnerId = 0; // -1: the owner is VehicleOwner
	std::int32_t LastPassengerId = 0;
	std::uint32_t VehicleSprite = 0;
	double VehicleSpeed = 0;
	std::uint8_t VehicleSeats = 0;
	std::uint8_t VehicleHasFront = 0;
	std::int32_t VehicleMapX = 0;
	std::int32_t VehicleDepthY = 0;
	std::uint8_t VehicleBagSlot = 0;
	std::uint8_t VehicleClass = 0;
	THuman *VehicleOwner = nullptr;
	// ---- End of vehicle members. ----
};

// The data of a vehicle kind 0..18: seats with the driver's, speed bonus, a front layer
// over the riders, a shadow while driven.
struct VehicleKindData {
	std::uint8_t Seats;
	double Speed;
	std::uint8_t Front;
	std::uint8_t Shadow;
};
const VehicleKindData &VehicleKindOf(std::uint8_t kind);

// The local player (kind 1), object code 0, one instance in the global Player.
class TPlayer : public TBasePlayer {
public:
	static constexpr std::size_t ValuePairCount = 11;

	TPlayer();
	~TPlayer() override;

	void EndAction() override;
	void CloseStall() override;

	// Clears the per-visit state; the constructor and each world entry call it.
	void ResetState();
	// Stops walking where the player stands and keeps the code of why.
	void StopWalking(std::uint8_t code);

	// The state other subsystems read.
	std::uint16_t MapNo = 0;
	std::uint8_t SpectatorFlag = 0; // a watch application went out; the battle code clears it
	// The guild war's battle return countdown, counted down by the player's frame step.
	std::int32_t WarReturnSeconds = 0;
	double WarReturnTick = 0;
	std::uint8_t WarReturnRunning = 0;
	std::uint16_t SecondMapNo = 0;
	std::uint8_t StopCode = 0;
	std::uint8_t GuideBookOpen = 0;
	std::uint8_t BattleMusic = 0; // the battle music an event record chose (1..3), 0 none
	std::uint32_t CraftingPartnerId = 0;
	std::uint8_t TransportPending = 0;
	std::int32_t TransportCellX = 0;
	std::int32_t TransportCellY = 0;
	std::uint16_t SittingUtensil = 0; // furniture 1..130, 0 none
	std::uint8_t CityRouteFlag = 0;
	std::uint8_t RouteReportFlag = 0;
	std::uint8_t HousePoseFlag = 0;
	// Remote control is auto-play's run: its flag is the run itself, and it is active while
	// the run fights automatically too (the tool's first option).
	std::uint8_t RemoteControlFlag() const { return AutoPlay.AutoPlayOn; }
	bool RemoteControlActive() const { return AutoPlay.AutoPlayOn != 0 && AutoPlay.AutoOptions[1] != 0; }
	// The states that forbid setting any stall ("Can't set stall now", "Can't set a stall ",
	// "Can't use stall"). No message the client receives sets them: every kind-23 stall
	// reply and the player state messages were searched, so they stay clear until one does.
	std::uint8_t StallBusy = 0, StallBlocked = 0, StallRefused = 0;
	// A points card stands on the item stall. The stall window lists bag goods only, so
	// nothing sets it; its stop and the card's sale clear it.
	std::uint8_t CardOnStall = 0;
	// The dead flags of partner slots 1..10 (0 unused): a set one bars trading, riding,
	// dismissing and the role choice of that partner. No message the client receives sets
	// them (the partner messages of kind 19, the partner records and the battle messages
	// were searched), so they stay clear until one does.
	std::array<std::uint8_t, 11> PartnerDead {};
	std::uint8_t InStoryScene = 0;
	std::uint8_t NpcTalkLock = 0;
	std::uint8_t SpecialActionOn = 0;
	std::uint8_t PartnerGreeted = 0;
	std::uint32_t NpcWalkTarget = 0;
	std::uint8_t ItemUseWait = 0;
	std::int32_t TimedStatBonus = 0;
	std::uint8_t WelcomeFlag = 0; // the welcome line is due
	std::uint8_t Idle = 0; // no input for a while: the idle emote was used
	std::uint8_t Translucent = 0;
	std::uint8_t UpsideDown = 0;
	std::int32_t TestValue = 0;
	std::uint8_t TestByte = 0;
	std::array<std::int32_t, ValuePairCount> ValuePairs {};
	std::uint32_t AccountNo = 0;
	std::string AccountText;
	std::string CodeText; // the second code kept while logged in
	std::int32_t LastSentTargetX = 0; // the walk target last reported to the server
	std::int32_t LastSentTargetY = 0;
	double ResetAt = 0;
	std::unique_ptr<TDefendSmoke> DefendSmoke;

	// ---- Looks members of the local player go below. ----
	// The look codes of the local player's pets, by pet kind 1..9 (0 unused).
	std::array<std::int32_t, 10> PetCodes { 0, 444444444, 444444444, 444444444, 444444444, 444444444, 444444444,
		444444444, 444444444, 444444444 };
	std::uint8_t FullLabelHeight = 0; // emotes over the whole label height
	std::uint8_t SeatFlag = 0; // a seated action landed on a house seat
	std::uint8_t UsedUtensilValue = 0;
	std::uint8_t SceneHidden = 0; // a server message hides the whole scene
	std::uint8_t OwnGlowOff = 0; // no glow is drawn on the local player while set
	std::uint8_t BusyCountFlag = 0;
	std::uint8_t UpperRoomPending = 0; // the camera steps into the house's upper room

	// Gold in hand and in the bank, each at most 9,999,999; a change past the cap or
	// below 0 is refused (false) and changes nothing.
	static constexpr std::int32_t MaxGold = 9999999;
	bool AddGold(std::int32_t n);
	bool SubGold(std::int32_t n);
	bool AddBankGold(std::int32_t n);
	bool SubBankGold(std::int32_t n);
	// The money notices show only while neither money window is open.
	bool MayShowMoneyNotice() const;
	std::int32_t Gold = 0;
	std::int32_t BankGold = 0;

	// Progress marks: a list of up to 200 marks with counts (entries 1..200, number 0 a
	// free entry) and 4,000 one-bit flags (bytes 1..500).
	static constexpr std::size_t MarkEntryCount = 200;
	static constexpr std::size_t MarkFlagBytes = 500;
	struct MarkEntry {
		std::uint16_t Number = 0;
		std::uint8_t Count = 0;
	};
	std::uint16_t IndexOfMark(std::uint16_t Number) const;
	std::uint8_t MarkCount(std::uint16_t Number) const;
	std::uint16_t FreeMarkEntry() const;
	std::uint16_t AddMarkCount(std::uint16_t Number, std::uint8_t N);
	std::uint16_t SubMarkCount(std::uint16_t Number, std::uint8_t N);
	std::uint16_t DeleteMark(std::uint16_t Number);
	// Flag numbers 1..4000; 0 reads clear, past 4,000 is a range error (std::out_of_range).
	std::uint8_t GetMarkFlag(std::uint16_t FlagNumber) const;
	void SetMarkFlag(std::uint16_t FlagNumber, std::uint8_t Value);
	bool IsMark13001Set() const;
	// Asks the server for the story mark of the active partner once (24/6).
	bool ClaimPartnerStoryMark();
	// The whole records of 24/6 and 24/7 (the body after the sub-code).
	void RevMarkCounts(std::string_view groups);
	void RevMarkFlagBytes(std::string_view groups);
	std::array<MarkEntry, MarkEntryCount + 1> MarkEntries {};
	std::uint16_t MarkEntriesUsed = 0;
	std::array<std::uint8_t, MarkFlagBytes + 1> MarkFlags {};
	std::uint8_t MarkListChanged = 0;
	std::uint8_t MarkFlagsChanged = 0;

	// The two recorded points (1..2), written only by the server's 74/1: they belong to this
	// character and go with it at a return to the login.
	std::array<rGpsPointRec, 3> GpsPoints {};

	// Skills: the learned-skill table (5 bytes per skill number 0..500, the first the
	// learned level) and the skills worn items grant.
	std::uint16_t SkillNoIfLearned(std::uint16_t SkillId) const;
	// The level of a skill equipment grants to the player (slot 0) or a partner (1..10).
	std::uint8_t EquipSkillLevel(std::size_t PartnerSlot, std::uint16_t SkillId) const;
	bool KnowsSkill14023() const { return SkillNoIfLearned(14023) != 0; }
	static bool IsPkBlockedHere() { return false; }
	// A pair of accessories (25120/25160 with 25208, 25121/25161 with 25207) is complete
	// on the player (partner slot 0) or a partner.
	bool IsAccessoryPairComplete(std::size_t PartnerSlot, std::size_t slot) const;
	std::size_t FindPartnerAccessorySlot(std::size_t PartnerSlot, std::uint16_t ItemId) const;
	void ClearPartnerEquip(std::size_t PartnerSlot, std::size_t slot);
	void ClearPartnerLook(std::size_t PartnerSlot, std::size_t slot);
	// Tells the notice box the bonus the active partner's accessory gives with its back item.
	void ReportPartnerAccessoryBonus(std::size_t PartnerNo, std::uint16_t ItemId, std::uint8_t Mode) const;
	std::array<std::array<std::uint8_t, 5>, 501> LearnedSkills {};

	// The attribute record of 5/3, stored whole; a body cut short keeps what it reached.
	void RevAttributes(net::BodyReader &body);
	std::uint32_t Experience = 0;
	std::uint32_t GuildId = 0;
	std::uint8_t AutoHealPills = 0;
	// Out of 10000; the partners that share experience show it on their battle frame. No
	// message is known to carry it, so it stays 0.
	std::uint16_t ExpShare = 0;
	std::int32_t PiggyBankAmount = 0;
	// Ends the local player's use of a utensil.
	void StopUsingUtensil(std::uint16_t U);
	// Ends bathing: the bound piece's item number goes to the server (23/56), the seat is left.
	void LeaveBath();
	// The house walk leaves the bath, the piano and the piece in use.
	void LeaveFurnitureForWalk();
	// The pick-up thing of a special floor (23/160 with code 13).
	void RevSpecialFloorThing(net::BodyReader &body);
	// Releases the partner that follows the player (19/2).
	void ReleaseActivePartner();
	// ---- End of looks members. ----

	// ---- Crafting at the house furniture. ----
	// The crafting panel over the player while its entry works; end of the scene pass.
	void DrawCraftingPanel();
	// The entry in progress, its start, times and furniture are the utensil manager's
	// (ActorWorld::Crafting).
	// Set by the home computer window while it crafts: the panel is then not drawn.
	std::int32_t ComputerCraftValue = 0;
	// ---- End of crafting members. ----
	// ---- Marriage members: only the server's kind-45 messages set them (the wedding-hall
	// flag is CeremonyFlag). ----
	std::int32_t MarryToken = 0; // the spouse's id, 0 when not married
	std::uint8_t WeddingInProgress = 0;
	std::uint8_t PhotoBook = 0; // a visit of the photo book runs
	// ---- End of marriage members. ----
	// ---- Moving members of the local player. ----
	// A click on the map: the pointer on the drawing surface becomes the walk target, the
	// route is planned and the server told (6/1). The point may be a virtual pointer.
	void WalkToPointer();
	void WalkToPointer(std::int32_t PointerX, std::int32_t PointerY);
	// Plans the route from CellX, CellY to the walk target; none stops the player.
	void PlanRoute();
	// Each pending guild request, when set, is cleared and its cancel sent (39/50, 39/51).
	void CancelGuildRequestA();
	void CancelGuildRequestB();
	void ClearServerMark(); // 45/8
	// Starts gathering at the NPC in CollectNpc (23/73).
	void StartCollecting();
	// Walks to a map NPC's place; nothing for a slot outside 1..100.
	void WalkToNpc(std::int32_t Slot);
	// Per frame: once the walk to a clicked distant NPC has ended, that NPC is acted on as
	// after a click (its conversation, or "Too far away" when it is still out of reach).
	void TalkAfterWalk();

	std::uint8_t FishingSlot = 0;
	std::uint8_t FishingSlotB = 0;
	std::uint8_t PoseLock = 0; // while set a fishing request is dropped without a word
	std::uint8_t MarkedByServer = 0;
	std::uint8_t WorkKind = 0;
	std::uint8_t TaskKind = 0;
	std::uint8_t DrivenBagSlot = 0;
	std::uint8_t MouseWalking = 0; // the walk by the held mouse button runs
	std::uint8_t WalkStarted = 0;
	std::uint32_t CollectStart = 0;
	double LastPointerWalkTime = 0;
	// ---- End of moving members. ----

	// ---- Walk requests, state messages and casting of the local player. ----
	// The keyboard walk to the walk target just set; a stall keeps the player still.
	void WalkToTarget();
	// Whether a route reaches the map point's cell; leaves the player standing.
	bool CanReachPoint(std::int32_t X, std::int32_t Y);
	// The running work (WorkKind, 39/50) or recruitment (TaskKind, 39/51) ends.
	void CancelWork() { CancelGuildRequestA(); }
	void CancelRecruit() { CancelGuildRequestB(); }
	// Auto-play's walk along a fixed figure while it waits for battles.
	void StartAutoWalk();
	void StopAutoWalk() { AutoWalking = 0; }
	void StepAutoWalk();
	// The hold counter counts down once a battle frame unless the skip flag is set.
	void TickHoldCounter();
	// The answers to the item windows' two use questions: the bag slot 1..50 kept in
	// ItemUseSlot (77/0) or, in battle, BattleItemSlot (23/136); No clears it.
	void AnswerItemUse(bool Yes);
	void AnswerBattleItemUse(bool Yes);
	std::uint8_t BattleItemSlot = 0;
	std::uint8_t BattleItemConfirmed = 0;
	std::uint8_t PendingInteraction = 0;
	std::uint8_t PendingInteractionB = 0;
	std::uint8_t StandStill = 0;
	std::uint8_t ActivityByte = 0; // cleared by every walk request
	std::uint16_t UsedUtensilNo = 0; // the utensil in use, with its using flag
	std::uint8_t UsingUtensil = 0;
	// Ends the use of UsedUtensilNo: the using flag cleared, 23/56, the number cleared.
	void LeaveUsedUtensil();
	// The companion whose furniture use decides who is seen seated (23/73); set by the
	// companion's own messages.
	std::int32_t CompanionId = 0;
	std::uint8_t ItemUsePending = 0;
	std::uint8_t ItemUseSlot = 0; // bag slot 1..50
	std::uint8_t ItemUseByte = 0;
	std::uint8_t WorkPartner = 0; // the partner byte of WorkState
	std::uint8_t AutoWalking = 0;
	std::uint32_t AutoWalkStartTick = 0;
	std::uint32_t AutoWalkTimer = 0;
	std::int32_t AutoWalkStartX = 0;
	std::int32_t AutoWalkStartY = 0;
	std::uint8_t AutoWalkStep = 1; // 1..8
	std::int32_t HpBottle = 0;
	std::int32_t SpBottle = 0;
	std::uint8_t HoldFlag = 0;
	std::uint8_t HoldCounter = 0;
	std::uint8_t HoldSkip = 0;
	// The pointer as the last battle ended.
	std::int32_t SavedPointerX = 0, SavedPointerY = 0;
	std::array<std::uint8_t, 8> ChannelMuted {}; // 1 world .. 7 game master
	std::uint32_t PlayerValue = 0; // 38/1
	std::int32_t TradeMoney = 0; // at most 2,000,000,000
	std::uint8_t ChristmasFlag = 0;
	// Set and cleared by the marriage feature; map 10085's ribbons fall only while set.
	std::uint8_t CeremonyFlag = 0;
	// The view-shake flag with its counter, which the key scroll steps.
	std::uint8_t ViewShake = 0;
	std::int32_t ShakeCounter = 0;
	// Battles fought since a map load last reloaded the big pictures.
	std::uint8_t BattlesSinceReload = 0;
	std::uint8_t InterServerEnded = 0;
	std::uint8_t OnlineTimeReached = 0;
	// The scrolls used, a bit per scroll in groups by hundreds of the scroll's value. No
	// message the client receives names them, so they stay clear until one does.
	std::array<std::uint32_t, 8> ScrollBits {};
	CampHomes Homes;
	// The job mirror: its refusals, else the career window's job page.
	void UseJobMirror();
	// Auto-play settings and battle side members (kind 1 the player, else a partner slot).
	static constexpr std::size_t AutoPlaySetSize = sizeof(orvel::AutoPlaySet);
	using AutoPlaySet = orvel::AutoPlaySet;
	// Number 0 the player; else a partner by number, or by slot when BySlot; zeros when absent.
	AutoPlaySet GetAutoPlaySet(std::uint8_t Number, bool BySlot) const;
	// The player's record and slot records 1..10 back to their defaults (slot 0 stays zero).
	void ResetAutoPlaySets();
	// The tool's options and the run state of auto-play.
	AutoPlayState AutoPlay;
	std::int32_t MemberAutoValue(std::uint8_t Kind, std::uint8_t Slot) const;
	std::uint8_t SetAutoTarget(std::uint8_t Kind, std::uint8_t Target, std::uint8_t Slot);
	void ClearAutoTargets();
	bool IsAutoTargetTaken(std::uint8_t Kind, std::uint8_t Target, std::uint8_t Slot) const;
	std::uint8_t FreeExtraPartnerIndex() const;
	std::uint8_t IndexOfExtraPartner(std::uint8_t Slot) const;
	std::uint8_t ExtraPartnerSlotById(std::uint32_t Id) const;
	// The battle window's side list: the player (kind 1), then each present partner by
	// number 1..10 (kind 4 in the active slot, else 24); while auto-play is on, a member
	// whose movement switch is set hands over its move mode too.
	class BattleSideBar {
	public:
		virtual ~BattleSideBar() = default;
		virtual void AddSideMember(std::uint8_t Kind, std::uint8_t PartnerNo) = 0;
		virtual void TakeMoveMode(std::uint8_t Kind, std::uint8_t PartnerNo, std::uint8_t Mode) = 0;
	};
	void FillBattleSideBar(BattleSideBar &Bar) const;
	AutoPlaySet OwnAutoPlaySet {};
	std::array<AutoPlaySet, 11> PartnerAutoPlaySets {}; // partner slots 1..10
	std::array<std::int32_t, 11> AutoPlayValues {}; // 0 the player, 1..10 partner slots
	std::array<std::uint8_t, 11> AutoTargets {}; // 0 the player, 1..10 partner slots
	std::array<std::uint8_t, 5> ExtraPartners {}; // indices 1..4: partner slots, 0 empty
	// Casting a teleport or a navigation travel: two phases, the request sent between.
	struct TravelCast {
		std::uint8_t Casting = 0;
		std::uint8_t Running = 0;
		std::uint32_t Start = 0;
		std::uint32_t Duration = 0;
		std::unique_ptr<TLight> Light;
	};
	void StartTransmitEffect();
	void StartGpsEffect(std::uint8_t Phase, std::uint8_t Kind);
	// 23/38: a minute of smoke per use.
	void StartDefendSmoke();
	// The casts and the smoke, each frame while the player is in the scene.
	void StepOwnEffects();
	// A new scene while casting goes on in phase two (after kind 12).
	void ContinueCastAfterSceneChange();
	TravelCast Teleport;
	TravelCast Gps;
	std::uint8_t SmokeState = 0;
	std::uint32_t SmokeStart = 0;
	std::uint32_t SmokeDuration = 0;
	// ---- Overlays over the figure: guild work, recruiting, feathers, countdowns. ----
	// Texts and bars over the figure after the figure itself.
	void Draw() override;
	void DrawWorkBar();
	void DrawRecruitBar();
	void DrawFeatherBar();
	void DrawSecondsCountdown();
	void DrawCountdown();
	// The battle-royale countdown's frame step while a minigame runs.
	void TickRoyaleCountdown();
	void DrawBigCountdown();
	void DrawSpecialStatePicture();
	// A guild work or task record: experience and the level worked out from it.
	struct JobRecord {
		std::uint32_t Experience = 0;
		std::uint8_t Level = 0;
	};
	std::array<JobRecord, 6> JobsA {}; // work kinds 1..5
	std::array<JobRecord, 3> JobsB {}; // tasks 1 recruiting, 2 making
	std::uint8_t MakeFeatherFlag = 0;
	std::uint32_t MakeFeatherAmount = 0;
	std::uint8_t MakeFeatherKind = 0;
	// The bar of the running work, task or feathers; each completed unit is two minutes.
	std::uint32_t TimerStart = 0;
	std::uint32_t TimerLength = 0;
	std::uint32_t TimerValue = 0;
	std::uint8_t CountdownAOn = 0;
	std::int32_t CountdownANumber = 0;
	std::uint8_t CountdownBOn = 0;
	std::int32_t CountdownBNumber = 0;
	std::uint32_t SecondsStart = 0; // 0: no seconds countdown
	std::int32_t SecondsLeft = 0;
	std::uint8_t SpecialDisplayState = 0;
	std::uint8_t FollowLightOn = 0;
	// ---- Formation, visitors. ----
	static constexpr std::size_t FormationSize = 10;
	// Ten soldiers while recruiting (kind 1); the shown count from the completed units.
	void MakeFormationNpcs();
	void FreeFormationNpcs();
	// 25/8 and 25/14: a figure walking in to the player or away to the map's right edge.
	void RevVisitorA(std::uint32_t NpcNo, std::uint8_t Mode);
	void RevVisitorB(std::uint32_t NpcNo, std::uint8_t Mode);
	void StepVisitorA();
	void StepVisitorB();
	std::array<std::unique_ptr<THuman>, FormationSize> Formation;
	std::uint8_t FormationShown = 0;
	std::uint32_t FormationStart = 0;
	std::uint8_t RecruitTroopLine = 0; // the recruit window's troop list line 0..3
	std::unique_ptr<THuman> VisitorA;
	std::uint8_t VisitorAMode = 0;
	std::unique_ptr<THuman> VisitorB;
	std::uint8_t VisitorBMode = 0;
	// ---- Getting rid of worn items: slot 0..12 (equipment) or 0..6 (look); partner 0 the
	// player, 1..10 a partner by number. ----
	void AskDiscardEquipItem(std::uint8_t Slot, std::uint8_t PartnerNo);
	void AskDropEquipItem(std::uint8_t Slot, std::uint8_t PartnerNo);
	void AskDiscardLookItem(std::uint8_t Slot, std::uint8_t PartnerNo);
	void AskDropLookItem(std::uint8_t Slot, std::uint8_t PartnerNo);
	// ---- Training stance. ----
	std::uint8_t Training = 0;
	std::array<std::unique_ptr<TLight>, 2> TrainingLights;
	// ---- End of walk request members. ----
};

} // namespace orvel
