// The five-in-a-row game, its hall window and its stake window.
#include "minigames/Gobang.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string_view>
#include <utility>

#include "minigames/HallWidgets.h"
#include "minigames/ServerGameHost.h"
#include "minigames/TSportManage.h"
#include "net/BodyReader.h"
#include "net/NetErrors.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/UiServices.h"

namespace orvel {

TGobangForm *GobangForm = nullptr;

namespace gobang {

namespace {

constexpr std::uint8_t kGobangGame = 18;
constexpr std::uint8_t kMinigameKind = 57, kGobangSub = 11;
constexpr std::string_view kHallWindow = "GobangForm";
constexpr std::string_view kStartWindow = "Fivra_GameStartForm";
constexpr std::int32_t kGoldCeiling = 9'999'999;
constexpr std::uint32_t kNoticeMs = 1200;
// Big5 "player:" before a seat's name.
constexpr std::string_view kSeatPrefix = "\xAA\xB1\xAE\x61\x3A";
constexpr double kMsPerDay = 86'400'000.0;

void SendGobang(std::int32_t code)
{
	SportHostOf()->Send(kMinigameKind, kGobangSub, code);
}

std::int32_t GobangGold()
{
	const ServerGameHost *h = ServerGameHostOf();
	return h->PlayerGold();
}

std::uint32_t GobangMyId()
{
	const ServerGameHost *h = ServerGameHostOf();
	return h->PlayerId();
}

void GobangAsk(std::string_view text, TNotifyEvent ok, TNotifyEvent cancel)
{
	if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue)
		box->ShowMessage(text, false, std::move(ok), std::move(cancel));
}

void GobangNotice(std::string_view text)
{
	SportHostOf()->Notice(text, kNoticeMs);
}

} // namespace

int StakeCodeOf(std::int32_t amount)
{
	for (std::size_t c = 0; c < kStakes.size(); ++c)
		if (kStakes[c] == amount) return static_cast<int>(c);
	return -1;
}

bool BoardPointAt(std::int32_t x, std::int32_t y, BoardPoint &point)
{
	if (x < kBoardLeft || x > kBoardRight || y < kBoardTop || y > kBoardBottom) return false;
	point.Column = (x - kBoardLeft) / kPoint + 1;
	point.Row = (y - kBoardTop) / kPoint + 1;
	point.Cell = static_cast<std::uint8_t>((point.Column - 1) * kLines + point.Row - 1);
	return true;
}

TAnteForm::TAnteForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TAnteForm";
	const HallAnteParts parts = BuildHallAnte(*this, { .AmountX = 185, .AmountY = 116, .Stakes = kStakes },
	    { .ok = [this] { OkClick(); }, .close = [this] { CloseClick(); },
	        .stake = [this](std::int32_t amount) { StakeClick(amount); } });
	CloseButton = parts.Close;
	StakeField = parts.Amount;
	OkButton = parts.Ok;
	CancelButton = parts.Cancel;
	StakeButtons = parts.Stakes;
	GoldIcon = parts.Gold;
}

void TAnteForm::Draw()
{
	TJarvo_Form::Draw();
	if (!Visible) return;
	const TPoint at = GetScreenPos();
	UiTextBox(at.X + 62, at.Y + 54, 0, 0xFFFFFF, 0, 100, 20, std::to_string(GobangGold()));
}

void TAnteForm::StakeClick(std::int32_t amount)
{
	if (amount == 0) {
		StakeField->SetText("     0");
		return;
	}
	const std::int32_t gold = GobangGold();
	if (gold < amount) return ShowMoneyWarning(1);
	if (static_cast<std::int64_t>(gold) + amount > kGoldCeiling) return ShowMoneyWarning(2);
	char text[8];
	std::snprintf(text, sizeof text, "%6d", amount);
	StakeField->SetText(text);
}

void TAnteForm::OkClick()
{
	const std::int32_t stake = HallNumberIn(StakeField->Text);
	ServerGameHost *h = ServerGameHostOf();
	if (stake > 0 && h->TradeLocked()) return;
	if (stake > 500) return StakeField->SetText("500");
	if (stake < 0) return StakeField->SetText("0");
	TGobangForm *form = GobangForm;
	TGobang *game = RunningGobang();
	if (form == nullptr || game == nullptr) return;
	form->CurrentTable = form->SelectedTable;
	TGobangTable &table = game->Tables[form->CurrentTable];
	const std::uint32_t me = GobangMyId();
	if ((table.Player1Id != 0 && table.Player1Id != me) || (table.Player2Id != 0 && table.Player2Id != me)) {
		GobangNotice("Players started");
		form->StakeWindowOpen = false;
		form->CurrentTable = 0;
		return;
	}
	if (const int code = StakeCodeOf(stake); code >= 0) table.StakeCode = code;
	form->StakeWindowOpen = false;
	SendGobang(3);
}

