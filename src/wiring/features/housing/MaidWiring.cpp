// The maid manager in the running client: made by the main window's creation steps, its
// dialogue in the second maid box, its keepers' windows, kind 76 and the end of her talk on
// the player's 24/6.
#include "wiring/features/housing/HousingHost.h"

#include <memory>
#include <string>

#include "features/housing/HousingHost.h"
#include "features/housing/TMorla_MaidManager.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "shell/Managers.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/Jarvo_UI_TalkHost.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/Jarvo_UI_TalkVariants.h"

namespace orvel::wiring::housing {

namespace {

TJarvo_TalkMsgFormPlus *MaidBox() { return TalkBoxes().Talk2; }

constexpr std::uint8_t kMaidFigureKind = 250;
constexpr std::int32_t kWindowFigureCode = -2, kMaidFigureY = 568;

class ClientMaidHost final : public MaidHost {
public:
	void SayText(std::string_view text, std::function<void()> click) override
	{
		TJarvo_TalkMsgFormPlus *box = MaidBox();
		if (box == nullptr) return;
		box->ClearButtons();
		box->ShowTextWithClick(text, 0, std::move(click), false, false);
	}
	void OfferChoices(const std::vector<std::string> &choices, std::int32_t width, std::int32_t height,
	    std::function<void(std::int32_t)> choose) override
	{
		TJarvo_TalkMsgFormPlus *box = MaidBox();
		if (box == nullptr) return;
		box->ClearButtons();
		std::string lines;
		for (const std::string &c : choices)
			lines += (lines.empty() ? "" : "\n") + c;
		box->PlaceChoiceListAt(200, 20, width, height);
		box->SetHideUI(true);
		box->ShowChoices("", lines, [choose = std::move(choose)](std::int32_t i) { choose(i); }, [] {}, false);
	}
	void HideBox() override
	{
		if (TJarvo_TalkMsgFormPlus *box = MaidBox()) box->Hide();
	}
	// Her figure is a window figure of kind 250 holding the piece's item, standing at x on
	// the box's bottom line; the box's text moves right by the indent.
	void PlaceSpeaker(std::uint16_t itemId, std::int32_t x, std::int32_t indent) override
	{
		auto *box = dynamic_cast<TWenki_TalkMsgFormPlus_2 *>(MaidBox());
		if (box == nullptr) return;
		figure_.Id = itemId;
		figure_.BodyType = kMaidFigureKind;
		figure_.MapObjectCode = kWindowFigureCode;
		figure_.DrawX = x;
		figure_.DrawY = kMaidFigureY;
		box->TextOffsetX = indent;
		box->SetSpeaker(&figure_, true, true);
	}
	void ShowPropsKeeper() override { Windows().Show("Cirva_BankItemForm"); }
	void ShowPartnerInn() override { Windows().Show("Zello_InnForm"); }

private:
	TTalkSpeaker figure_;
};

ClientMaidHost gClientMaidHost;

class MaidManagerObject final : public ManagerObject {
public:
	MaidManagerObject() { MaidManager = &Value; }
	~MaidManagerObject() override
	{
		if (MaidManager == &Value) MaidManager = nullptr;
	}
	TMorla_MaidManager Value;
};

} // namespace

MaidHost &ClientMaid() { return gClientMaidHost; }

void InstallMaidManager()
{
	SetManagerFactory("TMorla_MaidManager", [] { return std::make_unique<MaidManagerObject>(); });
}

void RegisterMaidRoutes(net::ReceiveRegistry &registry)
{
	registry.RegisterKind(76, [](net::BodyReader &b) {
		if (MaidManager == nullptr) return;
		try {
			MaidManager->HandleMessage(b.Payload());
		} catch (...) {
			MaidManager->ClearState();
			throw;
		}
	});
	// The player's marks (24/6) end any talk with the maid.
	registry.AddHook(24, 6, net::HookStage::After, [](net::BodyReader &) {
		if (MaidManager != nullptr) MaidManager->ClearState();
	});
}

} // namespace orvel::wiring::housing
