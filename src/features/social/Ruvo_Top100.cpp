// The ranking window: tabs, pages, requests, the look-up button and the board drawing;
// and the look-up window.
#include "features/social/Ruvo_Top100.h"

#include "base/ByteWriter.h"
#include "base/Installed.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "features/guild/GuildWindowParts.h"
#include "features/social/FriendHost.h"
#include "actors/TEquip.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

// Drives the ranking window and the small look-up window that shows one ranked entry's equipment.
// A tab click chooses the board, returns to page 1, resets the row widgets and asks the server for
// data where the board's rule calls for it. Requests go out as kind 84, with sub-code 1 for
// rankings and 2 or 3 for a look-up. The windows share LookUpRow, the row whose look-up is open,
// which the look-up window resets when it is closed by its own buttons. Rows and pages count from
// 1.
TRuvo_Top100Form *Ruvo_Top100Form = nullptr;
TRuvo_Top100Form_IV *Ruvo_Top100Form_IV = nullptr;

namespace {

base::Installed<RankingHost> gRankingHost { "RankingHost" };

constexpr std::uint8_t kRankingKind = 84;

// The six pieces' icons: 1 and 6 on top, 3 and 4 in the middle, 5 and 2 below.
constexpr std::int32_t kLookUpIconLeft[7] = { 0, 17, 174, 17, 174, 17, 174 };
// Entry 0 of both tables is a filler, so a piece number indexes them directly; piece 2 sits at
// 174, 162.
constexpr std::int32_t kLookUpIconTop[7] = { 0, 46, 162, 104, 104, 162, 46 };
constexpr TColor kLookUpHintFill = 0xF98B3D;

TJarvo_FixedButton *RankButton(TJarvo_GrBasic *Parent, std::string_view Pic, std::int32_t X, std::int32_t Y,
    std::int32_t W, std::int32_t H)
{
	auto *b = GuildButton(Parent, Pic, X, Y, W, H);
	b->FocusCandidate = false;
	b->ReleaseSound = true;
	return b;
}

constexpr const char *kTabPictures[8] = { "Btn_TopLV_1", "Btn_TopGold_1", "Btn_TopPalmy_1", "Btn_TopPK_1",
	"Btn_TopIV_1", "Btn_TopAR_1", "Btn_TopFNPCIV_1", "Btn_TopDEvent_1" };

} // namespace

void SetRankingHost(RankingHost *host) { gRankingHost.Set(host); }
RankingHost *Ranking() { return &gRankingHost.Get(); }

