// The music centre window: the folder scan, the pages of ten rows, the gated buttons and
// the choice sent and kept.
#include "features/housing/TMusicCenter.h"

#include <algorithm>
#include <cctype>

#include "features/housing/HousingHost.h"
#include "items/Kestu_UtensilManage.h"
#include "platform/Files.h"
#include "ui/UiServices.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel {

// Scan lists the playable files of the sound folder behind two fixed tracks, and the window works
// on numbers into that list, counted from 1 with 0 for no music. Clicks and buttons change
// Selected; Apply compares it with the player's stored track, then stores, sends and saves a real
// change. Apply also raises Waiting, which keeps GateOpens shut until Answered lowers it. Page
// only decides which ten entries are drawn and which entry a clicked row means.
TMusicCenter *MusicCenter = nullptr;

namespace {

constexpr std::int32_t kMusicRows = 10;
constexpr std::int32_t kMusicRowHeight = 19;
// Files of this size or smaller are left out of the list.
constexpr std::int64_t kMusicMinBytes = 35000;
constexpr double kMusicGateMs = 1500;
constexpr double kMusicRescanMs = 2000;
constexpr TColor kMusicWhite = 0xFFFFFF, kMusicGreen = 0x00FF00, kMusicHover = 0xFFFF00; // 0x00BBGGRR

std::string UpperAscii(std::string s)
{
	// The character passes as unsigned char because toupper is undefined for negative values,
	// which bytes of double-byte names can be.
	std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
	return s;
}

} // namespace

TMusicCenter::TMusicCenter()
{
	ClassText = "TMusicCenter";
	Setup("form_MusicCenter", 230, 260, 242, 379, true, 0, 0, 242, 379);
	SetBorder(75, 90, 80, 53);
	PixelHitTest = false;
	Visible = false;
	// PlayingMark lies over Play: created first, painted last.
	PlayingMark = HousingButton(this, "btn_m_Play", 60, 306, 21, 21);
	Play = HousingButton(this, "btn_m_Play", 60, 306, 21, 21);
	Stop = HousingButton(this, "btn_m_Stop", 90, 306, 21, 21);
	Prev = HousingButton(this, "btn_m_Prev", 120, 306, 21, 21);
	Next = HousingButton(this, "btn_m_Next", 150, 306, 21, 21);
	CloseSmall = HousingButton(this, "Btn_Close_s_1", 205, 23, 17, 17);
	Close = HousingButton(this, "btn_Close_1", 72, 344, 88, 25);
	PageUp = HousingButton(this, "Btn_ArrowUP_1", 112, 51, 11, 13);
	PageDown = HousingButton(this, "Btn_ArrowDn_1", 112, 273, 11, 13);
	const auto hint = [](TJarvo_FixedButton *b, const char *text) {
		b->HasHint = true;
		b->Hint = text;
	};
	hint(PlayingMark, "play");
	hint(Play, "play");
	hint(Stop, "Time out");
	hint(Prev, "Previous");
	hint(Next, "Next");
	hint(Close, "\xC3\xF6\xB3\xAC");
	hint(PageUp, "Previous");
	hint(PageDown, "Next");
	// Play acts on the press, the other buttons on the release. PlayingMark has no action of its
	// own.
	Play->OnMouseDown = [this] { PlayClick(); };
	Stop->OnMouseUp = [this] { StopClick(); };
	Prev->OnMouseUp = [this] { PrevClick(); };
	Next->OnMouseUp = [this] { NextClick(); };
	PageUp->OnMouseUp = [this] { PageUpClick(); };
	PageDown->OnMouseUp = [this] { PageDownClick(); };
	CloseSmall->OnMouseUp = [this] { Hide(); };
	Close->OnMouseUp = [this] { Hide(); };
	Scan();
}

TMusicCenter::~TMusicCenter()
{
	// The global is cleared only if it still points to this window, so destroying one window
	// cannot drop another.
	if (MusicCenter == this) MusicCenter = nullptr;
}

double TMusicCenter::NowMs() const
{
	const HousingHost *h = HousingWindows().Host;
	// The host's clock counts days: half a day gives 43,200,000 ms. Without a host the time is 0.
	return h != nullptr ? h->Now() * 86400000.0 : 0;
}

