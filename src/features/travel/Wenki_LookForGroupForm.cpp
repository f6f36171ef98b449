// The party finder: its recruitment list, the chosen recruitment's members and the
// requests about it, the result notices, and the page switches of the quest windows.
#include "features/travel/Wenki_LookForGroupForm.h"

#include <string>

#include "features/travel/Faspo_StageForm.h"
#include "features/travel/TravelHost.h"
#include "gfx/Kilpa_Chinese.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/UiServices.h"

namespace orvel {

// Keeps the server's recruitments in Entries and turns clicks on them into requests of kind 96.
// Show asks for the list, RevRecruitList rebuilds Entries and the rows, and SelectRecruit opens
// one entry's members and the buttons its viewer may use. SelectedEntry ties these together: it
// counts from 1, 0 means no choice, and list row r stands for entry r + 1. The click handlers
// check the choice, fill RequestTail and then send. The tab buttons hide this window and open
// another in its place.
TWenki_LookForGroupForm *Wenki_LookForGroupForm = nullptr;

namespace {

constexpr TColor kFinderWhite = 0xFFFFFF;

// Reads as false without a host, so callers that use the host still need their own null check.
bool FinderRestoring() { return Travel() != nullptr && Travel()->Restoring(); }

} // namespace

// The button belongs to the given owner, and an empty onUp makes one that does nothing on release,
// as the held-down tabs use.
TJarvo_FixedButton *FinderButton(TJarvo_GrBasic *owner, const char *pic, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h, std::function<void()> onUp)
{
	auto *b = new TJarvo_FixedButton(owner);
	b->Setup(pic, x, y, w, h);
	b->OnMouseUp = std::move(onUp);
	return b;
}

// Falls back to the ScreenWidth value while the main surface is not usable. The forms read it
// once, in their constructors, to centre themselves.
std::int32_t FinderScreenW() { return MainSurface().Usable() ? MainSurface().Width : ScreenWidth; }
std::int32_t FinderScreenH() { return MainSurface().Usable() ? MainSurface().Height : ScreenHeight; }

// Reads one record starting at the given offset; the caller checks that the whole record lies
// inside the body. The byte at offset 6 is not read.
rRecruitRec ReadRecruitRec(const net::BodyReader &body, std::size_t at)
{
	rRecruitRec r;
	r.Quest = body.U16(at);
	r.Leader = body.U32(at + 2);
	for (std::size_t s = 0; s < 4; ++s)
		r.Members[s] = body.U32(at + 7 + 4 * s);
	r.RecruitNo = body.U8(at + 23);
	r.MinLevel = body.U8(at + 24);
	r.PartySize = body.U8(at + 25);
	// The fields before it end at offset 26, which leaves 41 of the 67 bytes: room for a length
	// byte and 40 characters. The cut below holds the message to that even if the length says
	// more.
	r.Message = std::string(body.Str8(at + 26));
	if (r.Message.size() > 40) r.Message.resize(40);
	return r;
}

// Leaves ms untouched when it returns nullptr, so callers must test the text first.
const char *RecruitResultText(std::uint8_t code, std::int32_t &ms)
{
	static constexpr const char *texts[] = { nullptr, "Recruit player in blacklist", "Waitlist is full", "",
		"You've joined quest help. Waiting?", "City takes Mall Points", "You've joined quest help. Waiting?", "Party full",
		"LV is not enough", "Only leader can kick", "Only leader can start", "Only lead can cancel",
		"Unable to start instance", "Cant start from here", "Can't start when busy", "Can't teleport, leave this party",
		"Can't teleport, leave this party", "Can't teleport while busy", "Party gathered & sent to instance prep room",
		"Can't teleport from here", "Can't recruit on this map", "Can't join on this map", "Not enough players",
		"Can't use team", "You are not a friend, cant leave", "Recruits that left", "Participants, who left",
		"Quest complete", "Recruitment disbanded" };
	// The table has entries 0 to 28, so this bound has to move together with it.
	if (code == 0 || code > 28) return nullptr;
	// Codes 1 to 11 stay 2 seconds, 12 to 17 stay 5, and 18 to 28 stay 3.
	ms = code <= 11 ? 2000 : code <= 17 ? 5000 : 3000;
	return texts[code];
}

// Looks the character up on every draw, so the level appears as soon as the host knows the member
// and follows later changes.
void TWenki_LFGTeamInfo::Draw()
{
	TJarvo_panel::Draw();
	TravelHost *host = Travel();
	if (MemberId == 0 || host == nullptr) return;
	const TravelCharacter c = host->CharacterById(MemberId);
	if (!c.known || c.level == 0) return;
	const TPoint at = GetScreenPos();
	host->DrawLevelAt(c.level, at.X, at.Y + 5);
}

TWenki_LookForGroupForm::TWenki_LookForGroupForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TWenki_LookForGroupForm";
	Setup("Form_LFG_1", (FinderScreenW() - 395) / 2, (FinderScreenH() - 486) / 2, 395, 486);
	Visible = false;
	FinderButton(this, "Btn_Close_s_1", 373, 23, 17, 17, [this] { Hide(); })->SetHint("[ESC]");
	FinderButton(this, "Btn_close_2", 207, 457, 67, 25, [this] { Hide(); })->SetHint("[ESC]");
	FinderButton(this, "Btn_OK_2", 126, 457, 67, 25, [this] { Hide(); });
	FinderButton(this, "Btn_ArrowL_1", 152, 343, 17, 27, [this] { PrevPageClick(); });
	FinderButton(this, "Btn_ArrowR_1", 231, 343, 17, 27, [this] { NextPageClick(); });
	RecruitList = new TJarvo_SelectText(this);
	RecruitList->SetBounds(26, 78, 190, 264);
	// Ten rows of 21 with nine gaps of 6 fill the 264 pixels exactly, matching the ten entries a
	// page that RevRecruitList counts.
	RecruitList->MinLineHeight = 21;
	RecruitList->LineHeight = 21;
	RecruitList->RowGap = 6;
	RecruitList->OnClick = [this](std::int32_t r) { SelectRecruit(r); };
	MemberList = new TJarvo_SelectText(this);
	// Four rows of 33 with three gaps of 3 make 141, one row for each member slot.
	MemberList->SetBounds(219, 200, 157, 141);
	MemberList->MinLineHeight = 33;
	MemberList->LineHeight = 33;
	MemberList->RowGap = 3;
	MemberList->OnClick = [this](std::int32_t r) { SelectMember(r); };
	MemberList->OnDblClick = [this](std::int32_t r) { MemberDblClick(r); };
	// Panel 0 is created but stays hidden; slots 0 to 3 use panels 1 to 4.
	for (std::size_t n = 0; n <= 4; ++n) {
		Panels[n] = new TWenki_LFGTeamInfo(this);
		Panels[n]->Setup("", 304, 201 + 37 * (static_cast<std::int32_t>(n) - 1), 0, 0);
		Panels[n]->Visible = false;
	}
	JoinButton = FinderButton(this, "Btn_JoinLFG", 44, 395, 75, 25, [this] { JoinClick(); });
	DisbandButton = FinderButton(this, "Btn_DisbandQueue", 124, 395, 75, 25, [this] { DisbandClick(); });
	StartButton = FinderButton(this, "Btn_StartQueue", 204, 395, 75, 25, [this] { StartClick(); });
	KickButton = FinderButton(this, "LFG_KickTeammate", 284, 395, 75, 25, [this] { KickClick(); });
	// Shares its place with the kick button, so ShowRecruitDetail must show just one of the two.
	LeaveButton = FinderButton(this, "Btn_LeaveLFG", 284, 395, 75, 25, [this] { LeaveClick(); });
	HideActions();
	FinderButton(this, "Btn_MissionFlow", 300, 44, 67, 25, [this] { QuestTreeClick(); })->SetHint("Quest Tree");
	FinderButton(this, "Btn_Main", 21, 51, 66, 22, [this] { MainClick(); });
	FinderButton(this, "btn_NormalMission", 87, 51, 66, 22, [this] { NormalMissionClick(); });
	FinderButton(this, "Btn_LFG", 153, 51, 66, 22, {})->Sticky = true;
	FinderButton(this, "Btn_Mission_Tab", 141, 13, 86, 31, {})->Sticky = true;
	FinderButton(this, "Btn_Duplicate_Tab", 206, 13, 86, 31, [this] { DuplicateTabClick(); });
	// Picture numbers are looked up once here; Draw skips a picture whose number is negative.
	limitBlock_ = UiPicIndex("LimitBlock");
	disbandGray_ = UiPicIndex("Btn_DisbandQueue_gray");
	startGray_ = UiPicIndex("Btn_StartQueue_Gray");
}

