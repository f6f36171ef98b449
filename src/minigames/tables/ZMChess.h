// The ZMChess table (minigames): four seats, one of them the local player. The server
// deals and announces every move, turn, win and foul (kind 60); the client keeps the
// table's record TZMChessGame, shows it on the board TZello_ZMChessBackGrd, offers the
// actions the rules allow, builds the result pages of TZello_ZMChessResult and applies the
// local seat's winnings or losses to the player's gold when the player settles.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "minigames/tables/ZMChessRules.h"
#include "minigames/tables/Zello_SGame_BiDaXiao.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;

namespace net {
class BodyReader;
}

namespace zmchess {

inline constexpr std::uint8_t kChessKind = 60;
inline constexpr int kChessDiscards = 32;
inline constexpr int kChessPages = 3;
inline constexpr int kChessLines = 10;
inline constexpr int kChessEffects = 7;

struct SGRect {
	std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
	bool Empty() const { return Left == 0 && Top == 0 && Right == 0 && Bottom == 0; }
};

// A board button: a plain object drawn by the board's Paint and hit-tested by its Bounds.
class TZello_SGBtn {
public:
	std::int32_t X = 0, Y = 0, Width = 0, Height = 0;
	std::int32_t Picture = -1;
	std::uint8_t Row = 1;
	SGRect SrcRect, AltRect, Bounds;
	std::int32_t HoverX = 0, HoverY = 0;
	std::uint8_t Code = 0;
	std::uint8_t Enabled = 1;
	std::uint8_t Hover = 0, Pressed = 0;
	std::uint8_t Mode = 1; // 0 fixed row, 1 normal button, 2 piece
	std::function<void()> OnClick;

	void Setup(std::string_view picture, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
	    std::int32_t srcLeft, std::int32_t srcTop, std::int32_t srcRight, std::int32_t srcBottom);
	void MoveTo(std::int32_t x, std::int32_t y);
	// The frame drawn: the picture part and where it goes.
	struct Frame {
		SGRect Src;
		std::int32_t X = 0, Y = 0;
	};
	Frame CurrentFrame() const;
	void Paint() const;
	bool Contains(std::int32_t x, std::int32_t y) const
	{
		return x >= Bounds.Left && x < Bounds.Right && y >= Bounds.Top && y < Bounds.Bottom;
	}
};

struct TZello_Col {
	std::int32_t X = 0, Y = 0, Width = 0, Height = 0;
	std::uint8_t VAlign = 2, HAlign = 1; // 1 top/left, 2 centre, 3 bottom/right
	std::string Text;
	std::uint8_t Visible = 1;
	std::uint8_t Kind = 0; // 0 and 2 text, 1 picture (Text the cache index)
};

struct TZello_Line {
	std::int32_t X = 0, Y = 0, Width = 0, Height = 0;
	std::array<TZello_Col, 4> Cols {}; // 1..3
	std::uint8_t Visible = 1;
	void Place(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
};

struct TZello_Page {
	std::int32_t X = 0, Y = 0, Width = 0, Height = 0, LineHeight = 0;
	std::array<TZello_Line, kChessLines + 1> Lines {}; // 1..10
	TZello_Page(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t lineHeight);
	void ClearTexts();
};

struct TEffect {
	std::uint8_t Kind = 0, Seat = 0;
	double Start = 0;
	std::int32_t Duration = 0;
};

} // namespace zmchess

struct TZMChessGame {
	std::uint8_t LastCode = 0;
	double TurnCueTime = 0;
	std::uint8_t TurnCue = 0;
	std::uint8_t WallCount = 32;
	std::uint8_t DiscardCount = 0;
	std::uint8_t Turn = 0;
	zmchess::TZello_ZMChessPlayer Player;
	std::uint8_t Banker = 0;
	std::uint8_t TurnMark = 0;
	std::uint8_t PrevTurn = 0;
	std::string OutText;
	std::int32_t Stake = 0;
	std::uint8_t Changed = 0;
	double DiscardTime = 0;
	std::uint8_t JoinedCount = 0;
	std::uint8_t EffectState = 0;
	std::array<std::uint8_t, zmchess::kChessDiscards + 1> Discards {}; // 1..32
	std::array<std::uint32_t, 5> Ids {};
	std::array<std::int32_t, 5> Gold {};
	std::array<std::string, 5> Names {};
	std::array<std::uint8_t, 5> Counts {};
	std::array<std::uint8_t, 5> Joined {}; // 1 joined, 2 left
	zmchess::SeatAmounts Change {};
	std::array<std::array<std::uint8_t, 6>, 5> Shown {}; // [seat][1..5], 1 a hidden piece
	std::array<zmchess::ChessPatterns, 5> WinKinds {};
	std::array<double, 5> SeatTime {};
	std::uint8_t EffectCount = 0;
	std::array<zmchess::TEffect, zmchess::kChessEffects + 1> Effects {};
	std::uint8_t ResultShown = 0;
	std::uint32_t PortraitId = 0; // the seat character the board's portrait shows

