// The teleport destination list (the server's 88/12 list, five to a page), the globe map's
// markers and the calculator's keys.
#include <cmath>
#include <limits>
#include <utility>

#include "base/ByteWriter.h"
#include "features/travel/Elko_Menu.h"
#include "features/travel/TRuvo_SceneExpForm.h"
#include "ui/UiServices.h"

namespace orvel {

// Keeps the server's destinations in one-based name and id tables, shows them a page at a time,
// and acts on the entry whose row button was clicked. Showing a page decides which buttons a row
// has and what its teleport button does; a click turns page and row into the selected entry, which
// the teleport and walk actions read. The open mode is held by the recorded-point window, so it
// must be set before this window is shown. The map's markers and the calculator, which works
// strictly left to right, use none of this data.
TGPS2Form *GPS2Form = nullptr;
TGlobaForm *GlobaForm = nullptr;

namespace {

constexpr std::int32_t kDestinationsPerPage = 5;
// The home and captain entries, in Big5.
constexpr std::string_view kHomePrefix = "\xA6\xED\xA6\x76", kCaptainPrefix = "\xC4\xA5\xAA\xF8";

// A name shorter than the prefix does not match, because substr stops at the end of the text.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// A row's teleport picture changes with the opening and the entry; its name goes with it.
void SetRowPicture(TJarvo_FixedButton *b, std::string_view name)
{
	b->PicName = std::string(name);
	b->PicIndex = UiPicIndex(name);
}

} // namespace

TGPS2Form::TGPS2Form(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TGPS2Form";
	Setup("GPS_Form2", 400, 200, 333, 294);
	SetBorder(75, 90, 80, 53);
	Tabs[0] = TravelButton(this, "Btn_Teleport_Tab", 140, 13, 86, 31, {});
	Tabs[0]->Sticky = true; // this page's tab, held down
	Tabs[1] = TravelButton(this, "Btn_GPS_Tab", 180, 13, 86, 31, [this] { GpsTabClick(); });
	Tabs[2] = TravelButton(this, "Btn_Goto_Tab", 220, 13, 86, 31, [this] { GotoTabClick(); });
	TravelButton(this, "Btn_Close_2", 137, 265, 67, 25, [this] { Hide(); });
	TravelButton(this, "Btn_Close_s_1", 311, 23, 17, 17, [this] { Hide(); });
	TravelButton(this, "Btn_ArrowL_1", 121, 232, 17, 27, [this] { PrevPageClick(); });
	TravelButton(this, "Btn_ArrowR_1", 204, 232, 17, 27, [this] { NextPageClick(); });
	List = new TGPSList(this);
	List->SetBounds(30, 58, 200, 200);
	List->LineHeight = 20;
	// Line height and gap add up to 37, the step between the row buttons below: row 1 sits at 54,
	// row 2 at 91.
	List->RowGap = 17;
	for (std::int32_t r = 1; r <= kDestinationsPerPage; ++r) {
		TeleportButtons[static_cast<std::size_t>(r)]
		    = TravelButton(this, "Btn_Teleport_r", 240, 17 + 37 * r, 67, 25, [this, r] { RowTeleportClick(r); });
		GoToButtons[static_cast<std::size_t>(r)] = TravelButton(this, "Btn_GoTo", 173, 17 + 37 * r, 67, 25, [this, r] {
			// Page 2, row 3 selects entry 8. The row is captured by value, as the loop variable is
			// gone when the click comes.
			Selected = (CurrentPage - 1) * kDestinationsPerPage + r;
			GoToClick();
		});
		// Row buttons stay hidden until ShowPage finds an entry for them.
		TeleportButtons[static_cast<std::size_t>(r)]->Visible = false;
		GoToButtons[static_cast<std::size_t>(r)]->Visible = false;
	}
	TravelButton(this, "btn_SceneExp_1", 269, 231, 56, 20, [] {
		if (Ruvo_SceneExpForm != nullptr) Ruvo_SceneExpForm->Show();
	})->SetHint("Locations list");
	Visible = false;
}

TGPS2Form::~TGPS2Form()
{
	// The global is cleared only when it points here, so destroying another instance leaves the
	// live window reachable.
	if (GPS2Form == this) GPS2Form = nullptr;
}

std::uint8_t TGPS2Form::Mode() const { return GPSForm != nullptr ? GPSForm->OpenMode : 0; }

void TGPS2Form::Show()
{
	// Mode 1 shows the tabs and mode 2 hides them, each with its own background. In another mode
	// the tabs and picture stay as they were.
	const bool byItem = Mode() == 1;
	if (byItem || Mode() == 2) {
		for (TJarvo_FixedButton *t : Tabs) t->Visible = byItem;
		PicName = byItem ? "GPS_Form2" : "GPS_Form2_2";
		PicIndex = UiPicIndex(PicName);
	}
	RaisedOnce = 0;
	TJarvo_Form::Show();
}

void TGPS2Form::Draw()
{
	TJarvo_Form::Draw();
	const TPoint s = GetScreenPos();
	const std::string page = std::to_string(CurrentPage) + " / " + std::to_string(PageCount);
	// Centred at 8 pixels a character: "1 / 3" has 5 characters, so it starts at (340 - 40) / 2 =
	// 150.
	UiTextBox(s.X + (340 - 8 * static_cast<std::int32_t>(page.size())) / 2, s.Y + 237, 0, 0xFFFFFF, 0, 200, 20, page);
	// The recorded-point window follows this one, so changing tabs opens it in the same place.
	// TGPSForm::Draw does the same in return.
	if (GPSForm != nullptr) GPSForm->SetPosition(Left, Top);
}

// Replaces the whole list and returns to page 1. Only the text rows are filled here; the row
// buttons and their actions are set by ShowPage.
void TGPS2Form::RevDestinationList(std::string_view Body)
{
	// Body from the sub-code on: u16 count, then (u8 n, n name bytes, 4 unread, u16 id).
	std::size_t pos = 1;
	const auto have = [&](std::size_t n) { return pos + n <= Body.size(); };
	const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(Body[at]); };
	if (!have(2)) return;
	const std::int32_t count = byte(pos) | byte(pos + 1) << 8;
	pos += 2;
	Count = count;
	// A partly filled last page counts: 12 entries give 2 + 1 = 3 pages.
	PageCount = count / kDestinationsPerPage + (count % kDestinationsPerPage != 0 ? 1 : 0);
	// Entries are numbered from 1 and index 0 stays unused. The tables have room for at least one
	// full page even when the list is shorter.
	const std::size_t size = static_cast<std::size_t>(count < kDestinationsPerPage ? kDestinationsPerPage + 1 : count + 1);
	Names.assign(size, std::string());
	Ids.assign(size, 0);
	for (std::int32_t i = 1; i <= count; ++i) {
		if (!have(1)) break;
		const std::size_t n = byte(pos++);
		// The 6 bytes after the name are the 4 unread ones and the id. If the body ends early, the
		// remaining entries keep an empty name and id 0.
		if (!have(n + 6)) break;
		std::string name(Body.substr(pos, n));
		// Padding to 29 means a received entry never has an empty name, even when its length byte
		// is 0, so an empty name marks an entry that did not arrive.
		if (name.size() < 29) name.resize(29, ' ');
		pos += n + 4;
		Names[static_cast<std::size_t>(i)] = std::move(name);
		Ids[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(byte(pos) | byte(pos + 1) << 8);
		pos += 2;
	}
	List->Clear();
	CurrentPage = 1;
	for (std::size_t i = 1; i <= static_cast<std::size_t>(kDestinationsPerPage) && i < Names.size(); ++i) {
		List->AddItem(Names[i].empty() ? std::string(" ") : Names[i]);
		List->AddLine(" ");
	}
}

// True only when the entries fill the body exactly. One entry with a 4-byte name needs 3 + 1 + 4 +
// 6 = 14 bytes; an empty list needs exactly 3.
bool TGPS2Form::FitsDestinationList(std::string_view Body)
{
	if (Body.size() < 3) return false;
	const std::size_t count = static_cast<std::uint8_t>(Body[1]) | static_cast<std::uint8_t>(Body[2]) << 8;
	std::size_t pos = 3;
	for (std::size_t i = 0; i < count; ++i) {
		if (pos >= Body.size()) return false;
		pos += 1 + static_cast<std::uint8_t>(Body[pos]) + 6;
		// Checked for each entry, so a length byte that runs past the end stops the walk at once.
		if (pos > Body.size()) return false;
	}
	return pos == Body.size();
}

// Each entry adds one item and one line, whether or not it has a level: "Taiwan Lv10" becomes
// "Taiwan " and "Lv10".
void TGPS2Form::AddRow(std::string_view Name)
{
	// "Lv" at positions 1 .. length - 2 splits the place from the level text.
	std::size_t p = std::string_view::npos;
	for (std::size_t i = 0; i + 3 <= Name.size(); ++i)
		if (Name[i] == 'L' && Name[i + 1] == 'v') {
			p = i;
			break;
		}
	if (p == std::string_view::npos) {
		List->AddItem(std::string(Name));
		List->AddLine(" ");
		return;
	}
	List->AddItem(p == 0 ? std::string(" ") : std::string(Name.substr(0, p)));
	List->AddLine(Name.substr(p));
}

// Every button and action is reset first, so a short last page keeps nothing from the page before
// it.
void TGPS2Form::ShowPage()
{
	List->Clear();
	for (std::size_t r = 1; r <= kDestinationsPerPage; ++r) {
		TeleportButtons[r]->Visible = false;
		GoToButtons[r]->Visible = false;
		TeleportAction[r] = 0;
	}
	const std::uint8_t mode = Mode();
	for (std::int32_t i = (CurrentPage - 1) * kDestinationsPerPage + 1; i <= CurrentPage * kDestinationsPerPage; ++i) {
		// With 12 entries, page 3 covers 11 to 15 and shows only two. RevDestinationList leaves
		// empty names only at the end, so skipping them keeps text rows and buttons aligned.
		if (i < 1 || i >= static_cast<std::int32_t>(Names.size()) || Names[static_cast<std::size_t>(i)].empty()) continue;
		const std::string &name = Names[static_cast<std::size_t>(i)];
		const std::size_t r = static_cast<std::size_t>((i - 1) % kDestinationsPerPage + 1);
		AddRow(name);
		if (mode == 1) {
			TeleportButtons[r]->Visible = true;
			GoToButtons[r]->Visible = true;
			SetRowPicture(TeleportButtons[r], "Btn_Teleport_r");
		} else if (mode == 2) {
			TeleportButtons[r]->Visible = true;
			GoToButtons[r]->Visible = false;
			SetRowPicture(TeleportButtons[r], "Btn_Teleport");
		}
		// These two entries override the mode: they have a teleport button in any mode and no
		// go-to button. The stored action sends the click to HomeClick for home and to GoToClick
		// for the captain.
		const bool home = StartsWith(name, kHomePrefix), captain = StartsWith(name, kCaptainPrefix);
		if (home || captain) {
			TeleportAction[r] = home ? 1 : 2;
			SetRowPicture(TeleportButtons[r], "Btn_Teleport");
			GoToButtons[r]->Visible = false;
			TeleportButtons[r]->Visible = true;
		}
	}
}

void TGPS2Form::PrevPageClick()
{
	// An empty list keeps page 1.
	if (PageCount <= 0) return void(CurrentPage = 1);
	// Paging wraps round: with 3 pages, going back from 1 shows 3, and going forward from 3 shows
	// 1.
	CurrentPage = CurrentPage <= 1 ? PageCount : CurrentPage - 1;
	ShowPage();
}

void TGPS2Form::NextPageClick()
{
	if (PageCount <= 0) return void(CurrentPage = 1);
	CurrentPage = CurrentPage >= PageCount ? 1 : CurrentPage + 1;
	ShowPage();
}

void TGPS2Form::RowTeleportClick(std::int32_t Row)
{
	// Each row's buttons name their row themselves.
	if (Row < 1 || Row > kDestinationsPerPage) return;
	Selected = (CurrentPage - 1) * kDestinationsPerPage + Row;
	switch (TeleportAction[static_cast<std::size_t>(Row)]) {
	case 1: return HomeClick();
	case 2: return GoToClick();
	default: return TeleportClick();
	}
}

// Mode 1 asks first and then sends 88/16; mode 2 sends 94/12 at once. In another mode nothing
// happens.
void TGPS2Form::TeleportClick()
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr || Selected <= 0 || Selected >= static_cast<std::int32_t>(Names.size())) return;
	if (h->IsTeleportBlocked()) return;
	if (h->Player().teamRole == 2) return h->Notice("Cant do in team", 1000);
	const std::string &name = Names[static_cast<std::size_t>(Selected)];
	// Only the text up to the first blank goes into the question, so "Fish Village" is asked about
	// as "Fish ".
	const std::size_t blank = name.find(' ');
	const std::string place = blank == std::string::npos ? std::string() : name.substr(0, blank + 1);
	// Copied because Selected may change while the question is open; the answer must still apply
	// to the entry it named.
	const std::int32_t chosen = Selected;
	if (Mode() == 1) {
		h->Ask("Port to " + place + "Consumes 1 Point. Are you sure?", [this, chosen] {
			if (TravelRooms() == nullptr) return;
			TravelRooms()->Send(88, 16, chosen);
			TravelRooms()->StopWalking();
			Hide();
		}, [] {});
	} else if (Mode() == 2) {
		h->Send(94, 12, chosen);
		h->StopWalking();
		Hide();
	}
}

