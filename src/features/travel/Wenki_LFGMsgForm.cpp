// The recruitment posting window: its message, minimum level and party size, their
// checks and 96/2.
#include <optional>
#include <string>

#include "features/travel/Faspo_StageForm.h"
#include "features/travel/TravelHost.h"
#include "features/travel/Wenki_LookForGroupForm.h"
#include "gfx/Kilpa_Chinese.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/UiServices.h"

namespace orvel {

// Collects a recruitment for the quest in QuestNumber and posts it. The player types a message and
// a level and steps the party size, and Draw corrects the level text on each pass. PostClick
// checks the lot, packs the bytes into Posting, sends 96/2 and hands over to the party finder.
// Nothing here sets QuestNumber or this pointer, so both have to be set from outside before the
// window is of use.
TWenki_LFGMsgForm *Wenki_LFGMsgForm = nullptr;

namespace {

constexpr std::int32_t kMaxRecruitLevel = 195;
constexpr std::uint16_t kNoTeamQuest = 13007;

// The cast matters: where char is signed, bytes of 128 and up would compare as negative and
// multi-byte text would be trimmed as blank.
bool PostingBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The level box's number; digits only, so anything else reads as none.
std::optional<std::int32_t> PostingLevelNumber(const std::string &text)
{
	// Three digits at most keep the value at 999 or below, so the sum cannot overflow.
	if (text.empty() || text.size() > 3) return std::nullopt;
	std::int32_t v = 0;
	for (const char c : text) {
		if (c < '0' || c > '9') return std::nullopt;
		v = v * 10 + (c - '0');
	}
	return v;
}

} // namespace

TWenki_LFGMsgForm::TWenki_LFGMsgForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TWenki_LFGMsgForm";
	Setup("Form_InputLFG", (FinderScreenW() - 254) / 2, (FinderScreenH() - 180) / 2, 254, 180);
	Visible = false;
	FinderButton(this, "Btn_close_2", 135, 151, 67, 25, [this] { Hide(); })->SetHint("[ESC]");
	FinderButton(this, "Btn_OK_2", 54, 151, 67, 25, [this] { PostClick(); });
	FinderButton(this, "Btn_Close_s_1", 232, 7, 17, 17, [this] { Hide(); })->SetHint("[ESC]");
	FinderButton(this, "Btn_ArrowL_11", 95, 31, 17, 17, [this] { SizeDownClick(); });
	FinderButton(this, "Btn_ArrowR_11", 160, 31, 17, 17, [this] { SizeUpClick(); });
	MessageBox = new TJarvo_Memo(this);
	MessageBox->SetBounds(20, 89, 220, 54);
	MessageBox->MaxChars = 40;
	MessageBox->SetFontColor(0xFFFFFF);
	LevelBox = new TJarvo_Editor(this);
	LevelBox->Setup("", 114, 48, 44, 16);
	HitByRectWithoutPicture(*LevelBox);
	LevelBox->SetFontColor(0xFFFFFF);
	LevelBox->SetMaxLength(3);
	LevelBox->SetAlignment(2);
	LevelBox->SetCharFilter(1);
	LevelBox->SetText("1");
}

TWenki_LFGMsgForm::~TWenki_LFGMsgForm()
{
	// Another window may have taken the global meanwhile; only this window's own pointer is
	// cleared, which keeps the null checks elsewhere meaningful.
	if (Wenki_LFGMsgForm == this) Wenki_LFGMsgForm = nullptr;
}

void TWenki_LFGMsgForm::Show()
{
	if (Travel() != nullptr && Travel()->Restoring()) return;
	TJarvo_FixedForm::Show();
}

void TWenki_LFGMsgForm::Draw()
{
	// Typing 250 becomes 195 and 00 becomes 0. An empty box gives no number and is left alone, so
	// the player can clear it and type afresh.
	if (const std::optional<std::int32_t> level = PostingLevelNumber(LevelBox->Text)) {
		if (*level > kMaxRecruitLevel) LevelBox->SetText("195");
		if (*level < 1) LevelBox->SetText("0");
	}
	TJarvo_FixedForm::Draw();
	const TPoint at = GetScreenPos();
	TKilpa_Chinese::DrawTextLine(at.X + 126, at.Y + 33, 0, 0xFFFFFF, 0, 40, 12, std::to_string(PartySize) + "/4");
}

void TWenki_LFGMsgForm::SizeDownClick()
{
	// Sizes stay within 2 to 4: 3 still steps down to 2, and 2 stays.
	if (PartySize >= 3) --PartySize;
}

void TWenki_LFGMsgForm::SizeUpClick()
{
	if (PartySize < 4) ++PartySize;
}

std::string TWenki_LFGMsgForm::TrimmedMessage() const
{
	const std::string &text = MessageBox->FullText;
	std::size_t from = 0, to = text.size();
	while (from < to && PostingBlank(text[from]))
		++from;
	while (to > from && PostingBlank(text[to - 1]))
		--to;
	return text.substr(from, to - from);
}

// The first failed check shows its notice and ends the posting, leaving the window open with its
// text.
void TWenki_LFGMsgForm::PostClick()
{
	TravelHost *host = Travel();
	if (host == nullptr) return;
	const std::string message = TrimmedMessage();
	const std::optional<std::int32_t> level = PostingLevelNumber(LevelBox->Text);
	if (QuestNumber == kNoTeamQuest) return host->Notice("Can't use team", 2000);
	// The limit counts bytes after trimming, so multi-byte characters use it up faster.
	if (message.size() > 40) return host->Notice("Message too long", 1500);
	if (LevelBox->Text.empty() || !level) return host->Notice("Input LV limit", 2000);
	if (LevelBox->Text == "0") return host->Notice("LV limit can't be 0", 2000);
	if (*level > kMaxRecruitLevel) return host->Notice("Lv limit can't be over MaxLV", 2000);
	// The quest goes low byte first: 300 is sent as 2C 01, then one byte each for level and party
	// size, then the message. Both numbers fit a byte after the checks above.
	Posting = std::string { static_cast<char>(QuestNumber & 0xFF), static_cast<char>(QuestNumber >> 8),
		static_cast<char>(*level), static_cast<char>(PartySize) }
	    + message;
	host->Send(96, 2, 0);
	Hide();
	if (Faspo_StageForm != nullptr) Faspo_StageForm->Hide();
	host->HideWindow("Wenki_MissionList");
	host->HideWindow("Wenki_MissonSubInfo");
	// Comes after the send, as the finder's Show asks for the list with 96/1.
	if (Wenki_LookForGroupForm != nullptr) Wenki_LookForGroupForm->Show();
}

} // namespace orvel
