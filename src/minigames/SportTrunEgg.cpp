// The prize machine window and the egg-turning machine.
#include "minigames/SportTrunEgg.h"

#include <string>
#include <utility>

#include "minigames/MachineHost.h"
#include "minigames/MachinePrizes.h"
#include "minigames/SportArcade.h"
#include "items/windows/Hobra_EquipImage.h"
#include "minigames/TSportManage.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Provides the click window shared by the egg and slot machines, and runs the egg machines, games
// 6 and 37. A click goes through the window to the running TPrizeMachine's Play; the answer
// arrives in ReceiveResult, and Draw then advances the handle and the falling egg through Animate
// until the prize is named. The window keeps the star and token modes, which the games read when
// drawing and paying, while Refresh fits its buttons to the machine's state. Game constructors
// call ArrangeForGame, so the window should exist before them; without it they run with no modes
// or buttons.
TTrunEggForm *TrunEggForm = nullptr;

namespace {

constexpr std::string_view kEggWindow = "TrunEggForm";
constexpr std::string_view kEggStart = "Fivra_GameStartForm";
constexpr std::string_view kEggExplain = "Fivra_GameExplain";
constexpr std::string_view kEggUse = "Left-click to use", kEggCancel = "Left-click to cancel";

struct EggPoint {
	std::int32_t X, Y;
};

// Slots run from 1 to 12, each column from the bottom up: slot 8 is in the left column at x 160
// with ys[(8 - 1) % 6] = ys[1] = 243. Slot 0 would index ys[-1].
EggPoint EggSlot(int slot)
{
	constexpr std::int32_t ys[6] = { 288, 243, 198, 153, 108, 63 };
	return { slot <= 6 ? 440 : 160, ys[(slot - 1) % 6] };
}

// Holds the same coordinates as PrizePlace of the slot machines, so that the icons lie on the
// prizes drawn there. Change both together.
EggPoint SlotRow(int row)
{
	constexpr std::int32_t ys[5] = { 112, 167, 222, 277, 332 };
	return { row <= 5 ? 275 : 489, ys[(row - 1) % 5] };
}

bool IsEgg(std::uint8_t game) { return game == 6 || game == 37; }
bool IsSlot(std::uint8_t game) { return game == 8 || game == 10 || game == 19; }

// Gives null without a game manager; callers test for it.
TPrizeMachine *RunningMachine()
{
	return SportManage != nullptr ? SportManage->GameAs<TPrizeMachine>(SportManage->GameNo) : nullptr;
}

// A button picture of the cache, else of the archives, set up on its top row.
void ArrangeButton(TJarvo_FixedButton *button, std::string_view picture, std::int32_t x, std::int32_t y, int rows)
{
	SportHost *host = SportHostOf();
	if (button == nullptr) return;
	const std::int32_t pic = SportFindArchivePic(*host, picture);
	// The picture stacks the button's states in equal rows, so its height is divided by their
	// number and only the first row is set up.
	const std::int32_t w = host->PicWidth(pic), h = host->PicHeight(pic) / rows;
	button->Setup(picture, x, y, w, h, true, 0, 0, w, h);
}

// Reads the same tables as TSlotmachGame::PrizeOf, which keeps the icons' items equal to the drawn
// ones. Games other than 8 and 10 get the table of game 19.
std::uint16_t SlotPrize(std::uint8_t game, int row)
{
	if (row < 0 || row > 10) return 0;
	const auto i = static_cast<std::size_t>(row);
	return game == 8 ? MarioSecPrizeItems[i] : game == 10 ? MarioPrizeItems[i] : kSlotPrizes19[i];
}

} // namespace

