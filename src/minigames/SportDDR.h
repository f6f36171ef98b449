// The arrow-key dance game CDDR_Chack (minigames; game 40): arrows slide from the right
// along two rows; the matching arrow key pressed while an arrow is in the judgement zone
// scores, a wrong or idle key or a missed arrow costs one of three lives. Lives left when
// the 30 seconds run out win.
#pragma once

#include <array>
#include <cstdint>

#include "minigames/Yorva_TPic.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class SportRegistry;
class TJarvo_FixedButton;

namespace ddr {

// A sprite with a vertical strip of frames, drawn with its bottom centre at (X, Y).
struct TTobj {
	std::int32_t X = 0, Y = 0;
	std::int32_t FrameH = 0, FrameW = 0;
	std::int32_t Frame = 0;
	std::int32_t Pic = -1;
	SportRect SrcRect;
	std::int32_t OffX = 0, OffY = 0;
	std::int32_t LastFrame = 0;
	bool Active = false;
	std::int32_t Speed = 0;
	double HitTime = 0;
	void Draw();
};

class CDDR_Chack;

class CDDR_Run {
public:
	std::array<TTobj, 11> Arrows {};
	void Spawn(std::int32_t X, std::int32_t Y, std::int32_t Pic, std::int32_t Speed);
	void Move();
	void Draw(CDDR_Chack &game, int lane);
	// Lane 4 is the miss check.
	void Judge(CDDR_Chack &game, std::uint16_t Key, int lane);
};

} // namespace ddr

namespace ddr {

class CDDR_Chack : public TBaseSport {
public:
	static constexpr std::uint16_t kLaneKeys[4] = { 38, 39, 40, 37 };

	CDDR_Chack();
	~CDDR_Chack() override;

	std::uint8_t Result = 0;
	std::int32_t Score = 0;
	std::int32_t Lives = 3;
	std::int32_t Countdown = 4;
	std::int32_t State = 2; // 2 countdown, 3 playing, 0 over
	std::int32_t TimeLeft = 30;
	double StepTime = 0;
	std::int32_t PacerDir = 1;
	double EndTime = 0;
	std::array<std::int32_t, 4> ArrowPics {}, LitArrowPics {};
	std::int32_t ScorePic = -1, TimePic = -1, HeartPic = -1, BackgroundPic = -1, LinePic = -1, LifePic = -1;
	std::array<CDDR_Run, 4> Lanes {};
	TTobj Pacer;
	std::int32_t LastSpawnX = 0;
	std::int32_t JudgedCount = 0;

	void FrameUpdate();
	void FrameDraw();
	void KeyDown(std::uint16_t Key, std::uint8_t Shift);
	void Quit();
	void Finish(std::uint8_t AResult);
	// A sound 50 ms later.
	void SoundAfterPause(std::string_view file);

	SportHost &Host() { return host_; }

private:
	void CountdownStep();
	void SpawnStep();
	SportHost &host_;
	bool leaving_ = false;
};

} // namespace ddr

using ddr::CDDR_Chack;

class TCDDR_Form : public TJarvo_Form {
public:
	TCDDR_Form();
	TJarvo_FixedButton *ExitButton = nullptr;
};

extern TCDDR_Form *CDDR_Form;

void RegisterDDRGame(SportRegistry &games);

} // namespace orvel
