// The movie's step runner and its lifecycle: Play, Start, Reset, the per-frame Update
// and the main loop's movie branch with the end handling and the queue.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/CharacterTalkFigure.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "data/TFTalk.h"
#include "actors/Trole_show.h"
#include "base/Installed.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/sceneevents/Lorvi_Movie_Object.h"
#include "platform/Clock.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {

// Runs a scripted movie step by step: Play loads it, Update moves the background, actors and
// pictures by elapsed time, and CurrentStep rises only when everything active in the step has
// arrived, its wait is over and its talks are dealt with. Movie holds one movie at a time; a path
// that comes while it runs is queued. Once CurrentStep passes StepCount, Update clears Running and
// reports the new state to the host. MovieEnded destroys the movie and starts the next queued one.
// Point sounds, music and delayed calls go through the MovieHost.
std::unique_ptr<TMovie> Movie;
// Oldest first: Play appends and MovieEnded takes from the front. It lives outside TMovie because
// each movie is destroyed before the next one starts.
std::vector<std::string> PendingMovies;

namespace {

base::Installed<MovieHost> gMovieHost { "MovieHost" };

// The clock counts in days, so a difference times 86,400,000 gives milliseconds, rounded to the
// nearest whole one.
std::int64_t ElapsedMs(double since) { return std::llround((platform::Now() - since) * 86400000.0); }

} // namespace

void SetMovieHost(MovieHost *Host) { gMovieHost.Set(Host); }
void SetMovieHostFallback(MovieHost *Host) { gMovieHost.SetFallback(Host); }
MovieHost &MovieHosts() { return gMovieHost.Get(); }

// Pixels per millisecond for classes 1 to 7. Any other class gets 0.12, the speed of class 4,
// which is also what Reset assigns.
double MovieSpeedOf(std::int32_t SpeedClass)
{
	static constexpr double kSpeeds[] = { 0.0008, 0.008, 0.08, 0.12, 0.4, 4, 40 };
	return SpeedClass >= 1 && SpeedClass <= 7 ? kSpeeds[SpeedClass - 1] : 0.12;
}

// Moves the longer axis by the full Step and the shorter one in proportion, so the path is close
// to a straight line. From 0,0 to 100,50 with Step 10, rx is about 2, which gives 10 pixels in X
// and 5 in Y.
void MovieMoveToward(std::int32_t &X, std::int32_t &Y, std::int32_t TX, std::int32_t TY, std::int64_t Step)
{
	const std::int64_t dx = std::abs(static_cast<std::int64_t>(TX) - X), dy = std::abs(static_cast<std::int64_t>(TY) - Y);
	// Snapping once both distances fit in Step makes the position exactly equal the target; Update
	// tests arrival by equality.
	if (Step >= dx && Step >= dy) {
		X = TX;
		Y = TY;
		return;
	}
	// Only the ratio of the longer axis to the shorter is set; the other stays 0, its division by
	// 0.001 gives a huge value, and the min cuts that back to Step. The 0.001 also prevents a
	// division by zero when one distance is 0.
	double rx = 0, ry = 0;
	if (dy <= dx)
		rx = static_cast<double>(dx) / (0.001 + static_cast<double>(dy));
	else
		ry = static_cast<double>(dy) / (0.001 + static_cast<double>(dx));
	const double sx = std::min<double>(static_cast<double>(Step) / (0.001 + ry), static_cast<double>(Step));
	const double sy = std::min<double>(static_cast<double>(Step) / (0.001 + rx), static_cast<double>(Step));
	const auto mx = static_cast<std::int32_t>(std::llround(sx)), my = static_cast<std::int32_t>(std::llround(sy));
	X += TX > X ? std::min<std::int64_t>(mx, dx) : -std::min<std::int64_t>(mx, dx);
	Y += TY > Y ? std::min<std::int64_t>(my, dy) : -std::min<std::int64_t>(my, dy);
}

// ---- The elements' timers and steps. ----

bool TLorvi_Talk::IsTimeUp(std::int32_t Ms)
{
	// A true answer restarts the timer, so asking is not free of effect: the next true comes only
	// after more than another Ms.
	if (ElapsedMs(TalkTimer) <= Ms) return false;
	TalkTimer = platform::Now();
	return true;
}