TTrunEggForm::TTrunEggForm()
{
	ClassText = "TTrunEggForm";
	Visible = false;
	Movable = false;
	Setup("", 0, 0, 0, 0); // no size: only its buttons take the pointer
	PlayButton = new TJarvo_FixedButton(this);
	PlayButton->Setup("Btn_Leave_1", 150, 350, 56, 20, true, 0, 0, 56, 20);
	// The click handlers go through the global pointer, so they do nothing while it is null.
	PlayButton->OnMouseUp = [] {
		if (TrunEggForm != nullptr) TrunEggForm->PlayClick();
	};
	PlayButton->FocusCandidate = false;
	PlayButton->PressSound = 255;
	StarButton = new TJarvo_FixedButton(this);
	StarButton->OnMouseUp = [] {
		if (TrunEggForm != nullptr) TrunEggForm->StarClick();
	};
	CoinButton = new TJarvo_FixedButton(this);
	CoinButton->OnMouseUp = [] {
		if (TrunEggForm != nullptr) TrunEggForm->CoinClick();
	};
	for (TJarvo_FixedButton *b : { StarButton, CoinButton }) {
		b->FocusCandidate = false;
		b->Visible = false;
		b->SetHint(kEggUse);
	}
	// A reference to the array's pointer, so that the new icon is stored in PrizeIcons itself.
	for (THobra_EquipImage *&icon : PrizeIcons) {
		icon = new THobra_EquipImage(this);
		icon->Visible = false;
		// A prize on show is no item of the player's to carry off.
		icon->DragEnabled = 0;
	}
}

// The tokens one play needs. Other games get 0, which a player without tokens meets as well.
std::int32_t TTrunEggForm::TokenThreshold(std::uint8_t game)
{
	switch (game) {
	case 6:
	case 37:
		return 20;
	case 8:
		return 5;
	case 10:
		return 3;
	default:
		return 0;
	}
}

// Fits the one window to the given machine. It sets again what the previous machine may have left,
// so it can be called for one game after another; for a game that is neither kind it changes
// nothing.
void TTrunEggForm::ArrangeForGame(std::uint8_t game)
{
	SportHost *host = SportHostOf();
	MachineHost *m = MachineHostOf();
	if ((!IsEgg(game) && !IsSlot(game))) return;
	if (IsEgg(game)) {
		ArrangeButton(PlayButton, game == 6 ? "TrunEggButton" : "TrunEgg2Button", 410, 385, 8);
		// Egg machines have no star, and Refresh touches this button's visibility only for slot
		// machines, so it stays hidden.
		StarButton->Visible = false;
	} else {
		ArrangeButton(PlayButton, "SlotmachBtnBG", game == 10 ? 696 : 697, 265, 3);
		ArrangeButton(StarButton, "SlotmatchStarBtn", 710, 130, 3);
	}
	ArrangeButton(CoinButton, "CoinBtn", 718, 34, 3);
	// Icons another machine set up and this one does not use take no pointer.
	const int last = IsEgg(game) ? 12 : 10;
	for (int i = 0; i < static_cast<int>(PrizeIcons.size()); ++i) {
		THobra_EquipImage &icon = *PrizeIcons[static_cast<std::size_t>(i)];
		// Index 0 is never shown: places count from 1, and entry 0 of the tables has no place on
		// the machine.
		icon.Visible = i >= 1 && i <= last;
		if (!icon.Visible) continue;
		const std::uint16_t item = IsEgg(game) ? TTrunEggGame::PrizeOf(game, i) : SlotPrize(game, i);
		const std::int32_t pic = m->ItemPic(item);
		const EggPoint at = IsEgg(game) ? EggSlot(i) : SlotRow(i);
		// Egg icons sit 6 pixels inside their frame, just as TTrunEggGame::Draw places the
		// pictures.
		icon.Setup(std::to_string(item), IsEgg(game) ? at.X + 6 : at.X, IsEgg(game) ? at.Y + 6 : at.Y,
		    host->PicWidth(pic), host->PicHeight(pic));
		// Machine 19's prizes are described by their hint alone.
		icon.ItemId = game == 19 ? 0 : item;
		icon.SetHint(game == 19 ? m->ItemHint(item) : std::string {});
	}
}

