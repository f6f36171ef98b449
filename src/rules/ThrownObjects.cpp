// Thrown objects: the throw message and the per-frame hit reaction.
#include "rules/ThrownObjects.h"

#include <array>

#include "actors/Kestu_Human.h"
#include "net/BodyReader.h"
#include "rules/MotionRules.h"

namespace orvel {

namespace {

// Launches thrown objects on a server message and swaps character poses around the throw and the
// hit. RevThrowObject finds the thrower, lets TurnToThrow store a pose to return to, then launches
// the object and plays its sound. UpdateHitReaction runs per character and frame: it first puts
// back a stored pose that is due, then looks for a flying object over the character. Both paths
// meet in the Saved fields and ReactState of THuman, where 2 means a throw waiting for its end
// frame and 1 a hit walker, restored at the next call.
constexpr std::size_t kThrowPayload = 10; // sub-code, kind, id, x, y
constexpr std::array<const char *, 3> kThrowSounds { "sound\\wav1608.wav", "sound\\wav1608.wav", "sound\\SEB0037.wav" };
constexpr std::array<const char *, 2> kHitCries { "sound\\SEB0173.wav", "sound\\SEB0221.wav" };

constexpr std::uint8_t kThrowLeft = 34;
constexpr std::uint8_t kThrowRight = 35;
constexpr std::uint8_t kHitMotion = 30;
constexpr std::uint8_t kStandGroup = 8;
constexpr std::uint8_t kThrowEndFrame = 3;

bool Stands(const THuman &h) { return h.MapX == h.WalkTargetX && h.MapY == h.WalkTargetY; }

// The zone of a target against the thrower: 0 before, 1 within reach, 2 beyond.
int Zone(std::int32_t target, std::int32_t from, std::int32_t reach)
{
	if (target > from + reach) return 2;
	if (target < from - reach) return 0;
	return 1;
}

// The standing direction towards the target's zone; 0 for the middle, kept as it is.
std::uint8_t ZoneMotion(int code)
{
	switch (code) {
	case 0: return 9;
	case 1: return 10;
	case 2: return 11;
	case 10: return 8;
	case 12: return 12;
	case 20: return 15;
	case 21: return 14;
	case 22: return 13;
	default: return 0;
	}
}

// A plain pointer without ownership: whoever sets it must keep the object alive or set nullptr
// before destroying it.
THumManageThrows *gThrows = nullptr;

} // namespace

THumManageThrows *SceneThrows() { return gThrows; }
void SetSceneThrows(THumManageThrows *throws) { gThrows = throws; }

void THumManageThrows::RevThrowObject(net::BodyReader &body)
{
	if (body.PayloadLength() < kThrowPayload) return;
	if (world_.ThrowsBlocked()) return;
	const std::uint8_t kind = body.U8(2);
	if (kind < 1 || kind > 3) return;
	const std::uint32_t id = body.U32(3);
	// Map pixels become screen pixels here, because the thrower's position is compared in screen
	// coordinates. The sum is signed, as a target left of or above the view comes out negative.
	const std::int32_t targetX = static_cast<std::int32_t>(body.U16(7)) - world_.ViewLeft();
	const std::int32_t targetY = static_cast<std::int32_t>(body.U16(9)) - world_.ViewTop();

	const std::int32_t slot = world_.SlotOfId(id);
	THuman *thrower = slot >= 0 ? world_.Character(slot) : nullptr;
	if (thrower == nullptr) return;
	thrower->HitKind = 0;
	thrower->HitVariant = 0;
	thrower->HitX = 0;
	thrower->HitY = 0;
	const std::uint8_t group = THuman::MotionGroup(thrower->Motion);
	// A walking thrower, or one in motion group 0, 18 or 66, keeps its pose, but the object still
	// flies and sounds.
	if (group != 0 && group != 18 && group != 66 && Stands(*thrower))
		TurnToThrow(*thrower, slot == 0, targetX, targetY);

	world_.LaunchObject(kind, thrower->ScreenX, thrower->ScreenY, targetX, targetY);
	world_.PlaySound(kThrowSounds[kind - 1]);
}

void THumManageThrows::TurnToThrow(THuman &thrower, bool local, std::int32_t targetX, std::int32_t targetY)
{
	// A target straight above or below counts as left.
	const bool left = targetX <= thrower.ScreenX;
	const std::uint8_t motion = left ? kThrowLeft : kThrowRight;
	thrower.ActionCode = motion;
	thrower.Motion = motion;
	thrower.EndMotion = motion;
	thrower.Direction = left ? 2 : 6;
	thrower.FrameNo = 0;
	// The throw pose ends when FrameNo equals this frame, so FrameNo has to start from 0 together
	// with it.
	thrower.ReactEndFrame = kThrowEndFrame;
	thrower.ReactState = 2;
	thrower.SavedMotionGroup = kStandGroup;

	// The tens digit is the horizontal zone, the units digit the vertical one. A thrower at 400,
	// 300 aiming at 600, 150 gets 2 and 0, so code 20 and standing motion 15.
	const int code = 10 * Zone(targetX, thrower.ScreenX, 150) + Zone(targetY, thrower.ScreenY, 100);
	std::uint8_t saved = ZoneMotion(code);
	// ZoneMotion returns 0 just for code 11, a target within reach on both axes.
	if (saved == 0) saved = local && left ? 10 : 14;
	thrower.SavedMotion = saved;
	thrower.SavedRestMotion = saved;
}

bool THumManageThrows::Busy(const THuman &h) const
{
	return h.Fishing != 0 || h.Collecting != 0 || h.Mining != 0 || h.UtensilInUse != 0 || h.PlayingPiano != 0
	    || world_.InBattle(h) || h.VehicleItem != 0 || h.Mounted == 1
	    || (world_.IdKind(h.Id) >= 105 && world_.IdKind(h.Id) <= 107);
}

void THumManageThrows::UpdateHitReaction(std::int32_t slot)
{
	THuman *h = world_.Character(slot);
	if (h == nullptr) return;
	// The restore must come before the hit check below. Otherwise a walker still under the object
	// would have the hit motion saved as its own pose.
	if (h->ReactState == 1 || (h->ReactState == 2 && h->FrameNo == h->ReactEndFrame)) {
		h->Motion = h->SavedMotion;
		h->EndMotion = h->SavedRestMotion;
		// The saved group is standing for a thrower and walking for a walker that was hit;
		// where the character now stands decides.
		h->ActionCode = Stands(*h) ? kStandGroup : 0;
		h->ReactState = 0;
		h->SavedMotion = 0;
		h->SavedRestMotion = 0;
		h->SavedMotionGroup = 0;
	}

	const std::uint8_t kind = world_.ObjectKindAt(h->MapX, h->MapY);
	if (kind < 1 || kind > 3 || Busy(*h)) return;
	// Only a walker saves its pose here; for a standing character ReactState and the saved fields
	// stay as they are.
	if (!Stands(*h)) {
		h->SavedMotion = h->Motion;
		h->SavedRestMotion = h->EndMotion;
		h->SavedMotionGroup = THuman::MotionGroup(h->Motion);
		h->ReactState = 1;
	}
	h->SetMotion(kHitMotion);
	// Stored from 0, so kinds 1 to 3 become 0 to 2.
	h->HitKind = static_cast<std::uint8_t>(kind - 1);
	if (kind == 1) {
		h->HitVariant = 0;
		h->HitX = 0;
		h->HitY = 0;
	} else {
		h->HitVariant = static_cast<std::uint8_t>(world_.Random(5));
		h->HitX = h->MapX;
		h->HitY = h->MapY;
	}
	// Runs after SetMotion, so the end motion takes the value that call has left in Motion.
	if (h->Standing != 0) h->EndMotion = h->Motion;
	// Voices other than 1 and 2 make no cry; the check also keeps the index inside the two sounds.
	const int voice = PlayerVoiceNo(h->BodyType);
	if (voice == 1 || voice == 2) world_.PlaySound(kHitCries[static_cast<std::size_t>(voice - 1)]);
}

} // namespace orvel
