// The main window's part of the game connection: its legacy queue entry points, the
// server information message and what a disconnect notice changes.
#include "shell/Kestu_Game.h"

#include "login/LoginRoad.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "shell/CharacterStart.h"
#include "shell/GameConnection.h"
#include "shell/ReceiveRoutes.h"
#include "shell/ShellHooks.h"
#include "shell/ShellServices.h"
#include "shell/WorldScene.h"

namespace orvel {

void TForm1::Hobra_AddSedQueue(std::string body)
{
	if (connection_) connection_->Hobra_AddSedQueue(std::move(body));
}

void TForm1::Hobra_DelSedQueue()
{
	if (connection_) connection_->Hobra_DelSedQueue();
}

void TForm1::Hobra_AddRevQueue(std::string body)
{
	if (connection_) connection_->Hobra_AddRevQueue(std::move(body));
}

void TForm1::Hobra_DelRevQueue()
{
	if (connection_) connection_->Hobra_DelRevQueue();
}

void TForm1::HandleServerInfo(net::BodyReader &body)
{
	const auto [server, flag, name] = ReadServerInfo(body);
	CurrentServerNumber = server;
	CurrentServerFlag = flag ? 1 : 0;
	CurrentServerName = name;
	LocalPlayer().WelcomeFlag = 1;
	login::OnWelcome();
	orvel::AdvanceLoginBackground();
	// Servers whose hundreds are 10 or less (up to number 1,099) take the alternative
	// account check; servers of the hundreds 95 keep the one they have.
	if (!login::InterserverLink() && server / 100 != 95 && ctrl_)
		ctrl_->AltLogin = server / 100 <= 10 ? 1 : 0;
}

void TForm1::StopAutoReconnect()
{
	login::StopAutoReconnect();
}

void TForm1::ClearPendingRelogin()
{
	login::ClearPendingRelogin();
}

void TForm1::SendConnectStart()
{
	if (connect_) connect_->SendMessage(net::MsgKind::ConnectStart);
}

net::SendSink *GameSendQueue() { return Form1; }

void PostCloseToMainWindows()
{
	if (Form1 != nullptr) Form1->PostCloseToWindows();
}

} // namespace orvel