// Runs from the machines' Draw as well as the window's own. While a machine is busy it leaves the
// buttons' visibility alone, as otherwise it would bring back those the animation has hidden.
void TTrunEggForm::Refresh()
{
	const std::uint8_t game = SportGameNo();
	const TPrizeMachine *machine = RunningMachine();
	if (machine == nullptr) return;
	if (IsSlot(game) && !machine->HandleBusy()) StarButton->Visible = HasStarItem();
	if (IsEgg(game) && !machine->HandleBusy()) PlayButton->Visible = true;
	StarButton->SetHint(StarMode != 0 ? kEggCancel : kEggUse);
	if (!machine->CoinBusy()) CoinButton->Visible = HasEnoughTokens();
	CoinButton->SetHint(TokenMode != 0 ? kEggCancel : kEggUse);
}

void TTrunEggForm::Draw()
{
	Refresh();
	TJarvo_FixedForm::Draw();
}

// Both modes end with the window, so it opens again with no star and with payment in points.
void TTrunEggForm::Hide()
{
	TJarvo_FixedForm::Hide();
	StarMode = 0;
	TokenMode = 0;
}

void TTrunEggForm::PlayClick()
{
	const std::uint8_t game = SportGameNo();
	if (!IsEgg(game) && !IsSlot(game)) return;
	if (TPrizeMachine *machine = RunningMachine()) machine->Play();
}

bool TTrunEggForm::HasStarItem() const
{
	const MachineHost *m = MachineHostOf();
	return MachineHasUsableItem(*m, kStarItem);
}

// The threshold is that of the game now running, not of the one the window was arranged for.
bool TTrunEggForm::HasEnoughTokens() const
{
	const MachineHost *m = MachineHostOf();
	return MachineUsableTokens(*m) >= TokenThreshold(SportGameNo());
}

// Switching off always works, but switching on needs the item. The hint for the off state is put
// back by the next Refresh.
void TTrunEggForm::StarClick()
{
	if (StarMode == 1) {
		StarMode = 0;
		return;
	}
	if (!HasStarItem()) return;
	StarButton->SetHint(kEggCancel);
	StarMode = 1;
}

// Works like StarClick, with enough tokens for one play as the condition for switching on.
void TTrunEggForm::CoinClick()
{
	if (TokenMode == 1) {
		TokenMode = 0;
		return;
	}
	if (!HasEnoughTokens()) return;
	CoinButton->SetHint(kEggCancel);
	TokenMode = 1;
}

// Accepts 0 to 12, though the rack shows only 1 to 12. Outside that range it gives item 0 instead
// of reading past the table.
std::uint16_t TTrunEggGame::PrizeOf(std::uint8_t game, int slot)
{
	if (slot < 0 || slot > 12) return 0;
	return (game == 37 ? kEggPrizes37 : kEggPrizes6)[static_cast<std::size_t>(slot)];
}

TTrunEggGame::TTrunEggGame(std::uint8_t game)
    : host_(*SportHostOf())
{
	HandleTime = EggTime = host_.Now();
	GameNumber = game;
	const bool second = game == 37;
	BackPic = SportFindJpgPicOrFile(host_, second ? "TrunEgg2BG" : "TrunEggBG");
	HandlePic = SportFindPic(host_, second ? "TrunEgg2Button" : "TrunEggButton");
	EggPic = SportFindPic(host_, "TrunEggA");
	SlotFramePic = SportFindPic(host_, "TrunEggItemDB");
	HalfPricePic = SportFindPic(host_, second ? "EggPoint" : "EggPoint2");
	CoinBgPic = SportFindArchivePic(host_, "CoinBG");
	CoinAskPic = SportFindArchivePic(host_, "CoinAsk");
	CoinUsePic = SportFindArchivePic(host_, "CoinUse");
	// The machine's own music starts with the first play.
	SportStopMusicAfterPause(host_);
	host_.PrepareExplainWindow(game);
	if (TrunEggForm != nullptr) TrunEggForm->ArrangeForGame(game);
	host_.SetCursorKind(0);
}

