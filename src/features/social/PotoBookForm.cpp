// The photo book.
#include "features/social/PotoBookForm.h"

#include <cstdio>

#include "base/Installed.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Pages through up to 200 book positions, twenty panels at a time, showing a picture where the
// player owns the position's mark. Opening counts the pages, sets the host's photo-book flag and
// fills the current page. A click on a picture starts its story and hides the window but leaves
// the flag set, and StoryEnded relies on that flag to play a follow-up or reopen the book. Closing
// the book through Hide clears the flag and brings back the map's music.
TPotoBookForm *PotoBookForm = nullptr;

namespace {

base::Installed<PhotoBookHost> gPhotoHost { "PhotoBookHost" };

// Caps the scan even when the host reports a longer table.
constexpr std::int32_t kBookPositions = 200;
constexpr std::uint16_t kFollowUpMark = 50337;
constexpr std::uint16_t kRobotMusicMap = 60016;

// A prefix and a book position in four digits ("P1" and 7 give "P10007").
std::string FourDigits(std::string_view prefix, std::int32_t position)
{
	char digits[8];
	std::snprintf(digits, sizeof digits, "%.4d", position);
	return std::string(prefix) + digits;
}

bool PositionOwned(std::int32_t p)
{
	// Mark 0 is an empty position and counts as not owned without asking the host.
	const std::uint16_t mark = gPhotoHost.Get().BookMarkAt(p);
	return mark != 0 && gPhotoHost.Get().MarkOwned(mark);
}

} // namespace

void SetPhotoBookHost(PhotoBookHost *host) { gPhotoHost.Set(host); }
PhotoBookHost *GetPhotoBookHost() { return &gPhotoHost.Get(); }

TPotoBookForm::TPotoBookForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TPotoBookForm";
	Setup("", 0, 0, ScreenWidth, ScreenHeight);
	Visible = false;
	Movable = false;
	for (std::int32_t i = 1; i <= kPlaces; ++i) {
		auto *p = Make<TJarvo_panel>(this);
		// Five columns, 130 apart, and rows 101 apart: place 7 is column 1, row 1, so it sits at
		// 222, 207. Panels are 128 high, so neighbouring rows overlap by 27 pixels.
		p->Setup("", 92 + 130 * ((i - 1) % 5), 106 + 101 * ((i - 1) / 5), 128, 128);
		p->Tag = i;
		p->HoverHighlight = false;
		p->Visible = false;
		// The pressed place is remembered so that PhotoClick can tell a full click from a release
		// that began on another picture.
		p->OnMouseDown = [this, i] { PressedPhoto = i; };
		p->OnMouseUp = [this, i] { PhotoClick(i); };
		Photos[static_cast<std::size_t>(i)] = p;
	}
	const auto button = [this](std::string_view picture, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
		auto *b = Make<TJarvo_FixedButton>(this);
		b->Setup(picture, x, y, w, h, true, 0, 0, w, h);
		b->FocusCandidate = false;
		return b;
	};
	button("Arrow_L3", 363, 523, 21, 21)->OnMouseUp = [this] { PrevPage(); };
	button("Arrow_R3", 453, 523, 21, 21)->OnMouseUp = [this] { NextPage(); };
	TJarvo_FixedButton *exit = button("Hunting_Exit_Btn", 720, 537, 57, 26);
	exit->ReleaseSound = true;
	exit->FontColor = 0;
	exit->OnMouseUp = [this] { Hide(); };
	// The first book created becomes the global one; the destructor clears the pointer only for
	// that instance.
	if (PotoBookForm == nullptr) PotoBookForm = this;
}

TPotoBookForm::~TPotoBookForm()
{
	if (PotoBookForm == this) PotoBookForm = nullptr;
}

bool TPotoBookForm::PlaceShown(std::int32_t Tag) const
{
	return Tag >= 1 && Tag <= kPlaces && Photos[static_cast<std::size_t>(Tag)]->Visible;
}

void TPotoBookForm::OpenFromItem()
{
	gPhotoHost.Get().ShowMainInterface(2);
	// Makes PhotoClick swallow the first picture release after the book is opened this way.
	SkipNextClick = 1;
	CountPages();
	OpenBook();
}

void TPotoBookForm::CountPages()
{
	PageCount = 0;
	const std::int32_t count = std::min(gPhotoHost.Get().BookMarkCount(), kBookPositions);
	// Positions rise, so the last owned one decides the count: 40 gives 2 pages, 41 gives 2 + 1 =
	// 3. Pages without owned pictures before it are still counted.
	for (std::int32_t p = 1; p <= count; ++p)
		if (PositionOwned(p)) PageCount = p / kPlaces + (p % kPlaces != 0 ? 1 : 0);
	if (PageCount == 0) PageCount = 1;
}

void TPotoBookForm::OpenBook()
{
	TJarvo_FixedForm::Show();
	CountPages();
	// Must be set while the book is in use: with flag 0, StoryEnded and the music change in Hide
	// do nothing.
	gPhotoHost.Get().SetPhotoBookFlag(1);
	ClearPage();
	FillPage(Page);
	// MusicStarted is tested when the delayed work runs, so a book reopened after a story lets its
	// music play on instead of restarting it.
	gPhotoHost.Get().After(50, [this] {
		if (MusicStarted != 0) return;
		gPhotoHost.Get().PlayMusic("BGM0017.wav");
		MusicStarted = 1;
	});
}