TWenki_LookForGroupForm::~TWenki_LookForGroupForm()
{
	if (Wenki_LookForGroupForm == this) Wenki_LookForGroupForm = nullptr;
}

// Does nothing while the host is restoring, so no request goes out then.
void TWenki_LookForGroupForm::Show()
{
	TravelHost *host = Travel();
	if (host == nullptr || host->Restoring()) return;
	host->Send(96, 1, 0);
	TJarvo_FixedForm::Show();
	// A fresh opening starts without a choice, so the list that answers the request selects no
	// row.
	SelectedEntry = 0;
}

// Takes the stage window down too, so code that wants that window open has to show it after this
// call.
void TWenki_LookForGroupForm::Hide()
{
	if (Faspo_StageForm != nullptr) Faspo_StageForm->Hide();
	TJarvo_FixedForm::Hide();
}

void TWenki_LookForGroupForm::HideActions()
{
	for (TJarvo_FixedButton *b : { JoinButton, DisbandButton, StartButton, KickButton, LeaveButton })
		b->Visible = false;
}

// The one range check for SelectedEntry; the request handlers rely on it before they index
// RecruitNumbers.
const rRecruitRec *TWenki_LookForGroupForm::Selected() const
{
	return SelectedEntry >= 1 && SelectedEntry <= kEntries ? &Entries[SelectedEntry] : nullptr;
}

