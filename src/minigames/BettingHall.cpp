// The betting hall of games 41 and 44: tables, seats, the ante window and the hall window.
#include "minigames/BettingHall.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "minigames/HallWidgets.h"
#include "minigames/ServerGameHost.h"
#include "minigames/SportHost.h"
#include "minigames/TSportManage.h"
#include "minigames/Yorva_TPic.h"
#include "net/BodyReader.h"
#include "net/NetErrors.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/UiServices.h"

namespace orvel::hall {

namespace {

// Runs a hall of two-seat tables, from choosing an ante to the start and end of a match. Server
// messages enter through RevHallMessage and update tables, seat figures, names and ante labels;
// clicks enter through the hall and ante windows, which check them and send an op. The server's
// seat message sets the current table, its start message sets InGame, and Draw then switches from
// DrawHall to DrawGame. BackToLobby leads back to the hall. Both hosts must be installed first,
// since the helpers call straight into them.
constexpr std::uint32_t kHallNoticeMs = 1200;
constexpr double kRefusalPauseMs = 1300;
constexpr std::string_view kHallStartWindow = "Fivra_GameStartForm";
// Big5 "player:" before a seat's name.
constexpr std::string_view kHallSeatPrefix = "\xAA\xB1\xAE\x61\x3A";
// The prefix takes 5 bytes, so a label of 22 has room for exactly the 17 bytes of a cut name.
constexpr std::size_t kSeatLabelBytes = 22, kFigureNameBytes = 17;

std::int32_t HallGold()
{
	const ServerGameHost *h = ServerGameHostOf();
	return h->PlayerGold();
}

std::uint32_t HallMyId()
{
	const ServerGameHost *h = ServerGameHostOf();
	return h->PlayerId();
}

bool HallTradeLocked()
{
	ServerGameHost *h = ServerGameHostOf();
	return h->TradeLocked();
}

void HallNotice(std::string_view text)
{
	SportHostOf()->Notice(text, kHallNoticeMs);
}

// A modal question: the tables and the hall's buttons wait for the answer.
void HallAsk(TJarvo_TalkMsgFormPlus *box, std::string_view text, TNotifyEvent ok, TNotifyEvent cancel)
{
	// Without a box neither answer's handler runs.
	if (box == nullptr) return;
	// The hall stays shown under the question.
	box->SetHideUI(false);
	box->ShowMessage(text, true, std::move(ok), std::move(cancel));
}

double HallNow()
{
	const SportHost *host = SportHostOf();
	return host->Now();
}

// The name a seat figure shows.
std::string FigureName(std::uint32_t id)
{
	const ServerGameHost *h = ServerGameHostOf();
	if (id == 0) return {};
	// The local player's name comes from the host uncut; other names are cut to fit a seat label.
	return id == h->PlayerId() ? h->PlayerName() : CutBig5(h->WorldPlayerName(id), kFigureNameBytes);
}

// A seat holds a player other than the local one.
bool HoldsOther(const THallTable &table, std::uint32_t me)
{
	return (table.Seat1Id != 0 && table.Seat1Id != me) || (table.Seat2Id != 0 && table.Seat2Id != me);
}

} // namespace

// The result is the index into kAntes, the same code RevAnte receives. An amount that is not one
// of the antes gives -1.
int AnteCodeOf(std::int32_t amount)
{
	for (std::size_t c = 0; c < kAntes.size(); ++c)
		if (kAntes[c] == amount) return static_cast<int>(c);
	return -1;
}

// Right-aligned to six places: 50 becomes four spaces and "50". The longest 32-bit number has 11
// characters and fits the buffer.
std::string AnteFieldText(std::int32_t amount)
{
	char text[16];
	std::snprintf(text, sizeof text, "%6d", amount);
	return text;
}

// Throws instead of returning, so a handler that calls it before its writes leaves its state
// untouched on a short message.
void NeedBody(const net::BodyReader &body, std::size_t length)
{
	if (body.Length() < length) throw net::RangeError("hall message cut short");
}

// Meant to be called repeatedly; a call takes at most one step. The first call starts the music
// and the clock. Starting from 4, the steps at 4, 3, 2 and 1 play the tick, and the fifth, at 0,
// plays the start sound, sets State to 1 and leaves -1.
void StepCountdown(const TMatchCountdown &clock)
{
	const SportHost *host = SportHostOf();
	if (!clock.Started) {
		PlayAfter(50, kHallMusic);
		clock.StartTicks = host->Now();
		clock.Started = true;
	}
	if (host->Now() - clock.StartTicks < 1000) return;
	if (clock.Countdown > 0) PlayAfter(50, "sound\\wav0145.wav");
	if (clock.Countdown == 0) {
		PlayAfter(50, "sound\\wav1610.wav");
		clock.State = 1;
	}
	// Counts from now rather than from the due time, so after a long frame the next step still
	// waits a full second.
	clock.StartTicks = host->Now();
	--clock.Countdown;
}

// Other values draw nothing, which includes the -1 that StepCountdown leaves after "GO".
void DrawCountdown(std::int32_t countdown)
{
	SportHost *host = SportHostOf();
	if (countdown == 4) host->DrawBigWord(400, 300, "Game Start", 80);
	if (countdown >= 1 && countdown <= 3) host->DrawNumber(350, 300, countdown, "Num_YellowRed10_1", 8);
	if (countdown == 0) host->DrawBigWord(350, 300, "GO", 80);
}

std::int32_t SecondsLeftAt(double now, double startTicks)
{
	// Rounds to the nearest second, halves to the even one in the default rounding mode: 2500 ms
	// takes off 2, 2600 ms takes off 3. The result goes below zero once the time is over.
	return kPlaySeconds - static_cast<std::int32_t>(std::nearbyint((now - startTicks) / 1000.0));
}

void PlayAfter(std::uint32_t ms, std::string_view sound)
{
	SportHost *host = SportHostOf();
	// The name is copied into the callback because the caller's view may be gone when the timer
	// fires. Whether it is the hall music is decided now, and the host is looked up again later.
	host->After(ms, [file = std::string(sound), music = sound == kHallMusic] {
		SportHost *h = SportHostOf();
		if (music)
			h->PlayMusic(file);
		else
			h->PlaySound(file);
	});
}

void StopMusicThenPlay(std::string_view sound)
{
	SportHost *host = SportHostOf();
	host->After(50, [] {
		SportHostOf()->StopMusic();
	});
	// Later than the stop at 50 ms; otherwise music started here would be stopped at once.
	PlayAfter(100, sound);
}

void DrawResult(std::uint8_t shown)
{
	constexpr std::array<std::string_view, 4> words = { "", "You Win", "You Lose", "Darw Game" };
	SportHost *host = SportHostOf();
	// The range test also guards the index into words; 0 stands for no result yet.
	if (shown >= 1 && shown <= 3) host->DrawBigWord(400, 300, words[shown], 80);
}

std::string SeatName(std::string_view name) { return CutBig5(std::string(kHallSeatPrefix) + std::string(name), kSeatLabelBytes); }

// ---- The game object's hall part.

THallGame::THallGame(const HallLook &look)
    : Look(look)
{
	SportHost *host = SportHostOf();
	HallPic = look.HallPicFromFile ? SportFindPic(*host, look.HallPic) : host->FindPic(look.HallPic);
	PlayingPic = SportFindArchivePic(*host, "Gobang_S");
	MoneyPic = host->FindPic("GdMoney2");
}

THallGame::~THallGame()
{
	// Gives back the figures that SeatTaken claimed with TakePlayerFigure.
	ServerGameHostOf()->ForgetPlayerFigures();
}

// The ops sent through here are 3 to take a seat, 4 to confirm the start and 6 to return to the
// lobby.
void THallGame::SendOp(std::int32_t op) const
{
	SportHostOf()->Send(kLobbyKind, Look.Sub, op);
}

// Returns the first slot that is free or already holds the id, so a repeated id takes no second
// slot as long as the list has no gaps. When all slots are taken it returns 0.
std::uint16_t THallGame::MemberSlot(std::uint32_t id) const
{
	for (int i = 1; i <= kMemberSlots; ++i)
		if (Members[static_cast<std::size_t>(i)] == 0 || Members[static_cast<std::size_t>(i)] == id)
			return static_cast<std::uint16_t>(i);
	return 0;
}

// Gives the id back only when it is in the member list and the world knows the player; 0 means
// there is no figure to show.
std::uint32_t THallGame::FindMemberPlayer(std::uint32_t id) const
{
	if (id == 0) return 0;
	bool member = false;
	for (int i = 1; i <= kMemberSlots && !member; ++i)
		member = Members[static_cast<std::size_t>(i)] == id;
	const ServerGameHost *h = ServerGameHostOf();
	return member && h->WorldPlayerKnown(id) ? id : 0;
}

// True means the message was dealt with here, false leaves it to the caller. Byte 2 is the op, and
// ops 6 and 7 count only for halls whose look enables them.
bool THallGame::RevHallMessage(net::BodyReader &body)
{
	const std::uint8_t op = body.U8(2);
	switch (op) {
	case 1:
		RevMembers(body);
		return true;
	case 2:
		RevAnte(body);
		return true;
	case 7:
		if (!Look.AnteCodeSeven) return false;
		RevAnte(body);
		return true;
	case 3:
		// Outside a sport game the seat change is dropped but still counts as handled.
		if (SportGameNo() != 0) SeatTaken(body);
		return true;
	case 4:
		if (SportGameNo() != 0) SeatLeft(body);
		return true;
	case 5:
		TableStarted(body);
		return true;
	case 6:
		if (!Look.OpponentLeftCode || body.U8(3) != 3) return false;
		// The state is read before BackToLobby, which resets the match.
		if (MatchState() < 2) HallNotice("Player left!");
		if (THallForm *form = Form()) form->BackToLobby();
		return true;
	default:
		return false;
	}
}

void THallGame::RevMembers(net::BodyReader &body)
{
	const std::uint16_t count = body.U16(3);
	// A list longer than 255 is ignored as a whole.
	if (count > 255) return;
	// With a count of 3 and a body of 14 bytes, the entries at 5 and 9 are read; the third would
	// end at 17 and stops the loop.
	for (std::size_t i = 0; i < count; ++i) {
		// A list stops at its last whole entry.
		if (5 + 4 * (i + 1) > body.Length()) break;
		const std::uint32_t id = body.U32(5 + 4 * i);
		// An id of 0 falls on a free slot and leaves it free. With the list full, the id goes to
		// slot 0, which is cleared below.
		Members[MemberSlot(id)] = id;
	}
	// Slot 0 stands for "no slot left" and is never read.
	Members[0] = 0;
}

void THallGame::RevAnte(net::BodyReader &body)
{
	const std::uint8_t t = body.U8(3);
	if (t > kTables) return;
	const std::uint8_t code = body.U8(4);
	THallForm *form = Form();
	// The label's text is more than display: AnteOf reads it back as the table's price when the
	// table is clicked. An unknown code leaves the old price.
	if (code < kAntes.size() && form != nullptr) form->AnteLabels[t]->SetText(std::to_string(kAntes[code]));
}

void THallGame::SeatTaken(net::BodyReader &body)
{
	const std::uint8_t t = body.U8(3);
	if (t > kTables) return;
	THallTable &table = Tables[t];
	// Checked before the table is changed, so a short message leaves the seats as they were.
	NeedBody(body, 9);
	const std::uint8_t side = body.U8(4);
	const std::uint32_t id = body.U32(5);
	table.Playing = false;
	if (side != 1 && side != 2) return;
	const std::uint32_t me = HallMyId();
	(side == 1 ? table.Seat1Id : table.Seat2Id) = id;
	if (id == 0) return;
	// The local player needs no entry in the member list; anyone else must be found there to get a
	// figure and a name.
	const std::uint32_t figure = id == me ? me : FindMemberPlayer(id);
	(side == 1 ? Seat1Figures : Seat2Figures)[t] = figure;
	(side == 1 ? Seat1Names : Seat2Names)[t] = figure != 0 ? FigureName(figure) : std::string {};
	if (ServerGameHost *h = ServerGameHostOf(); figure != 0)
		h->TakePlayerFigure((side == 1 ? kSeat1Figure : kSeat2Figure) + t, figure);
	THallForm *form = Form();
	// The table becomes current on the server's word, whichever click asked for it.
	if (id == me && form != nullptr) form->CurrentTable = t;
	const std::uint32_t other = side == 1 ? table.Seat2Id : table.Seat1Id;
	// Asks only the player already seated when someone takes the opposite side. Yes sends op 4, no
	// goes back to the lobby.
	if (other == me && me != 0)
		HallAsk(ServerGameHostOf()->DialogueBox("Jarvo_TalkMsgFormPlus18"), "Start the game?",
		    [this] { ConfirmStart(); },
		    [form] {
			    if (form != nullptr) form->BackToLobby();
		    });
}

void THallGame::SeatLeft(net::BodyReader &body)
{
	const std::uint8_t t = body.U8(3);
	if (t > kTables) return;
	THallTable &table = Tables[t];
	const std::uint8_t side = body.U8(4);
	table.Playing = false;
	if (side != 1 && side != 2) return;
	// A reference, because the figure first tells who is leaving and is cleared only at the end.
	std::uint32_t &figure = (side == 1 ? Seat1Figures : Seat2Figures)[t];
	const std::uint32_t me = HallMyId();
	THallForm *form = Form();
	// Someone else left. If that was at the local player's table during a match, the match is not
	// ended here: EndPending and EndTicks mark it for ending later.
	if (figure != me || me == 0) {
		if (form != nullptr && t == form->CurrentTable && InGame) {
			if (MatchState() < 2) ShowSecondNotice("Player left!", kHallNoticeMs);
			EndTicks = HallNow();
			EndPending = true;
		}
	} else if (form != nullptr) {
		form->CurrentTable = 0;
	}
	figure = 0;
	(side == 1 ? Seat1Names : Seat2Names)[t].clear();
	(side == 1 ? table.Seat1Id : table.Seat2Id) = 0;
}

void THallGame::TableStarted(net::BodyReader &body)
{
	const std::uint8_t t = body.U8(3);
	if (t > kTables) return;
	THallTable &table = Tables[t];
	table.Playing = true;
	THallForm *form = Form();
	if (form == nullptr) return;
	const std::uint32_t me = HallMyId();
	// Depending on the look, the local table is known by the ids on its seats or by the window's
	// CurrentTable. Other tables are only marked as playing.
	const bool mine = Look.StartBySeat ? me != 0 && (table.Seat1Id == me || table.Seat2Id == me) : t == form->CurrentTable;
	if (!mine) return;
	// Finds the opponent from the two seat figures, so it has to run while both are still set.
	form->SetupPlayers();
	InGame = true;
	form->CloseButton->SetVisible(true);
	form->ShowTableButtons(false);
}

void THallGame::ConfirmStart() { SendOp(4); }

void THallGame::Draw()
{
	THallForm *form = Form();
	if (form == nullptr) return;
	// Set again on each draw from InGame, so exactly one of Close and Return is shown afterwards,
	// whatever the handlers did.
	form->CloseButton->SetVisible(!InGame);
	form->ReturnButton->SetVisible(InGame);
	form->ShowPlayLabels(InGame);
	if (InGame)
		DrawGame();
	else
		DrawHall();
}

void THallGame::DrawHall()
{
	SportHost *host = SportHostOf();
	THallForm *form = Form();
	ServerGameHost *h = ServerGameHostOf();
	host->DrawPic(HallPic, 0, 0);
	for (int t = 1; t <= kTables; ++t) {
		const auto ti = static_cast<std::size_t>(t);
		// Four tables to a row: table 6 has column 1 and row 1, which puts it at 173, 137.
		const std::int32_t x = 173 * ((t - 1) % 4), y = 137 * ((t - 1) / 4);
		const THallTable &table = Tables[ti];
		if (table.Playing) host->DrawPic(PlayingPic, x + 65, y + 50);
		if (!table.Playing) {
			if (Seat1Figures[ti] != 0) h->DrawPlayerFigure(kSeat1Figure + t, Seat1Figures[ti], x + 67, y + 86, 52);
			if (Seat2Figures[ti] != 0) h->DrawPlayerFigure(kSeat2Figure + t, Seat2Figures[ti], x + 166, y + 74, 48);
		}
		if (form == nullptr) continue;
		// A full table offers no button. During the pause after a refusal, buttons are not
		// switched back on here, or the ones TableClick hid would return on the next frame.
		if (table.Seat1Id != 0 && table.Seat2Id != 0)
			form->TableButtons[ti]->SetVisible(false);
		else if (!form->Refused)
			form->TableButtons[ti]->SetVisible(true);
		if (table.Seat1Id == 0 && table.Seat2Id == 0) {
			form->EmptyLabels[ti]->SetVisible(true);
			form->Seat1Labels[ti]->SetVisible(false);
			form->Seat2Labels[ti]->SetVisible(false);
			form->AnteLabels[ti]->SetVisible(false);
			continue;
		}
		if (table.Playing) {
			form->AnteLabels[ti]->SetVisible(false);
		} else {
			host->DrawPic(MoneyPic, x + 73, y + 84);
			form->AnteLabels[ti]->SetVisible(true);
		}
		form->EmptyLabels[ti]->SetVisible(false);
		form->Seat1Labels[ti]->SetVisible(true);
		form->Seat2Labels[ti]->SetVisible(true);
		// The text follows the figure, not the seat's id: a player FindMemberPlayer could not
		// resolve still shows as "wait", although the seat counts as taken.
		form->Seat1Labels[ti]->SetText(Seat1Figures[ti] != 0 ? SeatName(Seat1Names[ti]) : "Player: wait");
		form->Seat2Labels[ti]->SetText(Seat2Figures[ti] != 0 ? SeatName(Seat2Names[ti]) : "Player: wait");
	}
}

std::string THallGame::SeatedName(std::uint32_t id) const
{
	// Names kept with the seats come first; FigureName is the fallback and gives an empty text for
	// id 0.
	for (std::size_t t = 1; t <= kTables && id != 0; ++t) {
		if (Seat1Figures[t] == id) return Seat1Names[t];
		if (Seat2Figures[t] == id) return Seat2Names[t];
	}
	return FigureName(id);
}

std::string THallGame::DescribeHall() const
{
	std::string line = InGame ? "play" : "hall";
	for (int t = 1; t <= kTables; ++t) {
		const THallTable &table = Tables[static_cast<std::size_t>(t)];
		// Empty, idle tables are left out. A hall with player 7 alone at table 3 reads "hall
		// t3=7/0 code 2" when that table's code is 2.
		if (table.Seat1Id == 0 && table.Seat2Id == 0 && !table.Playing) continue;
		line += " t" + std::to_string(t) + "=" + std::to_string(table.Seat1Id) + "/" + std::to_string(table.Seat2Id)
		    + (table.Playing ? " playing" : "") + " code " + std::to_string(table.AnteCode);
	}
	return line;
}

// ---- The ante window.

TAnteForm::TAnteForm(THallForm &hall, std::string_view classText)
    : TJarvo_Form(&hall)
    , hall_(hall)
{
	ClassText = std::string(classText);
	const HallAnteParts parts = BuildHallAnte(*this, { .AmountX = 186, .AmountY = 117, .AmountTyped = true, .Stakes = kAntes },
	    { .ok = [this] { OkClick(); }, .close = [this] { CloseClick(); },
	        .stake = [this](std::int32_t amount) { AnteClick(amount); } });
	CloseButton = parts.Close;
	AmountEdit = parts.Amount;
	OkButton = parts.Ok;
	CancelButton = parts.Cancel;
	AnteButtons = parts.Stakes;
	MoneyIcon = parts.Gold;
}

void TAnteForm::Draw()
{
	// Drawn first so that the gold amount lies on top. The amount is read anew on each draw and
	// follows changes while the window is open.
	TJarvo_Form::Draw();
	if (!Visible) return;
	const TPoint at = GetScreenPos();
	UiTextBox(at.X + 62, at.Y + 54, 0, 0xFFFFFF, 0, 100, 20, std::to_string(HallGold()));
}

// Only fills in the field; nothing is sent until OkClick. An amount of 0 needs no gold.
void TAnteForm::AnteClick(std::int32_t amount)
{
	if (amount > 0 && HallGold() < amount) return ShowMoneyNotice(1);
	AmountEdit->SetText(AnteFieldText(amount));
}

void TAnteForm::OkClick()
{
	const std::optional<std::int32_t> typed = HallWholeNumber(AmountEdit->Text);
	// Text that is not a whole number leaves the window open and sends nothing.
	if (!typed) return;
	const std::int32_t amount = *typed;
	// A free table can be opened even while trading is locked.
	if (amount > 0 && HallTradeLocked()) return;
	// Out-of-range amounts are corrected in the field and need a second OK: 700 becomes 500 and
	// the window stays open.
	if (amount > 500) return AmountEdit->SetText("500");
	if (amount < 0) return AmountEdit->SetText("0");
	THallGame *game = hall_.Game();
	if (game == nullptr || hall_.PendingTable > kTables) return;
	hall_.CurrentTable = hall_.PendingTable;
	THallTable &table = game->Tables[hall_.CurrentTable];
	// Asked again although TableClick already did, because another player may have sat down while
	// the ante window was open. In that case no request goes out and the choice is dropped.
	if (HoldsOther(table, HallMyId())) {
		ServerGameHostOf()->ShowBoxText("Jarvo_TalkMsgFormPlus19", "Players started", kHallNoticeMs);
		hall_.AnteOpen = false;
		hall_.CurrentTable = 0;
		return;
	}
	// An amount between the five antes keeps the table's stored code; the server holds the
	// stake.
	if (const int code = AnteCodeOf(amount); code >= 0) table.AnteCode = code;
	hall_.AnteOpen = false;
	game->SendOp(3);
}

void TAnteForm::CloseClick() { hall_.AnteOpen = false; }

void TAnteForm::ShowMoneyNotice(int kind)
{
	if (kind == 1) HallNotice("Not enough money!");
}

// ---- The hall window.

THallForm::THallForm(const HallLook &look, std::string_view classText)
    : Look(look)
{
	ClassText = std::string(classText);
	Visible = false;
	Movable = false;
	EscapeCloses = false;
	Setup("", 80, 60, 640, 480);
	// The first child is drawn last and wins the hit test: the ante window stays on top.
	if (look.Sub == 10)
		AnteForm = new TTouchAnte(*this);
	else
		AnteForm = new TAnteForm(*this);
	ReturnButton = HallThreeStateButton(*this, look.ReturnPic, look.ReturnX, look.ReturnY);
	ReturnButton->SetHint("Return?");
	ReturnButton->Tag = 6;
	ReturnButton->SetVisible(false);
	ReturnButton->OnMouseDown = [this] { ReturnClick(); };
	CloseButton = HallThreeStateButton(*this, look.ClosePic, 633, 454);
	CloseButton->SetHint("Close");
	CloseButton->Tag = 6;
	CloseButton->OnMouseDown = [this] { CloseClick(); };
	for (int t = 0; t <= kTables; ++t) {
		// Adding 15 gives the same column as t - 1 without a negative remainder at 0: table 6
		// gives 21 % 4 = 1, element 0 gives 3.
		const std::int32_t c = (t + 15) % 4, r = t == 0 ? 0 : (t - 1) / 4;
		const auto ti = static_cast<std::size_t>(t);
		// Element 0 gets no button, so loops over TableButtons have to start at 1.
		if (t != 0) {
			TableButtons[ti] = HallThreeStateButton(*this, look.TableButtonPic, 174 * c + 4, 137 * r - 11);
			TableButtons[ti]->Tag = t;
			TableButtons[ti]->OnMouseDownTag = [this](std::int32_t tag) { TableClick(tag); };
		}
		AnteLabels[ti] = HallLabel(*this, 173 * c + 23, 137 * r + 29, 180, 24, 0x00FFFF, "0", false);
		EmptyLabels[ti] = HallLabel(*this, 173 * c - 23, 137 * r + 60, 180, 24, 0xFFFF00, "No other player", t != 0);
		Seat1Labels[ti] = HallLabel(*this, 173 * c - 29, 137 * r + 53, 180, 24, 0xFFFF00, "", false);
		Seat2Labels[ti] = HallLabel(*this, 173 * c - 29, 137 * r + 70, 180, 24, 0xFFFF00, "", false);
	}
	// Element 0 is made but never placed.
	AnteLabels[0]->SetText("");
	EmptyLabels[0]->SetVisible(false);
	OwnNameLabel = HallLabel(*this, look.OwnNameX, look.OwnNameY, 180, 24, 0xFFFF00, "", false);
	OpponentNameLabel = HallLabel(*this, look.OpponentNameX, look.OpponentNameY, 180, 24, 0xFFFF00, "", false);
	// Halls without these two labels leave the pointers null, which ShowPlayLabels allows for.
	if (look.ReadyAndNext) {
		ReadyLabel = HallLabel(*this, 455, 225, 180, 24, 0x00FFFF, "Ready", false);
		NextLabel = HallLabel(*this, 455, 345, 180, 24, 0x00FFFF, "Next", false);
	}
}

THallForm::~THallForm() = default;

void THallForm::Draw()
{
	TJarvo_Form::Draw();
	THallGame *game = Game();
	if (game != nullptr && game->InGame) {
		OwnNameLabel->SetText(FigureName(HallMyId()));
		OpponentNameLabel->SetText(game->SeatedName(Opponent));
	}
	// AnteOpen decides whether the ante window is shown; handlers only flip the flag and the
	// window follows on the next draw.
	AnteForm->SetVisible(AnteOpen);
	// Ends the pause begun in TableClick after 1300 ms. Tables 2 and 3 get their buttons back
	// unless a match is running there.
	if (Refused && HallNow() - RefusedTicks > kRefusalPauseMs) {
		for (std::size_t t : { 2u, 3u })
			if (game == nullptr || !game->Tables[t].Playing) TableButtons[t]->SetVisible(true);
		Refused = false;
	}
}

void THallForm::ShowPlayLabels(bool shown)
{
	for (TJarvo_Editor *label : { OwnNameLabel, OpponentNameLabel, ReadyLabel, NextLabel })
		if (label != nullptr) label->SetVisible(shown);
}

// Lasts only until DrawHall runs again, which sets these widgets from the state of the tables.
void THallForm::HideHallWidgets()
{
	for (int t = 1; t <= kTables; ++t) {
		const auto ti = static_cast<std::size_t>(t);
		TableButtons[ti]->SetVisible(false);
		EmptyLabels[ti]->SetVisible(false);
		Seat1Labels[ti]->SetVisible(false);
		Seat2Labels[ti]->SetVisible(false);
		AnteLabels[ti]->SetVisible(false);
	}
}

void THallForm::ShowTableButtons(bool shown)
{
	for (int t = 1; t <= kTables; ++t)
		TableButtons[static_cast<std::size_t>(t)]->SetVisible(shown);
}

// The price is kept only as label text, so a change to what the label shows also changes what
// TableClick and ReturnClick compare.
std::int32_t THallForm::AnteOf(int t) const { return HallNumberIn(AnteLabels[static_cast<std::size_t>(t)]->Text); }

// A click leads to a refusal for lack of gold, to closing an open ante window, to joining a table
// where someone waits, or to opening the ante window for an empty one.
void THallForm::TableClick(std::int32_t t)
{
	if (t < 1 || t > kTables) return;
	THallGame *game = Game();
	if (game == nullptr) return;
	const std::int32_t ante = AnteOf(t);
	if (ante > 0 && HallTradeLocked()) return;
	if (ante > HallGold()) {
		RefusedTicks = HallNow();
		// Keeps DrawHall from showing the buttons again before the pause is over.
		Refused = true;
		// These two whichever table was clicked (kept as the hall has always done).
		TableButtons[2]->SetVisible(false);
		TableButtons[3]->SetVisible(false);
		TAnteForm::ShowMoneyNotice(1);
		return;
	}
	AnteForm->AmountEdit->SetText("     0");
	// With the ante window open, a click on any table only closes it; a second click is needed to
	// choose a table.
	if (AnteOpen) {
		AnteOpen = false;
		return;
	}
	AnteForm->SetVisible(false);
	if (game->InGame) return;
	PendingTable = static_cast<std::uint8_t>(t);
	// The waiting player has already set the ante, so the seat is requested at once. At an empty
	// table the ante window comes first, and its OK sends the same op.
	if (HoldsOther(game->Tables[static_cast<std::size_t>(t)], HallMyId())) {
		CurrentTable = PendingTable;
		game->SendOp(3);
		return;
	}
	AnteOpen = true;
}

void THallForm::ReturnClick()
{
	// Without a seat there is nothing to lose, so no question is asked.
	if (CurrentTable == 0 || CurrentTable > kTables) return BackToLobby();
	HallAsk(TalkBoxes().MainDialogue,
	    AnteOf(CurrentTable) < 1 ? "Sure back to lobby?" : "Leaving will lose bet!\nBack to lobby?",
	    [this] { BackToLobby(); }, [this] { KeepSeat(); });
}

void THallForm::BackToLobby()
{
	THallGame *game = Game();
	if (game != nullptr) {
		// Reset and op 6 come first; clearing InGame then makes the next Draw show the hall.
		game->ResetMatch();
		game->SendOp(6);
		game->InGame = false;
	}
	ReturnButton->SetVisible(false);
	CloseButton->SetVisible(true);
	ShowTableButtons(true);
}

void THallForm::CloseClick()
{
	SportHost *host = SportHostOf();
	const HallLook &look = Look;
	// The closing runs 50 ms later on the host's timer, so it looks up the host again and allows
	// for SportManage being gone by then.
	host->After(50, [&look] {
		SportHost *h = SportHostOf();
		h->StopMusic();
		if (SportManage != nullptr) SportManage->SendResult(0);
		h->HideWindow(kHallStartWindow);
		h->HideWindow(look.HallWindow);
		h->Send(kLobbyKind, look.Sub, 2);
	});
	AnteOpen = false;
}

// Clears the window's seat state without sending anything, unlike BackToLobby, which tells the
// server.
void THallForm::ForgetSeat()
{
	CurrentTable = PendingTable = 0;
	AnteOpen = Refused = false;
	Opponent = 0;
	ReturnButton->SetVisible(false);
	CloseButton->SetVisible(true);
	ShowTableButtons(true);
}

void THallForm::SetupPlayers()
{
	THallGame *game = Game();
	if (game == nullptr || CurrentTable > kTables) return;
	const std::uint32_t me = HallMyId();
	const std::uint32_t first = game->Seat1Figures[CurrentTable], second = game->Seat2Figures[CurrentTable];
	// The opponent is the figure that is not the local player: for player 7, seats 7/9 and 9/7
	// both give 9. With 7/0 the result is 0, for no opponent.
	Opponent = first == me && second != me ? second : first;
}

std::string THallForm::Describe() const
{
	std::string line = ClassText + " table " + std::to_string(CurrentTable) + " pending " + std::to_string(PendingTable)
	    + (AnteOpen ? " ante-window [" + AnteForm->AmountEdit->Text + "]" : "");
	for (int t = 1; t <= kTables; ++t) {
		const auto ti = static_cast<std::size_t>(t);
		// Goes by what the last draw made visible, so the text describes the window as shown
		// rather than the table records.
		if (!Seat1Labels[ti]->Visible) continue;
		line += "\n table " + std::to_string(t) + (TableButtons[ti]->Visible ? " button" : "");
		if (AnteLabels[ti]->Visible) line += " ante " + AnteLabels[ti]->Text;
		line += " seat1 [" + Seat1Labels[ti]->Text + "] seat2 [" + Seat2Labels[ti]->Text + "]";
	}
	if (OwnNameLabel->Visible) line += "\n playing [" + OwnNameLabel->Text + "] against [" + OpponentNameLabel->Text + "]";
	return line;
}

} // namespace orvel::hall
