// TMLight and its family (maps and effects subsystem): short one-shot effects whose
// frames are separate pictures named by an effect code and a two-digit frame number
// ("S10151" frame 3 is "S1015103"), drawn scaled and as a rule added onto the scene.
// They advance on FrameClock, the tick of the current frame, and stop by themselves
// after their last frame. The descendants fix their own code and defaults; TMAlphaLight
// adds a level, backward playing and a wave.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

class TJarvo_CachePicDB;

class TMLight {
public:
	TMLight();
	virtual ~TMLight() = default;

	// Empties the effect; FirstFrame keeps its value.
	void Reset();
	// Starts Code from FirstFrame to FrameCount at Interval ms a frame; additive except
	// for a fixed list of codes (compared exactly, letter case counting).
	void Start(std::string_view Code, std::uint8_t FrameCount, std::uint8_t FirstFrame, std::uint16_t Interval);
	// A wave file under "sound\" to play once when the effect shows Frame; after Start.
	void SetSound(std::uint8_t Frame, std::string_view WaveName);
	bool IsFinished() const { return FrameCount == 0 || CurrentFrame >= FrameCount; }
	// Back to the first frame; returns it.
	std::uint8_t Rewind();
	// Draws the current frame with its bottom centre at (X, Y) on the back buffer.
	virtual void Draw(std::int32_t X, std::int32_t Y);

	std::string Code;
	std::uint8_t FrameCount = 0; // number of the last frame; 0 = no effect
	bool Additive = false; // added at level 25, else copied colour-keyed
	std::int32_t PicIndex = -1; // the current frame's picture
	std::int32_t PosX = 0; // a position some descendants keep
	std::int32_t PosY = 0;
	std::uint8_t FirstFrame = 0;
	std::uint8_t CurrentFrame = 0;
	// FrameClock when the frame last advanced. Owners may set it ahead to delay the next
	// frame: it is compared as a signed difference, which also survives the wrap.
	std::uint32_t FrameTime = 0;
	std::int32_t Interval = 0;
	std::string SoundName;
	std::uint8_t SoundFrame = 0;
	std::int32_t FrameWidth = 0; // the first drawn frame's size; later frames centre on it
	std::int32_t FrameHeight = 0;
	std::uint16_t Percent = 0; // drawing scale; 0 also means 100

protected:
	// The descendants' start values: their code and frame count, frame 1, interval 100,
	// additive, everything else zero.
	TMLight(std::string_view code, std::uint8_t frameCount);
	void PlayPendingSound();
	// The frame step: at most one frame per call once Interval has passed. When a step
	// is taken from frame 2, stepSound (if any) plays first.
	void StepForward(std::string_view stepSound = {});
	bool IntervalPassed() const;
	// Looks the current frame's picture up (loading it from the archives when needed)
	// and takes the first frame's size.
	void FindFramePicture();
	// The offset that centres this frame's picture on the first frame's box.
	std::int32_t CentreDx() const;
	std::int32_t CentreDy() const;

private:
	struct HeldFramePicture {
		std::string Code;
		std::uint8_t Frame = 0;
		std::string Name;
		const TJarvo_CachePicDB *Cache = nullptr;
		std::uint64_t Revision = 0;
		std::int32_t Index = -1;
	} framePicture_;
};

class TExplodeLight : public TMLight {
public:
	TExplodeLight();
	void Restart();
	void RestartWithSound();
	// The explosion on a battle fighter: shown only after the fighter's explosion is
	// pending and 600 ms more have passed; added at level 30.
	void DrawForFighter(std::int32_t X, std::int32_t Y, std::int32_t FighterSlot);
};

class TcalamityLight : public TMLight {
public:
	TcalamityLight();
	void RestartWithSound();
	// Drawn at (MapX, MapY) of the scene map at 70 percent.
	void DrawOnMap();

	std::int32_t MapX = 0;
	std::int32_t MapY = 0;
};

class TtyphoonLight : public TMLight {
public:
	TtyphoonLight();
	// Travels from one cell of the village building grid to another in about 150 steps
	// (more on trips under 150 pixels across), by its direction: right and up, or left and down.
	void Start(std::int32_t FromX, std::int32_t FromY, std::int32_t ToX, std::int32_t ToY);
	// One step of the trip; the last one may pass the target's x. Nothing once arrived.
	void MoveStep();
	// Loops its frames at its map position, added at level 30 and 70 percent.
	void DrawOnMap();

	std::int32_t TargetX = 0;
	std::int32_t TargetY = 0;
	// Whole pixels each step covers on each axis.
	std::int32_t StepX = 0;
	std::int32_t StepY = 0;
	std::uint8_t Moving = 0;
	std::uint8_t Direction = 0; // 2 when the target cell's x is the start's or more, 1 when less
};

class TDefendSmoke : public TMLight {
public:
	TDefendSmoke();
};

class TGodFeather : public TMLight {
public:
	TGodFeather();
};

class TMAlphaLight : public TMLight {
public:
	TMAlphaLight();
	// As TMLight::Reset, and forward again without a wave.
	void Reset();
	// Plays backward down to StopFrame; void when StopFrame is not below the current frame.
	void SetReverse(std::uint8_t StopFrame);
	bool IsReverseFinished() const { return FrameCount != 0 && CurrentFrame <= StopFrame; }
	void Draw(std::int32_t X, std::int32_t Y) override;

	std::uint8_t Level = 18;
	bool Reverse = false;
	std::uint8_t StopFrame = 255;
	bool Wave = false; // a waving effect keeps showing its last frame
	std::int32_t WavePhase = 0;
	std::int32_t WaveStep = 2;
	std::int32_t WaveAmplitude = 30;
	std::int32_t WaveHalfPeriod = 50;
};

} // namespace orvel
