// The partner menus (party): the partner list, the command menu for one partner, the
// rename box and the three confirmation boxes (withdraw, ride, take back). Each only shows,
// hides and asks the send builder for one message.
#pragma once

#include <cstdint>
#include <string>

#include "actors/NpcPartnerOffer.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_Button;
class TJarvo_SelectText;

// A 180 x 110 box on "form_module" with the frame borders every partner menu uses.
class TPartnerMenuForm : public TJarvo_Form {
public:
	TPartnerMenuForm(TJarvo_GrBasic *AParent, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);

protected:
	TJarvo_Editor *MenuEditor(std::int32_t x, std::int32_t y, std::string_view text);
	TJarvo_Button *MenuButton(std::int32_t x, std::int32_t y, std::string_view caption);
};

class THobra_FNpcTeamMenu final : public TPartnerMenuForm, public NpcPartnerOfferWindow {
public:
	explicit THobra_FNpcTeamMenu(TJarvo_GrBasic *AParent = nullptr);
	TJarvo_Editor *Prompt = nullptr;
	TJarvo_Button *JoinButton = nullptr, *LeaveButton = nullptr, *PlayButton = nullptr, *FightButton = nullptr,
	              *NoButton = nullptr;
	std::int32_t TargetSlot = 0; // the players-table slot of the player asked (team manager)
	std::uint8_t Shown = 0; // open for a partner
	std::uint32_t PartnerNpc = 0;
	std::uint8_t PartnerSlot = 0;
	std::int32_t OfferSlot = 0; // the map NPC an event offers as a partner
	std::uint8_t Mode = 0; // 1 while it shows an offer
	void ShowFor(std::uint8_t Slot);
	void ShowOffer(std::int32_t mapNpcSlot, std::string question) override;

private:
	void Close();
};

class THobra_FNpcManageMenu final : public TPartnerMenuForm {
public:
	explicit THobra_FNpcManageMenu(TJarvo_GrBasic *AParent = nullptr);
	TJarvo_SelectText *List = nullptr;
	void Refresh();
	void SelectPartner(std::int32_t Index);
};

class THobra_EditNameMenu final : public TPartnerMenuForm {
public:
	explicit THobra_EditNameMenu(TJarvo_GrBasic *AParent = nullptr);
	TJarvo_Editor *Input = nullptr;
	std::string LastName;
	void OkClick();
};

// A question with a first button that acts and a "Cancel" that hides.
class TPartnerConfirmMenu : public TPartnerMenuForm {
public:
	TPartnerConfirmMenu(TJarvo_GrBasic *AParent, std::string_view text, std::string_view first);
	virtual void FirstClick() = 0;
};

class THobra_GoFightNpcMenu final : public TPartnerConfirmMenu {
public:
	explicit THobra_GoFightNpcMenu(TJarvo_GrBasic *AParent = nullptr);
	void FirstClick() override;
};

class THobra_RidingMenu final : public TPartnerConfirmMenu {
public:
	explicit THobra_RidingMenu(TJarvo_GrBasic *AParent = nullptr);
	std::uint8_t PartnerSlot = 0; // set by the window that opens it
	void FirstClick() override;
};

class THobra_GarrisonMenu final : public TPartnerConfirmMenu {
public:
	explicit THobra_GarrisonMenu(TJarvo_GrBasic *AParent = nullptr);
	void FirstClick() override;
};

extern THobra_FNpcTeamMenu *Hobra_FNpcTeamMenu;
extern THobra_FNpcManageMenu *Hobra_FNpcManageMenu;
extern THobra_EditNameMenu *Hobra_EditNameMenu;
extern THobra_GoFightNpcMenu *Hobra_GoFightNpcMenu;
extern THobra_RidingMenu *Hobra_RidingMenu;
extern THobra_GarrisonMenu *Hobra_GarrisonMenu;

// The partner id the command menu's "Play" hands the send builder (19/1).
extern std::uint32_t PendingPartnerId;

// The partner command prompt: "要對" + name + "做什麼指示?" in Big5, the name and the first
// part within 21 bytes, the whole within 32.
std::string PartnerCommandPrompt(std::string_view name);

} // namespace orvel
