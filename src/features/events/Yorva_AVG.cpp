// The story-scene player: scenes, actors, sounds, timers, talk frames and pick mode.
#include "features/events/Yorva_AVG.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

#include "base/Log.h"
#include "platform/Files.h"

namespace orvel {

// Runs a story scene: it keeps the background, four actor slots, sounds and timers, and draws them
// through the AvgHost it was given. Interpreter calls change this state; then, frame by frame,
// UpdateTimers ends shakes and waits and tells a waiting event to continue, and the draw methods
// paint what is left. Pick mode matches clicks against areas read from a text file, using
// PickGroup and the player's map. Reset is the common way back to an empty scene, so values needed
// afterwards must be taken before it runs.
TAvgManage *AvgManage = nullptr;

namespace {

constexpr std::uint32_t kSoundWaitMs = 50;
constexpr std::int32_t kDefaultTimerMs = 1000;
constexpr std::int32_t kActorY = 571;

// A duration of 0 stands for 1000 ms, and the limit itself has not yet elapsed: 1000 is not
// enough, 1001 is. The unsigned subtraction survives a tick counter that wraps: start 0xFFFFFFF0
// and now 0x10 give 32.
bool Elapsed(std::uint32_t now, std::uint32_t start, std::int32_t duration)
{
	const std::int64_t limit = duration == 0 ? kDefaultTimerMs : duration;
	return static_cast<std::int64_t>(now - start) > limit;
}

// Expression codes as (motion, variant): 1 (3, 3), 2 (3, 2), 3 (3, 4), 4..16 (code + 16, 0).
void CodeToPair(std::uint8_t code, std::uint8_t &motion, std::uint8_t &variant)
{
	// Codes outside 1..16 leave both outputs as the caller set them.
	if (code == 1) motion = 3, variant = 3;
	else if (code == 2) motion = 3, variant = 2;
	else if (code == 3) motion = 3, variant = 4;
	else if (code >= 4 && code <= 16) motion = static_cast<std::uint8_t>(code + 16), variant = 0;
}

bool ParseDecimal(std::string_view line, std::int64_t &value)
{
	while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
	while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.remove_suffix(1);
	// std::from_chars does not accept a leading plus sign, so it is removed first.
	if (!line.empty() && line.front() == '+') line.remove_prefix(1);
	if (line.empty()) return false;
	const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
	// The number must use up the whole line: "12" passes, "12a" fails.
	return error == std::errc() && end == line.data() + line.size();
}

} // namespace

// Place, alignment, motion and the idle clock are kept: PlaceActor sets the first three anew, and
// the idle clock runs on across scenes.
void TAvgHuman::Reset()
{
	Shown = false;
	Kind = 0;
	Pose = 0;
	Expression = 0;
	Shaking = false;
	ShakeStart = 0;
	ShakeMs = 0;
	NpcNo = 0;
}

std::vector<T_CgEve> ReadPickAreas(std::string_view text)
{
	// The placeholder at index 0 lets the loops over areas start at 1, and it stays even when
	// nothing can be read.
	std::vector<T_CgEve> areas(1);
	std::vector<std::string_view> lines;
	while (!text.empty()) {
		const std::size_t end = text.find('\n');
		lines.push_back(text.substr(0, end));
		if (end == std::string_view::npos) break;
		text.remove_prefix(end + 1);
	}
	std::size_t at = 0;
	const auto next = [&](std::int64_t &value) {
		if (at >= lines.size() || !ParseDecimal(lines[at], value)) {
			base::LogWarn("data\\CgEve.dat: line " + std::to_string(at + 1) + " is not a number; the pick areas end there");
			return false;
		}
		++at;
		return true;
	};
	// A block is seven numbers, one per line, followed by head[6] rectangles of five numbers. A
	// count of 2 therefore takes 7 + 2 * 5 = 17 lines and gives two areas that share map, group,
	// marker and target.
	while (at < lines.size()) {
		std::int64_t head[7] {};
		for (std::int64_t &value : head)
			if (!next(value)) return areas;
		for (std::int64_t i = 0; i < head[6]; ++i) {
			std::int64_t v[5] {};
			for (std::int64_t &value : v)
				if (!next(value)) return areas;
			// The size includes the placeholder, so it passes 600 once 600 real areas are stored,
			// and the next one is refused.
			if (areas.size() > kPickAreaCount) {
				base::LogWarn("data\\CgEve.dat: more than 600 pick areas; the rest are left out");
				return areas;
			}
			T_CgEve area;
			area.MapNo = static_cast<std::uint16_t>(head[0]);
			area.Group = static_cast<std::uint8_t>(head[1]);
			area.MarkerX = static_cast<std::int32_t>(head[2]);
			area.MarkerY = static_cast<std::int32_t>(head[3]);
			area.TargetKind = static_cast<std::int32_t>(head[4]);
			area.TargetNo = static_cast<std::int32_t>(head[5]);
			// The rectangle is shifted by -32 and -40 here, once. The marker is stored as read and
			// gets the same shift in EnterPickMode, so shifting it here too would move it twice.
			area.X = static_cast<std::int32_t>(v[0] - 32);
			area.Y = static_cast<std::int32_t>(v[1] - 40);
			area.Width = static_cast<std::uint16_t>(v[2]);
			area.Height = static_cast<std::uint16_t>(v[3]);
			area.MessageValue = static_cast<std::uint8_t>(v[4]);
			areas.push_back(area);
		}
		// A file that ends with a line break leaves one empty line behind.
		if (at + 1 == lines.size() && lines[at].find_first_not_of(" \t\r") == std::string_view::npos) break;
	}
	return areas;
}

TAvgManage::TAvgManage(AvgHost &host) : host_(host)
{
	for (std::size_t slot = 1; slot < actors_.size(); ++slot) {
		actors_[slot].IdleMs = 6000 + host_.Random(2000);
		actors_[slot].IdleStart = host_.Tick();
	}
	areas_.resize(1);
	LoadCgPack();
	LoadPickAreas();
}

TAvgManage::~TAvgManage()
{
	if (AvgManage == this) AvgManage = nullptr;
}

void TAvgManage::LoadPickAreas()
{
	const std::optional<std::string> text = platform::TryReadGameFile(kPickAreaFile);
	areas_ = text ? ReadPickAreas(*text) : std::vector<T_CgEve>(1);
}

void TAvgManage::LoadCgPack() { pack_.Open(kCgPackFile); }

// ---- Scenes

void TAvgManage::StartStory(std::int32_t Number, std::int32_t Kind)
{
	// Reset must come before LoadBackground because it sets background_ to -1, which
	// DrawBackground takes as no picture.
	Reset();
	LoadBackground(Number, Kind);
	SetActive(true);
}

// The local player's story-scene flag follows the scene.
void TAvgManage::SetActive(bool on)
{
	active_ = on;
	host_.SetInStoryScene(on);
}

void TAvgManage::StopSounds(bool musicStarted, bool voices)
{
	// The flags are captured by value because EndStory and StopStory call Reset straight after
	// this, which clears bgmName_ long before the delayed steps run.
	host_.After(kSoundWaitMs, [this, musicStarted, voices] {
		host_.StopEffects();
		host_.After(kSoundWaitMs, [this, musicStarted, voices] {
			if (musicStarted) {
				host_.StopMusic();
				host_.PlaySceneMusic();
			}
			if (voices) host_.StopVoices();
		});
	});
}

void TAvgManage::EndStory(std::int32_t Mode, bool Force)
{
	// Mode 2 without Force does not end the scene but holds it: from then on unforced calls return
	// here, and StopStory or a forced call ends it. Pick mode blocks an unforced end in the same
	// way, but without setting hold_.
	if (Mode == 2) hold_ = true;
	if (!Force && (hold_ || host_.PickMode())) return;
	SetActive(false);
	cgOn_ = false;
	host_.ShowMainInterface();
	ClearActors();
	StopSounds(!bgmName_.empty(), true);
	Reset();
}

void TAvgManage::StopStory(bool ShowInterface)
{
	// This may be called every frame. Reset clears hold_, so the work below is done once per held
	// scene.
	if (!hold_) return;
	SetActive(false);
	if (ShowInterface) host_.ShowMainInterface();
	ClearActors();
	StopSounds(!bgmName_.empty(), false);
	Reset();
}

void TAvgManage::Reset()
{
	SetActive(false);
	cgOn_ = false;
	background_ = -1;
	shakeOn_ = waitOn_ = false;
	hold_ = false;
	backgroundKind_ = 0;
	wavName_.clear();
	sebName_.clear();
	bgmName_.clear();
	ClearActors();
	PickGroup = 0;
	ResetCG();
}

void TAvgManage::LoadBackground(std::int32_t Number, std::int32_t Kind)
{
	// Number 12 gives "JRole12" for kind 2, "12" for kind 3, "nJRole12" for kind 4 and "bgp12" for
	// other kinds. DrawBackground tests the "nJRole" prefix to place the picture, so a renamed
	// prefix must change there too.
	const std::string number = std::to_string(Number);
	switch (Kind) {
	case 2:
		backgroundName_ = "JRole" + number;
		break;
	case 3:
		backgroundName_ = number;
		break;
	case 4:
		backgroundName_ = "nJRole" + number;
		break;
	default:
		backgroundName_ = "bgp" + number;
		break;
	}
	backgroundKind_ = Kind;
	background_ = host_.LoadStoryPicture(backgroundName_);
}

void TAvgManage::PlayStorySound(std::int32_t Number, std::int32_t Kind)
{
	const char *prefix = Kind == 1 ? "Wav" : Kind == 2 ? "Seb" : Kind == 3 ? "Bgm" : nullptr;
	if (prefix == nullptr) return;
	char digits[16];
	// Pads to four digits: kind 1 with number 7 becomes "sound\Wav0007.wav".
	std::snprintf(digits, sizeof digits, "%.4d", Number);
	std::string name = std::string("sound\\") + prefix + digits + ".wav";
	const bool exists = host_.GameFileExists(name);
	// A name is kept only for a file that exists, so a filled bgmName_ tells EndStory and
	// StopStory that the scene has started music of its own. With a missing file the delayed step
	// still stops the old sound and starts nothing.
	if (exists) (Kind == 1 ? wavName_ : Kind == 2 ? sebName_ : bgmName_) = name;
	host_.After(kSoundWaitMs, [this, Kind, exists, name = std::move(name)] {
		if (Kind == 3)
			host_.StopMusic();
		else
			host_.StopEffects();
		if (!exists) return;
		if (Kind == 3)
			host_.PlayMusic(name);
		else
			host_.PlayEffect(name);
	});
}

// ---- Actors

void TAvgManage::PlaceActor(std::int32_t Slot, std::uint8_t Kind, std::uint8_t Pose, bool Aligned, std::int32_t X)
{
	TAvgHuman &actor = ActorAt(Slot);
	actor.Shown = true;
	actor.Kind = Kind;
	actor.Pose = Pose;
	actor.Aligned = Aligned;
	actor.Motion = Kind == 1 ? 3 : 0;
	actor.Variant = 0;
	actor.SlotY = kActorY;
	// An X of 0 selects the slot's own place: 300 for slot 1 up to 600 for slot 4.
	actor.SlotX = X != 0 ? X : 200 + 100 * Slot;
}

void TAvgManage::ShowPlayerActor(std::uint8_t Pose, std::int32_t Slot, bool Aligned, std::int32_t X)
{
	if (Slot < 1 || Slot > 4) return;
	// Clearing other slots first keeps a single copy of the player on the scene. The target slot
	// is then reset as well, since it may hold an NPC.
	ClearPlayerActors();
	ActorAt(Slot).Reset();
	host_.ActorBecomePlayer(Slot);
	PlaceActor(Slot, 1, Pose, Aligned, X);
}

void TAvgManage::ShowNpcActor(std::uint32_t NpcNumber, std::uint8_t Pose, bool Aligned, std::int32_t X, std::int32_t Slot)
{
	if (Slot < 1 || Slot > 4) return;
	// An NPC that is already shown leaves its old slot, so its number matches one actor at most.
	// NpcNo has to be set after the slot's Reset, which zeroes it.
	ClearNpcActor(NpcNumber);
	ActorAt(Slot).Reset();
	host_.ActorBecomeNpc(Slot, NpcNumber);
	ActorAt(Slot).NpcNo = NpcNumber;
	PlaceActor(Slot, 3, Pose, Aligned, X);
}

void TAvgManage::ClearActors()
{
	for (std::size_t slot = 1; slot < actors_.size(); ++slot)
		actors_[slot].Reset();
}

void TAvgManage::ClearPlayerActors()
{
	for (std::size_t slot = 1; slot < actors_.size(); ++slot)
		if (actors_[slot].Kind == 1) actors_[slot].Reset();
}

void TAvgManage::ClearNpcActor(std::uint32_t NpcNumber)
{
	for (std::size_t slot = 1; slot < actors_.size(); ++slot)
		if (actors_[slot].Kind == 3 && actors_[slot].NpcNo == NpcNumber) actors_[slot].Reset();
}

void TAvgManage::ShakeActor(std::int32_t Kind, std::uint32_t Number, std::int32_t Duration)
{
	for (std::size_t slot = 1; slot < actors_.size(); ++slot) {
		TAvgHuman &actor = actors_[slot];
		// Only the first match shakes. With no match the event is told to continue at once,
		// because no shake will end later in UpdateTimers to do it.
		if (!actor.Shown || actor.Kind != Kind || (Kind == 3 && actor.NpcNo != Number)) continue;
		actor.Shaking = true;
		actor.ShakeStart = host_.Tick();
		actor.ShakeMs = Duration;
		return;
	}
	NotifyEventManager();
}

void TAvgManage::SetActorExpression(std::uint32_t Number, std::uint8_t Kind, std::uint8_t Code)
{
	// A player actor matches only with Number 0, as Reset leaves its NpcNo at 0.
	for (std::size_t slot = 1; slot < actors_.size(); ++slot)
		if (actors_[slot].NpcNo == Number && actors_[slot].Kind == Kind) actors_[slot].Expression = Code;
}

// ---- Timers

void TAvgManage::StartTimer(std::int32_t SubKind, std::int32_t Duration)
{
	const bool shake = SubKind == 0 || SubKind == 1;
	if (!shake && SubKind != 2) return;
	// The two timers exclude each other: starting a shake cancels a running wait and the reverse,
	// without notifying the event for the cancelled one.
	shakeOn_ = shake;
	waitOn_ = !shake;
	(shake ? shakeStart_ : waitStart_) = host_.Tick();
	(shake ? shakeMs_ : waitMs_) = Duration;
}

void TAvgManage::NotifyEventManager()
{
	if (host_.EventWaitsOnStory()) host_.SetEventContinue();
}

void TAvgManage::UpdateTimers()
{
	const std::uint32_t now = host_.Tick();
	if (shakeOn_ && Elapsed(now, shakeStart_, shakeMs_)) {
		shakeOn_ = false;
		NotifyEventManager();
	}
	if (waitOn_ && Elapsed(now, waitStart_, waitMs_)) {
		waitOn_ = false;
		NotifyEventManager();
	}
	// Stays true in the frame where the last actor shake ends, so the cut scene moves on one frame
	// later. A scene shake or wait that ends clears its flag above and lets UpdateCG run in the
	// same frame.
	bool shook = false;
	for (std::size_t slot = 1; slot < actors_.size(); ++slot) {
		TAvgHuman &actor = actors_[slot];
		if (!actor.Shaking) continue;
		shook = true;
		if (Elapsed(now, actor.ShakeStart, actor.ShakeMs)) {
			actor.Shaking = false;
			actor.ShakeStart = 0;
			actor.ShakeMs = 0;
			NotifyEventManager();
		}
	}
	if (!shakeOn_ && !waitOn_ && !shook) UpdateCG();
}

// ---- Drawing

void TAvgManage::DrawBackground()
{
	if (background_ < 0) return;
	std::int32_t x = -32, y = -40;
	if (backgroundName_.starts_with("nJRole")) x = y = 0;
	if (host_.StoryPictureWidth(background_) == 1024 && host_.StoryPictureHeight(background_) == 640) {
		if (!host_.ScreenIs1024()) {
			x = -112;
			y = -40;
		} else {
			x = 0;
			// Centres the 640-pixel picture vertically: a surface 768 high gives (768 - 640) / 2 =
			// 64.
			y = (host_.SurfaceHeight() - 640) / 2;
		}
	}
	if (shakeOn_) {
		x += host_.Random(10);
		y += host_.Random(5);
	}
	host_.DrawStoryPicture(background_, x, y);
}

std::int32_t TAvgManage::AlignX(int slot, std::int32_t x, std::uint8_t pose)
{
	const TAvgHuman &actor = ActorAt(slot);
	if (!actor.Aligned) return x;
	const AvgPictureMetrics m = host_.ActorPicture(slot, actor.Motion, actor.Variant, pose);
	if (!m.Valid) return x;
	const std::int32_t d = m.OffsetX;
	// Padding that brings OffsetX up to a multiple of 4: 10 gives 2, 8 gives 0. With OffsetX 10,
	// Size1 200 and Size2 60 the shift is 10 - (140 - 200) - 2 - 150 = -82, so x 300 becomes 218.
	const std::int32_t p = (4 - (d % 4)) % 4;
	return x + (d - ((m.Size2 + d) * 2 - m.Size1) - p) - 150;
}

void TAvgManage::DrawActor(int slot)
{
	TAvgHuman &actor = ActorAt(slot);
	actor.Variant = 0;
	// Motion and variant are changed below for single draw calls and put back at the end, so a
	// face drawn in this frame does not become the body's motion in the next.
	const std::uint8_t motion = actor.Motion, variant = actor.Variant;
	if (!actor.Shown) return;
	std::int32_t sx = 0, sy = 0;
	if (actor.Shaking) {
		sx = host_.Random(10);
		sy = host_.Random(5);
	}
	// Body and face use the same shaken position; separate random offsets would pull them apart.
	const std::int32_t x = actor.SlotX + sx, y = actor.SlotY + sy;
	if (actor.Kind == 3) {
		// The pose drawer has pictures for poses 1..13 only.
		actor.Motion = 0;
		if (actor.Pose >= 1 && actor.Pose <= 13)
			host_.DrawActor(slot, AlignX(slot, x, actor.Pose), y, actor.Motion, actor.Variant, actor.Pose);
	} else {
		host_.DrawActor(slot, AlignX(slot, x, 0), y, actor.Motion, actor.Variant, 0);
	}
	if (actor.Expression == 0) {
		const std::uint32_t now = host_.Tick();
		// Without an expression, motion 3 variant 1 is drawn in one frame when the idle time is
		// up, and then a new random wait begins. A set expression is drawn on every call instead
		// and leaves the idle clock alone.
		if (static_cast<std::int64_t>(now - actor.IdleStart) >= actor.IdleMs) {
			actor.IdleMs = 6000 + host_.Random(2000);
			actor.IdleStart = now;
			actor.Motion = 3;
			actor.Variant = 1;
			host_.DrawActor(slot, AlignX(slot, x, 0), y, actor.Motion, actor.Variant, 0);
		}
	} else {
		CodeToPair(actor.Expression, actor.Motion, actor.Variant);
		host_.DrawActor(slot, AlignX(slot, x, 0), y, actor.Motion, actor.Variant, 0);
	}
	actor.Motion = motion;
	actor.Variant = variant;
}

void TAvgManage::DrawActors()
{
	for (int slot = 1; slot <= 4; ++slot)
		DrawActor(slot);
}

void TAvgManage::DrawTalkFrames(std::int32_t X, std::int32_t Y, bool Bordered)
{
	talkFrameX_ = 27;
	talkFrameY_ = -12;
	const std::int32_t x = X != 0 ? X : host_.StoryBoxLeft();
	const std::int32_t y = (Y != 0 ? Y : host_.StoryBoxTop()) + 5;
	// A picture index is looked up while it is negative and kept once found, so a failed lookup is
	// tried again on the next call.
	if (talkPic_ < 0) talkPic_ = host_.UiPicture("Frame_JRoleTalk");
	std::int32_t &border = Bordered ? borderPic_ : border2Pic_;
	if (border < 0) border = host_.UiPicture(Bordered ? "Frame_AvgTalkBorder" : "Frame_AvgTalkBorder_2");
	if (talkPic_ >= 0) host_.DrawUiPictureAlpha(talkPic_, x, y, frameAlpha_);
	// With a box top of 400 the talk picture is drawn at 405 and the border over it at 388, which
	// is the -12 held in talkFrameY_.
	if (border >= 0) host_.DrawUiPicture(border, x, y - 17);
}

// ---- Pick mode

void TAvgManage::EnterPickMode(std::int32_t Mode)
{
	if (!active_) return;
	if (Mode == 1) {
		host_.SetPickMode(true);
		bool place = false;
		std::int32_t x = 0, y = 0;
		for (std::size_t i = 1; i < areas_.size(); ++i) {
			const T_CgEve &area = areas_[i];
			if (area.Group != PickGroup || area.MapNo != host_.PlayerMapNo()) continue;
			// There is no break, so with several matching areas the last one places the marker.
			// With none, the host is still called, with place false.
			place = true;
			x = area.MarkerX - 32;
			y = area.MarkerY - 40;
		}
		host_.ShowPickMarker(place, x, y);
	} else if (Mode == 2 && host_.PickMode()) {
		host_.SetPickMode(false);
		host_.SetPickBusy(false);
		host_.SetDoorBusy(false);
		PickGroup = 0;
		host_.ClearChosenTarget();
		host_.HidePickMarker();
	}
}

bool TAvgManage::ClickPickArea(bool Flag, std::int32_t X, std::int32_t Y)
{
	if (host_.PickBusy() || Flag || !host_.PickMode()) return false;
	// Keeps the low 16 bits as a signed value, so 65535 is treated as -1.
	const std::int32_t x = static_cast<std::int16_t>(X), y = static_cast<std::int16_t>(Y);
	for (std::size_t i = 1; i < areas_.size(); ++i) {
		const T_CgEve &area = areas_[i];
		if (area.Group != PickGroup || area.MapNo != host_.PlayerMapNo()) continue;
		// The edges do not count: X 100 with Width 50 accepts 101 to 149.
		if (!(area.X < x && x < area.X + area.Width && area.Y < y && y < area.Y + area.Height)) continue;
		if (area.TargetKind == 0 && area.TargetNo >= 1 && area.TargetNo <= 100 && host_.MapNpcExists(area.TargetNo)) {
			host_.Send(88, 9, area.MessageValue);
			host_.InteractMapNpc(area.TargetNo);
			// Blocks further area clicks; EnterPickMode with mode 2 lifts it. An area whose target
			// does not exist does not end the search, so an overlapping later area can still take
			// the click.
			host_.SetPickBusy(true);
			return true;
		}
		if (area.TargetKind == 1 && !host_.DoorBusy() && area.TargetNo >= 1 && area.TargetNo <= 300
		    && host_.EventDoorExists(area.TargetNo)) {
			host_.Send(88, 9, area.MessageValue);
			host_.EnterEventDoor(area.TargetNo);
			host_.SetDoorBusy(true);
			host_.Send(20, 4, 0);
			host_.SetPickBusy(true);
			// A door lets the event continue straight away; the NPC branch above does not.
			host_.SetEventContinue();
			return true;
		}
	}
	return false;
}

} // namespace orvel