void TGPS2Form::GoToClick()
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return;
	if (Selected <= 0 || Selected >= static_cast<std::int32_t>(Ids.size())) return;
	const std::uint16_t id = Ids[static_cast<std::size_t>(Selected)];
	// Id 0 belongs to an entry that was not received, so there is no route to look for.
	if (id == 0) return;
	const std::uint16_t map = h->Player().mapNo;
	if (h->IsCityMap(map) || h->IsCastleEditMap(map)) return h->Notice("GPS not available here", 1000);
	if (h->IsTeleportBlocked()) return;
	if (h->Player().teamRole == 2) return h->Notice("Cant do in team", 1000);
	WalkStoredRouteTo(*h, id);
}

// Walks the first stored route whose id matches and returns true. Without a match it returns
// false, and neither following nor walking is touched.
bool WalkStoredRouteTo(TravelRoomHost &h, std::uint16_t destination, bool endFollow)
{
	const std::uint16_t map = h.Player().mapNo;
	const std::vector<RoomRouteStep> steps = h.RouteSteps();
	for (std::size_t s = 0; s < steps.size(); ++s) {
		if (steps[s].id != destination) continue;
		std::uint16_t mapPos = 0;
		const std::vector<std::uint16_t> &maps = steps[s].maps;
		// Finds the current map's one-based position among the route's first ten maps: on map 15
		// of 12, 15, 20 it is 2. It stays 0 when the player is not on the route.
		for (std::size_t k = 0; k < maps.size() && k < 10; ++k)
			if (maps[k] == map) {
				mapPos = static_cast<std::uint16_t>(k + 1);
				break;
			}
		if (endFollow) h.StopFollowing();
		// Route numbers start at 1 as well, hence s + 1.
		h.WalkStoredRoute(static_cast<std::uint16_t>(s + 1), mapPos);
		return true;
	}
	return false;
}

