// The guide book and the scene book.
#include "features/travel/TfirstBookForm.h"

#include <charconv>
#include <cstdio>

#include "base/ByteWriter.h"
#include "base/Installed.h"
#include "base/TextLines.h"
#include "features/travel/RoomHost.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs a book that shows two maps at a time, side 0 on the left and side 1 on the right, and sends
// the player to one of them. MapOf turns the page and the side into a map number, which the texts,
// pictures, items and requests share. OpenBook sets the state up and LoadPage fetches what a page
// needs; DrawPages paints the pictures and item names, Draw the level and page texts. Jump leads
// to DoJump, and Hide undoes what OpenBook did. ItemSlot must be set before opening when a bag
// item opened the book; 0 means none.
TfirstBookForm *firstBookForm = nullptr;
TSceBookForm *SceBookForm = nullptr;

namespace {

base::Installed<GuideBookHost> gGuideBookHost { "GuideBookHost" };

// DoJump refuses to travel until the flag of this mark is set.
constexpr std::uint16_t kGuideIntroMark = 13001;
constexpr std::int32_t kGuideBookSize = 800, kGuideBookHeight = 600;

// Pads to two digits for picture names and page labels: 7 gives "07", 12 stays "12".
std::string TwoDigits(int n)
{
	char text[8];
	std::snprintf(text, sizeof text, "%.2d", n);
	return text;
}

} // namespace

void SetGuideBookHost(GuideBookHost *host) { gGuideBookHost.Set(host); }
GuideBookHost *GuideBookHostOf() { return &gGuideBookHost.Get(); }

// Map n has its items in row n - 1. Shorter rows are filled up with 0, which LoadPage and
// DrawPages take as no item.
const std::array<std::array<std::uint16_t, TfirstBookForm::ItemsPerMap>, TfirstBookForm::Maps> TfirstBookForm::MapItems {
	{ { 44001, 44004, 44006, 45001, 46001, 40001, 40002, 40003, 40022, 40014 },
	    { 45001, 45002, 40007, 43001, 46001, 40014, 40022, 40002, 40001, 40003 },
	    { 60002, 44005, 44002, 44001, 42019 }, { 45001, 45002, 43001, 40007, 46002 },
	    { 47001, 42013, 43002, 43003, 43001 }, { 46002, 40007, 45002, 43001, 45001 },
	    { 46001, 43002, 43003, 44006, 43001 }, { 45001, 45002, 40007, 43001, 46001 },
	    { 44001, 44004, 44006, 45001, 46001 }, { 42001, 42004, 42007, 42010, 43001 },
	    { 42001, 42004, 42007, 42010, 43001 }, { 44002, 42016, 44001, 60001, 44003 },
	    { 60002, 44005, 44002, 44001, 42019 }, { 42001, 42004, 42007, 42010, 43001 },
	    { 45001, 45002, 40007, 43001, 46001, 40014, 37038 }, { 60002, 44005, 44002, 44001, 42019 },
	    { 47001, 42013, 43002, 43003, 43001 }, { 45001, 45002, 40007, 43001, 46001 },
	    { 44004, 45002, 43003, 44006, 43001 }, { 42001, 42004, 42007, 42010, 43001 },
	    { 37221, 37120, 37083, 37040 }, { 60002, 46002, 47001, 47010 }, { 60001, 42016, 44001, 42019, 45002 },
	    { 60002, 44005, 44002, 44001, 42019 }, { 42007, 42010, 42013, 42016, 42019 },
	    { 47001, 42013, 43002, 43003, 43001 }, { 60002, 46002, 47001, 47010 },
	    { 45001, 45002, 40007, 43001, 46001 }, { 44001, 46002, 40007, 60001, 40014 },
	    { 42001, 42004, 42007, 42010, 43001 }, { 44004, 44003, 44006, 46002, 45002 },
	    { 45001, 45002, 40007, 43001, 46001 }, { 45001, 45002, 40007, 43001, 46001 },
	    { 45001, 45002, 40007, 43001, 46001 }, { 44004, 44003, 44006, 46002, 45002 },
	    { 44002, 42016, 44001, 60001, 44003 }, { 40001, 40002, 40003, 40022, 40014 },
	    { 45001, 45002, 43001, 40007, 46002 }, { 42001, 42004, 42007, 42010, 43001 },
	    { 45001, 45002, 43001, 40007, 46002 }, { 40001, 40002, 40003, 40022, 40014 },
	    { 45001, 45002, 40007, 43001, 46001 } }
};

