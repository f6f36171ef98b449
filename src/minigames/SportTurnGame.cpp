// The prize wheel and its display.
#include "minigames/SportTurnGame.h"

#include <algorithm>
#include <string>
#include <utility>

#include "items/windows/Hobra_EquipImage.h"
#include "minigames/MachineHost.h"
#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Runs the prize wheel as a small state machine in BoardState: 0 shows placeholders, 1 is a loaded
// board at rest, 2 is the light running. Clicks check funds and send requests; the board, the
// acceptance of a play and the stop cell come back through the Receive methods. Paint both draws
// and moves the game on, since it steps the light, the blink and the celebration. The callbacks
// registered at the end forward the manager's events to the one shared window, testing first that
// it exists.
TTurnGameForm *TurnGameForm = nullptr;

namespace {

constexpr std::uint8_t kWheelGame = 30;
constexpr std::string_view kWheelWindow = "TurnGameForm";
constexpr std::string_view kWheelStart = "Fivra_GameStartForm";
constexpr std::string_view kWheelExplain = "Fivra_GameExplain";
constexpr std::string_view kWheelUse = "Left-click to use", kWheelCancel = "Left-click to cancel";
constexpr std::int32_t kWheelCelebrationLight = 1; // effect slots 1..3

struct WheelPrizeRow {
	std::uint16_t item;
	std::uint8_t count;
};
// TurnPrizeOf turns a server code into a row of these tables, so the order of rows matters: moving
// or inserting one changes the prize shown for a code.
constexpr WheelPrizeRow kWheelGroupA[11] = { { 25180, 1 }, { 25130, 1 }, { 25124, 1 }, { 25120, 1 }, { 25121, 1 },
	{ 22137, 1 }, { 15041, 1 }, { 11061, 1 }, { 25056, 1 }, { 25057, 1 }, { 24129, 1 } };
constexpr WheelPrizeRow kWheelGroupB[5] = { { 25059, 1 }, { 25060, 1 }, { 25061, 1 }, { 34123, 1 }, { 25227, 1 } };
constexpr WheelPrizeRow kWheelGroupC[10] = { { 34241, 1 }, { 34332, 1 }, { 34353, 1 }, { 34226, 3 }, { 34214, 1 },
	{ 34114, 1 }, { 34137, 1 }, { 34122, 1 }, { 35004, 1 }, { 35006, 1 } };
constexpr WheelPrizeRow kWheelGroupD[20] = { { 34354, 1 }, { 34285, 1 }, { 34203, 1 }, { 34113, 1 }, { 33029, 2 },
	{ 34329, 1 }, { 34327, 1 }, { 34331, 1 }, { 34351, 1 }, { 34350, 1 }, { 34220, 4 }, { 30276, 2 }, { 35002, 1 },
	{ 35007, 1 }, { 35012, 1 }, { 35013, 1 }, { 34220, 2 }, { 34112, 1 }, { 34111, 2 }, { 34270, 2 } };

// The comparison is inclusive, so an interval of 0 passes as soon as it is tested; StepLight
// relies on that to step once a frame at full speed.
bool WheelElapsed(const SportHost &host, double since, std::int32_t ms) { return host.Now() - since >= ms; }

// The link the manager's row holds while game 30 runs.
class TTurnGameLink : public TBaseSport { };

TTurnGameForm *Wheel() { return TurnGameForm; }

// The handler looks the window up again at click time and does nothing if there is none, instead
// of keeping a pointer to it.
TJarvo_FixedButton *WheelButton(
    TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y, void (TTurnGameForm::*click)())
{
	auto *b = new TJarvo_FixedButton(parent);
	b->Setup(picture, x, y, 123, 33, true, 0, 0, 123, 33);
	b->OnMouseUp = [click] {
		if (TTurnGameForm *w = Wheel()) (w->*click)();
	};
	return b;
}

} // namespace

// Each group has its own block of codes, whose first code maps to row 0. Code 48 gives group 2,
// row 48 - 46 = 2, item 25061 once; code 152 gives group 0, row 16, item 34220 twice. A code
// between the blocks returns the default with Group -1, which LoadBoard tests for.
TurnPrize TurnPrizeOf(std::uint8_t code)
{
	if (code >= 1 && code <= 11) return { 1, kWheelGroupA[code - 1].item, kWheelGroupA[code - 1].count };
	if (code >= 46 && code <= 50) return { 2, kWheelGroupB[code - 46].item, kWheelGroupB[code - 46].count };
	if (code >= 91 && code <= 100) return { 3, kWheelGroupC[code - 91].item, kWheelGroupC[code - 91].count };
	if (code >= 136 && code <= 155) return { 0, kWheelGroupD[code - 136].item, kWheelGroupD[code - 136].count };
	return {};
}