// Rebuilds everything from the 96/1 body: a count at offset 2, then records of 67 bytes from
// offset 3, so the second starts at 70. The old rows, panels and buttons go first, so nothing of
// the previous list survives a short or empty answer.
void TWenki_LookForGroupForm::RevRecruitList(const net::BodyReader &body)
{
	RecruitList->Clear();
	MemberList->Clear();
	for (std::size_t n = 1; n <= 4; ++n)
		Panels[n]->Visible = false;
	HideActions();
	RecruitNumbers.fill(0);
	Entries.fill({});
	EntryCount = 0;
	const std::uint8_t count = body.U8(2);
	if (Travel() == nullptr) return;
	// The byte counter cannot wrap round, because the check for more than kEntries ends the loop
	// at 51 at the latest.
	for (std::uint8_t n = 1; n <= count; ++n) {
		if (n > kEntries) return; // a 51st entry ends the reading; pages and choice stay
		const std::size_t at = 3 + static_cast<std::size_t>(n - 1) * rRecruitRec::Size;
		// Only whole records are read; a body that ends early keeps the entries before the cut.
		if (at + rRecruitRec::Size > body.Length()) return;
		Entries[n] = ReadRecruitRec(body, at);
		std::string name;
		Travel()->MarkById(Entries[n].Quest, name);
		// A quest without a name still gets a row, as a missing one would shift every later row
		// off its entry.
		RecruitList->AddItem(name.empty() ? " " : name);
		RecruitNumbers[n] = Entries[n].RecruitNo;
		EntryCount = n;
	}
	// Rounds up: 23 recruitments give 2 full pages and 1 more, so 3, and none still gives 1.
	PageCount = std::max<std::int32_t>(1, count / 10 + (count % 10 != 0 ? 1 : 0));
	CurrentPage = 1;
	// Keeps the player's choice over a refresh by position, not by recruitment number. If the new
	// list is shorter, the entry is empty and ShowRecruitDetail stops with the buttons still
	// hidden.
	if (SelectedEntry != 0) {
		RecruitList->MarkedLine = static_cast<std::int16_t>(SelectedEntry - 1);
		SelectRecruit(SelectedEntry - 1);
	}
}

void TWenki_LookForGroupForm::SelectRecruit(std::int32_t Row)
{
	if (Row < 0 || Row >= static_cast<std::int32_t>(kEntries)) return;
	SelectedEntry = static_cast<std::uint8_t>(Row + 1);
	ShowRecruitDetail();
}

// Fills the member list and picks the buttons for the chosen entry. The leader gets disband, start
// and kick; anyone else gets leave.
void TWenki_LookForGroupForm::ShowRecruitDetail()
{
	const rRecruitRec *e = Selected();
	TravelHost *host = Travel();
	if (e == nullptr || host == nullptr) return;
	MemberList->Clear();
	for (std::size_t n = 1; n <= 4; ++n)
		Panels[n]->Visible = false;
	if (e->Leader == 0) return;
	const bool leads = e->Leader == host->LocalPlayerId();
	JoinButton->Visible = true;
	DisbandButton->Visible = leads;
	StartButton->Visible = leads;
	KickButton->Visible = leads;
	LeaveButton->Visible = !leads;
	// A member the host has no name for gets a blank row, while the panel keeps the id and can
	// show the level later.
	const auto addRow = [&](std::uint32_t id, std::uint8_t slot) {
		const std::string name = host->CharacterById(id).name;
		MemberList->AddItem(name.empty() ? " " : name);
		Panels[slot + 1u]->MemberId = id;
		Panels[slot + 1u]->Visible = true;
	};
	// The leader comes from the Leader field and takes the first row, so the loop below starts at
	// slot 1 and does not list them twice.
	addRow(e->Leader, 0);
	for (std::uint8_t s = 1; s <= 3; ++s)
		if (e->Members[s] != 0) addRow(e->Members[s], s);
}

