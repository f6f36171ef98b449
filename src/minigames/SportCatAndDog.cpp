// The cat-and-dog duel and its lobby window.
#include "minigames/SportCatAndDog.h"

#include <cmath>
#include <memory>
#include <string_view>
#include <utility>

#include "minigames/ServerGameHost.h"
#include "minigames/TSportManage.h"
#include "net/BodyReader.h"
#include "net/NetErrors.h"
#include "rules/SmallFunctions.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/UiServices.h"

namespace orvel {

// Plays a turn-based throwing duel between two seated players, together with the lobby of tables
// where they meet. The server decides the turns, wind, damage and winner: ReceiveDuel stores them
// and sets Phase, and FrameDraw plays that phase, 0 opening, 1 aiming, 2 throw, 3 end of turn.
// Moves leave as short byte strings through TSport_CatAndDog::Send, for the lobby too. Seats live
// in the lobby form, so MySide looks there to learn which fighter the player controls. Sides,
// tables, poses and item slots count from 1, and 0 stands for none.
TSport_CatAndDogForm *Sport_CatAndDogForm = nullptr;

namespace catdog {

namespace {

constexpr std::uint8_t kDuelGame = 42;
constexpr std::uint8_t kRequestKind = 94, kRequestSub = 15;
constexpr std::string_view kLobbyWindow = "Sport_CatAndDogForm";
constexpr std::string_view kDuelStart = "Fivra_GameStartForm";
constexpr std::string_view kDuelExplain = "Fivra_GameExplain";
constexpr std::int32_t kBall = 35;

// Rounds halves up, also below zero: 2.5 gives 3 and -2.5 gives -2, where std::round would give
// -3.
std::int32_t HalfUp(double v) { return static_cast<std::int32_t>(std::floor(v + 0.5)); }

std::string Op(std::uint8_t op) { return std::string(1, static_cast<char>(op)); }
std::string Op(std::uint8_t op, std::uint8_t arg) { return Op(op) + static_cast<char>(arg); }

std::uint32_t DuelMyId()
{
	const ServerGameHost *h = ServerGameHostOf();
	return h->PlayerId();
}

std::string NameOf(std::uint32_t id)
{
	const ServerGameHost *h = ServerGameHostOf();
	if (id == 0) return {};
	return id == h->PlayerId() ? h->PlayerName() : h->WorldPlayerName(id);
}

void DuelNotice(std::string_view text, std::int32_t ms)
{
	SportHostOf()->Notice(text, ms);
}

void DuelAsk(std::string_view text, TNotifyEvent ok, TNotifyEvent cancel)
{
	// Without a dialogue box nothing is asked and neither callback runs.
	if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue) box->ShowMessage(text, false, std::move(ok), std::move(cancel));
}

// Takes the name by value and copies it into the callback, which runs after the caller has
// returned.
void PlayAfterPause(std::string file)
{
	SportHostOf()->After(50, [file] {
		SportHostOf()->PlaySound(file);
	});
}

} // namespace

// Power sets how far and how high the ball goes; wind above 0 carries side 1's throw further and
// shortens side 2's. Power 50 without wind lands side 1 at 206 + 500 = 706, with its control point
// at (431, -125). With wind 20 it lands at 806, and side 2 lands at 560 - 400 = 160 instead of 60.
ThrowPath ComputeThrowPath(std::uint8_t side, std::int32_t power, std::int32_t wind)
{
	ThrowPath path;
	if (side == 1) {
		path.Start = { 156, 400 };
		path.End = { 206 + HalfUp((power + 50 + wind) / 200.0 * 1000), 605 };
		path.Control = { (path.Start.X + path.End.X) / 2, -HalfUp((power + wind) * 2.5) };
	} else {
		path.Start = { 655, 426 };
		path.End = { 560 - HalfUp((power + 50 - wind) / 200.0 * 1000), 605 };
		path.Control = { (path.Start.X + path.End.X) / 2, -HalfUp((power - wind) * 2.5) };
	}
	// Steps[0] is not filled: DrawThrow raises its index before reading, so the first point used
	// is Steps[1] and the last is Steps[20].
	for (std::int32_t k = 1; k <= 20; ++k) {
		RulePoint p;
		QuadBezierPoint({ path.Start.X, path.Start.Y }, { path.End.X, path.End.Y }, { path.Control.X, path.Control.Y },
		    20, k, p);
		path.Steps[static_cast<std::size_t>(k)] = { p.X, p.Y };
	}
	return path;
}

// Testing the corners is enough because both hit boxes are larger than the ball; a box narrower
// than 35 could lie between two corners and be missed.
bool BallHits(Point ball, const Box &target)
{
	for (const Point corner : { ball, Point { ball.X + kBall, ball.Y }, Point { ball.X, ball.Y + kBall },
	         Point { ball.X + kBall, ball.Y + kBall } })
		if (target.Holds(corner)) return true;
	return false;
}

} // namespace catdog

using namespace catdog;