void TPotoBookForm::ClearPage()
{
	for (std::int32_t i = 1; i <= kPlaces; ++i) {
		TJarvo_panel *p = Photos[static_cast<std::size_t>(i)];
		p->Visible = false;
		p->PicIndex = -1;
	}
}

void TPotoBookForm::FillPage(std::int32_t APage)
{
	ClearPage();
	const std::int32_t count = std::min(gPhotoHost.Get().BookMarkCount(), kBookPositions);
	// Page 2 covers positions 21 to 40, and position 25 lands on place 24 % 20 + 1 = 5. Unowned
	// positions leave their place hidden, so pictures never move up to fill gaps.
	for (std::int32_t p = (APage - 1) * kPlaces + 1; p <= (APage - 1) * kPlaces + kPlaces && p <= count; ++p) {
		if (!PositionOwned(p)) continue;
		TJarvo_panel *place = Photos[static_cast<std::size_t>((p - 1) % kPlaces + 1)];
		place->PicIndex = UiPicIndex(FourDigits("P1", p));
		place->Visible = true;
	}
}

void TPotoBookForm::PrevPage()
{
	if (Page <= 1) return;
	--Page;
	FillPage(Page);
}

void TPotoBookForm::NextPage()
{
	if (Page >= PageCount) return;
	++Page;
	FillPage(Page);
}

std::uint16_t TPotoBookForm::FollowUpIndex(std::int32_t Position) { return Position == 2 ? kFollowUpMark : 0; }

void TPotoBookForm::PhotoClick(std::int32_t Tag)
{
	if (SkipNextClick != 0) {
		SkipNextClick = 0;
		return;
	}
	// A press on one picture and a release on another cancels the click.
	if (PressedPhoto != Tag) {
		PressedPhoto = 0;
		return;
	}
	// Place 5 on page 2 is position 25, whose story is "M10025" for sex value 3 and "W10025" for
	// any other.
	const std::int32_t p = (Page - 1) * kPlaces + Tag;
	const bool male = gPhotoHost.Get().PlayerSex() == 3;
	const std::string story = FourDigits(male ? "M1" : "W1", p);
	const std::uint16_t follow = FollowUpIndex(p);
	// Queued here and played by StoryEnded once the main story is over; for position 2 the name is
	// "AM10002" or "AW10002".
	if (follow != 0 && gPhotoHost.Get().MarkOwned(follow)) FollowUpStory = FourDigits(male ? "AM1" : "AW1", p);
	gPhotoHost.Get().PlayStory(story);
	TJarvo_FixedForm::Hide(); // music and flags stay for the return
	PressedPhoto = 0;
}

void TPotoBookForm::StoryEnded()
{
	if (gPhotoHost.Get().PhotoBookFlag() == 0) return;
	if (!FollowUpStory.empty()) {
		gPhotoHost.Get().PlayStory(FollowUpStory);
		// Cleared once started, so the end of the follow-up leads back to the book rather than
		// playing it again.
		FollowUpStory.clear();
		return;
	}
	OpenBook();
}

void TPotoBookForm::Draw()
{
	UiDrawPic(UiPicIndex("PhotoBook"), 0, 0);
	const std::string text = std::to_string(Page) + "/" + std::to_string(PageCount);
	const std::int32_t digits = UiPicIndex("Num_MainInfo");
	// Glyphs are 8 wide, so half the text width is 4 per character: "2/10" starts at 418 - 16 =
	// 402 and is centred on 418.
	std::int32_t x = 418 - 4 * static_cast<std::int32_t>(text.size());
	for (const char c : text) {
		// The strip holds one glyph per 10-pixel band: digit 7 is cut from y 70, the slash from y
		// 110.
		const std::int32_t band = c == '/' ? 11 : c - '0';
		UiDrawPicPart(digits, x, 528, 0, 10 * band, 8, 10);
		x += 8;
	}
}

void TPotoBookForm::Hide()
{
	TJarvo_FixedForm::Hide();
	// With the flag already 0 there is no book session to end, so the interface and music are left
	// alone.
	if (gPhotoHost.Get().PhotoBookFlag() == 0) return;
	if (gPhotoHost.Get().PhotoBookFlag() == 1) gPhotoHost.Get().ShowMainInterface(1);
	gPhotoHost.Get().After(50, [] {
		// The map is read when the work runs, so a map change during the 50 ms is taken into
		// account.
		const std::uint16_t map = gPhotoHost.Get().MapNo();
		if (map == kRobotMusicMap && !gPhotoHost.Get().RobotOrFlying())
			gPhotoHost.Get().PlayMusic("BGM0031.wav");
		else
			gPhotoHost.Get().PlayMusic(gPhotoHost.Get().SceneMusic(map) + ".wav");
	});
	MusicStarted = 0;
	gPhotoHost.Get().SetPhotoBookFlag(0);
}

} // namespace orvel
