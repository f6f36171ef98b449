// The transformation controller's view of the running client, its manager object and its
// received message (23/107).
#include "wiring/features/housing/HousingHost.h"

#include <memory>
#include <stdexcept>

#include "actors/Kestu_Player.h"
#include "features/housing/HousingHost.h"
#include "features/housing/TChangeBody.h"
#include "items/ItemHost.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "net/Kestu_Connect.h"
#include "net/ReceiveRegistry.h"
#include "shell/CharacterStart.h"
#include "shell/ItemShell.h"
#include "shell/Managers.h"

namespace orvel::wiring::housing {

namespace {

// Connects the transformation controller to the client. ClientChangeBodyHost supplies the player's
// facts and passes on notices, questions and requests, while ChangeBodyObject owns the controller
// and publishes it through the global ChangeBody. InstallChangeBody only registers the factory, so
// the controller exists once that has run, and the 23/107 route drops messages while the global is
// null.
class ClientChangeBodyHost final : public ChangeBodyHost {
public:
	void Notice(std::string_view text, int ms) override { Items().Host().Notice(text, ms); }
	// The item model's question box, as the housing host's timed questions.
	void Ask(std::string_view text, int ms, std::function<void()> ok) override
	{
		HousingHost *h = HousingWindows().Host;
		// Throws instead of dropping the question, so AttachHousing must have set the host before
		// the controller asks anything.
		if (h == nullptr) throw std::logic_error("the transformation asked before the housing host was set");
		h->AskTimed(text, ms, std::move(ok), [] {});
	}
	void Send(std::uint8_t param) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(23, 160, param);
	}
	ChangeBodyPlayer Player() const override
	{
		const TPlayer &p = LocalPlayer();
		// The player's action lock stands for the item-use block.
		return { p.ActionLock != 0, p.InBath != 0 || p.Bathing != 0, p.MoveMode, p.VehicleState, p.RidingFlag != 0,
			p.UtensilInUse, p.MapNo, p.HouseArea };
	}
	std::uint8_t TransformState() const override { return LocalPlayer().TransformState; }
	void SetTransformState(std::uint8_t state) override { LocalPlayer().TransformState = state; }
	bool SlotUsable(int slot) override
	{
		TThingManage &things = Items().Things();
		return things.CheckSlotLock(slot, false, 0) == 0 && things.CanUseSlot(slot);
	}
	void SetEquipUseSlot(int slot) override
	{
		// The slot is narrowed to a byte, so it has to stay within 0 to 255.
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->UseSlot = static_cast<std::uint8_t>(slot);
	}
	void RefreshStatusFigure() override
	{
		if (Jarvo_EquipForm2 == nullptr) return;
		Jarvo_EquipForm2->RefreshEquipIcons();
		Jarvo_EquipForm2->RefreshSideWidgets();
	}
};

ClientChangeBodyHost gClientChangeBodyHost;

class ChangeBodyObject final : public ManagerObject {
public:
	// Members are constructed before this body runs, so the global never points at an unbuilt
	// controller.
	ChangeBodyObject() { ChangeBody = &Value; }
	~ChangeBodyObject() override
	{
		// Clears the global only while it still names this object; if a newer one was made before
		// this one is destroyed, the newer pointer survives.
		if (ChangeBody == &Value) ChangeBody = nullptr;
	}
	TChangeBody Value { gClientChangeBodyHost };
};

} // namespace

void InstallChangeBody()
{
	SetManagerFactory("TChangeBody", [] { return std::make_unique<ChangeBodyObject>(); });
}

void RegisterChangeBodyRoutes(net::ReceiveRegistry &registry)
{
	registry.Register(23, 107, [](net::BodyReader &body) {
		if (ChangeBody != nullptr) ChangeBody->RevChangeBody(body);
	});
}

} // namespace orvel::wiring::housing
