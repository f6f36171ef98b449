// The shooting galleries' common frame and the hunting game.
#include "minigames/Cirva_Hunter.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"

namespace orvel {

namespace {

// Runs a gallery of targets shot with the mouse and, on top of it, a hunting game whose animals
// wander and then charge the player. Process keeps the time and handles deaths, new courses,
// removals and arrivals of targets; Draw also moves the animals, takes lives and notes in Pointed
// which figures a click will strike. The two work together through the Arrived and Charging flags
// of the slots, which count from 1, so both have to run each frame. RegisterGalleryRow ties the
// buttons, mouse and frame hooks to the object.
constexpr std::string_view kGalleryStart = "Fivra_GameStartForm";
constexpr std::string_view kGalleryExplain = "Fivra_GameExplain";
constexpr std::uint8_t kRightButton = 1;

std::int32_t GalleryRound(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

// Stops at the target and never passes it: 395 moved by 10 toward 400 gives 400.
void AxisToward(std::int32_t &v, std::int32_t target, std::int32_t step)
{
	if (v < target)
		v = std::min(v + step, target);
	else if (v > target)
		v = std::max(v - step, target);
}

struct HunterKind {
	std::uint32_t npc;
	double speed;
	std::int32_t hp;
};
// A row's index becomes the target's Kind and its place in Tallies. An npc that kKindDraw can
// yield needs a row here, or Place finds no speed or hit points for it.
constexpr std::array<HunterKind, 6> kHunterKinds { { { 17114, 0.10, 50 }, { 17174, 0.12, 50 }, { 17186, 0.18, 50 },
	{ 17036, 0.14, 50 }, { 17064, 0.22, 50 }, { 17199, 0.20, 250 } } };

} // namespace

namespace gallery {

// Facings run from 0 (up) through 2 (left), 4 (down) and 6 (right), with the diagonals odd. From
// (400,300) to (100,400) the ratio is 100/300, between 0.25 and 2, so the result is the diagonal
// 3, down and left. The 0.001 keeps a straight vertical course from dividing by zero.
std::uint8_t FacingToward(std::int32_t x, std::int32_t y, std::int32_t tx, std::int32_t ty, std::uint8_t current)
{
	const double dx = tx - x, dy = ty - y;
	if (dx == 0 && dy == 0) return current;
	const double ratio = std::abs(dy) / (std::abs(dx) + 0.001);
	if (ratio >= 2) return dy < 0 ? 0 : 4;
	if (ratio < 0.25) return dx < 0 ? 2 : 6;
	if (dx < 0) return dy < 0 ? 1 : 3;
	return dy < 0 ? 7 : 5;
}

// A target of (0,0) counts as no target. The clock moves on only when a step is taken, so a role
// that has stood still needs MoveClock set before it sets off. Landing gives Jumped; AtTarget
// follows on the next call.
MoveResult StepToTarget(TRole &r, double now)
{
	if ((r.TargetX == 0 && r.TargetY == 0) || (r.TargetX == r.X && r.TargetY == r.Y)) return MoveResult::AtTarget;
	const double elapsed = now - r.MoveClock;
	r.MoveClock = now;
	const std::int32_t step = GalleryRound(elapsed * r.Speed);
	const std::int32_t dx = std::abs(r.TargetX - r.X), dy = std::abs(r.TargetY - r.Y);
	if (step > dx && step > dy) {
		r.X = r.TargetX;
		r.Y = r.TargetY;
		return MoveResult::Jumped;
	}
	const bool xLarger = dx >= dy;
	const double larger = xLarger ? dx : dy, smaller = xLarger ? dy : dx;
	// The shorter axis gets its share of the step so that both end together: with 100 and 50 to go
	// and a step of 10, it moves 5. The 0.001 terms guard a shorter distance of zero.
	const std::int32_t minor = std::min(step, GalleryRound(step / (0.001 + larger / (0.001 + smaller))));
	AxisToward(r.X, r.TargetX, xLarger ? step : minor);
	AxisToward(r.Y, r.TargetY, xLarger ? minor : step);
	return MoveResult::Stepped;
}

void StepHitFlash(SportHost &host, std::int32_t pic, std::int32_t &frame, bool &shown, std::int32_t x, std::int32_t y)
{
	if (!shown) return;
	// The count goes up before drawing, so frames 1 to 4 are shown and the fifth call ends the
	// flash. Frame 3 takes rows 200 to 300 of the strip.
	if (++frame >= 5) {
		shown = false;
		frame = 0;
		return;
	}
	host.DrawPicPartAdd(pic, x, y, { 0, 100 * (frame - 1), 100, 100 * frame }, 25);
}

} // namespace gallery

// SportHostOf must already have a host, since the reference is bound here for the object's whole
// life.
TShootingGallery::TShootingGallery(std::uint8_t game, std::size_t kinds, std::int32_t endDelay)
    : Tallies(kinds, 0)
    , EndDelay(endDelay)
    , host_(*SportHostOf())
    , game_(game)
{
	host_.PrepareExplainWindow(game);
	HeartPic = SportFindArchivePic(host_, "icon_heart");
	SightPic = SportFindArchivePic(host_, "sight");
	ScoreLabelPic = SportFindArchivePic(host_, "MiniGame_Score_1");
	TimeLabelPic = SportFindArchivePic(host_, "MiniGame_Time_1");
	LifeLabelPic = SportFindArchivePic(host_, "MiniGame_Life_1");
	BarPic = SportFindArchivePic(host_, "Color_R");
	DigitPic = SportFindArchivePic(host_, "Num_White5_1");
	SportStopMusicAfterPause(host_);
}

TShootingGallery::~TShootingGallery()
{
	SportHost *host = SportHostOf();
	host->SetCursorKind(0);
	host->HideWindow(kGalleryExplain);
}

void TShootingGallery::Start()
{
	// The callback captures nothing and asks for the host when it runs, so it does not depend on
	// this game still existing.
	host_.After(kSportPauseMs, [] {
		SportHostOf()->PlayMusic(kSportMusic);
	});
	RoleCount = 1;
	Place(1, false);
}

void TShootingGallery::Quit()
{
	// The give-up goes out even after the end's result; the game runs on until the server
	// ends it, and an end reached meanwhile still sends its own result once.
	Ending = false;
	SportResultAfterPause(host_, 0, { std::string(kGalleryStart) });
}

// Process calls this once for each attacker in place, so two attackers shake the view twice as
// fast. The offsets show only while Alarm is set.
void TShootingGallery::ShakeStep()
{
	static constexpr std::array<std::array<std::int32_t, 2>, 7> kShake { { { 15, -15 }, { -15, 15 }, { 15, 6 },
		{ -15, -15 }, { 0, 0 }, { 15, 15 }, { 0, -6 } } };
	ShakeX = kShake[ShakePhase][0];
	ShakeY = kShake[ShakePhase][1];
	ShakePhase = static_cast<std::uint8_t>(ShakePhase >= 6 ? 0 : ShakePhase + 1);
}

void TShootingGallery::Process()
{
	for (std::int32_t i = 1; i <= RoleCount; ++i)
		if (const auto &r = Roles[static_cast<std::size_t>(i)]; r && r->Arrived && r->Charging) ShakeStep();
	if (!Started || ResultSent) return;
	if (Lives < 1 || TimeLeft < 1) Ending = true;
	// The delay counts frames, leaving the final words on screen: with 100, the result goes out on
	// the hundredth call after the end is reached.
	if (Ending && --EndDelay < 1) {
		Ending = false;
		// Once: the game then waits for the server's end.
		ResultSent = true;
		// Time run out gives 1 even if the last life goes during the delay. Lives lost first give
		// 0, because the time stands still while Ending.
		if (SportManage != nullptr) SportManage->SendResult(TimeLeft < 1 ? 1 : 0);
		return;
	}
	++FrameCount;
	UpdateRoles();
	if (FrameCount % 50 == 0 && !Ending) --TimeLeft;
}

void TShootingGallery::UpdateRoles()
{
	if (Ending) return;
	for (std::int32_t i = 1; i <= RoleCount; ++i) {
		gallery::TRole *r = Roles[static_cast<std::size_t>(i)].get();
		// The Dead check makes Fell run once per target, so each kill is tallied once.
		if (r != nullptr && !r->Dead && r->Hp < 1) Fell(static_cast<std::size_t>(i));
	}
	for (std::int32_t i = 1; i <= RoleCount; ++i) {
		gallery::TRole *r = Roles[static_cast<std::size_t>(i)].get();
		if (r == nullptr || !(r->Arrived || FrameCount % 150 == 0 || r->Y < 125)) continue;
		// Wander counts the courses left before a charge. From 10, nine decisions give wander
		// targets and the tenth starts the charge. A charging role is not counted down, so the
		// check every 150 frames leaves its course alone.
		if (!r->Charging) --r->Wander;
		if (r->Wander == 0) {
			r->Charging = true;
			ChargeTarget(*r);
			r->Arrived = false;
			// Without this the time spent standing would count as movement and the role would leap
			// ahead.
			r->MoveClock = host_.Now();
			r->Wander = 10;
			Alarm = true;
		} else if (!r->Charging) {
			WanderTarget(*r);
			r->Arrived = false;
			r->MoveClock = host_.Now();
		}
	}
	if (FrameCount % RemovalPeriod() == 0)
		for (std::int32_t i = 1; i <= RoleCount; ++i) {
			auto &r = Roles[static_cast<std::size_t>(i)];
			// Fell sets Removal to 3, so a body goes on the third pass after the kill.
			if (!r || !r->Dead || --r->Removal > 0) continue;
			r.reset();
			host_.ForgetFigure(i);
		}
	// RoleCount does not drop when a body is removed and empty slots are not filled again, so 50
	// limits the targets of a whole game, not those alive at once.
	if (FrameCount % SpawnPeriod() == 0 && RoleCount < 50) {
		++RoleCount;
		Place(static_cast<std::size_t>(RoleCount), true);
	}
}

void TShootingGallery::GameMouseDown(std::uint8_t Button, std::uint8_t, std::int32_t X, std::int32_t Y)
{
	if (!Started || Ending || Button == kRightButton) return;
	SportSoundAfterPause(host_, "sound\\SEB0057.wav");
	SightX = ShotX = X;
	SightY = ShotY = Y;
	StartShot();
	// Pointed comes from the last draw, so overlapping figures can all be struck by one shot. At
	// 50 a hit, a target of 250 takes five.
	for (std::int32_t i = 1; i <= RoleCount; ++i)
		if (auto &r = Roles[static_cast<std::size_t>(i)]; r && r->Pointed) r->Hp -= 50;
}

void TShootingGallery::GameMouseMove(std::uint8_t, std::int32_t X, std::int32_t Y)
{
	SightX = X;
	SightY = Y;
}

SportFigure TShootingGallery::FigureOf(const gallery::TRole &r, std::int32_t ox, std::int32_t oy) const
{
	SportFigure f;
	f.Npc = f.CharacterId = r.Npc;
	f.X = r.X + ox;
	f.Y = r.Y + oy;
	// The map position leaves out the shake that X and Y carry.
	f.MapX = r.X;
	f.MapY = r.Y;
	f.Motion = r.Motion;
	f.Scale = r.Zoom;
	return f;
}

void TShootingGallery::DrawBarAndFigure(std::size_t slot, std::int32_t ox, std::int32_t oy)
{
	gallery::TRole &r = *Roles[slot];
	const int figureSlot = static_cast<int>(slot);
	const SportFigure look = FigureOf(r, ox, oy);
	const std::int32_t frameHeight = host_.FigureFrameSize(figureSlot, look).Height;
	const std::int32_t full = host_.PicWidth(BarPic) - 80;
	// The bar shrinks toward its middle: with a full length of 100, 150 of 250 hit points give 60
	// pixels, starting 30 left of the figure. Hits past zero draw an empty bar.
	const std::int32_t length = r.FullHp > 0 ? std::max(0, r.Hp) * full / r.FullHp : 0;
	host_.DrawPicRect(BarPic, r.X - length / 2 + ox, r.Y - frameHeight - 30 + oy, { 0, 0, length, 5 }, true);
	r.Pointed = host_.DrawFigure(figureSlot, look);
}

// Steps once in ten frames by the FrameCount that Process advances, so it expects one draw per
// update. The life goes on the first step, at 5, and the fifth step ends the attack and sends the
// role wandering again.
void TShootingGallery::AttackTick(gallery::TRole &r, std::uint8_t restZoom)
{
	if (FrameCount % 10 != 0) return;
	if (r.Attack == 5) {
		--Lives;
		SportBodySound(host_, kSportHurtSounds);
	}
	if (--r.Attack > 0) return;
	r.Zoom = restZoom;
	r.Charging = false;
	r.Attack = 5;
	r.Wander = 10;
	Alarm = false;
}

void TShootingGallery::Draw()
{
	const std::int32_t ox = Alarm ? ShakeX : 0, oy = Alarm ? ShakeY : 0;
	// Worked out afresh from the tallies, so it cannot drift: three kills of one kind and one of
	// another give 20.
	Score = 0;
	for (std::int32_t t : Tallies)
		Score += 5 * t;
	DrawStage(ox, oy);
	for (std::int32_t i = 1; i <= Lives; ++i)
		host_.StretchPic(HeartPic, { 50 + 40 * i, 25, 80 + 40 * i, 50 });
	host_.DrawPic(ScoreLabelPic, 630, 25);
	host_.DrawPic(TimeLabelPic, 345, 25);
	host_.DrawPic(LifeLabelPic, 15, 25);
	SportDrawDigitStrip(host_, DigitPic, 730, 25, Score);
	SportDrawDigitStrip(host_, DigitPic, 445, 25, std::max(0, TimeLeft));
	if (Started && !host_.WindowVisible(kGalleryExplain)) host_.ShowWindow(kGalleryExplain);
	for (std::int32_t i = 1; i <= RoleCount; ++i)
		if (Roles[static_cast<std::size_t>(i)]) DrawRole(static_cast<std::size_t>(i), ox, oy);
	host_.DrawPic(SightPic, SightX - 14, SightY - 14);
	DrawShot(ox, oy);
	if (TimeLeft < 1) host_.DrawBigWord(400, 200, "You Win", 65);
	if (Lives < 1) host_.DrawBigWord(400, 200, "You Lose", 65);
}

// 17186 stands twice, so it comes up two times in seven and the others once.
const std::array<std::uint32_t, 7> TSport_Hunter::kKindDraw { 17114, 17174, 17186, 17186, 17036, 17064, 17199 };

TSport_Hunter::TSport_Hunter()
    : TShootingGallery(kGame, kHunterKinds.size(), 100)
{
	BackgroundPic = SportFindJpgPic(host_, "59092");
	BackPic = SportFindArchivePic(host_, "59091");
	FrontPic = SportFindArchivePic(host_, "59093");
	ShotPic = SportFindArchivePic(host_, "S10151");
	AttackPic = SportFindPicOrFile(host_, "animAtt");
	if (AttackPic == -1) AttackPic = SportFindArchivePic(host_, "animAtt");
}

void TSport_Hunter::WanderTarget(gallery::TRole &r)
{
	r.TargetX = host_.Random(800);
	// Y is at least 125, so a drawn target is never the (0,0) that StepToTarget takes for none.
	r.TargetY = r.Npc == 17064 ? 125 + host_.Random(475) : 300 + host_.Random(300);
}

// Every charge heads for this one point; arriving there with Charging set starts the attack in
// DrawRole.
void TSport_Hunter::ChargeTarget(gallery::TRole &r)
{
	r.TargetX = 400;
	r.TargetY = 560;
}

void TSport_Hunter::Place(std::size_t slot, bool)
{
	auto r = std::make_unique<gallery::TRole>();
	const std::uint32_t npc = kKindDraw[static_cast<std::size_t>(host_.Random(7))];
	for (std::size_t k = 0; k < kHunterKinds.size(); ++k)
		if (kHunterKinds[k].npc == npc) {
			r->Kind = static_cast<std::int32_t>(k);
			r->Speed = kHunterKinds[k].speed;
			r->FullHp = r->Hp = kHunterKinds[k].hp;
		}
	r->Npc = npc;
	r->X = host_.Random(800);
	r->Y = 300 + host_.Random(300);
	r->Motion = 8;
	r->MoveClock = host_.Now();
	WanderTarget(*r);
	// The slot number is also the host's figure number, so the host must drop what it held there
	// before the new role is drawn.
	host_.ForgetFigure(static_cast<int>(slot));
	Roles[slot] = std::move(r);
}

void TSport_Hunter::Fell(std::size_t slot)
{
	gallery::TRole &r = *Roles[slot];
	r.Dead = true;
	r.Removal = 3;
	// Facings 0 to 3 fall with motion 26 and 4 to 7 with 27: a motion of 13 is facing 5, so 27.
	r.Motion = static_cast<std::uint8_t>(26 + (r.Motion % 8 >= 4 ? 1 : 0));
	++Tallies[static_cast<std::size_t>(r.Kind)];
}

void TSport_Hunter::MoveToTarget(gallery::TRole &r)
{
	if (gallery::StepToTarget(r, host_.Now()) == gallery::MoveResult::AtTarget) {
		// Motions 8 to 15 are the standing poses of the eight facings: 3 becomes 11, and a second
		// pass leaves it 11.
		r.Motion = static_cast<std::uint8_t>(8 + r.Motion % 8);
		r.Arrived = true;
		return;
	}
	// The line the animals keep to, but for the one kind (17035..17037) that comes closer.
	if (r.Y <= 300 && !(r.Npc >= 17035 && r.Npc <= 17037)) {
		r.Y = 300;
		// The target is pinned as well, or the next step would head above the line again.
		r.TargetY = 300;
		r.Arrived = true;
	}
}

void TSport_Hunter::MoveRole(std::size_t slot)
{
	gallery::TRole &r = *Roles[slot];
	// Faces the target before the step, while there is still a distance to judge by; at the target
	// the old facing is kept.
	r.Motion = gallery::FacingToward(r.X, r.Y, r.TargetX, r.TargetY, static_cast<std::uint8_t>(r.Motion % 8));
	MoveToTarget(r);
}

void TSport_Hunter::DrawStage(std::int32_t ox, std::int32_t oy)
{
	// The left and top edges lie 50 and 150 pixels off the view, so a shake of at most 15 does not
	// bare them.
	if (BackgroundPic != -1) host_.DrawJpgPic(BackgroundPic, -50 + ox, -150 + oy);
	if (BackPic != -1) host_.DrawPic(BackPic, -50 + ox, -150 + oy);
	if (FrontPic != -1) host_.DrawPic(FrontPic, -50 + ox, 230 + oy);
}

void TSport_Hunter::DrawRole(std::size_t slot, std::int32_t ox, std::int32_t oy)
{
	gallery::TRole &r = *Roles[slot];
	if (!r.Dead && !Ending) MoveRole(slot);
	DrawBarAndFigure(slot, ox, oy);
	if (!r.Arrived || !r.Charging) return;
	host_.DrawPic(AttackPic, 300, 300);
	// The figure is already drawn, so the larger zoom shows from the next frame on.
	r.Zoom = 20;
	if (!r.Dead) r.Motion = 4;
	AttackTick(r, 10);
}

// ShotFrame is left as it is, so a shot fired during a flash carries that flash on at the new
// place.
void TSport_Hunter::StartShot() { ShotShown = true; }

void TSport_Hunter::DrawShot(std::int32_t ox, std::int32_t oy)
{
	// Centred across the shot, and raised by a tenth of the strip's height: 50 pixels, half a
	// frame, for a strip 500 high.
	gallery::StepHitFlash(host_, ShotPic, ShotFrame, ShotShown, ShotX - host_.PicWidth(ShotPic) / 2 + ox,
	    ShotY - host_.PicHeight(ShotPic) / 10 + oy);
}

// The hooks cast without a check, so the row's create must make a TShootingGallery. The caller
// fills in the game's own fields first, as the row is moved away here.
void RegisterGalleryRow(SportRegistry &games, std::uint8_t game, SportRow row)
{
	row.startButton = [](TBaseSport &g) {
		auto &gallery = static_cast<TShootingGallery &>(g);
		// Set before Start, since Process and GameMouseDown do nothing for the game until then.
		gallery.Started = true;
		gallery.Start();
	};
	row.leave = [](TBaseSport &g) { static_cast<TShootingGallery &>(g).Quit(); };
	row.exit = row.leave;
	row.mouseDown = [](TBaseSport &g, std::uint8_t b, std::uint8_t s, std::int32_t x, std::int32_t y) {
		static_cast<TShootingGallery &>(g).GameMouseDown(b, s, x, y);
	};
	row.mouseMove = [](TBaseSport &g, std::uint8_t s, std::int32_t x, std::int32_t y) {
		static_cast<TShootingGallery &>(g).GameMouseMove(s, x, y);
	};
	row.update = SportCall(&TShootingGallery::Process);
	row.draw = SportCall(&TShootingGallery::Draw);
	row.describe = [](const TBaseSport &g) {
		const auto &t = static_cast<const TShootingGallery &>(g);
		return "time " + std::to_string(t.TimeLeft) + " lives " + std::to_string(t.Lives) + " score "
		    + std::to_string(t.Score) + " targets " + std::to_string(t.RoleCount);
	};
	games.Register(game, std::move(row));
}

void RegisterHunterGame(SportRegistry &games)
{
	SportRow row;
	row.endHidesExplain = false;
	row.create = [](const SportStart &) { return std::make_unique<TSport_Hunter>(); };
	row.startLayout = SportFixedLayout({ .Picture = "Hunt_Exp_Form",
	    .Left = 235,
	    .Top = 60,
	    .Width = 345,
	    .Height = 483,
	    .StartLeft = 107,
	    .LeaveLeft = 184,
	    .ButtonTop = 440,
	    .ButtonWidth = 56,
	    .ButtonHeight = 20,
	    .CrossLeft = 295,
	    .CrossTop = 26,
	    .CrossWidth = 18,
	    .CrossHeight = 18 });
	row.exitButton = SportExitButton { "Hunting_Exit_Btn", 700, 40 };
	RegisterGalleryRow(games, TSport_Hunter::kGame, std::move(row));
}

} // namespace orvel