TSport_CatAndDog *RunningCatAndDog() { return SportManage != nullptr ? SportManage->GameAs<TSport_CatAndDog>(kDuelGame) : nullptr; }

TSport_CatAndDog::TSport_CatAndDog()
    : host_(*SportHostOf())
{
	host_.PrepareExplainWindow(kDuelGame);
	HallPic = SportFindPic(host_, "CDGameGameHall");
	BackgroundPic = SportFindJpgPic(host_, "CDGameBg");
	WindBarPic = SportFindPic(host_, "CDGameWind");
	WindLeftPic = SportFindPic(host_, "CDGameWindL");
	WindRightPic = SportFindPic(host_, "CDGameWindR");
	PowerBarPic = SportFindPic(host_, "CDGamePOW");
	PowerFramePic = SportFindPic(host_, "CDGamePOWBG");
	HpBarPic = SportFindPic(host_, "CDGameBlood");
	TurnMarkPic = SportFindPic(host_, "Btn_View_3");
	RoulettePic1 = SportFindPic(host_, "CDGameSelectP1");
	RoulettePic2 = SportFindPic(host_, "CDGameSelectP2");
	SportFindPic(host_, "CDGameBall1");
	BallPic = SportFindPic(host_, "CDGameBall2");
	KoPic = SportFindPic(host_, "CDGameKO");
	ItemPic = SportFindPic(host_, "CDGameATTX2");
	ActiveItemPic = SportFindPic(host_, "CDGameATTX2S");
	for (int pose = 1; pose <= 8; ++pose) {
		Fighters[1].PosePics[static_cast<std::size_t>(pose)] = SportFindPic(host_, "CDGameCat" + std::to_string(pose));
		Fighters[2].PosePics[static_cast<std::size_t>(pose)] = SportFindPic(host_, "CDGameDog" + std::to_string(pose));
	}
	// Comes after the pose pictures are found: Reset clears the fighters but carries those
	// pictures over.
	Reset();
	host_.After(50, [] {
		SportHostOf()->PlayMusic("Sound\\BGM0019.wav");
	});
	host_.ShowWindow("TalkMsgForm");
	host_.ShowWindow("Jarvo_InputBar");
}

// Returns to the lobby state. Each fighter is rebuilt from its defaults, so the pose pictures are
// saved around that, and gets one item in slot 1. Start times of 0 tell the drawing steps to take
// the current time on their first call.
void TSport_CatAndDog::Reset()
{
	for (int s = 1; s <= 2; ++s) {
		TCatDogFighter &f = Fighters[static_cast<std::size_t>(s)];
		const auto pics = f.PosePics;
		f = {};
		f.PosePics = pics;
		f.ItemCount[1] = 1;
	}
	Fighters[1].X = -36;
	Fighters[1].Y = 325;
	Fighters[1].HitBox = { 51, 402, 140, 503 };
	Fighters[2].X = 615;
	Fighters[2].Y = 377;
	Fighters[2].HitBox = { 703, 447, 789, 555 };
	InGame = Finished = false;
	TurnSide = Phase = 0;
	OpeningStart = TurnStart = ThrowStart = ResultStart = 0;
	MayAct = {};
	BallHit = HpChanged = false;
	RouletteFrame = 0;
	Wind = 0;
	Outgoing.clear();
	TableNo = 0;
	TimeoutSent = ThrowDoneSent = false;
	Winner = 0;
}

// Compares the player's id with the seats of the current table. An id of 0 has to be refused
// first, because empty seats hold 0 too and would match.
std::uint8_t TSport_CatAndDog::MySide() const
{
	const TSport_CatAndDogForm *lobby = Sport_CatAndDogForm;
	const std::uint32_t me = DuelMyId();
	if (lobby == nullptr || me == 0 || TableNo < 1 || TableNo > kTables) return 0;
	if (lobby->Tables[TableNo].Seat1Id == me) return 1;
	if (lobby->Tables[TableNo].Seat2Id == me) return 2;
	return 0;
}

void TSport_CatAndDog::Send(std::string payload)
{
	// The payload is stored before the call, which itself carries just the two kinds and 0. There
	// is one slot, so a later Send replaces what is still there.
	Outgoing = std::move(payload);
	host_.Send(kRequestKind, kRequestSub, 0);
}

// Leaves Power alone, since the throw that closes a turn still needs it; the next turn's message
// clears it.
void TSport_CatAndDog::SetTurn(bool side1, bool side2)
{
	MayAct[1] = side1;
	MayAct[2] = side2;
	for (int s = 1; s <= 2; ++s) {
		Fighters[static_cast<std::size_t>(s)].Charging = false;
		Fighters[static_cast<std::size_t>(s)].PowerTick = 0;
	}
	// Makes DrawThrow work out a new path for the next throw.
	PathTime = 0;
}

