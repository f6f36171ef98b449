// The star sky's stars, drift, hover, character pages and fades, its exit window and the
// notebook that opens it.
#include "features/travel/Fivra_StarSystem.h"

#include "base/Installed.h"
#include "features/travel/RoomHost.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs a full-screen sky in which stars drift, light up under the pointer, open character pages
// and leave through a fade. BookClick on the notebook calls Start and then sets Phase to 4;
// DrawSky moves the stars, finds the hovered one, draws and steps the fade, and StepFade finally
// puts Phase back to 0. Two network messages fill Owned, CurrentStar and StarNo. Sound, pictures,
// time and the surrounding windows are reached through the installed StarSkyHost.
Fivra_StarSystem *StarSystem = nullptr;
Fivra_StarSysExit *StarSysExit = nullptr;
Fivra_NoteBook *NoteBook = nullptr;

namespace {

base::Installed<StarSkyHost> gStarSkyHost { "StarSkyHost" };

constexpr std::uint32_t kStarMusicPauseMs = 50;
constexpr std::uint32_t kSkyScrollMs = 20;
constexpr std::int32_t kStarDrift = 2, kStarWrapLeft = -600, kSkyScreenWidth = 800;
// FadeStep reaches 20 at most, so the highest alpha is 20 * 12 = 240 and fits the byte.
constexpr std::uint8_t kFadeAlphaStep = 12, kFadeLastStep = 19;

TJarvo_FixedButton *StarButton(TJarvo_GrBasic *owner, const char *pic, std::int32_t x, std::int32_t y, std::int32_t w,
    std::int32_t h, const char *hint, std::function<void()> onUp)
{
	TJarvo_FixedButton *b = TravelPictureButton(owner, pic, x, y, w, h, std::move(onUp));
	b->SetHint(hint);
	return b;
}

} // namespace

void SetStarSkyHost(StarSkyHost *host) { gStarSkyHost.Set(host); }
StarSkyHost *StarSky() { return &gStarSkyHost.Get(); }

// A star without a place here is skipped by ForEachShownStar even when owned. CurrentStarNo is 89,
// one past MaxStars, so its place cannot clash with a numbered star.
Fivra_StarSystem::Place Fivra_StarSystem::PlaceOf(int star)
{
	switch (star) {
	case 5: return { true, 220, 50 };
	case 9: return { true, 60, 160 };
	case 1: return { true, 180, 350 };
	case 4: return { true, 470, 70 };
	case 3: return { true, 600, 170 };
	case 8: return { true, 480, 300 };
	case 6: return { true, -40, 350 };
	case 20: return { true, -140, 55 };
	case CurrentStarNo: return { true, 300, 200 };
	default: return { false, 0, 0 };
	}
}

std::string Fivra_StarSystem::StarPicName(int star)
{
	return star >= 1 && star <= PicturedStars ? "Star_" + std::to_string(star) : std::string {};
}

Fivra_StarSystem::Fivra_StarSystem() = default;

Fivra_StarSystem::~Fivra_StarSystem()
{
	SkyOnly = 0;
	if (StarSystem == this) StarSystem = nullptr;
}

// A stored index is checked against the cache's name first: the cache may have been reloaded.
std::int32_t Fivra_StarSystem::Picture(int star, std::int32_t &stored)
{
	StarSkyHost *h = StarSky();
	const std::string name = StarPicName(star);
	if (h == nullptr || name.empty()) return -1;
	// A stored value of 0 or -1 counts as not yet found, so a failed lookup is tried again at the
	// next call.
	if (stored <= 0 || h->PictureName(stored) != name) stored = h->StarPicture(name);
	return stored;
}

// The current music is saved before the sky music starts, because StepFade brings it back at the
// end. The delayed call captures nothing from this object, so it may run after the object is gone.
void Fivra_StarSystem::PlaySkyMusic()
{
	StarSkyHost *h = StarSky();
	if (h == nullptr) return;
	SavedMusic = h->CurrentMusic();
	h->After(kStarMusicPauseMs, [] {
		if (StarSky() != nullptr) StarSky()->PlayMusic(SkyMusic);
	});
}

