// The feather item's windows: the target list of team members, friends and guild members
// (instances, travel and navigation) and the message entry that sends the item use
// (friends and social). The server's answer 23/255 reports refusals, the delivered
// message and the flower light on the recipient.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

namespace net {
class BodyReader;
class ReceiveRegistry;
} // namespace net

class TJarvo_FixedButton;
class TJarvo_Memo;
class TJarvo_SelectText;
class TJarvo_ScrollButton;

inline constexpr std::uint16_t kFeatherItem = 34308, kFeatherItem2 = 34420;

class TGodFeatherForm : public TJarvo_FixedForm {
public:
	explicit TGodFeatherForm(TJarvo_GrBasic *AParent = nullptr);
	~TGodFeatherForm() override;

	TJarvo_FixedButton *CloseButton = nullptr, *CloseSmallButton = nullptr;
	TJarvo_FixedButton *ArrowUp = nullptr, *ArrowDown = nullptr;
	std::array<TJarvo_FixedButton *, 4> FilterBoxes {}; // 1 team, 2 friends, 3 guild
	std::array<std::uint8_t, 4> FilterOn { 0, 1, 1, 1 };
	TJarvo_SelectText *PlayerList = nullptr;
	TJarvo_ScrollButton *ListScroll = nullptr;
	std::int32_t FlowerPicture = -1; // the title picture "Flower"
	std::int32_t TargetId = 0;
	std::int32_t ItemSlot = 0;

	void Show() override;
	void Draw() override;
	void OpenForItem(std::int32_t Slot);
	void FilterClick(std::int32_t Tag);
	void ListDblClick(std::int32_t Index);
	void ChooseTarget(std::string_view Name);
	void CloseClick();
	void ClearItemSlot();
	void RefreshList();
	void HandleReply(net::BodyReader &Body);

private:
	std::string NameOfId(std::int32_t id) const;
};

class TEnterMsgForm : public TJarvo_Form {
public:
	static constexpr std::int32_t MaxMessageChars = 20;
	explicit TEnterMsgForm(TJarvo_GrBasic *AParent = nullptr);
	~TEnterMsgForm() override;

	TJarvo_Memo *MessageMemo = nullptr;
	TJarvo_FixedButton *OkButton = nullptr, *ClearButton = nullptr, *CloseButton = nullptr, *SmallCloseButton = nullptr;
	std::string RequestBody; // the fields of the last 23/156

	void Show() override;
	void SendMessageClick();
	void CloseClick();
	void ClearClick();
	// The memo's lines, each followed by CR LF.
	std::string MessageText() const;
};

extern TGodFeatherForm *GodFeatherForm;
extern TEnterMsgForm *EnterMsgForm;

// 23/255.
void RegisterFeatherRoutes(net::ReceiveRegistry &registry);

} // namespace orvel