void TSport_CatAndDog::FrameUpdate()
{
	ServerGameHostOf()->KeepChatActive();
	if (!InGame || Phase != 1 || (TurnSide != 1 && TurnSide != 2)) return;
	const double now = host_.Now();
	TCatDogFighter &f = Fighters[TurnSide];
	// Power grows by 2 after more than 50 ms, so going from 0 to 100 takes 50 steps and at least
	// 2.5 seconds. The other player's power grows here too, once operation 2 has marked that
	// fighter as charging.
	if (MayAct[TurnSide] && f.Charging) {
		if (f.PowerTick == 0) f.PowerTick = now;
		if (now - f.PowerTick > 50 && f.Power < 100) {
			f.Power += 2;
			f.PowerTick = now;
		}
	}
	// Full power throws by itself, again every frame until the server's throw clears MayAct.
	const bool full = Fighters[1].Power >= 100 || Fighters[2].Power >= 100;
	if (full && MySide() == TurnSide && MayAct[TurnSide]) Send(Op(4, static_cast<std::uint8_t>(f.Power)));
}

void TSport_CatAndDog::MouseDown(std::uint8_t Button, std::uint8_t, std::int32_t X, std::int32_t Y)
{
	if (Button != kSportLeftButton) return;
	if (!InGame) {
		ServerGameHost *h = ServerGameHostOf();
		if (Sport_CatAndDogForm == nullptr) return;
		const std::uint32_t me = h->PlayerId();
		// In the lobby a click on another player's seated figure picks the whisper target;
		// pointed_ is what the lobby's Draw last stored for that figure.
		for (int t = 1; t <= kTables; ++t) {
			const auto &table = Sport_CatAndDogForm->Tables[static_cast<std::size_t>(t)];
			for (const auto &[slot, id] : { std::pair { TSport_CatAndDogForm::kSeatFigure1 + t, table.Seat1Id },
			         { TSport_CatAndDogForm::kSeatFigure2 + t, table.Seat2Id } })
				if (id != 0 && id != me && Sport_CatAndDogForm->pointed_[static_cast<std::size_t>(slot)]) h->SetWhisperTargetInUse(id);
		}
		return;
	}
	const std::uint8_t side = TurnSide;
	if ((side != 1 && side != 2) || MySide() != side || !MayAct[side]) return;
	TCatDogFighter &f = Fighters[side];
	// One item a turn: ActiveItem stays set until DrawTurnClock begins the next turn. The request
	// changes nothing here; the server's operation 6 takes the item off the count.
	if (f.ActiveItem == 0 && f.ItemCount[1] > 0) {
		// Only the first item slot has a place on the screen.
		const Box slot = side == 1 ? Box { 301, 115, 330, 144 } : Box { 502, 115, 531, 144 };
		if (slot.Holds({ X, Y })) return Send(Op(8, 1));
	}
	Send(Op(3));
	f.Charging = true;
}

void TSport_CatAndDog::MouseUp(std::uint8_t Button, std::uint8_t, std::int32_t, std::int32_t)
{
	if (Button != kSportLeftButton || !InGame || (!MayAct[1] && !MayAct[2])) return;
	if (TurnSide != 1 && TurnSide != 2) return;
	TCatDogFighter &f = Fighters[TurnSide];
	if (!f.Charging) return;
	// A quick click can end before the first growth step, and would otherwise send a power of 0.
	if (f.Power < 1) f.Power = 1;
	if (MySide() == TurnSide && MayAct[TurnSide]) {
		Send(Op(4, static_cast<std::uint8_t>(f.Power)));
		f.Charging = false;
	}
}

void TSport_CatAndDog::AskBackToLobby()
{
	if (!InGame) return LeaveTable();
	DuelAsk("Sure back to lobby?", [] {
		if (TSport_CatAndDog *g = RunningCatAndDog()) g->LeaveTable();
	}, [] { });
}

// Just asks. The server's operation 254 brings the lobby back, and 255 closes the game.
void TSport_CatAndDog::LeaveTable() { Send(Op(255)); }

void TSport_CatAndDog::BackToLobby()
{
	Reset();
	if (Sport_CatAndDogForm != nullptr) Sport_CatAndDogForm->ShowTableButtons(true);
}

