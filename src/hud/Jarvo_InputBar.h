// The main chat input bar TJarvo_InputBar (main interface and chat): the strip at the
// bottom of the screen where the player types chat, with its channel button and list,
// the whisper-name box and recent names, the history buttons, the emoji panel, the
// message-notice icon and the switch to the separate chat window.
#pragma once

#include <array>
#include <cstdint>

#include "gfx/HeldPicIndex.h"
#include "hud/ChatBarParts.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

class TJarvo_InputBar : public TJarvo_FixedForm, public ChatBarParts {
public:
	explicit TJarvo_InputBar(TJarvo_GrBasic *AParent = nullptr);
	~TJarvo_InputBar() override;

	TJarvo_FixedButton *SwitchButton = nullptr;
	std::uint8_t FightFlag = 0;
	std::uint8_t ClosableFlag = 1;
	std::int32_t LayoutFrame = 0;
	std::uint32_t LastLayoutTick = 0;
	bool LayoutDone = false;
	std::uint8_t SavedChatMode = 0;
	bool Compact = false; // the main button bar's compact layout

	void CycleChannel();
	void WhisperNameClick();
	void PickRecentWhisperName(std::int32_t index) override;
	void UpdateSwitchButton(std::uint8_t mode);
	void Relayout(bool force = false);
	void SetFightFlag(std::uint8_t value)
	{
		if (FightFlag != value) FightFlag = value;
	}
	void SetClosable(std::uint8_t value)
	{
		if (ClosableFlag != value) ClosableFlag = value;
	}
	void ResetForWorld();
	static bool IsBattleHotKey(std::uint16_t key, ShiftState shift);
	// The emoji icon under a screen point, 0-based, or -1.
	int EmojiAt(std::int32_t x, std::int32_t y) const override;
	void EmojiMouseDown(std::int32_t x, std::int32_t y);
	void EmojiMouseUp(std::int32_t x, std::int32_t y);
	// Moves the chat between the game surface and the separate chat window.
	void SwitchMsgForm();

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;

protected:
	void ShowChannelPicture(std::uint8_t n) override;
	void ShowNameBox(bool whisper) override;
	void AnnounceWhisper(std::int32_t id, std::string_view name) override;
	bool SameTargetIgnored() const override { return !NameEditor->Text.empty(); }

private:
	void DrawHealPillBadge();
	void EmojiHover(std::int32_t x, std::int32_t y);
	// Drawn every frame: found by name again only when the cache's names change.
	HeldPicIndex mailPic_ { "Anim_GotMailS_1" }, pillPic_ { "6009" };
	std::uint64_t channelPicRevision_ = 0; // PicNamesRevision at the channel button's last Setup
};

// The bar in use for sending (the separate window's while it is shown) and the two bars.
class TWenki_InputBar;
TJarvo_InputBar *MainInputBar();
TWenki_InputBar *SecondInputBar();
ChatInputLogic *ChatBarInUse();

} // namespace orvel
