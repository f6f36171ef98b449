// The GPS window's "Go to" page `TNewGpsForm` (instances, travel and navigation): a list of
// friends and guild members, a name, a paid teleport next to that player (23/161) or a walk
// that keeps following him across scenes (88/103). The GPS point and teleport pages switch
// to it by their tabs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;
class TJarvo_ScrollButton;
class TJarvo_SelectText;

class TNewGpsForm : public TJarvo_FixedForm {
public:
	explicit TNewGpsForm(TJarvo_GrBasic *AParent = nullptr);
	~TNewGpsForm() override;

	TJarvo_FixedButton *TeleportTab = nullptr, *GpsTab = nullptr, *GotoTab = nullptr, *CloseButton = nullptr,
	                   *CloseSmallButton = nullptr, *TeleportButton = nullptr, *GotoButton = nullptr;
	TJarvo_Editor *NameEdit = nullptr;
	// The target's id as 4 bytes while the teleport waits for its confirmation.
	std::string PendingTargetCode;
	std::array<TJarvo_FixedButton *, 3> FilterBoxes {}; // 1 friends, 2 guild members
	std::array<std::uint8_t, 3> FilterOn { 0, 1, 1 };
	TJarvo_SelectText *PlayerList = nullptr;
	TJarvo_ScrollButton *ListScroll = nullptr;
	TJarvo_FixedButton *ArrowUp = nullptr, *ArrowDown = nullptr;

	void Show() override;
	void GpsTabClick();
	void TeleportTabClick();
	void FilterClick(std::int32_t Tag);
	void RefreshList();
	void ListDblClick(std::int32_t Index);
	void SetTargetName(std::string_view Name);
	void TeleportClick();
	void GotoClick();
	void TeleportConfirmed();
	void TeleportCancelled();
	std::string Describe() const;

private:
	// The first travel refusal that applies (shown); false when none does.
	bool Refused(bool teleport);
};

extern TNewGpsForm *NewGpsForm;

} // namespace orvel
