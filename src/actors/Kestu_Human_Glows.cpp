// The glows a character shows for its equipment grade and rank, the special light of a
// few worn looks, a fighter's turn light and the light of the guarding motions (characters
// on the map). All are drawn inside the frame's drawing pass from fields of the character.
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "actors/ActorWorld.h"
#include "actors/HumanRuleView.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/PreviewFigure.h"
#include "rules/CharacterRules.h"
#include "rules/MotionRules.h"
#include "rules/SmallFunctions.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel {

namespace {

constexpr std::array<std::int32_t, 11> kGradeGlowDx { 0, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6 };
constexpr std::array<std::int32_t, 11> kGradeGlowDy { 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9 };
constexpr std::array<std::int32_t, 11> kRankGlowDy { 0, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32 };
constexpr std::array<std::int32_t, 4> kActionLightDx { -21, -25, 27, 26 };
constexpr std::int32_t kActionLightDy = -42;
// The display switches of the character-information window for one's own characters'
// effects and for other players'.
constexpr int kOwnEffectsSwitch = 10, kOthersEffectsSwitch = 11;

const TPlayers *GlowOtherPlayerOfId(std::uint32_t id)
{
	if (HumManage == nullptr || id == 0) return nullptr;
	const std::int32_t slot = HumManage->IndexOfId(id);
	return slot >= 1 && slot <= MaxOtherPlayers ? Players.At(slot) : nullptr;
}

bool GlowIsLocalId(std::uint32_t id) { return Player != nullptr && id == Player->Id; }

// The owner's id of a partner; a battle fighter carries the player it belongs to as its
// master; 0 for any other character.
std::uint32_t GlowOwnerIdOf(const THuman &c)
{
	return c.IsMadeAs(THuman::MadeFollower) ? static_cast<const TFollowNpc &>(c).OwnerId : c.MasterId;
}

// Restarts the light with the name when it finished or shows another name, then draws it.
void PlayGlowLight(TMLight &light, std::string_view name, std::uint8_t frames, std::uint16_t interval,
    std::int32_t x, std::int32_t y)
{
	if (light.IsFinished() || light.Code != name) light.Start(name, frames, 1, interval);
	ActorsWorld().DrawFigureLight(light, x, y);
}

// "S" and the number, made in place: a glow asks for its name every frame.
class GlowName {
public:
	GlowName(int base, int step)
	{
		text_[0] = 'S';
		const auto made = std::to_chars(text_.data() + 1, text_.data() + text_.size(), base + step);
		size_ = static_cast<std::size_t>(made.ptr - text_.data());
	}
	operator std::string_view() const { return { text_.data(), size_ }; }

private:
	std::array<char, 16> text_ {};
	std::size_t size_ = 0;
};

} // namespace

bool THuman::GlowGateOpen() const
{
	if (Kind != KindLocalPlayer && Kind != KindOtherPlayer && Kind != KindFollower && Kind != 24) return false;
	if (Hidden != 0 || EffectsBlocked != 0) return false;
	const std::uint8_t state = ActorsWorld().ControlDisplayState();
	if (state == 1 || state == 3 || state == 4) return false;
	if (this == Player && Player->OwnGlowOff != 0) return false;
	if (IsMadeAs(MadeOtherPlayer)) {
		const TPlayers *other = GlowOtherPlayerOfId(Id);
		if (other != nullptr && other->GlowOff != 0) return false;
	}
	const std::uint32_t ownerId = GlowOwnerIdOf(*this);
	if (ownerId != 0) {
		const THuman *owner = GlowIsLocalId(ownerId) ? static_cast<const THuman *>(Player) : GlowOtherPlayerOfId(ownerId);
		if (owner != nullptr && owner->EffectsBlocked != 0) return false;
	}
	if (Id == kPreviewFigureId && PreviewFlag != 0 && Mounted == 1) return false;
	const ActorWorld &world = ActorsWorld();
	if (Kind == KindLocalPlayer) return world.HumInfoOption(kOwnEffectsSwitch);
	if (Kind == KindOtherPlayer) return world.HumInfoOption(kOthersEffectsSwitch);
	if (Kind == KindFollower) return world.HumInfoOption(GlowIsLocalId(ownerId) ? kOwnEffectsSwitch : kOthersEffectsSwitch);
	return true;
}

void THuman::DrawGradeGlow() { DrawGradeGlow(GlowGateOpen()); }

void THuman::DrawGradeGlow(bool gateOpen)
{
	if (ActOrder != 0 && FighterOrderReached(ActOrder)) {
		PlayGlowLight(*TurnLight, "S10453L", 20, 100, ScreenX + 9, ScreenY + 9 - Lift);
		return;
	}
	if (!gateOpen) return;
	const std::string_view special = SpecialEffectName(HumanRuleView(*this));
	if (!special.empty()) {
		PlayGlowLight(*SpecialLight, special, 10, special == "S10253" ? 160 : 100, ScreenX + 6, ScreenY + 9 - Lift);
		return;
	}
	int sum = 0;
	for (std::size_t slot = 1; slot <= 6; ++slot)
		sum += LookSlotAt(slot).ForgeLevel;
	if (sum > 255) return;
	if (sum != 0) GradeGlow = sum / 6;
	else if (GradeGlow > 10) GradeGlow /= 6;
	if (GradeGlow <= 0 || GradeGlow > 10) return;
	const auto step = static_cast<std::size_t>(GradeGlow);
	PlayGlowLight(*GradeLight, GlowName(BodyType == 2 ? 10666 : 10692, GradeGlow), 20, 100, ScreenX + kGradeGlowDx[step],
	    ScreenY + kGradeGlowDy[step] - Lift);
}

void THuman::DrawRankGlow() { DrawRankGlow(GlowGateOpen()); }

void THuman::DrawRankGlow(bool gateOpen)
{
	if (!gateOpen || RankGlow < 1 || RankGlow > 10) return;
	PlayGlowLight(*RankLight, GlowName(BodyType == 2 ? 10650 : 10682, RankGlow), 30, 100, ScreenX,
	    ScreenY + kRankGlowDy[RankGlow]);
}

void THuman::DrawActionLight()
{
	if (!ActorsWorld().BattleFieldExists()) return;
	const bool lit = Kind == KindLocalPlayer || Kind == KindOtherPlayer || IsNpcClass4Or5(static_cast<std::int32_t>(Id))
	    || (ActOrder != 0 && FighterOrderReached(ActOrder));
	if (!lit) return;
	const int d = Motion - 40;
	if (d >= 0 && d <= 3)
		ActorsWorld().DrawFigureLight(*ActionLight, ScreenX + kActionLightDx[static_cast<std::size_t>(d)],
		    ScreenY + kActionLightDy - Lift);
	else
		ActionLight->FirstFrame = ActionLight->FrameCount;
}

} // namespace orvel
