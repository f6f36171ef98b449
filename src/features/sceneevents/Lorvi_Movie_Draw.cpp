// The movie's drawing: the order of the elements, the background, the actors and the
// pictures, the fades and the shakes; and the actors' facing and pacing rules.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/RiderOffset.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "features/sceneevents/Lorvi_Movie_Object.h"
#include "gfx/Kilpa_texmgr.h"
#include "rules/MotionRules.h"
#include "world/TGroundObj.h"
#include "platform/Clock.h"

namespace orvel {

// ---- Facing and pacing. ----

std::int32_t TLorvi_Role::FaceTowards(std::int32_t AX, std::int32_t AY, std::int32_t ATX, std::int32_t ATY, std::int32_t Fixed)
{
	// A Fixed value other than 255 is taken as the facing; 255 asks for it to be worked out from
	// the way to the target.
	std::int32_t facing = Fixed;
	if (Fixed == 255) {
		// The 0.001 keeps a straight vertical move from dividing by zero; its ratio becomes huge
		// and counts as steep. A move of 100 across and 50 down gives about 0.5, which is
		// diagonal, so to the right it faces 5.
		const double r = std::abs(ATY - AY) / (std::abs(ATX - AX) + 0.001);
		const bool diagonal = r > 0.25 && r < 2.0, flat = r <= 0.25;
		const bool left = ATX < AX, right = ATX > AX, up = ATY < AY, down = ATY > AY;
		// Diagonals and flat moves are taken first, so plain down and up are left for steep moves.
		// With no distance to go, the last facing is kept and folded into 0 to 7, since
		// FacingForMotion can leave it negative: -3 becomes 5.
		if (left && down && diagonal) facing = 3;
		else if (left && up && diagonal) facing = 1;
		else if (right && down && diagonal) facing = 5;
		else if (right && up && diagonal) facing = 7;
		else if (right && flat) facing = 6;
		else if (left && flat) facing = 2;
		else if (down) facing = 4;
		else if (up) facing = 0;
		else facing = ((Facing % 8) + 8) % 8;
	}
	// Form 1 uses the eight directions as they are. Other forms get an offset that DrawRole adds
	// to the motion to find the step.
	return Form == 1 ? facing : FacingForMotion(facing);
}

std::int32_t TLorvi_Role::FacingForMotion(std::int32_t Dir)
{
	// Reset on each call, or the marker of an earlier diagonal would go on shifting the frames of
	// a straight facing.
	DiagonalMarker = 0;
	if ((PictureCode >= 2000 && PictureCode <= 2999) || Motion > 66) return Dir;
	const bool odd = Dir == 1 || Dir == 3 || Dir == 5 || Dir == 7;
	switch (Motion) {
	case 16: {
		// The offsets are added to motion 16. Directions 1, 3, 5 and 7 lead back to steps 9, 11,
		// 13 and 15, while 0 and 2 stay on 16 and 4 and 6 go to 17.
		static constexpr std::int32_t kMap[] = { 0, -7, 0, -5, 1, -3, 1, -1 };
		// A fixed facing from the actor's point may lie outside 0 to 7, so it is returned
		// unchanged before it can index the table.
		if (Dir < 0 || Dir > 7) return Dir;
		if (odd) DiagonalMarker = 4;
		return kMap[Dir];
	}
	case 26: case 30: case 34: case 62: {
		// Four steps serve eight directions here. Direction 5 in motion 34 gives step 36 with the
		// marker set, so its frames are read 4 further on; in motion 26 it gives step 28 with no
		// shift.
		static constexpr std::int32_t kMap[] = { 0, 0, 0, 1, 1, 2, 1, 3 };
		if (Dir < 0 || Dir > 7) return Dir;
		if (odd && (Motion == 34 || Motion == 62)) DiagonalMarker = 4;
		return kMap[Dir];
	}
	case 42: {
		// The diagonals take steps 40 to 43 in the order 1, 3, 5, 7, with shifted frames. The
		// straight directions share steps 42 and 43 without the shift.
		static constexpr std::int32_t kMap[] = { 0, -2, 0, -1, 1, 0, 1, 1 };
		if (Dir < 0 || Dir > 7) return Dir;
		if (odd) DiagonalMarker = 4;
		return kMap[Dir];
	}
	case 28: case 32: case 36: case 38: case 40: case 44: case 64:
		// These motions have two facings only: directions 0 to 3 use the first, anything else the
		// second.
		return Dir >= 0 && Dir <= 3 ? 0 : 1;
	default: return Dir;
	}
}

std::int32_t TLorvi_Role::FrameIntervalOfSpeed(std::int32_t SpeedClass)
{
	// Milliseconds per frame, from class 1, the slowest, to class 7. A class outside that range
	// gives 0.
	static constexpr std::int32_t kMs[] = { 500, 400, 300, 230, 100, 50, 1 };
	return SpeedClass >= 1 && SpeedClass <= 7 ? kMs[SpeedClass - 1] : 0;
}

bool TLorvi_Role::ChooseFrame(std::int32_t Count, std::int32_t PointFrame)
{
	// With no frames the answer is false and FrameNo stays untouched; most callers then draw
	// nothing.
	if (Count < 1) return false;
	// PointFrame counts from 1 and pins the picture: 3 of 8 gives FrameNo 2, and 12 of 8 stops at
	// 7. Only with 0 does the timer run, wrapping after the last frame. The last branch catches a
	// frame number left over from a longer motion before the timer is next due.
	if (PointFrame != 0)
		FrameNo = std::clamp(std::min(PointFrame, Count) - 1, 0, Count - 1);
	else if (IsTimeUp(FrameIntervalOfSpeed(SpeedClass)))
		FrameNo = FrameNo + 1 >= Count ? 0 : FrameNo + 1;
	else if (FrameNo >= Count || FrameNo < 0)
		FrameNo = 0;
	return true;
}

void TLorvi_Role::SetLookCode(std::int32_t Code, std::int32_t Part)
{
	std::array<std::uint8_t, 9> d {};
	// The code is read as nine decimal digits, three to a group. 12345678 splits into 12, 345 and
	// 678 and is stored as 0 1 2 3 4 5 6 7 8.
	const std::int32_t groups[] = { Code / 1000000, (Code / 1000) % 1000, Code % 1000 };
	for (int g = 0; g < 3; ++g) {
		// The absolute value and the remainder keep each group to three digits, so negative or
		// ten-digit codes still give digits from 0 to 9.
		const std::int32_t v = std::abs(groups[g]) % 1000;
		d[static_cast<std::size_t>(3 * g)] = static_cast<std::uint8_t>(v / 100);
		d[static_cast<std::size_t>(3 * g + 1)] = static_cast<std::uint8_t>((v / 10) % 10);
		d[static_cast<std::size_t>(3 * g + 2)] = static_cast<std::uint8_t>(v % 10);
	}
	// Parts 1 to 4 each own nine consecutive bytes of Look. Part 5 writes its first six digits to
	// bytes 9 to 14 and its last three to 24 to 26, inside parts 2 and 3, so the later of two such
	// calls wins. Other part numbers change nothing.
	if (Part >= 1 && Part <= 4) {
		std::copy(d.begin(), d.end(), Look.begin() + 9 * (Part - 1));
	} else if (Part == 5) {
		std::copy(d.begin(), d.begin() + 6, Look.begin() + 9);
		std::copy(d.begin() + 6, d.end(), Look.begin() + 24);
	}
}

std::vector<TRoleDraw> TLorvi_Role::DrawPlan() const
{
	// Indexed by trail number, 1 to 5; the higher the number, the fainter the ghost.
	static constexpr std::uint8_t kGhostAlpha[] = { 255, 200, 160, 120, 80, 40 };
	std::vector<TRoleDraw> plan;
	const TActorPoint &point = Points[static_cast<std::size_t>(std::clamp(PointIndex, 0, 256))];
	// Only the low byte modulo 100 selects the pass, so a Display of 102 draws like 2.
	const std::int32_t pass = (point.Display & 0xFF) % 100;
	if (pass >= 1 && pass <= 3)
		for (std::size_t t = 5; t >= 1; --t) {
			// A coordinate of 0 marks a trail place not yet filled.
			if (TrailX[t] == 0 || TrailY[t] == 0) continue;
			plan.push_back({ true, static_cast<std::int32_t>(t), pass, TrailX[t], TrailY[t], kGhostAlpha[t],
			    static_cast<std::uint8_t>(pass + 1) });
		}
	// The figure itself is added after its ghosts and so covers them. Passes 1 to 3 fall to the
	// second branch and draw it as pass 0; a motion of 88 or more leaves the figure out there,
	// though its ghosts remain.
	if (pass >= 4 && pass <= 6)
		plan.push_back({ false, 0, pass, X, Y, 255, 1 });
	else if (Motion < 88)
		plan.push_back({ false, 0, 0, X, Y, 255, 1 });
	return plan;
}

// ---- The drawing order. ----

std::int32_t TMovie::DepthOf(std::int32_t Entry) const
{
	if (Entry < 1 || Entry > DrawCount) return 0;
	const DrawEntry &e = DrawList[static_cast<std::size_t>(Entry)];
	switch (e.Kind) {
	case 1: return MainRole->Y;
	case 2: return MovieSum(Roles[static_cast<std::size_t>(e.Index)]->Y, Roles[static_cast<std::size_t>(e.Index)]->DepthBias);
	case 3: {
		const TLorvi_Picture &p = *Pictures[static_cast<std::size_t>(e.Index)];
		// Y is taken as the picture's middle, so half the height brings the depth to its lower
		// edge: Y 200 and height 60 with no bias sort at 230.
		return MovieSum(MovieSum(p.Y, p.DepthBias), p.Height / 2);
	}
	case 4: {
		if (!MovieMap || e.Index < 1 || e.Index > MovieMap->GroundObjCount) return 0;
		// List entries count ground objects from 1, while the map's own array starts at 0.
		const TGroundObj &g = MovieMap->GroundObjs[static_cast<std::size_t>(e.Index - 1)];
		// Layers 1 and 2 are pushed behind and layers 4 and 5 in front by 999; the other layers
		// sort among the actors by their lower edge.
		const std::int32_t bias = g.Layer == 4 || g.Layer == 5 ? 999 : (g.Layer == 1 || g.Layer == 2 ? -999 : 0);
		return MovieSum(MovieSum(g.Y, g.Height), bias);
	}
	default: return 0;
	}
}

void TMovie::SortDrawList()
{
	// The list is rebuilt from nothing each time and filled from index 1, so DrawCount is also the
	// last index in use.
	DrawCount = 0;
	if (MainRoleFlag > 0) DrawList[static_cast<std::size_t>(++DrawCount)] = { 1, 1 };
	for (std::int32_t i = 1; i <= RoleCount; ++i)
		DrawList[static_cast<std::size_t>(++DrawCount)] = { 2, i };
	for (std::int32_t i = 1; i <= PictureCount; ++i)
		DrawList[static_cast<std::size_t>(++DrawCount)] = { 3, i };
	if (BackgroundOn != 0 && MapMode != 0 && MovieMap) {
		// Ground objects beyond the first 300 do not enter the list, and Draw draws only what is
		// listed.
		const std::int32_t objects = std::min<std::int32_t>(MovieMap->GroundObjCount, 300);
		for (std::int32_t i = 1; i <= objects; ++i)
			DrawList[static_cast<std::size_t>(++DrawCount)] = { 4, i };
	}
	// The exchange sort the file's depth biases were set against: equal depths are never
	// swapped, yet the order of equals changes.
	for (std::int32_t i = 1; i < DrawCount; ++i)
		for (std::int32_t j = i + 1; j <= DrawCount; ++j)
			if (DepthOf(i) > DepthOf(j)) std::swap(DrawList[static_cast<std::size_t>(i)], DrawList[static_cast<std::size_t>(j)]);
}

void TMovie::PrepareDrawList()
{
	if (MovieHosts().GameMasterPlayer()) return;
	SortDrawList();
}

// ---- Fades and shakes. ----

void TMovie::StepFade()
{
	// FadeLevel 255 shows the scene in full and 0 hides it completely; Draw and DrawGround turn it
	// into a blend of 255 minus the level.
	switch (Effect().Fade) {
	case 0:
		TintGrey = TintRed = TintOwn = 0;
		FadeLevel = 255;
		break;
	case 1:
		// The end is tested before the level moves, so the final level lasts until the next call.
		// From 0, the 51st call reaches 255 and the 52nd clears FadeBusy. Fade 2 does the same
		// downwards.
		if (FadeLevel == 255) FadeBusy = 0;
		FadeLevel = std::min(FadeLevel + 5, 255);
		break;
	case 2:
		if (FadeLevel == 0) FadeBusy = 0;
		FadeLevel = std::max(FadeLevel - 5, 0);
		break;
	case 7: case 8: FadeBusy = 0; break;
	case 9:
		if (TintOwn == 0) FadeBusy = 0;
		break;
	default: break;
	}
	if (Effect().Fade == 1 || Effect().Fade == 2) {
		// Nothing on screen moves or times out while the level moves.
		const double now = platform::Now();
		StepTimes.StepTimer = Ground.MoveClock = MainRole->MoveClock = now;
		for (std::int32_t i = 1; i <= RoleCount; ++i)
			Roles[static_cast<std::size_t>(i)]->MoveClock = now;
		for (std::int32_t i = 1; i <= PictureCount; ++i)
			Pictures[static_cast<std::size_t>(i)]->MoveTime = now;
	}
}

void TMovie::StepShake(std::uint8_t Kind, int Timer)
{
	// One row per phase: the first two columns are the x and y of shake kind 1, the last two those
	// of the milder kind 2.
	static constexpr std::int32_t kOffsets[7][4] = { { 5, -5, 2, -2 }, { -5, 5, -2, 2 }, { 5, 2, 3, 0 },
		{ -5, -5, -2, -2 }, { 0, 0, 0, 0 }, { 5, 5, 5, 5 }, { 0, -2, 0, 0 } };
	const auto next = [this](int column) {
		ShakeX = kOffsets[ShakePhase][column];
		ShakeY = kOffsets[ShakePhase][column + 1];
		// Seven phases repeat, and both shake kinds advance the same counter.
		ShakePhase = static_cast<std::uint8_t>((ShakePhase + 1) % 7);
	};
	switch (Kind) {
	case 0: ShakeX = ShakeY = 0; break;
	case 1: next(0); break;
	case 2:
		// Each move shortens the wait by 8 down to 0, so the shake quickens: an interval of 40 is
		// followed by 32, then 24.
		if (Effects.IsTimeUp(ShakeInterval, 2)) {
			ShakeInterval = std::max(ShakeInterval - 8, 0);
			next(2);
		}
		break;
	// With the background off, SortDrawList also leaves out the map's ground objects.
	case 3: BackgroundOn = 0; break;
	case 4:
		// The zoom advances at most once in 30 milliseconds, timed on the slot the caller passes
		// in.
		if (Effects.IsTimeUp(30, Timer)) MovieHosts().CloseZoomStep();
		break;
	case 5:
		if (Effects.IsTimeUp(30, Timer)) MovieHosts().OpenZoomStep();
		break;
	case 6: MovieHosts().CloseZoomAtOnce(); break;
	default: break;
	}
}

// ---- Drawing. ----

void TMovie::DrawGround()
{
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr || Ground.PictureIndex < 0) return;
	const std::int32_t ox = Ground.ViewX + ShakeX, oy = Ground.ViewY + ShakeY;
	// With a view of 832 by 640 and no fade, the picture is drawn at the corner and neither camera
	// nor shake moves it. In all other cases it is shifted against both.
	if (ViewWidth == 832 && ViewHeight == 640 && FadeBusy == 0)
		cache->DrawJpgPic(Ground.PictureIndex, 0, 0, 0);
	else
		cache->DrawJpgPic(Ground.PictureIndex, -ox, -oy, 0);
	// Darkens the background before the actors are drawn: level 205 blends black at strength 50.
	if (FadeBusy != 0) MovieHosts().BlendScreen(static_cast<std::uint32_t>(255 - FadeLevel) << 24);
}

