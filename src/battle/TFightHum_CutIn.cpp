// The special cut-in of the "S60000" and "S60001" lights: the acting player's figure slides
// onto the screen (over a scrolling band for "S60000") on a clock of its own; and the
// side mark and guild emblem of a fighter in a castle-siege battle.
#include <algorithm>

#include "actors/ActorWorld.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "battle/Fivra_Light.h"
#include "battle/PerformanceHooks.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/Clock.h"
#include "rules/InterfaceHooks.h"

namespace orvel {

CutInPlace CutInFigurePlace(bool Band, std::uint8_t Side, std::int32_t Frame, std::int32_t ScreenWidth)
{
	const bool first = Side == 1;
	const std::int32_t dir = first ? 1 : -1;
	const std::int32_t start = first ? ScreenWidth + 50 : -50;
	CutInPlace p;
	if (Band) {
		const std::int32_t k = std::min(Frame, 3);
		p.X = start - dir * k * 90;
		p.Y = 196;
		const std::int32_t shift = (Frame % 40) * dir * 40;
		p.BandX1 = shift + (first ? -16 : 816);
		p.BandX2 = shift + (first ? -848 : -16);
	} else {
		const std::int32_t k = std::min(Frame, 10);
		p.X = start - dir * k * 40;
		p.Y = 600;
	}
	p.Facing = first ? 0 : 1;
	return p;
}

namespace {

// The stamp figure the cut-in dresses in the acting player's looks.
THuman &CutInStampFigure()
{
	static THuman stamp { -2 };
	return stamp;
}

void DrawStampLayer(THuman &Stamp, std::int32_t Action, std::uint8_t Motion, Trole_show *Set)
{
	if (Set == nullptr) return;
	std::uint8_t frameCount = 0, frame = 0;
	Set->Draw(Action, Motion, frameCount, frame, Stamp, 1, 255, 1, 255, 0, false, 0, 0);
}

} // namespace

// The acting player slides in: drawn through its body type's sprite set, then the
// creature the skill calls (its NPC's picture + 700) in the same place.
void TFightHum::DrawCutInFigure(const CutInPlace &P, bool Band)
{
	const THuman *source = nullptr;
	if (Player != nullptr && Id == Player->Id) source = Player;
	else if (HumManage != nullptr)
		if (const std::int32_t other = HumManage->IndexOfId(Id); other >= 1 && other <= MaxOtherPlayers) source = Players.At(other);
	if (source == nullptr) return;
	THuman &stamp = CutInStampFigure();
	stamp.BodyType = source->BodyType;
	stamp.LookNo = source->LookNo;
	stamp.SecondLookNo = source->SecondLookNo;
	stamp.PartColour1 = source->PartColour1;
	stamp.PartColour2 = source->PartColour2;
	stamp.ScreenX = P.X;
	stamp.ScreenY = P.Y;
	stamp.Motion = P.Facing;
	stamp.ActionCode = stamp.EndMotion = stamp.FrameCount = 0;
	const std::uint8_t motion = static_cast<std::uint8_t>(Band ? P.Facing : P.Facing + 2);
	if (stamp.BodyType == 3 || stamp.BodyType == 4) {
		const std::int32_t action = (stamp.BodyType == 3 ? 4710 : 5710) + stamp.SecondLookNo;
		DrawStampLayer(stamp, action, motion, SpriteSetForPicture(action));
	}
	const std::uint16_t npc = FSkill != nullptr ? FSkill->GetSkillWord56(ChosenSkill) : 0;
	if (npc == 0 || FNpc == nullptr) return;
	stamp.PartColour2.fill(4);
	const std::int32_t picture = FNpc->GetNpcRecord(npc).HeadPic + 700;
	DrawStampLayer(stamp, picture, static_cast<std::uint8_t>(P.Facing + 2), RoleShowForPicNo(picture, "001"));
}

void TFightHum::DrawCutIn(const Fivra_TLight &L)
{
	if (CutInOn == 0) return;
	const bool band = L.PicBaseName == "S60000";
	const auto end = [this] {
		CutInOn = 0;
		CutInFrame = CutInShownFrame = 0;
		ShowMainInterface(1, false);
	};
	if (band && L.EndFrame < CutInFrame) {
		end();
		return;
	}
	const std::uint32_t now = platform::TickCount();
	if (CutInStamp == 0) CutInStamp = now;
	const std::int64_t interval = std::max<std::int32_t>(L.FrameTime, 1);
	// A tick count that went back restarts the clock.
	if (static_cast<std::int64_t>(CutInStamp) + CutInShownFrame * interval > static_cast<std::int64_t>(now)) CutInStamp = now;
	if (!ActorsWorld().ShortMemoryMode() && IsPlayer()) {
		const std::uint8_t side = L.Side == 1 || L.Side == 2 ? L.Side : (Side == 1 ? 1 : 2);
		const std::int32_t f = static_cast<std::int32_t>((now - CutInStamp) / interval);
		CutInFrame = CutInShownFrame = f;
		const CutInPlace p = CutInFigurePlace(band, side, f, FieldViewW);
		if (band && SpecEffectBg >= 0)
			if (TJarvo_CachePicDB *cache = GetPicCache()) {
				cache->DrawPic(SpecEffectBg, p.BandX1, 100, false, 0);
				cache->DrawPic(SpecEffectBg, p.BandX2, 100, false, 0);
			}
		DrawCutInFigure(p, band);
	}
	if (!band && now - CutInStamp > 1000) end();
}

void TFightHum::DrawAttachments(std::int32_t X, std::int32_t Y)
{
	if (FightField == nullptr || !FightField->IsCastleSiegeBattle()) return;
	const bool own = Kind == 1 || Kind == 2 || Kind == 4 || Kind == 24;
	if (!own && !(Kind == 7 && !(FNpc != nullptr && Id <= 65535 && FNpc->IsBattleSpecialNpc(static_cast<std::uint16_t>(Id)))))
		return;
	const std::int32_t mark = Side == 1 ? FightField->PicIconAttack : Side == 2 ? FightField->PicIconDefend : -1;
	// A partner wears its owner's guild; a player its own.
	std::uint32_t member = 0;
	if (OwnerId != 0) member = OwnerId;
	else if (Kind == 1 || Kind == 2) member = Id;
	const PerformanceHooks &hooks = Performance();
	const std::int32_t guild = member != 0 && hooks.PlayerGuild ? hooks.PlayerGuild(member) : 0;
	const std::int32_t y0 = Y - LabelHeight - 50;
	FightFieldHost &host = FightField->Host();
	const auto drawMark = [&](std::int32_t x) {
		if (mark != -1) host.DrawPic(mark, x, y0, PicRect { 0, 0, host.PicWidth(mark), host.PicHeight(mark) });
	};
	if (guild == 0) return drawMark(X - 13);
	if (hooks.DrawGuildEmblem) hooks.DrawGuildEmblem(guild, X, y0);
	drawMark(X - 26);
}

} // namespace orvel
