// The digging game TDigHole (minigames; game 20) with its window TDigHoleForm: 42 spots on
// a field; each dig is paid in points or tokens and the server says whether the spot held
// an item. When all spots are dug, or the player asks, a fresh field slides in.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "minigames/Yorva_TPic.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class SportRegistry;
class TJarvo_FixedButton;

namespace net {
class BodyReader;
}

namespace dighole {

inline constexpr int kColumns = 7, kRows = 6, kSpots = 42;

// The spot 1..42 whose hit square holds the point with the field at offset d, 0 for none.
int SpotAt(std::int32_t x, std::int32_t y, std::int32_t d);

} // namespace dighole

class TDigHole : public TBaseSport {
public:
	TDigHole();

	std::array<std::uint8_t, dighole::kSpots + 1> Dug {}, Requested {};
	std::int32_t BackgroundPic = -1, HolePic = -1, FingerPic = -1, PrizePic = -1, DigIconPic = -1, NeedPic = -1,
	             PointsPic = -1, CoinBGPic = -1, CoinAskPic = -1, CoinUsePic = -1, HalfPricePic = -1;
	std::uint8_t Digging = 0, Rising = 0, RiseSoundDone = 0;
	std::int32_t Points = -1;
	std::uint8_t RiseOffset = 0, Refilling = 0;
	std::int16_t FieldOffset = 0;
	std::uint8_t DigMode = 0;
	std::int32_t PrizeItemId = 0;
	std::uint8_t PrizeCount = 0;
	std::string PrizeName, PrizeCountText;
	std::uint8_t ChosenCol = 0, ChosenRow = 0;
	std::uint8_t FingerUp = 0, FingerDown = 0, FieldChangeRequested = 0;
	std::int32_t MouseX = 0, MouseY = 0;

	void MouseDown(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void MouseUp(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void MouseMove(std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void PrepareDig();
	void HandleDigAnswer(net::BodyReader &body);
	void HandlePrize(net::BodyReader &body);
	void Update();
	void Draw();
	void Quit();
	std::int32_t Price() const;
	std::string Describe() const;

private:
	void RiseStep();
	void SlideStep();
	SportHost &host_;
};

class TDigHoleForm : public TJarvo_Form {
public:
	TDigHoleForm();

	TJarvo_FixedButton *ExitButton = nullptr, *NewFieldButton = nullptr, *CoinButton = nullptr;
	std::uint8_t TokenMode = 0;

	void Draw() override;
	void Show() override;
	void Hide() override;
	// The window covers the field but takes no press itself: the game below it does.
	bool PtIn(std::int32_t, std::int32_t) override { return false; }
	static bool HasTwoTokens();
	void CoinMouseUp();
	void NewFieldMouseDown();
	void ExitMouseDown();
};

extern TDigHoleForm *DigHoleForm;

TDigHole *RunningDigHole();
void RegisterDigHoleGame(SportRegistry &games);

} // namespace orvel
