// The story movie player TMovie (events, quests and story scenes): a cut-scene file
// "sty\<n>.sty" played over the map in numbered steps. A background (a JPEG picture or
// a scene map) seen through a moving camera, up to twenty actors walking point lists,
// up to thirty pictures, talk lines and per-step fades, shakes and music; the step
// runner advances them together and ends the movie after its last step.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "actors/Kestu_Human.h"
#include "world/Kestu_Map.h"

namespace orvel {

// The speeds of the classes 1..7 in pixels per millisecond (any other class 0.12).
double MovieSpeedOf(std::int32_t SpeedClass);
// A name from a movie file that may name a file: nothing that leaves its folder.
bool MoviePlainName(std::string_view Name);
// A file's value plus an offset, held within 32 bits (a file may hold any value).
constexpr std::int32_t MovieSum(std::int64_t a, std::int64_t b)
{
	const std::int64_t v = a + b;
	return v > INT32_MAX ? INT32_MAX : (v < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(v));
}
// One movement step from (x, y) toward (tx, ty) by Step pixels along the straight line.
void MovieMoveToward(std::int32_t &X, std::int32_t &Y, std::int32_t TX, std::int32_t TY, std::int64_t Step);

// The character a team seat 1..4 shows: seat 1 the leader in a team, else the player;
// seats 2..4 the team's member entries 1..3 (for a fixed seat only in a team); nullptr
// when the seat holds nobody on the map.
const THuman *MovieSeatCharacter(int Seat, bool AnyTeamState);
// The player's partner an actor or talk code names, nullptr when there is none.
const TFollowNpc *MoviePartnerOf(std::int32_t Code);
// The portrait of a talk's speaker code: the player (65535), a team seat, a partner or an
// NPC; false when the code names nobody, and the line is then skipped.
bool MovieTalkSpeaker(std::int32_t Code, THuman &Figure);

struct TMovieKey { // a camera key, 33 bytes in the file
	std::int32_t X = 400, Y = 300;
	std::uint8_t Reached = 0;
	std::int32_t SpeedClass = 4;
};

struct TActorPoint { // 45 bytes in the file
	std::int32_t FixedFacing = 255, X = 0, Y = 0;
	std::uint8_t Reached = 0;
	std::int32_t SpeedClass = 4, Motion = 255, Frame = 0, Display = 0, Sound = 0;
	std::uint8_t SoundLoop = 0;
	std::int32_t SoundChannel = 0;
};

struct TPicturePoint { // 33 bytes in the file
	std::int32_t X = 0, Y = 0;
	std::uint8_t Reached = 0;
	std::int32_t SpeedClass = 4, Frame = 0, Sound = 0;
	std::uint8_t SoundLoop = 0;
	std::int32_t SoundChannel = 0;
	std::uint16_t Scale = 0; // point 0 only
	std::uint8_t Mirror = 0; // point 0 only
};

class TLorvi_Ground {
public:
	std::string Name = "50041";
	std::int32_t PictureIndex = -1;
	std::int32_t ViewX = 0, ViewY = 0, Width = 0, Height = 0, TargetX = 0, TargetY = 0;
	// Keys 0..255 of the file and a spare empty 256: the advance after the last step takes
	// the key past the last loaded one.
	std::array<TMovieKey, 257> Keys {};
	std::int32_t StartStep = 0, StartX = 0, StartY = 0, KeyIndex = 0, LastKey = 0, SpeedClass = 4;
	double MoveClock = 0;
	void Move();
};

// One drawing of an actor in a frame: an after-image (Ghost, trail entry 1..5) or the actor
// itself, at a point in background pixels, with its pass (0..6), alpha and blend mode.
struct TRoleDraw {
	bool Ghost = false;
	std::int32_t Trail = 0, Pass = 0, X = 0, Y = 0;
	std::uint8_t Alpha = 255, Mode = 1;
	bool operator==(const TRoleDraw &) const = default;
};

class TLorvi_Role {
public:
	explicit TLorvi_Role(std::int32_t Mode);
	std::int32_t PictureCode = 0;
	std::uint8_t Form = 0;
	std::uint8_t Motion = 0;
	std::uint8_t Colour = 0, Figure = 0;
	std::int32_t FrameNo = 0;
	std::unique_ptr<THuman> Character;
	std::array<std::int16_t, 13> Outfit {}; // 1..12
	std::int32_t Kind = 10001;
	std::int32_t X = 0, Y = 0, TargetX = 0, TargetY = 0;
	std::array<TActorPoint, 257> Points {}; // 0..255 of the file, a spare empty 256
	std::array<std::int32_t, 6> TrailX {}, TrailY {}; // 1..5, newest first
	std::int32_t StartStep = 0, StartX = 0, StartY = 0, PointIndex = 0, LastPoint = 0, Facing = 0;
	std::uint8_t Arrived = 0;
	std::int32_t SpeedClass = 4;
	double MoveClock = 0, FrameClock = 0, TrailClock = 0;
	std::int32_t RandomFrame = 0, RandomFlag = 0;
	std::int32_t DepthBias = 0;
	std::uint8_t FrameOffset = 0;
	std::uint8_t DiagonalMarker = 0;