// Unlike the talk's timer this one is not restarted here, so it stays true on every frame until
// Update sets StepTimer for the next step.
bool TLorvi_Crunode::IsTimeUp(std::int32_t Ms) const { return ElapsedMs(StepTimer) > Ms; }

bool TLorvi_Efficacy::IsTimeUp(std::int32_t Ms, std::int32_t Which)
{
	// Timers are numbered from 1 to 4; another number is never due.
	if (Which < 1 || Which > 4) return false;
	double &timer = Timers[static_cast<std::size_t>(Which)];
	if (ElapsedMs(timer) <= Ms) return false;
	timer = platform::Now();
	return true;
}

void TLorvi_Ground::Move()
{
	// A move that rounds to 0 pixels keeps its clock, so the slow classes still arrive.
	const std::int64_t step = std::llround(static_cast<double>(ElapsedMs(MoveClock)) * MovieSpeedOf(SpeedClass));
	// Class 1 covers 0.0008 pixels per millisecond, so about 625 ms must gather before the product
	// rounds to 1. Restarting the clock before that would hold the view in place forever.
	if (step == 0) return;
	MoveClock = platform::Now();
	MovieMoveToward(ViewX, ViewY, TargetX, TargetY, step);
}

void TLorvi_Picture::SetMotion(std::int32_t AX, std::int32_t AY, std::int32_t ATX, std::int32_t ATY)
{
	X = AX;
	Y = AY;
	TargetX = ATX;
	TargetY = ATY;
}

void TLorvi_Picture::Move()
{
	const std::int64_t step = std::llround(static_cast<double>(ElapsedMs(MoveTime)) * MovieSpeedOf(SpeedClass));
	if (step == 0) return;
	MoveTime = platform::Now();
	MovieMoveToward(X, Y, TargetX, TargetY, step);
}

bool TLorvi_Picture::IsFrameDue(std::int32_t Ms)
{
	if (ElapsedMs(FrameTime) <= Ms) return false;
	FrameTime = platform::Now();
	return true;
}

// Picks the frame to show: a point's nonzero Frame wins over the running animation, which
// otherwise moves on once per FrameInterval. LoopCount counts the passes left, and at 0 the
// picture keeps the frame it has.
void TLorvi_Picture::ChooseFrame()
{
	if (LoopCount == 0) return;
	const bool series = IsSeries();
	const std::int32_t fixed = Points[static_cast<std::size_t>(std::clamp(PointIndex, 0, 256))].Frame;
	if (fixed != 0) {
		CurrentFrame = fixed;
	} else if (LoopCount > 0 && IsFrameDue(FrameInterval)) {
		if (!series || FirstFrame < LastFrame) ++CurrentFrame;
		else if (FirstFrame > LastFrame) --CurrentFrame;
		else CurrentFrame = FirstFrame;
	}
	const auto passPlayed = [this] {
		if (LoopForever == 0) --LoopCount;
	};
	if (series && FirstFrame < LastFrame && CurrentFrame > LastFrame) {
		// With frames 3 to 5 and LoopCount 2, the first overrun to 6 goes back to 3 and leaves 1;
		// the second stays on 5 and leaves 0, so the animation rests on its last frame. With
		// LoopForever set the count does not fall.
		CurrentFrame = LoopCount == 1 ? LastFrame : FirstFrame;
		passPlayed();
	} else if (series && FirstFrame > LastFrame && CurrentFrame < LastFrame) {
		// A descending series holds its last frame until its last pass.
		CurrentFrame = LoopCount == 1 ? FirstFrame : LastFrame;
		passPlayed();
	} else if (series && FirstFrame == LastFrame) {
		// Outside a series the product of the two fields is the number of frames: 4 and 3 run from
		// 1 to 12, and 13 wraps to 1. The product is taken in 64 bits so that large fields cannot
		// overflow.
		CurrentFrame = FirstFrame;
	} else if (!series && static_cast<std::int64_t>(FirstFrame) * LastFrame < CurrentFrame) {
		CurrentFrame = 1;
		passPlayed();
	}
}

TLorvi_Picture::TLorvi_Picture() = default;
TLorvi_Picture::~TLorvi_Picture() = default;

TLorvi_Role::TLorvi_Role(std::int32_t Mode) : Character(std::make_unique<THuman>(-2)), Kind(Mode == 1 ? 65535 : 10001) {}