namespace {

bool InPlayerForm(const THuman &c) { return c.Kind == KindLocalPlayer || c.Kind == KindOtherPlayer; }

const rNpcRec *MovieNpcRecord(std::uint32_t Id)
{
	// The table is searched with 16-bit ids, so larger ones are refused first; 65537 would
	// otherwise wrap to 1 and find another NPC's record.
	if (FNpc == nullptr || Id == 0 || Id > 65535 || FNpc->IndexOfId(static_cast<std::uint16_t>(Id)) == 0) return nullptr;
	return &FNpc->GetNpcRecord(static_cast<std::uint16_t>(Id));
}

// The NPC record an actor's Kind names: a partner's for the partner codes, none for the
// other placeholder codes 99901 to 99931.
const rNpcRec *RoleNpcRecord(std::int32_t Kind)
{
	if ((Kind >= 99905 && Kind <= 99908) || Kind == 99913 || Kind == 99928) {
		const TFollowNpc *partner = MoviePartnerOf(Kind);
		return partner != nullptr && partner->NpcTableIndex != 0 && FNpc != nullptr
		    ? &FNpc->RecordAt(partner->NpcTableIndex)
		    : nullptr;
	}
	// This range contains the partner codes as well, so it has to be tested after them.
	if (Kind >= 99901 && Kind <= 99931) return nullptr;
	return Kind > 0 ? MovieNpcRecord(static_cast<std::uint32_t>(Kind)) : nullptr;
}

// Scenes of class 0 dress every player figure in the one uniform figure.
bool UniformScene()
{
	return Player != nullptr && FSceneData != nullptr && FSceneData->GetSceneClass(Player->MapNo) == 0;
}

constexpr std::int32_t kUniformFigure = 6027;

} // namespace

