// Fixture writer of story movie files (".sty"): the header counts, actors, pictures, the
// background with its camera keys, the step waits and effects and the talk lines, in the
// file's own layout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvel::test {

struct StyPoint {
	std::int32_t X = 0, Y = 0;
	std::int32_t SpeedClass = 4;
	std::int32_t Motion = 255, Frame = 0, Display = 0, Sound = 0;
	std::int32_t FixedFacing = 255;
};

struct StyActor {
	std::int32_t Kind = 10001, StartStep = 0, Facing = 4, DepthBias = 0;
	std::vector<StyPoint> Points { StyPoint {} }; // LastPoint + 1 points
};

struct StyPicture {
	std::string Name;
	std::int32_t StartStep = 0, ColourKey = 2016, Alpha = 255, FirstFrame = 1, LastFrame = 1, FrameInterval = 200,
	             LoopCount = 255, DepthBias = 0;
	std::vector<StyPoint> Points { StyPoint {} };
};

struct StyEffect {
	std::uint8_t Fade = 0, ShakeA = 0, ShakeB = 0;
	std::int32_t Music = 0;
};

struct StyTalk {
	std::int32_t Speaker = 0, TalkId = 0, Step = 0, DurationMs = 0;
};

struct StyMovie {
	std::uint8_t FileKind = 1;
	bool MainActor = false;
	StyActor Main;
	std::vector<StyActor> Actors;
	std::vector<StyPicture> Pictures;
	bool Ground = false;
	std::string GroundName;
	std::int32_t GroundStart = 0;
	std::vector<StyPoint> Keys { StyPoint { 400, 300 } };
	std::vector<std::int32_t> Waits; // one per step 0..StepCount
	std::vector<StyEffect> Effects; // as many as Waits
	std::vector<StyTalk> Talks; // talk 0 first (TalkCount + 1 records)
	std::vector<std::string> KeyGrounds; // one per camera key, written for file kind 2
	// The outfit tail, written when not empty: words 1..12 per actor (missing words 0).
	std::vector<std::vector<std::int16_t>> Outfits;
};

std::string StyFile(const StyMovie &movie);

} // namespace orvel::test
