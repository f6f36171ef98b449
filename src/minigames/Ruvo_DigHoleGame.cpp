// The digging game and its window.
#include "minigames/Ruvo_DigHoleGame.h"

#include <memory>
#include <string_view>
#include <utility>

#include "minigames/Ruvo_PokeGame.h"
#include "minigames/ServerGameHost.h"
#include "minigames/TSportManage.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs a field of numbered spots that the player digs up for points or tokens. A press arms
// digging or picks a spot and sends the request; the server's answer and prize come in through
// HandleDigAnswer and HandlePrize, which find the spot again from ChosenCol and ChosenRow. Update
// carries the animations one step a frame, first the rising prize, then the sliding field, and the
// next dig is armed when a prize has risen. The window TDigHoleForm holds the token switch, which
// the game reads, and its buttons act on the running game.
TDigHoleForm *DigHoleForm = nullptr;

namespace dighole {

namespace {

constexpr std::uint8_t kDigGame = 20;
constexpr std::uint8_t kDigKind = 71, kDigSub = 20, kDigPointsKind = 34;
constexpr std::string_view kDigWindow = "DigHoleForm";
constexpr std::string_view kDigStart = "Fivra_GameStartForm";
constexpr std::int32_t kSpotStep = 83, kSpotLeft = 115, kSpotTop = 26, kSpotSize = 76;
constexpr std::int32_t kDigNoticeMs = 1300;
constexpr std::uint8_t kFingerCursor = 99;

bool DigStartShown()
{
	const SportHost *host = SportHostOf();
	return host->WindowVisible(kDigStart);
}

// The dialogue box whose question holds the digging back.
bool DialogueShown()
{
	const SportHost *host = SportHostOf();
	return host->WindowVisible("Jarvo_TalkMsgFormPlus18");
}

bool TokenMode() { return DigHoleForm != nullptr && DigHoleForm->TokenMode != 0; }

} // namespace

int SpotAt(std::int32_t x, std::int32_t y, std::int32_t d)
{
	for (int r = 1; r <= kRows; ++r)
		for (int c = 1; c <= kColumns; ++c) {
			// Spots lie 83 apart but are 76 wide with the edges excluded: with d 0, column 1 takes
			// x from 116 to 190 and column 2 from 199, and a press between them gives 0. Valid
			// numbers start at 1.
			const std::int32_t left = (c - 1) * kSpotStep + kSpotLeft + d, top = (r - 1) * kSpotStep + kSpotTop;
			if (left < x && x < left + kSpotSize && top < y && y < top + kSpotSize) return (r - 1) * kColumns + c;
		}
	return 0;
}

} // namespace dighole

using namespace dighole;

TDigHole *RunningDigHole() { return SportManage != nullptr ? SportManage->GameAs<TDigHole>(kDigGame) : nullptr; }

TDigHole::TDigHole()
    : host_(*SportHostOf())
{
	BackgroundPic = SportFindJpgPicOrFile(host_, "DigHole");
	HolePic = SportFindArchivePic(host_, "DigHole_Hole");
	FingerPic = SportFindArchivePic(host_, "DigHole_Finger");
	DigIconPic = SportFindArchivePic(host_, "icon_dig_1");
	NeedPic = SportFindArchivePic(host_, "Icon_DigHole_Need");
	PointsPic = SportFindArchivePic(host_, "Icon_DigHole_NowPoint");
	CoinBGPic = SportFindArchivePic(host_, "CoinBG");
	CoinAskPic = SportFindArchivePic(host_, "CoinAsk");
	CoinUsePic = SportFindArchivePic(host_, "CoinUse");
	HalfPricePic = SportFindArchivePic(host_, "DigHolePoint1");
	host_.Send(kDigPointsKind, 1, 0);
	if (DigHoleForm != nullptr) {
		const std::int32_t coin = SportFindArchivePic(host_, "CoinBtn");
		// The button is laid out here, from the picture's width and a third of its height, so the
		// window must exist before the game is created.
		const std::int32_t w = host_.PicWidth(coin), h = host_.PicHeight(coin) / 3;
		DigHoleForm->CoinButton->Setup("CoinBtn", 510, 60, w, h, true, 0, 0, w, h);
	}
}

