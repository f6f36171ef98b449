/*
 * Ties each message kind and sub-code of the table games to the function that reads its body. The
 * handlers capture nothing and call static methods or the global ZMChessGame, so registering needs
 * no window to exist.
 */
#include "minigames/tables/Tables_Recv.h"

#include "minigames/tables/Vantu_Lotto.h"
#include "minigames/tables/Vantu_ShiBaDou.h"
#include "minigames/tables/ZMChess.h"
#include "minigames/tables/Zello_SGame_BiDaXiao.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

void RegisterTableGameReceive(net::ReceiveRegistry &registry)
{
	registry.Register(bidaxiao::kBetKind, 1, [](net::BodyReader &body) { TZello_BackGround::ShowThrow(body); });
	registry.Register(shibadou::kShiBaDouKind, 1, [](net::BodyReader &body) { TShiBaDoMain::ReceiveTurn(body); });
	registry.Register(shibadou::kShiBaDouKind, 2, [](net::BodyReader &body) { TShiBaDoMain::ShowThrow(body); });
	registry.Register(shibadou::kShiBaDouKind, 3, [](net::BodyReader &body) { TShiBaDoMain::ReceiveOutcome(body); });
	registry.Register(zmchess::kChessKind, 1, [](net::BodyReader &body) { ZMChessGame.ReceiveOwn(body); });
	registry.Register(zmchess::kChessKind, 2, [](net::BodyReader &body) { ZMChessGame.ReceiveOther(body); });
	registry.Register(zmchess::kChessKind, 3, [](net::BodyReader &body) { ZMChessGame.ReceiveCourse(body); });
	registry.Register(zmchess::kChessKind, 4, [](net::BodyReader &body) { TZMChessGame::ReceiveRegistration(body); });
	// One receiver takes all the lotto messages, the ball machine's too, and tells them apart by
	// sub-code. Its switch has no case 6, hence the gap; a new case there needs its number added
	// here as well.
	for (std::uint8_t sub : { 1, 2, 3, 4, 5, 7, 8, 9, 10 })
		registry.Register(lotto::kLottoKind, sub, [](net::BodyReader &body) { TLottoMain::Receive(body); });
}

} // namespace orvel
