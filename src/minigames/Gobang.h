// The five-in-a-row game TGobang (minigames; game 18) with its hall window TGobangForm and
// the stake window. Two players sit at one of 16 tables of the hall and play on a 15 by 15
// board; the server seats them, relays every stone and names the winner, the client draws
// the hall and the board and lets the player place a stone on the player's own turn.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "minigames/Yorva_TPic.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class SportRegistry;
class TJarvo_Button;
class TJarvo_Editor;
class TJarvo_FixedButton;

namespace net {
class BodyReader;
}

namespace gobang {

inline constexpr int kTables = 16;
inline constexpr int kHallSlots = 1500;
inline constexpr int kLines = 15;
inline constexpr std::int32_t kBoardLeft = 134, kBoardTop = 121, kPoint = 24;
inline constexpr std::int32_t kBoardRight = 493, kBoardBottom = 480;

// Stake codes on the wire and the gold they stand for.
inline constexpr std::array<std::int32_t, 5> kStakes = { 0, 50, 100, 200, 500 };
// The code of a stake amount, -1 for an amount that has none.
int StakeCodeOf(std::int32_t amount);

struct TGobangTable {
	std::uint32_t Player1Id = 0, Player2Id = 0;
	std::uint8_t Started = 0;
	std::uint8_t Waiting = 0; // 1 while the local player may not place a stone
	std::uint8_t MySide = 0;
	std::int32_t StakeCode = 0;
};

struct TWinPoint {
	std::int32_t Column = 0, Row = 0;
};

// The board point under a screen pixel: column and row 1..15 and the cell number, or
// nothing outside the board.
struct BoardPoint {
	std::int32_t Column = 0, Row = 0;
	std::uint8_t Cell = 0;
};
bool BoardPointAt(std::int32_t x, std::int32_t y, BoardPoint &point);

// The stake window: the first player at a table picks the stake here.
class TAnteForm : public TJarvo_Form {
public:
	explicit TAnteForm(TJarvo_GrBasic *AParent = nullptr);
	TJarvo_Editor *StakeField = nullptr;
	TJarvo_Button *OkButton = nullptr, *CancelButton = nullptr;
	TJarvo_FixedButton *CloseButton = nullptr;
	std::array<TJarvo_Button *, 5> StakeButtons {};
	TJarvo_panel *GoldIcon = nullptr;

	void Draw() override;
	void StakeClick(std::int32_t amount);
	void OkClick();
	void CloseClick();
	static void ShowMoneyWarning(int kind);
};

} // namespace gobang

class TGobang : public TBaseSport {
public:
	TGobang();
	~TGobang() override;

	std::int32_t HallPic = -1, GamePic = -1;
	std::int32_t WhiteStonePic = -1, BlackStonePic = -1, WhiteBadgePic = -1, BlackBadgePic = -1;
	std::int32_t PlayingSignPic = -1, TurnArrowPic = -1, HoverPic = -1, HallTitlePic = -1, LastMovePic = -1,
	             SecondBarPic = -1, TimerBarPic = -1, GoldPic = -1;
	double TurnStart = 0; // date-time in days; 0 no countdown
	double EndTick = 0, LastMoveTick = 0;
	std::int32_t BeepCount = 0;
	std::array<std::array<std::uint8_t, 16>, 16> Board {}; // [column][row], 1..15
	std::uint8_t SelectedCell = 0;
	bool Playing = false;
	std::array<std::uint32_t, gobang::kHallSlots + 1> HallPlayers {};
	// The seat figures' player ids per table (1..16), drawn through the host's figures.
	std::array<std::uint32_t, gobang::kTables + 1> Seat1Ids {}, Seat2Ids {};
	std::array<gobang::TGobangTable, gobang::kTables + 1> Tables {};
	bool GameOver = false;
	bool ResultSoundPending = false;
	std::string ResultText;
	std::array<gobang::TWinPoint, 6> WinLine {};
	bool LeftToLobby = false;
	std::int32_t LastMoveX = 0, LastMoveY = 0;

	void Reset();
	void MouseDown(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void ReceiveMessage(net::BodyReader &body);
	void StartConfirmed();
	void KeepChatActive();
	void FrameDraw();
	void DrawHall();
	void DrawGame();
	void DrawTurnTimer(double now);
	void DrawLastMoveMarker(std::int32_t X, std::int32_t Y, double Elapsed);
	enum class Blink : std::uint8_t { Hide, Show };
	void BlinkWinLine(Blink mode);
	// The table the player sits at (0: none).
	gobang::TGobangTable &Current();
	std::string SeatLabel(int table, int seat) const;
	std::string Describe() const;

	static constexpr int kSeatFigure1 = 100, kSeatFigure2 = 200, kOpponentFigure = 300, kMyFigure = 301;
	// The hall window tells whether its opponent portrait is under the pointer as drawn.
	void SetOpponentPointed(bool on) { pointed_[kOpponentFigure] = on; }

private:
	// Ops 3 and 4: the table and side read, the table's Started cleared; nullptr for a
	// table past 16 or a side other than 1 and 2.
	gobang::TGobangTable *SeatMessage(net::BodyReader &body, std::uint8_t &t, std::uint8_t &side);
	void SitDown(net::BodyReader &body);
	void StandUp(net::BodyReader &body);
	void TableStarts(net::BodyReader &body);
	void BoardMessage(net::BodyReader &body);
	int HallSlotOf(std::uint32_t id) const;
	SportHost &host_;
	// The figures under the pointer as last drawn, by figure slot.
	std::array<bool, kMyFigure + 1> pointed_ {};
};

class TGobangForm : public TJarvo_Form {
public:
	TGobangForm();

	gobang::TAnteForm *AnteForm = nullptr;
	std::array<TJarvo_Editor *, gobang::kTables + 1> StakeLabels {};
	TJarvo_FixedButton *ReturnButton = nullptr, *ExitButton = nullptr;
	std::array<TJarvo_FixedButton *, gobang::kTables + 1> TableButtons {};
	std::array<TJarvo_Editor *, gobang::kTables + 1> EmptyLabels {}, Seat1Labels {}, Seat2Labels {};
	TJarvo_Editor *ThinkingLabel = nullptr;
	std::array<TJarvo_Editor *, gobang::kTables + 1> TableNumberLabels {};
	TJarvo_Editor *MyNameLabel = nullptr, *OpponentNameLabel = nullptr;
	std::uint8_t CurrentTable = 0, SelectedTable = 0;
	bool StakeWindowOpen = false;
	// The opponent's seat (table, side) at the game's start; its figure's id is read live,
	// so the server's stand-up of that seat takes the opponent away.
	std::uint8_t OpponentTable = 0, OpponentSeat = 0;
	std::uint32_t OpponentId() const;
	double WarningTime = 0;
	bool WarningPause = false;

	void Draw() override;
	// The window has no picture and takes no press itself: the board below it does.
	bool PtIn(std::int32_t, std::int32_t) override { return false; }
	void SetupPortraits();
	void ExitHall();
	void BackToLobby();
	void ReturnClick();
	void TableClick(std::int32_t t);
	void JoinConfirmed();
	// The stake label of a table as a number (0 for an empty or unreadable one).
	std::int32_t StakeOf(int t) const;
	// The table buttons and table number labels all shown or hidden.
	void ShowTableButtons(bool shown);
	std::string Describe() const;
};

extern TGobangForm *GobangForm;

// The running five-in-a-row game, nullptr while none exists.
TGobang *RunningGobang();
void RegisterGobangGame(SportRegistry &games);

} // namespace orvel