TfirstBookForm::TfirstBookForm()
{
	ClassText = "TfirstBookForm";
	Setup("frist001", (ScreenWidth - kGuideBookSize) / 2, (ScreenHeight - kGuideBookHeight) / 2, kGuideBookSize,
	    kGuideBookHeight);
	// The book covers the screen: every press lands on it, whatever its picture shows.
	PixelHitTest = false;
	Visible = false;
	CloseButton = TravelButton(this, "Btn_BookClose", kGuideBookSize - 52, 47, 22, 22, [this] { Hide(); });
	PrevButton = TravelButton(this, "Btn_BookUp", 300, 517, 67, 26, [this] { PrevPage(); });
	NextButton = TravelButton(this, "Btn_BookDown", 424, 517, 67, 26, [this] { NextPage(); });
	// The only button of the book without a size of its own: as large as its picture.
	CloseButton2 = TravelPictureButton(this, "Btn_BookClose1", 372, 517, 48, 26, [this] { Hide(); });
	for (int side = 0; side < 2; ++side) {
		const auto s = static_cast<std::size_t>(side);
		JumpButtons[s] = TravelButton(this, "Btn_BookJump", side == 0 ? 280 : 617, 275, 78, 26, [this, side] { Jump(side); });
		LeaveButtons[s]
		    = TravelButton(this, "Btn_BookLeave", side == 0 ? 200 : 537, 275, 78, 26, [this, side] { Leave(side); });
		// Hidden until MouseMove finds the pointer on a side that has a map picture.
		JumpButtons[s]->Visible = LeaveButtons[s]->Visible = false;
	}
	for (auto &side : ItemPictures)
		side.fill(-1);
	// Without the file the texts stay empty, and LoadPage puts "None" in their place.
	if (const GuideBookHost *h = GuideBookHostOf())
		if (const auto file = h->GuideNameFile()) LoadGuideNames(*file);
	if (GuideBookHost *h = GuideBookHostOf()) ItemFramePicture = h->BookPicture("firstItem");
	if (firstBookForm == nullptr) firstBookForm = this;
}

TfirstBookForm::~TfirstBookForm()
{
	if (firstBookForm == this) firstBookForm = nullptr;
}

// Returns 0 when the whole text was read, else the number of the first faulty line, counted from
// 1; the texts before that line stay. The first line is skipped as a heading. The line's position
// decides the map, not the number written in it, so the fourth line "3,45" gives map 3 the text
// "45".
int TfirstBookForm::LoadGuideNames(std::string_view text)
{
	const std::vector<std::string_view> lines = base::SplitTextLines(text);
	for (std::size_t i = 1; i < lines.size(); ++i) {
		const std::string_view line = lines[i];
		const std::size_t comma = line.find(',');
		int number = 0;
		// The number must reach right up to the comma: "12,30" passes, "12 ,30" does not.
		const bool numbered = comma != std::string_view::npos && comma != 0
		    && std::from_chars(line.data(), line.data() + comma, number).ptr == line.data() + comma;
		if (!numbered || i > static_cast<std::size_t>(Maps)) {
			if (GuideBookHost *h = GuideBookHostOf())
				h->MessageBox("GuideName.txt line " + std::to_string(i + 1) + " is faulty");
			return static_cast<int>(i + 1);
		}
		GuideTexts[i] = std::string(line.substr(comma + 1));
	}
	return 0;
}

void TfirstBookForm::OpenBook()
{
	GuideBookHost *g = GuideBookHostOf();
	TravelRoomHost *h = TravelRooms();
	if (g == nullptr || h == nullptr) return;
	g->ShowMainInterface(2);
	TJarvo_FixedForm::Show();
	// Hide cleans up only while this flag is set, and the value 1 also makes it bring the main
	// interface back.
	g->SetBookOpenFlag(1);
	Page = 1;
	BookPicture = g->BookPicture("FirstBookForm");
	PrevButton->Visible = false;
	NextButton->Visible = CloseButton2->Visible = true;
	// Locks the cell of the item that opened the book for as long as the book is open.
	if (ItemSlot != 0) h->SetCellLock(ItemSlot, kGuideBookLock);
	LoadPage();
}

// Must run after each change of Page, because drawing uses the stored pictures and texts. The
// level texts are set even without a host; the pictures then keep their old values.
void TfirstBookForm::LoadPage()
{
	if (Page < 1 || Page > Pages) return;
	GuideBookHost *g = GuideBookHostOf();
	for (int side = 0; side < 2; ++side) {
		const auto s = static_cast<std::size_t>(side);
		const int map = MapOf(side);
		const std::string &text = GuideTexts[static_cast<std::size_t>(map)];
		// "None" is also the mark by which Draw leaves the level line out.
		LevelTexts[s] = text.empty() ? "None" : text;
		if (g == nullptr) continue;
		MapPictures[s] = g->BookPicture("Map_" + TwoDigits(map));
		NamePictures[s] = g->BookPicture("Map_n" + TwoDigits(map));
		for (int k = 0; k < ItemsPerMap; ++k) {
			const std::uint16_t item = MapItems[static_cast<std::size_t>(map - 1)][static_cast<std::size_t>(k)];
			ItemPictures[s][static_cast<std::size_t>(k)] = item != 0 ? g->ItemPicture(item) : -1;
		}
	}
}

