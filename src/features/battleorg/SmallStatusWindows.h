// The small status windows beside the battle and auto-play windows (battle organisation's
// neighbours): the auto-teach and seasonal blessing icons by the minimap, the memory card
// drive, the module window with its team bottles, the phone-lock list and the error log,
// the soldier retreat buttons of war battles and the town search window. What they need
// of the game comes through SmallWindowsHost.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;

struct BagSlotFacts {
	std::uint16_t item = 0;
	std::uint8_t count = 0;
	std::uint16_t value = 0; // the item's 16-bit value attribute
	std::int32_t drawn = 0; // a supply bottle's amount already drawn
};

struct MemberFacts {
	bool present = false;
	std::int32_t hp = 0, maxHp = 0;
	std::uint16_t sp = 0, maxSp = 0;
};

struct SoldierFacts {
	bool exists = false;
	std::uint16_t npc = 0;
	std::uint8_t side = 0;
	std::uint32_t owner = 0;
	bool controlledByPlayer = false; // a controlled NPC of the local player
	std::uint8_t cellX = 0, cellY = 0;
};

class SmallWindowsHost {
public:
	virtual ~SmallWindowsHost() = default;
	// ---- The minimap frame and the pointer.
	virtual bool MapFrameVisible() const = 0;
	virtual TPoint MapFramePos() const = 0;
	virtual TPoint Pointer() const = 0;
	// ---- The screen and the server.
	virtual void Notice(std::string_view text, std::int32_t ms) = 0;
	virtual void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) = 0;
	virtual void ShowWindow(std::string_view name) = 0;
	// ---- The bag, the item table and the drive.
	virtual BagSlotFacts Bag(std::uint8_t slot) const = 0;
	virtual std::uint8_t CardGrade(std::uint16_t item) const = 0; // 255 for a non-card
	virtual std::uint8_t MagicBottleKind(std::uint16_t item) const = 0; // 1 HP, 2 SP supply
	virtual std::int32_t MagicBottleValue(std::uint16_t item) const = 0;
	virtual std::uint8_t MagicBottleVariant(std::uint16_t item) const = 0; // 1 for 34284, 2 for 34286
	virtual bool SlotFree(std::uint8_t slot) = 0; // no lock (its message shown) and usable now
	virtual void UseItem(std::uint8_t slot, std::uint8_t partnerNo) = 0;
	virtual std::int32_t DriveAmount() const = 0;
	virtual void SetDriveAmount(std::int32_t amount) = 0;
	virtual std::int32_t BottleStore(std::uint8_t kind) const = 0; // 1 HP, 2 SP
	virtual void SetMagicBottleTarget(std::uint8_t member, std::uint8_t kind) = 0;
	// ---- The team: member 0 the player, 1..10 the partner slots.
	virtual MemberFacts Member(std::uint8_t m) const = 0;
	virtual std::uint8_t PartnerSlotByNo(std::uint8_t no) const = 0;
	// ---- The battle field for the retreat buttons.
	virtual bool FieldExists() const = 0;
	virtual std::uint8_t CellFighter(std::uint8_t x, std::uint8_t y) const = 0;
	virtual SoldierFacts Soldier(std::uint8_t slot) const = 0;
	virtual void SetVillageRequest(std::string text) = 0;
	virtual void SetTownTarget(std::uint8_t slot) = 0;
	// ---- Files and time.
	virtual std::string NowText() const = 0;
};

void SetSmallWindowsHost(SmallWindowsHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
SmallWindowsHost *SmallWindows();

// The 40 x 40 icon left of the minimap frame, at (frame left - 50, frame top + dy).
class TMinimapStatusIcon : public TJarvo_FixedForm {
public:
	TMinimapStatusIcon(const char *className, const char *picture, std::int32_t dy);
	std::uint8_t Active = 0;
	void Draw() override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;

protected:
	virtual void RequestInfo() = 0;

private:
	const char *picture_;
	std::int32_t dy_;
	TRect IconRect() const;
};

class TAutoTeachInfo : public TMinimapStatusIcon {
public:
	TAutoTeachInfo();
	~TAutoTeachInfo() override;
	// 104/25, the body from the sub-code on.
	void HandleAutoTeachMessage(std::string_view body);

protected:
	void RequestInfo() override;
};

class TBlessingInfo : public TMinimapStatusIcon {
public:
	TBlessingInfo();
	~TBlessingInfo() override;
	// 104/19, the body from the sub-code on.
	void HandleMessage(std::string_view body);

protected:
	void RequestInfo() override;
};

class TMemHddForm : public TJarvo_FixedForm {
public:
	static constexpr std::int32_t kCapacity = 80000000;
	TMemHddForm();
	~TMemHddForm() override;
	std::string CardList;
	// The drive value of a bag slot's cards, 0 for other items.
	static std::int32_t SlotValue(const BagSlotFacts &slot, std::uint8_t grade);
	void StoreAllCards();
	void SendStoreRequest();
	void DriveAmountReceived(std::int32_t amount);
	void StoreResultReceived(std::uint8_t result, std::int32_t amount);
};

class TTuskel_TestForm : public TJarvo_FixedForm {
public:
	TTuskel_TestForm();
	~TTuskel_TestForm() override;
	void UseTeamHpBottle() { UseTeamBottle(1); }
	void UseTeamSpBottle() { UseTeamBottle(2); }
	// 104/21, the body from the sub-code on: the lines into "PhoneLockList.Txt".
	static void SavePhoneLockList(std::string_view body);
	static void WriteErrorLog(std::string_view t1, std::string_view t2 = {}, std::string_view t3 = {},
	    std::string_view t4 = {}, std::string_view t5 = {});

private:
	void UseTeamBottle(std::uint8_t kind);
};

class TWenki_SoldierRetreatBtnAry : public TJarvo_FixedForm {
public:
	TWenki_SoldierRetreatBtnAry();
	~TWenki_SoldierRetreatBtnAry() override;
	std::array<std::uint8_t, 101> Marks {};
	std::array<std::uint8_t, 6> ArmyFlags {};
	std::uint8_t AllRetreating = 0;
	std::uint8_t CurrentSlot = 0;
	static std::uint8_t ArmyKind(std::uint16_t npc);
	void Reset();
	void ShowFor(std::uint8_t slot);
	void Draw() override;
	void MarkUnit(std::uint8_t x, std::uint8_t y);
	void MarkArmy(std::uint8_t x, std::uint8_t y);
	void MarkAll();
	void RetreatUnitClick();
	void RetreatArmyClick();
	void RetreatAllClick();
	void SetTownTargetClick();
	void TacticClick();
};

class TTownAutoSearch : public TJarvo_FixedForm {
public:
	TTownAutoSearch();
};

extern TAutoTeachInfo *AutoTeachInfo;
extern TBlessingInfo *BlessingInfo;
extern TMemHddForm *MemHddForm;
extern TTuskel_TestForm *Tuskel_TestForm;
extern TWenki_SoldierRetreatBtnAry *Wenki_SoldierRetreatBtnAry;

} // namespace orvel