TRuvo_Top100Form::TRuvo_Top100Form()
{
	ClassText = "TRuvo_Top100Form";
	Setup("Form_Top100_1", (ScreenWidth - 423) / 2, (ScreenHeight - 538) / 2, 423, 538);
	// Tabs are 48 apart but 49 wide, so each overlaps its neighbour by one pixel; tab index 3
	// starts at 160.
	for (std::size_t i = 0; i < TabButtons.size(); ++i)
		TabButtons[i] = RankButton(this, kTabPictures[i], 16 + 48 * static_cast<std::int32_t>(i), 79, 49, 22);
	TabButtons[0]->Sticky = true; // the chosen tab is the one held down
	TabButtons[0]->OnMouseUp = [this] { LevelTabClick(); };
	TabButtons[1]->OnMouseUp = [this] { GoldTabClick(); };
	TabButtons[2]->OnMouseUp = [this] { CityTabClick(); };
	TabButtons[3]->OnMouseUp = [this] { PvpTabClick(); };
	TabButtons[4]->OnMouseUp = [this] { EquipTabClick(); };
	TabButtons[5]->OnMouseUp = [this] { GuildTabClick(); };
	TabButtons[6]->OnMouseUp = [this] { PartnerTabClick(); };
	TabButtons[7]->OnMouseUp = [this] { EventTabClick(); };
	// Entry 0 is unused. The third sub-tab lies leftmost at 22, followed by the first at 110 and
	// the second at 198.
	constexpr std::int32_t kSubLeft[4] = { 0, 110, 198, 22 };
	for (std::size_t i = 1; i <= 3; ++i) {
		auto *b = RankButton(this, "Btn_TopDPK_" + std::to_string(i), kSubLeft[i], 106, 88, 22);
		b->Tag = static_cast<std::int32_t>(i);
		b->Visible = false;
		b->OnMouseUpTag = [this](std::int32_t tag) { EventSubTabClick(tag); };
		EventSubTabs[i] = b;
	}
	RankButton(this, "Btn_Close_1", 169, 509, 88, 25)->OnMouseUp = [this] { CloseClick(); };
	RankButton(this, "Btn_Close_s_1", 400, 23, 17, 17)->OnMouseUp = [this] { CloseClick(); };
	PrevButton = RankButton(this, "Btn_ArrowL_11", 157, 449, 17, 17);
	PrevButton->Visible = false;
	PrevButton->OnMouseUp = [this] { PrevPageClick(); };
	NextButton = RankButton(this, "Btn_ArrowR_11", 246, 449, 17, 17);
	NextButton->Visible = false;
	NextButton->OnMouseUp = [this] { NextPageClick(); };
	// One icon for each of the 13 rows, 26 apart, from y 109 down to 421; entry 0 of the array is
	// not set here.
	for (std::size_t i = 1; i <= 13; ++i) {
		auto *c = Make<TJarvo_panel>(this);
		c->Setup("", 365, 109 + 26 * static_cast<std::int32_t>(i - 1), 22, 22);
		c->HoverHighlight = false;
		c->Visible = false;
		CareerIcons[i] = c;
	}
	// Picture indexes are looked up once here and kept in members.
	wordLvPic_ = UiPicIndex("Main_Word_Lv");
	whiteDigitsPic_ = UiPicIndex("Num_White3_1");
	goldPic_ = UiPicIndex("GdMoney2");
	mailPic_ = UiPicIndex("icon_mail_1");
	partnerNamePic_ = UiPicIndex("Icon_FName");
	belongPic1_ = UiPicIndex("Icon_BelongOrg1");
	belongPic2_ = UiPicIndex("Icon_BelongOrg2");
	mainDigitsPic_ = UiPicIndex("Num_MainInfo");
	// Twelve buttons, matching the twelve rows a page that LookUpClick reckons with. The tag is
	// the place on the page, not the rank.
	for (std::size_t i = 1; i <= 12; ++i) {
		auto *b = RankButton(this, "Btn_LookUp", 360, 139 + 26 * static_cast<std::int32_t>(i - 1), 20, 21);
		b->Tag = static_cast<std::int32_t>(i);
		b->SetHint("Check eq");
		b->Visible = false;
		b->OnMouseUpTag = [this](std::int32_t tag) { LookUpClick(tag); };
		LookUpButtons[i] = b;
	}
	Visible = false;
}

TRuvo_Top100Form::~TRuvo_Top100Form()
{
	// Clears the global only if it still points at this window, so destroying another instance
	// leaves it intact.
	if (Ruvo_Top100Form == this) Ruvo_Top100Form = nullptr;
}

void TRuvo_Top100Form::SendRequest()
{
	if (FriendHost *h = Friends()) h->Send(kRankingKind, 1);
}

void TRuvo_Top100Form::HideLookUp()
{
	if (Ruvo_Top100Form_IV != nullptr) Ruvo_Top100Form_IV->TJarvo_FixedForm::Hide();
}

void TRuvo_Top100Form::Show()
{
	for (std::size_t i = 1; i <= 3; ++i)
		EventSubTabs[i]->Visible = false;
	TJarvo_FixedForm::Show();
	const FriendHost *h = Friends();
	const std::uint32_t server = h != nullptr ? h->CurrentServer() : 0;
	// Kept rankings belong to one server. The first showing and any change of server empty them,
	// so rows of two servers are never mixed; without a host the server counts as 0.
	if (!ServerLoaded || LoadedServer != server) {
		ClearBoards();
		LoadedServer = server;
		ServerLoaded = true;
	}
	// The level tab opens straight away only if all nine counts tested here are filled. A single 0
	// among them selects board 0 and sends one request instead.
	if (LevelCount != 0 && GoldCount != 0 && PvpCount != 0 && EquipCount != 0 && PartnerCount != 0 && CityCount != 0
	    && GuildCount != 0 && EventCounts[1] != 0 && EventCounts[2] != 0) {
		LevelTabClick();
	} else {
		Board = 0;
		SendRequest();
	}
	// No row's look-up is open at this point, so the next look-up click opens one instead of being
	// taken as a closing click.
	LookUpRow = 0;
	OwnPvpRank = 0;
}

