// The news window and the forum boards window.
#include "features/events/Wenki_ForumForm.h"

#include <charconv>
#include <optional>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/events/QuestWidgets.h"
#include "features/events/QuestWindowHost.h"
#include "gfx/Kilpa_Chinese.h"
#include "net/BodyReader.h"
#include "platform/Files.h"
#include "text/Big5Cut.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {

// Runs the two forum windows: one lists news topics from a feed, the other opens one of two
// boards. Showing the news window clears its rows and requests the feed, and TakeFeed fills them
// when the answer arrives. Paint records the pointer, and both Draw and Click test it against the
// same areas, so what is highlighted is what opens. ReadTitles remembers titles across refreshes,
// so that topics opened before keep the colour of read ones.
TWenki_ForumForm *Wenki_ForumForm = nullptr;
TTuskel_ForumForm *Tuskel_ForumForm = nullptr;

namespace {

// The colours hold blue in the high byte and red in the low one: 0xFF0000 is blue, and 0x1594FF is
// red FF, green 94, blue 15.
constexpr TColor kLeadOrange = 0x1594FF, kCategoryGreen = 0x008000, kTitleBlue = 0xFF0000, kTitlePurple = 0x800080;
constexpr TColor kForumWhite = 0xFFFFFF;
// An outside game award's invitation.
constexpr std::string_view kVoteCaption = "Vote for Orvel in the Game Awards!!";

// Takes the field off the front of the feed, so repeated calls walk through it: "a\rb\r" gives "a"
// and leaves "b\r". Text without a closing carriage return is no field; it gives "" and stays in
// the feed.
std::string TakeForumField(std::string &feed)
{
	const std::size_t cr = feed.find('\r');
	if (cr == std::string::npos) return {};
	std::string field = feed.substr(0, cr);
	feed.erase(0, cr + 1);
	return field;
}

} // namespace

// Takes a copy of the feed because reading uses it up. Topics count from 1, leaving entry 0 empty,
// and a feed that ends early leaves the remaining fields empty. The order of the four calls is the
// order of the fields in the feed.
std::array<ForumTopicFields, 13> ReadForumFeed(std::string feed)
{
	std::array<ForumTopicFields, 13> topics {};
	for (std::size_t i = 1; i <= TWenki_ForumForm::kTopics; ++i) {
		topics[i].url = TakeForumField(feed);
		topics[i].category = TakeForumField(feed);
		topics[i].lead = TakeForumField(feed);
		topics[i].title = TakeForumField(feed);
	}
	return topics;
}

// A cut never splits a double-byte character.
std::string ShownForumTitle(const std::string &title)
{
	// A title of 22 bytes stays whole; one of 23 becomes at most 20 bytes and three dots. The
	// resulting limit of 23 bytes also bounds the click areas.
	return title.size() > 22 ? CutBig5(title, 20) + "..." : title;
}

std::string ForumCategory(const std::string &field)
{
	static constexpr const char *words[] = { "", "EXP", "Chat", "INT", "problem" };
	int number = 0;
	const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
	// The whole field must be a number from 1 to 4: "3" becomes "INT", while "3a" and "7" are
	// shown as they came.
	if (error == std::errc() && end == field.data() + field.size() && number >= 1 && number <= 4) return words[number];
	return field;
}

TWenki_ForumForm::TWenki_ForumForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TWenki_ForumForm";
	Setup("Form_forum_3", (QuestScreenWidth() - 564) / 2, (QuestScreenHeight() - 417) / 2, 564, 417);
	Visible = false;
	CloseButton = QuestButton(this, "Btn_Close_1", 238, 388, 88, 25, [this] { Hide(); });
	QuestButton(this, "Btn_Close_s_1", 540, 23, 17, 17, [this] { Hide(); });
}

TWenki_ForumForm::~TWenki_ForumForm()
{
	// Clearing the pointer also makes a feed that arrives after the window is gone be dropped, as
	// the callback in RefreshTopics compares against it.
	if (Wenki_ForumForm == this) Wenki_ForumForm = nullptr;
}

// Nothing in the game calls this: no button, menu or message opens the news window (the
// minimap's forum button opens the forum boards window).
void TWenki_ForumForm::Show()
{
	RefreshTopics();
	// Reset first, so the vote line goes away again if the file is missing or empty at this
	// opening.
	VoteMode = 0;
	if (const std::optional<std::string> file = platform::TryReadGameFile("Data\\Url.dat")) {
		// Without a line break find gives npos, and substr then takes the whole file. A carriage
		// return left by a Windows line ending is removed, since it would become part of the
		// address.
		std::string first = file->substr(0, file->find('\n'));
		if (!first.empty() && first.back() == '\r') first.pop_back();
		if (!file->empty()) {
			VoteUrl = first;
			VoteMode = 1;
		}
	}
	TJarvo_FixedForm::Show();
}