void TLorvi_Role::SetPos(std::int32_t AX, std::int32_t AY, std::int32_t ATX, std::int32_t ATY)
{
	X = AX;
	Y = AY;
	TargetX = ATX;
	TargetY = ATY;
}

// Keeps the five latest positions in slots 1 to 5, newest in 1, taken more than 100 ms apart. The
// shift runs from the high slot down; going up would copy slot 1 over all the others.
void TLorvi_Role::RecordTrail()
{
	if (ElapsedMs(TrailClock) <= 100) return;
	for (std::size_t i = 5; i > 1; --i) {
		TrailX[i] = TrailX[i - 1];
		TrailY[i] = TrailY[i - 1];
	}
	TrailX[1] = X;
	TrailY[1] = Y;
	TrailClock = platform::Now();
}

void TLorvi_Role::Move()
{
	// Recorded before the step, and also when the step rounds to 0, so the trail holds where the
	// role was before this move and closes up behind a role that stands still.
	RecordTrail();
	const std::int64_t step = std::llround(static_cast<double>(ElapsedMs(MoveClock)) * MovieSpeedOf(SpeedClass));
	if (step == 0) return;
	MoveClock = platform::Now();
	MovieMoveToward(X, Y, TargetX, TargetY, step);
}

bool TLorvi_Role::IsTimeUp(std::int32_t Ms)
{
	if (ElapsedMs(FrameClock) <= Ms) return false;
	FrameClock = platform::Now();
	return true;
}

// ---- The movie. ----

TMovie::TMovie() : MainRole(std::make_unique<TLorvi_Role>(1))
{
	for (auto &r : Roles)
		r = std::make_unique<TLorvi_Role>(2);
	for (std::size_t i = 0; i < Pictures.size(); ++i) {
		Pictures[i] = std::make_unique<TLorvi_Picture>();
		Pictures[i]->SlotIndex = static_cast<std::int32_t>(i);
	}
	// Must come last, because Reset dereferences the main role and every entry of Roles and
	// Pictures.
	Reset();
}

TMovie::~TMovie() = default;

void TMovie::Reset()
{
	Running = 0;
	MainRoleFlag = RoleCount = PictureCount = GroundFlag = TalkCount = 0;
	CurrentStep = StepCount = 0;
	ShakeX = ShakeY = 0;
	ShakePhase = 0;
	FadeLevel = 255;
	// One reading serves all elements, so their first moves are measured from the same moment.
	const double now = platform::Now();
	MainRole->Kind = 65535;
	for (TLorvi_Role *r : { MainRole.get() }) {
		r->SetPos(0, 0, 0, 0);
		r->PointIndex = 0;
		r->SpeedClass = 4;
		r->MoveClock = now;
	}
	for (auto &r : Roles) {
		r->SetPos(0, 0, 0, 0);
		r->PointIndex = 0;
		r->SpeedClass = 4;
		r->MoveClock = now;
	}
	for (auto &p : Pictures) {
		p->SetMotion(0, 0, 0, 0);
		p->SpeedClass = 4;
		p->MoveTime = now;
	}
}

void TMovie::Start()
{
	CurrentStep = 0;
	if (Skippable != 0 && MovieHosts().SkipsJrpMovies()) {
		Skippable = 0;
		// One past the end, for example 13 for 12 steps, so the next Update goes straight to its
		// end branch and the usual cleanup still happens. StepCount must already be loaded, which
		// is why Play calls LoadMovie first.
		CurrentStep = StepCount + 1;
	}
}

void TMovie::Play(std::string_view Path)
{
	MovieHost &host = MovieHosts();
	if (Running != 0) {
		// Stored as a string of its own, since Path is only a view and may not outlive the call.
		PendingMovies.emplace_back(Path);
		return;
	}
	LoadMovie(Path);
	Running = 1;
	Start();
	TalkWaiting = FadeBusy = ShakeAOn = ShakeBOn = 0;
	if (host.SoundOn()) {
		ResumeMusicPos = host.MusicPosition();
		ResumeMusic = host.MusicFile();
	}
}