void TSport_CatAndDog::ReceiveDuel(net::BodyReader &body)
{
	try {
		switch (body.U8(2)) {
		case 1: {
			// A table past 16 or a side outside 1 and 2 ends the start.
			const std::uint8_t table = body.U8(3);
			if (table < 1 || table > kTables) return;
			const std::uint8_t side = body.U8(4);
			if (side != 1 && side != 2) return;
			InGame = true;
			TableNo = table;
			TurnSide = side;
			body.Need(5, 4); // a wind cut short ends the start here
			Wind = body.I32(5);
			Phase = 0;
			OpeningStart = 0;
			if (Sport_CatAndDogForm != nullptr) Sport_CatAndDogForm->ShowTableButtons(false);
			ServerGameHostOf()->ForgetPlayerFigures();
			return;
		}
		case 2: {
			const std::uint8_t side = body.U8(3);
			// Ignored when that side may not act, so a late message cannot restart charging after
			// the throw.
			if ((side == 1 || side == 2) && MayAct[side]) {
				Fighters[side].Pose = 3;
				Fighters[side].Charging = true;
			}
			return;
		}
		case 3: {
			// A throw before any turn names no thrower.
			if (TurnSide != 1 && TurnSide != 2) return;
			Fighters[TurnSide].Power = body.U8(3);
			// Hp takes the new values at once, but the bars show ShownHp, which DrawThrow updates
			// when the ball hits. If neither value differs, a touch on the screen has no effect.
			Fighters[1].Hp = body.U8(4);
			Fighters[2].Hp = body.U8(5);
			HpChanged = Fighters[1].Hp != Fighters[1].ShownHp || Fighters[2].Hp != Fighters[2].ShownHp;
			BallHit = false;
			host_.RewindLight(0);
			SetTurn(false, false);
			Phase = 2;
			ThrowStart = 0;
			return;
		}
		case 4: {
			const std::uint8_t side = body.U8(3);
			if (side != 1 && side != 2) return;
			TurnSide = side;
			body.Need(4, 4);
			Wind = body.I32(4);
			// Catches up the bars in case the drawn ball never touched the target.
			for (int s = 1; s <= 2; ++s)
				Fighters[static_cast<std::size_t>(s)].ShownHp = Fighters[static_cast<std::size_t>(s)].Hp;
			SetTurn(side == 1, side == 2);
			TimeoutSent = ThrowDoneSent = false;
			Fighters[1].Power = Fighters[2].Power = 0;
			// Phase 3 passes through DrawTurnEnd, which moves on to phase 1 and restarts the turn
			// clock as long as there is no winner.
			Phase = 3;
			ResultStart = 0;
			return;
		}
		case 5:
			Winner = body.U8(3);
			Phase = 3;
			ResultStart = 0;
			return;
		case 6: {
			const std::uint8_t side = body.U8(3), slot = body.U8(4);
			if (slot < 1 || slot > 3) return;
			if (side == 1 || side == 2) {
				TCatDogFighter &f = Fighters[side];
				f.ActiveItem = slot;
				// A count stops at 0.
				if (f.ItemCount[slot] > 0) --f.ItemCount[slot];
			}
			PlayAfterPause("Sound\\wav0152.Wav");
			return;
		}
		case 254:
			body.Need(3, 4);
			if (body.U32(3) != DuelMyId()) DuelNotice("Player left!", 1500);
			BackToLobby();
			return;
		case 255:
			host_.After(50, [] {
				SportHost *h = SportHostOf();
				h->StopMusic();
				h->HideWindow(kDuelExplain);
				if (SportManage != nullptr) SportManage->SendResult(0);
				h->HideWindow(kLobbyWindow);
				h->HideWindow(kDuelStart);
			});
			return;
		default:
			return;
		}
	} catch (const net::RangeError &) {
		// A body cut short ends the operation with what it changed so far.
	}
}

