// The notice boxes (window and widget subsystem): TZello_TalkMsgFormPlus_1 shows short
// messages for a given number of milliseconds and stacks up to five of them, each
// leaving on its own time, and keeps 10 pixels below the main dialogue box while that is
// shown; TZello_TalkMsgFormPlus_2 stands at mid-screen height and follows nothing.
//
// How a subsystem shows a notice: ShowNoticeText("Not enough gold", 2000), or ShowText
// on a notice box of its own.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {

struct NoticeEntry {
	std::int32_t DurationMs = 0;
	double QueuedAt = 0; // date-time
	std::string Text; // at most 255 bytes
};

class TZello_TalkMsgFormPlus_1 : public TJarvo_TalkMsgFormPlus {
public:
	static constexpr std::int32_t MaxQueued = 5;

	explicit TZello_TalkMsgFormPlus_1(TJarvo_GrBasic *AParent = nullptr);

	// Entries 1 to QueueCount in use, oldest first; entry 0 is never used.
	std::array<NoticeEntry, 11> Queue;
	std::uint8_t QueueCount = 0;
	bool FollowDialogue = true;

	// Queues the text (a text of several lines replaces the waiting ones) and shows every
	// waiting text as one line of the box.
	void ShowText(std::string_view Text, std::int32_t ADurationMs, bool AModal, bool IndentWrapped) override;
	void Paint(TJarvo_HInputDevice &Input) override;
	// Drops notices whose time is up, shown or not.
	bool PaintsWhileHidden() const override { return true; }
	void ClearQueue();
	void Enqueue(std::int32_t ADurationMs, std::string_view Text);
	// Drops entry Index (0 counts as 1) and its line of the box.
	void DropQueued(std::int32_t Index);

private:
	void QueueText(std::string_view Text, std::int32_t ADurationMs);
};

class TZello_TalkMsgFormPlus_2 : public TZello_TalkMsgFormPlus_1 {
public:
	explicit TZello_TalkMsgFormPlus_2(TJarvo_GrBasic *AParent = nullptr);
};

// Shows a notice in the program-wide notice box (nothing while there is none); AModal is
// the box's first option flag.
void ShowNoticeText(std::string_view Text, std::int32_t DurationMs, bool AModal = false);

// What a window tells the player when its save did not reach the disk (the old file stays
// whole): the failure callback of platform::SaveGameFileLater, once per failed save.
inline constexpr std::string_view kSaveFailedText = "Can't save file";
inline constexpr std::int32_t kSaveFailedMs = 1000;

} // namespace orvel