void Fivra_StarSystem::Start()
{
	StarSkyHost *h = StarSky();
	if (h == nullptr) return;
	StarOffsetX.fill(0);
	SkyPic = h->SkyPicture();
	for (int n = 1; n <= PicturedStars; ++n)
		if (Owned[static_cast<std::size_t>(n)] != 0) Picture(n, StarPic[static_cast<std::size_t>(n)]);
	CurrentOffsetX = 0;
	if (CurrentStar != 0) Picture(CurrentStar, CurrentPic);
	PlaySkyMusic();
	HoveredStar = 0;
	h->SetExitShown(true);
	SkyTick = h->NowMs();
}

// The offset is passed by reference so that DrawSky can move a star to its wrap position. With
// ShowAllStars the unowned stars 1 to 28 take part too; the current star takes its picture from
// CurrentStar but is reported as 89.
void Fivra_StarSystem::ForEachShownStar(const std::function<void(int, const Place &, std::int32_t, std::int32_t &)> &fn)
{
	StarSkyHost *h = StarSky();
	if (h == nullptr) return;
	const bool all = h->ShowAllStars();
	for (int n = 1; n <= MaxStars; ++n) {
		const auto at = static_cast<std::size_t>(n);
		if (Owned[at] == 0 && !(all && n <= PicturedStars)) continue;
		const Place place = PlaceOf(n);
		if (!place.placed) continue;
		fn(n, place, Picture(n, StarPic[at]), StarOffsetX[at]);
	}
	if (CurrentStar != 0) fn(CurrentStarNo, PlaceOf(CurrentStarNo), Picture(CurrentStar, CurrentPic), CurrentOffsetX);
}

// The first match wins, so of two overlapping numbered stars the lower number is hovered. The
// picture holds the plain and the lit star one above the other, which is why half its height is
// the target.
void Fivra_StarSystem::UpdateHover()
{
	StarSkyHost *h = StarSky();
	HoveredStar = 0;
	if (h == nullptr) return;
	const std::int32_t px = h->PointerX(), py = h->PointerY();
	ForEachShownStar([&](int n, const Place &place, std::int32_t pic, std::int32_t &offset) {
		if (HoveredStar != 0 || pic < 0) return;
		const std::int32_t w = h->PictureWidth(pic), half = h->PictureHeight(pic) / 2;
		const std::int32_t x = place.x + offset;
		if (px >= x && px <= x + w && py >= place.y && py <= place.y + half) HoveredStar = static_cast<std::uint8_t>(n);
	});
}

void Fivra_StarSystem::DrawSky()
{
	StarSkyHost *h = StarSky();
	if (h == nullptr) return;
	// While brightening, the sky is no longer drawn: the main interface is back and the overlay
	// fades over it.
	if (FadeState == 2) {
		h->ShowMainInterface(1);
		return StepFade();
	}
	for (std::int32_t &x : StarOffsetX) x += kStarDrift;
	CurrentOffsetX += kStarDrift;
	UpdateHover();
	// The sky moves one pixel at most per call, however long the pause was. SkyX stays in 0 to
	// 831, and the second copy fills the space left of the first: at SkyX 100 the copies start at
	// 100 and -732.
	if (h->NowMs() - SkyTick >= kSkyScrollMs) {
		if (++SkyX >= SkyWidth) SkyX = 0;
		SkyTick = h->NowMs();
	}
	h->DrawSky(SkyPic, SkyX, SkyY);
	h->DrawSky(SkyPic, SkyX - SkyWidth, SkyY);
	ForEachShownStar([&](int n, const Place &place, std::int32_t pic, std::int32_t &offset) {
		if (pic < 0) return;
		const std::int32_t w = h->PictureWidth(pic), half = h->PictureHeight(pic) / 2;
		const std::int32_t x = place.x + offset;
		if (x + w > 0 && x < kSkyScreenWidth) h->DrawStar(pic, x, place.y, 0, HoveredStar == n ? half : 0, w, half);
		// A star that left on the right comes in again from the left.
		if (x >= kSkyScreenWidth) offset = kStarWrapLeft - place.x;
	});
	StepFade();
}