void TFrameEffect::Start(std::int32_t pic, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
	Pic = pic;
	X1 = x1;
	Y1 = y1;
	X2 = x2;
	Y2 = y2;
	W = x2 - x1;
	H = y2 - y1;
	Restart = Pos1 = Pos2 = 0;
	SegLen = 30;
	Thick = 4;
	Active = true;
}

// Four strips chase clockwise: the top one runs right, the right one down, the bottom one left and
// the left one up. Positions grow by one per call, so the speed follows the frame rate.
void TFrameEffect::Draw()
{
	SportHost *host = SportHostOf();
	if (!Active) return;
	++Pos1;
	++Pos2;
	// The strip's visible length: growing in from its start, shrinking out past the end.
	const auto length = [this](std::int32_t pos, std::int32_t edge) {
		// On an edge of 48 with SegLen 30, position 10 shows 10 pixels, 40 shows 30, 60 shows 48 +
		// 30 - 60 = 18, and 78 shows none.
		return std::max(0, std::min({ pos, SegLen, edge + SegLen - pos }));
	};
	const std::int32_t h = length(Pos1, W), v = length(Pos2, H);
	if (h > 0) {
		// The tail waits at X1 until the whole segment is in. At position 60 it stands at X1 + 30,
		// so on a 48 wide frame the 18 visible pixels end exactly at X2.
		const std::int32_t left = std::max(X1, X1 + Pos1 - SegLen);
		host->DrawPicRect(Pic, left, Y1, { 3, 0, 3 + h, Thick }, true);
		host->DrawPicRect(Pic, std::max(X1, X2 - Pos1), Y2 - Thick, { 3, 0, 3 + h, Thick }, true);
	}
	if (v > 0) {
		host->DrawPicRect(Pic, X2 - Thick, std::max(Y1, Y1 + Pos2 - SegLen), { 0, 3, Thick, 3 + v }, true);
		host->DrawPicRect(Pic, X1, std::max(Y1, Y2 - Pos2), { 0, 3, Thick, 3 + v }, true);
	}
	// Pos1 is wrapped first so that Pos2 copies the restarted value, and on a square frame all
	// strips begin again together. If the height is the smaller side, Pos2 follows Pos1 past its
	// end, hidden, until the width's lap is done.
	if (Pos1 >= W + SegLen) Pos1 = Restart;
	if (Pos2 >= H + SegLen) Pos2 = Pos1;
}

TTurnGameForm::TTurnGameForm()
{
	ClassText = "TTurnGameForm";
	Visible = false;
	Movable = false;
	Setup("", 0, 0, 0, 0); // no size: only its buttons take the pointer
	SportHost *host = SportHostOf();
	FormPic = SportFindArchivePic(*host, "Form_TurnGame");
	// The origin centres the form picture on an 800 by 600 screen. It must be known before the
	// buttons, cells and icons that are placed from it.
	OriginX = (800 - host->PicWidth(FormPic)) / 2;
	OriginY = (600 - host->PicHeight(FormPic)) / 2;
	const std::int32_t top = OriginY + 435;
	FreshButton = WheelButton(this, "Btn_TGFresh", OriginX + 33, top, &TTurnGameForm::FreshClick);
	DoubleButton = WheelButton(this, "Btn_TGDouble", OriginX + 166, top, &TTurnGameForm::DoubleClick);
	StartButton = WheelButton(this, "Btn_TGStart", OriginX + 299, top, &TTurnGameForm::StartClick);
	RefillButton = WheelButton(this, "Btn_TGReFill_1", OriginX + 432, top, nullptr);
	// The handler from WheelButton would call through a null member pointer, so it has to be
	// removed.
	RefillButton->OnMouseUp = nullptr;
	RefillButton->Visible = false;
	const auto thirds = [host](std::string_view picture, std::int32_t &w, std::int32_t &h) {
		const std::int32_t pic = SportFindArchivePic(*host, picture);
		w = host->PicWidth(pic);
		h = host->PicHeight(pic) / 3;
	};
	std::int32_t w = 0, h = 0;
	thirds("Poke_Exit_Btn", w, h);
	ExitButton = new TJarvo_FixedButton(this);
	ExitButton->Setup("Poke_Exit_Btn", OriginX + 572, OriginY + 445, w, h, true, 0, 0, w, h);
	ExitButton->ReleaseSound = true;
	// The block test sits here and not in ExitClick, because the manager's leave and exit
	// callbacks also call ExitClick and must get through while this button is hidden.
	ExitButton->OnMouseUp = [] {
		if (TTurnGameForm *wheel = Wheel(); wheel != nullptr && !wheel->ButtonsBlocked(wheel->ExitButton))
			wheel->ExitClick();
	};
	thirds("CoinBtn", w, h);
	TokenButton = new TJarvo_FixedButton(this);
	TokenButton->Setup("CoinBtn", 743, 35, w, h, true, 0, 0, w, h);
	TokenButton->OnMouseUp = [] {
		if (TTurnGameForm *wheel = Wheel()) wheel->CoinClick();
	};
	TokenButton->FocusCandidate = false;
	TokenButton->Visible = false;
	TokenButton->SetHint(kWheelUse);
	// Cells run clockwise from the top left corner, 54 pixels apart: 1 to 6 along the top, 7 to 11
	// down the right, 12 to 16 back along the bottom, 17 to 20 up the left. Cell 20 lands at y 290
	// - 54 * 3 = 128, one step below cell 1, which closes the track.
	for (int i = 1; i <= 20; ++i) {
		TTurnGameCell &c = Cells[static_cast<std::size_t>(i)];
		if (i <= 6) {
			c.X = 65 + 54 * (i - 1);
			c.Y = 74;
		} else if (i <= 11) {
			c.X = 335;
			c.Y = 128 + 54 * (i - 7);
		} else if (i <= 16) {
			c.X = 281 - 54 * (i - 12);
			c.Y = 344;
		} else {
			c.X = 65;
			c.Y = 290 - 54 * (i - 17);
		}
		c.X += OriginX;
		c.Y += OriginY;
	}
	FreshGreyPic = SportFindArchivePic(*host, "Icon_TGFresh_G");
	DoubleGreyPic = SportFindArchivePic(*host, "Icon_TGDouble_G");
	StartGreyPic = SportFindArchivePic(*host, "Icon_TGStart_G");
	FramePics = { SportFindArchivePic(*host, "Icon_TGPrize_A"), SportFindArchivePic(*host, "Icon_TGPrize_B"),
		SportFindArchivePic(*host, "Icon_TGPrize_C") };
	LightPic = SportFindArchivePic(*host, "Icon_TGGetPrize");
	DoublePic = SportFindArchivePic(*host, "Icon_X2");
	PlaceholderPic = SportFindArchivePic(*host, "Icon_UnKnow");
	CoinBgPic = SportFindArchivePic(*host, "CoinBG");
	CoinAskPic = SportFindArchivePic(*host, "CoinAsk");
	CoinUsePic = SportFindArchivePic(*host, "CoinUse");
	HalfPricePic = SportFindArchivePic(*host, "TurnGamePoint5");
	for (std::size_t k = 1; k <= 6; ++k) {
		auto *icon = new THobra_EquipImage(this);
		// MouseMoveAt tests these same rectangles with its own numbers, so a new position or size
		// belongs in both places.
		icon->Setup("", OriginX + 590, OriginY + 91 + 46 * static_cast<std::int32_t>(k - 1), 32, 32);
		icon->SetFontColor(0);
		icon->DragEnabled = 0; // a prize on show, not an item of the player's
		icon->ClassText = "TurnGamePrize";
		SlotIcons[k] = icon;
	}
}

