// The betting hall of the two-player games 41 (pipe race) and 44 (jewel swap) (minigames):
// 16 tables of two seats; the first player at a table picks its ante in the ante window, a
// second player joins by clicking the table, the first is asked to start and the server
// starts the table. The server holds who is in the hall, who sits where and when a table
// plays; the client shows it and asks. Both halls work alike: what differs is their look.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Button;
class TJarvo_Editor;
class TJarvo_FixedButton;

namespace net {
class BodyReader;
}

namespace hall {

inline constexpr int kTables = 16;
inline constexpr int kMemberSlots = 1500;
inline constexpr std::uint8_t kLobbyKind = 106;
// The ante codes on the wire and the gold they stand for.
inline constexpr std::array<std::int32_t, 5> kAntes = { 0, 50, 100, 200, 500 };
// The code of an ante amount, -1 for an amount that has none.
int AnteCodeOf(std::int32_t amount);
// The ante field's text of an amount: right-aligned to six characters.
std::string AnteFieldText(std::int32_t amount);

// Ends the message (RangeError) unless the body holds length bytes from the kind byte on.
void NeedBody(const net::BodyReader &body, std::size_t length);

// A seat's name label: the Big5 "player:" prefix and the name cut to 22 bytes in all.
std::string SeatName(std::string_view name);

// The match clock both games share: the countdown before play ("Game Start", 3, 2, 1,
// "GO", a second each) and the 60 seconds of play.
inline constexpr std::int32_t kPlaySeconds = 60;
inline constexpr std::string_view kHallMusic = "sound\\BGM0019.wav";
struct TMatchCountdown {
	bool &Started;
	double &StartTicks;
	std::int32_t &Countdown;
	std::int32_t &State;
};
// One frame of the countdown: the first starts the music; each second steps it, and the
// step after "GO" starts play (State 1) and the clock.
void StepCountdown(const TMatchCountdown &clock);
void DrawCountdown(std::int32_t countdown);
// The seconds of play left: 60 minus the nearest whole second (a half to the even one).
std::int32_t SecondsLeftAt(double now, double startTicks);
// A sound (or, for the games' music, the music) played after ms milliseconds.
void PlayAfter(std::uint32_t ms, std::string_view sound);
// The music stopped after 50 ms, then the sound (or music) after 50 ms more.
void StopMusicThenPlay(std::string_view sound);
// "You Win", "You Lose" or "Darw Game" for a shown result 1, 2 or 3.
void DrawResult(std::uint8_t shown);

struct THallTable {
	std::uint32_t Seat1Id = 0, Seat2Id = 0;
	bool Playing = false;
	std::int32_t AnteCode = 0;
};

// What differs between the two halls.
struct HallLook {
	std::uint8_t Game = 0;
	std::uint8_t Sub = 0; // of kind 106
	std::string_view HallWindow; // the hall window's global
	std::string_view HallPic;
	bool HallPicFromFile = false; // a missing background is registered from "pic\"
	std::string_view TableButtonPic;
	std::string_view ReturnPic;
	std::int32_t ReturnX = 0, ReturnY = 0;
	std::string_view ClosePic;
	std::int32_t OwnNameX = 0, OwnNameY = 0, OpponentNameX = 0, OpponentNameY = 0;
	bool ReadyAndNext = false; // the fixed "Ready" and "Next" labels during play
	bool AnteCodeSeven = false; // code 7 sets an ante as code 2 does
	bool StartBySeat = false; // a table start concerns the player seated there, else the current table
	bool OpponentLeftCode = false; // code 6 sub-code 3: the opponent left the match
};

class THallForm;

// The hall part of a game object: the members, the seats and the tables.
class THallGame {
public:
	explicit THallGame(const HallLook &look);
	virtual ~THallGame();
	THallGame(const THallGame &) = delete;
	THallGame &operator=(const THallGame &) = delete;

	const HallLook &Look;
	std::int32_t HallPic = -1, PlayingPic = -1, MoneyPic = -1;
	bool InGame = false;
	std::array<std::uint32_t, kMemberSlots + 1> Members {};
	// The player ids the seat figures show (0: nobody, or a player not in the hall).
	std::array<std::uint32_t, kTables + 1> Seat1Figures {}, Seat2Figures {};
	// Their names, taken with their looks when they sat down: a seated player who leaves
	// the view keeps both.
	std::array<std::string, kTables + 1> Seat1Names {}, Seat2Names {};
	std::array<THallTable, kTables + 1> Tables {};
	double EndTicks = 0;
	bool EndPending = false;

	// The play of the game: back to the state before a match, the match state (below 2
	// while undecided) and the play field's drawing.
	virtual void ResetMatch() = 0;
	virtual std::int32_t MatchState() const = 0;
	virtual void DrawGame() = 0;

