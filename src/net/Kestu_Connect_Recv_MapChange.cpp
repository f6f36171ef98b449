// The protocol object's map-change step (server protocol): every subsystem's
// reset registered with the dispatcher, then the two reports to the server.
#include "net/Kestu_Connect.h"

namespace orvel::net {

namespace {

constexpr std::uint8_t kMapChangeItemKind = 23;
constexpr std::uint8_t kMapChangeRobotForm = 132; // 23/132: the robot form flag
constexpr std::uint8_t kMapChangeDoneKind = 12;
constexpr std::uint8_t kMapChangeDone = 1; // 12/1: the scene is set up

} // namespace

void TFConnect::AfterMapChange()
{
	receiver_.RunMapChangeSteps();
	SendMessage(kMapChangeItemKind, kMapChangeRobotForm, 0);
	SendMessage(kMapChangeDoneKind, kMapChangeDone, 0);
}

} // namespace orvel::net
