// The cell icons of the item windows (item windows): `THobra_ItemImage`, the item icon
// whose click on the mall's display tries the item on; `THobra_EquipImage`, the grid and
// status-window cell with its holder place, the eight state markers (the last is the
// inventory lock code), the footprint picture window and frames, the forging light, the
// dimmed veil and the refusals on map 10701; and `TComImage`, a cell that never drags.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "items/Jarvo_ItemImage.h"

namespace orvel {

class TEquip;

// The map on which item cells refuse presses and double clicks.
inline constexpr std::uint16_t kItemCellBlockedMap = 10701;

// The part of an icon's picture that is shown: the footprint's window centred on the
// picture, 167 x 167 for the large-picture holders; 32 x 32 otherwise.
struct IconSourceRect {
	std::int32_t X = 0, Y = 0, W = 32, H = 32;
	bool operator==(const IconSourceRect &) const = default;
};
IconSourceRect IconSourceFor(std::string_view name, std::uint8_t holderKind, int across, int down, bool hasPicture,
    std::int32_t picWidth, std::int32_t picHeight);

// The pixel size of a footprint of w x h cells (32-pixel cells, 2-pixel gaps).
constexpr std::int32_t FootprintPixels(int cells) { return 32 * cells + 2 * (cells - 1); }

// The footprint frame pictures: set 1..2, width and height 1..5 cells; -1 where missing.
class GridFramePictures {
public:
	// Looks the 50 names up ("2x3Grid", "2x3Grid_2").
	void Load();
	std::int32_t At(int set, int across, int down) const;
	void Set(int set, int across, int down, std::int32_t pic);

private:
	std::array<std::int32_t, 2 * 5 * 5> pics_ = Filled();
	static std::array<std::int32_t, 50> Filled()
	{
		std::array<std::int32_t, 50> a {};
		a.fill(-1);
		return a;
	}
};
GridFramePictures &GridFramePics();

class THobra_ItemImage : public TJarvo_ItemImage {
public:
	explicit THobra_ItemImage(TJarvo_GrBasic *AParent = nullptr);
	void Click() override;
	// The item pop-up describes the icon under the pointer.
	bool ShowHoverInfo() override { return true; }
};

class THobra_EquipImage : public THobra_ItemImage {
public:
	explicit THobra_EquipImage(TJarvo_GrBasic *AParent = nullptr);

	std::uint8_t HolderIndex = 255;
	std::uint8_t PetClassMark = 0;
	// The markers, in their order; a non-zero one marks the cell as taken by its owner.
	std::uint8_t MarkA = 0;
	std::uint8_t MarkB = 0;
	std::uint8_t MarkC = 0;
	std::uint8_t StallMark = 0;
	std::uint8_t ForageMark = 0;
	std::uint8_t VehicleMark = 0;
	std::uint8_t ServiceMark = 0;
	std::uint8_t LockCode = 0;
	std::uint8_t Dimmed = 0;
	// Set: "Icon_Forbid_1" drawn over the icon (an item that may not be used now).
	std::uint8_t ForbidMark = 0;
	// The light of highly forged items keeps running; it is drawn from level 10.
	std::uint32_t LightStart = 0;

	void SetPlace(std::uint8_t Kind, std::uint8_t Index)
	{
		HolderKind = Kind;
		HolderIndex = Index;
	}
	void ClearMarkers();
	bool AnyMarker() const;
	// Any marker but the vehicle's (a drop target's vehicle mark does not stop a drop).
	bool AnyMarkerButVehicle() const;
	// The worn item's picture, name and instance fields; count, markers and visibility stay.
	void AssignEquip(const TEquip &Equip, const TFItem *items);

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void DblClick() override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;

	// The picture-part window and the frames drawn this frame (for the drawing and tests).
	IconSourceRect SourceRect() const;
	int FramesToDraw() const;

protected:
	// Presses and releases inside the partner-trade and pet-stall windows do nothing.
	bool InsideRefusingWindow() const;
};

class TComImage : public THobra_EquipImage {
public:
	using THobra_EquipImage::THobra_EquipImage;
	void MouseDown(ShiftState, std::int32_t, std::int32_t) override { }
};

// Ctrl was held at the last press on an item cell (the drops then ask for an amount).
bool ItemPressHadCtrl();

// The equipment window shows its page 1 (set by the window; its cells skip their pass then).
bool EquipWindowOnPage1();
void SetEquipWindowOnPage1(bool on);

} // namespace orvel
