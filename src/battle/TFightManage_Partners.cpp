// Partner and pet equipment and names in battle (battle engine): the 11/14 family's
// equipment lists and the rename, on the partner found by its NPC id and owner, and the
// manager's host of the client around these messages.
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/TEquip.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "battle/TFightManage.h"
#include "net/BodyReader.h"

namespace orvel {

namespace {

// Stands in while no client is around the manager (tests that need none): nothing shows.
class QuietEventsHost final : public FightEventsHost {
public:
	void SecondNotice(std::string_view, std::uint32_t) override {}
	void AllySpeech(std::int32_t, std::string_view, std::uint32_t) override {}
	bool StoryHeld() const override { return false; }
	void CountAutoPlayStop(int) override {}
	void ClearAutoPlaySteps() override {}
	std::string ServerTag(std::uint32_t) const override { return {}; }
	bool EscapeRequested() const override { return false; }
	bool CastleWarOnCastleMap() const override { return false; }
	void ShowFighterCommands(std::int32_t) override {}
	bool InfoTipAllowed() const override { return true; }
	void DrawLevelNumber(std::int32_t, std::int32_t, std::int32_t) override {}
	void DebugLine(std::string_view) override {}
};

bool InBattle() { return Player != nullptr && Player->FightState != 0; }

// The partner the body addresses (owner id at OwnerAt, NPC id after it), or its twin.
TFightHum *AddressedPartner(const net::BodyReader &Body, std::size_t OwnerAt, bool Twin)
{
	if (FightField == nullptr || !InBattle()) return nullptr;
	const std::uint32_t owner = Body.U32(OwnerAt);
	const std::uint16_t npc = Body.U16(OwnerAt + 4);
	std::int32_t slot = FightField->IndexOfPartner(npc, owner);
	if (slot != 0 && Twin) slot = FightField->IndexOfTwin(slot);
	return slot != 0 ? &FightField->Fighter(slot) : nullptr;
}

} // namespace

FightEventsHost &TFightManage::Events() const
{
	static QuietEventsHost quiet;
	return events_ != nullptr ? *events_ : quiet;
}

void TFightManage::RevPartnerEquipList(net::BodyReader &Body)
{
	TFightHum *f = AddressedPartner(Body, 5, Body.U8(3) == 1);
	if (f == nullptr) return;
	for (std::size_t i = 1; i <= 12; ++i) {
		f->EquipSlotAt(i).ItemId = 0;
		f->EquipSlotAt(i).ModelItemId = 0;
	}
	const std::uint8_t n = Body.U8(4);
	for (std::size_t i = 0; i < n; ++i) {
		const std::uint16_t item = Body.U16(11 + 3 * i);
		const std::uint8_t slot = Body.U8(13 + 3 * i);
		if (slot < 1 || slot > 12) return;
		f->EquipSlotAt(slot).ItemId = item;
	}
}

void TFightManage::RevPartnerEquipPut(net::BodyReader &Body)
{
	TFightHum *f = AddressedPartner(Body, 3, false);
	if (f == nullptr) return;
	const std::uint16_t item = Body.U16(9);
	const std::uint8_t slot = Body.U8(11);
	if (slot >= 1 && slot <= 12) f->EquipSlotAt(slot).ItemId = item;
}

void TFightManage::RevPartnerEquipRemove(net::BodyReader &Body)
{
	TFightHum *f = AddressedPartner(Body, 3, false);
	if (f == nullptr) return;
	const std::uint8_t slot = Body.U8(9);
	// The slot indexes the equipment unchecked where it comes from; one outside 1..12 is skipped.
	if (slot < 1 || slot > 12) return;
	TEquip &e = f->EquipSlotAt(slot);
	e.ItemId = 0;
	e.ModelItemId = 0;
	e.PicIndex = -1;
}

void TFightManage::RevCellLookRemove(net::BodyReader &Body)
{
	if (FightField == nullptr || !InBattle()) return;
	const std::uint8_t slot = FightField->GetCellFighter(Body.U8(3), Body.U8(4));
	TFightHum &f = FightField->Fighter(slot);
	const std::uint8_t look = Body.U8(7);
	// The look slot indexes the look items unchecked where it comes from; outside 1..6 skipped.
	if (slot == 0 || f.Kind != 32 || look < 1 || look > 6) return;
	TEquip &e = f.LookSlotAt(look);
	e.ItemId = 0;
	e.ModelItemId = 0;
	e.PicIndex = -1;
}

void TFightManage::RevPartnerRename(net::BodyReader &Body)
{
	TFightHum *f = AddressedPartner(Body, 4, Body.U8(3) == 1);
	if (f == nullptr) return;
	const std::uint8_t length = Body.U8(10);
	const std::string_view name = Body.Text(11, length);
	const std::size_t after = 11 + static_cast<std::size_t>(length);
	const std::uint8_t grade = Body.U8(after);
	const std::uint8_t aura = Body.U8(after + 1);
	f->Name = CutWholeChars(name, 17);
	f->Grade = grade;
	f->Aura = aura;
}

} // namespace orvel
