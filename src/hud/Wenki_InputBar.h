// The chat input bar of the separate chat window, TWenki_InputBar (main interface and
// chat): the main bar's model laid out against the separate window's surface, with a name
// box that stays visible, a channel list that also opens on a left click, the whisper
// announcement in the separate chat pane and the chat-archive switch.
#pragma once

#include <array>
#include <cstdint>

#include "hud/ChatInputLogic.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

class TWenki_InputBar : public TJarvo_Form, public ChatInputLogic {
public:
	explicit TWenki_InputBar(TJarvo_GrBasic *AParent = nullptr);
	~TWenki_InputBar() override;

	TEditor *Editor = nullptr;
	TJarvo_Editor *NameEditor = nullptr;
	TJarvo_panel *RecentPanel = nullptr;
	TJarvo_SelectText *RecentList = nullptr;
	TJarvo_FixedButton *ChannelButton = nullptr;
	std::array<TJarvo_FixedButton *, 6> ChannelListButtons {};
	TJarvo_panel *ChannelFrame = nullptr;
	TJarvo_FixedButton *EmojiButton = nullptr;
	TJarvo_panel *EmojiPanel = nullptr;
	std::array<TJarvo_panel *, 31> EmojiIcons {};
	std::array<TJarvo_panel *, 31> EmojiBacks {};
	TJarvo_FixedButton *SmallClose = nullptr;
	TJarvo_panel *ChannelStrip = nullptr, *InputBack = nullptr;
	TJarvo_FixedButton *ArchiveButton = nullptr;
	TJarvo_FixedButton *MsgUp = nullptr, *MsgDown = nullptr;
	std::int32_t EmojiFrameCounter = 0;
	std::int32_t EmojiFrame = 0;
	std::int32_t PanelFrame = 0;
	std::uint32_t LastPanelTick = 0;
	bool EmojiPressed = false;
	bool EmojiHovering = false;

	TEditor &EditorBox() override { return *Editor; }
	TJarvo_Editor &NameBox() override { return *NameEditor; }

	void OpenChannelList();
	void ToggleChannelList();
	void ChooseListedChannel(std::int32_t k);
	void EditorClick();
	void PickRecentWhisperName(std::int32_t index);
	void ToggleEmojiPanel();
	void HideEmojiPanel();
	void ToggleChatArchive();
	void ResetForWorld();
	void Relayout();
	// Emoji n's cell (0-based) on the separate window's surface.
	TRect EmojiCellRect(int code) const;
	void EmojiMouseDown(std::int32_t x, std::int32_t y);
	void EmojiMouseUp(std::int32_t x, std::int32_t y);

	void Show() override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	// The emoji panel follows the pointer while the bar is hidden.
	bool PaintsWhileHidden() const override { return true; }
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;

protected:
	void ShowChannelPicture(std::uint8_t n) override;
	void ShowNameBox(bool) override { }
	void FocusEditor() override;
	void FocusNameBox() override;
	void AnnounceWhisper(std::int32_t id, std::string_view name) override;
	bool SameTargetIgnored() const override { return true; }
	void RecentResized() override;

private:
	ChatBarWidgets Widgets()
	{
		return { RecentPanel, RecentList, &ChannelListButtons, EmojiPanel, &EmojiIcons, &EmojiBacks, SmallClose };
	}
	void EmojiHover(std::int32_t x, std::int32_t y);
	void DrawEditorEmoji() const;
	int EmojiAt(std::int32_t x, std::int32_t y) const;
};

} // namespace orvel