void TGPS2Form::HomeClick()
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr || h->IsTeleportBlocked()) return;
	const std::uint16_t map = h->Player().mapNo;
	if (h->IsCityMap(map) || h->IsCastleEditMap(map)) return h->Notice("GPS not available here", 1000);
	h->Send(5, 22, 0);
}

void TGPS2Form::GpsTabClick()
{
	Hide();
	if (GPSForm != nullptr) GPSForm->Show();
}

void TGPS2Form::GotoTabClick()
{
	Hide();
	if (TravelRooms() == nullptr) return;
	// Placed before it is shown, so the window opens where this one stood.
	TravelRooms()->PlaceWindow("NewGpsForm", Left, Top);
	TravelRooms()->ShowWindow("NewGpsForm");
}

// Index 0 is blank and the constructor starts at 1, so a marker has the same index as its place.
// Adding a place means raising the array size too.
const std::array<TGlobaForm::Place, 34> TGlobaForm::Places = { {
	{ "", 0, 0 },
	{ "Fish Village", 6900, 3050 },
	{ "Jerkada", 4842, 4000 },
	{ "Australia", 6782, 8555 },
	{ "Mayan Jungle", 11722, 5955 },
	{ "USA", 4950, 6650 },
	{ "Easter", 10662, 9700 },
	{ "Hawaii", 9000, 4000 },
	{ "Antarct", 6460, 11195 },
	{ "Korea", 6960, 2255 },
	{ "Iceberg", 11482, 10675 },
	{ "Kansai", 7692, 2235 },
	{ "Taiwan", 7200, 3600 },
	{ "South", 7500, 9700 },
	{ "North", 7450, 8460 },
	{ "Stuart isle", 7100, 10200 },
	{ "Magellan", 8869, 10580 },
	{ "Egypt", 1300, 3135 },
	{ "Madagascar", 2002, 6765 },
	{ "Zheng Fleet", 5920, 5000 },
	{ "Borneo", 6012, 5675 },
	{ "Dr. Isle", 6682, 6675 },
	{ "Cook Fleet", 7802, 10015 },
	{ "SnowIsle", 2202, 10975 },
	{ "Inca", 11462, 7895 },
	{ "Ghost", 9162, 1335 },
	{ "Ezo", 8422, 1635 },
	{ "Yazhou", 6350, 3900 },
	{ "Bangkok", 5882, 4435 },
	{ "LionIsle", 4382, 4875 },
	{ "Orc Island", 3902, 6215 },
	{ "Sky Castle", 4402, 10275 },
	{ "African Vill", 1422, 5415 },
	{ "\xA8\xB8\xB0\xA8\xA5\x78", 7750, 2570 }, // Big5
} };

