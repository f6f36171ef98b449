// The fish bowl windows (housing and furniture): `TFishBoxForm`, the aquarium a placed
// fish bowl opens, where a press drops food once the server arms feeding (23/97) and the
// owner asks to buy or discard fish (23/98); `TFishBuyForm`, the buy and discard window
// with its kind arrows; `TFishAnnotate`, the help picture. The server's answers arrive as
// 23/160 codes 1 to 12.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "features/housing/BubbleManage.h"
#include "features/housing/FishBowl.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

namespace net {
class BodyReader;
}

// Coins a fish of the kind costs; 0 for the resident kinds and unknown ones.
std::int32_t FishPrice(std::int32_t kind);

class TFishBoxForm : public TJarvo_FixedForm {
public:
	TFishBoxForm();
	~TFishBoxForm() override;

	TFishManage Fishes;
	TFoodManage Food;
	std::unique_ptr<TBubbleManage> Bubbles;
	std::int32_t FoodIcon = -1, CoinIcon = -1;
	std::uint8_t FeedArmed = 0;
	std::uint8_t FishMode = 0; // the mode 23/97 and 23/98 carry
	std::int32_t DropX = 0;
	std::int32_t FoodCount = 0;
	std::int32_t FishCoins = 0;
	std::uint8_t FishParam = 0;
	TJarvo_FixedButton *CloseButton = nullptr, *AddFishButton = nullptr, *DelFishButton = nullptr,
	                   *HelpButton = nullptr;

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;

	// Opened from the placed furniture: no pellet left falling.
	void OpenFromFurniture();
	// One frame of the aquarium: fish, food, bubbles, the food search, eating.
	void StepSimulation();
	// A request with the mode (and the fish number or kind when param is not -1): 23/98.
	void Request(std::uint8_t mode, std::int32_t param = -1);
	// 23/160 codes 1 to 12.
	void RevAnswer(net::BodyReader &body);
	bool OwnerAtHome() const;
};

class TFishBuyForm : public TJarvo_FixedForm {
public:
	TFishBuyForm();
	~TFishBuyForm() override;

	std::array<TFish, 8> Previews {}; // by kind 0..7
	std::int32_t BuyKind = 3;
	std::int32_t KindIndex = 0;
	std::uint8_t BuyMode = 1; // 1 buy, 2 discard
	TJarvo_FixedButton *CloseSmallButton = nullptr, *OkButton = nullptr, *CloseButton = nullptr;
	TJarvo_FixedButton *PrevButton = nullptr, *NextButton = nullptr;

	void Draw() override;
	// Beside the bowl, in buy (1) or discard (2) mode; discarding needs a listed kind.
	void OpenBeside(TFishBoxForm &bowl, std::uint8_t mode);
	void PrevClick();
	void NextClick();
	void OkClick();

private:
	void KindFromList();
};

class TFishAnnotate : public TJarvo_FixedForm {
public:
	TFishAnnotate();
	~TFishAnnotate() override;
	TJarvo_FixedButton *CloseSmallButton = nullptr, *CloseButton = nullptr;
};

// The bowl's state for the state dump while it shows: its counts, its fish by holder and
// kind list, the falling pellets.
std::string DescribeFishBowl();

extern TFishBoxForm *FishBoxForm;
extern TFishBuyForm *FishBuyForm;
extern TFishAnnotate *FishAnnotate;

} // namespace orvel
