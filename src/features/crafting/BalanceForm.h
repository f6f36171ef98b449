// The HP/SP transfusion window `TBalanceForm` (item services): part of the player's red (HP)
// or blue (SP) bottle store poured into the other at two to one (23/169); the server answers
// with both stores (23/174).
#pragma once

#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;
class TJarvo_ScrollButton;

namespace net {
class BodyReader;
}

inline constexpr std::int32_t kTransfusionStoreMax = 50000000;
inline constexpr std::uint16_t kRedBottleItem = 34284, kBlueBottleItem = 34286;

// The player's two stores as the window reads and the reply writes them.
class BalanceHost {
public:
	virtual ~BalanceHost() = default;
	virtual std::int32_t RedStore() const = 0;
	virtual std::int32_t BlueStore() const = 0;
	virtual void SetStores(std::int32_t red, std::int32_t blue) = 0;
};
void SetBalanceHost(BalanceHost *host);

class TBalanceForm : public TJarvo_Form {
public:
	TBalanceForm();
	~TBalanceForm() override;

	std::uint8_t RaisedOnce = 0;
	TJarvo_FixedButton *CloseSmallButton = nullptr, *CloseButton = nullptr;
	TJarvo_ScrollButton *BlueSlider = nullptr, *RedSlider = nullptr;
	TJarvo_Editor *BlueStoreEdit = nullptr, *RedStoreEdit = nullptr;
	TJarvo_Editor *BlueAmountEdit = nullptr, *RedAmountEdit = nullptr;
	TJarvo_FixedButton *BlueAddButton = nullptr, *RedAddButton = nullptr, *BlueDecButton = nullptr,
	                   *RedDecButton = nullptr;
	std::int32_t BlueBottlePic = -1, RedBottlePic = -1;
	TJarvo_FixedButton *ToSpButton = nullptr, *ToHpButton = nullptr;
	TJarvo_Editor *BlueGainEdit = nullptr, *RedGainEdit = nullptr;
	std::uint8_t UtensilNo = 0;
	std::string Request;
	std::uint8_t Source = 0;

	void Show() override;
	void Hide() override;
	void Draw() override;
	void SyncAmounts();
	void BlueAddClick() { Step(*BlueSlider, *BlueAmountEdit, 1); }
	void BlueDecClick() { Step(*BlueSlider, *BlueAmountEdit, -1); }
	void RedAddClick() { Step(*RedSlider, *RedAmountEdit, 1); }
	void RedDecClick() { Step(*RedSlider, *RedAmountEdit, -1); }
	void ConvertToSp() { Convert(false); }
	void ConvertToHp() { Convert(true); }
	// 23/174: the new red and blue stores.
	void RevBalance(net::BodyReader &body);
	// Opened with the transfusion tool from the inventory (Source 1).
	void OpenWithTool();
	// The same tool used from an item bag: no battle refusal, RaisedOnce kept.
	void OpenFromBag();
	// Opened by a furniture piece (Source 0); its number is kept, not sent.
	void OpenAtFurniture(int utensilNo);
	std::string Describe() const;

private:
	static void Step(TJarvo_ScrollButton &slider, TJarvo_Editor &amount, int by);
	void Convert(bool toHp);
};

extern TBalanceForm *BalanceForm;

} // namespace orvel
