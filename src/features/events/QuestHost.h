// What the quest log and the fee window need of the connection (events, quests and
// story scenes): the mark requests with the window's own mark number and value, and the
// switch to fee mode.
#pragma once

#include <cstdint>

namespace orvel {

class QuestHost {
public:
	virtual ~QuestHost() = default;
	// 24/Sub: the mark number and value.
	virtual void SendTask(std::uint8_t Sub, std::uint16_t Mark, std::uint8_t Value) = 0;
	// 34/2.
	virtual void SendFeeMode() = 0;
	// The quest log opening closes the mall windows and the mail box (and hides a pending
	// question box); its closing shows that box again while the question is pending.
	virtual void HideTalkWindows() = 0;
	virtual void RestoreQuestionBox() = 0;
};

void SetQuestHost(QuestHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
QuestHost *GetQuestHost();

} // namespace orvel
