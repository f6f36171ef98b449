// The mercenary hiring window TOrgHireMercenaryForm (guilds subsystem): both mercenary kinds
// with their price, statistics pop-up, amount and hire button, the guild's hired numbers and
// its resources less the price of the amounts entered; and the siege weapon window
// TOrgMakeWpnForm, which refuses to open this week.
#pragma once

#include <array>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class THuman;
class TJarvo_FixedButton;

// The price of one mercenary in each guild resource, by kind 1..2.
struct MercenaryKind {
	std::uint16_t Npc;
	std::array<std::int32_t, 3> Price;
};
inline constexpr std::array<MercenaryKind, 3> kMercenaryKinds { { { 0, { 0, 0, 0 } }, { 17927, { 30, 50, 20 } },
	{ 17929, { 80, 40, 30 } } } };
inline constexpr std::int32_t kMaxMercenaries = 999;

// The statistics pop-up of a mercenary panel.
class TDrobi_PopNpcInfoForm : public TJarvo_Form {
public:
	TDrobi_PopNpcInfoForm();
	std::vector<std::string> Lines;
	std::uint8_t Kind = 1;
	std::int32_t ExtraRows = 0;
	void FillInfo();
	// At the hiring window's right edge, kept inside the screen.
	void Place(std::int32_t FormRight, std::int32_t FormTop);
	void Draw() override;
};

// A mercenary panel: its name, the price icons and numbers, and the pop-up while pointed at.
class TDrobi_HireNPCInfo : public TJarvo_Component {
public:
	TDrobi_HireNPCInfo(TJarvo_GrBasic *Parent, std::uint8_t AKind);
	~TDrobi_HireNPCInfo() override;
	std::uint8_t Kind = 1;
	std::unique_ptr<THuman> Figure;
	std::array<std::int32_t, 4> IconPics { -1, -1, -1, -1 }; // [1..3]
	TDrobi_PopNpcInfoForm Popup;
	bool Pointed = false;
	void Draw() override;
};

class TOrgHireMercenaryForm : public TJarvo_FixedForm {
public:
	TOrgHireMercenaryForm();
	~TOrgHireMercenaryForm() override;

	std::uint8_t PendingKind = 0;
	std::array<std::uint16_t, 3> Amounts {}; // [1..2]
	std::string Request;
	std::array<TDrobi_HireNPCInfo *, 3> InfoPanels {};
	std::array<TJarvo_Editor *, 3> AmountEdits {};
	std::array<TJarvo_FixedButton *, 3> HireButtons {};

	void Show() override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	// Empty fields show "0"; numbers are cut to 999.
	void NormalizeAmounts();
	void Hire(std::uint8_t Kind);
	bool CanHire(std::uint8_t Kind);
	bool CanAfford(std::uint8_t Kind, std::int32_t Amount) const;
	void ConfirmHire();
	void CancelHire() { PendingKind = 0; }
	// Kind 0 clears both.
	void ClearAmounts(std::uint8_t Kind);

private:
	bool HasMercRight() const;
	std::int32_t FieldNumber(std::uint8_t Kind) const;
};

class TOrgMakeWpnForm : public TJarvo_FixedForm {
public:
	TOrgMakeWpnForm();
	~TOrgMakeWpnForm() override;
	TJarvo_Editor *AmountEdit = nullptr;
	// "Closed this week": the window never opens.
	void Show() override;
};

extern TOrgHireMercenaryForm *OrgHireMercenaryForm;
extern TOrgMakeWpnForm *OrgMakeWpnForm;

} // namespace orvel