void TWenki_ForumForm::RefreshTopics()
{
	for (std::size_t i = 1; i <= kTopics; ++i) {
		TopicUrls[i].clear();
		TopicLeads[i].clear();
		TopicCategories[i].clear();
	}
	// The service answers off the main thread: the window shows at once, the topics follow.
	if (QuestWindows() != nullptr)
		QuestWindows()->FetchForumFeed([self = this](std::string feed) {
			if (Wenki_ForumForm == self) self->TakeFeed(feed); // the window may be gone by then
		});
}

void TWenki_ForumForm::TakeFeed(const std::string &feed)
{
	// An empty feed leaves the rows as RefreshTopics left them.
	if (feed.empty()) return;
	const std::array<ForumTopicFields, 13> topics = ReadForumFeed(feed);
	for (std::size_t i = 1; i <= kTopics; ++i) {
		// The shortened title is what is shown, remembered and compared, so long titles with the
		// same shortened form share one read mark.
		const std::string title = ShownForumTitle(topics[i].title);
		TopicUrls[i] = topics[i].url;
		TopicCategories[i] = ForumCategory(topics[i].category);
		TopicLeads[i] = topics[i].lead;
		TopicRead[i] = 0;
		for (std::size_t n = 1; n <= kRemembered; ++n)
			if (ReadTitles[n].Title == title && ReadTitles[n].Seen == 1) {
				TopicRead[i] = 1;
				break;
			}
		if (TopicRead[i] == 0)
			for (std::size_t n = 1; n <= kRemembered; ++n) {
				if (ReadTitles[n].Title == title) break;
				if (ReadTitles[n].Title.empty()) {
					ReadTitles[n].Title = title;
					break;
				}
			}
		TopicTitles[i] = title;
	}
}

// Topics 1 to 6 stand on the left and 7 to 12 on the right, in blocks of three. Topic 8 gets x
// 306, block 145 and row 2, so y is 165; a title of 10 bytes then spans 410 to 470. The 104 leaves
// room for the lead (64) and the category (40). An empty title has no width and can't be hit.
TRect TWenki_ForumForm::TopicArea(std::int32_t Index, const std::string &title)
{
	const std::int32_t x = Index <= 6 ? 33 : 306;
	const std::int32_t block = (Index - 1) % 6 < 3 ? 145 : 246;
	const std::int32_t r = Index % 3 == 0 ? 3 : Index % 3;
	const std::int32_t y = block + 20 * (r - 1);
	return { x + 104, y, x + 104 + 6 * static_cast<std::int32_t>(title.size()), y + 12 };
}

TRect TWenki_ForumForm::VoteArea()
{
	return { 33, 340, 33 + 6 * static_cast<std::int32_t>(kVoteCaption.size()), 352 };
}

// Areas are relative to the window, so its position is taken off the pointer first. The right and
// bottom edges don't count.
bool TWenki_ForumForm::Under(const TRect &area) const
{
	const std::int32_t x = pointerX_ - Left, y = pointerY_ - Top;
	return x >= area.Left && x < area.Right && y >= area.Top && y < area.Bottom;
}

void TWenki_ForumForm::Paint(TJarvo_HInputDevice &Input)
{
	// Stored before the base paint, so that drawing uses this frame's position. Click gets no
	// coordinates and relies on the ones kept here.
	pointerX_ = Input.X;
	pointerY_ = Input.Y;
	TJarvo_FixedForm::Paint(Input);
}

void TWenki_ForumForm::Draw()
{
	// The vote line needs the taller picture. Height, picture and close button change together,
	// before the base class draws with them.
	if (VoteMode == 1) {
		Height = 417;
		PicIndex = UiPicIndex("Form_forum_3");
		CloseButton->SetPosition(CloseButton->Left, 388);
	} else {
		Height = 384;
		PicIndex = UiPicIndex("Form_forum_1");
		CloseButton->SetPosition(CloseButton->Left, 317);
	}
	TJarvo_FixedForm::Draw();
	const TPoint at = GetScreenPos();
	for (std::int32_t i = 1; i <= static_cast<std::int32_t>(kTopics); ++i) {
		const std::size_t n = static_cast<std::size_t>(i);
		const TRect area = TopicArea(i, TopicTitles[n]);
		// The area starts at the title, so going back 104 gives the start of the row, where the
		// lead is drawn.
		const std::int32_t x = area.Left - 104;
		TKilpa_Chinese::DrawTextLine(at.X + x, at.Y + area.Top, 0, kLeadOrange, 0, 64, 12, TopicLeads[n]);
		TKilpa_Chinese::DrawTextLine(at.X + x + 64, at.Y + area.Top, 0, kCategoryGreen, 0, 40, 12, "<" + TopicCategories[n] + ">");
		const TColor colour = TopicRead[n] == 0 ? kTitleBlue : kTitlePurple;
		if (Under(area))
			TKilpa_Chinese::DrawTextLine(at.X + area.Left, at.Y + area.Top, 2, kForumWhite, colour, area.Width(), 12, TopicTitles[n]);
		else
			TKilpa_Chinese::DrawTextLine(at.X + area.Left, at.Y + area.Top, 0, colour, 0, area.Width(), 12, TopicTitles[n]);
	}
	if (VoteMode == 1) {
		const TRect vote = VoteArea();
		TKilpa_Chinese::DrawTextLine(at.X + vote.Left, at.Y + vote.Top, Under(vote) ? 2 : 0, Under(vote) ? kForumWhite : kTitleBlue,
		    kTitleBlue, vote.Width(), 12, kVoteCaption);
	}
}