	// The per-frame view switch: the play field while InGame, else the hall.
	void Draw();
	void DrawHall();
	// The hall's codes 1 to 5 (and 6 sub-code 3 where the hall has it); false for a play
	// code. A body cut short ends the code.
	bool RevHallMessage(net::BodyReader &body);
	void RevMembers(net::BodyReader &body);
	void RevAnte(net::BodyReader &body);
	// The first slot 1..1500 free or holding the id, 0 when none.
	std::uint16_t MemberSlot(std::uint32_t id) const;
	// The id a seat figure takes for a player: the player's own, or the id of a hall member
	// the world registry knows; 0 (an empty figure) otherwise.
	std::uint32_t FindMemberPlayer(std::uint32_t id) const;
	void ConfirmStart();
	// The hall window of this game.
	virtual THallForm *Form() const = 0;
	void SendOp(std::int32_t op) const;
	std::string DescribeHall() const;
	// The name a seated player's figure shows; the registry's name for a player seated nowhere.
	std::string SeatedName(std::uint32_t id) const;

	static constexpr int kSeat1Figure = 100, kSeat2Figure = 200;

private:
	void SeatTaken(net::BodyReader &body);
	void SeatLeft(net::BodyReader &body);
	void TableStarted(net::BodyReader &body);
};

// The ante window (the pipe race's TAnteForm; TTouchAnte is the same window).
class TAnteForm : public TJarvo_Form {
public:
	explicit TAnteForm(THallForm &hall, std::string_view classText = "TAnteForm");
	TJarvo_Editor *AmountEdit = nullptr;
	TJarvo_Button *OkButton = nullptr, *CancelButton = nullptr;
	TJarvo_FixedButton *CloseButton = nullptr;
	std::array<TJarvo_Button *, 5> AnteButtons {};
	TJarvo_panel *MoneyIcon = nullptr;

	void Draw() override;
	void AnteClick(std::int32_t amount);
	void Ante0Click() { AnteClick(0); }
	void Ante50Click() { AnteClick(50); }
	void Ante100Click() { AnteClick(100); }
	void Ante200Click() { AnteClick(200); }
	void Ante500Click() { AnteClick(500); }
	void OkClick();
	void CloseClick();
	static void ShowMoneyNotice(int kind);

private:
	THallForm &hall_;
};

class TTouchAnte : public TAnteForm {
public:
	explicit TTouchAnte(THallForm &hall)
	    : TAnteForm(hall, "TTouchAnte")
	{
	}
};

// The hall window (TWaterForm, TTouchForm): the tables' widgets and the player's seating.
class THallForm : public TJarvo_Form {
public:
	THallForm(const HallLook &look, std::string_view classText);
	~THallForm() override;

	const HallLook &Look;
	TAnteForm *AnteForm = nullptr;
	std::array<TJarvo_Editor *, kTables + 1> AnteLabels {};
	TJarvo_FixedButton *ReturnButton = nullptr, *CloseButton = nullptr;
	std::array<TJarvo_FixedButton *, kTables + 1> TableButtons {};
	std::array<TJarvo_Editor *, kTables + 1> EmptyLabels {}, Seat1Labels {}, Seat2Labels {};
	TJarvo_Editor *OwnNameLabel = nullptr, *OpponentNameLabel = nullptr;
	TJarvo_Editor *NextLabel = nullptr, *ReadyLabel = nullptr; // the pipe race's only
	std::uint8_t CurrentTable = 0, PendingTable = 0;
	bool AnteOpen = false;
	std::uint32_t Opponent = 0; // the opponent's seat figure while playing
	double RefusedTicks = 0;
	bool Refused = false;

	// The running game of this hall; nullptr while none.
	virtual THallGame *Game() const = 0;

	void Draw() override;
	// The window has no picture and takes no press itself: the play field below it does.
	bool PtIn(std::int32_t, std::int32_t) override { return false; }
	void TableClick(std::int32_t t);
	void ReturnClick();
	void BackToLobby();
	void CloseClick();
	void SetupPlayers();
	void KeepSeat() { }
	// A new visit of the hall: no table, no ante window, every table's button shown. The
	// window outlives the game object, and a seat of an earlier visit must not catch a
	// table's start now.
	void ForgetSeat();
	// The in-game labels shown or hidden together.
	void ShowPlayLabels(bool shown);
	// The hall widgets of every table hidden (the play field covers them).
	void HideHallWidgets();
	void ShowTableButtons(bool shown);
	std::int32_t AnteOf(int t) const;
	std::string Describe() const;
};

} // namespace hall

} // namespace orvel
