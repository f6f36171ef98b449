// The ice-cream shop TIceCreamGame (minigames; game 22): customers walk up to three places
// at the counter and show the ice cream they want; the player builds it from six bins
// (cone, three flavours, jam, candy) and drops it on the customer, or into the trash can.
// Each customer who leaves unserved costs one of three hearts; the game lasts 60 seconds
// and is won with a heart left. Only the result goes to the server; the money is shown.
// The full-screen window TIceCreamGameForm (global IceCreamGameForm) gates the game and
// takes the mouse.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "minigames/Yorva_TPic.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class SportRegistry;
class TJarvo_FixedButton;
class TIceCreamGame;

namespace icecream {

inline constexpr std::uint8_t kGame = 22;
// The ten layers an order and the ice cream share, compared in this order.
enum Layer : std::size_t { Cone, Scoop1, Jam1, Candy1, Scoop2, Jam2, Candy2, Scoop3, Jam3, Candy3, kLayerCount };
using Layers = std::array<std::int32_t, kLayerCount>;

// A scoop k (0..2) and its toppings.
constexpr std::size_t ScoopOf(int k) { return Scoop1 + 3 * static_cast<std::size_t>(k); }
constexpr std::size_t JamOf(int k) { return ScoopOf(k) + 1; }
constexpr std::size_t CandyOf(int k) { return ScoopOf(k) + 2; }

} // namespace icecream

// One ingredient bin; Id 1 cone, 2..4 red, yellow, brown scoop, 5 jam, 6 candy.
class TMaterial {
public:
	std::int32_t Id = 0;
	std::int32_t Count = 10;
	std::array<std::int32_t, 6> Pics {}; // stock states 1..6
	std::int32_t Price = 0;
	std::int32_t X = 0, Y = 0, Width = 0, Height = 0;
	std::int32_t PicState = 1;

	bool HitTest(const SportHost &host) const;
	void Use();
	void Restock(TIceCreamGame &game);
};

class TMaterialMgr {
public:
	explicit TMaterialMgr(SportHost &host);
	std::array<TMaterial, 6> Materials {};

	void Draw(SportHost &host) const;
	void MouseDown(TIceCreamGame &game);
};

// The ice cream on the counter.
class TModel {
public:
	explicit TModel(SportHost &host);
	std::int32_t Dragging = 0;
	std::array<std::int32_t, 6> Pics {};
	icecream::Layers Layers {};
	std::int32_t X = 368, Y = 478, Width = 100, Height = 200;
	std::int32_t Value = 0;

	void Clear() { Layers = {}; }
	void Draw(SportHost &host) const;
	bool HitTest(const SportHost &host) const;
};

// A customer's wish.
class TIceCreamPattern {
public:
	explicit TIceCreamPattern(SportHost &host);
	icecream::Layers Layers {};
	std::array<std::int32_t, 6> Pics {};

	// called: customers called before this one; secondsLeft: the game's time left.
	void Generate(SportHost &host, std::int32_t called, std::int32_t secondsLeft);
	void Draw(SportHost &host, std::int32_t X, std::int32_t Y) const;
};

// A customer's order bubble.
class TQuery {
public:
	explicit TQuery(SportHost &host);
	TIceCreamPattern Pattern;
	std::int32_t Visible = 0;
	std::int32_t BubblePic = -1;

	bool Matches(const icecream::Layers &iceCream) const { return iceCream == Pattern.Layers; }
	void Draw(SportHost &host, std::int32_t X, std::int32_t Y) const;
};

// Kept as a plain object: it is never a widget of any window.
class TTrashCan {
public:
	explicit TTrashCan(SportHost &host);
	std::int32_t Using = 0;
	double UseTime = 0;
	std::int32_t UsingPic = -1, IdlePic = -1;
	std::int32_t X = 3, Y = 390, Width = 98, Height = 199;

	void Draw(SportHost &host) const;
	bool HitTest(const SportHost &host) const;
	void Drop(TIceCreamGame &game);
};

// The floating money figure.
class TScoreImage {
public:
	explicit TScoreImage(SportHost &host);
	std::int32_t Value = 0;
	std::int32_t X = 0, Y = 0;
	std::array<std::int32_t, 12> Pics {}; // digits 0..9, plus, minus
	double ShowTime = 0;
	std::int32_t Visible = 0;