	void SetPos(std::int32_t AX, std::int32_t AY, std::int32_t ATX, std::int32_t ATY);
	void Move();
	void RecordTrail();
	bool IsTimeUp(std::int32_t Ms);
	std::int32_t FaceTowards(std::int32_t AX, std::int32_t AY, std::int32_t ATX, std::int32_t ATY, std::int32_t Fixed);
	std::int32_t FacingForMotion(std::int32_t Dir);
	static std::int32_t FrameIntervalOfSpeed(std::int32_t SpeedClass);
	void SetLookCode(std::int32_t Code, std::int32_t Part);
	// The frame of this drawing for a sprite step of Count frames: the point's Frame n holds
	// frame n - 1 (the last at most), 0 animates it at the speed class's interval; false
	// when the step has no frames.
	bool ChooseFrame(std::int32_t Count, std::int32_t PointFrame);
	// The frame's drawings by the current point's display value: after-images (1..3) before
	// the actor, a pass of its own (4..6), else the plain actor while its motion is below 88.
	std::vector<TRoleDraw> DrawPlan() const;
	std::array<std::uint8_t, 45> Look {};
};

class Trole_show;
struct rNpcRec;

// The ground shadow under an actor: none, the small shadow (its part of the character
// manager's shadow picture) or the large one, at that offset from the actor's screen point.
struct TRoleShadow {
	enum Size : std::uint8_t { None, Small, Large };
	Size Kind = None;
	std::int32_t Dx = -15, Dy = -4;
	bool operator==(const TRoleShadow &) const = default;
};
// The shadow of an actor in this drawing. Npc is the record the actor's Kind names (nullptr
// for none); FrameTop the top offset of its picture's current frame.
TRoleShadow MovieRoleShadow(const TLorvi_Role &Role, const TRoleDraw &How, const rNpcRec *Npc, std::int32_t FrameTop);

// A figure picture's name ("<set><colour 3><step 2><frame offset 2>.JMA"): the sprite set
// and the three numbers; Valid false for a name that does not end so, or whose set is not
// a plain file name (letters, digits, "_" and "-").
struct TJmaName {
	std::string Set;
	std::int32_t Colour = 0, Step = 0, FrameOffset = 0;
	bool Valid = false;
};
TJmaName ParseJmaName(std::string_view Name);

class TLorvi_Picture {
public:
	TLorvi_Picture();
	~TLorvi_Picture();
	std::string Name;
	std::int32_t PicIndex = -1;
	std::int32_t X = 0, Y = 0, TargetX = 0, TargetY = 0;
	std::int32_t Width = 140, Height = 180;
	std::int32_t FirstFrame = 1, LastFrame = 1;
	std::array<TPicturePoint, 257> Points {}; // 0..255 of the file, a spare empty 256
	std::int32_t StartStep = 0, LastPoint = 0, PointIndex = 0, SpeedClass = 4;
	std::int32_t FrameInterval = 200, ColourKey = 2016, CurrentFrame = 1, Alpha = 255;
	std::int32_t LoopCount = 0;
	std::uint8_t LoopForever = 0;
	std::uint8_t Additive = 0;
	bool Jpg = false;
	double MoveTime = 0, FrameTime = 0;
	std::int32_t SlotIndex = 0;
	std::int32_t DepthBias = 0;
	// A figure picture: its own sprite set (none for the player's shared sets) and the
	// character it is composed on, a copy of the local player.
	bool Jma = false;
	std::unique_ptr<Trole_show> Sprites;
	std::unique_ptr<THuman> Figure;

