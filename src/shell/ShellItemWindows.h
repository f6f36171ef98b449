// The item windows in the running client (client shell): their context (the item model,
// the drag item and the shell's answers to what the windows ask), their window classes
// and route, and the send families whose fields the status window owns.
#pragma once

#include <string>

namespace orvel {

namespace net {
class TFConnect;
class ReceiveRegistry;
} // namespace net

// Sets the item windows' context up (once the item model is bound) and registers their classes.
void InstallItemWindows();
// The status window's fields in the small, furniture, trade, item and home families.
void InstallItemWindowSendStates(net::TFConnect &connect);
// Sends 8/1 with this attribute text once, in place of the equipment window's (the status
// window's raise buttons).
void SendAttributeTextOnce(std::string text);
void RegisterItemWindowReceive(net::ReceiveRegistry &registry);

// The world entry's, the frame's and Ctrl+I's calls of the status window.
void MarkEquipWindowForEntry();
void EquipWindowFrame();
void ToggleEquipWindow();
// The entry's and the return's clearing of the status window's cells and pages.
void ResetEquipWindow();
// The state dump's lines of the pack's cells while it is shown, and of the status window
// while it is shown: its cells with items, the worn places and the free and pending points.
void DescribeStatusWindow(std::string &out);
void ClearEquipWindowGrid();
// The entry shows all 50 cells of the emptied status window again.
void ShowEquipWindowCells();

} // namespace orvel
