// The texts over a character in the scene (characters subsystem): where the label stack
// sits above the feet (kind, NPC picture, vehicle seat, riding pet) and which of the name,
// title, guild, server and PVP lines show under the display options. On the battle field a
// fighter's label takes its offsets, the close-up's zoom and its side's colour.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "actors/ActorWorld.h"
#include "actors/Fivra_RidePet.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/RiderOffset.h"
#include "actors/SceneHost.h"
#include "actors/SceneLabels.h"
#include "actors/SceneRules.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "rules/MapNumberRules.h"

namespace orvel {

namespace {

// Works out where a character's texts stand and draws them. DrawLabels first leaves for characters
// that show nothing, then sets labelX and top in steps where a later rule may replace an earlier
// one, and finally draws its lines at fixed distances above top. The NPC heights come from a frame
// record that NpcLabelFrameOf or DisguiseLabelFrameOf fills and NpcLabelHeight or
// NpcLabelHeightByBytes turns into pixels. Smaller values are higher on the screen throughout.
constexpr TColor kCyan = 0xFFFF00;
constexpr TColor kYellow = 0x00FFFF;
constexpr TColor kWhite = 0xFFFFFF;
// The lowest byte is red and the highest blue: this one has red FF, green 94 and blue 15.
constexpr TColor kOrange = 0x1594FF;
constexpr TColor kViolet = 0xE741F7;
constexpr std::uint16_t kLastServer = 99;

bool IsFollowerKind(std::uint8_t kind) { return kind == 4 || kind == 24; }
// The Big5 name of the kind-7 battle figures that show no label (while GhostA is clear).
constexpr std::string_view kUnlabelledFigureName = "\xB6\xC2\xAB\xD2\xB4\xB5\xAD\x78";
bool LabelsIsPlayerKind(std::uint8_t kind) { return kind == KindLocalPlayer || kind == KindOtherPlayer; }

// Counts bytes, so a two-byte Big5 character counts as two in the widths below.
std::int32_t Len(const std::string &text) { return static_cast<std::int32_t>(text.size()); }

// The lift of a line on a sky map while both sides fly: (1 - scale / 100) x height x 1.5.
std::int32_t SkyLift(const THuman &c)
{
	// The result is added to y, so a figure drawn smaller gets its line lower: scale 50 and height
	// 100 give 75 pixels, scale 100 gives none.
	return static_cast<std::int32_t>(std::nearbyint((1.0 - c.DrawScaleX / 100.0) * c.FigureHeight * 1.5));
}

// Null when the id belongs neither to the local player nor to a known other player. A missing
// HumManage counts as not found.
const TBasePlayer *PlayerWithId(std::uint32_t id)
{
	if (Player != nullptr && Player->Id == id) return Player;
	const std::int32_t slot = HumManage != nullptr ? HumManage->IndexOfId(id) : 0;
	return slot != 0 ? Players.At(slot) : nullptr;
}

// Half to even, as the zoom's rounding.
std::int32_t LabelRoundEven(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

// The fighter's label top while the battle camera is zoomed in by z.
std::int32_t LabelZoomedTop(const THuman &c, std::int32_t top, double z, std::uint8_t npcByte56)
{
	// The divisor grows with the row, so a fighter lower on the screen has its label raised less
	// by this step. At row 400, with top 200 and z 0.5, 100 / 4 takes off 25 and leaves 175.
	const std::int32_t k = c.ScreenY <= 369 ? 3 : c.ScreenY <= 412 ? 4 : c.ScreenY <= 455 ? 7 : 10;
	top -= LabelRoundEven(top * z) / k;
	const bool player = c.Kind == 1 || c.Kind == 2 || c.Kind == 9;
	const bool plain = player || npcByte56 == 0;
	std::int32_t lift = 0;
	switch (k) {
	case 3:
		lift = plain ? LabelRoundEven(10 * z) : npcByte56 == 1 ? LabelRoundEven(40 * z) : 0;
		break;
	case 4:
		// Plain figures get no extra lift in this band; only an NPC whose byte is 1 does. NPCs
		// with a higher byte value get none in the other bands either.
		lift = !plain && npcByte56 == 1 ? LabelRoundEven(50 * z) : 0;
		break;
	case 7:
		lift = plain ? LabelRoundEven(20 * z) : npcByte56 == 1 ? LabelRoundEven(30 * z) : 0;
		break;
	default:
		lift = plain ? LabelRoundEven(20 * z) : npcByte56 == 1 ? LabelRoundEven(30 * z) : 0;
		if (player) lift += 10;
		break;
	}
	return top - lift - (c.InFightDraw != 0 ? 30 : 10);
}

bool IsPvpMap(std::uint16_t map)
{
	return map == 12064 || map == 10053 || IsMapGroup10129(map) || IsMapGroup10508(map);
}

// The win streak, the battle-royale wins and the PVP rank over a player's name.
void DrawWinCounters(const TBasePlayer &p, SceneHost &host, std::int32_t labelX, std::int32_t top, bool tags)
{
	const std::uint16_t map = Player->MapNo;
	const bool local = p.Kind == KindLocalPlayer;
	// Centres the text at 4 pixels a byte to each side. Empty text is dropped here, which lets
	// PvpRankLine return an empty line.
	const auto box = [&](const std::string &text, std::int32_t y) {
		if (!text.empty()) host.DrawTextBox(labelX - 4 * Len(text), y, 2, kWhite, text);
	};
	// Shows one less than the stored streak: 1 shows nothing and 3 shows 2 wins. The larger
	// distance leaves room for the guild line at top - 45.
	if (local && IsPvpMap(map) && p.WinStreak > 1)
		box(std::to_string(p.WinStreak - 1) + " " + " Win", top - (p.GuildName.empty() ? 42 : 62));
	if (local && IsBrMap(map) && p.RoyaleWins > 0) box(std::to_string(p.RoyaleWins) + " Win", top - 62);
	if (host.HidesPlayerLines(p) || IsBrMap(map) || p.PvpWins == 0) return;
	// In mode 2 another player's rank shows only under the pointer.
	if (host.PvpInfoMode() == 2 && p.Kind == KindOtherPlayer && p.PointerOver == 0) return;
	// The condition groups as guild or tags: either one means a line may stand at top - 45, so the
	// rank goes above it.
	box(PvpRankLine(p, map, local), top - (!p.GuildName.empty() || tags ? 62 : 42));
}

// A name in line form during a battle; on the plate maps a fighter's name sits white on its
// side's plate (the sides swap colours in a siege).
void DrawBattleName(
    SceneHost &host, std::int32_t x, std::int32_t y, TColor colour, const std::string &name, std::uint8_t side)
{
	// Sides other than 1, 2 and 4 keep a null plate and get the plain line in the caller's colour.
	const char *plate = nullptr;
	const bool siege = host.SiegeBattle();
	if (side == 1) plate = siege ? "Icon_TextbgRed" : "Icon_TextBgBlue";
	if (side == 2) plate = siege ? "Icon_TextBgBlue" : "Icon_TextbgRed";
	if (side == 4) plate = "Icon_TextBgGray";
	// The battle field's plain-labels flag is left out: nothing sets it.
	if (plate != nullptr && Player != nullptr && IsSpecialDrawMap(Player->MapNo)) {
		const std::int32_t pic = host.PicIndex(plate);
		// The plate begins 2 pixels left of the text and allows 6 a byte, so a name of 8 bytes
		// gets 52 pixels, 2 spare on either side.
		if (pic >= 0) host.DrawPicRectAlpha(pic, x - 2, y - 2, 200, TRect { 0, 0, 6 * Len(name) + 4, 15 });
		// Applies on these maps even when the plate picture is not found.
		colour = kWhite;
	}
	host.DrawTextLine(x, y, colour, name);
}

} // namespace

std::int32_t NpcLabelHeightByBytes(const NpcLabelFrame &f)
{
	// An unread frame gives height 0, which puts the label at the character's ScreenY.
	if (!f.Read) return 0;
	// With FrameTop 30, both bytes 0 give 76 and Byte93 of 1 gives 136. Other byte pairs stay at
	// 0, and a negative result is raised to 0.
	std::int32_t h = 0;
	if (f.Byte56 == 0 && f.Byte93 == 0)
		h = 128 - f.FrameTop - 22;
	else if (f.Byte56 == 0 && f.Byte93 == 1)
		h = 256 - f.FrameTop - 90;
	else if (f.Byte56 == 1)
		h = 2 * f.FrameHeight;
	return h > 0 ? h : 0;
}

std::int32_t NpcLabelHeight(const NpcLabelFrame &f)
{
	// Classes 4000 to 5999 use the 128 pixel rule whatever their bytes say.
	if (f.Read && f.ClassCode >= 4000 && f.ClassCode <= 5999) {
		const std::int32_t h = 128 - f.FrameTop - 22;
		return h > 0 ? h : 0;
	}
	return NpcLabelHeightByBytes(f);
}

NpcLabelFrame DisguiseLabelFrameOf(const THuman &c, std::uint8_t motion)
{
	NpcLabelFrame f;
	if (FNpc == nullptr || c.TransformNpcId == 0) return f;
	const rNpcRec &record = FNpc->GetNpcRecord(c.TransformNpcId);
	// The record's values are filled in before the picture is tried, so a caller may use them even
	// when Read stays false.
	f.ClassCode = record.ClassCode;
	f.Byte56 = record.Byte56;
	f.Byte93 = record.Byte93;
	const std::int32_t picture = record.PicWord;
	if (picture == 0) return f;
	Trole_show *set = RoleShowForPicNo(picture, "001");
	if (set == nullptr) set = FindSpriteSet("001");
	if (set == nullptr || !set->ReadFrame(picture, 0, motion)) return f;
	// ReadFrame leaves its result in the shared sprite set, so the values are copied out at once.
	f.FrameTop = set->FrameTop;
	f.FrameHeight = set->FrameHeight;
	f.Read = true;
	return f;
}

NpcLabelFrame NpcLabelFrameOf(const THuman &c)
{
	NpcLabelFrame f;
	const std::uint32_t npcNo = c.TransformNpcId != 0 ? c.TransformNpcId : c.Id;
	// The record number is 16 bits wide. A larger id would wrap in the cast below, 65536 to 0, and
	// fetch some other NPC's record.
	if (FNpc == nullptr || npcNo > 65535) return f;
	const rNpcRec &record = FNpc->GetNpcRecord(static_cast<std::uint16_t>(npcNo));
	f.ClassCode = record.ClassCode;
	f.Byte56 = record.Byte56;
	f.Byte93 = record.Byte93;
	std::int32_t picture = record.PicWord;
	Trole_show *set = nullptr;
	// The two class ranges use one common picture each in place of the record's own.
	if (f.ClassCode >= 4000 && f.ClassCode <= 4999) {
		picture = 4000;
		set = FindSpriteSet("004");
	} else if (f.ClassCode >= 5000 && f.ClassCode <= 5999) {
		picture = 5000;
		set = FindSpriteSet("005");
	} else {
		set = RoleShowForPicNo(picture, "001");
		if (set == nullptr) set = FindSpriteSet("001");
	}
	const bool player = c.Kind == KindLocalPlayer || c.Kind == KindOtherPlayer;
	// Players are measured in motion 0, so their label does not move with the animation; NPCs use
	// their current motion.
	if (set == nullptr || picture == 0 || !set->ReadFrame(picture, 0, player ? 0 : c.Motion)) return f;
	f.FrameTop = set->FrameTop;
	f.FrameHeight = set->FrameHeight;
	f.Read = true;
	return f;
}

std::int32_t NpcLabelCorrection(std::uint32_t npcNo)
{
	// The caller adds this to top, so -100 raises the label by 100 pixels.
	switch (npcNo) {
	case 20405:
	case 17713:
	case 20512:
		return -100;
	case 17765:
		return -80;
	case 20520:
		return -50;
	default:
		return 0;
	}
}

std::string ServerTagged(const std::string &name, std::uint16_t server, bool tags)
{
	if (!tags || server > kLastServer) return name;
	// Only the first two bytes of the server's name are used: server name East and name Abc give
	// [Ea]Abc.
	return "[" + Scene().ServerName(server).substr(0, 2) + "]" + name;
}

std::string PvpRankLine(const TBasePlayer &p, std::uint16_t map, bool local)
{
	const bool rank = p.PvpRank >= 1 && p.PvpRank <= 3;
	// Off the PVP maps the line holds the rank alone and is empty without a rank from 1 to 3. On
	// them the local player with rank 2 and 5 wins reads PVP Rank2, two spaces, 5 Win, while other
	// players' wins are left out.
	if (!IsPvpMap(map)) return rank ? "PVP Rank" + std::to_string(p.PvpRank) + " " : std::string {};
	std::string line;
	if (rank)
		line = (IsMapGroup10127(map) || IsMapGroup10507(map) ? "Interser" : "PVP Rank") + std::to_string(p.PvpRank)
		    + "  ";
	if (local) line += std::to_string(p.PvpWins) + " Win";
	return line;
}

void THuman::DrawLabels(std::int32_t DX, std::int32_t DY, std::uint8_t Side)
{
	if (Player == nullptr) return;
	SceneHost &host = Scene();
	const TPlayer &local = *Player;
	const ActorWorld &world = ActorsWorld();
	// This is the local player's state; the character being labelled has its own FightState.
	const bool inBattle = local.FightState != 0;
	const bool sky = world.IsSkyMap(false, true);
	// Asked only on a sky map, where the labels of fliers and walkers part.
	std::optional<bool> localFliesKept;
	const auto localFlies = [&] {
		// The answer is asked for once and kept for the rest of this call.
		if (!localFliesKept) localFliesKept = host.IsRobotOrFlying(local);
		return *localFliesKept;
	};

	if (FightState == 9 || host.HumInfoWindowShown() || host.StarSkyHidesLabels() || local.GuideBookOpen != 0) return;
	if (IsFollowerKind(Kind)) {
		if (MasterId == local.Id) {
			if (local.VehicleState == 2) return;
		} else if (const TBasePlayer *master = PlayerWithId(MasterId)) {
			if (master->VehicleState == 2) return;
			// On a sky map the followers of fliers are labelled for fliers and those of walkers
			// for walkers. The same split holds for other players below.
			if (sky && host.IsRobotOrFlying(*master) != localFlies()) return;
		}
	}
	if (Kind == KindOtherPlayer && sky && host.IsRobotOrFlying(*this) != localFlies()) return;

	std::int32_t labelX = ScreenX;
	std::int32_t top = 0;
	const std::uint32_t npcNo = TransformNpcId != 0 ? TransformNpcId : Id;
	// On the battle field the fighters' own rule below places the label.
	if (host.BattleFieldShown()) {
	} else if (LabelsIsPlayerKind(Kind)) {
		top = ScreenY - FigureHeight - RiderLift;
		if (TransformNpcId != 0)
			if (const NpcLabelFrame f = host.DisguiseFrame(*this, 0); f.Read) {
				// A disguised player is measured by the bytes alone, without the class rule that
				// NpcLabelHeight adds.
				std::int32_t h = NpcLabelHeightByBytes(f);
				// Castle guards and defenders stand taller than their pictures.
				if (f.Byte56 == 0 && f.Byte93 == 1
				    && (host.IsCityGuardNpc(TransformNpcId) || host.IsCastleDefenceNpc(TransformNpcId)))
					h = host.IsCastleGateNpc(TransformNpcId) ? 96 : 126;
				// A motion of its own (above the standing ones) has a frame of its own.
				if (Motion > 15)
					if (const std::int32_t moved = NpcLabelHeightByBytes(host.DisguiseFrame(*this, Motion)); moved > 0)
						h = moved;
				// Reached only if the frame was read; otherwise the figure height set above
				// stands.
				top = ScreenY - h - RiderLift;
			}
	} else {
		top = ScreenY - NpcLabelHeight(host.NpcFrame(*this)) - RiderLift + NpcLabelCorrection(npcNo);
		if (npcNo == 12066 && IsFollowerKind(Kind))
			if (const TBasePlayer *master = PlayerWithId(MasterId); master != nullptr && master->RobotForm != 0)
				top -= 30;
	}
	if (FightState == 5 || (FightState != 0 && TeamState == 2)) return;
	// The battle field's marked NPC of the same step is left out: nothing sets its flag.
	if (inBattle && Kind == 7 && GhostA == 0 && Name == kUnlabelledFigureName) return;
	// From here the position is replaced, not adjusted: a jump overrides this line, InFightDraw
	// overrides the jump, and a vehicle seat overrides both.
	if (!inBattle && local.MoveMode == 0) top = ScreenY - FigureHeight / 2 - 10 - RiderLift;
	if (Jumping != 0) top = JumpY - FigureHeight - RiderLift;
	if (host.SceneFiguresHidden()) return;
	if (InFightDraw != 0) top = ScreenY - FightOffsetY - FigureHeight - RiderLift;
	if (VehicleState == 2) {
		const TBasePlayer *self = PlayerWithId(Id);
		if (TeamPosition == 1) {
			// In the first position the seat is reckoned from the rider's own place, in positions
			// 2 to 4 from the driver's. Without the vehicle, or without a driver to reckon from,
			// no label is drawn.
			if (!Vehicle) return;
			const RiderPoint p = RiderOffset(BodyType, Motion, 1, RiddenVehicleKind(), ScreenX, ScreenY);
			labelX = p.X;
			top = p.Y - FigureHeight - RiderLift;
		} else if (TeamPosition >= 2 && TeamPosition <= 4) {
			const std::uint32_t leaderId = self != nullptr ? self->TeamLeaderId : 0;
			const TBasePlayer *driver = nullptr;
			if (Kind == KindLocalPlayer) {
				// The local player as passenger looks for the leader among the other players only,
				// while other riders may also find the local player as their driver.
				const std::int32_t slot = HumManage != nullptr ? HumManage->IndexOfId(leaderId) : 0;
				driver = slot != 0 ? Players.At(slot) : nullptr;
			} else {
				driver = PlayerWithId(leaderId);
			}
			if (driver == nullptr || !driver->Vehicle || !Vehicle) return;
			const RiderPoint p = RiderOffset(BodyType, Motion, 2, RiddenVehicleKind(), driver->ScreenX, driver->ScreenY);
			labelX = p.X;
			top = p.Y - FigureHeight - RiderLift;
		}
	}
	if (OnRidePet == 1 && RobotForm == 0 && !(host.IsRobotOrFlying(*this) && world.IsSkyMap(false, false))
	    && PictureFormB == 0 && !(GroundKind == 8 && VehicleState == 0))
		if (const TBasePlayer *rider = PlayerWithId(Id); rider != nullptr && rider->RidePet) {
			// This step adjusts the top found so far. A pet whose Byte93 is neither 0 nor 1 leaves
			// it alone, unless its class is 4000 to 5999.
			const NpcLabelFrame pet = host.NpcFrame(*rider->RidePet);
			if ((pet.ClassCode >= 4000 && pet.ClassCode <= 5999) || pet.Byte93 == 0)
				top = top - FigureLift + 30;
			else if (pet.Byte93 == 1)
				top = top - FigureLift + 98;
		}
	const bool fighter = host.BattleFieldShown() && FighterSlot != 0;
	if (fighter) {
		// Starts top afresh, so the vehicle and pet steps above lose their effect on it, while
		// labelX keeps the seat's value and gains DX.
		top = ScreenY - StandHeight - RiderLift - 10 - (InFightDraw != 0 ? FightOffsetY : 0);
		labelX += DX;
		top += DY + (SizeMode == 2 ? 40 : 0);
		if (!LabelsIsPlayerKind(Kind)) {
			if (Id == 20297 || Id == 20306) top += 150;
			if (Id == 20332) top += 30;
			if (Id == 20520) top += 80;
		}
		if (npcNo == 12066 && (Kind == 4 || Kind == 14 || Kind == 24) && IsBattleNpcForm(true)) top -= 20;
		if (const double z = host.BattleZoom(); z > 0) {
			// Comes after the offsets because the zoom takes its share from the finished top.
			top = LabelZoomedTop(*this, top, z, LabelsIsPlayerKind(Kind) ? 0 : host.NpcFrame(*this).Byte56);
			if (Side == 1) labelX += LabelRoundEven(30 * z);
		}
	}

	// From here on every way out ends with the developer's route view.
	struct RouteView {
		THuman &c;
		~RouteView()
		{
			if (ActorsWorld().RouteDebugShown()) c.DrawRouteDebug();
		}
	} routeView { *this };
	if ((NpcType == 6 || NpcType == 8 || NpcType == 9) && !inBattle) return;
	if ((GroundKind == 2 && TeamState == 2) || CountdownState == 2 || CountdownState == 4 || Shown == 0) return;

	const bool tags = host.ShowServerTags();
	// The cast is made only if the object was really created as a player; Kind alone would not
	// prove it.
	const auto *asPlayer = IsMadeAs(MadeBasePlayer) ? static_cast<const TBasePlayer *>(this) : nullptr;
	// The local player is never hidden from himself: this can be true for other players only.
	const bool hidden = Kind == KindOtherPlayer && (BattleRoyaleHidesPlayer(*this) || host.HidesPlayerLines(*this));
	// Both sides fly: lifted by the scale; neither: as off a sky map; else nothing.
	const auto skyLine = [&](bool skyMap, std::int32_t y, std::int32_t &out) {
		if (!skyMap) {
			out = y;
			return true;
		}
		// On a sky map a label at or above the screen's upper edge is dropped.
		if (top <= 0) return false;
		const bool flies = host.IsRobotOrFlying(*this);
		if (flies && localFlies())
			out = y + SkyLift(*this);
		else if (!flies && !localFlies())
			out = y;
		else
			return false;
		return true;
	};

	if (asPlayer != nullptr && LabelsIsPlayerKind(Kind) && (FightState == 0 || FightState == 4))
		DrawWinCounters(*asPlayer, host, labelX, top, tags);

	TColor colour = kCyan;
	if (IsMadeAs(MadeFollower))
		colour = static_cast<const TFollowNpc *>(this)->FollowerSide == 1 ? kCyan : kOrange;
	else if (Kind == KindMapNpc)
		colour = kWhite;
	else if (Kind == KindLocalPlayer || (Kind == KindOtherPlayer && inBattle))
		colour = kYellow;
	if (fighter && (Side == 1 || Side == 2 || Side == 4)) {
		const bool siege = host.SiegeBattle();
		// In a siege the sides swap: side 1 is cyan in an ordinary battle and orange in a siege,
		// side 2 the reverse. This matches the plates in DrawBattleName.
		colour = Side == 4 ? kWhite : (Side == 1) != siege ? kCyan : kOrange;
	}

	if (LabelsIsPlayerKind(Kind)) {
		if (IsOrdinaryId()) {
			const bool show = Kind == KindLocalPlayer || (host.HumInfo(6) && !hidden);
			std::int32_t y = 0;
			if (show && skyLine(Kind == KindOtherPlayer && sky, top - 10, y)) {
				// Untagged, the name is drawn as it stands, not copied each frame.
				const std::string tagged = tags ? ServerTagged(Name, ServerNumber, tags) : std::string {};
				const std::string &label = tags ? tagged : Name;
				if (inBattle)
					DrawBattleName(host, labelX - 3 * Len(label) + 2, y, colour, label, fighter ? Side : 0);
				else
					host.DrawTextBox(labelX - 4 * Len(label), y, 2, colour, label);
			}
		}
		const bool title = Kind == KindLocalPlayer ? host.HumInfo(4) : host.HumInfo(7) && !hidden;
		std::int32_t y = 0;
		if (title && !TitleText.empty()
		    && skyLine(Kind == KindOtherPlayer && world.IsSkyMap(false, false), top - 27, y))
			host.DrawTextBox(labelX - 4 * Len(TitleText), y, 2, kViolet, TitleText);
		// Set for players even when no title shows, so the anchor stays 53 above top.
		BubbleAnchorY = top - 53;
	} else {
		// Figures under 50 pixels tall get their name 15 pixels higher; the battle form below does
		// not use this.
		const std::int32_t base = FigureHeight < 50 ? top - 25 : top - 10;
		if (world.IsSkyMap(false, false)) {
			if (top > 0) host.DrawTextBox(labelX - 4 * Len(Name), base + SkyLift(*this), 2, colour, Name);
		} else if (inBattle) {
			DrawBattleName(host, labelX - 3 * Len(Name) + 2, top - 10, colour, Name, fighter ? Side : 0);
		} else {
			host.DrawTextBox(labelX - 4 * Len(Name), base, 2, colour, Name);
		}
	}

	if (LabelsIsPlayerKind(Kind)) {
		const bool option = Kind == KindLocalPlayer ? host.HumInfo(5) : host.HumInfo(8) && !hidden;
		if (option) {
			const std::string server = tags && ServerNumber <= kLastServer ? host.ServerName(ServerNumber) : std::string {};
			// With tags on, the server's name takes the guild's place on this line. A server
			// number above 99 gives an empty text, and nothing is drawn.
			const std::string &line = tags ? server : GuildName;
			if (!line.empty()) host.DrawTextBox(labelX - 4 * Len(line), top - 45, 2, kOrange, line);
		}
	}
}

} // namespace orvel
