// The received messages the housing windows handle themselves (kind 23): the parking's
// places, results and opening, the house shape's grant and result, and the display
// case's selected place.
#include "features/housing/HousingHost.h"
#include "features/housing/HousingStart.h"
#include "features/housing/TChangeCampForm.h"
#include "features/housing/TFishBoxForm.h"
#include "features/housing/Cirva_BlackBoardForm.h"
#include "features/housing/RankListForm.h"
#include "features/housing/RankLists.h"
#include "features/housing/TParkForm.h"
#include "features/housing/TPianoForm.h"
#include "features/housing/TTransmitFurForm.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/housing/TUseApronForm.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

void RegisterHousingRoutes(net::ReceiveRegistry &registry)
{
	registry.Register(23, 153, [](net::BodyReader &b) {
		if (ParkForm != nullptr) ParkForm->SetPlaces(b.Payload());
	});
	registry.Register(23, 154, [](net::BodyReader &b) {
		if (ParkForm != nullptr) ParkForm->SetPlace(b.Payload());
	});
	registry.Register(23, 155, [](net::BodyReader &b) {
		if (ParkForm != nullptr) ParkForm->ShowResult(b.Payload());
	});
	registry.Register(23, 156, [](net::BodyReader &) {
		if (ParkForm != nullptr) ParkForm->ClearPlaces();
	});
	registry.Register(23, 158, [](net::BodyReader &b) {
		if (ChangeCampForm != nullptr) ChangeCampForm->ShowResult(b.U8(2));
	});
	registry.Register(23, 159, [](net::BodyReader &b) {
		const std::uint8_t slot = b.U8(2), kind = b.U8(3);
		if (ChangeCampForm != nullptr) ChangeCampForm->Open(slot, kind);
	});
	// A character entering a map: the local player's ends a teleport's departure.
	registry.AddHook(12, net::HookStage::After, [](net::BodyReader &b) {
		if (TransmitFurForm != nullptr && Player != nullptr && b.I32(1) == static_cast<std::int32_t>(Player->Id))
			TransmitFurForm->Arrived();
	});
	registry.Register(23, 144, [](net::BodyReader &b) {
		if (UseApronForm != nullptr) UseApronForm->CaseSelected = b.I32(2);
	});
	// 23/160 codes 1 to 12: the fish bowl's answers.
	for (std::uint8_t code = 1; code <= 12; ++code)
		registry.RegisterByteCase(23, 160, 2, code, [](net::BodyReader &b) {
			if (FishBoxForm != nullptr) FishBoxForm->RevAnswer(b);
		});
	// Another player's note at the piano.
	registry.Register(23, 161, [](net::BodyReader &b) {
		if (PianoForm != nullptr) PianoForm->PlayNote(b.U8(2));
	});
	// A competition's ranking list: kept, and shown by the ranking window once it is made.
	registry.Register(36, 9, [](net::BodyReader &b) {
		RankLists().RevRankList(b.Payload());
		if (RankListForm != nullptr) RankListForm->ListArrived();
	});
	registry.RegisterKind(72, [](net::BodyReader &b) {
		if (BlackBoardForm != nullptr) BlackBoardForm->Receive(b.Payload());
	});
	registry.Register(23, 157, [](net::BodyReader &b) {
		const std::uint8_t op = b.U8(2);
		if (op == 1 && ParkForm != nullptr) ParkForm->Show();
		HousingContext &c = HousingWindows();
		if (op == 2 && c.Host != nullptr) c.Host->Notice("Parking is full", 1000);
	});
}

} // namespace orvel
