// The fish bowl's aquarium (housing and furniture): the fish holders `TFishManage` with
// their `TFish`, the food pellets `TFoodManage` with `TFood`. One step a frame while the
// bowl window shows: fish swim to random targets or chase the nearest pellet, pellets sink,
// a fish eats the pellets its frame touches. Eating and pellets reaching the bottom are
// reported to the bowl window, which tells the server. Positions are relative to the
// bowl window's top-left corner.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace orvel {

// The bowl's one random source, seeded once; tests seed it again.
std::mt19937 &FishBowlRandom();
void SeedFishBowl(std::uint32_t seed);
// 0..n-1, 0 for n of 0 or less.
std::int32_t FishRandom(std::int32_t n);

class TFish {
public:
	std::int32_t Picture = -1;
	std::int32_t X = 0, Y = 0;
	std::int32_t TargetX = 0, TargetY = 0;
	std::uint8_t Row = 0; // 0 faces left, 1 right
	std::uint8_t Frame = 0; // 0..3
	std::int32_t FrameHeight = 0, FrameWidth = 0;
	std::int32_t StepX = 0, StepY = 0;
	std::int32_t RangeX = 0, RangeY = 0;
	std::uint32_t LastFrameChange = 0;
	std::uint32_t DiveStart = 0;
	std::int32_t DirectionX = 1;
	std::int32_t BoostX = 0, BoostY = 0;
	std::uint8_t Alive = 0;
	std::int32_t MinDepth = 0; // 0 no limit
	std::uint8_t Diver = 0;
	std::int32_t Travel = 0;
	std::uint8_t Diving = 0;

	// Set up with a picture entry (its sheet is 4 frames by 2 rows); entry 0 is no fish.
	void Init(std::int32_t picture);
	void Clear();
	void Move();
	// At the bowl's screen position; the bowl's width pulls a fish sticking out back in.
	void Draw(std::int32_t x, std::int32_t y, std::int32_t bowlWidth);

private:
	void ComputeSteps();
	void NewTarget();
};

class TFood {
public:
	std::int32_t X = 0, Y = 0;
	std::uint8_t Frame = 0;
	bool Active = false;
	std::int32_t FallSpeed = 1;
	std::uint32_t LastFrameChange = 0;
};

class TFoodManage {
public:
	static constexpr std::size_t kPellets = 51;
	TFoodManage();
	std::int32_t Picture = -1;
	std::int32_t FrameHeight = 0, FrameWidth = 0;
	std::array<TFood, kPellets> Pellets {};
	// A report to the server: mode 1 with the fish number (a pellet eaten), mode 6 with -1
	// (a pellet on the bottom).
	std::function<void(std::uint8_t mode, std::int32_t fish)> Report;

	// The first free pellet falls from x (relative to the bowl); none free, nothing.
	void DropFood(std::int32_t x);
	void ClearAll();
	void StepAll();
	void EatAt(std::int32_t x, std::int32_t y, std::int32_t fish, std::int32_t frameHeight, std::int32_t frameWidth);
	void DrawAll(std::int32_t x, std::int32_t y, std::int32_t bowlWidth, std::int32_t bowlHeight);
	int ActiveCount() const;
};

class TFishManage {
public:
	static constexpr std::size_t kHolders = 12; // 0..11, 1 and 2 resident, 3..10 listed
	TFishManage();
	std::array<TFish, kHolders> Fish {};
	std::array<std::int32_t, 8> KindPictures {}; // kinds 1..7
	std::vector<std::string> KindList; // the listed kinds, first appearance first
	std::size_t NextFreeHolder = 3;

	void MoveAll();
	void DrawAll(std::int32_t x, std::int32_t y, std::int32_t bowlWidth);
	void SeekFood(const TFoodManage &food);
	void CheckEating(TFoodManage &food);
	// 23/160 code 9, the body from its kind byte: eight kind bytes from offset 3 for
	// holders 3..10.
	void LoadFishList(std::string_view body);
	// 23/160 code 6: one fish of the kind into the next free holder.
	void AddFish(std::uint8_t kind);

private:
	void SetUpHolder(std::size_t holder, std::uint8_t kind);
};

} // namespace orvel
