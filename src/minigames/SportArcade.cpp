// The arcade games' countdown, end and leave.
#include "minigames/SportArcade.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "minigames/TSportManage.h"
#include "minigames/Yorva_TPic.h"

namespace orvel {

namespace {

constexpr std::string_view kArcadeStartWindow = "Fivra_GameStartForm";
constexpr double kPlayBeginsMs = 4500;
constexpr double kGoMs = 4000;
constexpr double kEndPauseMs = 3000;

void PlaySportMusicNow()
{
	SportHostOf()->PlayMusic(kSportMusic);
}

void SendAndHide(std::uint8_t result, const std::string &gameWindow)
{
	if (SportManage != nullptr) SportManage->SendResult(result);
	SportHost *host = SportHostOf();
	host->HideWindow(kArcadeStartWindow);
	host->HideWindow(gameWindow);
}

} // namespace

bool SportCountdown(SportHost &host, bool &begun, double &startTime, bool pauseBeforeMusic)
{
	if (!begun) {
		host.StopMusic();
		if (pauseBeforeMusic)
			SportMusicAfterPause(host);
		else
			host.PlayMusic(kSportMusic);
		startTime = host.Now();
		begun = true;
	}
	const double t = host.Now() - startTime;
	if (t >= kPlayBeginsMs) {
		startTime = host.Now();
		return true;
	}
	if (t >= kGoMs) {
		host.PlaySound("sound\\wav1301.wav");
		host.DrawBigWord(400, 200, "GO", 80);
	} else if (t >= 1000) {
		host.PlaySound("sound\\wav9910.wav");
		host.DrawNumber(400, 200, 4 - static_cast<std::int32_t>(t / 1000), "Num_YellowRed10_1", 8);
	} else {
		host.DrawBigWord(400, 200, "Game Start", 80);
	}
	return false;
}

void SportDrawResultWord(SportHost &host, std::int32_t state)
{
	if (state == 3)
		host.DrawBigWord(400, 200, "You  Win", 80);
	else if (state == 2)
		host.DrawBigWord(400, 200, "You Lose", 80);
}

void SportFinishStep(SportHost &host, std::int32_t state, double &endTime, std::string_view gameWindow)
{
	if (endTime == 0) {
		endTime = host.Now();
		host.StopMusic();
		host.PlaySound(state == 3 ? "sound\\wav0153.wav" : "sound\\wav1606.wav");
	}
	if (SportElapsed(host, endTime, kEndPauseMs)) {
		host.StopEffects();
		SendAndHide(state == 3 ? 1 : 0, std::string(gameWindow));
	}
}

void SportLeave(SportHost &host, std::string_view gameWindow, const std::shared_ptr<bool> &waiting)
{
	SportResultAfterPause(
	    host, 0, { std::string(kArcadeStartWindow), std::string(gameWindow) }, SportResultGuard::SameGame, waiting);
}

void SportResultAfterPause(
    SportHost &host, std::uint8_t result, std::vector<std::string> windows, SportResultGuard guard,
    const std::shared_ptr<bool> &waiting)
{
	if (waiting) {
		if (*waiting) return;
		*waiting = true;
	}
	// A game that repeats its result each frame leaves sends queued when the server's end
	// comes; they must not reach the server after that end.
	host.After(kSportPauseMs, [result, windows = std::move(windows), guard, game = SportGameNo(), waiting] {
		if (waiting) *waiting = false;
		const bool gone = SportGameNo() != game;
		if (guard == SportResultGuard::SameGame && game != 0 && gone) return;
		if (guard == SportResultGuard::WhileRunning && (game == 0 || gone)) return;
		SportHost *h = SportHostOf();
		h->StopMusic();
		if (SportManage != nullptr) SportManage->SendResult(result);
		for (const std::string &w : windows)
			h->HideWindow(w);
	});
}

void SportMusicAfterPause(SportHost &host) { host.After(kSportPauseMs, PlaySportMusicNow); }

void SportSoundAfterPause(SportHost &host, std::string_view file)
{
	host.After(kSportPauseMs, [file = std::string(file)] {
		SportHostOf()->PlaySound(file);
	});
}

void SportBodySound(SportHost &host, const std::array<std::string_view, 4> &files)
{
	const std::uint8_t body = host.PlayerBodyType();
	if (body >= 1 && body <= 4) SportSoundAfterPause(host, files[body - 1u]);
}

void SportStopMusicAfterPause(SportHost &host)
{
	host.After(kSportPauseMs, [] {
		SportHostOf()->StopMusic();
	});
}

void SportCloseExplainGame()
{
	SportHost *host = SportHostOf();
	host->SetCursorKind(0);
	host->HideWindow("Fivra_GameExplain");
}

void SportDrawDigitStrip(SportHost &host, std::int32_t pic, std::int32_t x, std::int32_t y, std::int32_t value)
{
	const std::int32_t w = host.PicWidth(pic);
	const std::int32_t h = host.PicHeight(pic) / 10;
	const std::string digits = std::to_string(value < 0 ? 0 : value);
	for (std::size_t k = 0; k < digits.size(); ++k) {
		const std::int32_t d = digits[k] - '0';
		host.DrawPicRect(pic, x + static_cast<std::int32_t>(k) * w, y, { 0, d * h, w, (d + 1) * h }, true);
	}
}

void SportLoadCountPictures(SportHost &host, std::array<std::int32_t, 11> &pics)
{
	for (std::size_t k = 1; k <= 10; ++k)
		pics[k] = SportFindArchivePic(host, (k <= 5 ? "Start" : "Ready") + std::to_string(k <= 5 ? k : k - 5));
}

bool SportReadyCountdown(SportHost &host, const std::array<std::int32_t, 11> &pics, bool &done, std::int32_t &frame,
    double &countTime, double &startTime)
{
	if (done) return true;
	if (frame > 1 && SportElapsed(host, countTime, frame == 6 ? 200 : 50)) {
		--frame;
		countTime = 0;
	}
	if (countTime == 0) countTime = host.Now();
	if (frame == 1 && SportElapsed(host, countTime, 200)) {
		done = true;
		startTime = host.Now();
	}
	host.DrawPic(pics[static_cast<std::size_t>(std::clamp(frame, 1, 10))], 303, 258);
	return false;
}

bool SportMissileEnd(SportHost &host, std::uint8_t result, double endTime, bool &sent)
{
	host.DrawBigWord(400, 200, result == 1 ? "You Win" : "You Lose", 65);
	if (sent || !SportElapsed(host, endTime, 3000)) return false;
	sent = true;
	host.StopEffects();
	host.StopMusic();
	if (SportManage != nullptr) SportManage->SendResult(result);
	host.HideWindow(kArcadeStartWindow);
	return true;
}

void SportDrawThickLine(SportHost &host, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
    std::int32_t width, std::uint32_t colour)
{
	const std::int32_t steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
	const std::int32_t half = width / 2;
	for (std::int32_t i = 0; i <= steps; ++i) {
		const std::int32_t x = steps == 0 ? x1 : x1 + (x2 - x1) * i / steps;
		const std::int32_t y = steps == 0 ? y1 : y1 + (y2 - y1) * i / steps;
		host.FillRect(x - half, y - half, width, width, colour);
	}
}

std::int32_t SportSecondsLeft(std::int32_t period, double elapsedMs)
{
	return period - static_cast<std::int32_t>(std::nearbyint(elapsedMs / 1000.0));
}

} // namespace orvel