	void Show(const SportHost &host, std::int32_t AValue, std::int32_t AX, std::int32_t AY);
	void Draw(SportHost &host);
};

// One customer. States: 0 off stage, 1 walking left, 2 walking right, 3 waiting, 5 angry,
// 6 served, 7 gone.
class TNPC {
public:
	TNPC(SportHost &host, std::int32_t AKind);
	std::int32_t Kind = 1;
	std::int32_t Accepting = 0;
	std::array<std::int32_t, 3> AngryPics {};
	std::array<std::int32_t, 2> HappyPics {}, LeftPics {}, RightPics {};
	std::array<std::int32_t, 3> StandPics {};
	std::int32_t X = 0, Y = 0, Width = 0, Height = 0;
	std::int32_t Speed = 0;
	std::int32_t State = 0;
	std::int32_t AnimDelay = 0;
	std::int32_t TargetX = 0;
	std::int32_t Spot = 0; // 1..3
	std::int32_t Patience = 28;
	std::int32_t HappyTime = 2;
	std::int32_t Frame = 1;
	TQuery Query;

	void Reset(SportHost &host);
	void SetState(std::int32_t AState)
	{
		State = AState;
		Frame = 1;
	}
	void Walk();
	void Draw(SportHost &host) const;
};

class TNPCMgr {
public:
	explicit TNPCMgr(SportHost &host);
	std::array<TNPC, 5> NPCs;
	std::array<std::int32_t, 3> SpotX { 119, 346, 573 };
	std::array<std::int32_t, 3> SpotFree { 1, 1, 1 };
	std::int32_t Active = 0;
	std::int32_t Called = 0;

	void Update(TIceCreamGame &game);
	void Tick(TIceCreamGame &game);
	void Serve(TIceCreamGame &game);
	void Draw(SportHost &host) const;

private:
	void CallOne(TIceCreamGame &game);
};

// The countdown pictures (Mode 1) and the end word (2 lost, 3 won).
class TMessageImage {
public:
	explicit TMessageImage(SportHost &host);
	std::int32_t Mode = 1;
	std::int32_t Frame = 10;
	std::array<std::int32_t, 10> Durations {};
	double FrameTime = 0;
	std::array<std::int32_t, 10> Pics {}; // frames 1..5 "Start1".."Start5", 6..10 "Ready1".."Ready5"

	void Draw(SportHost &host, std::int32_t gameState) const;
};

class TIceCreamGame : public TBaseSport {
	// First: every part below is made with it.
	SportHost &host_;

public:
	TIceCreamGame();

	SportHost &Host() { return host_; }

	TMessageImage Message;
	TModel Model;
	TMaterialMgr Materials;
	TTrashCan TrashCan;
	std::int32_t State = 2; // 2 countdown, 3 playing, 1 ended
	std::int32_t TimeLeft = 60;
	TNPCMgr Customers;
	TScoreImage MoneyFigure;
	double SecondTime = 0;
	std::int32_t MinusPic = -1, FramePic = -1, HeartPic = -1, CrossPic = -1;
	std::int32_t Money = 0;
	std::int32_t Hearts = 3;
	std::int32_t CrossShown = 0;
	double CrossTime = 0;
	std::int32_t MusicStarted = 0;
	double EndTime = 0;
	std::uint8_t Result = 0;

	void Update();
	void Draw();
	// Sends the result and hides the window, once: the end step and the exit buttons may
	// all ask within the 50 ms before it happens.
	void Quit();
	// The window's left press and release while playing.
	void PressInWindow();
	void ReleaseInWindow();
	std::string Describe() const;

private:
	bool quitting_ = false;
};

class TIceCreamGameForm : public TJarvo_Form {
public:
	TIceCreamGameForm();
	TJarvo_FixedButton *ExitButton = nullptr;

	// The game draws the shop; the window only keeps its picture index.
	void Draw() override;
	// No dragging and no click sound: presses go to the game only.
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void ExitClick();
};

extern TIceCreamGameForm *IceCreamGameForm;

void RegisterIceCreamGame(SportRegistry &games);

} // namespace orvel