// Darkening takes 20 calls with alpha 0 to 228, then brightening takes 20 more from 240 down to
// 12. The last one clears the scene's state and asks for the saved music, passed as a copy so that
// the callback does not need this object.
void Fivra_StarSystem::StepFade()
{
	StarSkyHost *h = StarSky();
	if (h == nullptr || FadeState == 0) return;
	LastFadeAlpha = static_cast<std::uint8_t>(FadeStep * kFadeAlphaStep);
	h->FadeOverlay(LastFadeAlpha);
	if (FadeState == 1) {
		if (++FadeStep > kFadeLastStep) FadeState = 2;
		return;
	}
	if (FadeStep-- > 1) return;
	FadeState = 0;
	FadeStep = 0;
	StarNo = 0;
	Phase = 0;
	h->SetExitShown(false);
	const std::string music = SavedMusic;
	h->After(kStarMusicPauseMs, [music] {
		if (StarSky() != nullptr) StarSky()->PlayMusic(music);
	});
	h->RestoreBarWindow();
	if (h->EventStarFlag() == 1) h->SetEventStarFlag(0);
}

void Fivra_StarSystem::ShowIntro()
{
	StarSkyHost *h = StarSky();
	if (h == nullptr || IntroShown != 0) return;
	const char *page = nullptr;
	switch (HoveredStar) {
	case CurrentStarNo: page = ""; break;
	case 8: page = "JRole_5_1"; break;
	case 1: page = "JRole_5_2"; break;
	case 5: page = "JRole_5_8"; break;
	case 20: page = "JRole_5_10"; break;
	case 6: page = "JRole_5_4"; break;
	default: return;
	}
	h->SetExitShown(false);
	h->ShowCharacterPage(page);
	IntroShown = 1;
}

// A right click closes an open character page first and starts the fade only when none is open.
// IntroShown is cleared in CharacterPageHidden, not here.
void Fivra_StarSystem::MouseRelease(bool rightButton)
{
	if (Phase != 4 || FadeState != 0) return;
	if (!rightButton) return ShowIntro();
	if (IntroShown != 0) {
		if (StarSky() != nullptr) StarSky()->HideCharacterPage();
		return;
	}
	FadeState = 1;
	FadeStep = 0;
	SkyOnly = 0;
}

void Fivra_StarSystem::ExitClick()
{
	SkyOnly = 0;
	FadeState = 1;
	FadeStep = 0;
	if (StarSky() != nullptr) StarSky()->SetExitShown(false);
}

void Fivra_StarSystem::CharacterPageHidden()
{
	IntroShown = 0;
	if (Phase != 0 && StarSky() != nullptr) StarSky()->SetExitShown(true);
}

void Fivra_StarSystem::ReceiveStarList(net::BodyReader &Body)
{
	if (Body.PayloadLength() < 2) return;
	const std::size_t count = Body.U8(2);
	// Values 1 to 88 are owned stars and higher ones name the current star: 120 gives star 32. The
	// second test stops at the end of the body if count promises more bytes than it holds. Stars
	// are added here and not removed.
	for (std::size_t k = 0; k < count && 3 + k < Body.Length(); ++k) {
		const std::uint8_t s = Body.U8(3 + k);
		if (s == 0) continue;
		// A current star past the pictured ones is still the current star; it has no picture.
		if (s > MaxStars) {
			CurrentStar = static_cast<std::uint8_t>(s - MaxStars);
			Picture(CurrentStar, CurrentPic);
		} else {
			Owned[s] = 1;
			if (s <= PicturedStars) Picture(s, StarPic[s]);
		}
	}
}

void Fivra_StarSystem::ReceiveGain(net::BodyReader &Body)
{
	StarSkyHost *h = StarSky();
	if (h == nullptr || Body.PayloadLength() < 3) return;
	const std::uint8_t star = Body.U8(2), source = Body.U8(3);
	// Owned and StarPic have 89 entries, so a number above 88 must stop here.
	if (star == 0 || star > MaxStars) return;
	StarNo = star;
	if (h->InBattle()) return;
	if (source == 0) {
		CurrentStar = 0;
		Picture(star, CurrentPic);
		GainIsCurrent = 1;
	} else {
		Picture(star, StarPic[star]);
		GainIsCurrent = 0;
		h->SetEventStarFlag(1);
	}
	h->ShowMainInterface(2);
	h->PlaySound(GainSound);
	PlaySkyMusic();
}