void TRuvo_Top100Form::Hide()
{
	TJarvo_FixedForm::Hide();
	if (Ruvo_Top100Form_IV != nullptr) Ruvo_Top100Form_IV->CloseClick();
	for (std::size_t i = 0; i < 6; ++i)
		TabButtons[i]->Sticky = i == 0;
	PrevButton->Visible = NextButton->Visible = false;
}

void TRuvo_Top100Form::UpdateMailRects()
{
	// Rectangles are in screen coordinates and follow the window's position, so MouseDown rebuilds
	// them before each test. They are 32 apart: the third starts 131 + 64 = 195 below the window's
	// top.
	const TPoint p = GetScreenPos();
	for (std::size_t i = 1; i <= 10; ++i) {
		const std::int32_t top = p.Y + 131 + 32 * static_cast<std::int32_t>(i - 1);
		MailRects[i] = { p.X + 370, top, p.X + 390, top + 15 };
	}
}

void TRuvo_Top100Form::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	UpdateMailRects();
	// Only board 8 has mail rectangles. On page 2 the rows are 11 to 20, so row 13 is tested
	// against rectangle 3; the kShortRows limit keeps the row inside the table.
	if (Board == 8)
		for (std::int32_t r = (Page - 1) * 10 + 1; r <= Page * 10 && r <= static_cast<std::int32_t>(kShortRows); ++r) {
			const TRect &rect = MailRects[static_cast<std::size_t>((r - 1) % 10 + 1)];
			// Right and bottom edges are outside, so a point belongs to at most one rectangle.
			if (X < rect.Left || X >= rect.Right || Y < rect.Top || Y >= rect.Bottom) continue;
			// An empty row's rectangle opens the mail window too, with no recipient.
			if (RankingHost *h = Ranking()) h->MailRankedGuild(GuildRows[static_cast<std::size_t>(r)].MailName);
			// A press on a mail rectangle ends here and is not passed on to the base form.
			return;
		}
	TJarvo_FixedForm::MouseDown(Shift, X, Y);
}

void TRuvo_Top100Form::CloseClick()
{
	HideLookUp();
	Hide();
}

void TRuvo_Top100Form::PlainTab(int TabIndex, std::string_view Picture, std::uint8_t ABoard)
{
	// Only the picture changes; position and size are handed back as they are, so a moved window
	// stays where it is.
	Setup(Picture, Left, Top, Width, Height);
	for (std::size_t i = 0; i < TabButtons.size(); ++i)
		TabButtons[i]->Sticky = static_cast<int>(i) == TabIndex;
	for (std::size_t i = 1; i <= 3; ++i)
		EventSubTabs[i]->Visible = false;
	PrevButton->Visible = NextButton->Visible = false;
	for (std::size_t i = 1; i <= 12; ++i)
		LookUpButtons[i]->Visible = false;
	HideLookUp();
	// Board must be set before the tab calls RequestFirstEmpty, which reads the rows of the
	// current board.
	Board = ABoard;
	Page = 1;
	HideRowWidgets();
}

void TRuvo_Top100Form::HideRowWidgets()
{
	// Labels and icons of the former board or page are cleared, so none stay beside rows they do
	// not belong to.
	RankLabels.fill({});
	EventRankLabels.fill({});
	for (std::size_t i = 1; i <= 13; ++i)
		CareerIcons[i]->Visible = false;
}

void TRuvo_Top100Form::RequestFirstEmpty(int Rows, std::int32_t OwnRank, bool TestOwn)
{
	// One request at most: the first row without a name sends it and ends the test. If every row
	// is named, an own rank of 0 still sends one when TestOwn is set.
	for (int r = 1; r <= Rows; ++r)
		if (RowName(Board, r).empty()) {
			SendRequest();
			return;
		}
	if (TestOwn && OwnRank == 0) SendRequest();
}

