// The falling-gifts game.
#include "minigames/SportLuckey.h"

#include <cstdlib>
#include <string>

#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Plays the falling-gifts game through the row that RegisterLuckeyGame stores: its create hook
// builds a TLuckey, its update hook moves the game on and its draw hook paints it. State goes from
// 2 to 3 when the countdown ends and to 0 when lives or time run out. While playing, an update
// moves the player and the host, lets items fall, tests catches, checks for the end and then may
// drop a new item. The result is sent from Draw, not from Update, so a finished game must still be
// drawn.
TLuckeyForm *LuckeyForm = nullptr;

namespace {

constexpr std::uint8_t kLuckeyGame = 13;
constexpr std::string_view kLuckeyWindow = "LuckeyForm";
constexpr std::string_view kLuckeyStart = "Fivra_GameStartForm";
constexpr std::string_view kLuckeyExplain = "Fivra_GameExplain";
constexpr int kLuckeyPlayer = 0, kLuckeyHost = 1, kLuckeyFlash = 0;
constexpr std::int32_t kLuckeyFloorY = 550;
constexpr std::int32_t kLuckeyWinScore = 30;

// The host's x at the last drop, kept from game to game.
std::int32_t gLastDropX = 0;

} // namespace

namespace luckey {

// The frame advances once per drawing, not by the clock, so animation speed follows the frame
// rate. Items dropped by this game have one frame and stay on frame 0.
void TTobj::Draw()
{
	if (!Active) return;
	SrcRect = { 0, Frame * FrameH, FrameW, (Frame + 1) * FrameH };
	SportHost *host = SportHostOf();
	if (Pic != -1) host->DrawPicRect(Pic, X - OffX, Y - OffY, SrcRect, true);
	Frame = Frame >= LastFrame ? 0 : Frame + 1;
}

// Takes the first inactive slot from 1 up and sets its fields anew; slot 0 is never filled. With
// all slots busy the item is silently lost. That can't happen at this game's pace: an item starts
// at y 100, falls 10 an update and is gone after 46, with at most one new item per update.
void TobjManage::Drop(
    std::int32_t X, std::int32_t Y, std::int32_t Speed, std::int32_t Frames, std::int32_t Pic, std::int32_t Kind)
{
	SportHost *host = SportHostOf();
	if (Frames < 1) return;
	for (int i = 1; i <= kItems; ++i) {
		TTobj &t = Items[static_cast<std::size_t>(i)];
		if (t.Active) continue;
		t.X = X;
		t.Y = Y - 50;
		t.Kind = Kind;
		t.Pic = Pic;
		t.Frame = 0;
		t.LastFrame = Frames - 1;
		t.FrameH = host->PicHeight(Pic) / Frames;
		t.FrameW = host->PicWidth(Pic);
		t.OffX = t.FrameW / 2;
		t.OffY = t.FrameH;
		t.Active = true;
		t.Speed = Speed;
		return;
	}
}

void TobjManage::Fall()
{
	for (TTobj &t : Items) {
		if (!t.Active) continue;
		t.Y += t.Speed;
		if (t.Y > kLuckeyFloorY) t.Active = false;
	}
}

// The box is widened by half the item's width and by its height, because X, Y is its bottom
// centre. For a 40 by 40 item and the player at (400, 550), x must lie between 370 and 430 and y
// between 460 and 570, ends excluded.
void TobjManage::CatchAt(TLuckey &game, std::int32_t PX, std::int32_t PY)
{
	for (TTobj &t : Items) {
		if (!t.Active) continue;
		const bool caught = PX - t.OffX - 10 < t.X && t.X < t.OffX + PX + 10 && PY - t.OffY - 50 < t.Y && t.Y < PY + 20;
		if (!caught) continue;
		if (t.Kind == 1) {
			++game.Score;
			game.Host().PlaySound("sound\\wav0152.wav");
		} else if (t.Kind == 2) {
			--game.Lives;
			FlashOn = true;
			FlashX = t.X;
			FlashY = t.Y;
			game.Host().RewindLight(kLuckeyFlash);
			game.Host().PlaySound("sound\\SEB0036.wav");
			// Two bombs caught in one update can take Lives below zero, hence the test for <= 0.
			// Motion 27 lasts because Follow has already run in this update and does not run again
			// once State is 0.
			if (game.Lives <= 0) game.PlayerMotion = 27;
		}
		t.Active = false;
	}
}

void TobjManage::DrawAll()
{
	for (TTobj &t : Items)
		t.Draw();
	SportHost *host = SportHostOf();
	if (FlashOn) host->DrawLight(kLuckeyFlash, "S10082", 10, 1, 30, FlashX, FlashY);
}

TLuckey::TLuckey(std::uint16_t Param)
    : host_(*SportHostOf())
{
	PlayerPos.X = 400;
	PlayerPos.Y = 550;
	HostPos.X = 400;
	HostPos.Y = 150;
	BombPic = SportFindArchivePic(host_, "S10428L01");
	GiftPic = SportFindArchivePic(host_, "1932");
	ScorePic = SportFindArchivePic(host_, "MiniGame_Score_1");
	TimePic = SportFindArchivePic(host_, "MiniGame_Time_1");
	HeartPic = SportFindPicOrFile(host_, "icon_heart");
	if (HeartPic == -1) HeartPic = SportFindPicOrFile(host_, "icon_heart");
	BackPic = SportFindJpgPic(host_, "59158");
	TopPic = SportFindArchivePic(host_, "49016");
	BottomPic = SportFindArchivePic(host_, "49083");
	LifePic = SportFindArchivePic(host_, "MiniGame_Life_1");
	LastSecondTick = host_.Now();
	// Param picks the host's look. 14819 sets HostNpc too and leaves HostLook at its default; an
	// unlisted value keeps HostId 12000 and changes only the look.
	switch (Param) {
	case 12000:
		HostLook = 206;
		break;
	case 17043:
		HostId = 17043;
		HostLook = 23;
		break;
	case 14819:
		HostId = HostNpc = 14819;
		break;
	default:
		HostLook = 483;
		break;
	}
}

TLuckey::~TLuckey()
{
	// The host may be gone when the program ends with a game running.
	SportHost *host = SportHostOf();
	host->HideWindow(kLuckeyExplain);
	host->HideWindow(kLuckeyWindow);
}

// Each call gives the game up again; the game plays on until the server's end frees it.
void TLuckey::Quit()
{
	SportResultAfterPause(host_, 0, { std::string(kLuckeyStart), std::string(kLuckeyWindow) });
}

// Called on every frame from 3 s after the end until the server's end frees the game.
void TLuckey::Finish(std::uint8_t AResult)
{
	SportResultAfterPause(host_, AResult, { std::string(kLuckeyExplain) });
}

void TLuckey::CountdownStep()
{
	if (State == 2) SportCountdownTick(host_, Countdown, LastSecondTick, [this] { State = 3; });
}

// Steps by 10 while that doesn't pass the pointer, then closes a smaller gap at once: from 400
// towards 425 the figure goes to 410, 420 and 425, where it takes motion 12.
void TLuckey::Follow()
{
	const std::int32_t T = host_.PointerX();
	std::int32_t &P = PlayerPos.X;
	if (P < T && P + 10 <= T) {
		P += 10;
		PlayerMotion = 6;
	} else if (P > T && P - 10 >= T) {
		P -= 10;
		PlayerMotion = 2;
	} else if (P != T) {
		P = T;
		PlayerMotion = 12;
	}
}

// Of 15 equally likely numbers three drop a gift and one a bomb. A drop is refused until the host
// is further from the last drop than the picture is wide: with 40 pixels and 7 a step, 35 is too
// near and 42 will do. The host walks between 29 and 771, so 0 can stand for no drop yet.
void TLuckey::DropStep()
{
	const std::int32_t D = gLastDropX != 0 ? std::abs(HostPos.X - gLastDropX) : 0;
	const int R = host_.Random(15);
	const auto drop = [&](std::int32_t pic, std::int32_t kind) {
		if (gLastDropX != 0 && host_.PicWidth(pic) >= D) return;
		Items.Drop(HostPos.X, HostPos.Y, 10, 1, pic, kind);
		gLastDropX = HostPos.X;
	};
	if (R < 3)
		drop(GiftPic, 1);
	else if (R == 3)
		drop(BombPic, 2);
}

void TLuckey::Update()
{
	// A left game plays on, its window shown again, until the server's end.
	if (host_.WindowVisible(kLuckeyStart)) return;
	if (!host_.WindowVisible(kLuckeyWindow)) host_.ShowWindow(kLuckeyWindow);
	CountdownStep();
	if (State != 3) return;
	Follow();
	HostPos.X += HostDir * 7;
	if (HostPos.X < 30) {
		HostDir = 1;
		HostMotion = 5;
	}
	if (HostPos.X > 770) {
		HostDir = -1;
		HostMotion = 3;
	}
	// Falling comes first, so an item that has passed the floor is inactive before catches are
	// tested.
	Items.Fall();
	Items.CatchAt(*this, PlayerPos.X, PlayerPos.Y);
	// Tested before the clock below is lowered, so the update that brings TimeLeft to 0 still ends
	// in play and the next one ends the game.
	if (Lives <= 0 || TimeLeft == 0) {
		State = 0;
		EndTime = host_.Now();
	}
	DropStep();
	// State is tested again because the game may have ended a few lines above.
	if (State == 3 && TimeLeft > 0 && SportElapsed(host_, LastSecondTick, 1000)) {
		--TimeLeft;
		LastSecondTick = host_.Now();
	}
}

void TLuckey::Draw()
{
	host_.DrawJpgPic(BackPic, 0, -50);
	host_.DrawPic(TopPic, 0, 0);
	host_.DrawPic(BottomPic, 0, 420);
	SportFigure player;
	player.CopyOfPlayer = true;
	player.X = PlayerPos.X;
	player.Y = PlayerPos.Y;
	player.Motion = PlayerMotion;
	player.MapX = player.MapY = 1;
	host_.DrawFigure(kLuckeyPlayer, player);
	SportFigure hostFigure;
	hostFigure.CharacterId = HostId;
	hostFigure.Npc = HostNpc;
	hostFigure.Picture = HostLook;
	hostFigure.X = HostPos.X;
	hostFigure.Y = HostPos.Y;
	hostFigure.Motion = HostMotion;
	hostFigure.MapX = hostFigure.MapY = 1;
	host_.DrawFigure(kLuckeyHost, hostFigure);
	for (std::int32_t i = 1; i <= Lives; ++i)
		host_.StretchPic(HeartPic, { 50 + 40 * i, 10, 80 + 40 * i, 35 });
	if (State == 3) Items.DrawAll();
	host_.DrawPic(ScorePic, 630, 10);
	host_.DrawNumber(740, 13, Score, "Num_White5_1", 3);
	host_.DrawPic(TimePic, 330, 10);
	host_.DrawNumber(430, 13, TimeLeft, "Num_White5_1", 3);
	if (LifePic != -1) host_.DrawPic(LifePic, 15, 10);
	if (State == 2) {
		// Countdown starts at 4, for which nothing is drawn; 3, 2 and 1 appear as digits.
		if (Countdown == 0)
			host_.DrawBigWord(400, 300, "Go", 80);
		else if (Countdown >= 1 && Countdown <= 3)
			host_.DrawNumber(400, 300, Countdown, "Num_YellowRed10_2", 5);
	}
	if (State == 0) {
		// Both conditions count: 35 points with no life left show "Game Over" and give result 0.
		const bool won = Lives > 0 && Score >= kLuckeyWinScore;
		host_.DrawBigWord(400, 300, Lives <= 0 ? "Game Over" : (won ? "You Win" : "You Lose"), 80);
		if (SportElapsed(host_, EndTime, 3000)) {
			Result = won ? 1 : 0;
			Finish(Result);
		}
	}
}

} // namespace luckey

