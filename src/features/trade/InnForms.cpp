// The inn rest windows.
#include "features/trade/InnForms.h"

#include "base/Installed.h"
#include "features/trade/InnSteps.h"
#include "features/trade/MoneyCommon.h"
#include "net/BodyReader.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_Base.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs a stay at the inn, from the offered price to waking up. RevOffer stores the price and puts
// the question through InnHost; a yes sends 31/1 if the gold suffices, a no leaves a farewell in
// the answer window. RevRestStart only marks the rest, and InnFrameStep, called once per frame,
// drives it through RestStep. The two windows reach each other through the globals below, which
// the first instance of each class claims and its destructor releases, so each use from outside
// tests for null first.
TINNAskForm *INNAskForm = nullptr;
TINNAnsForm *INNAnsForm = nullptr;

namespace {

base::Installed<InnHost> gInnHost { "InnHost" };
constexpr const char *kRestTune = "Sound\\wav0149.wav";

void InnFrame(TJarvo_Form &w, TJarvo_Memo *&memo, TJarvo_panel *&inner, std::int32_t &icon)
{
	w.Setup("form_module", (ScreenWidth - 228) / 2, (ScreenHeight - 154) / 2, 228, 154, true, 0, 0, 200, 180);
	w.SetBorder(64, 38, 44, 14);
	w.Visible = false;
	inner = MoneyPicture(&w, "panel10", 20, 42, 188, 68);
	memo = new TJarvo_Memo(inner);
	memo->SetBounds(4, 4, 180, 60);
	icon = UiPicIndex("icon_inn");
}

void OnlyLine(TJarvo_Memo &memo, std::string_view line)
{
	memo.Clear(false);
	memo.AddLine(line);
}

} // namespace

void SetInnHost(InnHost *host) { gInnHost.Set(host); }
InnHost *Inn() { return &gInnHost.Get(); }

// The padding only widens short numbers: 500 gives "Rest first   500Gold", while a price of six
// digits or more goes in whole.
std::string InnPriceText(std::int32_t price)
{
	std::string number = std::to_string(price);
	if (number.size() < 6) number.insert(0, 6 - number.size(), ' ');
	return "Rest first" + number + "Gold";
}

std::string InnOfferText(std::int32_t price) { return price == 0 ? "Free accommodati" : InnPriceText(price); }

// ---- The offer.

