// The housing windows' registrations and the entry points the utensil manager's answers
// reach them by (housing and furniture).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

namespace net {
class ReceiveRegistry;
struct CampChangeFields;
struct HouseShapeFields;
}
struct GoodsWindowFill;
class UtensilFurnitureSend;
class UtensilHouseSend;
class TJarvo_GrBasic;
enum class ItemHandOff : std::uint8_t;

void RegisterHousingWindowClasses();
// The kind-23 messages of the housing windows.
void RegisterHousingRoutes(net::ReceiveRegistry &registry);
// A furniture piece's window opened for that piece; false when the class is not housing's.
bool OpenHousingWindow(std::string_view className, std::uint16_t utensilId);
// The housing windows' part of a house message (62/32, 62/57, 62/58), from the sub-code on.
void HousingWindowPart(std::uint8_t sub, std::string_view payload);
// Goods on furniture clicked: the purchase window, or the owner's stall case window.
void ShowGoodsWindow(bool stallCase, const GoodsWindowFill &fill);
bool BuyWindowShows(std::uint16_t utensilId, std::uint8_t place);
// The depot list made again; false when the house keeps no stored piece.
bool RefreshFurnitureDepot();
// A bag stack dropped on a furniture window: on the vending window its stocking; false
// for any other element.
bool HousingDropFromBag(const TJarvo_GrBasic &target, int bagSlot);
// A bag stack dropped on a cell of the egg machine, ice box or stall case window.
bool HousingHandTo(ItemHandOff target, int bagSlot, int cell);
// Before a drop on the egg machine (holder kind 12), a cupboard (13) or the parking (19):
// false, after the full notice, when it has no free place.
bool HousingStorageHasRoom(int holderKind);
// The storage windows' request texts: the bookcase's and book desk's (5/9 to 5/12), the
// parking's (23/92, 23/93).
std::string BookCaseRequest();
std::string BookDeskRequest();
std::string ParkRequest();
// The oven's (23/164) and the beer barrel's (23/130) requests.
std::string OvenFormRequest();
std::string BeerFormRequest();
// The house shape window's requests: 23/94 (slot and list) and 65/12 (shape, slot, list).
net::CampChangeFields ChangeCampRequest();
net::HouseShapeFields HouseShapeRequest();
// The sale price prompt for a bag stack dropped on exhibit furniture (mode 0) or a stall
// case (mode 2).
// The kind-62 send answers of the housing windows' requests.
void AnswerFurnitureWindows(UtensilFurnitureSend &send);
// The kind-72 (and other house family) send answers of the housing windows.
void AnswerHouseWindows(UtensilHouseSend &send);
void ShowFurnitureSalePrompt(std::uint16_t utensilId, std::uint16_t itemId, int bagSlot, int count, int mode);

} // namespace orvel
