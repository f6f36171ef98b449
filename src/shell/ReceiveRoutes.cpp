// The game connection's receive routes.
#include "shell/ReceiveRoutes.h"

#include <string_view>
#include <utility>

#include "actors/Actors_Recv.h"
#include "actors/Figures_Recv.h"
#include "actors/Kestu_Looks_Recv.h"
#include "actors/Kestu_WorldPlayer_Recv.h"
#include "actors/MovingRoutes.h"
#include "actors/Walking_Recv.h"
#include "battle/TFightField_Recv.h"
#include "battle/TFightManage.h"
#include "hud/ChatShell.h"
#include "hud/HudStart.h"
#include "hud/IngameStart.h"
#include "net/Kestu_Connect_Recv.h"
#include "net/Kestu_Connect_Recv_General.h"
#include "net/ReceiveRegistry.h"
#include "rules/Rules_Recv.h"
#include "shell/AutoPlayShell.h"
#include "shell/GuildWiring.h"
#include "shell/ShellBattleBar.h"
#include "shell/BattleOrgShell.h"
#include "shell/HouseObjectsShell.h"
#include "shell/ItemShell.h"
#include "shell/ShellBattleField.h"
#include "shell/ShellItemWindows.h"
#include "shell/UtensilShell.h"
#include "shell/WorldScene.h"

namespace orvel {

ServerInfo ReadServerInfo(net::BodyReader &body)
{
	ServerInfo info;
	info.server = body.U16(2);
	info.flag = body.U8(4) == 1;
	info.name = std::string(body.TextToEnd(5));
	return info;
}

void RegisterReceiveRoutes(net::ReceiveDispatcher &receiver, const ReceiveRouteTargets &targets)
{
	net::RegisterGeneralHandlers(receiver, targets.state, targets.notice);
	RegisterWorldPlayerHandlers(receiver);
	RegisterActionHandlers(receiver);
	RegisterPlayerStateHandlers(receiver);
	RegisterWornItemHandlers(receiver);
	RegisterPlayerMessageHandlers(receiver);
	RegisterActorRoutes(receiver.Registry());
	RegisterMovingRoutes(receiver);
	RegisterFigureRoutes(receiver);
	RegisterWalkingRoutes(receiver.Registry());
	std::function<void(net::BodyReader &)> serverInfo = targets.serverInfo;
	if (!serverInfo) serverInfo = [](net::BodyReader &body) { (void)ReadServerInfo(body); };
	receiver.Registry().Register(1, 9, std::move(serverInfo));
	RegisterWorldSceneRoutes(receiver);
	RegisterItemShellRoutes(receiver);
	RegisterUtensilShellRoutes(receiver);
	RegisterHouseObjectShellRoutes(receiver);
	RegisterBattleOrgShellRoutes(receiver);
	RegisterGuildShellRoutes(receiver);
	RegisterHudReceiveRoutes(receiver.Registry());
	RegisterItemWindowReceive(receiver.Registry());
	RegisterChatReceiveRoutes(receiver.Registry());
	RegisterIngameRoutes(receiver.Registry());
	RegisterRulesReceive(receiver.Registry());
	RegisterFightFieldReceive(receiver.Registry());
	RegisterFightManageReceive(receiver.Registry());
	RegisterFieldEventReceive(receiver.Registry());
	RegisterFightEventsReceive(receiver.Registry());
	InstallShellBattleBar(receiver.Registry());
	RegisterAutoPlayShellRoutes(receiver.Registry());
}

} // namespace orvel
