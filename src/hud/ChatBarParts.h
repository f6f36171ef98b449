// What both chat input bars build and handle alike (main interface and chat): the line
// editor, the whisper-name box, the recent-names panel, the channel button with its list
// of entries 1..5, the emoji panel with its 30 icons and backs, and the history buttons.
// Each bar places them on its own surface and adds the parts where it differs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "hud/ChatInputLogic.h"
#include "ui/UiServices.h"

namespace orvel {

class TJarvo_Component;

class ChatBarParts : public ChatInputLogic {
public:
	TEditor *Editor = nullptr;
	TJarvo_Editor *NameEditor = nullptr;
	TJarvo_panel *RecentPanel = nullptr;
	TJarvo_SelectText *RecentList = nullptr;
	TJarvo_FixedButton *ChannelButton = nullptr;
	std::array<TJarvo_FixedButton *, 6> ChannelListButtons {}; // entries 1..5
	TJarvo_panel *ChannelFrame = nullptr;
	TJarvo_FixedButton *EmojiButton = nullptr;
	TJarvo_panel *EmojiPanel = nullptr;
	std::array<TJarvo_panel *, 31> EmojiIcons {}; // 1..30
	std::array<TJarvo_panel *, 31> EmojiBacks {};
	TJarvo_FixedButton *SmallClose = nullptr;
	TJarvo_FixedButton *MsgUp = nullptr, *MsgDown = nullptr;
	bool EmojiPressed = false;
	std::int32_t EmojiFrameCounter = 0;
	std::int32_t EmojiFrame = 0;

	TEditor &EditorBox() override { return *Editor; }
	TJarvo_Editor &NameBox() override { return *NameEditor; }

	void ToggleChannelList();
	virtual void ChooseListedChannel(std::int32_t k);
	void EditorClick();
	virtual void PickRecentWhisperName(std::int32_t index) = 0;
	void ToggleEmojiPanel() { SetEmojiPanelVisible(!EmojiPanelShown()); }
	void HideEmojiPanel() { SetEmojiPanelVisible(false); }

protected:
	// form: the bar itself, the parent of every part.
	explicit ChatBarParts(TJarvo_Component &form)
	    : form_(form)
	{
	}

	// The parts, made in the order the bars stack them.
	void MakeEditor(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);
	void MakeNameBox(std::string_view pic, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);
	void MakeRecentNames();
	// The channel frame (its height as tall as it stands above the bar), the channel button
	// and the list entries, entry k at entryBase - 20 k.
	void MakeChannelList(std::int32_t frameLeft, std::int32_t frameTop, std::int32_t buttonLeft,
	    std::int32_t buttonTop, std::int32_t entryBase);
	void MakeEmojiPanel(std::int32_t buttonLeft, std::int32_t buttonTop, std::int32_t panelLeft, std::int32_t closeLeft);
	void MakeHistoryButtons(std::int32_t left, std::int32_t upTop, std::int32_t downTop);
	TJarvo_FixedButton *MakeButton(std::string_view pic, std::int32_t left, std::int32_t top, std::int32_t width,
	    std::int32_t height, std::string_view hint = {});

	void FocusEditor() override;
	void FocusNameBox() override;
	void RecentResized() override;

	// The recent name at index becomes the whisper name, unless it is that already.
	void TakeRecentName(std::int32_t index);
	// What entering a world clears: the line, the recent names, the name box and the
	// channel (local chat again); and the history.
	void ClearLineForWorld();
	void ClearHistory();

	// Each entry gets its channel's picture from the list of channels not chosen.
	void FillEntries() const;
	void SetEntriesVisible(bool shown) const;
	void FlipEntries() const;
	void SetEmojiPanelVisible(bool shown) const;
	bool EmojiPanelShown() const;

	// The 0-based emoji under a screen point, or -1; each bar places the cells.
	virtual int EmojiAt(std::int32_t x, std::int32_t y) const = 0;
	// The cell under the point shown pressed, while the panel is open: its code, or -1.
	int PressEmoji(std::int32_t x, std::int32_t y);
	// Every back shown plain but the hovered one's: the hovered code, or -1.
	int MarkHoveredEmoji(std::int32_t x, std::int32_t y);
	static std::string EmojiCaption(int code);
	// The emoji of the line past its scrolled-off part, character i at left + 8 (i - 1).
	void DrawLineEmoji(std::int32_t left, std::int32_t y) const;
	// The emoji pictures' two frames, switched every seventh frame.
	void StepEmojiFrame();

	static std::string WhisperLine(std::int32_t id, std::string_view name);
	// The pointer's place, (-1, -1) while no input device is set.
	TPoint PointerPos() const;
	static bool InRect(std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h)
	{
		return x >= l && x < l + w && y >= t && y < t + h;
	}

private:
	TJarvo_Component &form_;
};

} // namespace orvel