void TAnteForm::CloseClick()
{
	if (GobangForm != nullptr) GobangForm->StakeWindowOpen = false;
}

void TAnteForm::ShowMoneyWarning(int kind)
{
	if (kind == 1) GobangNotice("Not enough money!");
	if (kind == 2) GobangNotice("Money won't be able to pay off");
}

} // namespace gobang

using namespace gobang;

TGobang *RunningGobang() { return SportManage != nullptr ? SportManage->GameAs<TGobang>(18) : nullptr; }

TGobang::TGobang()
    : host_(*SportHostOf())
{
	HallPic = SportFindJpgPic(host_, "GameHall");
	GamePic = SportFindJpgPic(host_, "Gobang_BG2");
	WhiteStonePic = SportFindArchivePic(host_, "Gobang_W");
	BlackStonePic = SportFindArchivePic(host_, "Gobang_B");
	PlayingSignPic = SportFindArchivePic(host_, "Gobang_S");
	TurnArrowPic = SportFindArchivePic(host_, "Gobang_N");
	HoverPic = SportFindArchivePic(host_, "icon_Gobang_y");
	WhiteBadgePic = SportFindArchivePic(host_, "Gobang_W2");
	BlackBadgePic = SportFindArchivePic(host_, "Gobang_B2");
	HallTitlePic = SportFindArchivePic(host_, "Gobang_C");
	LastMovePic = SportFindArchivePic(host_, "Cursor4");
	GoldPic = host_.FindPic("GdMoney2");
	SecondBarPic = host_.FindPic("Icon_SecondBar_1");
	TimerBarPic = host_.FindPic("Icon_TimerBar");
	ServerGameHostOf()->SetSystemVolume(1);
	host_.After(50, [] {
		SportHostOf()->PlayMusic("sound\\BGM0019.wav");
	});
	host_.ShowWindow("Jarvo_InputBar");
	host_.ShowWindow("TalkMsgForm");
}

TGobang::~TGobang()
{
	ServerGameHostOf()->ForgetPlayerFigures();
}

void TGobang::Reset()
{
	Board = {};
	TurnStart = LastMoveTick = 0;
	BeepCount = 0;
	SelectedCell = 0;
	Playing = GameOver = ResultSoundPending = false;
	ResultText.clear();
	WinLine = {};
}

TGobangTable &TGobang::Current()
{
	const std::uint8_t t = GobangForm != nullptr ? GobangForm->CurrentTable : 0;
	return Tables[t <= kTables ? t : 0];
}

void TGobang::MouseDown(std::uint8_t Button, std::uint8_t, std::int32_t X, std::int32_t Y)
{
	ServerGameHost *h = ServerGameHostOf();
	const std::uint32_t me = h->PlayerId();
	for (int t = 1; t <= kTables; ++t) {
		for (const auto &[slot, id] : { std::pair { kSeatFigure1 + t, Seat1Ids[t] }, { kSeatFigure2 + t, Seat2Ids[t] } })
			if (id != 0 && id != me && pointed_[static_cast<std::size_t>(slot)]) h->SetWhisperTarget(id);
	}
	if (Playing && GobangForm != nullptr && GobangForm->OpponentId() != 0 && pointed_[kOpponentFigure])
		h->SetWhisperTarget(GobangForm->OpponentId());
	if (!Playing || Button != kSportLeftButton) return;
	TGobangTable &table = Current();
	BoardPoint point;
	if (table.Waiting == 1 || !BoardPointAt(X, Y, point)) return;
	SelectedCell = point.Cell;
	if (Board[static_cast<std::size_t>(point.Column)][static_cast<std::size_t>(point.Row)] != 0) return;
	table.Waiting = 1;
	host_.Send(kMinigameKind, kGobangSub, 5);
}

int TGobang::HallSlotOf(std::uint32_t id) const
{
	for (int i = 1; i <= kHallSlots; ++i)
		if (HallPlayers[static_cast<std::size_t>(i)] == 0 || HallPlayers[static_cast<std::size_t>(i)] == id) return i;
	return 0;
}