TLuckeyForm::TLuckeyForm()
{
	ClassText = "TLuckeyForm";
	Visible = false;
	Setup("", 230, 30, 832, 640);
	CloseButton = new TJarvo_FixedButton(this);
	CloseButton->Setup("Hunting_Exit_Btn", 700, 600, 57, 26, true, 0, 0, 57, 26);
	CloseButton->Tag = 6;
	CloseButton->SetHint("Close");
	// The running game is looked up at each press instead of being captured, so the button holds
	// no pointer to a game that has been freed.
	CloseButton->OnMouseDown = [] {
		if (auto *game = SportManage != nullptr ? SportManage->GameAs<TLuckey>(kLuckeyGame) : nullptr) game->Quit();
	};
}

void RegisterLuckeyGame(SportRegistry &games)
{
	SportRow row;
	row.create = [](const SportStart &s) { return std::make_unique<TLuckey>(s.W); };
	row.hiddenAtEnd = { std::string(kLuckeyWindow) };
	row.startButton = [](TBaseSport &) {
		SportHostOf()->ShowWindow(kLuckeyWindow);
	};
	row.leave = SportCall(&TLuckey::Quit);
	row.startLayout = SportFixedLayout({ .Picture = "MiniGame_Lucky_Form", .Width = 388, .Height = 512, .CrossTop = 24,
	    .CrossWidth = 18, .CrossHeight = 18 });
	// The host's name from the NPC table.
	row.startTexts = [](const TBaseSport *g) {
		const auto *game = dynamic_cast<const TLuckey *>(g);
		SportHost *host = SportHostOf();
		const std::string name = game != nullptr ? host->NpcName(game->HostId) : std::string {};
		return std::vector<SportStartText> { { .Full = name, .X = 302, .Y = 135, .BoxWidth = 100, .Colour = kSportRed } };
	};
	row.exitButton = SportExitButton { "MiniGame_Exit_Btn", 720, 520 };
	// Copies the leave hook, so it must follow the line that sets it.
	row.exit = row.leave;
	row.update = SportCall(&TLuckey::Update);
	row.draw = SportCall(&TLuckey::Draw);
	row.describe = [](const TBaseSport &g) {
		const auto &l = static_cast<const TLuckey &>(g);
		return "state " + std::to_string(l.State) + " time " + std::to_string(l.TimeLeft) + " score "
		    + std::to_string(l.Score) + " lives " + std::to_string(l.Lives);
	};
	games.Register(kLuckeyGame, std::move(row));
}

} // namespace orvel
