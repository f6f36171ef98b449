// Partner foraging (party, partners and pets): with a dogbone the player names up to three
// items and sends a partner searching for them one after the other (23/88); each find
// (23/146) starts the next search, 23/147 ends the run, Cancel ends it from the client
// (23/91). The named items are kept per character in the forage file.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "features/party/ForageFile.h"
#include "ui/Jarvo_UI_Base.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class THuman;
class TFollowNpc;

// One of the three item slots: the named item's icon, hit-tested by its rectangle.
class TForageImg final : public TJarvo_Component {
public:
	explicit TForageImg(TJarvo_GrBasic *AParent = nullptr);
	std::int32_t ItemId = 0;
	std::int32_t Count = 0;
	void Draw() override;
	void Clear();
};

class TForageForm final : public TJarvo_Form {
public:
	explicit TForageForm(TJarvo_GrBasic *AParent = nullptr);
	~TForageForm() override;

	std::array<TForageImg *, 4> Slots {}; // 1..3
	ForageItems Items {}; // the item named in each slot, entry 0 always 0
	ForageItems SavedItems {};
	std::unique_ptr<THuman> Searcher; // NpcId 0 while none is chosen
	std::uint16_t CurrentItem = 0;
	std::uint8_t PartnerSlot = 0;
	std::uint8_t BagSlot = 0;
	std::uint8_t LastSlot = 0;
	std::uint8_t Queued = 0;
	std::uint8_t SendCount = 0;
	// The player's flags: a run is in progress; the window holds a dogbone.
	std::uint8_t Foraging = 0;
	std::uint8_t WindowHeld = 0;

	void Draw() override;
	void RightMouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void ShowForItem(std::uint8_t BagSlot);
	void DropItem(std::uint8_t BagSlot, std::int32_t ItemId);
	void RemoveItemAtPointer();
	void OkClick();
	void CancelClick();
	void CloseClick();
	void RevFound(std::string_view Payload);
	void RevStopped(std::string_view Payload);
	void RevDogboneBusy(std::string_view Payload);
	void SaveForageFile();
	void LoadForageFile();
	void Reset();
	// A partner that may go: an ordinary partner neither ridden, on the pet stall, already
	// searching, carried by a delivery nor following the player.
	static bool MayGo(const TFollowNpc &p, bool testForaging = true);

private:
	void PickPartner();
	void TakeSearcher(std::uint8_t slot);
	void ShowSavedItems();
	void SendNextSearch();
	void ClearSlot(std::size_t slot);
	void ClearSlots();
	// The slot 1..3 whose drop target holds the pointer, 0 none.
	std::size_t SlotAtPointer() const;
	TFollowNpc *SearcherPartner() const;
};

extern TForageForm *ForageForm;

// The state dump's line of the foraging window: "forage queued Q sends S item I foraging F
// partner P", once the window has been shown.
std::string DescribeForage();

} // namespace orvel