TINNAskForm::TINNAskForm()
{
	ClassText = "TINNAskForm";
	InnFrame(*this, TextMemo, InnerPanel, IconPicture);
	YesButton = MoneyButton(this, "btn_YES", 46, 115, 44, 25);
	YesButton->OnMouseUp = [this] { AskYesClick(); };
	NoButton = MoneyButton(this, "btn_NO", 140, 115, 44, 25);
	NoButton->OnMouseUp = [this] { AskNoClick(); };
	CloseSmallButton = MoneyButton(this, "Btn_Close_s_1", 205, 5, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { AskNoClick(); };
	if (INNAskForm == nullptr) INNAskForm = this;
}

TINNAskForm::~TINNAskForm()
{
	if (INNAskForm == this) INNAskForm = nullptr;
}

void TINNAskForm::RevOffer(net::BodyReader &body)
{
	Price = body.I32(2);
	InnHost *h = Inn();
	// Zero counts as an offer and is worded as free. Below zero only -1 has a text; a lower value
	// is stored and opens nothing.
	if (Price >= 0) return h->Ask(InnOfferText(Price) + ", Stay?", [this] { AskYesClick(); }, [this] { AskNoClick(); });
	if (Price == -1) h->Tell("Not need to rest", [this] { AskNoClick(); });
}

void TINNAskForm::AskYesClick()
{
	InnHost *h = Inn();
	// Wipes a leftover farewell. If the gold falls short, AskNoClick writes the farewell back and
	// no request is sent.
	if (INNAnsForm != nullptr) INNAnsForm->TextMemo->Clear(false);
	if (h->Gold() < Price) {
		h->Notice("Not enough gold", 2000);
		return AskNoClick();
	}
	h->Send(31, 1);
	Hide();
}

void TINNAskForm::AskNoClick()
{
	if (INNAnsForm != nullptr) OnlyLine(*INNAnsForm->TextMemo, "Thank you.");
	Inn()->HoldEvents();
	Hide();
}

void TINNAskForm::Show()
{
	TJarvo_Form::Show();
	OnlyLine(*TextMemo, InnPriceText(Price));
}

void TINNAskForm::Draw()
{
	TJarvo_panel::Draw();
	if (IconPicture >= 0) UiDrawPic(IconPicture, Left + 10, Top + 7);
}

// ---- The answers and the rest.

TINNAnsForm::TINNAnsForm()
{
	ClassText = "TINNAnsForm";
	InnFrame(*this, TextMemo, InnerPanel, IconPicture);
	OnlyLine(*TextMemo, "Thank you.");
	CloseButton = MoneyButton(this, "Btn_Close_1", (Width - 70) / 2, Height - 37, 70, 25);
	CloseButton->OnMouseUp = [this] { AnsCloseClick(); };
	CloseSmallButton = MoneyButton(this, "Btn_Close_s_1", 205, 5, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { AnsCloseClick(); };
	if (INNAnsForm == nullptr) INNAnsForm = this;
}

TINNAnsForm::~TINNAnsForm()
{
	if (INNAnsForm == this) INNAnsForm = nullptr;
}

void TINNAnsForm::RevResult(net::BodyReader &body)
{
	TextMemo->Clear(false);
	InnHost *h = Inn();
	switch (body.U8(2)) {
	case 0:
		TextMemo->AddLine("Come again!");
		return;
	case 1:
		TextMemo->AddLine("Not enough money!");
		Show();
		return;
	case 2:
		TextMemo->AddLine("No need to rest");
		h->HoldEvents();
		// The click may come much later, so the ask window is looked up then instead of being
		// captured now.
		h->Tell("Not need to rest", [] {
			if (INNAskForm != nullptr) INNAskForm->AskNoClick();
		});
		return;
	default:
		return;
	}
}

void TINNAnsForm::RevRestStart()
{
	// Nothing is started here; the next RestStep sees kStart and begins the fade, the clock and
	// the music change.
	RestState = kStart;
	Resting = 1;
	// The hold byte 6 itself is set by the connection's own hook on 31/10.
}

void TINNAnsForm::AnsCloseClick()
{
	Hide();
	Inn()->HoldEvents();
}

bool TINNAnsForm::ElapsedMs(std::uint32_t start, std::uint32_t ms) const
{
	const InnHost *h = Inn();
	// Unsigned subtraction stays right when the clock wraps: from start 0xFFFFFF00 to now 0x100 is
	// 512 ms.
	return h->NowMs() - start >= ms;
}

void TINNAnsForm::RunPendingMusic()
{
	InnHost *h = Inn();
	// Due once the clock has reached musicDue_ (a difference read as signed survives the wrap).
	if (!musicPending_ || static_cast<std::int32_t>(h->NowMs() - musicDue_) < 0) return;
	// There is one pending slot, so a later change replaces one still waiting. An empty name stops
	// the music and starts nothing.
	musicPending_ = false;
	h->StopMusic();
	if (!musicNext_.empty()) h->PlayMusic(musicNext_);
}

void TINNAnsForm::RestStep()
{
	InnHost *h = Inn();
	RunPendingMusic();
	switch (RestState) {
	case kStart:
		h->StartTransition(1, [this] { RestState = kFadedOut; });
		RestState = kIdle;
		if (h->MusicOn()) {
			// Must be read before the rest tune starts, or waking up would bring back the rest
			// tune itself.
			SavedMusic = h->PlayingMusic();
			musicDue_ = h->NowMs() + kMusicDelayMs;
			musicNext_ = kRestTune;
			musicPending_ = true;
		}
		RestSeconds = kRestSeconds;
		RestStart = h->NowMs();
		return;
	case kFadedOut:
		RestState = kIdle;
		h->ClearTransitionDone();
		// RestStart is left alone, so the five seconds still count from the start of the fade and
		// not from its end.
		RestSeconds = kRestSeconds;
		return;
	case kIdle:
		// RestSeconds doubles as the armed flag: 5 means due after 5000 ms, and 0 keeps an idle
		// window from waking up again and again.
		if (RestSeconds != 0 && ElapsedMs(RestStart, RestSeconds * 1000u)) {
			RestStart = h->NowMs();
			RestSeconds = 0;
			RestState = kWakeUp;
		}
		return;
	case kWakeUp:
		if (h->MusicOn()) {
			musicDue_ = h->NowMs() + kMusicDelayMs;
			musicNext_ = SavedMusic;
			musicPending_ = true;
		}
		RestState = kIdle;
		h->StartTransition(2, {});
		// Roles 0 and 1, a lone player or a leader, hold the events; a team member does not.
		if (h->EventInProgress() && h->TeamRole() <= 1) h->HoldEvents();
		Resting = 0;
		h->SetReceiveHold(0);
		return;
	default:
		return;
	}
}

void TINNAnsForm::Draw()
{
	TJarvo_panel::Draw();
	if (IconPicture >= 0) UiDrawPic(IconPicture, Left + 10, Top + 7);
}

// ---- The main loop's steps.

namespace {
TSleepSceneHost *gSleepScene = nullptr;
}

void SetSleepSceneHost(TSleepSceneHost *host) { gSleepScene = host; }

bool InnResting() { return INNAnsForm != nullptr && INNAnsForm->Resting != 0; }

void DrawInnSleepScene()
{
	if (gSleepScene != nullptr && MainSurface().Usable()) UpdateSleepMark(*gSleepScene, MainSurface());
}

void InnFrameStep()
{
	if (INNAnsForm == nullptr) return;
	INNAnsForm->RestStep();
	// kWakeUp is spared because RestStep sets it in one frame and acts on it in the next.
	// Resetting it would leave Resting set and the receive hold in place, as RestSeconds is
	// already 0.
	if (INNAnsForm->Resting != 0 && INNAnsForm->RestState != TINNAnsForm::kWakeUp)
		INNAnsForm->RestState = TINNAnsForm::kIdle;
}

} // namespace orvel