// Visible doubles as the enabled state: ButtonsBlocked refuses a hidden button, and Paint draws
// the grey picture in its place.
void TTurnGameForm::ShowPlayButtons(bool visible)
{
	for (TJarvo_FixedButton *b : { FreshButton, DoubleButton, StartButton })
		b->Visible = visible;
}

// Empties the board but keeps the cells' X and Y, which are set in the constructor. LightPos,
// BoardState and the pay mode are left to the caller, so after a refresh the light stays where it
// was.
void TTurnGameForm::ResetBoard()
{
	SportHost *host = SportHostOf();
	const double now = host->Now();
	PrizeSlots = {};
	FrameEffects = {};
	for (std::size_t k = 1; k <= 6; ++k) {
		THobra_EquipImage &icon = *SlotIcons[k];
		icon.ItemId = 0;
		icon.PicIndex = -1;
		icon.Count = 0;
		icon.SetHint("");
	}
	for (TTurnGameCell &c : Cells) {
		c.Pic = -1;
		c.Count = 0;
		c.ItemId = 0;
		c.Name.clear();
	}
	StepTime = BlinkTime = CelebrationTime = now;
	StepCount = 0;
	StepInterval = 500;
	BlinkInterval = 300;
	Celebrating = 0;
	CelebrationDelay = 0;
	CelebrationMask = 0;
	WonSlot = HighlightRow = 0;
}

// Shows the placeholder board without starting anything. It uses SetVisible rather than Show,
// because Show also sends the opening requests.
void TTurnGameForm::Prepare()
{
	ResetBoard();
	for (TTurnGameCell &c : Cells)
		c.Pic = PlaceholderPic;
	BoardState = 0;
	ShowPlayButtons(false);
	ExitButton->Visible = false;
	SetVisible(true);
}

void TTurnGameForm::Show()
{
	TJarvo_FixedForm::Show();
	SportHost *host = SportHostOf();
	LightPos = static_cast<std::uint8_t>(host->Random(20) + 1);
	ResetBoard();
	for (TTurnGameCell &c : Cells)
		c.Pic = PlaceholderPic;
	BoardState = PayMode = WheelOpen = BigPrize = StepsLeft = 0;
	ShowPlayButtons(true);
	ExitButton->Visible = true;
	FreshPending = Doubled = 0;
	HighlightRow = 0;
	RowCycle = 1;
	host->Send(34, 1, 0);
	MachineHostOf()->PrepareRefill();
	OpenRequested = 0;
	OpenWheel();
}

