// Speech balloons and stall titles (characters subsystem): a line said on the local
// channel floats over the player for five seconds in a frame that grows with the text,
// wrapped at 20 columns, with the chat expression codes shown as two-frame icons.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "actors/ActorWorld.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/RiderOffset.h"
#include "actors/SceneHost.h"
#include "actors/SceneLabels.h"
#include "actors/SceneRules.h"
#include "platform/Clock.h"
#include "platform/ElapsedTime.h"
#include "world/IdKinds.h"

namespace orvel {

namespace {

// Keeps one spoken line per player and draws it in a balloon, and also places the stall title and
// the guild emblem above the figure. Say stores the text and its start time; DrawBubble, run once
// per drawn frame, ends it, lays it out and paints it. The layout helpers use no shared state: one
// counts lines, one splits the text, one sizes the frame. They agree on 8 pixels to a byte and 20
// bytes to a line, so a change to either measure has to be made in all of them.
constexpr std::int64_t kBalloonMs = 5000;
constexpr std::size_t kBalloonBytes = 60;
constexpr int kBalloonColumns = 20;
constexpr std::int32_t kLineStep = 23;
constexpr std::string_view kBalloonPicture = "Bubble_Form";

// The position decides the icon: element i is code i + 1, and DrawBubble builds the picture name
// from that number. Moving an entry changes the face shown.
constexpr std::array<std::string_view, 30> kExpressionCodes
    = { "@|", ":$", ">|", "-\"", "XD", "TT", ":D", ":S", "==", "8D", "%#", "8(", ":)", "^T", ">@", ":(", ":!", "JL",
	      "8o", ":[", ":m", ":o", "|T", "\"_", "*:", "j-", ":P", "|E", "zZ", "@#" };

// A lead byte of the double-byte code page 950.
bool IsLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

// w and h are growth beyond the smallest frame, which is 110 wide (95 plus a right edge of 15).
// The bottom strip stays at y + 26 and the top rises by h, so a taller balloon grows upwards. With
// w 80 and h 46 the right edge starts at x + 175 and the top at y - 46.
void DrawFramePieces(SceneHost &host, std::int32_t pic, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
    std::int32_t tailX)
{
	host.DrawPicRect(pic, x, y - h, TRect { 0, 0, w + 95, 10 });
	host.DrawPicRect(pic, x + 95 + w, y - h, TRect { 309, 0, 324, 10 });
	host.DrawPicRect(pic, x + 95 + w, y + 26, TRect { 309, 158, 324, 168 });
	host.DrawPicRect(pic, x, y - h + 10, TRect { 0, 10, 15, h + 26 });
	host.DrawPicRect(pic, x + 15, y - h + 10, TRect { 15, 10, w + 95, h + 26 });
	host.DrawPicRect(pic, x + 95 + w, y - h + 10, TRect { 309, 10, 324, h + 26 });
	host.DrawPicRect(pic, x, y + 26, TRect { 0, 158, std::min(w + 95, 188), 168 });
	// The picture's bottom row carries the tail from column 188 on.
	if (w + 95 > 188) host.DrawPicRect(pic, x + 188, y + 26, TRect { 1, 158, w - 92, 168 });
	// Drawn last, because the tail overlaps the final three rows of the bottom strip (y + 33 to y
	// + 36).
	host.DrawPicRect(pic, tailX, y + 33, TRect { 188, 168, 233, 185 });
}

} // namespace

// The comparison is byte for byte, so case matters. ":D" stands at index 6 and gives 7; counting
// from 1 leaves 0 free for no code.
int ExpressionCodeAt(std::string_view text)
{
	if (text.size() < 2) return 0;
	for (std::size_t i = 0; i < kExpressionCodes.size(); ++i)
		if (text.substr(0, 2) == kExpressionCodes[i]) return static_cast<int>(i) + 1;
	return 0;
}

std::size_t BalloonLineCount(std::size_t length)
{
	// Empty text also counts as one line, so callers can subtract 1 from the result without
	// wrapping.
	if (8 * length <= 160) return 1;
	return length / kBalloonColumns + (length % kBalloonColumns != 0 ? 1 : 0);
}

// Each new line starts in column 1, where any character is accepted, so every pass consumes at
// least one byte and the loop ends. It stops at the line count even if bytes remain.
std::vector<BalloonLine> LayOutBalloon(std::string_view text)
{
	std::vector<BalloonLine> lines;
	const std::size_t count = BalloonLineCount(text.size());
	const std::size_t reach = std::min(text.size(), kBalloonBytes);
	std::size_t p = 0; // 0-based byte position
	while (lines.size() < count && p < reach) {
		BalloonLine line;
		int c = 1;
		while (p < reach && c <= kBalloonColumns) {
			const auto b = static_cast<unsigned char>(text[p]);
			if (IsLeadByte(b)) {
				// The character would need column 21. p is not advanced, so the next line begins
				// with this same character.
				if (c % kBalloonColumns == 0) break;
				// substr shortens itself at the end of the text, so a lead byte standing last adds
				// one byte only. p then passes reach and both loops end.
				line.Text += text.substr(p, 2);
				p += 2;
				c += 2;
			} else if (const int code = ExpressionCodeAt(text.substr(p, 2))) {
				// The pair may start on the last byte shown and end past it.
				line.Icons.push_back({ code, c });
				line.Text += "  ";
				p += 2;
				c += 2;
			} else {
				line.Text += static_cast<char>(b);
				p += 1;
				c += 1;
			}
		}
		lines.push_back(std::move(line));
	}
	return lines;
}

// All positions hang on c, the middle of the balloon. 5 bytes keep the smallest frame at c - 55;
// 15 bytes give text at c - 60, frame at c - 75 and Width 40; 45 bytes on 3 lines give c - 80, c -
// 95, Width 80 and Height 46.
BalloonGeometry BalloonFrame(
    std::size_t lines, std::size_t length, std::int32_t screenX, std::int32_t frameWidth, std::int32_t anchorY)
{
	BalloonGeometry g;
	const std::size_t wide = 8 * length;
	const auto w = static_cast<std::int32_t>(std::min<std::size_t>(wide, 160));
	const std::int32_t c = screenX - frameWidth / 2 + 15;
	g.BoxX = c - w / 2;
	g.FrameLeft = c - 55;
	g.FrameTop = anchorY - 10;
	if (wide > 80 && wide <= 160) {
		g.FrameLeft = g.BoxX - 15;
		g.Width = static_cast<std::uint16_t>(wide - 80);
	} else if (wide > 160) {
		g.Width = 80;
		g.FrameLeft = g.BoxX - 15;
		// The floor of 1 keeps the unsigned subtraction from wrapping when lines is 0.
		g.Height = static_cast<std::uint16_t>((std::max<std::size_t>(lines, 1) - 1) * kLineStep);
	}
	return g;
}

void TBasePlayer::Say(std::string_view Text, std::uint16_t Colour)
{
	// Cleared before the tests, so a refused line still removes the balloon that was showing.
	BubbleText.clear();
	BubbleColour = Colour;
	if (FightState == 0 && !Scene().IsTextClean(Text)) return;
	if (Player != nullptr && Player->GuideBookOpen != 0) return;
	BubbleText = Text;
	BubbleTime = platform::Now();
}

void TBasePlayer::DrawBubble()
{
	if (BubbleText.empty()) {
		// Written only when it changes: a crowd's lines stay clean, not written back each frame.
		if (BubbleTime != 0) BubbleTime = 0;
		return;
	}
	if (Player != nullptr && Player->GuideBookOpen != 0) {
		BubbleText.clear();
		BubbleTime = 0;
		return;
	}
	SceneHost &host = Scene();
	// Hidden frames still count towards the five seconds.
	if (Player != nullptr && ActorsWorld().IsSkyMap(false, true)
	    && host.IsRobotOrFlying(*this) != host.IsRobotOrFlying(*Player))
		return;
	if (Kind == KindOtherPlayer) {
		const std::uint8_t kind = IdKindOf(static_cast<std::int32_t>(Id));
		if (kind == IdKindGm105 || kind == IdKindGm106) return;
		if (FightState != 0 && TeamState == 2) return;
	}
	const std::int32_t pic = host.PicIndex(kBalloonPicture);
	// Reset before the time test, so a balloon that ends in this frame leaves no old size behind.
	BubbleWidth = 0;
	BubbleHeight = 0;
	BubbleBoxX = 0;
	if (IsTimeElapsedMs(kBalloonMs, BubbleTime)) {
		BubbleTime = 0;
		BubbleText.clear();
		return;
	}
	// The icons change picture every seventh drawn frame; BubbleBlink selects the upper or lower
	// 16 rows of the icon.
	if (++BubbleTick % 7 == 0) {
		BubbleTick = 0;
		BubbleBlink = BubbleBlink == 0 ? 1 : 0;
	}
	// The frame's lines come from the length alone; only the first 60 bytes are laid out,
	// the lines they do not reach stay empty.
	const std::vector<BalloonLine> lines = LayOutBalloon(BubbleText);
	const std::size_t lineCount = BalloonLineCount(BubbleText.size());
	const std::int32_t frameWidth = host.FrameWidth(*this);
	const BalloonGeometry g = BalloonFrame(lineCount, BubbleText.size(), ScreenX, frameWidth, BubbleAnchorY);
	BubbleBoxX = g.BoxX;
	BubbleWidth = g.Width;
	BubbleHeight = g.Height;
	// Without the frame picture the text and icons are still drawn.
	if (pic >= 0)
		DrawFramePieces(host, pic, g.FrameLeft, g.FrameTop, BubbleWidth, BubbleHeight, ScreenX - frameWidth / 2 + 10);
	for (std::size_t i = 0; i < lines.size(); ++i) {
		const BalloonLine &line = lines[i];
		// The frame's last line stands at BubbleAnchorY and earlier ones 23 pixels higher each: of
		// three lines the first is at anchor - 46. lines never holds more than lineCount entries,
		// so the unsigned subtraction cannot wrap.
		const std::int32_t y = BubbleAnchorY - static_cast<std::int32_t>(lineCount - 1 - i) * kLineStep;
		for (const BalloonIcon &icon : line.Icons)
			if (const std::int32_t face = host.PicIndex("icon_expre_" + std::to_string(icon.Code)); face >= 0)
				host.DrawPicRect(
				    face, g.BoxX + 8 * (icon.Column - 1), y, TRect { 0, 16 * BubbleBlink, 16, 16 * BubbleBlink + 16 });
		host.DrawTextBox(g.BoxX, y, 0, BubbleColour, line.Text);
	}
}

void TBasePlayer::DrawStallTitle()
{
	SceneHost &host = Scene();
	if (host.HumInfoWindowShown() || (Player != nullptr && Player->GuideBookOpen != 0)) return;
	if (ItemStallOpen == 0 && PetStallOpen == 0 && UtensilStallOpen == 0) return;
	if (StallSign == 0) return;
	host.DrawStallSign(*this, ScreenX - 60, ScreenY - FigureHeight - 30);
	const auto length = static_cast<std::int32_t>(StallTitle.size());
	// Half of 8 pixels per byte centres the title: 10 bytes start 40 pixels left of ScreenX.
	host.DrawTextBox(ScreenX - 4 * length, ScreenY - FigureHeight - 28, 0, 0xFF0000, StallTitle);
}

// Steps 1 and 2: who shows an emblem at all; 3: the seat, pet and disguise offsets; 4: the
// who-shows setting; 5: the picture beside the guild name.
void TBasePlayer::DrawGuildEmblem()
{
	if (Player == nullptr) return;
	SceneHost &host = Scene();
	const TPlayer &local = *Player;
	const ActorWorld &world = ActorsWorld();
	if (Kind == KindLocalPlayer && !host.HumInfo(5)) return;
	if (Kind == KindOtherPlayer) {
		if (!host.HumInfo(8) || BattleRoyaleHidesPlayer(*this) || host.HidesPlayerLines(*this)) return;
		if (world.IsSkyMap(false, true) && host.IsRobotOrFlying(local) != host.IsRobotOrFlying(*this)) return;
		if ((local.MapNo == 10065 || local.MapNo == 10066 || local.MapNo == 10068) && FightState == 5) return;
	}
	if (Kind != KindLocalPlayer && Kind != KindOtherPlayer) return;
	if (GuildIndex == -1 || !host.GuildEmblemsOn() || world.IsActionLocked()) return;
	if ((GroundKind == 2 && TeamState == 2) || PartnersSuppressed != 0 || (TeamState == 2 && FightState != 0)) return;

	std::int32_t dx = 0, dy = 0;
	if (VehicleState == 2 && TeamPosition == 1) {
		// With an origin of 0, 0 the result is already an offset from the figure.
		const RiderPoint p = RiderOffset(BodyType, Motion, 1, RiddenVehicleKind(), 0, 0);
		dx = p.X;
		dy = p.Y - RiderLift;
	} else if (VehicleState == 2 && TeamPosition >= 2 && TeamPosition <= 4) {
		// The driver is the team leader: the local player when it leads, else the player of that id.
		const std::uint32_t leader = this == Player ? local.TeamLeaderId : TeamLeaderId;
		const TBasePlayer *driver = nullptr;
		if (this != Player && leader == local.Id) {
			driver = Player;
		} else if (const std::int32_t slot = HumManage != nullptr ? HumManage->IndexOfId(leader) : 0; slot != 0) {
			driver = Players.At(slot);
		}
		if (driver != nullptr) {
			// Here the origin is the driver's screen point, so the result is a screen point too,
			// and the passenger's own position is taken off to get an offset. With no driver found
			// the offsets stay 0.
			const RiderPoint p = RiderOffset(BodyType, Motion, 2, RiddenVehicleKind(), driver->ScreenX, driver->ScreenY);
			dx = p.X - ScreenX;
			dy = p.Y - ScreenY - RiderLift;
		}
	} else if (OnRidePet != 0 && VehicleState != 2 && RobotForm == 0 && RidePet
	    && !(world.IsSkyMap(false, false) && host.IsRobotOrFlying(*this)) && SeatedPetByte == 0
	    && !(GroundKind == 8 && VehicleState == 0)) {
		const NpcLabelFrame pet = host.NpcFrame(*RidePet);
		if (pet.Byte93 == 1) dy = 68 - FigureLift;
		if (pet.Byte93 == 0) dy = 30 - FigureLift;
	} else if (TransformNpcId != 0) {
		// FigureHeight cancels out in the y below, leaving the emblem at the height of the
		// disguise's label.
		if (const NpcLabelFrame f = host.NpcFrame(*this); f.Read) dy = FigureHeight - NpcLabelHeight(f);
	}

	if (Kind != KindLocalPlayer && AlwaysShown == 0) {
		const std::uint8_t who = host.PlayerInfoMode();
		// Mode 1 shows everyone, 4 the local player's team, 5 team leaders only; any other value
		// shows nobody here.
		const bool shows = who == 1 || (who == 4 && local.TeamLeaderId != 0 && TeamLeaderId == local.TeamLeaderId)
		    || (who == 5 && TeamLeaderId != 0 && Id == TeamLeaderId);
		if (!shows) return;
	}
	if (!host.HasGuildEmblem(GuildIndex)) return;
	// Half the name's width and 25 pixels more: a 10-byte name puts the emblem 65 pixels left.
	const std::int32_t x = ScreenX + dx - static_cast<std::int32_t>(GuildName.size()) * 4 - 25;
	const std::int32_t y = ScreenY - FigureHeight + dy - 17 - (local.MoveMode != 0 ? 38 : 0);
	host.DrawGuildEmblemAt(GuildIndex, x, y);
}

} // namespace orvel