// Chooses the kind of shadow and its offset from the feet without drawing; DrawRoleShadow does
// that. The first rule that fits decides: ghosts and hidden points, then player figures, vehicles,
// placeholder kinds, and last the NPC record's shadow byte.
TRoleShadow MovieRoleShadow(const TLorvi_Role &Role, const TRoleDraw &How, const rNpcRec *Npc, std::int32_t FrameTop)
{
	const TActorPoint &point = Role.Points[static_cast<std::size_t>(std::clamp(Role.PointIndex, 0, 256))];
	if (How.Ghost || point.Display >= 99) return {};
	const THuman &c = *Role.Character;
	const std::int32_t kind = Role.Kind;
	const auto small = [](std::int32_t dy) { return TRoleShadow { TRoleShadow::Small, -15, dy }; };
	constexpr TRoleShadow large { TRoleShadow::Large, -47, -18 };
	if (InPlayerForm(c)) {
		if ((kind >= 99901 && kind <= 99904) || kind == 99930) return {};
		// A form 1 figure drawn at double size has its shadow 60 above the point instead of 4.
		return small(Role.Form == 1 && How.Pass == 5 ? -60 : -4);
	}
	if (c.Kind == KindVehicle) {
		const std::uint8_t ride = RideClassOfKind(RideKindOfVehicleItem(c.VehicleItem));
		return ride == 0 ? small(-4) : ride == 1 ? large : TRoleShadow {};
	}
	if ((kind >= 99905 && kind <= 99913) || (kind >= 99918 && kind <= 99929) || kind == 99931) return small(-4);
	if ((kind >= 99901 && kind <= 99904) || (kind >= 99914 && kind <= 99917) || kind == 100442) return {};
	// A kind the table lacks reads as its blank record: shadow byte 0, not tall.
	switch (Npc != nullptr ? Npc->Shadow : 0) {
	case 0: {
		// Scale is in tenths, so at 10 there is no lift. With a frame top of 40, double size
		// raises the shadow by 40, to -44 for a figure that is not tall, and half size lowers it
		// by 20.
		const std::int32_t lift = FrameTop * (c.DrawScaleX - 10) / 10;
		return small((Npc != nullptr && Npc->Byte93 == 1 ? 64 : -4) - lift);
	}
	case 1: return large;
	default: return {};
	}
}

