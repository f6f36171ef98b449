// The glue of the training, fusion, potential and model change windows (wiring): their
// host, window classes, received messages, item hand-offs, request fields and state lines.
#pragma once

#include <cstdint>
#include <string>

#include "net/Kestu_Connect_Send_Assorted.h"
#include "net/Kestu_Connect_Send_Home.h"
#include "net/Kestu_Connect_Send_Services.h"

namespace orvel {

namespace net {
class ReceiveRegistry;
}
class PetTrainHost;
enum class ItemToolWindow : std::uint8_t;
enum class ItemHandOff : std::uint8_t;

PetTrainHost &ShellPetTrainHostInstance();
void RegisterPetTrainClasses();
void ForgetPetTrainWindows();
// 23/238, 23/243, 23/248, 107/1 and the whole kind 93.
void RegisterPetTrainReceive(net::ReceiveRegistry &registry);
// The item uses of 34025 (fusion), 34551/34552 (extra training) and 34556/34557 (model).
bool PetTrainOpenToolWindow(ItemToolWindow window, int slot, bool &handled);
// A potential item used from the bag (value: its item mode 1..6); a press on an item icon
// (the target item with slot -1) brings the fusion and potential windows up once.
bool PetTrainHandTo(ItemHandOff target, int slot, int value, bool &taken);

net::AssortedBytes PetEggPets(); // 94/1
net::PartnerClassFields PetClassPlan(); // 23/138
net::PotentialFields PotentialRequest(); // 23/131
std::string BodyOffRequestText(); // 23/179

} // namespace orvel