	void SetMotion(std::int32_t AX, std::int32_t AY, std::int32_t ATX, std::int32_t ATY);
	void Move();
	bool IsFrameDue(std::int32_t Ms);
	// A named series of frame pictures (a name without a "."), rather than one picture.
	bool IsSeries() const { return Name.find('.') == std::string::npos; }
	// The frame of this drawing: a point's fixed frame, or the next one when the interval
	// has passed, with the passes of LoopCount counted down; nothing once they are played.
	void ChooseFrame();
};

struct TLorvi_Talk {
	std::int32_t Speaker = 10001, TalkId = 10001, Step = 0, DurationMs = 0;
	std::uint8_t Done = 0;
	double TalkTimer = 0;
	bool IsTimeUp(std::int32_t Ms);
};

struct TLorvi_Crunode {
	std::vector<std::int32_t> Waits { 0 };
	double StepTimer = 0;
	bool IsTimeUp(std::int32_t Ms) const;
};

struct TStepEffect {
	std::uint8_t Fade = 0, ShakeA = 0, ShakeB = 0;
	std::int32_t Music = 0;
	std::uint8_t TintAlpha = 0, TintRed = 0, TintGreen = 0, TintBlue = 0;
};

struct TLorvi_Efficacy {
	std::vector<TStepEffect> Steps { TStepEffect {} };
	std::array<double, 5> Timers {}; // 1..4
	bool IsTimeUp(std::int32_t Ms, std::int32_t Which);
};

// What the movie needs of the frame: the back buffer, the pictures, sound and the map.
class MovieHost {
public:
	virtual ~MovieHost() = default;
	virtual void ClearBackBuffer() = 0;
	// The whole screen blended with a colour (ARGB).
	virtual void BlendScreen(std::uint32_t Argb) = 0;
	// The scene effects of a weather kind: pass 1 under the movie's elements, 2 over them.
	virtual void WeatherPass(int Pass, std::uint8_t Kind) = 0;
	// A JPEG picture of the "pic\" folder or the archives; -1 when missing.
	virtual std::int32_t JpgPicture(std::string_view Name) = 0;
	// A bitmap picture of the cache or the archives (then "Pic\"); -1 when missing.
	virtual std::int32_t BmpPicture(std::string_view Name) = 0;
	virtual void NoteLoadedPicture(std::string_view Name) = 0;
	virtual void Music(std::string_view File) = 0; // under the program folder
	virtual void Sound(std::string_view File) = 0;
	virtual std::int32_t LoopedSound(std::string_view File, std::int32_t OldChannel) = 0;
	virtual void StopChannel(std::int32_t Channel) = 0;
	virtual std::string SceneMusicFile() const = 0; // the player's map's own music, empty none
	// The music after the movie: the photo book's while it is open, the season's on its
	// maps, else the map's own.
	virtual std::string EndMusicFile() const = 0;
	virtual std::string MusicFile() const = 0;
	virtual std::int32_t MusicPosition() const = 0;
	virtual void SetMusicPosition(std::int32_t Bytes) = 0;
	virtual bool SoundOn() const = 0;
	virtual bool SkipsJrpMovies() const = 0; // the main window's mode byte is 2
	virtual bool GameMasterPlayer() const = 0;
	virtual std::uint8_t MovieState() const = 0;
	virtual void SetMovieState(std::uint8_t State) = 0;
	virtual void SetStoryBackdrop(bool Shown) = 0; // fade kinds 7 and 8
	virtual std::int32_t RandomBelow(std::int32_t N) = 0;
	// Runs work after Ms milliseconds on the main loop.
	virtual void After(std::uint32_t Ms, std::function<void()> Work) = 0;
	// A scene map of the movie's own (nullptr when none can be made), and the scene map
	// centred on the player again after a movie that showed a map.
	virtual std::unique_ptr<TMap> MakeMovieMap() = 0;
	virtual void CenterSceneOnPlayer() = 0;
	// The main window's zoom rectangle: one closing step (at most nine), one opening step,
	// or closed at once by 200 by 150 pixels unless it is closed already.
	virtual void CloseZoomStep() = 0;
	virtual void OpenZoomStep() = 0;
	virtual void CloseZoomAtOnce() = 0;
};

void SetMovieHost(MovieHost *Host);
// Tests only: what answers while nothing is installed.
void SetMovieHostFallback(MovieHost *Host);
MovieHost &MovieHosts();

class TMovie {
public:
	TMovie();
	~TMovie();

