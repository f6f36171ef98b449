// The small status windows in the running client: their classes, the host they ask (the
// minimap frame, the bag, the team, the battle field) and the texts their sends carry.
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "actors/Kestu_Player.h"
#include "battle/FightFieldParts.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "features/village/Yorva_WorldVillage.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/autoplay/MagicBottleForm.h"
#include "features/battleorg/SmallStatusWindows.h"
#include "features/travel/Jarvo_MapFrame.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "shell/BattleOrgShell.h"
#include "shell/CharacterStart.h"
#include "shell/ItemShell.h"
#include "shell/ShellBattleField.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/WindowRegistry.h"

namespace orvel {

namespace {

// What the small windows ask of the game: the minimap frame, the bag, the bottle stores, the
// team and the war battle's soldiers on the field.
class ShellSmallWindowsHost final : public SmallWindowsHost {
public:
	bool MapFrameVisible() const override { return MainMapFrame != nullptr && MainMapFrame->Visible; }
	TPoint MapFramePos() const override
	{
		// A missing frame gives a default point, so a caller that must tell the two apart asks
		// MapFrameVisible first.
		return MainMapFrame != nullptr ? TPoint { MainMapFrame->Left, MainMapFrame->Top } : TPoint {};
	}
	TPoint Pointer() const override
	{
		const TJarvo_HInputDevice *device = MainInputDevice();
		return device != nullptr ? TPoint { device->X, device->Y } : TPoint {};
	}
	void Notice(std::string_view text, std::int32_t ms) override { ShowNoticeText(text, ms); }
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, param);
	}
	void ShowWindow(std::string_view name) override { Windows().Show(name); }
	// Copies the slot's values instead of handing out the item, so the windows can't change the
	// bag through it.
	BagSlotFacts Bag(std::uint8_t slot) const override
	{
		BagSlotFacts out;
		// Bag slots run from 1 to 50; anything else returns default facts without reading the
		// list.
		if (slot < 1 || slot > 50) return out;
		const TThing &t = Items().Lists().Bag(slot);
		out.item = t.ItemId;
		out.count = t.Count;
		out.value = t.AttrC;
		out.drawn = t.AttrB;
		return out;
	}
	std::uint8_t CardGrade(std::uint16_t item) const override
	{
		// Without the item table the grade is 255, not 0, unlike the bottle queries below, which
		// fall back to 0.
		return FItem != nullptr ? FItem->GetItem34237Grade(item) : 255;
	}
	std::uint8_t MagicBottleKind(std::uint16_t item) const override
	{
		return FItem != nullptr ? FItem->GetMagicBottleKind(item) : 0;
	}
	std::int32_t MagicBottleValue(std::uint16_t item) const override
	{
		return FItem != nullptr ? FItem->GetMagicBottleValue(item) : 0;
	}
	// A static function of the table class, so it needs no loaded table and no null test.
	std::uint8_t MagicBottleVariant(std::uint16_t item) const override { return TFItem::GetItem34284Variant(item); }
	bool SlotFree(std::uint8_t slot) override
	{
		// The lock is checked first; a locked slot ends the test there and CanUseSlot isn't asked.
		return Items().Things().CheckSlotLock(slot, true, 0) == 0 && Items().Things().CanUseSlot(slot);
	}
	void UseItem(std::uint8_t slot, std::uint8_t partnerNo) override
	{
		Items().Things().UseItem(slot, 1, partnerNo, 0, false);
	}
	// The amount is kept in this host rather than in a window, so it lasts while windows are
	// closed and reopened.
	std::int32_t DriveAmount() const override { return drive_; }
	void SetDriveAmount(std::int32_t amount) override { drive_ = amount; }
	std::int32_t BottleStore(std::uint8_t kind) const override
	{
		if (Player == nullptr) return 0;
		// Kind 1 reads the HP bottle and kind 2 the SP bottle; any other kind gives 0, the same as
		// an empty store.
		return kind == 1 ? Player->HpBottle : kind == 2 ? Player->SpBottle : 0;
	}
	// 94/2 takes its partner slot and bottle kind from the magic bottles window.
	void SetMagicBottleTarget(std::uint8_t slot, std::uint8_t kind) override
	{
		// Stores the choice and sends nothing itself, so it has to come before the message that
		// reads it.
		if (MagicBottleForm == nullptr) return;
		MagicBottleForm->TargetPartnerSlot = slot;
		MagicBottleForm->BottleKind = kind;
	}
	MemberFacts Member(std::uint8_t m) const override
	{
		MemberFacts out;
		const TPlayer &p = LocalPlayer();
		// Member 0 is the player, who is always present here; 1 to 10 are partner slots. So member
		// 3 is the partner in slot 3, not partner number 3.
		if (m == 0) return { true, p.Hp, p.MaxHp, p.Sp, p.MaxSp };
		// An empty slot and a partner not in use both give default facts, as does a number above
		// 10.
		if (m > 10 || p.PartnerSlot[m] == nullptr || p.PartnerSlot[m]->PartnerInUse == 0) return out;
		const TFollowNpc &f = *p.PartnerSlot[m];
		return { true, f.Hp, f.MaxHp, f.Sp, f.MaxSp };
	}
	std::uint8_t PartnerSlotByNo(std::uint8_t no) const override { return LocalPlayer().PartnerSlotByNo(no); }
	bool FieldExists() const override { return FightField != nullptr; }
	std::uint8_t CellFighter(std::uint8_t x, std::uint8_t y) const override
	{
		return FightField != nullptr ? FightField->GetCellFighter(x, y) : 0;
	}
	SoldierFacts Soldier(std::uint8_t slot) const override
	{
		SoldierFacts out;
		const TFightField *f = FightField;
		// Fighter slots run from 1 to 100. The range is tested before the array is indexed.
		if (f == nullptr || slot < 1 || slot > 100) return out;
		const TFightHum *h = f->Fighters[slot].get();
		// A fighter object with id 0 is an unoccupied place and is reported like a missing one.
		if (h == nullptr || h->Id == 0) return out;
		out.exists = true;
		// An id above 65535 can't be an NPC number here: exists stays true but npc is 0, so
		// callers must not take npc 0 to mean an empty slot.
		out.npc = h->Id <= 65535 ? static_cast<std::uint16_t>(h->Id) : 0;
		out.side = h->Side;
		out.owner = h->OwnerId;
		// Both conditions count: another player's soldier is a controlled NPC too, but its owner
		// id differs.
		out.controlledByPlayer = f->IsControlledNpc(slot) && h->OwnerId == LocalPlayer().Id;
		out.cellX = h->CellX;
		out.cellY = h->CellY;
		return out;
	}
	void SetVillageRequest(std::string text) override
	{
		if (WorldVillageManage != nullptr) WorldVillageManage->SetRequestText(std::move(text));
	}
	// The town tactic window's private target, then the battle manager's town-target pick:
	// the next click on the field chooses it.
	void SetTownTarget(std::uint8_t slot) override
	{
		// The tactic fields are filled before the pick starts, so a click finds the new slot and
		// no old text. Without a tactic object the pick still starts.
		if (TownTacticFields *tactic = ShellFightFieldHost().TownTactic()) {
			tactic->TacticMode = 0;
			tactic->TacticSlot = slot;
			tactic->TacticText.clear();
		}
		StartTownTargetPick();
	}
	// On the program's clock, so a headless run writes its fake date.
	std::string NowText() const override
	{
		const platform::DateParts now = platform::DecodeDateTime(platform::Now());
		char text[32] {};
		// Fields are padded with zeros to a fixed width, so five past seven and nine seconds reads
		// 07:05:09. The size limit keeps the text within the buffer.
		std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", now.year, now.month, now.day, now.hour,
		    now.minute, now.second);
		return text;
	}
	// The player's drive amount: 0 on entering the world, then the server's.
	std::int32_t drive_ = 0;
};