TTrunEggGame::~TTrunEggGame() = default;

// Sets Started, on which Update depends to keep the windows open and Draw to begin the music.
void TPrizeMachine::Start()
{
	Started = 1;
	SportHostOf()->Send(34, 1, 0);
}

void TPrizeMachine::Update()
{
	SportHost *host = SportHostOf();
	// Until the server's end, also after the leave.
	if (Started == 0) return;
	// Checked on each update, so a window hidden during the game comes back with the next one.
	if (!host->WindowVisible(kEggExplain)) host->ShowWindow(kEggExplain);
	if (!host->WindowVisible(kEggWindow)) host->ShowWindow(kEggWindow);
}

void TTrunEggGame::Draw()
{
	MachineHost *m = MachineHostOf();
	if (Started != 0 && MusicStarted == 0) {
		MusicStarted = 1;
		SportMusicAfterPause(host_);
	}
	// Clears the whole 800 by 600 picture before the background is drawn.
	host_.FillRect(0, 0, 800, 600, 0);
	host_.DrawJpgPic(BackPic, -102, -82);
	for (int slot = 1; slot <= 12; ++slot) {
		const EggPoint at = EggSlot(slot);
		host_.DrawPic(SlotFramePic, at.X, at.Y);
		host_.DrawPic(m->ItemPic(PrizeOf(GameNumber, slot)), at.X + 6, at.Y + 6);
	}
	const std::uint8_t flags = host_.HalfPriceFlags();
	const std::uint8_t own = GameNumber == 37 ? kHalfPriceNewEggMachine : kHalfPriceEggMachine;
	// Either event is enough: the one for all minigames or the one for this machine.
	if ((flags & (kHalfPriceMiniGames | own)) != 0) host_.DrawPic(HalfPricePic, 539, GameNumber == 37 ? 520 : 521);
	const std::uint8_t tokenMode = TrunEggForm != nullptr ? TrunEggForm->TokenMode : 0;
	if (Started != 0) {
		if (tokenMode != 0)
			host_.DrawPic(CoinUsePic, 697, 99);
		else if (!CoinBusy() && TrunEggForm != nullptr && TrunEggForm->HasEnoughTokens())
			host_.DrawPic(CoinAskPic, 705, 99);
	}
	if (tokenMode != 0) host_.DrawPic(CoinBgPic, 716, 33);
	// Comes after the rack and background so that the handle and egg lie on top, and before
	// Refresh, which then sees whether the turn has ended.
	Animate();
	if (TrunEggForm != nullptr) TrunEggForm->Refresh();
	m->DrawText(450, 550, std::to_string(m->PointBalance()), 24, 100, kSportWhite, 0, 0);
}

void TTrunEggGame::DrawOver()
{
	MachineHost *m = MachineHostOf();
	for (int slot = 1; slot <= 12; ++slot) {
		const EggPoint at = EggSlot(slot);
		const std::string name = m->ItemName(PrizeOf(GameNumber, slot));
		// The fifth argument grows by 8 for each byte of the name, so a name of 10 bytes gives 80.
		m->DrawText(at.X + 50, at.Y + 12, name, 15, 8 * static_cast<std::int32_t>(name.size()), 0, kSportWhite, 2);
	}
}

// From the first valid answer on, Delivering is set and a click is refused with a notice while the
// handle or egg moves.
void TTrunEggGame::Play()
{
	Announced = 0;
	const bool animating = Turning != 0 || Dropping != 0;
	if (Delivering != 0 && animating) return host_.Notice("Game in progress", 1000);
	if (Delivering != 0 && RequestSent != 0) {
		// A further click is also held back for 1500 ms after the last request: one after 900 ms
		// gets the notice, a later one clears RequestSent and sends again.
		if (!SportElapsed(host_, RequestTime, 1500)) return host_.Notice("Game in progress", 1000);
		RequestSent = 0;
	}
	if (animating) return;
	// Set before the request is sent: 2 for tokens, 1 for points, also when there is no window.
	PayMode = TrunEggForm != nullptr && TrunEggForm->TokenMode != 0 ? 2 : 1;
	host_.Send(71, GameNumber, 0);
	RequestSent = 1;
	RequestTime = host_.Now();
}

