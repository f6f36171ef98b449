// What the client-run arcade games share (minigames): the start countdown with its music,
// the end pause that shows the result word and then sends the result, and the leave.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "minigames/SportHost.h"

namespace orvel {

inline constexpr std::string_view kSportMusic = "sound\\BGM0019.wav";
inline constexpr std::uint32_t kSportPauseMs = 50;

// Elapsed(T, Ms): at least Ms milliseconds since the tick count T.
inline bool SportElapsed(const SportHost &host, double since, double ms) { return host.Now() - since >= ms; }

// One frame of the 4.5-second countdown (from the game's drawing): the first frame starts
// the music (after the 50 ms pause with pauseBeforeMusic) and stamps startTime; then "Game
// Start", 3, 2, 1 and "GO" with their sounds. True on the frame play begins, startTime then
// stamped again.
bool SportCountdown(SportHost &host, bool &begun, double &startTime, bool pauseBeforeMusic);

// The result word of states 3 (won) and 2 (lost) at (400, 200).
void SportDrawResultWord(SportHost &host, std::int32_t state);

// One call of the end in state 2 or 3: the first stamps endTime, stops the music and plays
// the result's sound; 3 s later the result goes out (1 won, 0 lost) and the start window
// and the game's window hide, which stops the game's updates.
void SportFinishStep(SportHost &host, std::int32_t state, double &endTime, std::string_view gameWindow);

// The leave: 50 ms later the music stops, result 0 goes out and the windows hide.
void SportLeave(SportHost &host, std::string_view gameWindow, const std::shared_ptr<bool> &waiting = {});
// Whether a result still waiting out the pause goes out: always; unless the game it was
// asked in has ended by then (one asked outside a game goes); or only while that game runs.
enum class SportResultGuard : std::uint8_t { Always, SameGame, WhileRunning };
// 50 ms later: the music stops, the result goes out and the windows (globals) hide. With a
// waiting flag, a second call while the first one's pause runs (a double press) sends nothing.
void SportResultAfterPause(SportHost &host, std::uint8_t result, std::vector<std::string> windows,
    SportResultGuard guard = SportResultGuard::SameGame, const std::shared_ptr<bool> &waiting = {});
// The same for an end repeated every frame until the server ends the game: a pause still
// running when the game has ended sends nothing, as no frame of it runs any more.
inline void SportResultWhileRunning(SportHost &host, std::uint8_t result, std::vector<std::string> windows)
{
	SportResultAfterPause(host, result, std::move(windows), SportResultGuard::WhileRunning);
}
// 50 ms later the game music starts, or the music stops.
void SportMusicAfterPause(SportHost &host);
void SportStopMusicAfterPause(SportHost &host);
// 50 ms later the sound effect plays.
void SportSoundAfterPause(SportHost &host, std::string_view file);
// One step of a 3-2-1-go countdown, a second apart: once the count has passed go, begin()
// starts the game and the music follows the pause; each step sounds its number or go.
template <class Begin> void SportCountdownTick(SportHost &host, std::int32_t &countdown, double &lastTick, Begin &&begin)
{
	if (!SportElapsed(host, lastTick, 1000) && countdown >= 0) return;
	if (countdown < 0) {
		begin();
		SportMusicAfterPause(host);
	}
	--countdown;
	if (countdown > 0)
		host.PlaySound("sound\\wav0145.wav");
	else if (countdown == 0)
		host.PlaySound("sound\\wav1610.wav");
	lastTick = host.Now();
}

// A hurt figure's cry by body type 1..4.
inline constexpr std::array<std::string_view, 4> kSportHurtSounds { "Sound\\SEB0173.wav", "Sound\\SEB0221.wav",
	"Sound\\SEB0156.wav", "Sound\\SEB0199.wav" };
// The sound of the four for the player's body type 1..4, after the pause; none for others.
void SportBodySound(SportHost &host, const std::array<std::string_view, 4> &files);
// A game shown with the explain window ends: the cursor back to 0, the explain window hidden.
void SportCloseExplainGame();

// A number from a digit strip (the ten digits one under the other, each a tenth of the
// picture's height), digit i at x + (i - 1) x the picture's width; negative shows 0.
void SportDrawDigitStrip(SportHost &host, std::int32_t pic, std::int32_t x, std::int32_t y, std::int32_t value);

// The missile games' countdown: "Ready5" to "Ready1", then "Start5" to "Start1" (pictures
// 10 down to 1), 50 ms each, 200 ms for "Ready1" and "Start1", drawn at (303, 258); the
// first picture's time counts from countTime. True once done (startTime then stamped).
void SportLoadCountPictures(SportHost &host, std::array<std::int32_t, 11> &pics);
bool SportReadyCountdown(SportHost &host, const std::array<std::int32_t, 11> &pics, bool &done, std::int32_t &frame,
    double &countTime, double &startTime);
// The missile games' end: the result word at (400, 200), and 3 s after endTime (at once
// for a leave, endTime 0) the effects and the music stop, the result goes out once and the
// start window hides. True on the call that sent it.
bool SportMissileEnd(SportHost &host, std::uint8_t result, double endTime, bool &sent);

// A straight line width pixels thick in one colour, stamped square by square.
void SportDrawThickLine(SportHost &host, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
    std::int32_t width, std::uint32_t colour);

// Seconds left of a period: period - elapsed seconds, rounded half to even.
std::int32_t SportSecondsLeft(std::int32_t period, double elapsedMs);

} // namespace orvel
