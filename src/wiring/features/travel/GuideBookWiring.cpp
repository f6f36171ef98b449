// The guide book's answers (wiring): the main interface, the player's book flag, fishing,
// driving and remote control, the pictures and the guide name file; its two received
// messages and its opening by the guide-book item.
#include "wiring/features/travel/GuideBookWiring.h"

#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/autoplay/Cirva_AutoPlayForm.h"
#include "features/travel/RoomHost.h"
#include "features/travel/TfirstBookForm.h"
#include "features/sceneevents/EventHost.h"
#include "gfx/Kilpa_texmgr.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "platform/Files.h"
#include "rules/InterfaceHooks.h"
#include "shell/CharacterStart.h"
#include "shell/ShellBattleBar.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

class ShellGuideBookHost final : public GuideBookHost {
public:
	void ShowMainInterface(int mode) override { orvel::ShowMainInterface(static_cast<std::uint8_t>(mode), false); }
	std::uint8_t BookOpenFlag() const override { return Player != nullptr ? Player->GuideBookOpen : 0; }
	void SetBookOpenFlag(std::uint8_t flag) override
	{
		if (Player != nullptr) Player->GuideBookOpen = flag;
	}
	bool FishingToolInUse() const override { return Player != nullptr && Player->Fishing != 0; }
	std::uint8_t VehicleState() const override { return Player != nullptr ? Player->VehicleState : 0; }
	bool RemoteControlActive() const override { return Player != nullptr && Player->RemoteControlActive(); }
	void EndRemoteControl() override
	{
		// The run ends here as the server's stop ends it: left running-off with its cell
		// still locked, the remote control could neither be used nor stop it again.
		if (Cirva_AutoPlayForm != nullptr)
			Cirva_AutoPlayForm->StopByServer();
		else if (Player != nullptr)
			Player->AutoPlay.AutoPlayOn = 0;
		SetSkillRecordPendingText(7);
		if (TravelRoomHost *h = TravelRooms()) h->Send(5, 18, 0);
	}
	std::int32_t BookPicture(std::string_view name) override
	{
		std::int32_t pic = UiPicIndex(name);
		if (pic >= 0) return pic;
		if (TJarvo_CachePicDB *cache = GetPicCache()) cache->LoadPicFromArchives(name, 0, 0, false);
		return UiPicIndex(name);
	}
	std::int32_t ItemPicture(std::uint16_t itemId) override
	{
		return FItem != nullptr && FItem->IndexOfId(itemId) != 0 ? FItem->GetItemPicIndex(itemId) : -1;
	}
	std::optional<std::string> GuideNameFile() const override { return platform::TryReadGameFile("txt\\GuideName.txt"); }
	void MessageBox(std::string_view text) override { EventHosts().MessageBox(text); }
};

ShellGuideBookHost gGuideBookHost;

} // namespace

void InstallGuideBook(bool on) { SetGuideBookHost(on ? &gGuideBookHost : nullptr); }

void RegisterGuideBookRoutes(net::ReceiveRegistry &registry)
{
	registry.Register(23, 236, [](net::BodyReader &) {
		if (firstBookForm != nullptr) firstBookForm->OpenBook();
	});
	registry.Register(23, 237, [](net::BodyReader &) {
		if (SceBookForm != nullptr) SceBookForm->Show();
	});
}

bool OpenGuideBookForItem(int slot)
{
	if (firstBookForm == nullptr || slot < 1 || slot > 50) return false;
	firstBookForm->ItemSlot = static_cast<std::uint8_t>(slot);
	firstBookForm->OpenBook();
	return true;
}

std::uint8_t GuideBookTarget() { return firstBookForm != nullptr ? firstBookForm->TargetIndex : 0; }
std::string GuideBookItemCode() { return firstBookForm != nullptr ? firstBookForm->PendingItemCode : std::string {}; }

} // namespace orvel