void TTrunEggGame::ReceiveResult(std::uint8_t operation, std::uint8_t value)
{
	if (operation == 2) {
		host_.Notice("Insufficient points!", 1000);
		Announced = 1;
		return;
	}
	if (operation != 1) return;
	// A slot past the rack ends the play unnamed.
	if (value > 12) {
		Announced = 1;
		return;
	}
	// Stays set until NamePrize, so a leave during the animation can still name the prize.
	PrizePending = 1;
	if (!CoinBusy()) host_.PlaySound("sound\\wav9914.wav");
	Turning = 1;
	// The turn begins with row 2 of the handle picture and ends on reaching 8. That is six steps
	// of about 200 ms, some 1.2 seconds.
	HandleFrame = 2;
	PrizeItem = PrizeOf(GameNumber, value);
	PrizeCount = 1; // every prize of both racks is one item
	host_.Send(34, 1, 0);
	Delivering = 1;
}

std::string TTrunEggGame::PrizeText() const
{
	const MachineHost *m = MachineHostOf();
	const std::string name = MachineCut(m->ItemName(PrizeItem), 14);
	const bool extra = m->ExtraStoreFlag();
	return std::string(extra ? "Added to Extra  [" : " got  [") + name + "]" + std::to_string(PrizeCount) + " pcs "
	    + std::string(kFullStop);
}

// Sets Announced and clears PrizePending together. Animate and Exit test both, so whichever comes
// first names the prize and the other stays silent.
void TTrunEggGame::NamePrize()
{
	host_.Notice(PrizeText(), 1000);
	host_.PlaySound("sound\\wav0152.wav");
	Announced = 1;
	PrizePending = 0;
}

// Two stages follow each other: Turning moves the handle, then Dropping moves the egg. Time
// decides the steps, at most one per call and stage, and PauseUntil serves both the pause between
// the stages and the one after the egg.
void TTrunEggGame::Animate()
{
	const bool paused = host_.Now() < PauseUntil;
	if (Turning != 0 && Dropping == 0) {
		if (TrunEggForm != nullptr) {
			TrunEggForm->CoinButton->Visible = false;
			TrunEggForm->PlayButton->Visible = false;
		}
		if (!paused && SportElapsed(host_, HandleTime, 201)) {
			++HandleFrame;
			HandleTime = host_.Now();
		}
		// Row 7 is the last one drawn; 8 hands over to the egg and shows the play button again.
		if (HandleFrame >= 8) {
			if (TrunEggForm != nullptr) TrunEggForm->PlayButton->Visible = true;
			HandleFrame = 0;
			Dropping = 1;
			Turning = 0;
			host_.PlaySound("sound\\wav9913.wav");
			// 240 ms pass before the egg appears. The test of PauseUntil below already ends this
			// same call.
			PauseUntil = host_.Now() + 240;
		} else {
			host_.DrawPicRect(HandlePic, 410, 382, { 0, 125 * HandleFrame, 125, 125 * (HandleFrame + 1) }, true);
		}
	}
	if (Dropping == 0) return;
	// The pause after the handle shows no egg: its first step comes when the pause ends.
	if (host_.Now() < PauseUntil) return;
	// EggTime is older than the pause, so the first call after it steps at once from 0 to 1. The
	// egg is therefore seen in frames 1 to 13.
	if (SportElapsed(host_, EggTime, 101)) {
		++EggFrame;
		EggTime = host_.Now();
	}
	if (EggFrame >= 14) {
		if (Announced == 0 && PrizePending != 0) {
			NamePrize();
			// Token mode is kept for the next play only while enough tokens are left for it.
			if (TrunEggForm != nullptr && !TrunEggForm->HasEnoughTokens()) TrunEggForm->TokenMode = 0;
			MachineHostOf()->ReportAnnounceItemUsed();
		}
		// Holds back the handle's steps if a new answer comes within 360 ms; the handle is drawn
		// meanwhile but does not move.
		PauseUntil = host_.Now() + 360;
		EggFrame = 0;
		Dropping = Turning = DropSoundPlayed = 0;
		return;
	}
	host_.DrawPicRect(EggPic, 160, 421, { 0, 116 * EggFrame, 193, 116 * (EggFrame + 1) }, true);
	// Frame 10 lasts about 100 ms and may be drawn several times, so the flag keeps the sound to
	// one playing per egg.
	if (EggFrame == 10 && DropSoundPlayed == 0) {
		DropSoundPlayed = 1;
		host_.PlaySound("sound\\wav9911.wav");
	}
}