void TMovie::DrawRoleShadow(TLorvi_Role &Role, const TRoleDraw &How)
{
	THuman &c = *Role.Character;
	const TActorPoint &point = Role.Points[static_cast<std::size_t>(std::clamp(Role.PointIndex, 0, 256))];
	const rNpcRec *npc = RoleNpcRecord(Role.Kind);
	std::int32_t top = 0;
	// The frame's top matters only when the scale is not 10, so the sprite is not read otherwise.
	// DrawRole calls this before it sets the new step and frame, so Motion and FrameNo still hold
	// their earlier values.
	if (npc != nullptr && c.DrawScaleX != 10 && npc->PicWord != 0)
		if (Trole_show *set = RoleShowForPicNo(npc->PicWord, "001");
		    set != nullptr && set->ReadFrame(npc->PicWord, static_cast<std::uint8_t>(Role.FrameNo), c.Motion))
			top = set->FrameTop;
	const TRoleShadow shadow = MovieRoleShadow(Role, How, npc, top);
	if (point.Display >= 99 || (Role.Form == 1 && How.Pass == 5 && InPlayerForm(c))) c.ShadowOn = 0;
	TJarvo_CachePicDB *cache = GetPicCache();
	if (shadow.Kind == TRoleShadow::None || cache == nullptr || HumManage == nullptr) return;
	// The small shadow is a piece 31 wide and 17 high cut from a larger picture and drawn at
	// strength 90; the large one is a whole picture.
	if (shadow.Kind == TRoleShadow::Small)
		cache->DrawPicRectAlpha(HumManage->PicShadowB, c.ScreenX + shadow.Dx, c.ScreenY + shadow.Dy, 90, TRect { 49, 88, 80, 105 });
	else
		cache->DrawPicToBuffer(HumManage->PicMonsterShadow, c.ScreenX + shadow.Dx, c.ScreenY + shadow.Dy, nullptr);
}

