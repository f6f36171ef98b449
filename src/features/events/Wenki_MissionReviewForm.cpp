// The story review window: its pages of review quests and the start request.
#include "features/events/Wenki_MissionReviewForm.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "base/Log.h"
#include "data/DataTables.h"
#include "data/TFMark.h"
#include "features/events/MissionData.h"
#include "features/events/QuestWidgets.h"
#include "features/events/QuestWindowHost.h"
#include "features/events/Wenki_MissionList.h"
#include "gfx/Kilpa_Chinese.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Offers the story's review quests one after another. The list of their mark record indexes is
// built once in the constructor, so the mark table has to exist by then. Show goes back to page 1;
// RowStates derives each row's state from its own done flag and that of the quest before it, and
// Draw turns those states into buttons or locked pictures. A click passes the button's Tag to
// RowClick, which sends the start request, and HandleReviewReply tells the player why a start was
// refused.
TWenki_MissionReviewForm *Wenki_MissionReviewForm = nullptr;

namespace {

constexpr std::size_t kReviewSlots = 100;
constexpr TColor kReviewWhite = 0xFFFFFF;

} // namespace

std::vector<std::uint16_t> BuildReviewList(const TFMark &marks)
{
	std::vector<std::uint16_t> list;
	// The step of two visits only odd indexes, where the start records stand; the record after
	// each one belongs to the same quest's completion.
	for (int i = 1; i <= marks.RecordCount(); i += 2) {
		const std::uint16_t id = marks.RecordAt(i).Id;
		if (id < 45000 || id > 46000) continue;
		// A full list does not end the loop, so each further review quest is logged by its id.
		if (list.size() == kReviewSlots) {
			base::LogWarn("review quest " + std::to_string(id) + " beyond the hundredth left out");
			continue;
		}
		// Stores the record index, not the id. DoneAt and RecordAt take this index, while button
		// tags carry the id.
		list.push_back(static_cast<std::uint16_t>(i));
	}
	return list;
}

TWenki_MissionReviewForm::TWenki_MissionReviewForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TWenki_MissionReviewForm";
	Setup("Form_MissionReview", (QuestScreenWidth() - 267) / 2, (QuestScreenHeight() - 596) / 2, 267, 596);
	Visible = false;
	QuestButton(this, "Btn_Close_1", 92, 568, 88, 25, [this] { Hide(); });
	QuestButton(this, "Btn_Close_s_1", 245, 23, 17, 17, [this] { Hide(); });
	for (std::int32_t r = 1; r <= 9; ++r) {
		TJarvo_FixedButton *b = QuestButton(this, "Btn_MissonList", 58, 90 + 54 * (r - 1), 134, 25, {});
		// The tag is the quest id that Draw writes into the button.
		b->OnMouseUpTag = [this](std::int32_t tag) { RowClick(tag); };
		b->Visible = false;
		RowButtons[static_cast<std::size_t>(r)] = b;
	}
	QuestButton(this, "Btn_ArrowUp_4", 218, 254, 21, 21, [this] { PrevPage(); })->SetHint("Previous");
	QuestButton(this, "Btn_ArrowDn_4", 218, 341, 21, 21, [this] { NextPage(); })->SetHint("Next");
	// Without a mark table the list stays empty, and IsReviewComplete then answers true.
	if (FMark != nullptr) ReviewList = BuildReviewList(*FMark);
}

TWenki_MissionReviewForm::~TWenki_MissionReviewForm()
{
	if (Wenki_MissionReviewForm == this) Wenki_MissionReviewForm = nullptr;
}

bool TWenki_MissionReviewForm::DoneAt(std::uint16_t index) const
{
	// Missing marks or player count as not done, the opposite of the quest list's IsStoryComplete.
	return FMark != nullptr && Player != nullptr && QuestRules(*FMark, *Player).IsDoneAt(index);
}

bool TWenki_MissionReviewForm::IsReviewComplete() const
{
	for (const std::uint16_t i : ReviewList)
		if (!DoneAt(i)) return false;
	return true;
}

// Draw does not hide row buttons, so each page change has to come through here to remove those of
// the former page.
void TWenki_MissionReviewForm::HideRows()
{
	for (std::size_t r = 1; r <= 9; ++r) {
		RowButtons[r]->Visible = false;
		RowButtons[r]->SetHint("");
	}
}

void TWenki_MissionReviewForm::ResetPages()
{
	Page = 1;
	HideRows();
	const std::size_t n = ReviewList.size();
	// Rounds up: 9 quests give 1 + 1 - 1 = 1 page, 10 give 1 + 1 = 2, and an empty list gives 0
	// while Page is still 1.
	PageCount = static_cast<std::uint8_t>(n / PageSize + 1 - (n % PageSize == 0 ? 1 : 0));
}

void TWenki_MissionReviewForm::Show()
{
	ResetPages();
	TJarvo_FixedForm::Show();
}

void TWenki_MissionReviewForm::PrevPage()
{
	Page = Page < 2 ? 1 : static_cast<std::uint8_t>(Page - 1);
	HideRows();
}

void TWenki_MissionReviewForm::NextPage()
{
	// Stops at the last page: of 3 pages, 1 goes to 2, 2 goes to 3, and 3 stays. With a PageCount
	// of 0 Page becomes 0, which RowStates catches.
	Page = Page + 1 >= PageCount ? PageCount : static_cast<std::uint8_t>(Page + 1);
	HideRows();
}