	void Reset();
	int OwnSeat() const { return Player.Seat; }
	void AddEffect(std::uint8_t kind, std::uint8_t seat, double start, std::int32_t ms);
	void SendAction(std::uint8_t action);
	// The outgoing action text, emptied by taking it.
	std::string TakeOutText();

	// 60/1 to 60/4.
	void ReceiveOwn(net::BodyReader &body);
	void ReceiveOther(net::BodyReader &body);
	void ReceiveCourse(net::BodyReader &body);
	static void ReceiveRegistration(net::BodyReader &body);

	void TurnChanged();
	void CopyOwnHand();
	void ShowOwnHand();
	void UpdateButtons();
	void SeatList(net::BodyReader &body);
	void SeatPortrait(int seat);
	void ShowWin(int page, int winner, int giver, net::BodyReader &body);
	void Foul(net::BodyReader &body);
	void EndHands(std::uint8_t code, net::BodyReader &body);
	void FillResults();

	// The board's and the result window's buttons.
	void ActionClick(int action);
	void DiscardClick();
	void ContinueClick();
	void SettleClick();
};

extern TZMChessGame ZMChessGame;

class TZello_ZMChessBackGrd : public TJarvo_Form {
public:
	TZello_ZMChessBackGrd();
	~TZello_ZMChessBackGrd() override;

	std::int32_t BoardPic = -1, PiecePic = -1, StatusPic = -1;
	std::array<std::int32_t, 8> BingoPics {}; // 1..7
	std::array<std::int32_t, 7> EffectPics {}; // 1..6
	std::array<zmchess::TZello_SGBtn, 6> PieceButton {}; // 1..5
	std::array<zmchess::TZello_SGBtn, 6> ActionButton {}; // 1..5
	zmchess::TZello_SGBtn HelpButton;

	// The opener: a hot key opens the table at a stake.
	void Open(std::int32_t stake);
	void Show() override;
	void ResetButtons();
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	// The board has no picture of its own to take the pointer: only its shown buttons do.
	bool PtIn(std::int32_t X, std::int32_t Y) override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	std::string Describe() const;

private:
	template <class F> void ForEachButton(F f);
};

class TZello_ZMChessResult : public TJarvo_Form {
public:
	TZello_ZMChessResult();
	~TZello_ZMChessResult() override;

	std::uint8_t Mode = 1; // 1 paged, 2 summary
	std::int32_t CurrentPage = 0, PageCount = 0;
	std::array<std::unique_ptr<zmchess::TZello_Page>, zmchess::kChessPages + 1> Pages {};
	std::unique_ptr<zmchess::TZello_Page> Summary;
	TJarvo_FixedButton *PrevButton = nullptr, *NextButton = nullptr, *SettleButton = nullptr, *QuitButton = nullptr,
	                   *ContinueButton = nullptr;

	void AddPage();
	static bool SetLine(zmchess::TZello_Page &page, std::string_view text1, std::string_view text2, int lineNo,
	    std::string_view text3);
	void ClearPages();
	void SetMode(std::uint8_t mode);
	void NextPage();
	void PreviousPage();
	void Close();
	void Hide() override;
	void Draw() override;
	std::string Describe() const;
};

class TZello_ZMChessWait : public TJarvo_Form {
public:
	TZello_ZMChessWait();
	~TZello_ZMChessWait() override;

	TJarvo_FixedButton *QuitButton = nullptr;
	std::string Text;
	std::uint8_t Dots = 0;
	double DotTime = 0;

	void Show() override;
	void Draw() override;
	// The waiting text as the last Draw made it.
	std::string ShownText() const;
	// Text and dots for the joined count at the time.
	void Advance(double now);
};

class TZello_SGHelp : public TZello_Readme {
public:
	TZello_SGHelp();
	~TZello_SGHelp() override;
};

extern TZello_ZMChessBackGrd *ZMChessBackGrd;
extern TZello_ZMChessResult *ZMChessResult;
extern TZello_ZMChessWait *ZMChessWait;
extern TZello_SGHelp *SGHelp;

} // namespace orvel
