// Auto-play's registrations.
#include "features/autoplay/AutoPlayStart.h"

#include <memory>

#include "actors/AutoPlaySet.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/autoplay/AutoPlayGoHomeSaveForm.h"
#include "features/autoplay/AutoPlayKeys.h"
#include "features/autoplay/AutoSlgPlayForm.h"
#include "features/autoplay/Cirva_AutoPlayForm.h"
#include "features/autoplay/MagicBottleForm.h"
#include "features/autoplay/Morla_AutoPlayFormPlus.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "ui/WindowRegistry.h"

namespace orvel {

namespace {

// The window made for the class, which forgets its global when it goes.
template <typename T, T *&Global> class AutoPlayHeld final : public T {
public:
	// The comparison matters when a newer window of the same class has already taken the global:
	// the older window's end then leaves the newer pointer alone. This runs before the base
	// class's own destructor, so the global is already null while the base is torn down.
	~AutoPlayHeld() override
	{
		if (Global == this) Global = nullptr;
	}
};

// The reference parameter ties class and global at compile time: pairing a class with a global of
// another pointer type does not build. The name string has no such check.
template <typename T, T *&Global> void AutoPlayRegisterOne(const char *name)
{
	RegisterWindowClass(name, [] {
		auto window = std::make_unique<AutoPlayHeld<T, Global>>();
		// Set only once the constructor has finished, so code run by the constructor still sees
		// the previous value. The global does not own the window; the returned unique_ptr does.
		Global = window.get();
		return window;
	});
}

} // namespace

void RegisterAutoPlayWindowClasses()
{
	AutoPlayRegisterOne<TCirva_AutoPlayForm, Cirva_AutoPlayForm>("TCirva_AutoPlayForm");
	AutoPlayRegisterOne<TAutoSlgPlayForm, AutoSlgPlayForm>("TAutoSlgPlayForm");
	AutoPlayRegisterOne<TMorla_AutoPlayFormPlus, Morla_AutoPlayFormPlus>("TMorla_AutoPlayFormPlus");
	AutoPlayRegisterOne<TAutoPlayGoHomeSaveForm, AutoPlayGoHomeSaveForm>("TAutoPlayGoHomeSaveForm");
	AutoPlayRegisterOne<TMagicBottleForm, MagicBottleForm>("TMagicBottleForm");
}

// Each handler tests its window's global when the message comes, not at registration, so the
// routes may be registered before a window exists. A message without its window changes nothing.
void RegisterAutoPlayRoutes(net::ReceiveRegistry &registry)
{
	registry.Register(23, 78, [](net::BodyReader &body) {
		const std::uint8_t result = body.U8(2);
		if (Cirva_AutoPlayForm != nullptr) Cirva_AutoPlayForm->SettingsAnswer(result);
	});
	registry.Register(23, 79, [](net::BodyReader &) {
		if (Cirva_AutoPlayForm != nullptr) Cirva_AutoPlayForm->StopByServer();
	});
	registry.Register(104, 6, [](net::BodyReader &body) {
		const std::uint8_t reason = body.U8(2);
		if (AutoPlayGoHomeSaveForm != nullptr) AutoPlayGoHomeSaveForm->AddReturnMessage(reason);
	});
}

// True means that the drop was dealt with, not that the item was taken: a refused item also
// answers true.
bool AutoPlayDropItem(const TJarvo_GrBasic &Target, std::int32_t BagSlot, std::uint16_t ItemId)
{
	if (const auto *key = dynamic_cast<const TMorla_MethodKey *>(&Target)) {
		// Keys built by TAutoSlgPlayForm set InBasicWindow to 1; other keys belong to
		// Morla_AutoPlayFormPlus.
		if (key->InBasicWindow != 1) {
			if (Morla_AutoPlayFormPlus != nullptr)
				Morla_AutoPlayFormPlus->SetUseItem(static_cast<std::uint8_t>(key->Tag), ItemId);
			return true;
		}
		// Only the third list, the recovery keys, takes items; one dropped on list 1 or 2 gets the
		// notice.
		if (key->ListNo == 3 && AutoSlgPlayForm != nullptr)
			AutoSlgPlayForm->SetBattleUseItem(key->Tag, ItemId);
		else
			RefuseAutoPlayItem();
		return true;
	}
	if (const auto *unit = dynamic_cast<const TMorla_ItemUnit *>(&Target)) {
		if (Cirva_AutoPlayForm == nullptr) return false;
		if (unit->ClassText == "UseExpItem") return Cirva_AutoPlayForm->SetExpItem(unit->Tag, ItemId), true;
		if (unit->ClassText == "ThrowItem") return Cirva_AutoPlayForm->SetDiscardItem(unit->Tag, ItemId), true;
		return false;
	}
	// Bottle slots are recognised by their address, so Target must be the very element held in
	// Slots 1 to 5. Bag slots 0 and 51 are both outside the accepted range.
	if (MagicBottleForm != nullptr && BagSlot >= 1 && BagSlot <= 50)
		for (std::size_t i = 1; i <= 5; ++i)
			if (MagicBottleForm->Slots[i] == &Target)
				return MagicBottleForm->PlaceBottle(static_cast<std::uint8_t>(BagSlot), ItemId), true;
	return false;
}

bool AutoPlayDropSkill(const TJarvo_GrBasic &Target, std::uint16_t SkillId)
{
	const auto *key = dynamic_cast<const TMorla_MethodKey *>(&Target);
	if (key == nullptr) return false;
	// The same split by window as for items, but here all three lists can take the entry.
	if (key->InBasicWindow != 1) {
		if (Morla_AutoPlayFormPlus != nullptr)
			Morla_AutoPlayFormPlus->SetKeySkill(static_cast<std::uint8_t>(key->Tag), SkillId);
		return true;
	}
	if (AutoSlgPlayForm == nullptr) return true;
	switch (key->ListNo) {
	case 1: AutoSlgPlayForm->SetAttackSkill(key->Tag, SkillId); break;
	case 2: AutoSlgPlayForm->SetActionSkill(key->Tag, SkillId); break;
	case 3: AutoSlgPlayForm->SetBattleUseSkill(key->Tag, SkillId); break;
	default: break; // a key of no list takes no skill
	}
	return true;
}

bool AutoPlayCellActivated(std::int32_t Slot, std::uint16_t ItemId)
{
	const AutoPlayState *s = LocalAutoPlay();
	// Both the cell and the item must match: another item in the remembered slot, or the same item
	// in another slot, does not stop auto-play.
	if (s != nullptr && s->AutoPlayOn != 0 && Slot == s->RemoteSlot && FItem != nullptr && FItem->IsSubKindI(ItemId)
	    && Cirva_AutoPlayForm != nullptr)
		Cirva_AutoPlayForm->StopAutoPlay();
	// Independent of the stop above: 34284 picks kind 1 and 34286 picks kind 2.
	if ((ItemId == 34284 || ItemId == 34286) && MagicBottleForm != nullptr)
		MagicBottleForm->BottleKind = ItemId == 34284 ? 1 : 2;
	return false;
}

} // namespace orvel
