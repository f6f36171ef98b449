// Installs the glue of item services and crafting at the main window's start-up steps: the
// host, the received routes and the window classes.
#include "wiring/features/crafting/Install.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actors/Kestu_EquipReport.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "actors/TEquip.h"
#include "data/DataTables.h"
#include "features/crafting/BalanceForm.h"
#include "features/crafting/CompoundForm.h"
#include "features/crafting/CompoundHost.h"
#include "features/crafting/CraftingHost.h"
#include "features/crafting/CraftingStart.h"
#include "features/crafting/TacticsBag.h"
#include "features/party/PetTrainForm.h"
#include "hud/HudWindows.h"
#include "hud/OptionsFile.h"
#include "hud/SystemSwitches.h"
#include "hud/TalkMsgForm.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "net/Kestu_Connect_Recv.h"
#include "items/Gd_Utensil.h"
#include "items/Kestu_UtensilManage.h"
#include "rules/EquipChecks.h"
#include "rules/MallAndCouple.h"
#include "shell/Managers.h"
#include "shell/WindowCreation.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_Handler.h"
#include "shell/UtensilShell.h"
#include "shell/StartupWiring.h"
#include "wiring/login/RoleSpriteDrawer.h"
#include "wiring/features/crafting/EquipSetWiring.h"
#include "wiring/features/crafting/MakingWiring.h"
#include "wiring/items/EquipHost.h"

