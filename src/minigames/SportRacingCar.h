// The racing game TSport_RacingCar (minigames; game 34): a car on a scrolling road follows
// the pointer sideways; enemy cars and stones come down. Leaving the road or touching an
// item costs a life and a 2.2-second stop. Reaching the finish within 30 seconds and
// three lives wins. The unit's time and corner tests serve the boating game too.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "minigames/Yorva_TPic.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class SportRegistry;
class TJarvo_FixedButton;

// At least Ms milliseconds since Since.
bool HasElapsed(const SportHost &host, std::int32_t Ms, double Since);
// After Since and less than Ms milliseconds since.
bool IsWithin(const SportHost &host, std::int32_t Ms, double Since);
// The corners of B (moved Inset inwards) lying in A shrunk by Inset: 1 top-left,
// 2 bottom-left, 4 top-right, 8 bottom-right.
std::uint8_t RectCornerHits(const SportRect &A, const SportRect &B, std::uint8_t Inset);

// What the racing and boating games draw alike: the lives and the seconds left, the
// player's progress figure beside the track, and the end word of states 3 and 4.
void RacingDrawLivesAndTime(SportHost &host, std::int32_t lifePic, std::int32_t lives, std::int32_t digitsPic,
    std::int32_t timeLeft);
void RacingDrawProgressFigure(SportHost &host, std::int32_t y);
void RacingDrawCountdown(SportHost &host, std::int32_t countdown);
void RacingDrawEndWord(SportHost &host, std::uint8_t state, std::uint8_t lives);

// Draws of a free x for a spawn before the spawn is skipped.
inline constexpr int kRacingSpawnTries = 50;

// A free x for a spawn on the track at height y: probe is placed at each x drawn and tested
// against the busy items (the first draw against all, later ones against the first busy
// item only). False when no free x was found.
template <class Item, std::size_t N>
bool RacingChooseX(SportHost &host, const SportRect &track, const std::array<Item, N> &items, const Item *slot,
    Item &probe, std::int32_t y)
{
	const std::int32_t span = track.Right - track.Left - 10 - probe.Width;
	for (int attempt = 0; attempt < kRacingSpawnTries; ++attempt) {
		probe.SetBounds(track.Left + host.Random(span), y, 0, 0);
		bool hit = false;
		for (const Item &other : items) {
			if (&other == slot || other.Free != 0) continue;
			if (RectCornerHits(other.Bounds, probe.Bounds, 0) != 0) hit = true;
			if (attempt > 0) break;
		}
		if (!hit) return true;
	}
	return false;
}

class TSport_RacingCar_MoveItem {
public:
	TSport_RacingCar_MoveItem(std::uint8_t AKind, std::int32_t X, std::int32_t Y, int effectSlot);

	std::uint8_t Kind = 0; // 0 none, 1 the player, 2 enemy car 1, 3 enemy car 2, 4 stone
	std::array<std::int32_t, 4> FramePics { -1, -1, -1, -1 };
	SportRect Bounds;
	std::uint8_t Frame = 0;
	std::int32_t CenterX = 0, CenterY = 0;
	std::int32_t Width = 0, Height = 0;
	std::uint8_t ItemSpeed = 0;
	std::uint8_t EffectOn = 0;
	std::uint8_t HomingSteps = 0;
	std::uint8_t Active = 1;
	std::uint8_t Free = 1;
	int EffectSlot = 0;

	void Setup(std::uint8_t AKind, std::int32_t X, std::int32_t Y);
	void SetBounds(std::int32_t X, std::int32_t Y, std::int32_t W, std::int32_t H);
	void NextFrame();
	void Draw();
	bool HasEffect() const { return Kind >= 1 && Kind <= 4; }
	// The crash effect at the centre; true on the frame it ends.
	void DrawEffect();
};