void TTurnGameForm::Hide()
{
	TokenMode = 0;
	TokenButton->Visible = false;
	TJarvo_FixedForm::Hide();
}

// Puts PayMode back to points, so a caller that wants a token play must set its mode after this
// call.
void TTurnGameForm::OpenWheel()
{
	SportHost *host = SportHostOf();
	PayMode = 1;
	host->After(100, [] {
		SportHostOf()->PlayMusic(kSportMusic);
	});
	WheelOpen = 1;
	host->Send(57, 14, 3);
	OpenRequested = 1;
}

void TTurnGameForm::ReopenWheel()
{
	OpenRequested = 1;
	OpenWheel();
}

void TTurnGameForm::LoadBoard(std::span<const std::uint8_t> codes)
{
	MachineHost *m = MachineHostOf();
	// A short message is dropped before ResetBoard, so the board on screen stays as it was.
	if (codes.size() < 20) return;
	ResetBoard();
	// Panel slots are dealt by group in cell order: 1 for group 1, 2 and 3 for group 2, 4 to 6 for
	// group 3, none for group 0. If cells 5, 9 and 14 hold group 2 prizes, the first two take
	// slots 2 and 3 and cell 14 gets none.
	std::size_t nextB = 2, nextC = 4;
	for (std::size_t i = 1; i <= 20; ++i) {
		const TurnPrize prize = TurnPrizeOf(codes[i - 1]);
		if (prize.Group < 0) return; // the board stays not ready
		TTurnGameCell &c = Cells[i];
		c.ItemId = prize.ItemId;
		c.Count = prize.Count;
		c.Pic = m->ItemPic(prize.ItemId);
		c.Name = m->ItemName(prize.ItemId);
		std::size_t slot = 0;
		if (prize.Group == 1) slot = 1;
		if (prize.Group == 2 && nextB <= 3) slot = nextB++;
		if (prize.Group == 3 && nextC <= 6) slot = nextC++;
		// A board with more panel prizes than slots keeps the extra ones as plain cells.
		if (slot == 0) continue;
		TTurnGameCell &s = PrizeSlots[slot];
		s.Index = static_cast<std::uint8_t>(i);
		s.ItemId = prize.ItemId;
		// The panel's copy is cut, while the cell keeps the full name for the hover box and for
		// WonText.
		s.Name = MachineCut(c.Name, 19);
		s.Pic = c.Pic;
		s.Count = prize.Count;
		SetPrizeIcon(prize.ItemId, slot, prize.Count);
		SportHost *host = SportHostOf();
		const std::int32_t pic = FramePics[static_cast<std::size_t>(prize.Group - 1)];
		const std::int32_t w = host->PicWidth(pic),
		                   h = host->PicHeight(pic);
		FrameEffects[slot].Start(pic, c.X - 4, c.Y - 4, c.X - 4 + w, c.Y - 4 + h);
	}
	// Set last, because state 1 lets ReceiveSpin start a run, which reads the names and slots
	// filled above.
	BoardState = 1;
	HighlightRow = 0;
}

// Relies on ResetBoard having emptied the icon: for an unknown item just the count is written, and
// the icon stays without item or picture.
void TTurnGameForm::SetPrizeIcon(std::uint16_t item, std::size_t slot, std::uint8_t count)
{
	MachineHost *m = MachineHostOf();
	THobra_EquipImage &icon = *SlotIcons[slot];
	if (m->ItemKnown(item)) {
		icon.HolderIndex = 36;
		icon.ItemId = item;
		icon.PicIndex = m->ItemPic(item);
		icon.ClassText = m->ItemName(item);
		icon.Damage = icon.ForgeLevel = icon.PlusLevel = 0;
		icon.ExpireTime = 0;
		icon.SocketItemId = icon.ModelItemId = icon.ContentItemId = 0;
	}
	icon.Count = count;
}

// Either flag halves the price, and both together halve it just once. A doubled play at half price
// costs 5 * 2 = 10 points.
std::int32_t TTurnGameForm::Price() const
{
	const SportHost *host = SportHostOf();
	const bool half = (host->HalfPriceFlags() & (kHalfPriceMiniGames | kHalfPriceWheel)) != 0;
	return (half ? 5 : 10) * (Doubled != 0 ? 2 : 1);
}

// Tests the balance for a points play alone and shows the notice itself; a token play passes
// unchecked. Price reads Doubled, so that must be set before the call.
bool TTurnGameForm::CanPay()
{
	if (PayMode != 1 || TokenMode != 0) return true;
	const MachineHost *m = MachineHostOf();
	if (m->PointBalance() >= Price()) return true;
	SportHostOf()->Notice("Insufficient points!", 1300);
	return false;
}

