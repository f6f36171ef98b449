// The chat text pane TJarvo_CharMsg and its box's size handle TJarvo_SizeBtn (main
// interface and chat): the pane keeps the recent messages with speaker and channel, wraps
// them into lines of its width (never splitting a double-byte character), draws each line
// in its channel's colour with the emote codes as small animated pictures, and tells its
// box about double and right clicks. The handle resizes its box, the bottom edge staying.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

class TJarvo_Form;

// One stored message: the colour channel, the speaker and the whole text given.
struct TChatEntry {
	std::uint8_t Channel = 0;
	std::int32_t SpeakerId = 0;
	std::string Text;
};

inline constexpr int kChatChannelCount = 12;
inline constexpr int kEmoteCount = 30;
// The emote codes of the input bar, numbered 1 to 30 (index 0 is code 1).
extern const std::array<std::string_view, kEmoteCount> kEmoteCodes;

// How one pane line is drawn: its text with each emote code blanked and the emotes at
// their byte places. Nothing up to NameEnd (the speaker's tag and name, and the colon that
// ends them: "Name:mall" is no ":m") nor at the first byte is an emote; a double-byte character is never read as one.
struct ChatLineLayout {
	struct Emote {
		std::size_t Pos = 0;
		int Code = 0; // 0-based
		friend bool operator==(const Emote &, const Emote &) = default;
	};
	std::string Shown;
	std::vector<Emote> Emotes;
};
ChatLineLayout LayoutChatLine(std::string_view Text, std::size_t NameEnd);

// The layouts of the rows drawn last, each made again only when its row's text or name
// end changed, so a still chat box does not scan its lines for emotes every frame.
class ChatRowLayouts {
public:
	const ChatLineLayout &Of(std::size_t Row, std::string_view Text, std::size_t NameEnd);

private:
	struct Row {
		std::string Text;
		std::size_t NameEnd = 0;
		ChatLineLayout Layout;
	};
	std::vector<Row> rows_;
};

class TJarvo_CharMsg : public TJarvo_SelectText {
public:
	explicit TJarvo_CharMsg(TJarvo_GrBasic *AParent = nullptr);

	static constexpr std::size_t kStoreLimit = 100; // past it the store keeps the newest 50
	static constexpr std::size_t kStoreKept = 50;
	static constexpr std::int32_t kLineLimit = 99;

	std::vector<TChatEntry> Store;
	std::int32_t CharsPerLine = 0;
	bool FillFromTop = true;
	std::int32_t MsgCounter = 0;
	std::array<TColor, kChatChannelCount> ChannelColors {};
	std::int32_t AnimTick = 0;
	std::int32_t AnimFrame = 0;

	// Stores a message and adds its lines; the number of lines added (0: nothing added).
	std::int32_t AddText(std::string_view Text, std::uint8_t Channel, bool Indent, std::int32_t SpeakerId);
	// Appends one line in the current text colour with its channel, speaker and message number.
	void AddLine(std::string_view Line, std::uint8_t Channel, std::int32_t SpeakerId, std::int32_t MsgNo);
	void InsertLine(std::string_view Line, std::int32_t Index, std::int32_t SpeakerId);
	// Empties the lines and the store and resets the scroll bar.
	void ClearAll();
	// Channels outside 0..11 are ignored.
	void SetChannelColor(std::int32_t Channel, TColor Color);
	// The message of that line without tags, names and indents (past the end: the last line).
	std::string GetMessageText(std::int32_t LineIndex) const;

	std::uint8_t LineChannel(std::int32_t Index) const;
	std::int32_t LineSpeaker(std::int32_t Index) const;
	std::int32_t LineMsgNo(std::int32_t Index) const;

	static bool HasEmoteRun(std::string_view Text);
	// Deletes the fourth copy of a run of one emote code standing back to back.
	static void CutEmoteRun(std::string &Text);
	// How many leading bytes of Text fit in MaxBytes without splitting a double-byte character.
	static std::int32_t WrapPos(std::string_view Text, std::int32_t MaxBytes);

	void SetBounds(std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth, std::int32_t AHeight) override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	// Keeps the main box above the bottom bar, shown or not.
	bool PaintsWhileHidden() const override { return true; }
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void RightMouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	bool PtIn(std::int32_t X, std::int32_t Y) override;
	void Clear() override;

	// Whether clicks over the left strip reach the pane (the chat box's mode 0); otherwise
	// the pane lets every click through to its box.
	bool StripClickable = false;
	// The main boxes' panes write the chat log, keep above the input bar and, past 100
	// messages, keep the newest 50 with the new one; the separate window's panes do neither
	// and keep the 50 before the new one.
	bool MainBoxPane = true;
	// The speaker whose figure was under the pointer at the last drawing, 0 when none.
	std::int32_t HoveredSpeaker = 0;
	// Asks the box to hide the player right-click menu.
	TNotifyEvent OnHideMenus;
	// The chat copy window's request: the line, its screen point.
	std::function<void(std::int32_t line, TPoint at)> OnCopyRequest;

protected:
	void LineInserted(std::int32_t Index) override;
	void LineDeleted(std::int32_t Index) override;
	void LinesCleared() override;

private:
	struct LineInfo {
		std::uint8_t Channel = 0;
		std::int32_t Speaker = 0;
		std::int32_t MsgNo = 0;
	};
	std::vector<LineInfo> lineInfo_;
	LineInfo pending_;
	ChatRowLayouts rowLayouts_;

	std::int32_t AddEntryLines(const TChatEntry &entry, bool indent);
	void Rebuild(std::vector<TChatEntry> entries);
	std::int32_t RowY(std::int32_t row, std::int32_t line) const;
	void RepairSplitCode(std::int32_t line);
};

class TJarvo_SizeBtn : public TJarvo_FixedButton {
public:
	explicit TJarvo_SizeBtn(TJarvo_GrBasic *AParent = nullptr);

	std::int32_t GrabX = 0, GrabY = 0;
	std::int32_t PressX = 0, PressY = 0;
	TNotifyEvent OnResize;
	// After the box took its new size: the other chat box follows.
	TNotifyEvent OnAfterResize;

	void Paint(TJarvo_HInputDevice &Input) override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	// Gives the box the size the handle's place asks for (only while dragging).
	void Apply();
	// The same as a drop where the handle stands, dragging or not (layout loads).
	void ApplyWhereItStands();

private:
	void ApplyToBox();
};

} // namespace orvel