void TSport_CatAndDog::FrameDraw()
{
	const double now = host_.Now();
	if (!InGame) {
		host_.DrawPic(HallPic, 0, 0);
		return;
	}
	host_.DrawJpgPic(BackgroundPic, 0, 0);
	ServerGameHost *h = ServerGameHostOf();
	const TSport_CatAndDogForm *lobby = Sport_CatAndDogForm;
	if (lobby != nullptr && TableNo >= 1 && TableNo <= kTables) {
		const std::uint32_t id1 = lobby->Tables[TableNo].Seat1Id, id2 = lobby->Tables[TableNo].Seat2Id;
		const std::string n1 = NameOf(id1), n2 = NameOf(id2);
		UiTextBox(109, 119, 2, 0xFFFFFF, 0, 176, 24, n1);
		UiTextBox(718 - 8 * static_cast<std::int32_t>(n2.size()), 119, 2, 0xFFFFFF, 0, 176, 24, n2);
		// The standing head models; the fifth sprite family numbers them one further.
		const std::int32_t shift = h->SpriteSetNumber() == 5 ? 1 : 0;
		h->DrawPlayerHeadModel(kFigure1, id1, 73, 109, 4664 + shift, 5668 + shift);
		h->DrawPlayerHeadModel(kFigure2, id2, 758, 109, 4664 + shift, 5668 + shift);
	}
	if (Phase >= 1 && !Finished && (TurnSide == 1 || TurnSide == 2)) {
		host_.DrawPicRect(TurnMarkPic, TurnSide == 1 ? 68 : 715, TurnSide == 1 ? 325 : 375, { 0, 0, 46, 39 }, true);
		if (Fighters[TurnSide].ActiveItem != 0) host_.DrawPic(ActiveItemPic, TurnSide == 1 ? 70 : 720, TurnSide == 1 ? 250 : 300);
	}
	if (Phase == 1) {
		// A power of 100 is 72 pixels. Side 1's bar grows left from 253 and side 2's right from
		// 551, so 50 reaches 217 and 587.
		if (const std::int32_t p = Fighters[1].Power; p != 0) {
			host_.DrawPic(PowerFramePic, 180, 300);
			host_.StretchPic(PowerBarPic, { 253 - HalfUp(p * 0.72), 301, 253, 308 });
		}
		if (const std::int32_t p = Fighters[2].Power; p != 0) {
			host_.DrawPic(PowerFramePic, 550, 300);
			host_.StretchPic(PowerBarPic, { 551, 301, 551 + HalfUp(p * 0.72), 308 });
		}
	}
	const TCatDogFighter &cat = Fighters[1], &dog = Fighters[2];
	// A full bar is 279 wide, and both shrink toward the outer edge: at half, the first ends at
	// 224 and the second begins at 606. The test keeps a MaxHp of 0 from being divided by.
	if (cat.MaxHp > 0) host_.StretchPic(HpBarPic, { 84, 87, 84 + HalfUp(cat.ShownHp * 279.0 / cat.MaxHp), 98 });
	if (dog.MaxHp > 0) host_.StretchPic(HpBarPic, { 466 + HalfUp((dog.MaxHp - dog.ShownHp) * 279.0 / dog.MaxHp), 87, 745, 98 });
	if (Wind > 0) {
		host_.DrawPic(WindRightPic, 452, 109);
		host_.StretchPic(WindBarPic, { 421, 134, 417 + HalfUp(Wind * 0.72), 141 });
	} else {
		host_.DrawPic(WindLeftPic, 368, 109);
		host_.StretchPic(WindBarPic, { 421 + HalfUp(Wind * 0.72), 134, 417, 141 });
	}
	if (cat.ItemCount[1] > 0) host_.DrawPicRect(ItemPic, 301, 115, { 0, 0, 29, 29 }, true);
	if (dog.ItemCount[1] > 0) host_.DrawPicRect(ItemPic, 502, 115, { 0, 0, 29, 29 }, true);
	// These calls also advance the duel: DrawOpening can switch to phase 1, and the turn clock
	// then starts in the same draw. TimeoutSent and ThrowDoneSent keep a finished step from
	// running and sending again while the server's answer is awaited.
	if (Phase == 0 && !Finished) DrawOpening(now);
	if (Phase == 1 && !Finished && !TimeoutSent) DrawTurnClock(now);
	if (Phase == 2 && !Finished && !ThrowDoneSent) DrawThrow(now);
	if (Phase == 3) DrawTurnEnd(now);
	for (int s = 1; s <= 2; ++s) {
		const TCatDogFighter &f = Fighters[static_cast<std::size_t>(s)];
		if (f.Pose >= 1 && f.Pose <= 8) host_.DrawPic(f.PosePics[f.Pose], f.X, f.Y);
	}
}

void TSport_CatAndDog::DrawOpening(double now)
{
	if (OpeningStart == 0) OpeningStart = now;
	const double t = now - OpeningStart;
	int step = 0;
	if (t >= 500) step = 1;
	// Elapsed time picks the step, so slow frames skip pictures instead of stretching the opening.
	// Step 2 begins at 600 ms, step 22 at 2600 ms and step 23 at 5000 ms.
	for (int k = 2; k <= 22 && t >= (k - 1) * 100.0 + 500; ++k)
		step = k;
	if (t >= 5000) step = 23;
	if (step >= 2 && step <= 21) host_.DrawPicRect(RoulettePic1, 380, 45, { 0, (step - 2) * 59, 74, (step - 1) * 59 }, true);
	if (step >= 22) {
		// Picked once and kept, or the picture could change with each draw. Side 1 draws 4 to 6,
		// which kMap turns into 2, 4 or 6; side 2 gets 1, 3 or 5. The even test below then names
		// the seat the server chose.
		if (RouletteFrame == 0) {
			static constexpr std::array<std::uint8_t, 7> kMap = { 0, 1, 3, 5, 2, 4, 6 };
			const int drawn = TurnSide == 1 ? host_.Random(3) + 4 : host_.Random(3) + 1;
			RouletteFrame = kMap[static_cast<std::size_t>(drawn)];
		}
		const std::int32_t f = RouletteFrame;
		host_.DrawPicRect(RoulettePic2, 380, 45, { 0, (f - 1) * 59, 74, f * 59 }, true);
		const TSport_CatAndDogForm *lobby = Sport_CatAndDogForm;
		if (lobby != nullptr && TableNo >= 1 && TableNo <= kTables) {
			const bool seat1 = f % 2 == 0;
			const std::uint32_t id = seat1 ? lobby->Tables[TableNo].Seat1Id : lobby->Tables[TableNo].Seat2Id;
			UiBigText(seat1 ? 150 : 500, 285, 0, 0xFF, 0xFF, 176, 24, NameOf(id) + "1st atk");
		}
	}
	if (step == 23 && (TurnSide == 1 || TurnSide == 2)) {
		SetTurn(TurnSide == 1, TurnSide == 2);
		Fighters[TurnSide].Pose = 2;
		Phase = 1;
	}
}