void TGobang::ReceiveMessage(net::BodyReader &body)
{
	try {
		const std::uint8_t op = body.U8(2);
		switch (op) {
		case 1: {
			const std::uint16_t count = std::min<std::uint16_t>(body.U16(3), 255);
			for (std::size_t i = 0; i < count; ++i) {
				// A list stops at its last whole entry.
				if (5 + 4 * (i + 1) > body.Length()) break;
				const std::uint32_t id = body.U32(5 + 4 * i);
				HallPlayers[static_cast<std::size_t>(HallSlotOf(id))] = id;
			}
			return;
		}
		case 2:
		case 7: {
			const std::uint8_t t = body.U8(3);
			if (t > kTables) return;
			const std::uint8_t code = body.U8(4);
			if (code < kStakes.size() && GobangForm != nullptr && t != 0)
				GobangForm->StakeLabels[t]->SetText(std::to_string(kStakes[code]));
			return;
		}
		case 3:
			if (SportGameNo() != 0) SitDown(body);
			return;
		case 4:
			if (SportGameNo() != 0) StandUp(body);
			return;
		case 5:
			TableStarts(body);
			return;
		case 6:
			BoardMessage(body);
			return;
		default:
			return;
		}
	} catch (const net::RangeError &) {
		// A body cut short ends the operation with what it changed so far.
	}
}

TGobangTable *TGobang::SeatMessage(net::BodyReader &body, std::uint8_t &t, std::uint8_t &side)
{
	t = body.U8(3);
	if (t > kTables) return nullptr;
	TGobangTable &table = Tables[t];
	side = body.U8(4);
	// Another side only clears the flag.
	table.Started = 0;
	return side == 1 || side == 2 ? &table : nullptr;
}

void TGobang::SitDown(net::BodyReader &body)
{
	std::uint8_t t = 0, side = 0;
	TGobangTable *seat = SeatMessage(body, t, side);
	if (seat == nullptr) return;
	TGobangTable &table = *seat;
	const std::uint32_t id = body.U32(5);
	ServerGameHost *h = ServerGameHostOf();
	const std::uint32_t me = GobangMyId();
	// A player not in the hall list takes a blank record's look.
	bool inHall = false;
	for (int i = 1; i <= kHallSlots && !inHall; ++i)
		inHall = HallPlayers[static_cast<std::size_t>(i)] == id && id != 0;
	const std::uint32_t figureId = id == me ? me : (inHall && h->WorldPlayerKnown(id) ? id : 0);
	if (side == 1) {
		table.Player1Id = id;
		Seat1Ids[t] = figureId;
	} else {
		table.Player2Id = id;
		Seat2Ids[t] = figureId;
	}
	if (id == me) {
		table.Waiting = side == 1 ? 0 : 1;
		table.MySide = side;
		if (GobangForm != nullptr) GobangForm->CurrentTable = t;
	}
	if ((side == 1 ? Seat2Ids[t] : Seat1Ids[t]) == me && me != 0)
		GobangAsk("Start the game?", [] {
			if (TGobang *g = RunningGobang()) g->StartConfirmed();
		}, [] {
			if (GobangForm != nullptr) GobangForm->BackToLobby();
		});
}

void TGobang::StandUp(net::BodyReader &body)
{
	std::uint8_t t = 0, side = 0;
	TGobangTable *seat = SeatMessage(body, t, side);
	if (seat == nullptr) return;
	TGobangTable &table = *seat;
	std::uint32_t &figure = side == 1 ? Seat1Ids[t] : Seat2Ids[t];
	if (figure == GobangMyId() && figure != 0 && GobangForm != nullptr) GobangForm->CurrentTable = 0;
	figure = 0;
	(side == 1 ? table.Player1Id : table.Player2Id) = 0;
}

void TGobang::TableStarts(net::BodyReader &body)
{
	const std::uint8_t t = body.U8(3);
	if (t > kTables) return;
	Tables[t].Started = 1;
	LeftToLobby = false;
	if (GobangForm == nullptr || t != GobangForm->CurrentTable) return;
	GobangForm->SetupPortraits();
	Playing = true;
	GobangNotice("Chess has begun");
	GobangForm->ShowTableButtons(false);
	TurnStart = host_.Now();
}

