// The game-master question (game-master tools): the server puts a question with four
// answers to a player (16/1), the question window hands it to a dialogue box on the next
// frame, the player's choice or give-up goes back (16/1) and the server's verdict (16/2)
// is shown. The same kind carries the three game-master actions on a clicked player:
// ask a question (16/2), mute (16/3) and unmute (16/4).
#pragma once

#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel::net {
class BodyReader;
}

namespace orvel {

class TJarvo_Memo;
class TJarvo_SelectText;

// The mode of the open question (1 or 199), 0 while none is open.
extern std::uint8_t PlayerQuestionMode;

// The armed actions for the next click on another player.
inline constexpr std::uint8_t kGmAskQuestionAction = 6;
inline constexpr std::uint8_t kGmMuteAction = 7;
inline constexpr std::uint8_t kGmUnmuteAction = 8;

class TBrelo_Question : public TJarvo_Form {
public:
	TBrelo_Question();
	~TBrelo_Question() override;

	TJarvo_panel *Panel = nullptr;
	TJarvo_Memo *QuestionMemo = nullptr;
	TJarvo_SelectText *AnswerList = nullptr;
	// The next answer message's value: 1 to 4, or 255 when the player gave up.
	std::int32_t Answer = 0;
	bool Pending = false;
	std::string QuestionText;

	void Draw() override;
	void Show() override;
	void Hide() override;
	// The dialogue box's handlers.
	void AnswerChosen(std::int32_t Index);
	void GiveUp();

	// 16/1 and 16/2 from the server.
	void ReceiveQuestion(net::BodyReader &body);
	void ReceiveVerdict(net::BodyReader &body);

private:
	void ClearQuestion();
};

extern TBrelo_Question *QuestionWindow;

// A click on another player (its id): each acts only when the pointer's armed action is
// its own, once per arming.
void GmAskQuestionAction(std::int32_t PlayerId);
void GmMuteAction(std::int32_t PlayerId);
void GmUnmuteAction(std::int32_t PlayerId);

} // namespace orvel