std::int32_t TDigHole::Price() const { return (host_.HalfPriceFlags() & kHalfPriceMiniGames) != 0 ? 1 : 2; }

void TDigHole::PrepareDig()
{
	// Token mode skips the points test. Nothing is sent here: a pass only arms Digging, and it
	// takes a later press on a spot to ask the server.
	if (!TokenMode() && Points < Price()) return host_.Notice("Insufficient points!", kDigNoticeMs);
	DigMode = 1;
	Digging = 1;
}

void TDigHole::MouseDown(std::uint8_t Button, std::uint8_t, std::int32_t X, std::int32_t Y)
{
	// No press counts while a new field slides in, as the old holes are still marked in Dug.
	if (Refilling == 1) return;
	if (DigStartShown() || Rising != 0 || Button != kSportLeftButton) return;
	if (Digging == 0) return PrepareDig();
	const int spot = SpotAt(X, Y, FieldOffset);
	// A press on another spot before the answer chooses that spot and, not yet asked for,
	// digs it too: the answer marks the spot chosen last.
	if (spot == 0 || Dug[static_cast<std::size_t>(spot)] != 0 || DialogueShown()) return;
	FingerUp = 0;
	FingerDown = 1;
	// Undoes the numbering of SpotAt: with seven columns, spot 9 gives 8 % 7 + 1 = column 2 and 8
	// / 7 + 1 = row 2.
	ChosenCol = static_cast<std::uint8_t>((spot - 1) % kColumns + 1);
	ChosenRow = static_cast<std::uint8_t>((spot - 1) / kColumns + 1);
	if (Requested[static_cast<std::size_t>(spot)] != 0) return;
	DigMode = TokenMode() ? 2 : 1;
	host_.Send(kDigKind, kDigSub, 0);
	Requested[static_cast<std::size_t>(spot)] = 1;
}

void TDigHole::MouseUp(std::uint8_t Button, std::uint8_t, std::int32_t, std::int32_t)
{
	if (!DigStartShown() && Rising == 0 && Button == kSportLeftButton && Digging == 1 && !DialogueShown()) {
		FingerUp = 1;
		FingerDown = 0;
	}
}

void TDigHole::MouseMove(std::uint8_t, std::int32_t X, std::int32_t Y)
{
	MouseX = X;
	MouseY = Y;
	// The outer edges of the grid, gaps included: 115 + 6 * 83 + 76 = 689 and 26 + 5 * 83 + 76 =
	// 517, so these numbers have to follow the spot constants and the grid's size.
	const bool inField = 115 + FieldOffset < X && X < 689 + FieldOffset && 26 < Y && Y < 517;
	if (!DigStartShown() && Digging == 1 && inField) {
		if (DialogueShown()) return;
		host_.SetCursorKind(kFingerCursor);
		FingerUp = 1;
		FingerDown = 0;
	} else {
		host_.SetCursorKind(0);
		FingerUp = 0;
	}
}

void TDigHole::HandleDigAnswer(net::BodyReader &body)
{
	const int spot = (ChosenRow - 1) * kColumns + ChosenCol;
	// An answer without a chosen spot is dropped.
	if (body.Length() < 3 || ChosenCol < 1 || ChosenCol > kColumns || ChosenRow < 1 || ChosenRow > kRows) return;
	Digging = 0;
	if (body.U8(2) == 1) {
		Dug[static_cast<std::size_t>(spot)] = 1;
		return;
	}
	FingerUp = FingerDown = 0;
	ShowSecondNotice("Insufficient points!", kDigNoticeMs);
}

