// The game-master window (game-master tools): a desktop form of the game master's pages.
// What it does itself is small: the letters page (recipients, a reply stored for each and
// 199/1 asked, look-ups), the account look-up (16/43), the muted-channel key, two memo
// clears, the notice-board button, the teleport tree, the IP page's clear button and the
// five timed broadcasts; the game-master results (TGmManage) fill its grids and memos.
// Texts on the form are the desktop's (UTF-8); what goes to the server is Big5.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Forms.h"
#include "tools/ToolsDialog.h"

namespace orvel::net {
class BodyReader;
}

namespace orvel {

inline constexpr int kGmTimedSlots = 5;
// The longest interval whose milliseconds fit 32 signed bits, and the longest text a
// 199/6 body holds (kind, sub-code and own id before it).
inline constexpr std::int32_t kGmLongestInterval = 35791;
inline constexpr std::size_t kGmLongestBroadcast = 65529;
// The account look-up's length byte.
inline constexpr std::size_t kGmLongestAccount = 255;

class TGmForm {
public:
	TGmForm();
	TGmForm(const TGmForm &) = delete;
	TGmForm &operator=(const TGmForm &) = delete;

	platform::DesktopForm &Form() { return form_; }
	const platform::DesktopForm &Form() const { return form_; }
	ToolsDialog &Dialog() { return dialog_; }
	platform::FormMemo &Memo(std::string_view name) const;
	platform::FormStringGrid &Grid(std::string_view name) const;
	platform::FormEdit &Edit(std::string_view name) const;
	platform::FormCheckBox &Check(std::string_view name) const;
	platform::FormButton &Button(std::string_view name) const;
	platform::FormLabel &Label(std::string_view name) const;
	platform::FormPageControl &Pages(std::string_view name) const;
	// Appends a line (form text) to a memo.
	void AddLine(std::string_view memo, std::string line);

	// ---- The letters page.
	std::vector<std::string> RecipientList;
	bool AddToSelection = false;
	void StringGrid5Click();
	void StringGrid5KeyDown(const platform::FormKey &key);
	void StringGrid5KeyUp();
	void Button47Click(); // clear the recipients
	void Button46Click(); // store a reply for each recipient and ask for each
	void Button48Click(); // ask for each recipient

	// ---- The command page and the others.
	void Button62Click(); // the account look-up
	void ChannelKeyClick();
	void TreeView1Click();
	void Button61Click();
	// The account text of 16/43, Big5.
	std::string AccountText() const;
	// The world chat reaches a game master only with the headphones box checked.
	bool HeadphonesOn() const;
	// Page 0 made active, the window shown and brought to the front.
	void ShowFirstPage();

	// ---- 16/31 and 16/32.
	void AddRecordLines(net::BodyReader &body);
	void AddTextLine(net::BodyReader &body);

	// ---- The timed broadcasts, slots 1 to 5.
	void BtnStartClick(int slot);
	void BtnStopClick(int slot);
	void Button59Click(); // stop all
	void TickTimedMessages();
	bool SlotRunning(int slot) const;

private:
	void Build();
	void BuildLettersPage(platform::FormControl &centre);
	void BuildFunctionPage(platform::FormControl &page);
	void BuildTimedPage(platform::FormControl &page);
	void StopSlot(int slot);
	void StartSlot(int slot);
	// Reads a recipient's id; the list's later entries are not handled after a bad one.
	bool RecipientId(const std::string &entry, std::int32_t &id);

	platform::DesktopForm form_;
	ToolsDialog dialog_;
	std::array<std::uint32_t, kGmTimedSlots> startTicks_ {};
	// The slots' start buttons, held from the build: the frame asks them every tick.
	std::array<platform::FormButton *, kGmTimedSlots> startButtons_ {};
};

extern TGmForm *GmForm;

} // namespace orvel