void TWenki_LookForGroupForm::RevResult(const net::BodyReader &body)
{
	const std::uint8_t code = body.U8(2);
	std::int32_t ms = 0;
	const char *text = RecruitResultText(code, ms);
	if (text == nullptr || Travel() == nullptr) return;
	Travel()->Notice(text, ms);
	// The party has been sent to the prep room, so the finder closes itself.
	if (code == 18) Hide();
}

void TWenki_LookForGroupForm::RevShowQuest(const net::BodyReader &body)
{
	// A cut-short word reads as 0, which must not stand for a quest.
	if (!body.Has(2, 2)) return;
	const std::uint16_t quest = body.U16(2);
	std::string name;
	// The body carries the mark id, which is one above the number OpenQuestDetail takes: 501 opens
	// 500. An id the host does not know opens nothing.
	if (Travel() != nullptr && Travel()->MarkById(quest, name)) Travel()->OpenQuestDetail(static_cast<std::uint16_t>(quest - 1), false);
}

std::string TWenki_LookForGroupForm::PageText() const
{
	return std::to_string(CurrentPage) + "/" + std::to_string(PageCount);
}

void TWenki_LookForGroupForm::Draw()
{
	TJarvo_FixedForm::Draw();
	const TPoint at = GetScreenPos();
	if (const rRecruitRec *e = Selected(); e != nullptr && e->Leader != 0) {
		TKilpa_Chinese::DrawTextBox(at.X + 219, at.Y + 76, 0, kFinderWhite, 0, 157, 18, e->Message);
		TKilpa_Chinese::DrawTextBox(at.X + 253, at.Y + 181, 0, kFinderWhite, 0, 157, 18, "Min LV limit:" + std::to_string(e->MinLevel));
		// Covers the member rows a smaller party does not offer. Size 3 blocks the fourth row,
		// size 2 blocks the fourth and the third, and size 4 blocks none.
		if (limitBlock_ >= 0 && e->PartySize < 4) UiDrawPic(limitBlock_, at.X + 219, at.Y + 307);
		if (limitBlock_ >= 0 && e->PartySize == 2) UiDrawPic(limitBlock_, at.X + 219, at.Y + 271);
		// A player who does not lead sees a grey picture where the hidden button would be; the
		// same goes for start below.
		if (!DisbandButton->Visible && disbandGray_ >= 0) UiDrawPic(disbandGray_, at.X + DisbandButton->Left, at.Y + DisbandButton->Top);
		if (!StartButton->Visible && startGray_ >= 0) UiDrawPic(startGray_, at.X + StartButton->Left, at.Y + StartButton->Top);
	}
	TKilpa_Chinese::DrawTextBox(at.X + 188, at.Y + 350, 0, kFinderWhite, 0, 157, 18, PageText());
}

// Guards start, disband and kick on the sending side, whatever the buttons show.
bool TWenki_LookForGroupForm::LeadsSelected() const
{
	const rRecruitRec *e = Selected();
	return e != nullptr && Travel() != nullptr && e->Leader != 0 && e->Leader == Travel()->LocalPlayerId();
}

// Callers must have checked Selected first. The tail is the server's recruitment number, not the
// row, and is set before Send because Send takes no body.
void TWenki_LookForGroupForm::SendAbout(std::uint8_t sub)
{
	RequestTail = std::string(1, static_cast<char>(RecruitNumbers[SelectedEntry]));
	if (Travel() != nullptr) Travel()->Send(96, sub, 0);
}

void TWenki_LookForGroupForm::JoinClick()
{
	if (Selected() != nullptr) SendAbout(3);
}

void TWenki_LookForGroupForm::LeaveClick()
{
	if (Selected() != nullptr) SendAbout(7);
}

void TWenki_LookForGroupForm::StartClick()
{
	if (LeadsSelected()) SendAbout(4);
}

void TWenki_LookForGroupForm::DisbandClick()
{
	if (LeadsSelected()) SendAbout(5);
}

