// The news window `TWenki_ForumForm` and the forum boards window `TTuskel_ForumForm`
// (events, quests and story scenes): twelve forum topics from the forum web service, each
// opened in the user's browser and reported to the server (88/20), with a vote link when
// "Data\Url.dat" names a page; two buttons opening the forum boards. The news window's
// object also takes the news flag (88/25) and the experience notice (88/28).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
namespace net {
class BodyReader;
}

// Four fields of a topic, each ended by a carriage return, taken from the front of the
// feed; a field without its carriage return is empty and leaves the feed as it was.
struct ForumTopicFields {
	std::string url, category, lead, title;
};
std::array<ForumTopicFields, 13> ReadForumFeed(std::string feed); // topics 1..12
// A title of more than 22 bytes as its first 20 and "...".
std::string ShownForumTitle(const std::string &title);
// The category word of 1..4, else the received text.
std::string ForumCategory(const std::string &field);

class TWenki_ForumForm : public TJarvo_FixedForm {
public:
	static constexpr std::size_t kTopics = 12, kRemembered = 20;
	static constexpr std::uint8_t kVoteLink = 99;

	explicit TWenki_ForumForm(TJarvo_GrBasic *AParent = nullptr);
	~TWenki_ForumForm() override;

	std::array<std::string, kTopics + 1> TopicUrls, TopicLeads, TopicCategories, TopicTitles;
	std::array<std::uint8_t, kTopics + 1> TopicRead {};
	std::uint8_t ClickedTopic = 0; // the payload of 88/20
	struct ReadTitle {
		std::string Title;
		std::uint8_t Seen = 0;
	};
	std::array<ReadTitle, kRemembered + 1> ReadTitles {};
	std::uint8_t VoteMode = 0;
	std::string VoteUrl;
	TJarvo_FixedButton *CloseButton = nullptr;

	// Refreshes the topics (they arrive later), looks for "Data\Url.dat", shows the window.
	void Show() override;
	void RefreshTopics();
	// The feed's answer: the twelve topics with their read marks.
	void TakeFeed(const std::string &feed);
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Click() override;
	void OpenTopic(std::int32_t Index);
	void ClickVoteLink();
	void ReceiveNewsFlag(const net::BodyReader &body);
	void ReceiveExpGained(const net::BodyReader &body);
	// The title's hot area: 6 pixels a byte wide, 12 high, relative to the window.
	static TRect TopicArea(std::int32_t Index, const std::string &title);
	static TRect VoteArea();

private:
	bool Under(const TRect &area) const;
	std::int32_t pointerX_ = -1000, pointerY_ = -1000;
};

class TTuskel_ForumForm : public TJarvo_FixedForm {
public:
	explicit TTuskel_ForumForm(TJarvo_GrBasic *AParent = nullptr);
	~TTuskel_ForumForm() override;
	void BoardClick(std::int32_t Tag);
};

extern TWenki_ForumForm *Wenki_ForumForm;
extern TTuskel_ForumForm *Tuskel_ForumForm;

} // namespace orvel