void TMovie::DrawRole(TLorvi_Role &Role, const TRoleDraw &How)
{
	if (Role.Kind < 1) return;
	const TActorPoint &point = Role.Points[static_cast<std::size_t>(std::clamp(Role.PointIndex, 0, 256))];
	THuman &c = *Role.Character;
	// The camera and the shake are taken off together, so actors shake along with the ground.
	c.ScreenX = How.X - (Ground.ViewX + ShakeX);
	c.ScreenY = How.Y - (Ground.ViewY + ShakeY);
	c.MapX = How.X;
	c.MapY = How.Y;
	// Pass 5 draws at double size and pass 6 at half (tenths). The first factor scales the
	// figure both ways; the second, a further stretch downwards, stays at normal size.
	c.DrawScaleX = How.Pass == 5 ? 20 : (How.Pass == 6 ? 5 : 10);
	c.DrawScaleY = 10;
	c.ShadowOn = How.Ghost || point.Display >= 99 ? 0 : 1;
	// Drawn before the body so that the figure covers it, and left out during a fade.
	if (!How.Ghost && FadeBusy == 0) DrawRoleShadow(Role, How);
	// A disguised player shows the NPC figure it wears.
	std::uint8_t form = Role.Form;
	std::int32_t picture = Role.PictureCode;
	if (InPlayerForm(c) && c.TransformNpcId != 0) {
		const rNpcRec *disguise = MovieNpcRecord(c.TransformNpcId);
		form = 0;
		// With no record for the disguise the picture becomes 0, and DrawNpcRole then draws
		// nothing.
		picture = disguise != nullptr ? disguise->PicWord : 0;
	}
	// The facing follows the target only until the actor arrives; after that the last one is kept.
	if (Role.Arrived == 0) Role.Facing = Role.FaceTowards(Role.X, Role.Y, Role.TargetX, Role.TargetY, point.FixedFacing);
	// The facings some motions lack come back below 0 and count back from the motion.
	const auto step = static_cast<std::uint8_t>(std::clamp(Role.Motion + Role.Facing, 0, 255));
	c.Motion = step;
	// Tested before the form is looked at, so in such scenes a disguised player also appears as
	// the uniform figure.
	if (InPlayerForm(c) && UniformScene()) {
		DrawUniformRole(Role, How, step);
		return;
	}
	switch (form) {
	case 0: DrawNpcRole(Role, How, picture, step); break;
	case 1: DrawBodyRole(Role, step); break;
	case 3: case 4: DrawComposedRole(Role, How, form, step); break;
	default: break;
	}
}

void TMovie::DrawUniformRole(TLorvi_Role &Role, const TRoleDraw &How, std::uint8_t Step)
{
	const TActorPoint &point = Role.Points[static_cast<std::size_t>(std::clamp(Role.PointIndex, 0, 256))];
	Trole_show *set = RoleShowForPicNo(kUniformFigure, "006");
	if (set == nullptr || !Role.ChooseFrame(set->StepFrameCount(kUniformFigure, Step, false, 0), point.Frame)) return;
	// Shifted frames lie 4 further on in the same step: with the marker set, FrameNo 2 reads frame
	// 6. FrameNo itself stays unshifted so the animation keeps its count.
	if (set->ReadFrame(kUniformFigure, static_cast<std::uint8_t>(Role.FrameNo + Role.DiagonalMarker), Step))
		set->ComposeLayers(kUniformFigure, Role.Character.get(), 1, How.Mode, How.Alpha, 0, false, 0, 0);
}

void TMovie::DrawNpcRole(TLorvi_Role &Role, const TRoleDraw &How, std::int32_t Picture, std::uint8_t Step)
{
	THuman &c = *Role.Character;
	const TActorPoint &point = Role.Points[static_cast<std::size_t>(std::clamp(Role.PointIndex, 0, 256))];
	// Without an item in look slot 0 the id is cleared, and the class test below then works on id
	// 0.
	if (c.LookSlot.Read(0).ItemId == 0) c.Id = 0;
	if (Picture >= 8300 && Picture <= 8399) {
		// An effect picture: its first frame, plainly blended, and nothing more.
		const std::uint8_t effectStep = Role.Kind == 100442 ? 1 : 0;
		c.BodyType = 0;
		c.Motion = effectStep;
		c.FrameCount = 0;
		Trole_show *set = RoleShowForPicNo(Picture, "008un");
		if (set != nullptr && set->ReadFrame(Picture, 0, effectStep))
			set->ComposeLayers(Picture, &c, 1, 1, How.Alpha, 0, false, 0, 0);
		return;
	}
	if (Picture <= 0) return;
	if (IsNpcClass4Or5(static_cast<std::int32_t>(c.Id))) {
		// These NPCs are drawn as dressed player bodies, so the frame count comes from figure 5000
		// of the body set, not from Picture.
		const Trole_show *body = FindSpriteSet("005");
		if (body == nullptr || !Role.ChooseFrame(body->StepFrameCount(5000, Step, false, 0), point.Frame)) return;
		c.DrawPlayerSprite(1, How.Mode, How.Alpha, static_cast<std::uint8_t>(Role.FrameNo), 0);
		return;
	}
	Trole_show *set = RoleShowForPicNo(Picture, "001");
	if (set == nullptr || !Role.ChooseFrame(set->StepFrameCount(Picture, Step, false, 0), point.Frame)) return;
	const rNpcRec *npc = RoleNpcRecord(Role.Kind);
	const bool big = npc != nullptr && npc->Byte56 == 1, tall = npc != nullptr && npc->Byte93 == 1;
	// Overrides the scale DrawRole chose for the pass, so a big NPC is drawn at double size even
	// in the half-size pass.
	if (big) c.DrawScaleX = 20;
	// Big and tall figures are moved down before composing. DrawRole sets ScreenY afresh for every
	// draw, so a shift that remains does not add up from frame to frame.
	c.ScreenY += big ? (tall ? 168 : 32) : (tall ? 68 : 0);
	if (set->ReadFrame(Picture, static_cast<std::uint8_t>(Role.FrameNo + Role.DiagonalMarker), Step))
		set->ComposeLayers(Picture, &c, 1, How.Mode, How.Alpha, 0, false, 0, 0);
	if (tall) c.ScreenY -= 68;
	// An NPC record's overlay (kinds 3 and 4 with their picture) is not drawn over the body:
	// nothing names the sprite sets those overlays come from.
}

