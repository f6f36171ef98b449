// The debug item windows (developer tools): the item request window, which asks the server
// for an item (23/4) and handles its item pair results (23/82), and the item list window,
// whose rows drop one piece of their item.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "net/Kestu_Connect_Send_Items.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel::net {
class BodyReader;
}

namespace orvel {

class TJarvo_Button;
class TJarvo_Editor;
class TJarvo_Memo;
class TJarvo_SelectText;

class THobra_DebugGetItem : public TJarvo_Form {
public:
	THobra_DebugGetItem();
	~THobra_DebugGetItem() override;

	TJarvo_Memo *ItemLabel = nullptr;
	TJarvo_Editor *ItemEdit = nullptr;
	TJarvo_Memo *CountLabel = nullptr;
	TJarvo_Editor *CountEdit = nullptr;
	TJarvo_Button *ConfirmButton = nullptr, *NoStackButton = nullptr, *CloseButton = nullptr;
	// Never drawn nor edited: both hold "0".
	TJarvo_Editor *FirstPairEdit = nullptr, *SecondPairEdit = nullptr;
	std::uint8_t StackFlag = 0;

	void ConfirmClick();
	void NoStackClick();
	void CloseClick() { Hide(); }
	// The fields 23/4 is built from: the two texts, the flag and the two pair values.
	net::DebugItemRequest Request() const;

	// Two values of -7..7 as sign and magnitude in the high and low four bits; others pack as 0.
	static std::uint8_t PackPair(std::int32_t First, std::int32_t Second);
	// The value of one four-bit group: 8..15 read as -(g - 8).
	static std::int32_t PairGroupValue(std::uint8_t Group);
	// 23/82: the new pair of a bag slot's item (0..50); a slot above 50 or a short body
	// changes nothing and raises RangeError.
	void RevItemPair(net::BodyReader &Body);
};

class THobra_ThingMenu : public TJarvo_Form {
public:
	THobra_ThingMenu();
	~THobra_ThingMenu() override;

	TJarvo_SelectText *List = nullptr;
	TJarvo_Button *TurnOffButton = nullptr;
	std::array<std::uint16_t, 51> ItemNos {};

	void TurnOffClick() { Hide(); }
	// Drops one piece of the row's item from the inventory slot that holds it first.
	void DropListItem(std::int32_t Index);
};

extern THobra_DebugGetItem *DebugGetItem;
extern THobra_ThingMenu *ThingMenu;

} // namespace orvel