// The request names the member row; the check reads the member slot of the same number, so
// with an empty slot above it a row past that slot may send nothing.
void TWenki_LookForGroupForm::KickClick()
{
	if (!LeadsSelected() || SelectedMember > 3 || Selected()->Members[SelectedMember] == 0) return;
	// Two bytes, the recruitment number and the member row: number 7 and row 2 give 07 02.
	RequestTail = std::string { static_cast<char>(RecruitNumbers[SelectedEntry]), static_cast<char>(SelectedMember) };
	if (Travel() != nullptr) Travel()->Send(96, 6, 0);
}

// Rows outside 0 to 3 are ignored, which keeps SelectedMember a valid index into Members.
void TWenki_LookForGroupForm::SelectMember(std::int32_t Row)
{
	if (Selected() != nullptr && Row >= 0 && Row <= 3) SelectedMember = static_cast<std::uint8_t>(Row);
}

void TWenki_LookForGroupForm::MemberDblClick(std::int32_t Row)
{
	const rRecruitRec *e = Selected();
	// Only the first row, the leader's, starts a whisper.
	if (Row == 0 && e != nullptr && Travel() != nullptr) Travel()->SetWhisperTarget(e->Leader);
}

void TWenki_LookForGroupForm::NextPageClick()
{
	RecruitList->PageDown();
	// The list scrolls by itself; this number is kept beside it for PageText and stops at
	// PageCount.
	if (CurrentPage < PageCount) ++CurrentPage;
}

void TWenki_LookForGroupForm::PrevPageClick()
{
	RecruitList->PageUp();
	if (CurrentPage > 1) --CurrentPage;
}

void TWenki_LookForGroupForm::QuestTreeClick()
{
	if (!FinderRestoring() && Travel() != nullptr) Travel()->ShowWindow("Wenki_MissionList");
}

void TWenki_LookForGroupForm::SwitchToStage(bool normal)
{
	if (FinderRestoring() || Faspo_StageForm == nullptr) return;
	// Must come before the stage window is shown, because Hide also hides that window.
	Hide();
	Faspo_StageForm->SetPosition(Left, Top);
	Faspo_StageForm->PageMode = 3;
	Faspo_StageForm->Show();
	// The tab is chosen after the stage window is up on page mode 3; without the sub-window the
	// switch ends there.
	if (Faspo_Stage_MissionSubForm == nullptr) return;
	if (normal)
		Faspo_Stage_MissionSubForm->NormalTabClick();
	else
		Faspo_Stage_MissionSubForm->MainTabClick();
}

void TWenki_LookForGroupForm::MainClick() { SwitchToStage(false); }

void TWenki_LookForGroupForm::NormalMissionClick() { SwitchToStage(true); }

void TWenki_LookForGroupForm::DuplicateTabClick()
{
	TravelHost *host = Travel();
	if (FinderRestoring() || host == nullptr) return;
	Hide();
	// Placed before it is shown, so the instance window appears where this one stood.
	host->PlaceWindow("DupMisForm", Left, Top);
	host->ShowWindow("DupMisForm");
	host->OpenCreateIfNoRooms();
}

// Received sub-codes differ in meaning from the sent ones: 96/3 arriving names a quest, 96/3 sent
// joins a recruitment. The window is looked up for each message, so one that arrives without a
// window is dropped.
void RegisterLookForGroupRoutes(net::ReceiveRegistry &registry)
{
	registry.Register(96, 1, [](net::BodyReader &body) {
		if (Wenki_LookForGroupForm != nullptr) Wenki_LookForGroupForm->RevRecruitList(body);
	});
	registry.Register(96, 2, [](net::BodyReader &body) {
		if (Wenki_LookForGroupForm != nullptr) Wenki_LookForGroupForm->RevResult(body);
	});
	registry.Register(96, 3, [](net::BodyReader &body) {
		if (Wenki_LookForGroupForm != nullptr) Wenki_LookForGroupForm->RevShowQuest(body);
	});
}

// Writes nothing for a window that is hidden or not created.
void DescribePartyFinder(std::string &out)
{
	if (const TWenki_LookForGroupForm *f = Wenki_LookForGroupForm; f != nullptr && f->Visible) {
		out += "party-finder page " + f->PageText() + "\n";
		for (std::int32_t i = 0; i < f->RecruitList->GetCount(); ++i)
			out += "party-finder recruit " + f->RecruitList->GetItem(i) + "\n";
		for (std::int32_t i = 0; i < f->MemberList->GetCount(); ++i)
			out += "party-finder member " + f->MemberList->GetItem(i) + "\n";
	}
	if (const TWenki_LFGMsgForm *p = Wenki_LFGMsgForm; p != nullptr && p->Visible)
		out += "recruit-posting quest " + std::to_string(p->QuestNumber) + " size " + std::to_string(p->PartySize) + "\n";
}

} // namespace orvel
