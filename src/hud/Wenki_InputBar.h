// The chat input bar of the separate chat window, TWenki_InputBar (main interface and
// chat): the main bar's model laid out against the separate window's surface, with a name
// box that stays visible, a channel list that also opens on a left click, the whisper
// announcement in the separate chat pane and the chat-archive switch.
#pragma once

#include <array>
#include <cstdint>

#include "hud/ChatBarParts.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

class TWenki_InputBar : public TJarvo_Form, public ChatBarParts {
public:
	explicit TWenki_InputBar(TJarvo_GrBasic *AParent = nullptr);
	~TWenki_InputBar() override;

	TJarvo_panel *ChannelStrip = nullptr, *InputBack = nullptr;
	TJarvo_FixedButton *ArchiveButton = nullptr;
	std::int32_t PanelFrame = 0;
	std::uint32_t LastPanelTick = 0;
	bool EmojiHovering = false;

	void OpenChannelList();
	void ChooseListedChannel(std::int32_t k) override;
	void PickRecentWhisperName(std::int32_t index) override;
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
	void AnnounceWhisper(std::int32_t id, std::string_view name) override;
	bool SameTargetIgnored() const override { return true; }
	int EmojiAt(std::int32_t x, std::int32_t y) const override;

private:
	void EmojiHover(std::int32_t x, std::int32_t y);
};

} // namespace orvel