void TMusicCenter::Scan()
{
	Files.clear();
	for (const std::string &name : platform::ListGameFolder("sound", "*.wav")) {
		const std::string upper = UpperAscii(name);
		const std::string head = upper.substr(0, 3);
		if (head == "SEB" || head == "WAV") continue;
		// BGM0011 is left out here because it is already fixed entry 1.
		if (upper == "BGM0011.WAV" || upper == "9911.WAV") continue;
		if (platform::GameFileSize("sound\\" + name) <= kMusicMinBytes) continue;
		Files.push_back(name);
	}
	// With 3 files Count is 5 and Entries has 7 places: 0 stays empty for no music, 1 and 2 are
	// fixed, the files take 3 to 5, and one empty place follows.
	Count = static_cast<std::uint16_t>(Files.size() + 2);
	Entries.assign(static_cast<std::size_t>(Count) + 2, std::string());
	Entries[1] = "BGM0011";
	Entries[2] = "BGM0047";
	for (std::size_t k = 0; k < Files.size(); ++k)
		Entries[k + 3] = Files[k].substr(0, Files[k].size() - 4);
}

// Any number outside the list gives an empty name instead of a bad access. The reference may point
// into Entries, so it must not be kept across a Scan.
const std::string &TMusicCenter::Entry(std::int32_t n) const
{
	static const std::string kNone;
	return n >= 0 && static_cast<std::size_t>(n) < Entries.size() ? Entries[static_cast<std::size_t>(n)] : kNone;
}

// Returns the first match without regard to case, or 0, the number for no music.
std::int32_t TMusicCenter::IndexOfName(std::string_view name) const
{
	for (std::int32_t n = 1; n <= Count; ++n)
		if (platform::EqualsNoCase(Entry(n), name)) return n;
	return 0;
}

std::vector<std::string> TMusicCenter::Tracks() const
{
	// Place 0 is dropped, so the first element of the result is entry 1.
	return std::vector<std::string>(Entries.begin() + 1, Entries.begin() + 1 + Count);
}

void TMusicCenter::SyncPage()
{
	// No music or a number past the list falls back to the first entry. Otherwise the page follows
	// the entry: 10 is on page 0 and 11 on page 1.
	if (Selected <= 0 || Selected > Count) {
		Selected = 1;
		Page = 0;
	} else {
		Page = (Selected - 1) / kMusicRows;
	}
}

void TMusicCenter::Show()
{
	TJarvo_Form::Show();
	SyncPage();
	PlayingMark->Visible = true;
}

// Asking has an effect: a pass starts a new 1.5 second wait, so call it once per action. A refused
// press does not lengthen the wait.
bool TMusicCenter::GateOpens()
{
	const double now = NowMs();
	if (Waiting != 0 || now - LastAction < kMusicGateMs) return false;
	LastAction = now;
	return true;
}

void TMusicCenter::PlayClick()
{
	if (!GateOpens()) return;
	PlayingMark->Visible = true;
	Apply();
}

void TMusicCenter::StopClick()
{
	if (!GateOpens()) return;
	// Entry 0 goes through Apply like any track, so stopping is stored, sent and saved in the same
	// way.
	Selected = 0;
	PlayingMark->Visible = false;
	Apply();
}

void TMusicCenter::NextClick()
{
	// The gate is asked first, so a press at the end of the list still uses up the wait. After a
	// stop, Next goes from 0 to entry 1.
	if (!GateOpens() || Selected >= Count) return;
	++Selected;
	Page = (Selected - 1) / kMusicRows;
	Apply();
}

void TMusicCenter::PrevClick()
{
	// Entry 1 is the lowest reached this way; only Stop selects 0.
	if (!GateOpens() || Selected < 2) return;
	--Selected;
	Page = (Selected - 1) / kMusicRows;
	Apply();
}

void TMusicCenter::PageUpClick()
{
	if (Page >= 1) --Page;
}

void TMusicCenter::PageDownClick()
{
	// The last page is (Count - 1) / 10: 20 entries end on page 1, 21 on page 2. Turning pages
	// leaves the selection alone and needs no gate.
	if ((Count - 1) / kMusicRows > Page) ++Page;
}

