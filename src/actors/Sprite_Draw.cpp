// The sprite draw entry: one layer of a character through a sprite set, with the motion
// fallback, the ground shadow, the frame count and advance, and the pointed target
// (characters subsystem).
#include "actors/Sprite_Draw.h"

#include <array>
#include <string_view>

#include "actors/ActorWorld.h"
#include "actors/FigureReplay.h"
#include "actors/HumanRuleView.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "actors/RiderOffset.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "gfx/Kilpa_texmgr.h"
#include "rules/MotionRules.h"

namespace orvel {

namespace {

const rNpcRec *DrawNpc(std::uint32_t id)
{
	if (FNpc == nullptr || id == 0 || id > 65535 || FNpc->IndexOfId(static_cast<std::uint16_t>(id)) == 0)
		return nullptr;
	return &FNpc->GetNpcRecord(static_cast<std::uint16_t>(id));
}

bool DrawIsPlayer(const THuman &h) { return h.Kind == KindLocalPlayer || h.Kind == KindOtherPlayer; }

// A fighter's drawn fight state; on a map character FightState is its battle byte, which must
// not hide its figure (a player in a battle is drawn as the battle sign).
std::uint8_t DrawFightState(const THuman &h) { return h.FighterSlot != 0 ? h.FightState : 0; }

// The NPC record of a character's own look: its Id for non-players, its disguise for
// players; only when the record is the character's own.
const rNpcRec *DrawOwnNpc(const THuman &h)
{
	const std::uint32_t n = DrawIsPlayer(h) ? h.TransformNpcId : h.Id;
	const rNpcRec *npc = DrawNpc(n);
	return npc != nullptr && npc->Id == h.Id ? npc : nullptr;
}

constexpr std::array<std::uint8_t, 19> VehicleShadowStyle { 0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 0, 1, 0 };

void DrawShadow(const Trole_show &set, THuman &h, std::int32_t actionId, std::uint8_t motion)
{
	if (!set.Traits().ShadowListed || HumManage == nullptr) return;
	const std::string_view n = set.Name();
	ActorWorld &world = ActorsWorld();
	const bool battle = LocalPlayerBusy();
	if (world.MinigameNumber() == 4) return;
	if (motion >= 66 && motion <= 73 && n != "002") return;
	if (actionId >= 9071 && actionId <= 9074) return;
	if (world.MapNumber() == 11099) return;
	if (!battle && (world.SceneHasEffect(3) || world.SceneHasEffect(4))) return;
	if (world.MapNumber() == 11132 && h.Kind == KindVehicle
	    && RideClassOfKind(RideKindOfVehicleItem(h.VehicleItem)) == 3 && h.UpdateCell() != 0)
		return;
	if (h.ShadowOn == 0 || DrawFightState(h) == 7 || DrawFightState(h) == 9) return;
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr) return;
	const bool lifted = world.IsSkyMap(false, false) && world.IsRobotOrFlying(h);
	const TRect playerPart { 49, 88, 80, 105 };
	if (DrawIsPlayer(h)) {
		const std::int32_t y = lifted ? h.ScreenY - 4 - h.BobOffset + 80 : h.ScreenY - 4;
		cache->DrawPicRectAlpha(HumManage->PicShadowB, h.ScreenX - 15, y, 90, playerPart);
		return;
	}
	if (h.Kind == KindVehicle) {
		const std::uint8_t kind = RideKindOfVehicleItem(h.VehicleItem);
		if (VehicleShadowStyle[kind] == 0)
			cache->DrawPicRectAlpha(HumManage->PicShadowB, h.ScreenX - 15, h.ScreenY - 4, 90, playerPart);
		else
			cache->DrawPicToBuffer(HumManage->PicMonsterShadow, h.ScreenX - 47,
			    h.VehicleKind == 17 && h.VehicleState == 1 ? h.ScreenY - 60 : h.ScreenY - 18, nullptr);
		return;
	}
	const rNpcRec *npc = DrawNpc(h.Id);
	// The battle shadow first: a large figure's, centred under it.
	if (battle && npc != nullptr && npc->Byte109 == 3) {
		const std::int32_t w = cache->GetPicWidth(HumManage->PicShadow3B);
		const std::int32_t ht = cache->GetPicHeight(HumManage->PicShadow3B);
		cache->DrawPicAlpha(HumManage->PicShadow3B, h.ScreenX - w / 2, h.ScreenY - ht / 2, 100);
		return;
	}
	if (npc == nullptr || npc->Byte56 != 0) return;
	const std::int32_t y = lifted ? h.ScreenY - h.BobOffset + 80 : h.ScreenY;
	switch (npc->Shadow) {
	case 0:
		cache->DrawPicRectAlpha(HumManage->PicShadowB, h.ScreenX - 15, y - 4, 90, playerPart);
		break;
	case 1:
		cache->DrawPicToBuffer(HumManage->PicMonsterShadow, h.ScreenX - 47, y - 18, nullptr);
		break;
	case 2:
		cache->DrawPicToBuffer(HumManage->PicRobotShadow, h.ScreenX - 47, h.ScreenY + 42, nullptr);
		break;
	default:
		break;
	}
}

} // namespace