void TTrunEggGame::Exit(std::uint8_t result)
{
	// Every leave sends the result again (the windows come back until the server's end);
	// the prize is named once.
	if (Announced == 0 && PrizePending != 0) {
		NamePrize();
		MachineHostOf()->ReportAnnounceItemUsed();
	}
	// Lets Draw start the music again for a machine that is still started.
	MusicStarted = 0;
	SportResultAfterPause(host_, result, { std::string(kEggStart), std::string(kEggWindow), std::string(kEggExplain) });
}

void RegisterTrunEggGames(SportRegistry &games)
{
	for (const std::uint8_t game : { std::uint8_t { 6 }, std::uint8_t { 37 } }) {
		SportRow row;
		row.create = [game](const SportStart &) { return std::make_unique<TTrunEggGame>(game); };
		row.hiddenAtEnd = { std::string(kEggWindow) };
		row.startButton = SportCall(&TPrizeMachine::Start);
		// The cast holds because create makes a TTrunEggGame for both numbers.
		row.leave = [](TBaseSport &g) { static_cast<TTrunEggGame &>(g).Exit(0); };
		row.startLayout
		    = SportFixedLayout(SportCentredLayout(game == 6 ? "TrunEgg_Exp_Form" : "TrunEgg2_Exp_Form", 26));
		// The price and the number of prizes printed on the machine; each machine has its
		// own half-price event.
		const std::uint8_t half = kHalfPriceMiniGames | (game == 6 ? kHalfPriceEggMachine : kHalfPriceNewEggMachine);
		// The half price applies if any bit of the mask is set, the same two flags that Draw tests
		// for its half-price picture.
		row.startTexts = SportFixedTexts({ { .Full = "20",
		                                       .Half = "10",
		                                       .HalfWhen = half,
		                                       .X = 295,
		                                       .Y = 87,
		                                       .WindowRelative = true,
		                                       .Colour = kSportWhite,
		                                       .Colour2 = kSportBlue,
		                                       .Style = 2 },
		    { .Full = "12",
		        .X = 206,
		        .Y = 320,
		        .WindowRelative = true,
		        .BoxWidth = 16,
		        .Colour = kSportWhite,
		        .Colour2 = kSportBlue,
		        .Style = 2 } });
		row.exitButton = SportExitButton { "MiniGame_Exit_Btn", 700, 500 };
		// The exit button shares the leave's path, so both name a pending prize before the result
		// is sent.
		row.exit = row.leave;
		row.update = SportCall(&TPrizeMachine::Update);
		row.draw = SportCall(&TTrunEggGame::Draw);
		row.drawOver = SportCall(&TTrunEggGame::DrawOver);
		row.describe = [](const TBaseSport &g) {
			const auto &e = static_cast<const TTrunEggGame &>(g);
			return "started " + std::to_string(e.Started) + " pay " + std::to_string(e.PayMode) + " turning "
			    + std::to_string(e.Turning) + " dropping " + std::to_string(e.Dropping) + " prize "
			    + std::to_string(e.PrizeItem) + " announced " + std::to_string(e.Announced);
		};
		games.Register(game, std::move(row));
	}
}

} // namespace orvel