bool TTurnGameForm::HasTokens(bool doubled) const
{
	const MachineHost *m = MachineHostOf();
	return MachineUsableTokens(*m) >= (doubled ? 20 : 10);
}

bool TTurnGameForm::ButtonsBlocked(const TJarvo_FixedButton *button) const
{
	const MachineHost *m = MachineHostOf();
	return (m->RefillVisible()) || SportGameNo() == 0 || !button->Visible;
}

void TTurnGameForm::FreshClick()
{
	SportHost *host = SportHostOf();
	if (ButtonsBlocked(FreshButton)) return;
	if (WheelOpen == 0) ReopenWheel();
	FreshPending = 1;
	host->Send(57, 14, 1);
}

void TTurnGameForm::StartClick()
{
	SportHost *host = SportHostOf();
	if (ButtonsBlocked(StartButton)) return;
	if (WheelOpen == 0) ReopenWheel();
	// Set after ReopenWheel, which resets PayMode to 1; in the other order ReceiveRefusal would
	// report a refused token play as missing points.
	PayMode = TokenMode != 0 ? 2 : 1;
	if (!CanPay()) return;
	host->Send(71, kWheelGame, 0);
}

void TTurnGameForm::DoubleClick()
{
	SportHost *host = SportHostOf();
	const MachineHost *m = MachineHostOf();
	if (ButtonsBlocked(DoubleButton)) return;
	if (TokenMode != 0 && !HasTokens(true)) {
		MachineHostOf()->NoticeNow("Not enough token", 1300);
		return;
	}
	if (WheelOpen == 0) ReopenWheel();
	if (OpenRequested != 1) return;
	// CanPay passes without looking at the balance unless PayMode is 1, so the doubled price is
	// tested here whatever PayMode holds.
	if (TokenMode == 0) {
		const SportHost &h = *host;
		const bool half = (h.HalfPriceFlags() & (kHalfPriceMiniGames | kHalfPriceWheel)) != 0;
		if (m->PointBalance() < 2 * (half ? 5 : 10)) return host->Notice("Insufficient points!", 1300);
	}
	// Set before CanPay so that Price counts the doubling, and taken back if the check fails. On
	// success the button is hidden, which blocks a second request; value 0 in operation 2 of
	// ReceiveWheel shows it again.
	Doubled = 1;
	if (CanPay()) {
		DoubleButton->Visible = false;
		host->Send(57, 14, 2);
	} else {
		Doubled = 0;
	}
}

// Switching tokens off has no condition, while switching them on needs the 10 tokens of a plain
// play.
void TTurnGameForm::CoinClick()
{
	if (ButtonsBlocked(TokenButton)) return;
	if (TokenMode != 0) {
		TokenMode = 0;
		return;
	}
	if (!HasTokens(false)) return;
	TokenButton->SetHint(kWheelCancel);
	TokenMode = 1;
}

std::string TTurnGameForm::WonText() const
{
	const MachineHost *m = MachineHostOf();
	const bool extra = m->ExtraStoreFlag();
	return std::string(extra ? "Added to Extra " : "You won ") + std::to_string(WonCount) + " pcs [" + WonName + "]";
}

void TTurnGameForm::ExitClick()
{
	SportHost *host = SportHostOf();
	// On leaving during a run the prize is already known, so it is announced now. State 1 then
	// stops StepLight, and EndRun cannot announce it a second time.
	if (BoardState == 2) {
		host->Notice(WonText(), 1300);
		host->PlaySound(PrizeSound);
		BoardState = 1;
		MachineHostOf()->ReportAnnounceItemUsed();
	}
	// Every leave sends the result, but none after the server's end has come.
	host->After(100, [game = SportGameNo()] {
		if (SportGameNo() != game) return;
		SportHost *h = SportHostOf();
		h->StopMusic();
		if (SportManage != nullptr) SportManage->SendResult(0);
		h->HideWindow(kWheelStart);
		h->HideWindow(kWheelExplain);
	});
}

void TTurnGameForm::ReceiveWheel(std::span<const std::uint8_t> body)
{
	SportHost *host = SportHostOf();
	MachineHost *m = MachineHostOf();
	if (body.empty()) return;
	const std::uint8_t op = body[0];
	// A missing byte reads as 0, which means a refusal in operations 2 and 4, so those two check
	// the length first. Operation 3 acts on 1 alone and needs no check.
	const std::uint8_t value = body.size() > 1 ? body[1] : 0;
	switch (op) {
	case 1:
		LoadBoard(body.subspan(1));
		return;
	case 2:
		if (body.size() < 2) return;
		if (value == 0) {
			DoubleButton->Visible = true;
			host->Notice("No space for 2x reward", 1300);
			Doubled = 0;
		} else if (value == 1) {
			Doubled = 1;
		}
		return;
	case 3:
		if (value == 1) host->Notice("Server is busy", 1500);
		return;
	case 4:
		if (body.size() < 2) return;
		if (value == 0) {
			ShowPlayButtons(true);
			host->Notice("Not enough space", 1300);
		} else if (value == 1) {
			ShowPlayButtons(false);
			// Cleared when a play is accepted, so that a flag left from an earlier prize does not
			// change the wording of WonText for this one.
			m->ClearExtraStoreFlag();
		}
		return;
	default:
		return;
	}
}