TPoint TGlobaForm::MarkerAt(std::int32_t x, std::int32_t y)
{
	// The scale is 12000 / 500 = 24 map units a pixel. Fish Village at 6900, 3050 gives 287.5 and
	// 127.08, rounded to 288 and 127, then moved by 5 to 293, 132.
	constexpr double scale = 12000.0 / (526 - 26);
	return { static_cast<std::int32_t>(std::floor(x / scale + 0.5)) + 5, static_cast<std::int32_t>(std::floor(y / scale + 0.5)) + 5 };
}

TGlobaForm::TGlobaForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TGlobaForm";
	Setup("GlobaMap", 30, 30, 526, 526);
	for (std::size_t i = 1; i < Places.size(); ++i) {
		const Place &p = Places[i];
		const TPoint at = MarkerAt(p.X, p.Y);
		// Markers have no click action; they only carry a hint such as "Fish Village (6900,3050)".
		Markers[i] = TravelButton(this, "GlobaBtn", at.X, at.Y, 17, 18, {});
		Markers[i]->SetHint(std::string(p.Name) + " (" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")");
	}
	TravelButton(this, "Btn_Close_s_3", Width - 20, 3, 18, 18, [this] { Hide(); });
	Visible = false;
}

TGlobaForm::~TGlobaForm()
{
	if (GlobaForm == this) GlobaForm = nullptr;
}

