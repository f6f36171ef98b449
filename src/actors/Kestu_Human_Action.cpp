// Characters' motions: setting an action while keeping the facing, one-shot actions with
// their messages to the server, turning towards a point, and the expression icons.
#include <cstdint>
#include <string>

#include "actors/ActorWorld.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/RiderOffset.h"
#include "data/DataTables.h"
#include "gfx/GfxTypes.h"
#include "gfx/Kilpa_texmgr.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "platform/ElapsedTime.h"
#include "rules/MotionRules.h"
#include "world/IdKinds.h"

namespace orvel {

namespace {

// Sets the action code of a character and derives from it the motion number to draw, which is the
// action's first motion plus a facing. StartAction filters requests, stores the pose to hold and
// goes through SetMotion; SetActionKeepFacing also ends there when DrawFormTest holds, and
// otherwise takes the direction from Facing. FacePoint and FaceDiagonalPoint change only the
// direction inside the current motion group. The icons are separate: ShowEmote starts one, and
// DrawEmote both draws it and advances its clock until it clears EmoteCode.
constexpr std::uint8_t kStandAction = 0;
constexpr std::uint8_t kRideAction = 18;
constexpr std::uint8_t kResetAction = 99;
constexpr std::uint8_t kHeldPoseAction = 80; // a one-picture fighter's pose that a freeze keeps
constexpr std::uint32_t kEmoteFrameMs = 200;
constexpr std::int32_t kEmoteFrameSize = 32;
constexpr std::uint8_t kEmotePlays = 4;

bool IsStaffId(std::int32_t id)
{
	const std::uint8_t kind = IdKindOf(id);
	return kind == IdKindGm105 || kind == IdKindGm106 || kind == IdKindGm107;
}

std::uint8_t ShapeMotionSet(std::uint16_t npcId)
{
	if (npcId == 0 || FNpc == nullptr) return 0;
	return FNpc->GetNpcRecord(npcId).Byte89;
}

} // namespace

// These actions own eight successive motion numbers, one for each direction, such as 18 to 25 for
// action 18. SetMotion gives the other actions a facing of 0 or 1 when it comes from one of these.
bool THuman::IsEightWayAction(std::uint8_t Code)
{
	return Code == 0 || Code == 8 || Code == 18 || Code == 46 || Code == 54 || Code == 66;
}

std::uint8_t THuman::ShapeSitMotion(std::uint8_t Code) const
{
	// A shape of motion set 0 gets only the odd seated motions: action 46 with facing 4 makes 50,
	// which becomes 51, and 52 also falls to 51. ShapeMotionSet gives 0 without the NPC table too,
	// so the folding applies then as well.
	if (TransformNpcId == 0 || ShapeMotionSet(TransformNpcId) != 0) return Code;
	switch (Code) {
	case 46:
	case 47:
		return 47;
	case 48:
	case 49:
		return 49;
	case 50:
	case 51:
	case 52:
		return 51;
	case 53:
		return 53;
	default:
		return Code;
	}
}

void THuman::SetMotion(std::uint8_t Action)
{
	const std::uint8_t fight = LocalFightState();
	if (Mounted != 0 && (fight == 0 || fight == 4)) Action = kRideAction;
	if ((FighterState == 7 || FighterState == 8) && (ActionCode == 26 || ActionCode == 27)) return;

	const bool oldEight = IsEightWayAction(ActionCode);
	const bool newEight = IsEightWayAction(Action);
	const std::uint8_t dir = MotionDir(Motion);
	std::uint8_t facing = 0;
	// Two actions of the same class keep the direction. From eight directions to two, 4 to 7
	// become 1, so direction 5 into action 26 gives motion 27. The other way, 0 becomes 1 and
	// anything else 5, while a riding character falls to 0.
	if (oldEight == newEight)
		facing = dir;
	else if (oldEight)
		facing = dir >= 4 ? 1 : 0;
	else if (RidingFlag == 0)
		facing = dir == 0 ? 1 : 5;

	// Tested before ActionCode is overwritten, since it asks about the action being left.
	// PoseHeld, set by StartAction, keeps the chosen pose from being wiped here.
	if (PoseHeld == 0 && (ActionCode == 26 || ActionCode == 27)) {
		HeldPoseVariant = 255;
		PoseVariant = 0;
	}
	if (Action == kResetAction) facing = 0;
	ActionCode = Action;
	Motion = ShapeSitMotion(static_cast<std::uint8_t>(Action + facing));
}

void THuman::SetActionKeepFacing(std::uint8_t Action)
{
	if (Kind != KindLocalPlayer && Kind != KindOtherPlayer && FNpc != nullptr && Id > 0 && Id <= 0xFFFF) {
		const auto npc = static_cast<std::uint16_t>(Id);
		if (FNpc->IsNpcType9(npc) || FNpc->IsBattleSpecialNpc(npc)) PoseVariant = 0;
	}
	if (DrawFormTest(true)) {
		// Drawn with the player motions: the battle's action and its pose become the
		// player sprites' motion and pose together.
		ReducedMotionOfAction(Action, PoseVariant);
		SetMotion(Action);
		return;
	}
	if ((FighterState == 7 || FighterState == 8) && ActionCode == kHeldPoseAction) return;
	if (PoseHeld == 0 && ActionCode == kHeldPoseAction) HeldPoseVariant = 255;
	if (PoseHeld == 0 && Action == kHeldPoseAction) PoseVariant = 0;
	ActionCode = Action;
	// The direction comes from Facing and not from the old motion: action 80 with Facing 3 gives
	// 83.
	Motion = static_cast<std::uint8_t>(Action + Facing % 8);
}

void THuman::StartAction(std::uint8_t Action, std::uint8_t Variant)
{
	const bool local = IsLocalPlayer();
	if (OnRidePet == 1) return;
	if (local && RidingFlag != 0) return;
	if (IsStaffId(static_cast<std::int32_t>(Id))) return;
	if (Player != nullptr && !ActorsWorld().InGame() && IsStaffId(static_cast<std::int32_t>(Player->AccountNo))) return;

	PoseHeld = 0;
	// 255 means that no pose is asked for. PoseHeld must be set before SetMotion runs, or leaving
	// action 26 or 27 would put PoseVariant back to 0.
	if (Variant < 255) {
		PoseVariant = Variant;
		HeldPoseVariant = Variant;
		PoseHeld = 1;
	}
	ActionLock = 1;
	// A seated action in a house would set SeatFlag when a house seat lies at the player's
	// point, but what a house seat is is stated nowhere (searched the house, furniture and
	// utensil rules for the seat test), and nothing reads the flag: it stays clear.
	if (Player != nullptr) Player->SeatFlag = 0;
	SetMotion(Action);

	if (local) {
		Player->StopWalking(Player->UsedUtensilValue);
		if (net::FConnect != nullptr) net::FConnect->SendMessage(32, 2, 0);
		return;
	}
	// Another character stops where it is: its walk target becomes its own map point, and the new
	// action plays from its first frame.
	Standing = 1;
	FrameCount = 0;
	FrameClock = 0;
	WalkTargetX = MapX;
	WalkTargetY = MapY;
	ShownMotion = Motion;
}

void THuman::FacePoint(std::int32_t X, std::int32_t Y)
{
	Motion = static_cast<std::uint8_t>(MotionGroup(Motion) + DirectionBetween(MapX, MapY, X, Y));
}

void THuman::FaceDiagonalPoint(std::int32_t X, std::int32_t Y)
{
	const std::int32_t dx = X - MapX;
	const std::int32_t dy = Y - MapY;
	std::uint8_t dir = 0;
	if (dx > 0 && dy > 0)
		dir = 5;
	else if (dx > 0 && dy < 0)
		dir = 7;
	else if (dx < 0 && dy > 0)
		dir = 3;
	else if (dx < 0 && dy < 0)
		dir = 1;
	Motion = static_cast<std::uint8_t>(MotionGroup(Motion) + dir);
}

void THuman::ShowEmote(std::uint8_t Code)
{
	EmoteCode = Code;
	EmoteFrame = 0;
	EmotePlays = 1;
	EmoteTime = platform::Now();
	TJarvo_CachePicDB *cache = GetPicCache();
	EmotePicture = cache != nullptr ? cache->GetPicIndex("E" + std::to_string(Code)) : -1;
	EmoteExtra = 0;
}

void THuman::EmoteOffset(std::uint8_t Code, std::int32_t &dx, std::int32_t &dy)
{
	dx = 0;
	dy = 0;
	if (Code >= 101 && Code <= 111) {
		dx = 30;
		dy = -5;
	} else if (Code == 112 || Code == 113 || Code == 116) {
		dx = 7;
		dy = 22;
	} else if (Code == 114 || Code == 115) {
		dx = 20;
	} else if (Code >= 117 && Code <= 119) {
		dx = -2;
		dy = -25;
	}
}

void THuman::DrawEmote(std::uint16_t *DestBits)
{
	if (EmoteCode == 0) return;
	const bool full = Player != nullptr && Player->FullLabelHeight != 0;
	const std::int32_t h = full ? LabelHeight : LabelHeight / 2;
	std::int32_t dx = 0;
	std::int32_t dy = 0;
	EmoteOffset(EmoteCode, dx, dy);
	if (EmoteLowered != 0) dy += 50;
	// A vehicle's driver and first passenger sit off the feet; the icon follows the seat.
	RiderPoint feet { ScreenX, ScreenY };
	if (VehicleState == 2 && (TeamPosition == 1 || TeamPosition == 2))
		feet = RiderOffset(BodyType, Motion, TeamPosition, RiddenVehicleKind(), ScreenX, ScreenY);
	const std::int32_t x = feet.X - 12 + dx;
	const std::int32_t y = feet.Y - h - 20 + dy;
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache != nullptr && EmotePicture >= 0) {
		const TRect part { 0, kEmoteFrameSize * EmoteFrame, kEmoteFrameSize,
			kEmoteFrameSize * EmoteFrame + kEmoteFrameSize };
		cache->DrawPicRectToBuffer(EmotePicture, x, y, part, DestBits);
	}
	if (!IsTimeElapsedMs(kEmoteFrameMs, EmoteTime)) return;
	const std::int32_t height = cache != nullptr && EmotePicture >= 0 ? cache->GetPicHeight(EmotePicture) : 0;
	++EmoteFrame;
	// A strip 96 high holds frames 0 to 2, so four plays take twelve steps of 200 ms, at least 2.4
	// seconds. Without a picture the height is 0 and the last frame counts as -1, so each step
	// ends a play and the icon still expires.
	if (EmoteFrame > height / kEmoteFrameSize - 1) {
		++EmotePlays;
		if (EmotePlays > kEmotePlays) {
			EmoteCode = 0;
			return;
		}
		EmoteFrame = 0;
	}
	EmoteTime = platform::Now();
}

} // namespace orvel