void TTurnGameForm::ReceiveRefusal()
{
	MachineHost *m = MachineHostOf();
	// The message depends on PayMode, so it must be chosen before the reset below. With WheelOpen
	// at 0, the next play click opens the wheel again.
	m->NoticeNow(PayMode == 1 ? "Insufficient points!" : "Not enough token", 1300);
	ShowPlayButtons(true);
	WheelOpen = PayMode = FreshPending = Doubled = 0;
	BoardState = 1;
}

// The count must equal stop - from modulo 20, or the light would end on another cell; adding 60
// and shifting by 20 both keep that. From 18 to 3: 3 - 18 + 60 = 45 is under 50 and becomes 65,
// and 18 + 65 = 83 is cell 3 after four laps. From 1 to 15: 74 becomes 54. For cells 1 to 20 the
// result lies in 50 to 70.
std::uint8_t TTurnGameForm::RunSteps(std::uint8_t from, std::uint8_t stop)
{
	int steps = stop - from + 60;
	if (steps > 70) steps -= 20;
	if (steps < 50) steps += 20;
	return static_cast<std::uint8_t>(steps);
}

// The prize is settled here and the run just shows it. The name comes from the stop cell, but the
// count comes from the message and not from the cell.
void TTurnGameForm::ReceiveSpin(std::uint8_t stop, std::uint8_t count)
{
	// A stop cell off the track ends the play unnamed, back to the idle board.
	if (stop < 1 || stop > 20 || BoardState == 0) {
		ShowPlayButtons(true);
		WheelOpen = PayMode = FreshPending = Doubled = 0;
		if (BoardState != 0) BoardState = 1;
		return;
	}
	StepInterval = 500;
	BlinkInterval = 300;
	StepCount = 0;
	StepsLeft = RunSteps(LightPos, stop);
	BoardState = 2;
	const TTurnGameCell &cell = Cells[stop];
	WonName = cell.Name;
	WonCount = count;
	PayMode = BigPrize = HighlightRow = 0;
	PrizeSound = "sound\\wav0152.wav";
	// A stop counts as big when its item id matches a panel slot, whichever cell filled that slot.
	// The search ends at the first match, so the lights are started once and WonSlot names a
	// single row.
	for (std::uint8_t k = 1; k <= 6; ++k) {
		if (PrizeSlots[k].ItemId == 0 || PrizeSlots[k].ItemId != cell.ItemId) continue;
		BigPrize = 1;
		PrizeSound = "sound\\wav0150.wav";
		for (int light = 0; light < 3; ++light)
			SportHostOf()->StartLight(kWheelCelebrationLight + light, "S10021", 10, 1, 100);
		CelebrationDelay = 0;
		WonSlot = k;
		break;
	}
}

void TTurnGameForm::EndRun()
{
	SportHost *host = SportHostOf();
	BoardState = 1;
	ShowPlayButtons(true);
	FreshPending = WheelOpen = Doubled = 0;
	host->Notice(WonText(), 1300);
	host->PlaySound(PrizeSound);
	MachineHostOf()->ReportAnnounceItemUsed();
	HighlightRow = 0;
	if (!HasTokens(false)) TokenButton->Visible = false;
	if (BigPrize != 0) {
		Celebrating = 1;
		BigPrize = 0;
		// Paint blinks this row while the board is at rest; the next board or run clears it.
		HighlightRow = WonSlot;
	}
}

void TTurnGameForm::StepLight()
{
	SportHost *host = SportHostOf();
	if (BoardState != 2 || !WheelElapsed(*host, StepTime, StepInterval)) return;
	host->PlaySound("sound\\wav1603.wav");
	StepTime = host->Now();
	HighlightRow = static_cast<std::uint8_t>(HighlightRow % 6 + 1);
	// Five steps bring the interval from 500 down to 0, and the light then moves one cell a frame.
	// The steps made with 5 to 1 left add 100 each, so the waits before the last four are 100,
	// 200, 300 and 400. RunSteps gives at least 50 steps, so the two phases cannot overlap.
	if (StepCount <= 4) {
		StepInterval = std::max(0, StepInterval - 100);
		++StepCount;
	} else if (StepsLeft >= 1 && StepsLeft <= 5) {
		StepInterval += 100;
	}
	LightPos = static_cast<std::uint8_t>(LightPos % 20 + 1);
	RowCycle = static_cast<std::uint8_t>(RowCycle % 6 + 1);
	// The light moves before the countdown, so it already stands on the stop cell when EndRun is
	// called.
	if (StepsLeft > 0) --StepsLeft;
	if (StepsLeft == 0) EndRun();
}

