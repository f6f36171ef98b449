// The mall's gift window (item mall): an offer bought for another player who is online,
// the receiver typed or picked from the friends and guild members, the amount typed; the
// checks, the price and, in points, the bonus figures; the gift sent as 75/7, 75/8 or 75/9.
#pragma once

#include <cstdint>
#include <string>

#include "features/mall/Morla_Shop.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;
class TJarvo_SelectText;

class TWenki_ShoppingGiftForm final : public TJarvo_Form {
public:
	TWenki_ShoppingGiftForm();
	~TWenki_ShoppingGiftForm() override;

	TJarvo_FixedButton *CloseButton = nullptr, *SmallCloseButton = nullptr, *OkButton = nullptr;
	TJarvo_FixedButton *PrevButton = nullptr, *NextButton = nullptr;
	TJarvo_Editor *NameEditor = nullptr;
	TJarvo_SelectText *PickList = nullptr;
	TJarvo_Editor *AmountEditor = nullptr;
	TJarvo_FixedButton *GuildCheck = nullptr, *FriendsCheck = nullptr;
	std::uint8_t GuildOn = 1, FriendsOn = 1;
	std::int32_t ReceiverId = 0;
	MallOffer Offer;
	std::string Outgoing; // the gift body the send builder takes
	std::uint8_t Mode = 2;
	std::uint8_t Page = 1, PageCount = 1;

	void SetOffer(const MallOffer &AOffer, std::uint8_t AMode);
	void Show() override;
	void Hide() override;
	void Draw() override;
	void GiftConfirm();
	void NextPage();
	void PreviousPage();
	void ToggleGuild();
	void ToggleFriends();
	void PickName(std::int32_t Index);
	void FillPickList();

private:
	void DrawOffer();
};

extern TWenki_ShoppingGiftForm *Wenki_ShoppingGiftForm;

} // namespace orvel
