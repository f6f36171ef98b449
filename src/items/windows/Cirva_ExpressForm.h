// The express delivery window `TCirva_ExpressForm` (item windows): up to five inventory
// items sent to another player by one of the player's partners (25/20), the stop request
// (25/21), the receiver's name kept per character in "SendName.txt", the candidate list
// of party, friend and guild names; and the status window's kind-25 delivery messages.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "items/windows/Zello_ItemGridForm.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

namespace net {
class BodyReader;
}

// The partner who carries the delivery, as the window shows it walking.
struct ExpressCourier {
	std::int32_t Id = 0;
	std::string Name;
	std::uint8_t Walking = 0;
	std::uint8_t Motion = 11;
};

class TCirva_ExpressForm : public TZello_ItemGridForm {
public:
	static constexpr std::uint8_t kExpressLock = 6;

	TCirva_ExpressForm();
	~TCirva_ExpressForm() override;

	TJarvo_FixedButton *CloseSmallButton = nullptr, *CloseButton = nullptr;
	TJarvo_FixedButton *SendButton = nullptr, *StopButton = nullptr, *NameListButton = nullptr;
	std::array<std::uint8_t, 51> InList {};
	std::array<TComImage *, 6> SendIcons {};
	std::array<std::uint8_t, 6> SendEntries {}; // inventory slots, 1..5 used
	TJarvo_Editor *ReceiverEdit = nullptr;
	ExpressCourier Courier;
	std::string Request;
	// The name-list panel: the names to pick from with their bar, rail and arrows, the
	// three source checks and two close buttons.
	TJarvo_panel *NamePanel = nullptr;
	TJarvo_SelectText *Names = nullptr;
	TJarvo_ScrollButton *NameBar = nullptr;
	TJarvo_panel *NameRail = nullptr;
	TJarvo_FixedButton *NamesUp = nullptr, *NamesDown = nullptr;
	std::array<TJarvo_FixedButton *, 4> CheckButtons {};
	TJarvo_FixedButton *NamesCloseSmall = nullptr, *NamesClose = nullptr;
	std::vector<std::string> NameList;
	std::uint32_t ListMode = 0; // 0 hidden, 3 shown
	std::array<std::uint8_t, 4> Checks { 0, 1, 1, 1 }; // 1 party, 2 friends, 3 guild
	std::uint8_t PressedCell = 0;
	std::uint8_t Cancelled = 0;

	void CellPressed(int slot) { PressedCell = static_cast<std::uint8_t>(slot); }
	void AddToSend(int slot);
	void UnselectCell(int slot);
	void RemoveSendIcon(int entry);
	int FindFreeSendEntry() const;
	void ClearSendList();
	void ClearSendList2() { ClearSendList(); }
	void RemarkSendItems();
	void SendOut();
	void SendCancel();
	void CloseClick();
	void SetCourier(std::int32_t partnerId, std::string_view name);
	void Reset();

	// The receiver file of the player with this id.
	static std::string ReceiverFile(std::int32_t playerId);
	void LoadLastName();
	void SaveLastName();

	void NameListClick();
	void RebuildNameList();
	void ToggleCheck(int i);
	void NameSelected(int line);
	void CloseNamePanel() { ShowNamePanel(false); }
	// The panel and all its parts shown (list mode 3) or hidden (0).
	void ShowNamePanel(bool shown);

	void Show() override;
	void Draw() override;
	void RefreshCells() override;

private:
	bool Delivering() const;
};

extern TCirva_ExpressForm *Cirva_ExpressForm;

// The status window's delivery messages (25/20, 25/22, 25/23; 25/24 does nothing).
void RevPartnerDelivery(net::BodyReader &body);
void RevDeliveryFailed(net::BodyReader &body);
void RevDeliveryDone(net::BodyReader &body);

} // namespace orvel