void TMovie::DrawBodyRole(TLorvi_Role &Role, std::uint8_t Step)
{
	THuman &c = *Role.Character;
	const TActorPoint &point = Role.Points[static_cast<std::size_t>(std::clamp(Role.PointIndex, 0, 256))];
	const std::int32_t figure = 2000 + Role.Figure;
	const Trole_show *set = RoleShowForPicNo(figure, "002");
	const std::int32_t count = set != nullptr ? set->StepFrameCount(figure, Step, false, 0) : 0;
	// Without frames the outfit is not applied and FrameNo stays as it was, but the body is still
	// drawn below.
	if (count >= 1) {
		Role.ChooseFrame(count, point.Frame);
		// The outfit words: 1 takes a piece off, another value puts that item on.
		for (std::size_t w = 1; w <= 12; ++w) {
			const std::int16_t word = Role.Outfit[w];
			// A 0 leaves the slot as it is. The cast brings back item numbers above 32767 that the
			// signed word holds as negative: -25536 becomes 40000.
			if (word != 0) c.EquipSlotAt(w).ItemId = word == 1 ? 0 : static_cast<std::uint16_t>(word);
		}
	}
	c.DrawBody(1, 1, 255, static_cast<std::uint8_t>(std::clamp(Role.FrameNo, 0, 254)), 0);
}

void TMovie::DrawComposedRole(TLorvi_Role &Role, const TRoleDraw &How, std::uint8_t Form, std::uint8_t Step)
{
	THuman &c = *Role.Character;
	const TActorPoint &point = Role.Points[static_cast<std::size_t>(std::clamp(Role.PointIndex, 0, 256))];
	const std::int32_t body = (Form == 3 ? 4000 : 5000) + Role.Figure;
	const Trole_show *set = RoleShowForPicNo(body, Form == 3 ? "004" : "005");
	const std::int32_t count = set != nullptr ? set->StepFrameCount(body, Step, false, 0) : 0;
	// A missing sprite set counts as 0 frames, so this test ends that case too.
	if (!Role.ChooseFrame(count, point.Frame)) return;
	c.FrameNo = static_cast<std::uint8_t>(Role.FrameNo);
	c.FrameCount = static_cast<std::uint8_t>(count);
	// The alternate pose replaces the normal figure. Its result is not used, so an actor without
	// such a picture does not appear.
	if (TeamShown != 0) {
		DrawAlternatePose(Role, How);
		return;
	}
	// The body and its worn layers as the map composes a player of this form.
	c.DrawPlayerSprite(1, How.Mode, How.Alpha, static_cast<std::uint8_t>(Role.FrameNo + Role.DiagonalMarker), 0);
}

bool TMovie::DrawAlternatePose(TLorvi_Role &Role, const TRoleDraw &How)
{
	const std::int32_t action = (Role.Form == 3 ? 4621 : 5621) + Role.Figure;
	Trole_show *sprites = SpriteSetForPicture(action);
	if (sprites == nullptr || !sprites->ReadFrame(action, static_cast<std::uint8_t>(Role.RandomFrame), 0)) return false;
	sprites->ComposeLayers(action, Role.Character.get(), 1, How.Mode, How.Alpha, 0, false, 0, 0);
	return true;
}

TJmaName ParseJmaName(std::string_view Name)
{
	TJmaName out;
	// The seven characters before the dot are three digits of colour, two of step and two of frame
	// offset; what precedes them is the set. "abc0120305.jma" gives set "abc", colour 12, step 3,
	// offset 5. With fewer than seven the result stays invalid.
	const std::size_t dot = Name.find('.');
	if (dot == std::string_view::npos || dot < 7) return out;
	const auto number = [&Name](std::size_t at, std::size_t n, std::int32_t &value) {
		value = 0;
		for (std::size_t k = at; k < at + n; ++k) {
			if (Name[k] < '0' || Name[k] > '9') return false;
			value = value * 10 + (Name[k] - '0');
		}
		return true;
	};
	out.Set = std::string(Name.substr(0, dot - 7));
	const bool plainSet = std::all_of(out.Set.begin(), out.Set.end(), [](unsigned char c) {
		return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '-';
	});
	// A failed number ends the chain and leaves the later fields unset, so they count only when
	// Valid is true. An empty set name passes the letter test.
	out.Valid = plainSet && number(dot - 7, 3, out.Colour) && number(dot - 4, 2, out.Step) && number(dot - 2, 2, out.FrameOffset);
	return out;
}

