// The battle move-way menus (battle interface): `TFieldPlayerMoveWay` for the local player's
// fighter and `TFieldPetMoveWay` for a partner, shown by the command bar's button 5 beside
// it; each choice sets how the fighter behaves under automatic control.
#pragma once

#include <cstdint>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TFieldMoveWayBase : public TJarvo_Form {
public:
	explicit TFieldMoveWayBase(TJarvo_GrBasic *AParent = nullptr);
	void Show() override;
	virtual void MenuClick(std::int32_t Tag) = 0;

	std::int32_t FighterSlot = 0;

protected:
	void AddChoice(std::int32_t Tag, const char *Picture, std::int32_t Top);
	// Beside command button 5, Above pixels over it.
	void PlaceBesideBar(std::int32_t Above);
};

class TFieldPlayerMoveWay final : public TFieldMoveWayBase {
public:
	explicit TFieldPlayerMoveWay(TJarvo_GrBasic *AParent = nullptr);
	~TFieldPlayerMoveWay() override;
	void Draw() override;
	void MenuClick(std::int32_t Tag) override;
};

class TFieldPetMoveWay final : public TFieldMoveWayBase {
public:
	explicit TFieldPetMoveWay(TJarvo_GrBasic *AParent = nullptr);
	~TFieldPetMoveWay() override;
	void Draw() override;
	void Hide() override;
	void MenuClick(std::int32_t Tag) override;

	std::uint8_t Placement = 1; // the menu follows the command bar unless it is 2
};

extern TFieldPlayerMoveWay *FieldPlayerMoveWay;
extern TFieldPetMoveWay *FieldPetMoveWay;

} // namespace orvel