std::uint8_t MotionPick(Trole_show &set, std::int32_t actionId, THuman &h)
{
	(void)actionId;
	const std::string_view n = set.Name();
	const SpriteSetTraits &traits = set.Traits();
	const std::int32_t base = traits.MotionBase + h.LookNo;
	if (h.Motion == 94) return 255;
	const bool battle = ActorsWorld().InBattle();
	if (n == "009") {
		const bool handled = battle ? (h.FighterSlot != 0 && h.Kind != 0) : h.Kind == KindMapNpc;
		if (!handled || actionId == 9056 || (actionId >= 9061 && actionId <= 9070) || actionId == 9085) return 255;
	}
	if (!traits.MotionFallback) return 255;
	auto hasFrames = [&](std::uint8_t m) { return set.StepFrameCount(base, m, false, 0) != 0; };
	if (battle && h.FighterSlot != 0 && !hasFrames(h.Motion)) {
		h.Motion = static_cast<std::uint8_t>(8 + h.Direction % 8);
	}
	if (h.Motion == 21 && IsPet12052WithItem19071(HumanRuleView(h))) h.Motion = 17;
	std::uint8_t m = h.Motion;
	// Players and map NPCs are asked by the NPC they wear, other figures by their own.
	const bool worn = DrawIsPlayer(h) || h.Kind == KindMapNpc;
	const rNpcRec *pickNpc = DrawNpc(worn ? h.TransformNpcId : h.Id);
	if (const rNpcRec *npc = pickNpc != nullptr && pickNpc->Id == h.Id ? pickNpc : nullptr) {
		// Standing NPCs that face fewer directions than a player.
		auto keepIfFrames = [&] {
			for (std::uint8_t code = 8; code <= 15; ++code)
				if (code == h.Motion && hasFrames(code)) m = code;
		};
		switch (npc->Byte89) {
		case 2:
			if (battle && !THuman::IsRestMotion(THuman::MotionGroup(h.Motion)))
				m = static_cast<std::uint8_t>(THuman::MotionGroup(h.Motion) + (h.Direction % 8 >= 4 ? 1 : 0));
			break;
		case 3:
			if (m >= 8 && m <= 11)
				m = 8;
			else if (m >= 12 && m <= 15)
				m = 12;
			keepIfFrames();
			break;
		case 5:
			if (m >= 8 && m <= 15) m = static_cast<std::uint8_t>(m | 1);
			break;
		case 6:
			m = 12;
			keepIfFrames();
			break;
		case 9:
			if (m >= 8 && m <= 11)
				m = 11;
			else if (m >= 12 && m <= 15)
				m = 13;
			if (battle && (npc->PicWord == 1437 || npc->PicWord == 1443)) m = 11;
			break;
		default:
			break;
		}
	}
	if (hasFrames(m)) return m;
	const std::uint8_t group = h.ActionCode;
	const int size = MotionGroupSize(group);
	std::array<bool, 9> marks {};
	int count = 0;
	std::uint8_t only = 0;
	for (int d = 0; d < size; ++d) {
		if (hasFrames(static_cast<std::uint8_t>(group + d))) {
			marks[static_cast<std::size_t>(d)] = true;
			++count;
			only = static_cast<std::uint8_t>(d);
		}
	}
	const std::uint8_t within = static_cast<std::uint8_t>(h.Motion - group);
	if (count == 1) return static_cast<std::uint8_t>(group + only);
	if (count == 2) {
		// Of two directions with frames, the one nearer the wanted direction (the lower on a tie).
		int best = -1;
		int bestDistance = 99;
		for (int d = 0; d < size; ++d) {
			if (!marks[static_cast<std::size_t>(d)]) continue;
			const int raw = std::abs(d - within);
			const int distance = std::min(raw, size - raw);
			if (distance < bestDistance) {
				bestDistance = distance;
				best = d;
			}
		}
		return static_cast<std::uint8_t>(group + best);
	}
	if (count == 4) return static_cast<std::uint8_t>(group + (within / 2) * 2 + 1);
	return m;
}

