// The monitor window (game-master tools): a desktop form from which a game master asks the
// server, with requests of kind 200, for connection, population and trace reports, and in
// which the reply decoder (TMonitorManager) writes what comes back. The server decides who
// may use kind 200; the window only sends requests and shows replies.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Forms.h"
#include "tools/ToolsDialog.h"

namespace orvel::net {
class BodyReader;
}

namespace orvel {

inline constexpr int kMonitorSlots = 3;

// The components of one trace slot of the monitor window.
struct MonitorSlotNames {
	const char *page, *group, *protocolBox, *chatBox, *protocolMark, *chatMark, *protocolMemo, *chatMemo;
};
const MonitorSlotNames &MonitorSlot(int slot); // slot 1..3

class TForm5 {
public:
	TForm5();
	TForm5(const TForm5 &) = delete;
	TForm5 &operator=(const TForm5 &) = delete;

	platform::DesktopForm &Form() { return form_; }
	const platform::DesktopForm &Form() const { return form_; }
	ToolsDialog &Dialog() { return dialog_; }
	platform::FormMemo &Memo(std::string_view name) const;
	platform::FormEdit &Edit(std::string_view name) const;
	platform::FormCheckBox &Check(std::string_view name) const;
	platform::FormLabel &Label(std::string_view name) const;
	platform::FormGroupBox &Group(std::string_view name) const;
	platform::FormPageControl &Pages(std::string_view name) const;
	void AddLine(std::string_view memo, std::string line);
	// The monitor has no command of its own in the client: a key shows and hides it.
	void ToggleShown();

	// The slot of the active trace page, 1..3.
	int ActiveSlot() const;

	void Button8Click(); // start the continuous server monitoring
	void Button22Click(); // stop it
	void QueryClick(std::uint8_t sub); // 200/2 to 200/5
	void Button10Click(); // the server line of a player
	void Button17Click(); // the characters of an address
	void Button5Click(); // set the active slot's trace
	void Button12Click(); // stop it
	void Button25Click(); // the bag indexes holding an item
	void Button26Click(); // delete the item at a bag index
	void AdditionLogClick(std::uint8_t selector); // 200/201, 1 to 4
	void Button7Click(); // save the protocol trace
	void Button6Click(); // save the chat trace
	void PageControl2Change();

private:
	void Build();
	void SaveTrace(bool protocol);
	void SendTrace(std::uint8_t slot, std::int32_t id, std::uint16_t flags);

	platform::DesktopForm form_;
	ToolsDialog dialog_;
};

// The monitor's companion: the parameter bytes of the next request and the traced ids.
class TMonitorManager {
public:
	explicit TMonitorManager(TForm5 &window);
	std::string Param;
	std::array<std::int32_t, kMonitorSlots> Targets {};

	// Every reply of kind 200.
	void HandleReply(net::BodyReader &body);
	// A player came into the world list: a traced player's caption shows the name.
	void RefreshTargetCaption(std::int32_t id);
	void Reset();
	void SetTargetState(std::uint8_t slot, std::uint16_t flags, bool announce, std::int32_t id);
	void ShowPlayerMonitorStatus(std::uint8_t mode, std::uint8_t slot, std::uint16_t flags, std::int32_t id);
	void ShowServerMonitorStatus(std::uint8_t mode, std::uint16_t items);
	void SetServerMonitorMark(std::uint16_t items);

private:
	void Caption(std::uint8_t slot, std::int32_t id);
	void ChatTrace(net::BodyReader &body);
	void ScenePopulation(net::BodyReader &body);
	void AdditionLog(net::BodyReader &body, std::uint8_t selector);
	void SalesRecords(net::BodyReader &body);
	void DeletedItem(net::BodyReader &body);

	TForm5 &window_;
};

extern TForm5 *Form5;
extern TMonitorManager *MonitorManager;

} // namespace orvel