// What both games' items share as they run: a homing item (kind 2) steps 4 pixels toward
// the player's centre for its first maxSteps frames; a crash shows the player's effect and
// costs a life; the effects and the end word are drawn last.
template <class Item> void RacingHomeIn(Item &item, const Item &player, std::uint8_t maxSteps)
{
	if (item.Kind != 2 || item.HomingSteps >= maxSteps) return;
	if (item.CenterX > player.CenterX) {
		item.SetBounds(item.Bounds.Left - 4, item.Bounds.Top, 0, 0);
		if (item.CenterX < player.CenterX) item.SetBounds(player.Bounds.Left, item.Bounds.Top, 0, 0);
		++item.HomingSteps;
	}
	if (item.CenterX < player.CenterX) {
		item.SetBounds(item.Bounds.Left + 4, item.Bounds.Top, 0, 0);
		++item.HomingSteps;
	}
}
// The race clock: a second off the time left each second while any is left.
void RacingClockStep(SportHost &host, std::uint8_t &timeLeft, double &lastTick);
void RacingCrash(SportHost &host, TSport_RacingCar_MoveItem &player, std::uint8_t &lives);
template <class Item, std::size_t N>
void RacingDrawEffectsAndEnd(SportHost &host, Item &player, std::array<Item, N> &items, std::uint8_t state,
    std::uint8_t lives)
{
	player.DrawEffect();
	for (Item &item : items)
		item.DrawEffect();
	RacingDrawEndWord(host, state, lives);
}
// The first free item, and whether an item of the kind is out on the track.
template <class Item, std::size_t N> Item *RacingFreeSlot(std::array<Item, N> &items, std::uint8_t kind, bool &kindOut)
{
	Item *slot = nullptr;
	kindOut = false;
	for (Item &item : items) {
		if (item.Free == 0 && item.Kind == kind) kindOut = true;
		if (slot == nullptr && item.Free != 0) slot = &item;
	}
	return slot;
}
// The game window's close button at (720, 540), which leaves the running game.
TJarvo_FixedButton *RacingExitButton(TJarvo_FixedForm &form, std::function<void()> leave);

// What both games keep of a race: its state, the countdown, the clocks, the distance, the
// start line's place and when it shows, and the time, lives and speed.
struct RacingRun {
	RacingRun(std::int32_t distance, std::int32_t startY, std::int32_t startShowLimit, std::int32_t speed)
	    : Distance(distance)
	    , StartY(startY)
	    , StartShowLimit(startShowLimit)
	    , Speed(speed)
	{
	}

	std::uint8_t State = 0; // 0 waiting, 1 countdown, 2 racing, 3 lost, 4 won
	double CountdownTime = 0;
	std::int32_t Countdown = 3;
	double EndTime = 0, DistanceTime = 0, SpawnTime = 0, CrashTime = 0;
	std::int32_t Distance;
	std::int32_t ScreenHeight = 600;
	std::int32_t StartY;
	std::int32_t StartShowLimit;
	std::uint8_t TimeLeft = 30;
	std::uint8_t Lives = 3;
	std::int32_t Speed;
};

// How a spawn step picks its item: chance percent of the steps place one; while an item of
// the blocking kind (3 or 4) is out, kind 2 below blockedTwo percent and else the other of
// 3 and 4; otherwise kind 2 up to two percent, kind 4 up to four and kind 3 above.
struct RacingSpawnOdds {
	int chance, blockedTwo, two, four;
};
// The kind a spawn step places, 0 for none.
std::uint8_t RacingSpawnKind(SportHost &host, const RacingSpawnOdds &odds, std::uint8_t blocker, bool blocked);

class TSport_RacingCar : public TBaseSport, public RacingRun {
public:
	static constexpr std::int32_t kStartX = 338, kStartY = 488;

	TSport_RacingCar();
	~TSport_RacingCar() override;

	SportRect RoadRect { 170, 0, 590, 600 };
	std::int32_t RoadBGPic = -1, StartPic = -1, EndPic = -1, LifePic = -1, DigitsPic = -1, RoadPic = -1;
	std::int32_t CarX = kStartX, CarY = kStartY;
	std::int32_t RoadPicHeight = 0;
	std::int32_t RoadScroll = 0;
	std::int32_t EndY = 0;
	std::int32_t EndShowLimit = 0;
	TSport_RacingCar_MoveItem Car;
	std::array<TSport_RacingCar_MoveItem, 4> Items;

	void Init();
	void Update();
	void Draw();
	void Quit(std::uint8_t Won);
	void Leave() { Quit(0); }

	void CountdownStep();
	void ClockStep();
	void Steer();
	void SpawnItem();
	void MoveItems();
	void CheckCrash();

private:
	SportHost &host_;
};

class TSport_RacingCar_Form : public TJarvo_FixedForm {
public:
	TSport_RacingCar_Form();
	TJarvo_FixedButton *ExitButton = nullptr;
};

extern TSport_RacingCar_Form *Sport_RacingCar_Form;

void RegisterRacingCarGame(SportRegistry &games);

} // namespace orvel