const TStepEffect &TMovie::Effect() const
{
	// Steps without an entry share this blank effect, so callers can read the fields without a
	// range check. The reference into Effects.Steps must not be kept across a change of that
	// vector.
	static const TStepEffect kNone {};
	if (CurrentStep < 0 || static_cast<std::size_t>(CurrentStep) >= Effects.Steps.size()) return kNone;
	return Effects.Steps[static_cast<std::size_t>(CurrentStep)];
}

// Fills Figure with whoever the code stands for: 65535 is the player, three ranges of four are
// seats 1 to 4, some codes are partners, and the rest are NPC ids. False means nobody can speak,
// and ShowTalk then passes over the talk.
bool MovieTalkSpeaker(std::int32_t Code, THuman &Figure)
{
	if (Code == 65535) {
		if (Player == nullptr) return false;
		Figure.CopyFrom(*Player);
		return Figure.Id != 0;
	}
	int seat = 0;
	// Each range maps onto seats 1 to 4: 99902 gives 2, 99911 gives 3 and 99917 gives 4.
	if (Code >= 99901 && Code <= 99904) seat = Code - 99900;
	if (Code >= 99909 && Code <= 99912) seat = Code - 99908;
	if (Code >= 99914 && Code <= 99917) seat = Code - 99913;
	if (seat != 0) {
		const THuman *who = MovieSeatCharacter(seat, true);
		if (who == nullptr) return false;
		Figure.CopyFrom(*who);
		return Figure.Id != 0;
	}
	std::uint32_t npc = static_cast<std::uint32_t>(Code);
	const bool partner = (Code >= 99905 && Code <= 99908) || Code == 99928 || Code == 99913;
	if (partner) {
		const TFollowNpc *p = MoviePartnerOf(Code);
		npc = p != nullptr ? PartnerNpcId(*p) : 0;
	}
	// The upper limit is tested before the cast to 16 bits, which would otherwise turn 65537 into
	// 1. A negative code has become a huge unsigned number by now and fails here too.
	if (FNpc == nullptr || npc == 0 || npc > 65535 || FNpc->IndexOfId(static_cast<std::uint16_t>(npc)) == 0) return false;
	// The active partner speaks only when its record allows it (byte 105) or it is 12064.
	if (Code == 99913 && FNpc->GetNpcRecord(static_cast<std::uint16_t>(npc)).Byte105 == 0 && npc != 12064) return false;
	Figure.SetNpc(npc);
	Figure.Id = npc;
	Figure.Kind = partner ? KindFollower : KindMapNpc;
	return true;
}

// A talk of the step in the story box, with its speaker's portrait and voice.
void TMovie::ShowTalk(const TLorvi_Talk &Talk)
{
	// Recovers the writable entry from its address, so the argument must be an element of Talks
	// itself and not a copy.
	TLorvi_Talk &talk = Talks[static_cast<std::size_t>(&Talk - Talks.data())];
	// The main box no longer counts its speaker as the player: the story box speaks now.
	if (TJarvo_TalkMsgFormPlus *main = TalkBoxes().MainDialogue) main->SpeakerIsPlayer = false;
	THuman figure(-2);
	if (!MovieTalkSpeaker(talk.Speaker, figure)) figure.Id = 0;
	TJarvo_TalkMsgFormPlus *box = TalkBoxes().Story;
	if (figure.Id == 0 || box == nullptr) {
		// Marking the talk done lets Update go on to the next one instead of waiting for a box
		// that was not opened.
		talk.Done = 1;
		talk.TalkTimer = platform::Now();
		return;
	}
	TCharacterTalkFigure portrait;
	portrait.Take(figure);
	box->SetSpeaker(&portrait, true, true);
	// An unknown talk id still opens the box, with empty text, and the talk is timed like any
	// other.
	const bool known = FTalk != nullptr && talk.TalkId > 0 && talk.TalkId <= 65535
	    && FTalk->IndexOfId(static_cast<std::uint16_t>(talk.TalkId)) != 0;
	box->ShowText(known ? FTalk->GetTalkRecord(static_cast<std::uint16_t>(talk.TalkId)).Text : std::string {}, 0, true, false);
	if (TJarvo_TalkMsgFormPlus *main = TalkBoxes().MainDialogue) main->PlayVoice(talk.TalkId);
	talk.TalkTimer = platform::Now();
	talk.Done = 0;
}

