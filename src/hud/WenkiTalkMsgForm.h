// The separate chat window's panes (main interface and chat): the chat pane
// TWenkiTalkMsgForm, which mirrors every line of the main chat box and runs the ticker,
// and the world pane TWenki_WorldMsgForm, shown while world messages are split off.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "hud/Jarvo_CharMsg.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_ScrollButton;

class TWenkiTalkMsgForm : public TJarvo_Form {
public:
	explicit TWenkiTalkMsgForm(TJarvo_GrBasic *AParent = nullptr);
	~TWenkiTalkMsgForm() override;

	TJarvo_CharMsg *Lines = nullptr;
	TJarvo_ScrollButton *ScrollBar = nullptr;
	TJarvo_FixedButton *BtnUp = nullptr, *BtnDown = nullptr;
	TJarvo_FixedButton *BtnLock = nullptr;
	TJarvo_FixedButton *BtnZoom = nullptr;
	std::int32_t SelectedSpeaker = 0;
	bool AnnounceOpen = false;
	std::string AnnounceText;
	std::string TickerText;
	std::deque<std::string> TickerQueue;
	std::uint32_t TickerLastTime = 0;
	std::uint32_t TickerInterval = 0;
	std::uint32_t TickerBaseInterval = 100;
	std::int32_t TickerPos = 0;
	std::uint8_t TickerTakes = 0;
	bool NameHit = false;
	bool Locked = false;

	void AddMessage(
	    std::int32_t SpeakerId, std::string_view Text, std::uint8_t Channel, std::int8_t ColourChannel, bool Ticker);
	void ClearLines();
	void Reset();
	void ToggleLock();
	void ZoomClick();
	void SpeakerDblClick(std::int32_t Index);
	virtual void Relayout();
	// One ticker step at the time Now (the paint runs it with the clock).
	void TickerStep(std::uint32_t Now);
	// The speaker whose figure the list last drew under the pointer, 0 when none.
	std::int32_t SpeakerAt() const;
	bool IsWorldPane() const { return isWorld_; }

	void Show() override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void MouseMove(ShiftState, std::int32_t, std::int32_t) override { }

protected:
	TWenkiTalkMsgForm(TJarvo_GrBasic *AParent, bool world);
	bool isWorld_ = false;
	void ScrollAfterAdd(std::int32_t n, std::int32_t SpeakerId);
	void LayOutControls(std::int32_t W);

	friend class TWenki_WorldMsgForm;
};

class TWenki_WorldMsgForm : public TWenkiTalkMsgForm {
public:
	explicit TWenki_WorldMsgForm(TJarvo_GrBasic *AParent = nullptr);
	~TWenki_WorldMsgForm() override;

	// Adds a formatted row and scrolls by the pane's rule (the local player's "(All)" lines).
	void AddLineScrolled(std::string_view Text, std::uint8_t ColourChannel, std::int32_t SpeakerId);
	void Relayout() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	// Shows or hides itself by the chat pane each frame.
	bool PaintsWhileHidden() const override { return true; }
};

// A main box's message handed on to the separate window's chat pane (or world pane).
void MirrorToSeparatePane(bool world, std::int32_t SpeakerId, std::string_view Text, std::uint8_t Channel,
    std::int8_t ColourChannel, bool Ticker);

// The zoom button's picture while world messages are split off or not, in every place.
const char *ZoomPicture(bool split);

} // namespace orvel