void TWenki_ForumForm::Click()
{
	TJarvo_FixedForm::Click();
	// The loop needs no break, as the areas don't overlap: a title of 23 bytes on the left ends at
	// 137 + 138 = 275, short of the right column at 306.
	for (std::int32_t i = 1; i <= static_cast<std::int32_t>(kTopics); ++i)
		if (Under(TopicArea(i, TopicTitles[static_cast<std::size_t>(i)]))) OpenTopic(i);
	if (VoteMode == 1 && Under(VoteArea())) ClickVoteLink();
}

void TWenki_ForumForm::OpenTopic(std::int32_t Index)
{
	if (Index < 1 || Index > static_cast<std::int32_t>(kTopics)) return;
	const std::size_t i = static_cast<std::size_t>(Index);
	QuestWindowHost *host = QuestWindows();
	if (host != nullptr) host->OpenWebPage(TopicUrls[i]);
	TopicRead[i] = 1;
	// Set before the send, so it already names this topic when 88/20 goes out.
	ClickedTopic = static_cast<std::uint8_t>(Index);
	if (host != nullptr) host->Send(88, 20, 0);
	// Marks the remembered title as well, because TakeFeed resets TopicRead and restores it from
	// here.
	for (std::size_t n = 1; n <= kRemembered; ++n)
		if (ReadTitles[n].Title == TopicTitles[i]) {
			ReadTitles[n].Seen = 1;
			break;
		}
}

void TWenki_ForumForm::ClickVoteLink()
{
	QuestWindowHost *host = QuestWindows();
	if (host == nullptr) return;
	host->OpenWebPage(VoteUrl);
	// A vote click sends the same message as a topic click; this value tells the two apart.
	ClickedTopic = kVoteLink;
	host->Send(88, 20, 0);
}

void TWenki_ForumForm::ReceiveNewsFlag(const net::BodyReader &body)
{
	// A true flag means nothing to announce; the button blinks on false.
	if (body.Bool(2)) return;
	if (QuestWindows() != nullptr) QuestWindows()->BlinkForumButton();
}

void TWenki_ForumForm::ReceiveExpGained(const net::BodyReader &body)
{
	const std::int32_t n = body.I32(2);
	if (n == 0 || QuestWindows() == nullptr) return;
	// The cut falls on the name and the wording before the number is added, so the amount is never
	// shortened. The wording takes 13 of the 29 bytes, which leaves 16 for the name.
	const std::string text = CutBig5((Player != nullptr ? Player->Name : std::string {}) + " EXP gained: ", 29);
	QuestWindows()->Notice(text + std::to_string(n), 2000);
}

TTuskel_ForumForm::TTuskel_ForumForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TTuskel_ForumForm";
	Setup("Form_forum_4", (QuestScreenWidth() - 346) / 2, (QuestScreenHeight() - 345) / 2, 346, 345);
	Visible = false;
	QuestButton(this, "Btn_Close_1", 131, 317, 88, 25, [this] { Hide(); });
	QuestButton(this, "Btn_Close_s_1", 326, 23, 17, 17, [this] { Hide(); });
	// 173 is half the window's width, so taking off half of each button's own width centres them
	// at 78 and 77.
	TJarvo_FixedButton *first = QuestButton(this, "btn_Forum1", 173 - 190 / 2, 105, 190, 48, {});
	TJarvo_FixedButton *second = QuestButton(this, "btn_Forum2", 173 - 192 / 2, 185, 192, 62, {});
	// Both buttons share one handler, and the tag tells it which board was clicked. BoardClick
	// accepts no values but 1 and 2.
	first->Tag = 1;
	second->Tag = 2;
	for (TJarvo_FixedButton *b : { first, second })
		b->OnMouseUpTag = [this](std::int32_t tag) { BoardClick(tag); };
}

TTuskel_ForumForm::~TTuskel_ForumForm()
{
	if (Tuskel_ForumForm == this) Tuskel_ForumForm = nullptr;
}

void TTuskel_ForumForm::BoardClick(std::int32_t Tag)
{
	QuestWindowHost *host = QuestWindows();
	if (host == nullptr || (Tag != 1 && Tag != 2)) return;
	// The boards' addresses are settings; without one the button does nothing.
	if (const std::string address = host->ForumBoardAddress(Tag); !address.empty()) host->OpenWebPage(address);
}

} // namespace orvel