std::string TWenki_MissionReviewForm::PageText() const
{
	return std::to_string(Page) + "/" + std::to_string(PageCount);
}

std::vector<std::string> TWenki_MissionReviewForm::RowStates() const
{
	std::vector<std::string> rows;
	if (FMark == nullptr || Page == 0) return rows; // an empty list's page 0 draws no row
	for (std::size_t r = 1; r <= 9; ++r) {
		const std::size_t g = static_cast<std::size_t>(Page - 1) * PageSize + r;
		if (g > ReviewList.size()) break;
		const std::uint16_t q = ReviewList[g - 1];
		// A quest opens when the one before it in the list is done, across pages too: row 1 of
		// page 2 has g = 10 and looks at entry 8, the ninth quest. The test for g == 1 comes first
		// because the first quest has no predecessor to read.
		const char *state = DoneAt(q) ? "finished" : g == 1 || DoneAt(ReviewList[g - 2]) ? "open" : "locked";
		rows.push_back(std::string(state) + " " + FMark->RecordAt(q).Name);
	}
	return rows;
}

void TWenki_MissionReviewForm::Draw()
{
	TJarvo_FixedForm::Draw();
	const TPoint at = GetScreenPos();
	// RowStates returns nothing without a mark table or on page 0, which is what makes the record
	// and list lookups in the loop valid.
	const std::vector<std::string> rows = RowStates();
	for (std::size_t r = 1; r <= rows.size(); ++r) {
		const std::uint16_t q = ReviewList[static_cast<std::size_t>(Page - 1) * PageSize + r - 1];
		const rMarkRec &rec = FMark->RecordAt(q);
		TJarvo_FixedButton *b = RowButtons[r];
		const std::int32_t x = at.X + 58, y = at.Y + 90 + 54 * static_cast<std::int32_t>(r - 1);
		// A locked row draws over its button, which only a page change or Show hides.
		if (rows[r - 1].starts_with("locked")) {
			if (const std::int32_t pic = UiPicIndex("Icon_MissonList_2"); pic >= 0) UiDrawPic(pic, x, y);
			TKilpa_Chinese::DrawTextBox(x + 12 + (110 - 8 * static_cast<std::int32_t>(rec.Name.size())) / 2, y + 4, 0,
			    kReviewWhite, 0, 134, 16, rec.Name);
		} else {
			// The state stands at the front of the row's text, so a quest name containing one of
			// these words cannot be mistaken for it.
			const bool done = rows[r - 1].starts_with("finished");
			b->Visible = true;
			b->SetCaption(rec.Name);
			b->Tag = rec.Id;
			b->PicIndex = UiPicIndex(done ? "Btn_MissonList_2" : "Btn_MissonList");
			if (done) b->SetHint("(Quest finished)");
		}
		if (!(Page == 1 && r == 1)) {
			const std::int32_t arrow2 = UiPicIndex("Icon_Arrow_2"), arrow9 = UiPicIndex("Icon_Arrow_9");
			if (arrow2 >= 0) UiDrawPic(arrow2, x + 62, y - 10);
			if (arrow9 >= 0) {
				UiDrawPic(arrow9, x + 62, y - 20);
				UiDrawPic(arrow9, x + 62, y - 30);
			}
		}
	}
	TKilpa_Chinese::DrawTextLine(at.X + 218, at.Y + 303, 0, kReviewWhite, 0, 40, 12, PageText());
}

void TWenki_MissionReviewForm::RowClick(std::int32_t Tag)
{
	QuestWindowHost *host = QuestWindows();
	// The id has to fit into the two bytes of the request, hence the limit of 0xFFFF.
	if (Tag <= 0 || Tag > 0xFFFF || host == nullptr || FMark == nullptr) return;
	if ((Player != nullptr && Player->QuestLock != 0) || Wenki_MissionList == nullptr || !Wenki_MissionList->IsStoryComplete())
		return;
	const std::uint16_t id = static_cast<std::uint16_t>(Tag);
	if (FMark->IndexOfId(id) != 0 && DoneAt(FMark->IndexOfId(id))) return;
	// Low byte first: id 45001 is 0xAFC9 and becomes C9, AF. Request has to be filled before Send,
	// whose arguments do not contain the id.
	Request = std::string { static_cast<char>(id & 0xFF), static_cast<char>(id >> 8) };
	host->Send(86, 15, 0);
	Wenki_MissionList->Hide();
	host->HideWindow("Faspo_Stage_MissionSubForm");
	host->HideWindow("Faspo_StageForm");
}

void TWenki_MissionReviewForm::HandleReviewReply(const net::BodyReader &body)
{
	QuestWindowHost *host = QuestWindows();
	const std::uint8_t result = body.U8(2);
	if (host == nullptr) return;
	// Result 1 carries the number for the notice in the next byte, result 2 concerns a teammate,
	// and other results show nothing.
	if (result == 1)
		host->Notice("Not enough space" + std::to_string(body.U8(3)) + "Inv Space", 0);
	else if (result == 2)
		host->Notice("Teammate can't start", 2000);
}

} // namespace orvel