void TfirstBookForm::Hide()
{
	TJarvo_FixedForm::Hide();
	GuideBookHost *g = GuideBookHostOf();
	// The flag is 0 after the first hide, so hiding again does not touch the interface or the
	// locks.
	if (g == nullptr || g->BookOpenFlag() == 0) return;
	if (g->BookOpenFlag() == 1) g->ShowMainInterface(1);
	g->SetBookOpenFlag(0);
	ItemSlot = 0;
	// Searches the 50 cells for the book's lock value instead of using ItemSlot, which is already
	// 0 here and which DoJump may have cleared before.
	if (TravelRoomHost *h = TravelRooms())
		for (int slot = 1; slot <= 50; ++slot)
			if (h->CellLock(slot) == kGuideBookLock) h->SetCellLock(slot, 0);
	LevelTexts = { "None", "None" };
}

void TfirstBookForm::Draw()
{
	TJarvo_FixedForm::Draw();
	const TPoint at = GetScreenPos();
	const auto text = [&](std::int32_t x, std::int32_t y, const std::string &s) {
		// The box is 8 pixels wide per character: "Req. LV 45 to access" has 20 and gets 160.
		UiTextBox(at.X + x, at.Y + y, 0, FontColor, 0, 8 * static_cast<std::int32_t>(s.size()), 16, s);
	};
	for (int side = 0; side < 2; ++side) {
		const std::string &level = LevelTexts[static_cast<std::size_t>(side)];
		if (level != "None") text(side == 0 ? 100 : 450, 490, "Req. LV " + level + " to access");
		text(side == 0 ? 77 : 677, 523, "P" + TwoDigits(MapOf(side)));
	}
}

void TfirstBookForm::DrawPages()
{
	if (!Visible) return;
	const TPoint at = GetScreenPos();
	// The background has a fixed place on the screen, while the other pictures move with the
	// window's position.
	if (BookPicture >= 0) UiDrawPic(BookPicture, -25, -41);
	TravelRoomHost *h = TravelRooms();
	for (int side = 0; side < 2; ++side) {
		const auto s = static_cast<std::size_t>(side);
		const std::int32_t dx = side == 0 ? 0 : 1;
		UiDrawPicPart(NamePictures[s], at.X + (dx != 0 ? 502 : 161), at.Y + 85, 0, 0, 123, 25);
		UiDrawPicPart(MapPictures[s], at.X + (dx != 0 ? 463 : 123), at.Y + 130, 0, 0, 200, 136);
		for (int k = 0; k < ItemsPerMap; ++k) {
			const std::uint16_t item = MapItems[static_cast<std::size_t>(MapOf(side) - 1)][static_cast<std::size_t>(k)];
			if (item == 0) continue;
			// True for the left column, since k counts from 0. Item k = 3 goes to the right
			// column, in the second row at 305 + 40 = 345.
			const bool odd = k % 2 == 0;
			const std::int32_t column = side == 0 ? (odd ? 80 : 228) : (odd ? 415 : 560);
			const std::int32_t row = 305 + 40 * (k / 2);
			// The frame is drawn first so that the smaller item picture lies on top of it.
			UiDrawPicPart(ItemFramePicture, at.X + column, at.Y + row, 0, 0, 36, 36);
			UiDrawPicPart(ItemPictures[s][static_cast<std::size_t>(k)], at.X + column, at.Y + row, 0, 0, 31, 31);
			const std::string name = h != nullptr ? h->ItemName(item) : std::string {};
			const std::int32_t width = side == 0 && odd ? 180 : 200;
			UiTextBox(at.X + column + 40, at.Y + row + 10, 0, FontColor, 0, width, 16, name);
		}
	}
}

void TfirstBookForm::MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_FixedForm::MouseMove(Shift, X, Y);
	// Both sides are hidden first, so the buttons left behind go when the pointer crosses the
	// middle.
	for (int side = 0; side < 2; ++side)
		JumpButtons[static_cast<std::size_t>(side)]->Visible = LeaveButtons[static_cast<std::size_t>(side)]->Visible
		    = false;
	// 400 is half the book's width of 800.
	const int side = X >= 400 ? 1 : 0;
	if (MapPictures[static_cast<std::size_t>(side)] < 0) return;
	JumpButtons[static_cast<std::size_t>(side)]->Visible = true;
	// A book opened from a bag item offers the jump alone.
	if (ItemSlot == 0) LeaveButtons[static_cast<std::size_t>(side)]->Visible = true;
}

