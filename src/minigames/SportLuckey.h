// The falling-gifts game TLuckey (minigames; game 13): a host character walks along the top
// and drops gifts and bombs; the player's figure at the bottom follows the pointer and
// catches them. A gift scores, a bomb costs one of three lives; 30 points with a life left
// after 30 seconds win. Its sprite TTobj also serves the tree game.
#pragma once

#include <array>
#include <cstdint>

#include "minigames/Yorva_TPic.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class SportRegistry;
class TJarvo_FixedButton;

namespace luckey {

// A small sprite of frames one below the other, anchored at its bottom centre.
struct TTobj {
	std::int32_t X = 0, Y = 0;
	std::int32_t FrameH = 0, FrameW = 0;
	std::int32_t Frame = 0;
	std::int32_t Pic = -1;
	SportRect SrcRect;
	std::int32_t OffX = 0, OffY = 0;
	std::int32_t Kind = 0; // here 1 gift, 2 bomb
	std::int32_t LastFrame = 0;
	bool Active = false;
	std::int32_t Speed = 0;
	void Draw();
};

class TLuckey;

// The falling items, slots 1..51, and the flash where a bomb was caught.
class TobjManage {
public:
	static constexpr int kItems = 51;
	std::array<TTobj, kItems + 1> Items {};
	bool FlashOn = false;
	std::int32_t FlashX = 0, FlashY = 0;

	void Drop(std::int32_t X, std::int32_t Y, std::int32_t Speed, std::int32_t Frames, std::int32_t Pic, std::int32_t Kind);
	void Fall();
	void CatchAt(TLuckey &game, std::int32_t PX, std::int32_t PY);
	void DrawAll();
};

class TLuckey : public TBaseSport {
public:
	explicit TLuckey(std::uint16_t Param);
	~TLuckey() override;

	std::uint8_t Result = 0;
	std::int32_t TimeLeft = 30;
	double LastSecondTick = 0;
	std::int32_t BombPic = -1, GiftPic = -1, ScorePic = -1, TimePic = -1, HeartPic = -1, BackPic = -1, TopPic = -1,
	             BottomPic = -1, LifePic = -1;
	std::int32_t Score = 0;
	std::int32_t Lives = 3;
	std::int32_t Countdown = 4;
	std::int32_t State = 2; // 2 countdown, 3 play, 0 over
	double EndTime = 0;
	// The host's look: an NPC record (HostNpc) or an id with a look code.
	std::uint32_t HostId = 12000, HostNpc = 0;
	std::uint16_t HostLook = 206;
	std::uint8_t HostMotion = 5, PlayerMotion = 12;
	TTobj PlayerPos, HostPos;
	TobjManage Items;
	std::int32_t HostDir = 1;

	void Update();
	void Draw();
	void Quit();
	void Finish(std::uint8_t AResult);
	SportHost &Host() { return host_; }

private:
	void CountdownStep();
	void Follow();
	void DropStep();
	SportHost &host_;
};

} // namespace luckey

using luckey::TLuckey;

class TLuckeyForm : public TJarvo_Form {
public:
	TLuckeyForm();
	TJarvo_FixedButton *CloseButton = nullptr;
	// The window covers the screen but takes no press.
	bool PtIn(std::int32_t, std::int32_t) override { return false; }
};

extern TLuckeyForm *LuckeyForm;

void RegisterLuckeyGame(SportRegistry &games);

} // namespace orvel