void TDigHole::HandlePrize(net::BodyReader &body)
{
	const int spot = (ChosenRow - 1) * kColumns + ChosenCol;
	if (body.Length() < 8 || ChosenCol < 1 || ChosenCol > kColumns || ChosenRow < 1 || ChosenRow > kRows) return;
	Rising = 1;
	Digging = 0;
	// Marked here as well, so the spot counts as dug even if no dig answer came first.
	Dug[static_cast<std::size_t>(spot)] = 1;
	PrizeItemId = body.I32(3);
	PrizeCount = body.U8(7);
	const ServerGameHost *h = ServerGameHostOf();
	// An id past 16 bits is not looked up.
	const bool known = PrizeItemId >= 0 && PrizeItemId <= 0xFFFF;
	PrizeName = known ? h->ItemName(static_cast<std::uint16_t>(PrizeItemId)) : std::string {};
	PrizeCountText = std::to_string(PrizeCount);
	Requested = {};
	if (!TDigHoleForm::HasTwoTokens() && DigHoleForm != nullptr) DigHoleForm->TokenMode = 0;
}

void TDigHole::RiseStep()
{
	if (Rising != 1) return;
	// One step a frame: 10, 20, 30, then 35 to 55 by fives, and the ninth step ends the rise.
	// RiseSoundDone keeps the sound to one play and also tells Draw to show the prize, so it
	// appears from 35 on.
	if (RiseOffset < 30) {
		RiseOffset = static_cast<std::uint8_t>(RiseOffset + 10);
	} else if (RiseOffset < 55) {
		if (RiseSoundDone == 0) host_.After(50, [] {
			SportHostOf()->PlaySound("sound\\Wav1611.wav");
		});
		FingerDown = 0;
		RiseSoundDone = 1;
		RiseOffset = static_cast<std::uint8_t>(RiseOffset + 5);
	} else {
		// With the choice cleared, a late answer is dropped until another spot is pressed.
		RiseOffset = Rising = RiseSoundDone = ChosenCol = ChosenRow = 0;
		if (PrizeCount != 0) {
			ShowSecondNotice("Obtain " + PrizeCountText + " pcs " + PrizeName, 1500);
			host_.After(50, [] {
				SportHostOf()->PlaySound("sound\\wav0152.wav");
			});
			if (!TDigHoleForm::HasTwoTokens() && DigHoleForm != nullptr) DigHoleForm->TokenMode = 0;
		}
		// Arms the next dig, so the player need not press once more for it. Token mode is already
		// off by now when fewer than two tokens are left, so the points are tested instead.
		PrepareDig();
	}
}

void TDigHole::SlideStep()
{
	// The old field leaves in 20 steps of 40, from 0 to 800; one step moves it to -800 and 20 more
	// bring it back to 0. The lower bound is -39 so that the step from -40 to 0 falls to the last
	// branch, which does the clearing.
	if (FieldOffset >= -39 && FieldOffset < 800) {
		if (DigHoleForm != nullptr) DigHoleForm->NewFieldButton->SetVisible(false);
		FieldOffset = static_cast<std::int16_t>(FieldOffset + 40);
	} else if (FieldOffset == 800) {
		Refilling = 1;
		FieldOffset = -800;
	} else if (FieldOffset >= -839 && FieldOffset < 0) {
		FieldOffset = static_cast<std::int16_t>(FieldOffset + 40);
		if (FieldOffset == 0) {
			// Dug is cleared only here, at the end: a slide begun because all spots were dug goes
			// on only while Update still finds them dug, and an earlier clearing would strand the
			// field off its place. Refilling hides the old holes until then.
			Dug = {};
			Requested = {};
			Refilling = 0;
			FieldChangeRequested = 0;
			if (DigHoleForm != nullptr) DigHoleForm->NewFieldButton->SetVisible(true);
		}
	}
}

void TDigHole::Update()
{
	if (!DigStartShown() && !host_.WindowVisible(kDigWindow)) host_.ShowWindow(kDigWindow);
	Points = ServerGameHostOf()->PlayerPoints();
	RiseStep();
	if (DigHoleForm != nullptr) {
		if (FingerUp != 0 || FingerDown != 0 || FieldChangeRequested != 0)
			DigHoleForm->NewFieldButton->SetVisible(false);
		else if (FieldOffset == 0)
			DigHoleForm->NewFieldButton->SetVisible(true);
	}
	if (FieldChangeRequested == 1) return SlideStep();
	bool allDug = true;
	for (int k = 1; k <= kSpots && allDug; ++k)
		allDug = Dug[static_cast<std::size_t>(k)] != 0;
	// The last dig's answer sets Digging to 0, so the field stays until PrepareDig passes again;
	// without enough points or token mode it does not slide.
	if (allDug && Digging == 1) SlideStep();
}