void TSport_CatAndDog::DrawTurnClock(double now)
{
	if (TurnSide != 1 && TurnSide != 2) return;
	if (TurnStart == 0) {
		TurnStart = now;
		for (int s = 1; s <= 2; ++s) {
			Fighters[static_cast<std::size_t>(s)].Pose = 1;
			Fighters[static_cast<std::size_t>(s)].ActiveItem = 0;
		}
		Fighters[TurnSide].Pose = 2;
	}
	// The clock shows 10 down to 0, one second each, so time runs out after 11 seconds, not 10.
	const auto e = std::min<std::int32_t>(11, static_cast<std::int32_t>((now - TurnStart) / 1000));
	if (e < 11) {
		const std::int32_t left = 10 - e;
		host_.DrawNumber(372, 38, left / 10, "Num_YellowRed10_5", 0);
		host_.DrawNumber(418, 38, left % 10, "Num_YellowRed10_5", 0);
		return;
	}
	// Both players stop their clock, but the one whose turn it is reports: a charge already begun
	// is thrown with its power, otherwise the two bytes 5 and 0 are sent.
	TimeoutSent = true;
	if (MySide() == TurnSide) {
		const std::int32_t power = Fighters[TurnSide].Power;
		if (power >= 1)
			Send(Op(4, static_cast<std::uint8_t>(power)));
		else
			Send(Op(5, 0));
	}
}

void TSport_CatAndDog::DrawThrow(double now)
{
	if (TurnSide != 1 && TurnSide != 2) return;
	const std::uint8_t target = TurnSide == 1 ? 2 : 1;
	if (ThrowStart == 0) {
		ThrowStart = now;
		BallPic = SportFindPic(host_, TurnSide == 1 ? "CDGameBall1" : "CDGameBall2");
		BallX = BallY = 0;
	}
	const double t = now - ThrowStart;
	if (t > 450 && t <= 550) {
		Fighters[TurnSide].Pose = 4;
		PlayAfterPause("Sound\\Wav1608.Wav");
	}
	if (t > 550) {
		// The path starts after the throwing pose and moves one point per draw, so 20 draws bring
		// the ball to its end, where it stays. PathTime of 0 marks a path not yet worked out.
		if (PathTime == 0) {
			Path = ComputeThrowPath(TurnSide, Fighters[TurnSide].Power, Wind);
			PathIndex = 0;
			PathTime = now;
		}
		if (PathIndex < 20) ++PathIndex;
		const Point ball = Path.Steps[PathIndex];
		BallX = ball.X;
		BallY = ball.Y;
		host_.DrawPic(BallPic, BallX, BallY);
		// The hit on the screen is for show, since the damage came with the message. It is looked
		// for until found once, and moves the bars just when a value changed.
		if (!BallHit) {
			BallHit = BallHits(ball, Fighters[target].HitBox);
			if (BallHit && HpChanged) {
				Fighters[target].Pose = 5;
				PlayAfterPause(TurnSide == 1 ? "Sound\\wav1528.WAV" : "Sound\\wav1541.WAV");
				for (int s = 1; s <= 2; ++s)
					Fighters[static_cast<std::size_t>(s)].ShownHp = Fighters[static_cast<std::size_t>(s)].Hp;
				host_.DrawLight(0, "S10157", 10, 1, 80, BallX, BallY);
			}
		}
	}
	if (t > 2500 && BallHit && HpChanged) Fighters[target].Pose = 6;
	if (t > 3200) {
		Fighters[1].Pose = Fighters[2].Pose = 1;
		ThrowDoneSent = true;
		// Just the thrower reports the end; phase 2 then lasts until the server sends the next
		// turn or the winner.
		if (MySide() == TurnSide) Send(Op(5));
	}
}

void TSport_CatAndDog::DrawTurnEnd(double now)
{
	if (ResultStart == 0) {
		ResultStart = now;
		if (Winner != 0) Finished = true;
	}
	if (Winner == 0 && !Finished) {
		Phase = 1;
		TurnStart = 0;
		return;
	}
	if (now - ResultStart <= 3000) {
		// A winner other than 1 is shown as side 2.
		Fighters[1].Pose = Winner == 1 ? 8 : 7;
		Fighters[2].Pose = Winner == 1 ? 7 : 8;
		host_.DrawPic(KoPic, 320, 240);
		return;
	}
	BackToLobby();
}

std::string TSport_CatAndDog::Describe() const
{
	std::string line = "duel " + std::string(InGame ? "table " + std::to_string(TableNo) : "lobby") + " phase "
	    + std::to_string(Phase) + " turn " + std::to_string(TurnSide) + " wind " + std::to_string(Wind) + " hp "
	    + std::to_string(Fighters[1].Hp) + "," + std::to_string(Fighters[2].Hp);
	if (Winner != 0) line += " winner " + std::to_string(Winner);
	if (const TSport_CatAndDogForm *lobby = Sport_CatAndDogForm)
		for (int t = 1; t <= kTables; ++t) {
			const auto &table = lobby->Tables[static_cast<std::size_t>(t)];
			if (table.Seat1Id != 0 || table.Seat2Id != 0)
				line += " table" + std::to_string(t) + " " + std::to_string(table.Seat1Id) + ":" + std::to_string(table.Seat2Id);
		}
	return line;
}