// Used while a talk holds the step, when Update returns before its own movement code: pictures
// keep changing frames but do not move.
void TMovie::AnimatePictures()
{
	for (std::int32_t i = 1; i <= PictureCount; ++i) {
		TLorvi_Picture &p = *Pictures[static_cast<std::size_t>(i)];
		if (!p.IsFrameDue(p.FrameInterval)) continue;
		++p.CurrentFrame;
		if (p.FirstFrame * p.LastFrame < p.CurrentFrame) p.CurrentFrame = 1;
	}
}

namespace {

// The sound of a new point P (an actor's or a picture's) after Q: a looping sound that
// repeats Q's goes on.
template <class Point> void PointSound(const Point *P, const Point *Q, std::int32_t &NewChannel)
{
	MovieHost &host = MovieHosts();
	// Sound numbers outside 1..1,000 have no name and play nothing.
	if (P->Sound >= 1 && P->Sound <= 1000 && (P->Sound != Q->Sound || Q->SoundLoop == 0)) {
		const std::string file = "sound\\";
		if (P->SoundLoop == 0)
			host.Sound(file);
		else
			NewChannel = host.LoopedSound(file, Q->SoundChannel);
	}
	// Stops the previous point's loop when the sound changes. Channels 0 and 1 are never stopped,
	// here or at the movie's end.
	if (Q->SoundLoop != 0 && Q->Sound != P->Sound && Q->SoundChannel != 0 && Q->SoundChannel != 1)
		host.StopChannel(Q->SoundChannel);
}

} // namespace

