// The chat boxes (main interface and chat): TTalkMsgForm, the one place the whole program
// writes chat, system texts, notices and refusals to as coloured lines (AddMessage), with
// its modes, scroll lock, announcement ticker and its "[Talk]" layout in the options
// file; and TWorldMsgForm, the world box above it that takes the system, world and
// announcement lines while the world split is on.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "hud/Jarvo_CharMsg.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_ScrollButton;
class TWorldMsgForm;

// The 12 colour values the chat boxes index, and each channel's colour index.
extern const std::array<TColor, kChatChannelCount> ChatColorTable;
extern std::array<std::uint8_t, kChatChannelCount> ChatChannelColorIndex;

// The chat channels of AddMessage.
enum class ChatChannel : std::uint8_t {
	System = 0,
	World = 1,
	Local = 2,
	Whisper = 3,
	GameMaster = 4,
	Team = 5,
	Guild = 6,
	Alliance = 7,
	Notice = 10,
	Announce = 11,
};

class TTalkMsgForm : public TJarvo_Form {
public:
	explicit TTalkMsgForm(TJarvo_GrBasic *AParent = nullptr);
	~TTalkMsgForm() override;

	TJarvo_CharMsg *Pane = nullptr;
	TJarvo_ScrollButton *ScrollBar = nullptr;
	TJarvo_FixedButton *BtnUp = nullptr, *BtnDown = nullptr;
	TJarvo_SizeBtn *SizeBtn = nullptr;
	TJarvo_FixedButton *BtnMode = nullptr;
	std::int32_t ClickedSpeaker = 0;
	TJarvo_FixedButton *BtnLock = nullptr;
	std::array<std::int32_t, 3> BackPics { -1, -1, -1 };
	std::uint8_t BackGroundNo = 0;
	std::uint8_t FormMode = 1;
	bool AnnounceStarted = false;
	std::string AnnounceBuffer;
	std::string TickerText;
	std::deque<std::string> TickerList;
	std::uint32_t TickerLastTime = 0;
	std::uint32_t TickerInterval = 0;
	std::uint32_t TickerBaseInterval = 100;
	std::int32_t TickerPos = 0; // 0-based next byte of the ticker's source text
	std::uint8_t TickerRepeats = 0;
	bool Locked = false;
	TJarvo_FixedButton *BtnWorld = nullptr;
	bool WorldMsg = false;
	bool CongratsShown = false;

	// The player right-click menu and the chat copy window (of the input bar's subsystem).
	TNotifyEvent OnHideMenus;

	// Adds one message: SpeakerId 0 for the system; ViewChannel the channel whose colour the
	// line takes, -1 for Channel; ToTicker also hands a finished announcement to the ticker.
	void AddMessage(std::int32_t SpeakerId, std::string_view Text, std::uint8_t Channel, std::int8_t ViewChannel = -1,
	    bool ToTicker = false);
	void ClearLines();
	void ClearAll();
	// Values 3 and above are ignored.
	void SetBackground(std::uint8_t No);
	// Colour indexes above 11 are ignored.
	void SetChannelColor(std::int32_t Channel, std::uint8_t ColorIndex);
	void ToggleLock();
	void ToggleWorldSplit();
	void CycleFormMode();
	virtual void Relayout();
	void ApplySize();
	virtual void LoadLayout();
	virtual void SaveLayout();
	void OnNameDblClick(std::int32_t LineIndex);
	void SendLayoutReady();
	// One step of the announcement ticker at the time Now.
	void TickerStep(std::uint32_t Now);
	bool IsWorldBox() const { return isWorld_; }

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	// Places its buttons and runs the ticker, shown or not.
	bool PaintsWhileHidden() const override { return true; }
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	// Drags the box; a move without a drag closes the copy pop-up.
	void MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y) override;

protected:
	TTalkMsgForm(TJarvo_GrBasic *AParent, bool world);
	bool isWorld_ = false;

	// Scrolls after n lines of the speaker were added (step 10 of adding a message).
	void ScrollAfterAdd(std::int32_t n, std::int32_t SpeakerId);
	// The options file of this box.
	std::string LayoutFileName() const;
	void KeepDraggedOnScreen();
	void HideMenus() const { FireCopy(OnHideMenus); }
	// Reads the "[Talk]" keys; false when the file cannot serve (what was read stays).
	// Instead: what the caller then does, for the log line; empty when it keeps what was read.
	bool ReadLayout(bool withWorldKey, std::string_view instead);

private:
	void Build();
	void ApplyMode(bool worldRules);
};

class TWorldMsgForm : public TTalkMsgForm {
public:
	explicit TWorldMsgForm(TJarvo_GrBasic *AParent = nullptr);
	~TWorldMsgForm() override;

	// Adds a finished line and scrolls by the main box's rule.
	void AddLine(std::string_view Text, std::uint8_t ViewChannel, bool Indent, std::int32_t SpeakerId);
	void FollowMain();
	void LeadMain();
	void Relayout() override;
	void LoadLayout() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
};

} // namespace orvel