void TRuvo_Top100Form::LevelTabClick()
{
	PlainTab(0, "Form_Top100_1", 1);
	RequestFirstEmpty(13, OwnLevelRank, true);
}

void TRuvo_Top100Form::GoldTabClick()
{
	PlainTab(1, "Form_Top100_1", 2);
	RequestFirstEmpty(13, OwnGoldRank, true);
}

void TRuvo_Top100Form::CityTabClick()
{
	PlainTab(2, "Form_Top100_1", 7);
	// No own rank is tested for this board, so thirteen named rows are enough to send nothing.
	RequestFirstEmpty(13, 0, false);
}

void TRuvo_Top100Form::PvpTabClick()
{
	PlainTab(3, "Form_Top100_4", 4);
	// Unlike the tabs that look for an empty row, this one asks again whenever entries are already
	// held, which refreshes them on each click. With a count of 0 nothing is sent.
	if (PvpCount >= 1) SendRequest();
}

void TRuvo_Top100Form::EquipTabClick()
{
	PlainTab(4, "Form_Top100_2", 5);
	RequestFirstEmpty(12, OwnEquipRank, true);
}

void TRuvo_Top100Form::GuildTabClick()
{
	PlainTab(5, "Form_Top100_4", 8);
	RequestFirstEmpty(10, OwnGuildRank, true);
}

void TRuvo_Top100Form::PartnerTabClick()
{
	PlainTab(6, "Form_Top100_2", 9);
	RequestFirstEmpty(12, OwnPartnerRank, true);
}

void TRuvo_Top100Form::EventTabClick()
{
	Setup("Form_Top100_3", Left, Top, Width, Height);
	for (std::size_t i = 1; i <= 12; ++i)
		LookUpButtons[i]->Visible = false;
	for (std::size_t i = 0; i < TabButtons.size(); ++i)
		TabButtons[i]->Sticky = i == 7;
	for (std::size_t i = 1; i <= 3; ++i)
		EventSubTabs[i]->Visible = true;
	PrevButton->Visible = NextButton->Visible = false;
	HideRowWidgets();
	// Goes back to the sub-tab chosen last; that call also sets the board and the page.
	EventSubTabClick(EventSubTab);
}

void TRuvo_Top100Form::EventSubTabClick(std::int32_t ButtonTag)
{
	PrevButton->Visible = NextButton->Visible = false;
	HideRowWidgets();
	Page = 1;
	// Any tag other than 1 or 2 counts as 3, which keeps the index within the sub-tabs and their
	// counts.
	const std::size_t tab = ButtonTag == 1 || ButtonTag == 2 ? static_cast<std::size_t>(ButtonTag) : 3;
	for (std::size_t i = 1; i <= 3; ++i)
		EventSubTabs[i]->Sticky = i == tab;
	// Sub-tabs 1 to 3 are boards 10 to 12.
	Board = static_cast<std::uint8_t>(9 + tab);
	EventSubTab = static_cast<std::uint8_t>(tab);
	if (EventCounts[tab] >= 1) SendRequest();
}

void TRuvo_Top100Form::PrevPageClick()
{
	// Page 1 is the lowest; going back sends no request.
	if (Page < 2) return;
	--Page;
	HideLookUp();
	HideRowWidgets();
	for (std::size_t i = 1; i <= 12; ++i)
		LookUpButtons[i]->Visible = false;
}

void TRuvo_Top100Form::NextPageClick()
{
	const int per = RowsPerPage(Board);
	// A board with rows per page moves on only while entries remain past the current page. With 13
	// a page and 30 entries, page 2 ends at 26 and may advance; page 3 reaches 39 and stays.
	const std::int32_t count = EntryCount(Board);
	// These boards turn the page without looking for empty rows, so no request follows.
	const bool live = Board == 4 || Board >= 10;
	// The last page stays, but the look-up closes all the same.
	if (per != 0 && Page * per >= count) return HideLookUp();
	HideLookUp();
	HideRowWidgets();
	for (std::size_t i = 1; i <= 12; ++i)
		LookUpButtons[i]->Visible = false;
	if (per == 0) return;
	const std::int32_t first = (Page - 1) * per + 1;
	// If the current page's first row has no name yet, the page does not turn.
	if (first > count || RowName(Board, first).empty()) return;
	if (live && Page * per > count) return;
	// Stops before the increment, so the page number never passes 255.
	if (Page == 255) return;
	++Page;
	if (live) return;
	// Looks through the new page and sends one request at the first unnamed row. On page 3 of 30
	// entries with 13 a page, rows 27 to 30 are tested and the loop ends at 31.
	for (int i = 1; i <= per; ++i) {
		const std::int32_t row = (Page - 1) * per + i;
		if (row > count) break;
		if (RowName(Board, row).empty()) {
			SendRequest();
			return;
		}
	}
}