void TTurnGameForm::Celebrate()
{
	SportHost *host = SportHostOf();
	if (Celebrating == 0) return;
	// The mask goes 1, 3, 7, adding one light each time. ReceiveSpin set the delay to 0, so the
	// first light comes at once, the second 200 ms later and the third 400 ms after that.
	if (CelebrationMask != 7 && WheelElapsed(*host, CelebrationTime, CelebrationDelay)) {
		CelebrationTime = host->Now();
		CelebrationDelay += 200;
		CelebrationMask = static_cast<std::uint8_t>(CelebrationMask << 1 | 1);
	}
	constexpr std::int32_t places[3][2] = { { 200, 300 }, { 400, 150 }, { 600, 450 } };
	for (int light = 0; light < 3; ++light) {
		if ((CelebrationMask & 1 << light) == 0) continue;
		host->DrawLight(kWheelCelebrationLight + light, "S10021", 10, 1, 100, places[light][0], places[light][1]);
		host->PlaySound("Sound\\SEB0051.wav");
	}
	if (host->LightFinished(kWheelCelebrationLight) && host->LightFinished(kWheelCelebrationLight + 1)
	    && host->LightFinished(kWheelCelebrationLight + 2)) {
		CelebrationMask = 0;
		Celebrating = 0;
	}
}

void TTurnGameForm::Paint()
{
	SportHost *host = SportHostOf();
	if (!Visible) return;
	host->DrawPic(FormPic, OriginX, OriginY);
	for (std::size_t i = 1; i <= 20; ++i) {
		const TTurnGameCell &c = Cells[i];
		host->DrawPic(c.Pic, BoardState != 0 ? c.X + 4 : c.X, BoardState != 0 ? c.Y + 4 : c.Y);
	}
	TokenButton->SetHint(TokenMode != 0 ? kWheelCancel : kWheelUse);
	const bool startShown = host->WindowVisible(kWheelStart);
	// At rest, falling below 10 tokens hides the toggle and switches token mode off. The test is
	// skipped during a run, so a drop in tokens does not change the display of the play in
	// progress.
	if (BoardState != 2 && !startShown) {
		TokenButton->Visible = HasTokens(false);
		if (!TokenButton->Visible) TokenMode = 0;
	}
	if (!startShown) {
		if (TokenMode != 0)
			host->DrawPic(CoinUsePic, 722, 99);
		else if (BoardState == 2)
			TokenButton->Visible = false;
		else if (HasTokens(false))
			host->DrawPic(CoinAskPic, 730, 99);
	}
	if (TokenMode != 0) host->DrawPic(CoinBgPic, 741, 34);
	if ((host->HalfPriceFlags() & (kHalfPriceMiniGames | kHalfPriceWheel)) != 0) host->DrawPic(HalfPricePic, 630, 461);
	// A board in state 0 is finished here; the grey buttons, frames and light belong to a loaded
	// one.
	if (BoardState == 0) return;
	const std::pair<TJarvo_FixedButton *, std::int32_t> greys[]
	    = { { FreshButton, FreshGreyPic }, { DoubleButton, DoubleGreyPic }, { StartButton, StartGreyPic } };
	for (const auto &[button, pic] : greys)
		if (!button->Visible) host->DrawPic(pic, button->Left, button->Top);
	if (HighlightRow >= 1 && HighlightRow <= 6 && BoardState == 1 && BlinkPhase == 0) {
		// Source and target are the same patch of the form picture, so the highlight lies exactly
		// over its row. Row 3 gives dy = 87 + 46 * 2 = 179 and covers 179 to 219.
		const std::int32_t dy = 87 + 46 * (HighlightRow - 1);
		host->DrawPicPartAdd(FormPic, OriginX + 428, OriginY + dy, { 428, dy, 634, dy + 40 }, 15);
	}
	for (TFrameEffect &effect : FrameEffects)
		effect.Draw();
	// A running light is drawn in every frame, the one whose step ends the run included.
	const bool running = BoardState == 2;
	StepLight();
	const TTurnGameCell &lit = Cells[std::clamp<std::size_t>(LightPos, 1, 20)];
	// The 56 pixel light surrounds the 40 pixel cell evenly, 8 + 40 + 8. At rest it blinks, while
	// in a run it is drawn in both phases.
	if (running || BlinkPhase == 0) host->DrawPicRect(LightPic, lit.X - 8, lit.Y - 8, { 0, 0, 56, 56 }, true);
	if (WheelElapsed(*host, BlinkTime, BlinkInterval)) {
		BlinkTime = host->Now();
		BlinkPhase ^= 1;
	}
	if (Doubled != 0 && BlinkPhase == 0) host->DrawPic(DoublePic, 187, 293);
	Celebrate();
}