bool MoviePlainName(std::string_view Name)
{
	// Refuses empty names, and separators, drive colons and "..", so an accepted name cannot use
	// them to point into another directory.
	return !Name.empty() && Name.find_first_of("\\/:") == std::string_view::npos && Name.find("..") == std::string_view::npos;
}

// A figure picture: the player's own figure from the shared player sets, or a figure of the
// picture's own set, composed at the picture's point.
void TMovie::DrawFigurePicture(TLorvi_Picture &Pic)
{
	const TJmaName jma = ParseJmaName(Pic.Name);
	if (!jma.Valid || !Pic.Figure) return;
	THuman &f = *Pic.Figure;
	f.FlipColumns = Pic.Points[0].Mirror != 0 ? 1 : 0;
	std::string set = jma.Set;
	std::transform(set.begin(), set.end(), set.begin(), [](unsigned char c) { return std::toupper(c); });
	Trole_show *sprites = Pic.Sprites.get();
	std::int32_t action = 8000 + jma.Colour;
	std::int32_t shiftX = 0, shiftY = 0;
	// Either name means the player's own figure, and the player's body decides which set is used.
	// A name starting with "004CG" and a body of 4 draws from "005CG" with action 5701. Other
	// bodies draw nothing.
	if (set == "004CG" || set == "005CG") {
		const std::uint8_t body = Player != nullptr ? Player->BodyType : 0;
		if (body != 3 && body != 4) return;
		sprites = FindSpriteSet(body == 3 ? "004CG" : "005CG");
		action = body == 3 ? 4701 : 5701;
		if (body == 4) shiftX = -48, shiftY = -32;
	} else {
		f.BodyType = 0;
	}
	if (sprites == nullptr) return;
	const auto offset = static_cast<std::uint8_t>(jma.FrameOffset), step = static_cast<std::uint8_t>(jma.Step);
	// The frame has to be read before the placement below, which uses its width and height to
	// centre it on the picture's point.
	if (!sprites->ReadFrame(action, offset, step)) return;
	f.ScreenX = Pic.X - sprites->FrameWidth / 2 - (Ground.ViewX + ShakeX) + shiftX;
	f.ScreenY = Pic.Y - sprites->FrameHeight / 2 - (Ground.ViewY + ShakeY) + shiftY;
	sprites->ComposeLayers(action, &f, 1, 1, static_cast<std::uint8_t>(std::clamp(Pic.Alpha, 0, 255)), 0, false, 0, 0);
}

void TMovie::DrawPicture(TLorvi_Picture &Pic)
{
	Pic.ChooseFrame();
	// Both counts divide the picture's size further down, so they must be at least 1.
	Pic.FirstFrame = std::max(Pic.FirstFrame, 1);
	Pic.LastFrame = std::max(Pic.LastFrame, 1);
	TJarvo_CachePicDB *cache = GetPicCache();
	const bool series = Pic.IsSeries();
	std::string prefix = Pic.Name.substr(0, 2);
	std::transform(prefix.begin(), prefix.end(), prefix.begin(), [](unsigned char c) { return std::toupper(c); });
	if (series && cache != nullptr) {
		// Each frame of a series is a picture of its own, the name and the frame in two digits.
		char digits[16];
		// Frame 3 of a series named "ABx" is looked up as "ABx03"; a frame above 99 simply gets
		// three digits.
		std::snprintf(digits, sizeof digits, "%.2d", Pic.CurrentFrame);
		const std::string frame = Pic.Name + digits;
		MovieHost &host = MovieHosts();
		Pic.PicIndex = Pic.Jpg ? host.JpgPicture(frame) : host.BmpPicture(frame);
		if (Pic.PicIndex >= 0 && Pic.Jpg) {
			Pic.Width = cache->GetJpgPicWidth(Pic.PicIndex);
			Pic.Height = cache->GetJpgPicHeight(Pic.PicIndex);
		} else if (Pic.PicIndex >= 0) {
			const std::uint16_t *pixels = cache->PreparePic(Pic.PicIndex) ? cache->GetPicPixels(Pic.PicIndex) : nullptr;
			// The first pixel decides how a bitmap frame is drawn: any value but 0 means it is
			// added to the screen. A frame whose pixels cannot be prepared counts as not additive.
			Pic.Additive = pixels != nullptr && pixels[0] != 0 ? 1 : 0;
			host.NoteLoadedPicture(frame);
			Pic.Width = cache->GetPicWidth(Pic.PicIndex);
			Pic.Height = cache->GetPicHeight(Pic.PicIndex);
		}
	}
	if (Pic.Jma) {
		// Figures are shown only at full alpha and outside a fade; there is no faded way of
		// drawing them.
		if (Running != 0 && FadeBusy == 0 && Pic.Alpha == 255) DrawFigurePicture(Pic);
		return;
	}
	if (cache == nullptr || Pic.PicIndex < 0 || Running == 0) return;
	const std::int32_t vx = Ground.ViewX + ShakeX, vy = Ground.ViewY + ShakeY;
	// LastFrame serves as the number of columns and FirstFrame as the number of rows. A picture of
	// 200 by 300 with 2 and 3 has cells of 100 by 100, and frame 2 reads from y 100 to 200. Only
	// the first column is used.
	const std::int32_t cellW = Pic.Width / Pic.LastFrame, cellH = Pic.Height / Pic.FirstFrame;
	// A frame past the strip's rows reads no further than its last row.
	const std::int32_t row = std::clamp(Pic.CurrentFrame, 1, Pic.FirstFrame);
	const TRect cell { 0, (row - 1) * cellH, cellW, row * cellH };
	const TRect whole { 0, 0, Pic.Width, Pic.Height };
	// Two anchors: series pictures are centred on their point, while a strip's cell stands on it
	// with its lower edge.
	const std::int32_t centreX = Pic.X - Pic.Width / 2 - vx, centreY = Pic.Y - Pic.Height / 2 - vy;
	const std::int32_t footX = Pic.X - cellW / 2 - vx, footY = Pic.Y - cellH - vy;
	const auto percent = static_cast<std::uint16_t>(Pic.Points[0].Scale == 0 ? 100 : Pic.Points[0].Scale);
	const auto alpha = static_cast<std::uint8_t>(std::clamp(Pic.Alpha, 0, 255));
	// A JPEG (an "AJ" series or a ".JPG" picture) has no pixels of the bitmap cache to add.
	const bool jpg = Pic.Jpg;
	const std::size_t dot = Pic.Name.find('.');
	// A name without a dot yields its own first three letters, because npos plus 1 wraps to 0.
	std::string kind = series ? std::string {} : Pic.Name.substr(dot + 1, 3);
	std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return std::toupper(c); });
	if (FadeBusy != 0) {
		if (jpg) return;
		if (series)
			cache->DrawPicScaledAdd(Pic.PicIndex, centreX, centreY, whole, 30, percent);
		else
			cache->DrawPicPartAdd(Pic.PicIndex, footX, footY, cell, alpha);
		return;
	}
	// At full alpha each type has its own call. JPEGs are placed by X and Y alone, without camera
	// or shake. Of the pictures outside a series, only ".BMP" ones are drawn here.
	if (Pic.Alpha == 255) {
		if (jpg)
			cache->DrawJpgPic(Pic.PicIndex, Pic.X - Pic.Width / 2, Pic.Y - Pic.Height / 2, 0);
		else if (series && prefix == "AB")
			cache->DrawPic(Pic.PicIndex, centreX, centreY, true, static_cast<std::uint32_t>(Pic.ColourKey));
		else if (series && Pic.Additive != 0)
			cache->DrawPicScaledAdd(Pic.PicIndex, centreX, centreY, whole, 30, percent);
		else if (series)
			cache->DrawPicScaled(Pic.PicIndex, centreX, centreY, whole, percent);
		else if (kind == "BMP")
			cache->DrawPicRect(Pic.PicIndex, footX, footY, cell, true, static_cast<std::uint32_t>(Pic.ColourKey));
		return;
	}
	// Below full alpha only additive drawing remains, which JPEGs lack. "AB" series stay centred;
	// the others are drawn as a cell standing on the point.
	if (jpg) return;
	if (series && prefix == "AB")
		cache->DrawPicAdd(Pic.PicIndex, centreX, centreY, alpha);
	else
		cache->DrawPicPartAdd(Pic.PicIndex, footX, footY, cell, alpha);
}