namespace orvel::wiring::crafting {

namespace {

// Lets the crafting, compounding, tactics-bag and balance windows read and change the live player,
// partners, skills and equipment window through four host objects. Each host is a single
// file-level object: Install queues an attach step that hands out its address and a detach step
// that puts null back. The hosts look up globals such as Player at the moment of a call, so a
// missing player or window gives a neutral answer (zero, empty, null) or no action. Install itself
// only fills the start-up lists; the work happens when those lists are run.
class ShellCraftingHost final : public CraftingHost {
public:
	bool InterServer() const override { return OnInterserver(); }
	int PartnerCount() const override { return Player != nullptr ? Player->PartnerCount : 0; }
	int PartnerSlotByNo(int partnerNo) const override
	{
		// The range is checked before the cast to eight bits: a number of 257 would otherwise wrap
		// to 1 and find a different partner.
		if (Player == nullptr || partnerNo < 1 || partnerNo > 10) return 0;
		return Player->PartnerSlotByNo(static_cast<std::uint8_t>(partnerNo));
	}
	CraftPartner Partner(int slot) const override
	{
		// The holder is looked up only for slots 1 to 10. For another slot, such as 0, `who` stays
		// null, the name is empty and the fields from Potential on keep their defaults.
		const EquipPartner facts = EquipPartnerOfSlot(slot);
		const THuman *who = slot >= 1 && slot <= 10 ? EquipHolder(slot) : nullptr;
		CraftPartner partner { facts.Exists, facts.Mercenary, facts.InCage, who != nullptr ? who->Name : std::string {} };
		if (who != nullptr) {
			partner.Potential = who->Potential;
			partner.Level = who->Level;
			partner.Element = who->Element;
			partner.Stats = PetAttributes(*who);
			// The tests run from left to right, so NpcId is used only for a partner that exists
			// and only once the NPC table is loaded.
			partner.PotentialTradeFree = facts.Exists && FNpc != nullptr
			    && FNpc->GetNpcByte105(static_cast<std::uint16_t>(facts.NpcId)) != 0;
		}
		return partner;
	}
	const TEquip *Worn(int holder, int position) const override { return HolderWorn(holder, position); }
	std::int32_t PointBalance() const override { return PlayerMall().MallPoints; }
	std::uint8_t PlayerPotential() const override { return Player != nullptr ? Player->Potential : 0; }
	std::string PlayerName() const override { return Player != nullptr ? Player->Name : std::string {}; }
	void ChatLine(std::string_view text) override
	{
		// The line goes out under the player's id, or under 0 while there is no player; without a
		// talk window it is dropped.
		if (TTalkMsgForm *box = HudWindows().TalkMsgForm)
			box->AddMessage(Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0, text, 0);
	}
	bool UtensilIsWasher(int utensilNo) const override
	{
		// Numbers that do not fit sixteen bits are refused before the cast, since 65537 would
		// otherwise be looked up as 1. An index of 0 from IndexOfId means the utensil was not
		// found.
		if (utensilNo <= 0 || utensilNo > 0xFFFF) return false;
		const std::uint16_t index = Utensils().IndexOfId(static_cast<std::uint16_t>(utensilNo));
		return index != 0 && Utensils().Utensil(index).ItemId == 39179;
	}
	WindowPlace EquipWindow() const override
	{
		if (Jarvo_EquipForm2 == nullptr) return {};
		return { Jarvo_EquipForm2->Left, Jarvo_EquipForm2->Top, Jarvo_EquipForm2->Width };
	}
	// The copy stands on foot: no vehicle, no riding pet.
	void DrawPlayerFigure(std::int32_t x, std::int32_t y) override
	{
		if (Player == nullptr) return;
		// The look is copied again at each draw, so the figure follows changes of the live player.
		// The two riding fields are cleared after the copy, because a later copy could set them
		// again.
		playerFigure_.CopyLookFrom(*Player);
		playerFigure_.OnRidePet = 0;
		playerFigure_.RidingFlag = 0;
		DrawHeadModelAt(playerFigure_, x, y, 4641, 5641);
	}
	void DrawPartnerFigure(int slot, std::int32_t left, std::int32_t top) override
	{
		// The cast yields null both for a null holder and for a holder that is no TFollowNpc, so
		// the test below covers a bad slot and a wrong kind of character together.
		const auto *who = dynamic_cast<const TFollowNpc *>(slot >= 1 && slot <= 10 ? EquipHolder(slot) : nullptr);
		if (who == nullptr || FNpc == nullptr || who->Id == 0 || who->Id > 0xFFFF) return;
		const auto npc = static_cast<std::uint16_t>(who->Id);
		if (FNpc->IndexOfId(npc) == 0) return;
		const rNpcRec &rec = FNpc->GetNpcRecord(npc);
		THuman &f = partnerFigure_;
		// Everything below changes this copy. Setting motion and position on the live partner
		// would disturb its figure on the map.
		f.CopyFrom(*who);
		f.PointerOver = 0;
		if (who->Kind == KindFollower && (rec.Type == 11 || rec.Type == 12) && rec.Word122 == 0) {
			const std::uint16_t look = who->AlteredLookId;
			// With LookNo 15 and no altered look the picture is 2015. An altered look the NPC
			// table knows gives that record's PicWord, and an unknown one gives 0, which draws
			// nothing.
			const std::int32_t picture = look == 0 ? who->LookNo + 2000
			    : FNpc->IndexOfId(look) != 0     ? FNpc->GetNpcRecord(look).PicWord
			                                     : 0;
			// Map and screen position get the same value, as the figure stands in a window: left
			// 100 and top 50 put it at 253, 215. The figure drawn at the end of this method stands
			// at 230, 215 for the same window.
			f.ScreenX = f.MapX = left + 153;
			f.ScreenY = f.MapY = top + 165;
			f.Motion = 11;
			if (Trole_show *show = picture > 0 ? RoleShowForPicNo(picture, "001") : nullptr)
				show->Draw(picture, f.Motion, f.FrameCount, f.FrameNo, f, 0, 255, 1, 255, 0, false, 0, 0);
			// This return is taken even when no picture was found, so such a follower never falls
			// through to the window figure below.
			return;
		}
		// Always the full-colour window form: neither the sky map's display byte nor the grey
		// see-through form is chosen by any value the partner carries.
		f.ScreenX = f.MapX = left + 130;
		f.ScreenY = f.MapY = top + 165;
		f.Motion = 13;
		f.DrawWindowFigure();
	}

private:
	// Both figures are scratch copies kept between draws and refilled from the live character
	// before each one.
	THuman playerFigure_ { -2 };
	THuman partnerFigure_ { -1 };
};

ShellCraftingHost gHost;

class ShellCompoundHost final : public CompoundHost {
public:
	bool SkillLearned(std::uint16_t skillId) const override
	{
		return Player != nullptr && Player->SkillNoIfLearned(skillId) != 0;
	}
	std::optional<std::string> SkillName(std::uint16_t skillId) const override
	{
		// An unknown skill gives nullopt, which a caller can tell from a known skill whose name is
		// empty.
		if (FSkill == nullptr || FSkill->IndexOfId(skillId) == 0) return std::nullopt;
		return FSkill->GetSkillName(skillId);
	}
	std::optional<SkillEntry> PlayerSkill(std::uint16_t skillId) const override
	{
		if (FSkill == nullptr || FSkill->IndexOfId(skillId) == 0) return std::nullopt;
		const std::uint16_t key = FSkill->GetSkillKey(skillId);
		// A known skill still gets an entry when there is no player or its key lies outside the
		// learned list; that entry is the default one. Only a skill missing from the table gives
		// nullopt.
		if (Player == nullptr || key == 0 || key >= Player->LearnedSkills.size()) return SkillEntry {};
		const auto &entry = Player->LearnedSkills[key];
		// Bytes 1 to 4 form one number, lowest byte first: 0x10, 0x27, 0, 0 give 0x2710, which is
		// 10000. The top byte is widened to unsigned before its shift, because a value of 128 or
		// more would run into the sign bit of an int.
		return SkillEntry { entry[0],
			static_cast<std::uint32_t>(entry[1] | entry[2] << 8 | entry[3] << 16 | static_cast<std::uint32_t>(entry[4]) << 24) };
	}
	bool CompoundingLocked() override { return IsItemActionLocked(6, true, 0); }
	std::optional<std::vector<std::string>> ReadOptionsFile() override
	{
		if (Player == nullptr) return std::nullopt;
		// The orvel:: prefix is needed, as the plain name would find this class's own
		// OptionsFileName, which takes no argument.
		const std::optional<TOptionsFile> file = TOptionsFile::Read(orvel::OptionsFileName(static_cast<std::int32_t>(Player->Id)));
		if (!file) return std::nullopt;
		return file->Lines();
	}
	void WriteOptionsFile(const std::vector<std::string> &lines) override
	{
		// The file object is built from the given lines alone, so a caller that changes one line
		// must pass the others along too.
		if (Player != nullptr) TOptionsFile(lines).Write(orvel::OptionsFileName(static_cast<std::int32_t>(Player->Id)));
	}
	std::string OptionsFileName() const override
	{
		return Player != nullptr ? orvel::OptionsFileName(static_cast<std::int32_t>(Player->Id)) : std::string();
	}
};

ShellCompoundHost gCompoundHost;

// The bag windows act for the character the equipment window shows.
class ShellTacticsBagHost final : public TacticsBagHost {
public:
	int ShownPartnerSlot() const override
	{
		// The window holds a partner number, which is turned into a slot here. The result 0 stands
		// for no partner shown, and the methods below pass it to EquipHolder as it is.
		const int no = Jarvo_EquipForm2 != nullptr ? Jarvo_EquipForm2->PartnerNo : 0;
		if (no == 0 || Player == nullptr) return 0;
		return Player->PartnerSlotByNo(static_cast<std::uint8_t>(no));
	}
	const TEquip *ShownWorn(int position) const override
	{
		// The check also keeps a negative position from becoming a huge index in the cast below.
		// The result points into the live character's equipment, so it should be used at once and
		// not stored.
		if (position < 7 || position > 11) return nullptr;
		const THuman *who = EquipHolder(ShownPartnerSlot());
		return who != nullptr ? &who->EquipSlotAt(static_cast<std::size_t>(position)) : nullptr;
	}
	void SaveShownValues() override
	{
		if (const THuman *who = EquipHolder(ShownPartnerSlot())) SaveEquipAttrs(*who);
	}
	void ReportShownChange(std::uint16_t itemId, std::uint8_t mode) override
	{
		if (const THuman *who = EquipHolder(ShownPartnerSlot())) who->ReportEquipChange(itemId, mode, false);
	}
	void TakeOffAtIcon(int icon) override
	{
		// Icons 7 to 19 are accepted here, a wider range than the positions 7 to 11 that ShownWorn
		// answers for.
		if (Jarvo_EquipForm2 != nullptr && icon >= 7 && icon <= 19) Jarvo_EquipForm2->TakeOffByIcon(icon);
	}
	void WearFromSlot(int slot) override
	{
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->WearCellItem(slot);
	}
};

ShellTacticsBagHost gTacticsBagHost;

// The tactics-bag manager of the creation list; its seven windows join the main handler
// and the window directory ("Ruvo_TacticsBag0" to "6").
class TacticsBagObject final : public ManagerObject {
public:
	TacticsBagObject()
	{
		TJarvo_UIHandler *handler = MainUIHandler();
		if (handler == nullptr) return;
		for (std::unique_ptr<TRuvo_TacticsBagForm> &window : manager_.TakeWindows()) {
			// The directory gets a plain pointer and the handler takes ownership on the next line.
			// The order matters: after release() the unique_ptr is null, so Index() and get() must
			// come first. Index 3 is entered as "Ruvo_TacticsBag3".
			Windows().Add({ "Ruvo_TacticsBag" + std::to_string(window->Index()), "TRuvo_TacticsBagForm", 21, window.get() });
			handler->AddWindow(window.release());
		}
	}

private:
	TRuvo_TacticsBagManage manager_;
};

// The compounding window's quantity window joins the handler with it.
void RegisterCompoundWindow()
{
	SetWindowSetUp("TZello_CompoundForm", [](TJarvo_GrBasic &window, int) {
		auto &form = static_cast<TZello_CompoundForm &>(window);
		// The handler is tested before TakeCountMenu, so the menu is taken only when there is a
		// handler to pass it to.
		if (form.Handler == nullptr) return;
		if (TRuvo_Compound_2Menu *menu = form.TakeCountMenu()) form.Handler->AddWindow(menu);
	});
}

// The red store is the player's HP bottle store, the blue one its SP store.
class ShellBalanceHost final : public BalanceHost {
public:
	std::int32_t RedStore() const override { return Player != nullptr ? Player->HpBottle : 0; }
	std::int32_t BlueStore() const override { return Player != nullptr ? Player->SpBottle : 0; }
	void SetStores(std::int32_t red, std::int32_t blue) override
	{
		// Both stores are replaced with the values given, not added to; without a player the call
		// does nothing.
		if (Player == nullptr) return;
		Player->HpBottle = red;
		Player->SpBottle = blue;
	}
};

ShellBalanceHost gBalanceHost;

} // namespace

void Install(StartupWiring &wiring)
{
	// The lambdas capture nothing and refer to the file-level hosts, so they stay valid however
	// late the list is run.
	wiring.attach.push_back([](TForm1 &, ManagerSet &) {
		SetCraftingHost(&gHost);
		SetCompoundHost(&gCompoundHost);
		SetTacticsBagHost(&gTacticsBagHost);
		SetManagerFactory("TRuvo_TacticsBagManage", [] { return std::make_unique<TacticsBagObject>(); });
		SetBalanceHost(&gBalanceHost);
		InstallEquipSetHost(true);
		InstallMakingHost(true);
	});
	// Putting null back keeps later calls from reaching the hosts once the main window is being
	// taken down.
	wiring.detach.push_back([](TForm1 &) {
		SetCraftingHost(nullptr);
		SetCompoundHost(nullptr);
		SetTacticsBagHost(nullptr);
		SetBalanceHost(nullptr);
		InstallEquipSetHost(false);
		InstallMakingHost(false);
	});
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) { RegisterCraftingRoutes(receiver.Registry()); });
	wiring.windowClasses.push_back(RegisterCraftingWindowClasses);
	wiring.windowClasses.push_back(RegisterCompoundWindow);
}

} // namespace orvel::wiring::crafting