void TRuvo_Top100Form::LookUpClick(std::int32_t ButtonTag)
{
	TRuvo_Top100Form_IV *look = Ruvo_Top100Form_IV;
	// Button 5 on page 2 means row 12 + 5 = 17. This row, not the button's tag, is remembered and
	// sent.
	const std::int32_t row = (Page - 1) * 12 + ButtonTag;
	if (row < 1 || row > static_cast<std::int32_t>(kShortRows) || look == nullptr) return;
	// A second click on the same row's button closes its look-up and sends nothing.
	if (row == LookUpRow) {
		look->TJarvo_FixedForm::Hide();
		LookUpRow = 0;
		return;
	}
	// Stays 0 on boards without a look-up and for rows without a name; then nothing is sent and
	// LookUpRow keeps its value.
	std::uint8_t sub = 0;
	const auto r = static_cast<std::size_t>(row);
	if (Board == 5) {
		// Names come from the ranking row already held. Board 5 has no second name, so one left by
		// a partner look-up is cleared.
		look->Name = EquipRows[r].Name;
		look->SubName.clear();
		if (!look->Name.empty()) sub = 2;
	} else if (Board == 9) {
		look->Name = PartnerRows[r].Name;
		look->SubName = PartnerRows[r].PartnerName;
		look->Grade = PartnerRows[r].Grade;
		if (!look->Name.empty()) sub = 3;
	}
	if (sub == 0) return;
	LookUpRow = static_cast<std::uint8_t>(row);
	if (RankingHost *h = Ranking())
		h->QueueBody(base::ByteWriter().U8(kRankingKind).U8(sub).U8(static_cast<std::uint8_t>(row)).Take());
}

TRuvo_Top100Form_IV::TRuvo_Top100Form_IV()
{
	ClassText = "TRuvo_Top100Form_IV";
	Setup("Form_Top100IV", (ScreenWidth - 219) / 2 - 60, (ScreenHeight - 244) / 2 + 12, 219, 244);
	RankButton(this, "Btn_Close_1", 68, 215, 88, 25)->OnMouseUp = [this] { CloseClick(); };
	RankButton(this, "Btn_Close_s_1", 197, 22, 17, 17)->OnMouseUp = [this] { CloseClick(); };
	// Icon 0 is created but stays hidden, so icons 1 to 6 share their index with Pieces.
	for (std::size_t i = 0; i <= 6; ++i) {
		auto *icon = Make<TRuvo_EquipImage>(this);
		icon->Setup("", kLookUpIconLeft[i], kLookUpIconTop[i], 32, 32);
		icon->SetPlace(44, 0);
		icon->Tag = static_cast<std::int32_t>(i);
		icon->ItemId = 0;
		icon->Visible = i != 0;
		EquipIcons[i] = icon;
	}
	Visible = false;
}

void TRuvo_Top100Form_IV::Show()
{
	// Icons are rebuilt from Pieces and BodyType on each showing, so both must be filled in before
	// this is called.
	for (std::size_t i = 1; i <= 6; ++i) {
		const RankLookUpPiece &piece = Pieces[i];
		TEquip worn;
		worn.ItemId = piece.ItemId;
		worn.AttrA = piece.AttrC;
		worn.ModelItemId = piece.LookCode;
		TRuvo_EquipImage *icon = EquipIcons[i];
		icon->AssignEquip(worn, FItem);
		// The picture is the item's icon for the figure's body type.
		const RankingHost *h = Ranking();
		// An empty piece gets picture -1, which also replaces the picture of the entry shown
		// before.
		icon->PicIndex = piece.ItemId != 0 && h != nullptr ? h->ItemIconPicture(piece.ItemId, BodyType) : -1;
	}
	TJarvo_FixedForm::Show();
}