// GainIsCurrent, set in ReceiveGain, decides whether StarNo becomes the current star or an owned
// one.
void Fivra_StarSystem::EndForBattle()
{
	if (Phase == 0) return;
	Phase = 0;
	if (GainIsCurrent == 1)
		CurrentStar = StarNo;
	else if (StarNo >= 1 && StarNo <= MaxStars)
		Owned[StarNo] = 1;
	if (StarSky() != nullptr) StarSky()->ShowMainInterface(1);
}

// StarPic needs no reset, since Picture checks a stored index by name before using it.
void Fivra_StarSystem::ResetStars()
{
	Owned.fill(0);
	CurrentStar = 0;
	CurrentPic = -1;
	CurrentOffsetX = 0;
}

Fivra_StarSysExit::Fivra_StarSysExit(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "Fivra_StarSysExit";
	// A window of no size at the corner: only the button at 780, 10 takes the mouse, and no
	// keep-on-screen rule moves it (a window of the button's size there is pushed to the edge).
	Setup("", 0, 0, 0, 0);
	ExitButton = StarButton(this, "Btn_Minimize_1", 780, 10, 17, 17, "Close", [this] { CloseClick(); });
	Visible = false;
}

Fivra_StarSysExit::~Fivra_StarSysExit()
{
	if (StarSysExit == this) StarSysExit = nullptr;
}

void Fivra_StarSysExit::CloseClick()
{
	if (StarSystem != nullptr) StarSystem->ExitClick();
	Hide();
}

Fivra_NoteBook::Fivra_NoteBook(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "Fivra_NoteBook";
	const std::int32_t pic = UiPicIndex("Form_NoteBook");
	Setup("Form_NoteBook", 300, 150, pic >= 0 ? UiPicWidth(pic) : 200, pic >= 0 ? UiPicHeight(pic) : 230);
	const char *pics[4] = { "", "Btn_MissionBook", "Btn_MonsterBook", "Btn_StarBook" };
	const char *hints[4] = { "", "Quest query", "Siege data", "Char intro" };
	const std::int32_t tops[4] = { 0, 58, 99, 142 };
	for (int k = 1; k <= 3; ++k) {
		BookButtons[static_cast<std::size_t>(k)]
		    = StarButton(this, pics[k], 63, tops[k], 110, 35, hints[k], [this, k] { BookClick(k); });
		BookButtons[static_cast<std::size_t>(k)]->Tag = k;
	}
	CloseButton = StarButton(this, "btn_close_1", 80, 190, 88, 25, "Close window", [this] { CloseClick(); });
	CloseSmallButton = StarButton(this, "btn_close_s_1", 173, 26, 18, 18, "Close window", [this] { CloseClick(); });
	Visible = false;
}

Fivra_NoteBook::~Fivra_NoteBook()
{
	if (NoteBook == this) NoteBook = nullptr;
}

// Tag 1 toggles the quest log, 3 opens the sky and 2 does nothing. Start comes before Phase so
// that offsets, pictures and the tick are ready when the scene counts as running.
void Fivra_NoteBook::BookClick(std::int32_t Tag)
{
	StarSkyHost *h = StarSky();
	if (h == nullptr) return;
	if (Tag == 1) return h->ToggleQuestLog();
	if (Tag != 3 || h->MaidBusy() || h->ShortMemory() || StarSystem == nullptr) return;
	h->HideBattleWindows();
	h->ShowMainInterface(2);
	StarSystem->Start();
	StarSystem->Phase = 4;
}

// The handlers look StarSystem up at each message, so the routes may be registered before the
// object exists, and a message arriving without it is dropped.
void RegisterStarSkyRoutes(net::ReceiveRegistry &registry)
{
	registry.Register(15, 19, [](net::BodyReader &b) {
		if (StarSystem != nullptr) StarSystem->ReceiveStarList(b);
	});
	registry.Register(15, 20, [](net::BodyReader &b) {
		if (StarSystem != nullptr) StarSystem->ReceiveGain(b);
	});
}

} // namespace orvel