void TfirstBookForm::PrevPage()
{
	if (Page < 2) return;
	--Page;
	// Each page button hides at its own end of the book, and turning a page always shows the
	// opposite one again.
	if (Page < 2) PrevButton->Visible = false;
	LoadPage();
	NextButton->Visible = true;
}

void TfirstBookForm::NextPage()
{
	if (Page >= Pages) return;
	++Page;
	if (Page == Pages) NextButton->Visible = false;
	PrevButton->Visible = true;
	LoadPage();
}

void TfirstBookForm::Jump(int side)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return;
	TargetIndex = static_cast<std::uint8_t>(MapOf(side));
	// The bag item takes the place of the point, so there is no question on this way.
	if (ItemSlot != 0) return DoJump();
	if (!h->HasMarkFlag(h->Mark(kGuideIntroMark).flagNo)) return h->Notice("Finish intro quest!", 1500);
	// A refusal clears the target again; an agreement leaves it set for DoJump.
	h->Ask("Want to teleport using 1 Mall Point?", [this] { DoJump(); }, [this] { TargetIndex = 0; });
}

// Checks the player's state at the moment of the jump, because the question in Jump may have stood
// open for a while. A refusal up to the intro test leaves the book open and the target set.
void TfirstBookForm::DoJump()
{
	TravelRoomHost *h = TravelRooms();
	GuideBookHost *g = GuideBookHostOf();
	if (h == nullptr || g == nullptr) return;
	const RoomPlayer p = h->Player();
	if (h->IsNoTeleportMap(p.mapNo)) return h->Notice("Not available", 2000);
	if (p.minigame || g->FishingToolInUse()) return;
	if (p.itemStall || p.secondStall || p.thirdStall) return h->Notice("Can't do. Stall open", 2000);
	if (g->VehicleState() == 2) return h->Notice("Exit vehicle first", 1500);
	if (p.collecting) return h->Notice("Collecting now", 1500);
	if (p.inBattle) return h->Notice("Can't use here", 1500);
	// Remote control ends before the jump's own request.
	if (g->RemoteControlActive()) g->EndRemoteControl();
	// Tested again here because a jump by bag item passes by the test in Jump.
	const RoomMark intro = h->Mark(kGuideIntroMark);
	if (!h->HasMarkFlag(intro.flagNo)) return h->Notice("Task not done [" + intro.name + " ] can't perform", 1500);
	h->StopWalking();
	if (ItemSlot != 0) {
		// The cell is read again, since its content may differ from when the book was opened. With
		// another item in it nothing is sent and the book stays open.
		const std::uint16_t item = h->BagItem(ItemSlot);
		if (item != kGuideBookItem && item != kGuideBookItem2) return;
		if (!h->SlotUsable(ItemSlot)) {
			h->Notice("Locked, can't use item", 2000);
			// A locked cell sends nothing, but the book still closes below.
			ItemSlot = 0;
		} else {
			// The request itself carries just 0, so the cell and the target map are put here
			// before it goes out.
			PendingItemCode = base::ByteWriter().U8(ItemSlot).U8(TargetIndex).Take();
			h->Send(23, 134, 0);
			ItemSlot = 0;
		}
	} else {
		// Without an item the jump has its own sub-code, and TargetIndex keeps the map after the
		// book has closed.
		h->Send(23, 137, 0);
	}
	Hide();
}

void TfirstBookForm::Leave(int side)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return;
	TargetIndex = static_cast<std::uint8_t>(MapOf(side));
	if (TargetIndex == 0) return;
	h->StopWalking();
	h->Send(23, 129, 0);
	Hide();
	// Cleared once the request is out, unlike after a jump.
	TargetIndex = 0;
}

// Gives the state in one line, such as "guide-book page 1 slot 0 levels None,None".
std::string TfirstBookForm::Describe() const
{
	return "guide-book page " + std::to_string(Page) + " slot " + std::to_string(ItemSlot) + " levels " + LevelTexts[0]
	    + "," + LevelTexts[1];
}

TSceBookForm::TSceBookForm()
{
	ClassText = "TSceBookForm";
	Setup("Form_blueprint_1", (ScreenWidth - 619) / 2, (ScreenHeight - 405) / 2, 619, 405);
	Visible = false;
	CloseButton = TravelButton(this, "Btn_Close_s_1", 619 - 22, 23, 17, 17, [this] { Hide(); });
	// The first book created becomes the shared one; a later one leaves the pointer as it is, and
	// the destructor clears it only for the book it points to.
	if (SceBookForm == nullptr) SceBookForm = this;
}

TSceBookForm::~TSceBookForm()
{
	if (SceBookForm == this) SceBookForm = nullptr;
}

} // namespace orvel