void TDigHole::Draw()
{
	const std::int32_t d = FieldOffset;
	host_.DrawJpgPic(BackgroundPic, 25 + d, -3);
	host_.DrawPicRect(DigIconPic, 105 + d, 550, { 0, 0, 123, 33 }, true);
	host_.DrawPicRect(NeedPic, 314 + d, 553, { 0, 0, 186, 20 }, true);
	host_.DrawPicRect(PointsPic, 552 + d, 550, { 0, 0, 147, 26 }, true);
	UiTextBox(626 + d, 557, 0, 0, 0, 100, 24, std::to_string(Points));
	if ((host_.HalfPriceFlags() & kHalfPriceMiniGames) != 0) host_.DrawPic(HalfPricePic, 453 + d, 553);
	const bool startShown = DigStartShown();
	if (!startShown) {
		ServerGameHost *h = ServerGameHostOf();
		for (int r = 1; r <= kRows; ++r)
			for (int c = 1; c <= kColumns; ++c) {
				const std::int32_t left = (c - 1) * kSpotStep + kSpotLeft + d, top = (r - 1) * kSpotStep + kSpotTop;
				if (Dug[static_cast<std::size_t>((r - 1) * kColumns + c)] != 0 && Refilling == 0)
					host_.DrawPic(HolePic, left, top);
				if (ChosenCol == c && ChosenRow == r && RiseSoundDone == 1) {
					PrizePic = PrizeItemId >= 0 && PrizeItemId <= 0xFFFF ? h->ItemPicture(static_cast<std::uint16_t>(PrizeItemId)) : -1;
					// For row 1 the prize climbs from y 51 at offset 35 to 31 at 55.
					host_.DrawPic(PrizePic, (c - 1) * kSpotStep + 135, (r - 1) * kSpotStep + 86 - RiseOffset);
				}
			}
		if (FingerUp == 1) host_.DrawPicRect(FingerPic, MouseX - 20, MouseY - 10, { 0, 0, 64, 83 }, true);
		if (FingerDown == 1) host_.DrawPicRect(FingerPic, MouseX - 20, MouseY - 10, { 0, 83, 64, 167 }, true);
		if (TDigHoleForm::HasTwoTokens()) {
			if (TokenMode())
				host_.DrawPic(CoinUsePic, 706, 99);
			else
				host_.DrawPic(CoinAskPic, 714, 99);
		}
	}
	if (TokenMode()) host_.DrawPic(CoinBGPic, 725, 34);
}

void TDigHole::Quit()
{
	// The work is put off by 50 ms and captures nothing of the game, so it stays valid if the game
	// is freed in between; the manager is looked up only then and may be gone.
	host_.After(50, [] {
		SportHost *h = SportHostOf();
		h->StopMusic();
		if (SportManage != nullptr) SportManage->SendResult(0);
		h->HideWindow(kDigStart);
		h->HideWindow(kDigWindow);
	});
}

std::string TDigHole::Describe() const
{
	int dug = 0;
	for (int k = 1; k <= kSpots; ++k)
		dug += Dug[static_cast<std::size_t>(k)] != 0 ? 1 : 0;
	return "dig digging " + std::to_string(Digging) + " points " + std::to_string(Points) + " dug " + std::to_string(dug)
	    + " chosen " + std::to_string(ChosenCol) + "," + std::to_string(ChosenRow) + " offset "
	    + std::to_string(FieldOffset) + (PrizeCount != 0 ? " prize " + PrizeCountText + " " + PrizeName : "");
}