void TMovie::Draw()
{
	MovieHost &host = MovieHosts();
	if (host.GameMasterPlayer()) return;
	// Depths follow Y, which changes as actors move, so the order is worked out again for each
	// picture.
	SortDrawList();
	const std::int32_t cameraX = Ground.ViewX + ShakeX, cameraY = Ground.ViewY + ShakeY;
	if (BackgroundOn != 0) {
		// In map mode without a loaded map neither branch runs, and no background is drawn.
		if (MapMode != 0 && MovieMap)
			MovieMap->DrawGroundInMovie(cameraX, cameraY);
		else if (MapMode == 0)
			DrawGround();
	}
	// Weather is drawn in two passes, one behind all the listed elements and one over them.
	if (WeatherKind != 0) host.WeatherPass(1, WeatherKind);
	const auto inShow = [this](std::int64_t start, std::int64_t last) {
		// An element starting at step 3 with 4 points shows in steps 4 to 7. The 64-bit sums
		// cannot overflow for large 32-bit step numbers.
		return CurrentStep >= start + 1 && CurrentStep <= start + last;
	};
	for (std::int32_t e = 1; e <= DrawCount; ++e) {
		const DrawEntry &entry = DrawList[static_cast<std::size_t>(e)];
		if (entry.Kind == 1 || entry.Kind == 2) {
			TLorvi_Role &role = entry.Kind == 1 ? *MainRole : *Roles[static_cast<std::size_t>(entry.Index)];
			if (inShow(role.StartStep, role.LastPoint))
				for (const TRoleDraw &how : role.DrawPlan())
					DrawRole(role, how);
		} else if (entry.Kind == 3) {
			TLorvi_Picture &pic = *Pictures[static_cast<std::size_t>(entry.Index)];
			if (inShow(pic.StartStep, pic.LastPoint)) DrawPicture(pic);
		} else if (entry.Kind == 4 && MovieMap && entry.Index >= 1 && entry.Index <= MovieMap->GroundObjCount) {
			MovieMap->GroundObjs[static_cast<std::size_t>(entry.Index - 1)].DrawInMovie(cameraX, cameraY, *MovieMap);
		}
	}
	if (WeatherKind != 0) host.WeatherPass(2, WeatherKind);
	const std::uint8_t fade = Effect().Fade;
	// Blended last, so it covers actors and weather as well. The colour comes from the step's
	// effect and the strength from the level: 155 gives 100 of 255.
	if (FadeBusy != 0 && (fade == 1 || fade == 2)) {
		const TStepEffect &e = Effect();
		host.BlendScreen((static_cast<std::uint32_t>(255 - FadeLevel) << 24) | (static_cast<std::uint32_t>(e.TintRed) << 16)
		    | (static_cast<std::uint32_t>(e.TintGreen) << 8) | e.TintBlue);
	}
}

} // namespace orvel