void TMusicCenter::Apply()
{
	HousingContext &c = HousingWindows();
	if (c.Host == nullptr || c.Utensils == nullptr) return;
	std::int32_t &music = c.Utensils->Player().MusicTrack;
	// A stored index past a shorter list compares as no music.
	if (music < 0 || music > Count) music = 0;
	// Names are compared as well as numbers because BGM0047 can be listed twice, as fixed entry 2
	// and as a file; moving between the two is no change.
	if (music == Selected || Entry(music) == Entry(Selected)) return;
	if (!OnOrdinaryHouseFloor(c) || Selected < 0 || Selected > Count) return;
	// Raised only after every early return, so a choice that sends nothing does not lock the
	// buttons.
	Waiting = 1;
	music = Selected;
	c.Host->Send(62, 61, 0);
	// The number is saved without waiting for the server's answer. The failure callback looks the
	// host up again, since it may run after this call has returned.
	platform::SaveGameFileLater(MusicChoiceFile(c.Host->PlayerId()), std::to_string(music) + "\r\n", [] {
		if (HousingHost *host = HousingWindows().Host) host->Notice(kSaveFailedText, kSaveFailedMs);
	});
}

void TMusicCenter::Answered(std::int32_t entry)
{
	Selected = entry;
	if (entry != 0) PlayingMark->Visible = true;
	Waiting = 0;
}

std::int32_t TMusicCenter::RowAt(std::int32_t x, std::int32_t y) const
{
	const TPoint at = GetScreenPos();
	for (std::int32_t r = 1; r <= kMusicRows; ++r) {
		// With the window's top at 100, row 3 covers y from 213 to 231; the lower edge belongs to
		// the next row.
		const std::int32_t top = at.Y + 75 + (r - 1) * kMusicRowHeight;
		if (x >= at.X + 41 && x < at.X + 41 + 157 && y >= top && y < top + kMusicRowHeight) return r;
	}
	return 0;
}

void TMusicCenter::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Form::MouseUp(Shift, X, Y);
	// On page 2, row 4 selects entry 24. A row below the last entry can be selected too, but Apply
	// turns it down.
	HoverRow = static_cast<std::uint8_t>(RowAt(X, Y));
	// A single click only chooses the row.
	if (HoverRow >= 1 && HoverRow <= kMusicRows) Selected = Page * kMusicRows + HoverRow;
}

void TMusicCenter::DblClick()
{
	TJarvo_Form::DblClick();
	// The row was already selected by the release of the first click, so only the gate and Apply
	// remain.
	if (GateOpens()) Apply();
}

void TMusicCenter::MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Form::MouseMove(Shift, X, Y);
	const double now = NowMs();
	// Pointer movement drives the rescan, at most once in 2 seconds, so new files appear while the
	// window is open.
	if (now - LastScan < kMusicRescanMs) return;
	LastScan = now;
	Scan();
}

void TMusicCenter::Draw()
{
	TJarvo_Form::Draw();
	const TPoint at = GetScreenPos();
	const HousingHost *h = HousingWindows().Host;
	// The mark over Play gives way while the pointer is on Play, so Play takes the press.
	const TPoint play = Play->GetScreenPos();
	const bool onPlay = h != nullptr && h->PointerX() >= play.X && h->PointerX() < play.X + Play->Width
	    && h->PointerY() >= play.Y && h->PointerY() < play.Y + Play->Height;
	// Drawing only ever hides the mark; Show, PlayClick and an answer other than 0 bring it back.
	if (onPlay || Play->State == 1 || Selected == 0) PlayingMark->Visible = false;
	HoverRow = h != nullptr ? static_cast<std::uint8_t>(RowAt(h->PointerX(), h->PointerY())) : 0;
	if (HoverRow != 0)
		UiFillRectAlpha(MainSurface(), at.X + 41, at.Y + 75 + (HoverRow - 1) * kMusicRowHeight, 157, 21, kMusicHover, 80);
	for (std::int32_t r = 1; r <= kMusicRows; ++r) {
		const std::int32_t n = Page * kMusicRows + r;
		if (n > Count) break;
		// The two fixed entries show a title in place of their file name.
		std::string text = n == 1 ? "Preset music" : n == 2 ? "Angel Wings" : Entry(n);
		// Centred at 8 pixels a byte: 7 bytes are 56 wide and start at 43 + 50 = 93. From 20 bytes
		// on the text would pass 157, so it starts at the left edge and keeps 19.
		std::int32_t x = 43 + (157 - static_cast<std::int32_t>(text.size()) * 8) / 2;
		if (text.size() * 8 > 157) {
			x = 43;
			text.resize(19);
		}
		UiTextBox(at.X + x, at.Y + 78 + (r - 1) * kMusicRowHeight, 0, n == Selected ? kMusicGreen : kMusicWhite, 0, Width,
		    15, text);
	}
}

} // namespace orvel