// Works through one frame in a fixed order: end of movie, fade, shakes, open talk, movement and
// arrivals, new talks, then the advance to the next step. An early return leaves the later stages
// for another frame.
void TMovie::Update()
{
	MovieHost &host = MovieHosts();
	if (Running == 0) return;
	host.ClearBackBuffer();
	// Both are counted afresh each frame. The 1 stands for the step's wait, matched by its time-up
	// below; each element in its window adds one to active and, once arrived, one to done. A
	// background and two roles make 4, so three arrivals and the wait are needed.
	std::int32_t active = 1, done = 0;
	BackgroundOn = 1;
	// Both ends count: start 3 with last 2 covers steps 3, 4 and 5.
	const auto inWindow = [this](std::int64_t start, std::int64_t last) {
		return start <= CurrentStep && CurrentStep <= start + last;
	};
	if (CurrentStep > StepCount) {
		Running = 0;
		host.SetMovieState(host.MovieState() == 4 ? 2 : 0);
		if (!ResumeMusic.empty()) {
			const std::string music = host.EndMusicFile();
			// The name is captured by value and the host fetched again on firing, so the delayed
			// call needs nothing from this movie.
			if (!music.empty()) host.After(100, [music] { MovieHosts().Music(music); });
		}
		const auto stopLast = [&host](std::int32_t channel) {
			if (channel != 0 && channel != 1) host.StopChannel(channel);
		};
		// A looping sound on an element's last point has no later point to end it, so it is
		// stopped here.
		if (MainRoleFlag != 0) stopLast(MainRole->Points[static_cast<std::size_t>(MainRole->LastPoint)].SoundChannel);
		for (std::int32_t i = 1; i <= RoleCount; ++i) {
			const TLorvi_Role &r = *Roles[static_cast<std::size_t>(i)];
			stopLast(r.Points[static_cast<std::size_t>(r.LastPoint)].SoundChannel);
		}
		for (std::int32_t i = 1; i <= PictureCount; ++i) {
			const TLorvi_Picture &p = *Pictures[static_cast<std::size_t>(i)];
			stopLast(p.Points[static_cast<std::size_t>(p.LastPoint)].SoundChannel);
		}
		return;
	}
	if (FadeBusy != 0) {
		StepFade();
		// An unfinished fade holds back movement, talks and the advance; the shakes below run
		// alongside them instead.
		if (FadeBusy != 0) return;
	}
	if (ShakeAOn != 0) StepShake(Effect().ShakeA, 2);
	if (ShakeBOn != 0) StepShake(Effect().ShakeB, 3);
	if (TalkWaiting != 0 && TalkCount > 0) {
		const TTalkBoxSet &boxes = TalkBoxes();
		const std::array<const TJarvo_TalkMsgFormPlus *, 4> shownBoxes { boxes.MainDialogue, boxes.Story, boxes.Choice, boxes.Talk };
		const bool boxShown = std::any_of(shownBoxes.begin(), shownBoxes.end(),
		    [](const TJarvo_TalkMsgFormPlus *b) { return b != nullptr && b->Visible; });
		for (std::int32_t t = 1; t <= TalkCount; ++t) {
			TLorvi_Talk &talk = Talks[static_cast<std::size_t>(t)];
			if (talk.Step != CurrentStep) continue;
			// The time-up restarts the talk's timer, so if a box is still open the next look comes
			// only after another DurationMs. With 2,000 ms, a box closed at 2,100 releases the
			// movie at about 4,000.
			if (!talk.IsTimeUp(talk.DurationMs)) {
				AnimatePictures();
				return;
			}
			if (boxShown) return;
			TalkWaiting = 0;
			talk.Done = 1;
		}
	}
	if (GroundFlag > 0 && inWindow(Ground.StartStep, Ground.LastKey)) {
		++active;
		if (Ground.StartStep == CurrentStep) {
			// The key is offset by half of the 800 by 600 view, which puts its point in the middle
			// of the screen.
			Ground.TargetX = MovieSum(Ground.Keys[1].X, -400);
			Ground.TargetY = MovieSum(Ground.Keys[1].Y, -300);
		}
	}
	const auto roleActive = [&](const TLorvi_Role &r) { return inWindow(r.StartStep, r.LastPoint); };
	if (MainRoleFlag > 0 && roleActive(*MainRole)) ++active;
	for (std::int32_t i = 1; i <= RoleCount; ++i)
		if (roleActive(*Roles[static_cast<std::size_t>(i)])) ++active;
	for (std::int32_t i = 1; i <= PictureCount; ++i) {
		const TLorvi_Picture &p = *Pictures[static_cast<std::size_t>(i)];
		if (inWindow(p.StartStep, p.LastPoint)) ++active;
	}
	if (GroundFlag > 0 && inWindow(Ground.StartStep, Ground.LastKey)) {
		Ground.Move();
		const int w = ViewWidth, h = ViewHeight;
		// The target is clamped along with the view. A key too near the edge would otherwise leave
		// a target the view can never equal, and the step would not end. With a width of 1,600
		// both stop at 800.
		if (Ground.ViewX <= 0) Ground.ViewX = Ground.TargetX = 0;
		else if (w > 800 && Ground.ViewX >= w - 800) Ground.ViewX = Ground.TargetX = w - 800;
		if (Ground.ViewY <= 0) Ground.ViewY = Ground.TargetY = 0;
		else if (h > 600 && Ground.ViewY >= h - 600) Ground.ViewY = Ground.TargetY = h - 600;
		if (Ground.ViewX == Ground.TargetX && Ground.ViewY == Ground.TargetY && Ground.KeyIndex <= Ground.LastKey) {
			Ground.Keys[static_cast<std::size_t>(Ground.KeyIndex)].Reached = 1;
			++done;
			// A file of one background per key shows the key's own once the camera is there.
			if (FileKind == 2 && Ground.KeyIndex >= 0 && static_cast<std::size_t>(Ground.KeyIndex) < KeyGrounds.size()
			    && KeyGrounds[static_cast<std::size_t>(Ground.KeyIndex)] != Ground.Name) {
				LoadBackground(KeyGrounds[static_cast<std::size_t>(Ground.KeyIndex)]);
				if (MapMode != 0) Ground.ViewX = Ground.ViewY = 0; // a map starts at its corner
			}
		}
	}
	const auto stepRole = [&](TLorvi_Role &r) {
		if (!roleActive(r)) return;
		r.Move();
		if (r.X == r.TargetX && r.Y == r.TargetY && r.PointIndex <= r.LastPoint) {
			TActorPoint &p = r.Points[static_cast<std::size_t>(r.PointIndex)];
			p.Reached = 1;
			r.Arrived = 1;
			if (r.Motion == 0 && p.Frame < 5) {
				r.Motion = 8;
				r.Character->Motion = 8;
			}
			++done;
		}
	};
	if (MainRoleFlag > 0) stepRole(*MainRole);
	for (std::int32_t i = 1; i <= RoleCount; ++i)
		stepRole(*Roles[static_cast<std::size_t>(i)]);
	for (std::int32_t i = 1; i <= PictureCount; ++i) {
		TLorvi_Picture &p = *Pictures[static_cast<std::size_t>(i)];
		if (!inWindow(p.StartStep, p.LastPoint)) continue;
		p.Move();
		if (p.X == p.TargetX && p.Y == p.TargetY && p.PointIndex <= p.LastPoint) {
			p.Points[static_cast<std::size_t>(p.PointIndex)].Reached = 1;
			++done;
		}
	}
	const std::size_t step = static_cast<std::size_t>(CurrentStep);
	if (StepTimes.IsTimeUp(step < StepTimes.Waits.size() ? StepTimes.Waits[step] : 0)) ++done;
	// Arrived elements count again on every frame, so they wait here for the slowest one or for
	// the step's wait.
	if (active != done) return;
	for (std::int32_t t = 1; t <= TalkCount; ++t) {
		TLorvi_Talk &talk = Talks[static_cast<std::size_t>(t)];
		if (talk.Step != CurrentStep || talk.Done != 0) continue;
		if (TalkWaiting == 0) {
			ShowTalk(talk);
			// A talk without a speaker or box comes back already done, and the next talk of the
			// step gets its turn.
			if (talk.Done != 0) continue;
			TalkWaiting = 1;
			return;
		}
	}
	// The advance of every element whose window holds the step.
	if (GroundFlag > 0 && inWindow(Ground.StartStep, Ground.LastKey) && Ground.KeyIndex < 256) {
		++Ground.KeyIndex;
		const TMovieKey &key = Ground.Keys[static_cast<std::size_t>(Ground.KeyIndex)];
		Ground.TargetX = MovieSum(key.X, -400);
		Ground.TargetY = MovieSum(key.Y, -300);
		Ground.SpeedClass = key.SpeedClass;
	}
	const auto advanceRole = [&](TLorvi_Role &r) {
		if (!roleActive(r) || r.PointIndex >= 256) return;
		++r.PointIndex;
		TActorPoint &p = r.Points[static_cast<std::size_t>(r.PointIndex)];
		TActorPoint &q = r.Points[static_cast<std::size_t>(r.PointIndex - 1)];
		// From its last point on, the role's target is its own position, so it counts as arrived
		// at once and keeps the previous point's frame.
		if (r.PointIndex >= r.LastPoint) {
			r.Arrived = 1;
			r.TargetX = r.X;
			r.TargetY = r.Y;
			p.Frame = q.Frame;
			return;
		}
		r.TargetX = p.X;
		r.TargetY = p.Y;
		r.SpeedClass = p.SpeedClass;
		r.Arrived = 0;
		// 255 means the motion carries on. The resolved value is written back into the point, so a
		// run of 255s passes the same motion along.
		if (p.Motion == 255) p.Motion = q.Motion;
		r.Motion = static_cast<std::uint8_t>(p.Motion);
		r.Character->Motion = r.Motion;
		if (&r != MainRole.get()) {
			PointSound(&p, &q, p.SoundChannel);
			return;
		}
		// The main role's point sound comes 50 ms after its advance, while the movie lasts.
		host.After(50, [this, life = std::weak_ptr<int>(Life), index = r.PointIndex] {
			if (life.expired()) return;
			TActorPoint *points = MainRole->Points.data();
			PointSound(&points[index], &points[index - 1], points[index].SoundChannel);
		});
	};
	if (MainRoleFlag > 0) advanceRole(*MainRole);
	for (std::int32_t i = 1; i <= RoleCount; ++i)
		advanceRole(*Roles[static_cast<std::size_t>(i)]);
	for (std::int32_t i = 1; i <= PictureCount; ++i) {
		TLorvi_Picture &pic = *Pictures[static_cast<std::size_t>(i)];
		if (!inWindow(pic.StartStep, pic.LastPoint) || pic.PointIndex >= 256) continue;
		++pic.PointIndex;
		TPicturePoint &p = pic.Points[static_cast<std::size_t>(pic.PointIndex)];
		pic.TargetX = p.X;
		pic.TargetY = p.Y;
		pic.SpeedClass = p.SpeedClass;
		PointSound(&p, &pic.Points[static_cast<std::size_t>(pic.PointIndex - 1)], p.SoundChannel);
	}
	++CurrentStep;
	if (CurrentStep <= StepCount) {
		// CurrentStep has already risen, so this is the effect of the step now starting.
		const TStepEffect &e = Effect();
		switch (e.Fade) {
		case 0:
			WeatherKind = 0;
			TintGrey = TintRed = TintOwn = 0;
			FadeLevel = 255;
			FadeBusy = 0;
			host.ClearBackBuffer();
			break;
		case 1: FadeLevel = 0; FadeBusy = 1; break;
		case 2: FadeLevel = 255; FadeBusy = 1; break;
		// Fades 3, 4 and 5 give weather kinds 1, 2 and 3.
		case 3: case 4: case 5: WeatherKind = static_cast<std::uint8_t>(e.Fade - 2); FadeBusy = 0; break;
		case 6: FadeBusy = 0; break;
		case 7: host.SetStoryBackdrop(true); break;
		case 8: host.SetStoryBackdrop(false); break;
		case 9: WeatherKind = 9; FadeBusy = 0; TintOwn = 1; break;
		case 10: WeatherKind = 10; FadeBusy = 0; break;
		default: break;
		}
		// Kind 0 stops the shake and centres the picture, 1 and 2 start from the centre, and 3 to
		// 6 start from the present offset. Higher kinds change nothing.
		const auto shake = [this](std::uint8_t kind, std::uint8_t &on) {
			if (kind == 0) {
				ShakeX = ShakeY = 0;
				on = 0;
			} else if (kind <= 2) {
				ShakeX = ShakeY = 0;
				on = 1;
				if (kind == 2) ShakeInterval = 180;
			} else if (kind <= 6) {
				on = 1;
			}
		};
		shake(e.ShakeA, ShakeAOn);
		shake(e.ShakeB, ShakeBOn);
		// The scene's own music starts only if neither step 0 nor step 1 names a music.
		if (CurrentStep == 1 && Effects.Steps[0].Music == 0 && e.Music == 0) {
			const std::string music = host.SceneMusicFile();
			if (!music.empty()) host.After(50, [music] { MovieHosts().Music(music); });
		}
		// Music numbers outside 1..1,000 have no name and play nothing.
		if (e.Music >= 1 && e.Music <= 1000) host.After(100, [] { MovieHosts().Music("sound\\"); });
	}
	// Set after the advance, so the new step's wait is measured from here.
	StepTimes.StepTimer = platform::Now();
	Effects.Timers.fill(platform::Now());
}