TSport_CatAndDogForm::TSport_CatAndDogForm()
{
	ClassText = "TSport_CatAndDogForm";
	Visible = false;
	Movable = false;
	EscapeCloses = false;
	Setup("", 0, 0, 800, 600);
	for (int i = 1; i <= 10; ++i) {
		auto *button = new TJarvo_FixedButton(this);
		button->Setup("btn_module_1", i % 2 == 1 ? 10 : 66, 300 + 20 * ((i - 1) / 2), 56, 20, true, 0, 0, 56, 20);
		button->Tag = i;
		button->SetVisible(false);
		ModuleButtons[static_cast<std::size_t>(i)] = button;
	}
	// Neither picture need be in the cache yet: the full-table mark may come from the game
	// folder's pictures or the archives, the table strip from the archives.
	SportHost &host = *SportHostOf();
	FullTablePic = SportFindPic(host, "Gobang_S");
	const std::int32_t site = SportFindArchivePic(host, "CDGameSite");
	// One table takes a third of the picture's height; a missing picture gives size 0 instead of a
	// lookup on a negative number.
	const std::int32_t w = site >= 0 ? host.PicWidth(site) : 0, h = site >= 0 ? host.PicHeight(site) / 3 : 0;
	for (int t = 1; t <= kTables; ++t) {
		// Four tables a row: table 6 is column 1, row 1, with its button at (258, 211).
		const std::int32_t c = (t - 1) % 4, r = (t - 1) / 4;
		auto *button = new TJarvo_FixedButton(this);
		button->Setup("CDGameSite", 84 + 174 * c, 74 + 137 * r, w, h, true, 0, 0, w, h);
		button->SetHint("Table #" + std::to_string(t));
		button->Tag = t;
		button->SetVisible(false);
		button->OnMouseUpTag = [this](std::int32_t tag) { AskEnterTable(tag); };
		TableButtons[static_cast<std::size_t>(t)] = button;
	}
}

void TSport_CatAndDogForm::Show()
{
	TJarvo_Form::Show();
	// Old data goes before the request, so the server's list fills empty tables. Without a running
	// game no list is asked for.
	SlotIds = {};
	SelectedTable = 0;
	Tables = {};
	ShowTableButtons(true);
	ServerGameHostOf()->ForgetPlayerFigures();
	if (TSport_CatAndDog *game = RunningCatAndDog()) game->Send(Op(1));
}

void TSport_CatAndDogForm::ShowTableButtons(bool shown)
{
	for (int t = 1; t <= kTables; ++t)
		TableButtons[static_cast<std::size_t>(t)]->SetVisible(shown);
}

void TSport_CatAndDogForm::Draw()
{
	TJarvo_Form::Draw();
	const TSport_CatAndDog *game = RunningCatAndDog();
	ServerGameHost *h = ServerGameHostOf();
	if (game == nullptr || game->InGame) return;
	const std::uint32_t me = h->PlayerId();
	for (int t = 1; t <= kTables; ++t) {
		const std::int32_t c = (t - 1) % 4, r = (t - 1) / 4;
		const Table &table = Tables[static_cast<std::size_t>(t)];
		if (table.Seat1Id == 0 && table.Seat2Id == 0) {
			UiTextBox(60 + 174 * c, 123 + 137 * r, 2, 0xFFFF00, 0, 176, 24, "No other player");
		} else {
			const std::array<std::uint32_t, 2> ids = { table.Seat1Id, table.Seat2Id };
			for (std::size_t s = 0; s < 2; ++s) {
				const std::uint32_t id = ids[s];
				const int slot = (s == 0 ? kSeatFigure1 : kSeatFigure2) + t;
				// Kept for the game's MouseDown. An empty seat stores false, so a figure that has
				// left cannot be clicked.
				pointed_[static_cast<std::size_t>(slot)] = id != 0
				    && h->DrawPlayerFigure(slot, id, (s == 0 ? 67 : 166) + 173 * c, (s == 0 ? 86 : 74) + 137 * r, s == 0 ? 52 : 48);
				const std::string name = id == 0 ? std::string("Waiting") : NameOf(id);
				UiTextBox(60 + 174 * c, (s == 0 ? 113 : 133) + 137 * r, 2, 0xFFFF00, 0, 176, 24, "Player:" + name);
			}
		}
		TJarvo_FixedButton *button = TableButtons[static_cast<std::size_t>(t)];
		if (table.Seat1Id != 0 && table.Seat2Id != 0) {
			// A full table cannot be entered, so its button goes away and comes back when a seat
			// empties; the player's own table gets no mark.
			button->SetVisible(false);
			if (table.Seat1Id != me && table.Seat2Id != me) UiDrawPic(FullTablePic, 66 + 174 * c, 50 + 137 * r);
		} else if (!button->Visible) {
			button->SetVisible(true);
		}
	}
}