TRuvo_Top100Form_IV::~TRuvo_Top100Form_IV()
{
	if (Ruvo_Top100Form_IV == this) Ruvo_Top100Form_IV = nullptr;
}

void TRuvo_Top100Form_IV::CloseClick()
{
	TJarvo_FixedForm::Hide();
	// Without this reset, the next click on the same row's button would count as closing and the
	// look-up would not open.
	if (Ruvo_Top100Form != nullptr) Ruvo_Top100Form->LookUpRow = 0;
}

void TRuvo_Top100Form_IV::Draw()
{
	TJarvo_FixedForm::Draw();
	const TPoint p = GetScreenPos();
	const auto centred = [&](const std::string &text, std::int32_t y) {
		// Centring takes 8 pixels per byte: a five-letter name is 40 wide and starts (219 - 40) /
		// 2 = 89 from the left edge.
		UiTextBox(p.X + (219 - 8 * static_cast<std::int32_t>(text.size())) / 2, y, 2, 0xFFFFFF, 0, 200, 16, text);
	};
	// Drawn ahead of the two names, so text that meets the figure lies over it.
	if (RankingHost *h = Ranking()) h->DrawLookUpFigure(*this, Left + 109, Top + 169);
	centred(Name, p.Y + 52);
	centred(SubName, p.Y + 192);
}

void TRuvo_Top100Form_IV::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	TJarvo_FixedForm::Paint(Input);
	const RankingHost *h = Ranking();
	// The hint needs the pointer on the figure, a grade other than 0 and kind 4.
	if (h == nullptr || !h->LookUpFigurePointed() || Grade == 0 || Kind != 4) return;
	const TPoint at = Input.GetMousePos();
	const auto box = [&](const std::string &text, std::int32_t top) {
		// Eight pixels per byte plus 7 for the margins: "Grade: 5" has 8 characters and gives a
		// box 71 wide.
		const std::int32_t width = 8 * static_cast<std::int32_t>(text.size()) + 7;
		UiFillRectAlpha(MainSurface(), at.X, top, width, 23, kLookUpHintFill, InfoBoxAlpha);
		UiFrameRect(MainSurface(), at.X, top, at.X + width - 1, top + 22, 0xFF0000, 1);
		UiTextBox(at.X + 4, top + 4, 2, 0xFFFFFF, 0, 320, 16, text);
	};
	// Both boxes are 23 high, so tops 23 and 46 above the pointer stack them without a gap, the
	// name uppermost.
	box("Grade: " + std::to_string(Grade), at.Y - 23);
	box("Name:" + (FNpc != nullptr ? FNpc->GetNpcName(NpcId) : std::string()), at.Y - 46);
}

std::string DescribeRanking()
{
	std::string out;
	const TRuvo_Top100Form *w = Ruvo_Top100Form;
	// With the ranking window missing or hidden the text is empty, even if the look-up window is
	// visible.
	if (w == nullptr || !w->Visible) return out;
	out += "ranking board " + std::to_string(w->Board) + " page " + std::to_string(w->Page) + " entries "
	    + std::to_string(w->EntryCount(w->Board)) + "\n";
	const TRuvo_Top100Form_IV *look = Ruvo_Top100Form_IV;
	if (look != nullptr && look->Visible) {
		out += "ranking-lookup row " + std::to_string(w->LookUpRow) + " kind " + std::to_string(look->Kind) + " items";
		for (std::size_t i = 1; i <= 6; ++i)
			out += " " + std::to_string(look->Pieces[i].ItemId);
		// Figure details are added for kind 4 alone; other kinds list just the six item ids.
		if (look->Kind == 4)
			out += " npc " + std::to_string(look->NpcId) + " body " + std::to_string(look->BodyType) + " picture "
			    + std::to_string(look->PictureCode);
		out += "\n";
	}
	return out;
}

} // namespace orvel