void TTurnGameForm::DrawTexts()
{
	MachineHost *m = MachineHostOf();
	if (!Visible || (BoardState != 1 && BoardState != 2)) return;
	for (std::size_t k = 1; k <= 6; ++k)
		m->DrawText(
		    OriginX + 440, OriginY + 100 + 46 * static_cast<std::int32_t>(k - 1), PrizeSlots[k].Name, 15, 160, 0, 0, 0);
	m->DrawText(OriginX + 510, OriginY + 385, std::to_string(m->PointBalance()), 15, 160, 0, 0, 0);
	for (std::size_t i = 1; i <= 20; ++i)
		m->DrawText(Cells[i].X, Cells[i].Y + 27, std::to_string(Cells[i].Count), 15, 16, 0, 0, 0);
	if (HoverCell >= 1 && HoverCell <= 20) {
		const TTurnGameCell &c = Cells[HoverCell];
		// The box is 8 pixels wide per byte of the name plus 20: a name of 10 bytes gives 100.
		m->DrawHoverBox(c.X + 40, c.Y, 8 * static_cast<std::int32_t>(c.Name.size()) + 20, 25, c.Name);
	}
	if (HoverSlot >= 1 && HoverSlot <= 6) m->ShowItemInfo(PrizeSlots[HoverSlot].ItemId);
}

void TTurnGameForm::MouseMoveAt(std::int32_t x, std::int32_t y)
{
	// An empty name in cell 1 is taken to mean that no board is loaded.
	if (Cells[1].Name.empty()) return;
	HoverCell = HoverSlot = 0;
	// Cells are 40 pixels wide and 54 apart, and panel icons 32 high and 46 apart, so at most one
	// of each can match.
	for (std::uint8_t i = 1; i <= 20; ++i) {
		const TTurnGameCell &c = Cells[i];
		if (x >= c.X && x <= c.X + 40 && y >= c.Y && y <= c.Y + 40) HoverCell = i;
	}
	for (std::uint8_t k = 1; k <= 6; ++k) {
		const std::int32_t left = OriginX + 590, top = OriginY + 91 + 46 * (k - 1);
		if (x >= left && x <= left + 32 && y >= top && y <= top + 32) HoverSlot = k;
	}
}

void RegisterTurnGame(SportRegistry &games)
{
	// The link object given to these callbacks is ignored; they go to the shared window and do
	// nothing while it is null, except that describe answers with a fixed text.
	SportRow row;
	row.create = [](const SportStart &) { return std::make_unique<TTurnGameLink>(); };
	row.setup = [](TBaseSport &, const SportStart &) {
		if (TTurnGameForm *w = Wheel()) w->Prepare();
	};
	row.stopsMusic = true;
	row.hiddenAtEnd = { std::string(kWheelWindow) };
	row.startButton = [](TBaseSport &) {
		if (TTurnGameForm *w = Wheel()) w->Show();
	};
	row.leave = [](TBaseSport &) {
		if (TTurnGameForm *w = Wheel()) w->ExitClick();
	};
	row.buttonsNeedWindow = std::string(kWheelWindow);
	row.startLayout = SportFixedLayout({ .Picture = "MiniGame_TG_Form",
	    .StartPicture = "Btn_Start_1",
	    .LeavePicture = "Btn_Leave_1",
	    .CrossPicture = "btn_close_s_3",
	    .CrossTop = 20,
	    .CrossWidth = 18,
	    .CrossHeight = 18 });
	// The amounts and flags repeat what Price computes for a plain play, so both places must
	// change together.
	row.startTexts = SportFixedTexts({ { .Full = "10",
	    .Half = "5",
	    .HalfWhen = kHalfPriceMiniGames | kHalfPriceWheel,
	    .X = 348,
	    .Y = 368,
	    .Colour = kSportRed } });
	// This copies the callback, so it has to come after leave is assigned.
	row.exit = row.leave;
	row.draw = [](TBaseSport &) {
		if (TTurnGameForm *w = Wheel()) w->Paint();
	};
	row.drawOver = [](TBaseSport &) {
		if (TTurnGameForm *w = Wheel()) w->DrawTexts();
	};
	row.mouseMove = [](TBaseSport &, std::uint8_t, std::int32_t x, std::int32_t y) {
		if (TTurnGameForm *w = Wheel()) w->MouseMoveAt(x, y);
	};
	row.describe = [](const TBaseSport &) {
		const TTurnGameForm *w = Wheel();
		if (w == nullptr) return std::string("no wheel");
		std::string cells;
		for (std::size_t i = 1; i <= 20; ++i)
			cells += (i > 1 ? "," : "") + std::to_string(w->Cells[i].ItemId);
		return "board " + std::to_string(w->BoardState) + " light " + std::to_string(w->LightPos) + " left "
		    + std::to_string(w->StepsLeft) + " pay " + std::to_string(w->PayMode) + " won " + w->WonName + " cells "
		    + cells;
	};
	games.Register(kWheelGame, std::move(row));
}

} // namespace orvel
