// The stage messages of the loading window and the help-mode overlay, and the fields of
// the stage requests the frame and the test panel send.
#include "features/travel/Travel_Recv.h"

#include "features/travel/Faspo_StageForm.h"
#include "features/travel/Jarvo_MapFrame.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

void RegisterTravelRoutes(net::ReceiveRegistry &registry)
{
	// 88/5: with 3 after the sub-code the server is done loading.
	registry.Register(88, 5, [](net::BodyReader &body) {
		const std::uint8_t state = body.PayloadLength() > 1 ? body.U8(2) : 0;
		if (state == 3 && Faspo_LoadingForm != nullptr && Faspo_LoadingForm->Visible) Faspo_LoadingForm->Hide();
	});
	registry.Register(88, 8, [](net::BodyReader &) {
		if (Faspo_LoadingForm != nullptr) Faspo_LoadingForm->Show();
	});
	registry.Register(88, 9, [](net::BodyReader &) {
		if (Faspo_HelpModeForm != nullptr) Faspo_HelpModeForm->Hide();
	});
}

std::int32_t TravelMapFrameTarget() { return MainMapFrame != nullptr ? MainMapFrame->StoryQuestNo : 0; }

std::optional<net::StageHistoryEntry> TravelPopStageHistory()
{
	if (Faspo_MenuForm == nullptr || Faspo_MenuForm->Positions.Empty()) return std::nullopt;
	const TFaspo_Stack::Node n = Faspo_MenuForm->Positions.Pop();
	return net::StageHistoryEntry { n.Map, n.X, n.Y };
}

} // namespace orvel