void TGobang::BoardMessage(net::BodyReader &body)
{
	const std::uint8_t kind = body.U8(3);
	const std::uint8_t side = body.U8(4);
	TGobangTable &table = Current();
	if (kind == 1) {
		const std::uint8_t n = body.U8(5);
		// A cell past the board's last one is dropped.
		if (n >= kLines * kLines) return;
		Board[n / kLines + 1u][n % kLines + 1u] = side;
		host_.PlaySound("Sound\\wav0154.wav");
		LastMoveX = (n / kLines) * kPoint + kBoardLeft;
		LastMoveY = (n % kLines) * kPoint + kBoardTop;
		if (side != table.MySide) {
			table.Waiting = 0;
			BeepCount = 2;
		} else {
			table.Waiting = 1;
		}
		LastMoveTick = host_.Now();
		TurnStart = host_.Now();
	} else if (kind == 2) {
		for (std::size_t k = 1; k <= 5 && 4 + k < body.Length(); ++k) {
			const std::uint8_t cell = body.U8(4 + k);
			// A winning cell past the board is left unset.
			if (cell < kLines * kLines) WinLine[k] = { cell / kLines + 1, cell % kLines + 1 };
		}
		EndTick = host_.Now();
		GameOver = true;
		ResultSoundPending = true;
		ResultText = side == 0 ? "Draw Game" : side == table.MySide ? "You Win " : "You Lose";
	} else if (kind == 3) {
		if (GobangForm != nullptr) GobangForm->BackToLobby();
	}
}

void TGobang::StartConfirmed()
{
	if (GobangForm == nullptr) return;
	const TGobangTable &table = Current();
	const std::int32_t amount = table.StakeCode >= 0 && table.StakeCode < 5 ? kStakes[static_cast<std::size_t>(table.StakeCode)] : 0;
	const std::int32_t gold = GobangGold();
	if (amount > gold) return TAnteForm::ShowMoneyWarning(1);
	if (static_cast<std::int64_t>(amount) + gold > kGoldCeiling) return TAnteForm::ShowMoneyWarning(2);
	const std::uint32_t me = GobangMyId();
	if ((table.Player1Id == me && table.Player2Id == 0) || (table.Player2Id == me && table.Player1Id == 0))
		return GobangNotice("Player left");
	host_.Send(kMinigameKind, kGobangSub, 4);
}

void TGobang::KeepChatActive()
{
	ServerGameHostOf()->KeepChatActive();
}

void TGobang::FrameDraw()
{
	TGobangForm *form = GobangForm;
	if (form == nullptr) return;
	form->ExitButton->SetVisible(!Playing);
	form->ReturnButton->SetVisible(Playing);
	form->MyNameLabel->SetVisible(Playing);
	form->OpponentNameLabel->SetVisible(Playing);
	if (Playing)
		DrawGame();
	else
		DrawHall();
}

std::string TGobang::SeatLabel(int t, int seat) const
{
	const std::uint32_t id = seat == 1 ? Seat1Ids[static_cast<std::size_t>(t)] : Seat2Ids[static_cast<std::size_t>(t)];
	if (id == 0) return "Player: wait";
	const ServerGameHost *h = ServerGameHostOf();
	std::string name;
	name = id == h->PlayerId() ? h->PlayerName() : CutBig5(h->WorldPlayerName(id), 17);
	return CutBig5(std::string(kSeatPrefix) + name, 22);
}

void TGobang::DrawHall()
{
	TGobangForm *form = GobangForm;
	ServerGameHost *h = ServerGameHostOf();
	host_.DrawJpgPic(HallPic, 0, 0);
	host_.DrawPic(HallTitlePic, 60, 2);
	for (int t = 1; t <= kTables; ++t) {
		const std::int32_t x = 173 * ((t - 1) % 4), y = 137 * ((t - 1) / 4);
		const TGobangTable &table = Tables[static_cast<std::size_t>(t)];
		const std::uint32_t f1 = Seat1Ids[static_cast<std::size_t>(t)], f2 = Seat2Ids[static_cast<std::size_t>(t)];
		if (table.Started != 0) host_.DrawPic(PlayingSignPic, x + 65, y + 50);
		if (table.Started == 0) {
			pointed_[static_cast<std::size_t>(kSeatFigure1 + t)] = f1 != 0 && h->DrawPlayerFigure(kSeatFigure1 + t, f1, x + 67, y + 86, 52);
			pointed_[static_cast<std::size_t>(kSeatFigure2 + t)] = f2 != 0 && h->DrawPlayerFigure(kSeatFigure2 + t, f2, x + 166, y + 74, 48);
		}
		if (form == nullptr) continue;
		const bool bothTaken = table.Player1Id != 0 && table.Player2Id != 0;
		if (bothTaken)
			form->TableButtons[t]->SetVisible(false);
		else if (!form->WarningPause)
			form->TableButtons[t]->SetVisible(true);
		if (f1 == 0 && f2 == 0 && table.Player1Id == 0 && table.Player2Id == 0) {
			form->EmptyLabels[t]->SetVisible(true);
			form->Seat1Labels[t]->SetVisible(false);
			form->Seat2Labels[t]->SetVisible(false);
			form->StakeLabels[t]->SetVisible(false);
		} else {
			if (table.Started == 0) host_.DrawPic(GoldPic, x + 50, y + 84);
			form->StakeLabels[t]->SetVisible(table.Started == 0);
			form->EmptyLabels[t]->SetVisible(false);
			form->Seat1Labels[t]->SetVisible(true);
			form->Seat2Labels[t]->SetVisible(true);
			form->Seat1Labels[t]->SetText(SeatLabel(t, 1));
			form->Seat2Labels[t]->SetText(SeatLabel(t, 2));
		}
	}
	if (form != nullptr) form->ThinkingLabel->SetVisible(false);
}