void TSport_CatAndDogForm::AskEnterTable(std::int32_t Tag)
{
	if (Tag < 1 || Tag > kTables) return;
	// Stored before the question, because EnterTable and AcceptStart read it later.
	SelectedTable = static_cast<std::uint8_t>(Tag);
	DuelAsk("Enter the game?", [this] { EnterTable(); }, [] { });
}

void TSport_CatAndDogForm::EnterTable()
{
	TSport_CatAndDog *game = RunningCatAndDog();
	// Checked at the answer, as a duel may have begun while the question was open.
	if (game == nullptr || game->InGame || game->Finished) return;
	game->Send(Op(2, SelectedTable));
}

void TSport_CatAndDogForm::ReceiveLobby(net::BodyReader &body)
{
	try {
		const std::uint8_t op = body.U8(2);
		if (op == 1) OnTableData(body);
		if (op == 2) OnStartRequest(body);
	} catch (const net::RangeError &) {
		// A body cut short ends the operation with what it changed so far.
	}
}

// Type 1 entries are a two-byte slot and an id, 6 bytes; type 2 entries are a table byte and two
// seat ids, 9 bytes. Entries start at byte 8, so the third table is read at 26. The count alone
// does not set the end: the body's length is checked for each entry, and a bad slot or table
// number drops the rest.
void TSport_CatAndDogForm::OnTableData(net::BodyReader &body)
{
	const std::uint8_t type = body.U8(3);
	const std::uint32_t count = body.U32(4);
	const std::size_t entry = type == 1 ? 6 : 9;
	if (type != 1 && type != 2) return;
	for (std::uint32_t i = 0; i < count; ++i) {
		const std::size_t at = 8 + entry * i;
		// A list stops at its last whole entry.
		if (at + entry > body.Length()) return;
		if (type == 1) {
			const std::uint16_t slot = body.U16(at);
			if (slot > kListSlots) return;
			SlotIds[slot] = body.U32(at + 2);
		} else {
			const std::uint8_t t = body.U8(at);
			if (t < 1 || t > kTables) return;
			Tables[t].Seat1Id = body.U32(at + 1);
			Tables[t].Seat2Id = body.U32(at + 5);
		}
	}
}

void TSport_CatAndDogForm::OnStartRequest(net::BodyReader &body)
{
	body.Need(3, 4); // a cut-short id asks nothing
	// An id equal to the player's own means this side is the one waiting, so it gets a notice and
	// no question.
	if (body.U32(3) == DuelMyId()) return DuelNotice("Waiting response", 1200);
	DuelAsk("Start the game?", [this] { AcceptStart(); }, [this] { RefuseStart(); });
}

void TSport_CatAndDogForm::AcceptStart()
{
	TSport_CatAndDog *game = RunningCatAndDog();
	if (game == nullptr || game->InGame) return;
	const std::uint32_t me = DuelMyId();
	const Table &table = Tables[SelectedTable <= kTables ? SelectedTable : 0];
	// Alone at the table means the other player has gone, so nothing is sent.
	if ((table.Seat2Id == me && table.Seat1Id == 0) || (table.Seat1Id == me && table.Seat2Id == 0))
		return DuelNotice("Player left", 1200);
	game->Send(Op(6));
}

void TSport_CatAndDogForm::RefuseStart()
{
	TSport_CatAndDog *game = RunningCatAndDog();
	if (game != nullptr && !game->InGame) game->Send(Op(7));
}

void RegisterCatAndDogGame(SportRegistry &games)
{
	SportRow row;
	row.endHidesExplain = false;
	row.create = [](const SportStart &) { return std::make_unique<TSport_CatAndDog>(); };
	row.hiddenAtEnd = { std::string(kLobbyWindow) };
	row.startButton = [](TBaseSport &g) {
		SportHost *host = SportHostOf();
		host->ShowWindow(kDuelExplain);
		// Comes before the lobby is shown: its Show sends the list request through Outgoing, which
		// Reset clears.
		static_cast<TSport_CatAndDog &>(g).Reset();
		host->ShowWindow(kLobbyWindow);
	};
	row.leave = SportCall(&TSport_CatAndDog::LeaveTable);
	row.startLayout = SportFixedLayout({ .Picture = "MiniGame_CatAndDog_Form", .Width = 388, .Height = 512, .CrossTop = 24,
	    .CrossWidth = 18, .CrossHeight = 18 });
	row.exitButton = SportExitButton { "btn_Gobang_Exit", 750, 550 };
	// This way out asks first during a duel, while leave above sends the request at once.
	row.exit = SportCall(&TSport_CatAndDog::AskBackToLobby);
	row.exitKeepsExplain = true;
	row.mouseDown = SportMouseDown();
	row.mouseUp = SportMouseUp();
	row.update = SportCall(&TSport_CatAndDog::FrameUpdate);
	row.draw = SportCall(&TSport_CatAndDog::FrameDraw);
	row.describe = [](const TBaseSport &g) { return static_cast<const TSport_CatAndDog &>(g).Describe(); };
	games.Register(kDuelGame, std::move(row));
}

} // namespace orvel
