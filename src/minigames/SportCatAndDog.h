// The cat-and-dog throwing duel TSport_CatAndDog (minigames; game 42) with its lobby window
// TSport_CatAndDogForm. Two players who sat down at one of 16 tables take turns: the one
// whose turn it is holds the button to fill a power bar and lets go to throw; the server
// decides the wind, the power used, the hit points and the winner, the client animates.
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

namespace catdog {

inline constexpr int kTables = 16;
inline constexpr int kListSlots = 1500;

struct Point {
	std::int32_t X = 0, Y = 0;
};
struct Box {
	std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
	bool Holds(Point p) const { return p.X >= Left && p.X <= Right && p.Y >= Top && p.Y <= Bottom; }
};

// The flight of a throw: start, end and control point of the arc for a side's power and
// the wind, and the 20 steps along it (entries 1..20).
struct ThrowPath {
	Point Start, End, Control;
	std::array<Point, 21> Steps {};
};
ThrowPath ComputeThrowPath(std::uint8_t side, std::int32_t power, std::int32_t wind);
// A 35 by 35 ball with its top-left at the point hits when one of its corners lies in the box.
bool BallHits(Point ball, const Box &target);

struct TCatDogFighter {
	std::array<std::int32_t, 9> PosePics {}; // 1..8
	std::uint8_t Pose = 1;
	std::int32_t X = 0, Y = 0;
	Box HitBox;
	bool Charging = false;
	std::int32_t Power = 0;
	double PowerTick = 0;
	std::int32_t MaxHp = 100, Hp = 100, ShownHp = 100;
	std::array<std::uint8_t, 4> ItemCount {}; // 1..3
	std::uint8_t ActiveItem = 0;
};

} // namespace catdog

class TSport_CatAndDog : public TBaseSport {
public:
	TSport_CatAndDog();

	std::int32_t HallPic = -1, BackgroundPic = -1, WindBarPic = -1, WindLeftPic = -1, WindRightPic = -1,
	             PowerBarPic = -1, PowerFramePic = -1, HpBarPic = -1, TurnMarkPic = -1, RoulettePic1 = -1,
	             RoulettePic2 = -1, BallPic = -1, KoPic = -1, ItemPic = -1, ActiveItemPic = -1;
	std::array<catdog::TCatDogFighter, 3> Fighters {}; // 1 the cat, 2 the dog
	double PathTime = 0;
	std::int32_t BallX = 0, BallY = 0;
	bool InGame = false, Finished = false;
	std::uint8_t TurnSide = 0, Phase = 0;
	double OpeningStart = 0, TurnStart = 0, ThrowStart = 0, ResultStart = 0;
	std::array<bool, 3> MayAct {};
	bool BallHit = false, HpChanged = false;
	std::uint8_t RouletteFrame = 0;
	std::int32_t Wind = 0;
	std::string Outgoing;
	std::uint8_t TableNo = 0;
	bool TimeoutSent = false, ThrowDoneSent = false;
	std::uint8_t Winner = 0;
	std::uint8_t PathIndex = 0;
	catdog::ThrowPath Path;

	void Reset();
	void FrameUpdate();
	void FrameDraw();
	void MouseDown(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void MouseUp(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void SetTurn(bool side1, bool side2);
	void AskBackToLobby();
	void LeaveTable();
	void BackToLobby();
	void ReceiveDuel(net::BodyReader &body);
	// The request with its operation and argument bytes.
	void Send(std::string payload);
	// The side 1 or 2 the local player holds at the duel's table, 0 none.
	std::uint8_t MySide() const;
	std::string Describe() const;

	static constexpr int kFigure1 = 600, kFigure2 = 601;

private:
	void DrawOpening(double now);
	void DrawTurnClock(double now);
	void DrawThrow(double now);
	void DrawTurnEnd(double now);
	SportHost &host_;
};

class TSport_CatAndDogForm : public TJarvo_Form {
public:
	TSport_CatAndDogForm();

	struct Table {
		std::uint32_t Seat1Id = 0, Seat2Id = 0;
	};
	// Made hidden, never shown, and their press does nothing.
	std::array<TJarvo_FixedButton *, 11> ModuleButtons {};
	std::array<std::uint32_t, catdog::kListSlots + 1> SlotIds {};
	std::array<Table, catdog::kTables + 1> Tables {};
	std::array<TJarvo_FixedButton *, catdog::kTables + 1> TableButtons {};
	std::int32_t FullTablePic = -1;
	std::uint8_t SelectedTable = 0;

	void Show() override;
	void Draw() override;
	// The window covers the screen but takes no press itself: the game below it does.
	bool PtIn(std::int32_t, std::int32_t) override { return false; }
	void AskEnterTable(std::int32_t Tag);
	void EnterTable();
	void ReceiveLobby(net::BodyReader &body);
	void AcceptStart();
	void RefuseStart();
	void ShowTableButtons(bool shown);

	static constexpr int kSeatFigure1 = 700, kSeatFigure2 = 720;

private:
	void OnTableData(net::BodyReader &body);
	void OnStartRequest(net::BodyReader &body);
	std::array<bool, kSeatFigure2 + catdog::kTables + 1> pointed_ {};
	friend class TSport_CatAndDog;
};

extern TSport_CatAndDogForm *Sport_CatAndDogForm;

TSport_CatAndDog *RunningCatAndDog();
void RegisterCatAndDogGame(SportRegistry &games);

} // namespace orvel