void TGobang::DrawGame()
{
	TGobangForm *form = GobangForm;
	if (form == nullptr) return;
	const double now = host_.Now();
	form->StakeWindowOpen = false;
	host_.DrawJpgPic(GamePic, 0, 0);
	for (int t = 1; t <= kTables; ++t) {
		form->TableButtons[t]->SetVisible(false);
		form->EmptyLabels[t]->SetVisible(false);
		form->Seat1Labels[t]->SetVisible(false);
		form->Seat2Labels[t]->SetVisible(false);
		form->StakeLabels[t]->SetVisible(false);
		form->TableNumberLabels[t]->SetVisible(false);
	}
	TGobangTable &table = Current();
	const bool myTurn = table.Waiting == 0;
	// Truncating toward zero: a pointer just left of or above the board marks column or row 1.
	const std::int32_t hoverC = (host_.PointerX() - kBoardLeft) / kPoint + 1;
	const std::int32_t hoverR = (host_.PointerY() - kBoardTop) / kPoint + 1;
	for (int r = 1; r <= kLines; ++r)
		for (int c = 1; c <= kLines; ++c) {
			const std::int32_t x = kBoardLeft + kPoint * (c - 1), y = kBoardTop + kPoint * (r - 1);
			const std::uint8_t v = Board[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
			if (v == 1) host_.DrawPic(BlackStonePic, x, y);
			if (v == 2) host_.DrawPic(WhiteStonePic, x, y);
			if (v == 0 && (table.MySide == 1 || table.MySide == 2) && myTurn && hoverC == c && hoverR == r)
				host_.DrawPic(HoverPic, x, y);
		}
	if (table.MySide == 1 || table.MySide == 2) {
		const bool blackMine = table.MySide == 1;
		if (myTurn) {
			host_.DrawPic(TurnArrowPic, 585, 260);
			host_.DrawPic(blackMine ? BlackBadgePic : WhiteBadgePic, 552, 296);
		} else {
			host_.DrawPic(TurnArrowPic, 586, 83);
			host_.DrawPic(blackMine ? WhiteBadgePic : BlackBadgePic, 552, 117);
		}
	} else if (!LeftToLobby && !GameOver) {
		GobangNotice(" has escaped!");
		form->ThinkingLabel->SetVisible(false);
		LeftToLobby = true;
		form->BackToLobby();
		return;
	}
	if (GameOver) {
		form->ThinkingLabel->SetVisible(false);
		const double d = now - EndTick;
		if (d > 5000.016) {
			if (!LeftToLobby) {
				LeftToLobby = true;
				form->BackToLobby();
			}
		} else if (d > 3000) {
			LeftToLobby = false;
			BlinkWinLine(Blink::Show);
			host_.DrawBigWord(311, 248, ResultText, 60);
			if (ResultSoundPending) {
				if (ResultText == "You Win ") host_.PlaySound("sound\\wav0153.wav");
				if (ResultText == "You Lose") host_.PlaySound("sound\\wav1607.wav");
				ResultSoundPending = false;
			}
		} else if (d > 500) {
			// Every 500 ms from 0.5 s the line is hidden, then shown again.
			BlinkWinLine(static_cast<int>(std::ceil(d / 500.0)) % 2 == 0 ? Blink::Hide : Blink::Show);
		}
		return;
	}
	if (form->OpponentId() == 0) return;
	if (myTurn) {
		form->ThinkingLabel->SetVisible(false);
		if (now - LastMoveTick < 3000) DrawLastMoveMarker(LastMoveX, LastMoveY, now - LastMoveTick);
		DrawTurnTimer(now);
	} else {
		host_.DrawPic(TimerBarPic, 547, 495);
		form->ThinkingLabel->SetVisible(true);
	}
}

void TGobang::BlinkWinLine(Blink mode)
{
	const auto at = [this](const TWinPoint &p) -> std::uint8_t & {
		return Board[static_cast<std::size_t>(p.Column)][static_cast<std::size_t>(p.Row)];
	};
	const std::uint8_t first = at(WinLine[1]);
	const bool shown = first == 1 || first == 2;
	if ((mode == Blink::Hide) != shown) return;
	for (std::size_t k = 1; k <= 5; ++k) {
		std::uint8_t &v = at(WinLine[k]);
		v = static_cast<std::uint8_t>(5 - v);
	}
}

void TGobang::DrawTurnTimer(double now)
{
	host_.DrawPic(TimerBarPic, 547, 495);
	if (TurnStart == 0) return;
	const auto s = static_cast<std::int32_t>(std::nearbyint(20 - (now - TurnStart) / 1000.0));
	const std::int32_t bars = s / 2;
	if (bars == 0) TurnStart = 0;
	if (bars == BeepCount) {
		host_.PlaySound("sound\\wav0145.wav");
		if (BeepCount == 0) BeepCount = 3;
		--BeepCount;
	}
	for (std::int32_t k = 1; k <= bars; ++k)
		host_.DrawPic(SecondBarPic, 553 + 16 * (k - 1), 514);
}

void TGobang::DrawLastMoveMarker(std::int32_t X, std::int32_t Y, double Elapsed)
{
	if (Elapsed < 0 || Elapsed >= 3000) return;
	const std::int32_t w = host_.PicWidth(LastMovePic), half = host_.PicHeight(LastMovePic) / 2;
	const bool upper = static_cast<int>(Elapsed / 500) % 2 == 0;
	host_.DrawPicRect(LastMovePic, X + 4, Y - 1, { 0, upper ? 0 : half, w, upper ? half : 2 * half }, true);
}

std::string TGobang::Describe() const
{
	std::string line = std::string(Playing ? "board" : "hall");
	if (GobangForm != nullptr) line += " table " + std::to_string(GobangForm->CurrentTable);
	line += GameOver ? " over " + ResultText : "";
	std::string stones;
	for (int c = 1; c <= kLines; ++c)
		for (int r = 1; r <= kLines; ++r)
			if (const std::uint8_t v = Board[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]; v != 0)
				stones += " " + std::to_string((c - 1) * kLines + r - 1) + ":" + std::to_string(v);
	if (!stones.empty()) line += " stones" + stones;
	return line;
}

TGobangForm::TGobangForm()
{
	ClassText = "TGobangForm";
	Visible = false;
	Movable = false;
	EscapeCloses = false;
	Setup("", 80, 60, 640, 480);
	// The first child is drawn last and wins the hit test: the stake window stays on top.
	AnteForm = new TAnteForm(this);
	for (int t = 0; t <= kTables; ++t) {
		const std::int32_t k = (t - 1 + 16) % 4, j = t == 0 ? 0 : (t - 1) / 4;
		StakeLabels[t] = HallLabel(*this, 173 * k, 137 * j + 29, 180, 24, 0x00FFFF, "0", false);
	}
	ReturnButton = HallThreeStateButton(*this, "Btn_ExitGuest_1", 643, 474);
	ReturnButton->SetHint("Return?");
	ReturnButton->Tag = 6;
	ReturnButton->SetVisible(false);
	ReturnButton->OnMouseDown = [this] { ReturnClick(); };
	ExitButton = HallThreeStateButton(*this, "btn_Gobang_Exit", 633, 454);
	ExitButton->SetHint("Close");
	ExitButton->Tag = 6;
	ExitButton->OnMouseDown = [this] { ExitHall(); };
	for (int t = 1; t <= kTables; ++t) {
		const std::int32_t k = (t - 1) % 4, j = (t - 1) / 4;
		TableButtons[t] = HallThreeStateButton(*this, "btn_Gobang_T", 174 * k + 4, 137 * j - 11);
		TableButtons[t]->Tag = t;
		TableButtons[t]->OnMouseDownTag = [this](std::int32_t tag) { TableClick(tag); };
	}
	for (int t = 0; t <= kTables; ++t) {
		const std::int32_t k = (t - 1 + 16) % 4, j = t == 0 ? 0 : (t - 1) / 4;
		EmptyLabels[t] = HallLabel(*this, 173 * k - 23, 137 * j + 60, 180, 24, 0xFFFF00, "No other player", t != 0);
		Seat1Labels[t] = HallLabel(*this, 173 * k - 29, 137 * j + 53, 180, 24, 0xFFFF00, "", false);
		Seat2Labels[t] = HallLabel(*this, 173 * k - 29, 137 * j + 70, 180, 24, 0xFFFF00, "", false);
	}
	ThinkingLabel = HallLabel(*this, 509, 458, 120, 12, 0x00FFFF, "Thinking", false);
	for (int t = 0; t <= kTables; ++t) {
		const std::int32_t k = (t - 1 + 16) % 4, j = t == 0 ? 0 : (t - 1) / 4;
		char number[4];
		std::snprintf(number, sizeof number, "%02d", t);
		TableNumberLabels[t] = HallLabel(*this, 173 * k + 86, 137 * j + 29, 180, 24, 0xFFFFFF, number, t != 0);
	}
	MyNameLabel = HallLabel(*this, 514, 309, 180, 24, 0xFFFF00, "", false);
	OpponentNameLabel = HallLabel(*this, 513, 133, 180, 24, 0xFFFF00, "", false);
}

void TGobangForm::Draw()
{
	TJarvo_Form::Draw();
	TGobang *game = RunningGobang();
	ServerGameHost *h = ServerGameHostOf();
	if (game != nullptr && game->Playing) {
		const std::uint32_t me = h->PlayerId();
		h->DrawPlayerPortrait(TGobang::kMyFigure, me, 638, 325, 0);
		MyNameLabel->SetText(h->PlayerName());
		const std::uint32_t opponent = OpponentId();
		game->SetOpponentPointed(opponent != 0 && h->DrawPlayerPortrait(TGobang::kOpponentFigure, opponent, 638, 148, 0));
		if (opponent != 0) OpponentNameLabel->SetText(CutBig5(h->WorldPlayerName(opponent), 17));
	}
	AnteForm->SetVisible(StakeWindowOpen);
	if (WarningPause && SportHostOf()->Now() - WarningTime > 1300) {
		for (int t : { 2, 3 })
			if (game == nullptr || game->Tables[static_cast<std::size_t>(t)].Started == 0) TableButtons[t]->SetVisible(true);
		WarningPause = false;
	}
}

void TGobangForm::SetupPortraits()
{
	TGobang *game = RunningGobang();
	if (game == nullptr || CurrentTable == 0 || CurrentTable > kTables) return;
	const std::uint32_t me = GobangMyId();
	OpponentTable = CurrentTable;
	OpponentSeat = game->Seat1Ids[CurrentTable] == me ? 2 : 1;
	ServerGameHostOf()->ForgetPlayerFigures();
}

std::uint32_t TGobangForm::OpponentId() const
{
	const TGobang *game = RunningGobang();
	if (game == nullptr || OpponentTable == 0 || OpponentTable > kTables) return 0;
	return (OpponentSeat == 1 ? game->Seat1Ids : game->Seat2Ids)[OpponentTable];
}

void TGobangForm::ExitHall()
{
	SportHost *host = SportHostOf();
	host->After(50, [] {
		SportHost *h = SportHostOf();
		if (GobangForm != nullptr) {
			GobangForm->CurrentTable = 0;
			GobangForm->SelectedTable = 0;
			GobangForm->StakeWindowOpen = false;
		}
		if (TGobang *game = RunningGobang()) game->Reset();
		h->StopMusic();
		if (SportManage != nullptr) SportManage->SendResult(0);
		h->HideWindow(kStartWindow);
		h->HideWindow(kHallWindow);
		SendGobang(2);
	});
}

void TGobangForm::BackToLobby()
{
	TGobang *game = RunningGobang();
	if (game != nullptr) game->Reset();
	SendGobang(6);
	ReturnButton->SetVisible(false);
	ExitButton->SetVisible(true);
	ShowTableButtons(true);
	OpponentTable = OpponentSeat = 0;
}

void TGobangForm::ShowTableButtons(bool shown)
{
	for (int t = 1; t <= kTables; ++t) {
		TableButtons[t]->SetVisible(shown);
		TableNumberLabels[t]->SetVisible(shown);
	}
}

std::int32_t TGobangForm::StakeOf(int t) const { return HallNumberIn(StakeLabels[static_cast<std::size_t>(t)]->Text); }

void TGobangForm::ReturnClick()
{
	if (CurrentTable > kTables) return;
	const std::string &label = StakeLabels[CurrentTable]->Text;
	if (label.empty()) return BackToLobby();
	GobangAsk(StakeOf(CurrentTable) < 1 ? "Sure back to lobby?" : "Leaving will lose bet!\rBack to lobby?",
	    [this] { BackToLobby(); }, [] { });
}

void TGobangForm::TableClick(std::int32_t t)
{
	if (t < 1 || t > kTables) return;
	SportHost *host = SportHostOf();
	ServerGameHost *h = ServerGameHostOf();
	TGobang *game = RunningGobang();
	if (game == nullptr) return;
	const std::int32_t stake = StakeOf(t);
	const std::int32_t gold = h->PlayerGold();
	if (stake > 0 && h->TradeLocked()) return;
	const auto warn = [&](int kind) {
		WarningTime = host->Now();
		WarningPause = true;
		TableButtons[2]->SetVisible(false);
		TableButtons[3]->SetVisible(false);
		TAnteForm::ShowMoneyWarning(kind);
	};
	if (stake > gold) return warn(1);
	if (static_cast<std::int64_t>(stake) + gold > kGoldCeiling) return warn(2);
	AnteForm->StakeField->SetText("     0");
	if (StakeWindowOpen) {
		StakeWindowOpen = false;
		return;
	}
	if (game->Playing) return;
	SelectedTable = static_cast<std::uint8_t>(t);
	const TGobangTable &table = game->Tables[static_cast<std::size_t>(t)];
	const std::uint32_t me = h->PlayerId();
	const bool onlyMe = (table.Player1Id == 0 || table.Player1Id == me) && (table.Player2Id == 0 || table.Player2Id == me);
	if (onlyMe) {
		StakeWindowOpen = true;
		return;
	}
	if (stake == 0) return JoinConfirmed();
	GobangAsk("Betting here" + StakeLabels[static_cast<std::size_t>(t)]->Text + "gold. Want to join?", [this] { JoinConfirmed(); },
	    [] { });
}

void TGobangForm::JoinConfirmed()
{
	GobangNotice("Waiting response");
	CurrentTable = SelectedTable;
	SendGobang(3);
}

std::string TGobangForm::Describe() const
{
	std::string line = "gobang-hall table " + std::to_string(CurrentTable) + " selected " + std::to_string(SelectedTable)
	    + (StakeWindowOpen ? " stake-window" : "");
	for (int t = 1; t <= kTables; ++t) {
		if (EmptyLabels[t]->Visible && !Seat1Labels[t]->Visible) continue;
		line += "\n table " + std::to_string(t) + (TableButtons[t]->Visible ? " button" : "");
		if (StakeLabels[t]->Visible) line += " stake " + StakeLabels[t]->Text;
		if (Seat1Labels[t]->Visible) line += " seat1 [" + Seat1Labels[t]->Text + "] seat2 [" + Seat2Labels[t]->Text + "]";
	}
	return line;
}

void RegisterGobangGame(SportRegistry &games)
{
	SportRow row;
	row.create = [](const SportStart &) { return std::make_unique<TGobang>(); };
	row.hiddenAtEnd = { std::string(kHallWindow) };
	row.startButton = [](TBaseSport &) {
		SportHost *host = SportHostOf();
		host->Send(kMinigameKind, kGobangSub, 1);
		host->ShowWindow(kHallWindow);
	};
	row.leave = [](TBaseSport &) {
		if (GobangForm != nullptr) GobangForm->ExitHall();
	};
	row.buttonsNeedWindow = std::string(kHallWindow);
	row.startLayout = SportFixedLayout({ .Picture = "MiniGame_Gobang_Form" });
	row.mouseDown = SportMouseDown();
	row.update = SportCall(&TGobang::KeepChatActive);
	row.draw = SportCall(&TGobang::FrameDraw);
	row.receive = [](TBaseSport &g, std::span<const std::uint8_t> payload) {
		const std::string_view rest(reinterpret_cast<const char *>(payload.data()), payload.size());
		net::BodyReader body(kMinigameKind, rest);
		static_cast<TGobang &>(g).ReceiveMessage(body);
	};
	row.describe = [](const TBaseSport &g) { return static_cast<const TGobang &>(g).Describe(); };
	games.Register(kGobangGame, std::move(row));
}

} // namespace orvel
