// The story review window `TWenki_MissionReviewForm` (events, quests and story scenes):
// once the main story is done, the review quests stand nine to a page as a chain of
// buttons, finished ones marked, the next one open and the later ones locked; an open one
// asks the server to start it (86/15), whose refusal comes back as 86/19.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TFMark;
class TJarvo_FixedButton;
namespace net {
class BodyReader;
}

// The start record indexes of the review quests: odd records with an id of 45000..46000,
// at most 100.
std::vector<std::uint16_t> BuildReviewList(const TFMark &marks);

class TWenki_MissionReviewForm : public TJarvo_FixedForm {
public:
	explicit TWenki_MissionReviewForm(TJarvo_GrBasic *AParent = nullptr);
	~TWenki_MissionReviewForm() override;

	std::array<TJarvo_FixedButton *, 10> RowButtons {}; // 1..9
	std::vector<std::uint16_t> ReviewList;
	std::uint8_t Page = 1, PageCount = 1;
	static constexpr std::uint8_t PageSize = 9;
	std::string Request; // the body tail of the next 86/15

	void Show() override;
	void Draw() override;
	void ResetPages();
	void PrevPage();
	void NextPage();
	void RowClick(std::int32_t Tag);
	void HandleReviewReply(const net::BodyReader &body);
	bool IsReviewComplete() const;
	std::string PageText() const;
	// The rows of the page as drawn: "finished", "open" or "locked" and the name.
	std::vector<std::string> RowStates() const;

private:
	void HideRows();
	bool DoneAt(std::uint16_t index) const;
};

extern TWenki_MissionReviewForm *Wenki_MissionReviewForm;

} // namespace orvel