// Appends to the number being typed, or starts a new one after an operator, a result or an error.
void CalcState::Digit(int d)
{
	const std::string next = entry_ ? display_ + std::to_string(d) : std::to_string(d);
	entry_ = true;
	// Text over 12 characters is replaced by a value above the 32-bit limit, so it ends as an
	// error and stoll never gets a number too long for it.
	const long long v = std::stoll(next.size() > 12 ? std::string("99999999999") : next);
	if (v > std::numeric_limits<std::int32_t>::max()) return Error();
	display_ = next;
	operand_ = static_cast<std::int32_t>(v);
}

// Applies the waiting operator, or loads the first operand when there is none. So 2 + 3 * 4 gives
// 5 and then 20, without precedence. False means division by zero or a result outside 32 bits.
bool CalcState::Step()
{
	if (accValid_) {
		// Computed in 64 bits, where the product of two 32-bit values fits, so the range check
		// sees the true result.
		long long r = acc_;
		switch (op_) {
		case 0: r = static_cast<long long>(acc_) + operand_; break;
		case 1: r = static_cast<long long>(acc_) - operand_; break;
		case 2: r = static_cast<long long>(acc_) * operand_; break;
		default:
			if (operand_ == 0) return false;
			r = static_cast<long long>(acc_) / operand_;
			break;
		}
		if (r > std::numeric_limits<std::int32_t>::max() || r < std::numeric_limits<std::int32_t>::min()) return false;
		acc_ = static_cast<std::int32_t>(r);
	} else {
		acc_ = operand_;
		accValid_ = true;
	}
	operand_ = 0;
	display_ = std::to_string(acc_);
	entry_ = false;
	return true;
}

void CalcState::Error()
{
	Clear();
	// Set after Clear, which would put "0" there. The next digit replaces the "E".
	display_ = "E";
}

void CalcState::Operator(int op)
{
	// The waiting operator has to run before op_ is overwritten with the new one.
	if (!Step()) return Error();
	op_ = op;
}

void CalcState::Equals()
{
	if (!Step()) return Error();
	// The result becomes the operand, so an operator pressed next continues from it, while a digit
	// starts a new number.
	operand_ = acc_;
	acc_ = 0;
	accValid_ = false;
}

void CalcState::Clear()
{
	// op_ needs no reset: Step reads it only while accValid_ is true, and Operator sets it after
	// each successful Step.
	acc_ = operand_ = 0;
	entry_ = false;
	accValid_ = false;
	display_ = "0";
}

} // namespace orvel
