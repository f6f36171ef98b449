// What the skills and careers windows need of the program around them (skills and
// careers): the notice box, the send builder, the dialogue box, the main window's cursor,
// the name checks, windows of other subsystems by class and the unread-message lists.
// The composition root installs the one implementation; tests install a fake.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace orvel {

class THuman;

class SkillsHost {
public:
	virtual ~SkillsHost() = default;

	virtual void Notice(std::string_view text, std::int32_t ms) = 0;
	// The same with the box's first option flag set: it holds the input while it shows.
	virtual void ModalNotice(std::string_view text, std::int32_t ms) = 0;
	// Builds and queues the message of kind and sub-code; the bodies read the windows.
	virtual void Send(std::uint8_t kind, std::uint8_t sub) = 0;
	// The main dialogue box with OK and Cancel; with speakerIsPlayer the local player speaks.
	virtual void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel,
	    bool speakerIsPlayer) = 0;
	// The second dialogue box with OK and Cancel: a question asked from the main box's answer.
	virtual void AskOnSecondBox(std::string_view text, std::function<void()> ok, std::function<void()> cancel) = 0;
	// The main window's cursor mode (15 while a skill waits for its target, 0 after).
	virtual void SetCursorMode(std::uint8_t mode) = 0;
	// The text holds no reserved token nor a word of the name and banned-word tables.
	virtual bool IsNameAllowed(std::string_view text) const = 0;
	// The text holds no reserved word for "account".
	virtual bool HasNoAccountWord(std::string_view text) const = 0;
	// Shows (slot 8) or hides (slot 9) the window of a class when it exists.
	virtual void ShowWindowOfClass(std::string_view className) = 0;
	virtual void HideWindowOfClass(std::string_view className) = 0;
	// The skill tree view in its normal mode (not the forgetting one), shown.
	virtual void ShowSkillTreeView() = 0;
	// The bag for forgetting: the free cell an item would take (0 none), whether a slot
	// 1..50 is unlocked and usable now (a weekly limit may say so), its item and the item's
	// stored value.
	virtual std::uint8_t FreeBagCellFor(std::uint16_t itemId) = 0;
	virtual std::uint8_t FreeBagSlots() const = 0;
	virtual bool BagSlotUsable(int slot) = 0;
	virtual std::uint16_t BagItemId(int slot) const = 0;
	virtual std::uint16_t BagItemValue(int slot) const = 0;
	// The character image of a figure (its standing model frame) at x, y.
	virtual void DrawRoleImage(THuman &figure, std::int32_t x, std::int32_t y) = 0;
	// A study window an event opened has closed: the event manager's hold is set and its
	// wait for an answer stopped.
	virtual void EndEventWindow() = 0;
	// A friend or a guild member has an unread message, or letters wait in the furniture
	// mailbox.
	virtual bool UnreadMessagesLeft() const = 0;
};

void SetSkillsHost(SkillsHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
SkillsHost *SkillsHostOf();

} // namespace orvel
