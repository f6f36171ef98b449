// The spa window (instances, travel and navigation): one hot spring per page with its
// picture, scene and bath state; walking or teleporting there waits for the server's
// 20/8 and then sends the request (88/15 or 88/19). The server opens it with 62/63.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;

class TRuvo_SpaForm : public TJarvo_FixedForm {
public:
	static constexpr std::array<std::uint16_t, 9> SpaScenes { 0, 11034, 10193, 11183, 11185, 11568, 13008, 12965, 11911 };
	static constexpr std::string_view NameFile = "txt\\SPAName.txt";

	explicit TRuvo_SpaForm(TJarvo_GrBasic *AParent = nullptr);
	~TRuvo_SpaForm() override;

	TJarvo_FixedButton *CloseButton = nullptr, *CloseSmallButton = nullptr, *GotoButton = nullptr,
	                   *TeleportButton = nullptr, *PrevButton = nullptr, *NextButton = nullptr;
	std::vector<std::string> SpaNames;
	std::int32_t PageCount = 0;
	std::int32_t Page = 1;
	std::array<std::uint8_t, 9> States {}; // 1..8
	std::uint8_t PendingAction = 0; // 1 walk, 2 teleport
	std::int32_t SpaTarget = 0;
	std::int32_t RouteIndex = 0;
	std::int32_t SpaScene = 0;

	void Draw() override;
	void Show() override;
	void LoadSpaNames(std::string_view text);
	void PrevPage();
	void NextPage();
	void GotoClick();
	void TeleportClick();
	void TeleportConfirmed();
	void SendPending();
	// 62/63's payload (sub-code first): the eight states, then the window.
	void RevSpaStates(std::string_view payload);

	// The table index a page shows: 3 is never shown.
	static int TableIndexOfPage(std::int32_t page) { return page <= 2 ? page : page + 1; }
	static const char *StateText(std::uint8_t state);

private:
	// The shared checks and the target of the page; false when nothing more is done.
	bool PrepareTravel();
	void QueueValue(std::uint8_t kind, std::uint8_t sub, std::int32_t value);
};

extern TRuvo_SpaForm *Ruvo_SpaForm;

} // namespace orvel
