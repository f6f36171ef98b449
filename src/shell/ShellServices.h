// The few entry points of the main window that other subsystems call (client shell):
// queuing a body they built themselves and closing the program's windows. Features
// include this instead of the main window's header.
#pragma once

namespace orvel::net {
class SendSink;
}

namespace orvel {

// The main window's send queue (TForm1.Hobra_AddSedQueue); nullptr while there is no
// main window.
net::SendSink *GameSendQueue();
// Posts the close message to the program's windows (TForm1.PostCloseToWindows).
void PostCloseToMainWindows();

} // namespace orvel
