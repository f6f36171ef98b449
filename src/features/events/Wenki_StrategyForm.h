// The battle description window `TWenki_StrategyForm` (events, quests and story scenes):
// opened by the server (88/31) before a story battle, it lists the story battle quests up
// to the present one and shows the battle's description picture.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TFMark;
class THuman;
class TJarvo_FixedButton;
namespace net {
class BodyReader;
}

// The story battle quests' record indexes in story order: even records shown in the story
// (byte 517 0) with a story position and a battle number. A position above 101 would lie
// outside the list: its record is left out.
std::vector<std::uint16_t> BuildStoryBattleList(const TFMark &marks);

class TWenki_StrategyForm : public TJarvo_FixedForm {
public:
	explicit TWenki_StrategyForm(TJarvo_GrBasic *AParent = nullptr);
	~TWenki_StrategyForm() override;

	TJarvo_FixedButton *CloseButton = nullptr, *SmallCloseButton = nullptr, *OkButton = nullptr;
	std::unique_ptr<THuman> Figure; // the standing figure in the corner
	std::uint16_t QuestId = 0;
	std::vector<std::uint16_t> StoryList; // record indexes, story order

	// 88/31: the present battle quest; shown when its record has a battle number.
	void OpenFromServer(const net::BodyReader &body);
	void OkClick();
	void Paint(TJarvo_HInputDevice &Input) override;
	void Draw() override;
	struct StoryLine {
		std::string name;
		std::int32_t x = 0, y = 0; // on the screen
		bool present = false; // white; the others grey
	};
	// The story lines drawn: the names before the present quest, and it last.
	std::vector<StoryLine> StoryLines() const;
	std::string DescriptionPicture() const;
};

extern TWenki_StrategyForm *Wenki_StrategyForm;

} // namespace orvel
