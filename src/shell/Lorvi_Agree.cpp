// The agreement text window and the officer view.
#include "shell/Lorvi_Agree.h"

#include <optional>

#include "base/TextLines.h"
#include "features/events/Gormi_SelectText.h"
#include "platform/Files.h"
#include "shell/AgreementFile.h"
#include "shell/Managers.h"
#include "shell/ShellHelpers.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/Jarvo_UI_SelectTextPlus.h"
#include "ui/WindowRegistry.h"

namespace orvel {

namespace {

// Builds two in-game windows and registers a maker for each by class name. The agreement window
// fills its memo once, in its constructor, from the first agreement file that exists. The officer
// view wires a selectable list, a description and two scroll bars together, and keeps a flag and a
// packed bit for each member. Its arrow buttons page the list through the list's scroll bar, even
// though that bar is hidden. Both constructors create the child controls first and only then call
// the methods that write into them.
constexpr TColor kAgreeTitleColor = 0xFF0000;
constexpr TColor kAgreeTextColor = 0x00FFFF;
constexpr TColor kOfficerListColor = 0x1594FF;

// The thumb and track of the viewers' scroll bars.
void AgreeSetUpScrollBar(TJarvo_ScrollButton &bar, std::int32_t left, std::int32_t top, std::int32_t height)
{
	bar.SetThumbPicture("bar_H4", 0, 0, 9, 100);
	bar.SetCapSizes(9, 9);
	bar.Setup("rail_H4", left, top, 9, height, true, 0, 0, 13, 152);
}

// A one-line title memo whose width follows its text (8 pixels a character).
void AgreeCentreLine(TJarvo_Memo &memo, std::string_view text, std::int32_t centreX)
{
	memo.AddLine(text);
	// The size counts bytes, at 8 pixels each. "Use contract" has 12, so it is 96 wide, and around
	// a centre of 225 its left edge is 225 - 48 = 177. Width and Left set earlier by SetBounds are
	// replaced.
	memo.Width = 8 * static_cast<std::int32_t>(text.size());
	memo.Left = centreX - memo.Width / 2;
}

} // namespace

std::vector<std::string> ReadAgreementRecords(std::string_view bytes)
{
	// A read past the end keeps the lines before it.
	return DecodeAgreementRecords(bytes).lines;
}

TLorvi_Agree::TLorvi_Agree(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	// Setup comes before the children because their places are worked out from the form's Width.
	Setup("form_module", 0, 0, 450, 300, true, 0, 0, 200, 180);
	SetBorder(64, 38, 44, 14);

	TitleMemo = Make<TJarvo_Memo>(this);
	TitleMemo->SetBounds(10, 5, 100, 20);
	TitleMemo->SetFontColor(kAgreeTitleColor);
	TitleMemo->ReadOnly = true;
	AgreeCentreLine(*TitleMemo, "Use contract", Width / 2);

	TextMemo = Make<TJarvo_Memo>(this);
	TextMemo->SetBounds(25, 40, 400, 200);
	TextMemo->SetFontColor(kAgreeTextColor);
	TextMemo->ReadOnly = true;
	// LoadText writes through TextMemo, so the memo must exist by now.
	LoadText();

	ScrollBar = Make<TJarvo_ScrollButton>(this);
	AgreeSetUpScrollBar(*ScrollBar, Width - 25, 35, 205);
	TextMemo->SetScrollBar(ScrollBar);

	BtnClose = Make<TJarvo_FixedButton>(this);
	BtnClose->Setup("Btn_Close_s_1", Width - 25, 5, 17, 17, true, 0, 0, 17, 17);
	BtnClose->OnMouseUp = [this] { Hide(); };

	TextPanel = Make<TJarvo_panel>(this);
	TextPanel->Setup("panel10", 20, 35, 400, 205, true, 0, 0, 50, 50);
	TextPanel->SetBorder(7, 7, 7, 7);

	BtnTurnOff = Make<TJarvo_Button>(this);
	BtnTurnOff->Setup("btn_module_1", 80, 265, 60, 25, true, 0, 0, 70, 25);
	BtnTurnOff->SetFontColor(0xFFFFFF);
	BtnTurnOff->SetCaption("Turn off");
	BtnTurnOff->OnMouseUp = [this] { TurnOffClick(); };
	// Replaces the left edge of 80 given to Setup: a 60 wide button on a 450 wide form starts at
	// 225 - 30 = 195.
	BtnTurnOff->Left = Width / 2 - BtnTurnOff->Width / 2;
}

void TLorvi_Agree::LoadText()
{
	std::vector<std::string> lines;
	// The ".dat" file wins by merely existing: when it is there but cannot be read, the ".txt"
	// file is not tried.
	if (platform::GameFileExists("txt\\Agree1.dat")) {
		// A file that cannot be read leaves the text empty.
		if (const std::optional<std::string> bytes = platform::TryReadGameFile("txt\\Agree1.dat"))
			lines = ReadAgreementRecords(*bytes);
	} else if (const std::optional<std::string> text = platform::TryReadGameFile("txt\\Agree1.txt")) {
		// The split lines are views into text, which ends with this branch, so they are copied
		// into strings that outlive it.
		for (std::string_view line : base::SplitTextLines(*text))
			lines.emplace_back(line);
	}
	// Empty lines are dropped for both file kinds, so blank lines between paragraphs do not reach
	// the memo.
	for (const std::string &line : lines)
		if (!line.empty()) TextMemo->AddLine(line);
}

void TLorvi_Agree::TurnOffClick() { Hide(); }

TLorvi_OfficerView::TLorvi_OfficerView(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	Setup("form_task", 80, 60, 605, 354, true, 0, 0, 605, 354);
	IconListPic = UiPicIndex("icon_OfficerList");
	IconDescribePic = UiPicIndex("icon_OfficerDiscribe");

	NameLine = Make<TJarvo_Memo>(this);
	NameLine->SetBounds(362, 63, 190, 20);
	NameLine->SetFontColor(kAgreeTitleColor);

	auto *officers = Make<TGormi_SelectText>(this);
	officers->NoWheelScroll = 1; // paged by its own buttons only
	OfficerList = officers;
	OfficerList->SetBounds(65, 58, 185, 230);
	// Ten lines of 23 pixels fill the height of 230 exactly, so no line is cut at the bottom.
	OfficerList->SetLineHeight(23);
	OfficerList->SetHeight(230);
	OfficerList->SetFontColor(kOfficerListColor);
	OfficerList->OnClick = [this](std::int32_t index) { ShowOfficer(index); };

	DescriptionList = Make<TJarvo_SelectTextPlus>(this);
	DescriptionList->SetBounds(360, 84, 190, 200);
	DescriptionList->SetFontColor(0);

	ListScrollBar = Make<TJarvo_ScrollButton>(this);
	AgreeSetUpScrollBar(*ListScrollBar, 255, 55, 230);
	OfficerList->SetScrollBar(ListScrollBar);
	DescScrollBar = Make<TJarvo_ScrollButton>(this);
	AgreeSetUpScrollBar(*DescScrollBar, 565, 82, 200);
	DescriptionList->SetScrollBar(DescScrollBar);
	// The bars are hidden but stay attached: the arrow buttons and the page count below still use
	// ListScrollBar.
	ListScrollBar->Hide();
	DescScrollBar->Hide();

	BtnLeft = Make<TJarvo_FixedButton>(this);
	BtnLeft->Setup("Arrow_L2", 94, 291, 19, 27, true, 0, 0, 19, 27);
	BtnLeft->OnMouseUp = [this] { PageUpClick(); };
	BtnRight = Make<TJarvo_FixedButton>(this);
	BtnRight->Setup("Arrow_R2", 189, 291, 19, 27, true, 0, 0, 19, 27);
	BtnRight->OnMouseUp = [this] { PageDownClick(); };

	PageLine = Make<TJarvo_Memo>(this);
	PageLine->SetBounds(10, 294, 70, 20);
	PageLine->SetFontColor(kAgreeTitleColor);
	PageLine->ReadOnly = true;
	// A list without a page size has no pages (the division would fail).
	const std::int32_t page = ListScrollBar->Page;
	// Rounds up, so a last, partly filled page counts: with a page of 10, a Max of 25 gives 2 + 1
	// = 3 and a Max of 20 gives 2.
	PageCount = page > 0 ? ListScrollBar->Max / page + (ListScrollBar->Max % page != 0 ? 1 : 0) : 0;
	CurrentPage = 1;
	AgreeCentreLine(*PageLine, std::to_string(CurrentPage) + "/" + std::to_string(PageCount),
	    OfficerList->Left + OfficerList->Width / 2);

	BtnClose = Make<TJarvo_FixedButton>(this);
	BtnClose->Setup("Btn_Close_1", 426, 289, 25, 70, true, 0, 0, 25, 70);
	BtnClose->OnMouseUp = [this] { Hide(); };

	// The window owns this object itself; it is not entered in a ManagerSet, so a lookup by global
	// name does not find it there. Without a registered "THuman" factory it is a StandInManager.
	Portrait = MakeManager("THuman");
	PortraitShown = false;
	// Clear uses both lists and NameLine without a null check, so it can run only after they are
	// made.
	Clear();
	LoadOfficers();
}

// Defined here and not in the header because Portrait is a unique_ptr to ManagerObject, which the
// header only declares; deleting it needs the full type from Managers.h.
TLorvi_OfficerView::~TLorvi_OfficerView() = default;

void TLorvi_OfficerView::Clear()
{
	// Only the flag is reset; NpcId, Name and Text of each member stay.
	for (TOfficerMember &member : Members)
		member.Flag = 0;
	MemberBits.fill(0);
	OfficerList->Clear();
	DescriptionList->Clear();
	NameLine->Clear(false);
	PortraitShown = false;
}

void TLorvi_OfficerView::SetMemberFlag(std::int32_t Number, bool Value)
{
	if (Number < 1 || Number > MemberCount) return;
	// Numbers start at 1 and bits run from the highest down. Number 10 is byte 9 / 8 = 1 and bit
	// 0x80 >> 1 = 0x40; number 801 is byte 100, the last of the 101, and bit 0x80.
	const std::size_t byte = static_cast<std::size_t>(Number - 1) / 8;
	const std::uint8_t bit = static_cast<std::uint8_t>(0x80u >> ((Number - 1) % 8));
	if (Value)
		MemberBits[byte] |= bit;
	else
		MemberBits[byte] &= static_cast<std::uint8_t>(~bit);
	// The same state is held twice, as a bit and as Flag. Change it through this method so that
	// the two stay equal.
	Members[static_cast<std::size_t>(Number - 1)].Flag = Value ? 1 : 0;
}

bool TLorvi_OfficerView::MemberBit(std::int32_t Number) const
{
	// A number outside the range reads as not set, matching SetMemberFlag, which ignores such a
	// number.
	if (Number < 1 || Number > MemberCount) return false;
	return (MemberBits[static_cast<std::size_t>(Number - 1) / 8] & (0x80u >> ((Number - 1) % 8))) != 0;
}

void TLorvi_OfficerView::ShowOfficer(std::int32_t Index)
{
	NameLine->Clear(false);
	DescriptionList->Clear();
	(void)FindMember(OfficerList->GetItem(Index));
}

void TLorvi_OfficerView::PageUpClick() { ListScrollBar->PageUp(); }

void TLorvi_OfficerView::PageDownClick() { ListScrollBar->PageDown(); }

void RegisterShellWindowClasses()
{
	// No window is built here; the lambdas run when the registry calls them, and each makes its
	// window with AParent left at nullptr.
	RegisterWindowClass("TLorvi_Agree", [] { return std::make_unique<TLorvi_Agree>(); });
	RegisterWindowClass("TLorvi_OfficerView", [] { return std::make_unique<TLorvi_OfficerView>(); });
}

} // namespace orvel