// ---- The main loop's movie branch. ----

void StartStoryMovie(std::string_view Path)
{
	if (!Movie) Movie = std::make_unique<TMovie>();
	Movie->Play(Path);
}

void MovieFrame()
{
	if (!Movie) return;
	// Update comes first so that Draw shows this frame's positions.
	Movie->Update();
	Movie->Draw();
}

void MovieAfterFrame()
{
	if (Movie) Movie->PrepareDrawList();
}

void MovieEnded()
{
	MovieHost &host = MovieHosts();
	// A movie that showed a scene map hands the view back to the player's own scene, and
	// the music it found playing starts again.
	if (Movie && Movie->MapMode != 0) {
		Movie->MapMode = 0;
		host.CenterSceneOnPlayer();
		// Music and position are captured by value because the movie is destroyed just below,
		// before the delay is over.
		if (!Movie->ResumeMusic.empty() && host.SoundOn())
			host.After(100, [music = Movie->ResumeMusic, position = Movie->ResumeMusicPos] {
				MovieHosts().Music(music);
				MovieHosts().SetMusicPosition(position);
			});
	}
	Movie.reset();
	if (!PendingMovies.empty()) {
		host.SetMovieState(1);
		// Copied out before the erase, since StartStoryMovie takes only a view. The old movie must
		// be gone by now, so that a new object is made for the next path.
		const std::string next = PendingMovies.front();
		PendingMovies.erase(PendingMovies.begin());
		StartStoryMovie(next);
	}
}

bool AbortStoryMovie()
{
	if (!Movie) return false;
	// Ending through MovieEnded also brings back the player's view and music after a movie that
	// showed a map.
	MovieEnded();
	MovieHosts().SetMovieState(0);
	return true;
}

// Drops the movie without restoring view or music and leaves the queue as it is. A main role sound
// still pending finds Life expired and does nothing.
void FreeStoryMovie() { Movie.reset(); }

} // namespace orvel