// Lives as long as the program, since SetSmallWindowsHost is given its plain address.
ShellSmallWindowsHost gSmallHost;

} // namespace

// Switching off passes null, so the windows no longer reach the game through this host; the drive
// amount it holds is kept.
void InstallSmallWindowsHost(bool on) { SetSmallWindowsHost(on ? &gSmallHost : nullptr); }

void RegisterSmallWindowClasses()
{
	// The first five classes are registered together with the global pointer through which other
	// code reaches the window, such as AutoTeachInfo in the reset below.
	RegisterWindowClassFor("TAutoTeachInfo", AutoTeachInfo);
	RegisterWindowClassFor("TBlessingInfo", BlessingInfo);
	RegisterWindowClassFor("TMemHddForm", MemHddForm);
	RegisterWindowClassFor("TTuskel_TestForm", Tuskel_TestForm);
	RegisterWindowClassFor("TWenki_SoldierRetreatBtnAry", Wenki_SoldierRetreatBtnAry);
	// Registered with a plain factory and no global, so code in this file has no pointer to this
	// window.
	RegisterWindowClass("TTownAutoSearch", [] { return std::make_unique<TTownAutoSearch>(); });
}

void ResetStatusIconsForWorld()
{
	// The windows may not exist yet when a world is entered, so each is tested. The drive amount
	// belongs to the host and is reset either way.
	if (AutoTeachInfo != nullptr) AutoTeachInfo->Active = 0;
	if (BlessingInfo != nullptr) BlessingInfo->Active = 0;
	gSmallHost.drive_ = 0;
}

// Returns a copy; the text is empty as long as the window hasn't been created.
std::string MemoryCardListText() { return MemHddForm != nullptr ? MemHddForm->CardList : std::string {}; }

} // namespace orvel
