// The tactics bags (item services): `TRuvo_TacticsBagManage` keeps the table of what the
// numbered bags 1 to 6 hold (five positions each, 1-based 1..30), handles every kind-99
// message and owns the seven bag windows `TRuvo_TacticsBagForm`; a window shows one bag,
// carried (its bag slot) or worn (50 plus its equipment position), takes an item in (99/3)
// and gives one out (99/4), and tells the server when it closes (99/6).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TEquip;
class THobra_EquipImage;
class TJarvo_FixedButton;

namespace net {
class BodyReader;
}

// What the bag windows ask of the character the equipment window shows.
class TacticsBagHost {
public:
	virtual ~TacticsBagHost() = default;
	// The shown character's partner slot 1..10, 0 for the player.
	virtual int ShownPartnerSlot() const = 0;
	// The shown character's worn item at equipment position 7..11; nullptr for none.
	virtual const TEquip *ShownWorn(int position) const = 0;
	// The shown character's fighting values kept, then the change reported against them
	// (mode 1 put on, 2 taken off).
	virtual void SaveShownValues() = 0;
	virtual void ReportShownChange(std::uint16_t itemId, std::uint8_t mode) = 0;
	// The equipment window takes off what its icon shows; false with no free cell.
	virtual void TakeOffAtIcon(int icon) = 0;
	// The equipment window puts on the bag of a bag slot.
	virtual void WearFromSlot(int slot) = 0;
};

void SetTacticsBagHost(TacticsBagHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
TacticsBagHost *TacticsBagHostOf();

class TRuvo_TacticsBagManage;

class TRuvo_TacticsBagForm : public TJarvo_FixedForm {
public:
	explicit TRuvo_TacticsBagForm(int index);

	TJarvo_FixedButton *CloseSmallButton = nullptr, *CloseButton = nullptr, *FitButton = nullptr;
	std::array<THobra_EquipImage *, 6> Icons {}; // 1..5
	std::uint8_t LastSlot = 0, LastPosition = 0, LastCount = 0;
	std::uint8_t Place = 0; // the bag slot 1..50, or 50 plus the equipment position
	std::uint8_t EquipIcon = 0; // the equipment window's icon of a worn bag
	std::int32_t BadgePic = -1;

	int Index() const { return Tag; }
	void OpenForSlot(int APlace);
	void PutIn(int Slot, int Position, int Count);
	void TakeOut(int Position);
	void FitButtonClick();
	// The bag window shows what its bag holds; hidden when the bag is gone.
	void Refresh();
	void Hide() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Draw() override;
	std::string Describe() const;

private:
	bool Worn() const { return Place > 50; }
	// The bag's item id; 0 when the bag is gone.
	std::uint16_t BagItem() const;
	std::uint8_t BagNumber() const;
};

class TRuvo_TacticsBagManage {
public:
	TRuvo_TacticsBagManage();
	~TRuvo_TacticsBagManage();

	static constexpr int kPositions = 30;
	std::array<std::uint16_t, kPositions + 1> Table {}; // 1..30
	std::array<TRuvo_TacticsBagForm *, 7> Windows {};
	std::string SendParameter; // read by the send builder for every kind-99 request

	// The item at entry 1..5 of bag 1..6; 0 outside.
	std::uint16_t Content(int bag, int entry) const;
	// The windows handed to the window handler, which then owns them; empty after the call.
	std::vector<std::unique_ptr<TRuvo_TacticsBagForm>> TakeWindows() { return std::move(owned_); }
	// Every kind-99 message; offsets count from the kind byte.
	void HandleMessage(net::BodyReader &body);
	void Send(std::uint8_t sub, std::string parameter);

private:
	std::vector<std::unique_ptr<TRuvo_TacticsBagForm>> owned_;
	void ReportWorn(int bag, std::uint16_t item, std::uint8_t mode);
};

extern TRuvo_TacticsBagManage *Ruvo_TacticsBagManage;

} // namespace orvel