TDigHoleForm::TDigHoleForm()
{
	ClassText = "TDigHoleForm";
	Visible = false;
	Setup("", 230, 30, 583, 600, true, 0, 0, 223, 223);
	SetBorder(75, 90, 53, 80);
	ExitButton = new TJarvo_FixedButton(this);
	ExitButton->Setup("Hunting_Exit_Btn", 500, 560, 57, 26, true, 0, 0, 57, 26);
	ExitButton->SetHint("Close");
	ExitButton->Tag = 6;
	ExitButton->OnMouseDown = [this] { ExitMouseDown(); };
	NewFieldButton = new TJarvo_FixedButton(this);
	NewFieldButton->Setup("icon_dig_1", -112, 575, 123, 33, true, 0, 0, 123, 33);
	NewFieldButton->OnMouseDown = [this] { NewFieldMouseDown(); };
	CoinButton = new TJarvo_FixedButton(this);
	CoinButton->OnMouseUp = [this] { CoinMouseUp(); };
	CoinButton->FocusCandidate = false;
	CoinButton->SetVisible(false);
	CoinButton->SetHint("Left-click to use");
}

bool TDigHoleForm::HasTwoTokens()
{
	ServerGameHost *h = ServerGameHostOf();
	// Both kinds count together, so one of each is enough.
	return h->CountUsableBagItem(poke::kTokenItemA) + h->CountUsableBagItem(poke::kTokenItemB) >= 2;
}

void TDigHoleForm::Draw()
{
	// Drawing also updates state: as soon as fewer than two tokens are usable, token mode ends
	// here, without a click.
	if (HasTwoTokens()) {
		CoinButton->SetVisible(true);
	} else {
		CoinButton->SetVisible(false);
		TokenMode = 0;
	}
	CoinButton->SetHint(TokenMode != 0 ? "Left-click to cancel" : "Left-click to use");
	TJarvo_Form::Draw();
}

void TDigHoleForm::Show()
{
	TJarvo_Form::Show();
	SportHostOf()->After(50, [] {
		SportHostOf()->PlayMusic("sound\\BGM0019.wav");
	});
}

void TDigHoleForm::Hide()
{
	TokenMode = 0;
	CoinButton->SetVisible(false);
	TJarvo_Form::Hide();
}

void TDigHoleForm::CoinMouseUp()
{
	if (TokenMode != 0) {
		TokenMode = 0;
	} else if (HasTwoTokens()) {
		CoinButton->SetHint("Left-click to cancel");
		TokenMode = 1;
	}
}

void TDigHoleForm::NewFieldMouseDown()
{
	TDigHole *game = RunningDigHole();
	if (game == nullptr) return;
	// Only a request: Update slides the field over the next frames, and SlideStep sets this back
	// to 0 at the end.
	game->FieldChangeRequested = 1;
	NewFieldButton->SetVisible(false);
	SportHostOf()->After(50, [] {
		SportHostOf()->PlaySound("Sound\\wav0154.wav");
	});
}

void TDigHoleForm::ExitMouseDown()
{
	TDigHole *game = RunningDigHole();
	// Leaving is refused while a prize rises, so its notice still comes.
	if (game == nullptr || game->Rising == 1) return;
	SportHostOf()->After(50, [] {
		SportHostOf()->PlaySound("Sound\\wav0154.wav");
	});
	game->Quit();
}

void RegisterDigHoleGame(SportRegistry &games)
{
	SportRow row;
	row.endHidesStart = false;
	row.create = [](const SportStart &) { return std::make_unique<TDigHole>(); };
	row.stopsMusic = true;
	row.hiddenAtEnd = { std::string(kDigWindow) };
	row.startButton = [](TBaseSport &) {
		SportHostOf()->ShowWindow(kDigWindow);
	};
	row.leave = SportCall(&TDigHole::Quit);
	row.startLayout = SportFixedLayout({ .Picture = "MiniGame_DigHole_Form" });
	// These texts must agree with Price: 2, or 1 under the half-price flag.
	row.startTexts = SportFixedTexts({ { .Full = "2", .Half = "1", .HalfWhen = kHalfPriceMiniGames, .X = 368, .Y = 312,
	    .Colour = kSportYellow, .Colour2 = 0 } });
	row.mouseDown = SportMouseDown();
	row.mouseUp = SportMouseUp();
	row.mouseMove = SportMouseMove();
	row.update = SportCall(&TDigHole::Update);
	row.draw = SportCall(&TDigHole::Draw);
	row.describe = [](const TBaseSport &g) { return static_cast<const TDigHole &>(g).Describe(); };
	games.Register(kDigGame, std::move(row));
}

} // namespace orvel