bool Trole_show::Draw(std::int32_t actionId, std::uint8_t motion, std::uint8_t &frameCountOut, std::uint8_t &frameOut,
    THuman &h, std::uint8_t scaleReset, std::uint8_t forcedFrame, std::uint8_t mode, std::uint8_t alpha,
    std::uint32_t overlayColour, bool warmRange, std::int32_t dx, std::int32_t dy)
{
	ActorWorld &world = ActorsWorld();
	if (world.NoDrawJma()) return false;
	const bool localWork = LocalPlayerBusy();
	// 2. The motion fallback.
	const std::uint8_t picked = MotionPick(*this, actionId, h);
	if (picked < 255 && !(motion >= 66 && motion <= 73) && actionId != 9059) {
		motion = picked;
		if (localWork) {
			const rNpcRec *npc = DrawOwnNpc(h);
			if (npc != nullptr && (npc->Byte89 == 3 || npc->Byte89 == 9)) forcedFrame = 0;
		}
	}
	// 3.
	if (StepCount(actionId) < motion) return false;
	// 4. The ground shadow.
	DrawShadow(*this, h, actionId, motion);
	// 5. Skill motions end where they do not belong.
	if (actionId >= 2183 && actionId <= 2196) {
		h.SkillMotionOn = 0;
		h.SkillMotion = 0;
		h.MotionDataNo = 0;
		h.Motion = 12;
		h.FrameNo = 0;
		NoteFrameIndexUse();
		forcedFrame = 255;
	}
	if (h.SkillMotion != motion) {
		h.SkillMotionOn = 0;
		h.SkillMotion = 0;
		h.MotionDataNo = 0;
	}
	// 6. NPC 12052's walking and fighting motions drawn from its standing strips.
	if (actionId == 1855 && h.Id == 12052 && !IsPet12052WithItem19071(HumanRuleView(h))) {
		if (motion == 34 || motion == 40)
			motion = 8;
		else if (motion == 35 || motion == 41)
			motion = 10;
		else if (motion == 36 || motion == 42)
			motion = 12;
		else if (motion == 37 || motion == 43)
			motion = 14;
		else if (motion == 64)
			motion = 5;
	}
	// 7. The frame count.
	frameCountOut = StepFrameCount(actionId, motion, h.SkillMotionOn != 0, 0);
	if (h.SkillMotionOn == 0 && (motion == 9 || motion == 11 || motion == 13 || motion == 15)) {
		if ((h.Id == 12065 && actionId == 2317) || (h.Id == 12061 && actionId == 2320)
		    || (h.Id == 12075 && actionId == 3505) || (h.Id == 12069 && actionId == 3493))
			frameCountOut = 4;
	} else if (h.SkillMotionOn != 0 && IsCappedAction(actionId) && h.SkillMotion == motion) {
		frameCountOut = std::min(frameCountOut, SkillFrameLimit(motion, h.MotionDataNo));
	}
	// 8.
	if (actionId == 1892) forcedFrame = 255;
	if (actionId == 1735 && !DrawIsPlayer(h)) {
		if (const rNpcRec *npc = DrawNpc(h.Id); npc != nullptr && npc->Byte89 == 6) forcedFrame = 255;
	}
	// 9. Advance and read.
	bool read = false;
	if (frameCountOut != 0) {
		std::uint8_t frame = 0;
		if (forcedFrame < 255)
			frame = h.AdvanceFrame(frameOut, forcedFrame, actionId);
		else if (h.JumpStyle == 1 || h.JumpStyle == 3)
			frame = h.AdvanceFrame(frameOut, 0, 0);
		else
			frame = h.AdvanceFrame(frameOut, 255, actionId);
		// The switch was asked above.
		read = actionId >= 1000 && motion < MotionCodeCount && ReadFrameUnchecked(actionId, frame, motion);
		// 10. The music box's player holds its first frame.
		if (h.UtensilInUse != 0) {
			const PlacedUtensil used = world.PlacedUtensilOf(h.UtensilInUse);
			if (used.Found && used.ItemId == 39487) {
				frame = h.AdvanceFrame(frameOut, 0, actionId);
				read = actionId >= 1000 && motion < MotionCodeCount && ReadFrameUnchecked(actionId, frame, motion);
			}
		}
	}
	// 12. The layer.
	bool result = false;
	const std::uint8_t fightState = DrawFightState(h);
	const bool fightAllows = h.FightDrawOverride != 0
	    || !((fightState == 4 && h.FightCounter < 20) || (fightState == 5 && h.FightCounter < 3) || fightState == 6
	        || fightState == 7 || fightState == 9);
	if (read && frameCountOut >= 1 && frameCountOut <= 86 && fightAllows)
		result = ComposeLayers(actionId, &h, scaleReset, mode, alpha, overlayColour, warmRange, dx, dy - h.RiderLift);
	// 14. The pointed target.
	// In battle a fighter's code is its slot: its copied map code names the map character.
	if (result && localWork)
		world.SelectBattleTarget(h.FighterSlot != 0 ? h.FighterSlot : h.MapObjectCode);
	else if (result && HumManage != nullptr)
		HumManage->SetPointedTarget(h.MapObjectCode);
	h.PointerOver = Highlight;
	return result;
}

} // namespace orvel