	void Play(std::string_view Path);
	void LoadMovie(std::string_view Path);
	// Loads a movie from the file's bytes.
	void LoadFromBytes(std::span<const std::uint8_t> Bytes);
	void Start();
	void Reset();
	void Update();
	void Draw();
	void PrepareDrawList();
	void SortDrawList();
	std::int32_t DepthOf(std::int32_t Entry) const;
	void StepFade();
	void StepShake(std::uint8_t Kind, int Timer);
	// The background by name: a "JRP" name may be skipped in the main window's mode 2 and
	// loses those letters; "Map" and a number is that scene map, anything else a picture.
	// The view size is the background's (0 by 0 when missing).
	void LoadBackground(std::string Name);

	std::uint8_t TintGrey = 0, TintRed = 0, TintOwn = 0;
	std::uint8_t FileKind = 1;
	std::int32_t MainRoleFlag = 0, RoleCount = 0, PictureCount = 0, GroundFlag = 0, TalkCount = 0;
	std::uint8_t Running = 0;
	TLorvi_Ground Ground;
	std::vector<std::string> KeyGrounds;
	std::unique_ptr<TLorvi_Role> MainRole;
	std::array<std::unique_ptr<TLorvi_Role>, 21> Roles;
	std::array<std::unique_ptr<TLorvi_Picture>, 31> Pictures;
	std::array<TLorvi_Talk, 101> Talks {};
	TLorvi_Crunode StepTimes;
	TLorvi_Efficacy Effects;
	struct DrawEntry {
		std::int32_t Kind = 0, Index = 0;
	};
	std::array<DrawEntry, 352> DrawList {};
	std::int32_t DrawCount = 0;
	std::int32_t CurrentStep = 0, StepCount = 0;
	std::uint8_t TalkWaiting = 0, BackgroundOn = 1, WeatherKind = 0, FadeBusy = 0, ShakeAOn = 0, ShakeBOn = 0;
	std::int32_t ShakeX = 0, ShakeY = 0;
	std::uint8_t ShakePhase = 0;
	std::int32_t ShakeInterval = 0;
	std::string ResumeMusic;
	std::int32_t ResumeMusicPos = 0;
	std::string FileName;
	std::int32_t FadeLevel = 255; // MovieFadeLevel: 255 the normal picture
	std::uint8_t Skippable = 0;
	std::int32_t ViewWidth = 0, ViewHeight = 0;
	// The scene map shown as the background (MovieMapMode), with its own start view.
	std::unique_ptr<TMap> MovieMap;
	std::uint8_t MapMode = 0;
	// A team seat shows another player (MovieTeamShown): player figures then stand in their
	// alternate pose.
	std::uint8_t TeamShown = 0;
	// Expires with the movie: work it left for later does nothing then.
	std::shared_ptr<int> Life = std::make_shared<int>(0);

private:
	const TStepEffect &Effect() const;
	void ShowTalk(const TLorvi_Talk &Talk);
	void AnimatePictures();
	void DrawRole(TLorvi_Role &Role, const TRoleDraw &How);
	void DrawRoleShadow(TLorvi_Role &Role, const TRoleDraw &How);
	// The forms: an NPC picture, the player body with the outfit on, the composed player
	// sprite, and the uniform figure of the scenes that dress every player alike.
	void DrawNpcRole(TLorvi_Role &Role, const TRoleDraw &How, std::int32_t Picture, std::uint8_t Step);
	void DrawBodyRole(TLorvi_Role &Role, std::uint8_t Step);
	void DrawComposedRole(TLorvi_Role &Role, const TRoleDraw &How, std::uint8_t Form, std::uint8_t Step);
	void DrawUniformRole(TLorvi_Role &Role, const TRoleDraw &How, std::uint8_t Step);
	// The alternate pose of a player figure (body kinds 3 and 4); false when it has none.
	bool DrawAlternatePose(TLorvi_Role &Role, const TRoleDraw &How);
	void DrawPicture(TLorvi_Picture &Picture);
	void DrawFigurePicture(TLorvi_Picture &Picture);
	void DrawGround();
};

// The one movie object, nullptr when none exists.
extern std::unique_ptr<TMovie> Movie;
extern std::vector<std::string> PendingMovies;

// Result kind 5 and the other starters: a movie of the "sty\" folder played, or queued
// while one runs.
void StartStoryMovie(std::string_view Path);
// The main loop's movie branch: one frame of update and drawing while the state is 1, 3
// or 4; and the end handling once the state has become 0 or 2.
void MovieFrame();
void MovieAfterFrame();
void MovieEnded();
// 20/48: the running movie ends at once; false when none exists.
bool AbortStoryMovie();
void FreeStoryMovie();

} // namespace orvel
