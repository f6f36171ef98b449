// The prize wheel TTurnGameForm (minigames; game 30): twenty item cells around a square
// track; a play (points or tokens, doubled on request) asks the server for a stop cell and
// the light runs two and a half to three and a half laps to land on it. The board, the
// stop cell and the count come from the server (57/14, 71/30); the window has no game
// object of its own, so the manager's row holds a small link that forwards to it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "minigames/Yorva_TPic.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class SportRegistry;
class TJarvo_FixedButton;
class THobra_EquipImage;

struct TTurnGameCell {
	std::uint8_t Index = 0; // in a prize slot: the cell holding that prize
	std::uint16_t ItemId = 0;
	std::string Name;
	std::int32_t Pic = -1;
	std::uint8_t Count = 0;
	std::int32_t X = 0, Y = 0;
};

// A chase light around a panel prize's cell, cut from the frame picture's edges.
class TFrameEffect {
public:
	std::int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
	std::int32_t Restart = 0, Pos1 = 0, Pos2 = 0, SegLen = 0, Thick = 0;
	bool Active = false;
	std::int32_t Pic = -1, W = 0, H = 0;
	void Start(std::int32_t pic, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
	void Draw();
};

// A board code's prize: its panel group (1 A, 2 B, 3 C, 0 D), item and count; group -1
// for a code of no group.
struct TurnPrize {
	int Group = -1;
	std::uint16_t ItemId = 0;
	std::uint8_t Count = 0;
};
TurnPrize TurnPrizeOf(std::uint8_t code);

class TTurnGameForm : public TJarvo_FixedForm {
public:
	TTurnGameForm();

	TJarvo_FixedButton *FreshButton = nullptr, *DoubleButton = nullptr, *StartButton = nullptr;
	TJarvo_FixedButton *RefillButton = nullptr, *ExitButton = nullptr, *TokenButton = nullptr;
	std::int32_t FreshGreyPic = -1, DoubleGreyPic = -1, StartGreyPic = -1;
	std::array<std::int32_t, 3> FramePics { -1, -1, -1 };
	std::int32_t LightPic = -1, PlaceholderPic = -1, DoublePic = -1, FormPic = -1;
	std::int32_t CoinBgPic = -1, CoinAskPic = -1, CoinUsePic = -1, HalfPricePic = -1;
	std::array<TTurnGameCell, 21> Cells {};
	std::array<TTurnGameCell, 7> PrizeSlots {}; // slots 1..6: Index, ItemId, Name (19 bytes), Pic, Count
	std::array<TFrameEffect, 7> FrameEffects {};
	// The prize panel's item icons, slots 1..6 (children of the window).
	std::array<THobra_EquipImage *, 7> SlotIcons {};
	std::uint8_t StepCount = 0, BlinkPhase = 0, StepsLeft = 0, BoardState = 0, LightPos = 1;
	double StepTime = 0, BlinkTime = 0;
	std::int32_t StepInterval = 500, BlinkInterval = 300;
	std::uint8_t PayMode = 0;
	std::string WonName;
	std::uint8_t WonCount = 0;
	std::string PrizeSound;
	std::uint8_t Celebrating = 0, BigPrize = 0;
	double CelebrationTime = 0;
	std::int32_t CelebrationDelay = 0;
	std::uint8_t CelebrationMask = 0, WonSlot = 0, HighlightRow = 0, RowCycle = 1, WheelOpen = 0;
	std::int32_t OriginX = 0, OriginY = 0;
	std::uint8_t HoverCell = 0, HoverSlot = 0, FreshPending = 0, Doubled = 0, OpenRequested = 0;
	std::uint8_t TokenMode = 0;

	void Prepare();
	void Show() override;
	void Hide() override;
	void ResetBoard();
	// The panel slot's icon shows the item (when the item table knows it) with its count.
	void SetPrizeIcon(std::uint16_t item, std::size_t slot, std::uint8_t count);
	void OpenWheel();
	// Twenty code bytes, cell 1 first.
	void LoadBoard(std::span<const std::uint8_t> codes);
	void FreshClick();
	void StartClick();
	void DoubleClick();
	void CoinClick();
	void ExitClick();
	bool CanPay();
	bool HasTokens(bool doubled) const;
	// Every button does nothing while the refill window shows, outside a game, or hidden.
	bool ButtonsBlocked(const TJarvo_FixedButton *button) const;
	std::int32_t Price() const;
	// 57/14 from its operation byte on; 71/30 operations 2 and 3.
	void ReceiveWheel(std::span<const std::uint8_t> body);
	void ReceiveRefusal();
	void ReceiveSpin(std::uint8_t stop, std::uint8_t count);
	// One frame of the light while it runs.
	void StepLight();
	void Paint();
	void DrawTexts();
	void MouseMoveAt(std::int32_t x, std::int32_t y);
	// The steps a run takes from the light's cell to the stop cell.
	static std::uint8_t RunSteps(std::uint8_t from, std::uint8_t stop);

private:
	void ReopenWheel();
	void ShowPlayButtons(bool visible);
	void EndRun();
	void Celebrate();
	std::string WonText() const;
};

extern TTurnGameForm *TurnGameForm;

void RegisterTurnGame(SportRegistry &games);

} // namespace orvel
