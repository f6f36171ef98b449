// The structure action bar `TStructChg_HotKey` of the player's city (guilds subsystem): the
// column of icons over the selected building with the actions its kind and state allow, and
// the overhaul estimate of the damaged buildings around building 130.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;

// One placed building as the bar reads it.
struct ActionBarRecord {
	std::uint16_t Id = 0;
	std::uint8_t X = 0, Y = 0, Level = 0, Variant = 0, State = 0;
	std::uint16_t Durability = 0;
	std::uint8_t Fire = 0; // 1..97 offers a repair
};

// What the bar reads of the city, its windows and the player.
class StructActionHost {
public:
	virtual ~StructActionHost() = default;
	// The placed building in a slot 1..100; Id 0 for none.
	virtual ActionBarRecord Record(int Slot) const = 0;
	// The building's look is loaded (for level 0 and its variant).
	virtual bool HasLook(int Slot) const = 0;
	virtual bool InTable(std::uint16_t Id) const = 0;
	virtual int MaxLevel(std::uint16_t Id) const = 0;
	virtual std::int32_t FullDurability(std::uint16_t Id, int Level) const = 0;
	virtual std::int32_t Stat(std::uint16_t Id, int Kind, int Level) const = 0;
	virtual double Gold() const = 0;
	virtual double Ore() const = 0;
	virtual double Food() const = 0;
	// The queued task's building slot 1..10 (0: a free entry).
	virtual int TaskSlot(int Entry) const = 0;
	virtual bool TroopTaskQueued() const = 0;
	virtual bool CancelFireFlag() const = 0;
	virtual void SetCancelFireFlag(bool On) = 0;
	// A footprint corner of the building in Slot lies in the square of Range at Corner.
	virtual bool InArea(int Slot, int CornerX, int CornerY, int Range) const = 0;
	virtual bool ChangeWindowShown() const = 0;
	virtual bool StrategicMapShown() const = 0;
	virtual bool SearchButtonShown() const = 0;
	virtual bool PlayerWalking() const = 0;
	virtual bool CityAttacked() const = 0;
	// The city's battle check, with its own notice.
	virtual bool CityInBattle() = 0;
	virtual std::int32_t ViewLeft() const = 0;
	virtual std::int32_t ViewTop() const = 0;
	// The change window and its task companion on the selection with a mode, shown.
	virtual void OpenChange(int Mode) = 0;
	virtual int SelectedSlot() const = 0;
	virtual void OpenTrade() = 0;
	virtual void OpenSally() = 0;
	virtual void OpenMill(int Slot) = 0;
	virtual void SetCeaseFire() = 0;
	// Sends a kind-92 request with the body staged.
	virtual void SendCity(std::uint8_t Sub, std::string Body) = 0;
	virtual void Ask(std::string_view Text, std::function<void()> OnOk) = 0;
	virtual void Notice(std::string_view Text, std::int32_t DurationMs) = 0;
};
StructActionHost *StructActionWindowHost();
void SetStructActionHost(StructActionHost *Host);

class TStructChg_HotKey : public TJarvo_FixedForm {
public:
	TStructChg_HotKey();
	~TStructChg_HotKey() override;

	TJarvo_FixedButton *LvUpButton = nullptr, *RepairButton = nullptr, *OverhaulButton = nullptr,
	                   *TradeButton = nullptr, *CancelFireButton = nullptr, *RadarButton = nullptr,
	                   *SearchButton = nullptr, *MillButton = nullptr, *CancelButton = nullptr;
	std::uint8_t Slot = 0, OverhaulSlot = 0, OverhaulAvailable = 0;

	void Draw() override;
	// Lays the icons out for the building in Slot whose picture stands at map pixel (X, Y)
	// with the given picture size.
	void ShowFor(std::int32_t X, std::int32_t Y, std::uint8_t ASlot, std::int32_t PicWidth, std::int32_t PicHeight);

	void LvUpClick();
	void RepairClick();
	void OverhaulClick();
	void TradeClick();
	void CancelFireClick();
	void RadarClick();
	void SearchClick();
	void MillClick();
	void AskOverhaul(std::uint8_t ForSlot);
	void OverhaulConfirmed();
};

extern TStructChg_HotKey *StructChg_HotKey;

} // namespace orvel
