// The housing windows' registrations and their entry points.
#include "features/housing/HousingStart.h"

#include <memory>
#include <string>
#include <vector>

#include "features/housing/Cirva_BlackBoardForm.h"
#include "features/housing/Cirva_BuyitemFOrm.h"
#include "features/housing/Cirva_ComputerForm.h"
#include "features/housing/FNPC_MakeForm.h"
#include "features/housing/Cirva_EggMachineForms.h"
#include "features/housing/Cirva_StallItemInFurForm.h"
#include "features/housing/Cirva_StorageForms.h"
#include "features/housing/Cirva_VendingmachineForm.h"
#include "features/housing/HousingHost.h"
#include "features/housing/Morla_IceBoxForm.h"
#include "features/housing/Morla_StallCaseForm.h"
#include "features/housing/TCirva_UseBedForm.h"
#include "features/housing/TChangeCampForm.h"
#include "features/housing/TOvenForm.h"
#include "features/housing/TFishBoxForm.h"
#include "features/housing/TFurMailForms.h"
#include "features/housing/TMorla_MaidManager.h"
#include "features/housing/TMusicCenter.h"
#include "features/housing/TParkForm.h"
#include "features/housing/TPianoForm.h"
#include "features/housing/TTransmitFurForm.h"
#include "features/housing/TUseApronForm.h"
#include "features/housing/Zello_FurAdjust.h"
#include "features/housing/Zello_RetainFurForm.h"
#include "items/Gd_Utensil.h"
#include "items/Kestu_PillarManage.h"
#include "data/TFItem.h"
#include "items/Kestu_UtensilManage.h"
#include "items/UtensilHost.h"
#include "items/UtensilSendSource.h"
#include "items/windows/ItemWindowHost.h"
#include "net/Kestu_Connect_Send_Home.h"
#include "net/Kestu_Connect_Send_House.h"
#include "ui/WindowRegistry.h"

namespace orvel {

namespace {

// Global is a template argument, so the lambda captures nothing and each class gets its own
// factory. The pointer is filled when the window is made, not at registration, which is why the
// rest of the code tests these globals for null. Ownership goes to the caller of the factory;
// Global only observes.
template <typename T, T *&Global> void HousingRegisterOne(const char *name)
{
	RegisterWindowClass(name, [] {
		auto window = std::make_unique<T>();
		Global = window.get();
		return window;
	});
}

// "TOvenForm" becomes "OvenForm", "Cirva_ComputerForm" stays as it is, and a lone "T" is kept so
// that the result is not empty.
std::string WithoutT(std::string_view className)
{
	std::string name(className);
	if (name.size() > 1 && name[0] == 'T') name.erase(0, 1);
	return name;
}

} // namespace

// Pairs a class name with its type and the global that the other functions here use. The global's
// name need not follow the class: Cirva_ComputerForm fills ComputerForm, and
// Cirva_doorplateInPutForm fills DoorplateInPutForm.
void RegisterHousingWindowClasses()
{
	HousingRegisterOne<TZello_FurAdjust, Zello_FurAdjust>("TZello_FurAdjust");
	HousingRegisterOne<TCirva_VendingmachineForm, Cirva_VendingmachineForm>("TCirva_VendingmachineForm");
	HousingRegisterOne<TCirva_BuyitemFOrm, Cirva_BuyitemFOrm>("TCirva_BuyitemFOrm");
	HousingRegisterOne<TCirva_StallItemInFurForm, Cirva_StallItemInFurForm>("TCirva_StallItemInFurForm");
	HousingRegisterOne<TCirva_SellEggMachineForm, Cirva_SellEggMachineForm>("TCirva_SellEggMachineForm");
	HousingRegisterOne<TCirva_BuyEggMachineForm, Cirva_BuyEggMachineForm>("TCirva_BuyEggMachineForm");
	HousingRegisterOne<TMorla_IceBoxForm, Morla_IceBoxForm>("TMorla_IceBoxForm");
	HousingRegisterOne<TMorla_StallCaseForm, Morla_StallCaseForm>("TMorla_StallCaseForm");
	HousingRegisterOne<TZello_RetainFurForm, Zello_RetainFurForm>("TZello_RetainFurForm");
	HousingRegisterOne<TZello_HomeAdornForm, Zello_HomeAdornForm>("TZello_HomeAdornForm");
	HousingRegisterOne<TCirva_UseCupboardForm, Cirva_UseCupboardForm>("TCirva_UseCupboardForm");
	HousingRegisterOne<TCirva_UseBookCaseForm, Cirva_UseBookCaseForm>("TCirva_UseBookCaseForm");
	HousingRegisterOne<TCirva_UseBookDeskForm, Cirva_UseBookDeskForm>("TCirva_UseBookDeskForm");
	HousingRegisterOne<Cirva_doorplateInPutForm, DoorplateInPutForm>("Cirva_doorplateInPutForm");
	HousingRegisterOne<TParkForm, ParkForm>("TParkForm");
	HousingRegisterOne<Cirva_ComputerForm, ComputerForm>("Cirva_ComputerForm");
	HousingRegisterOne<TFNPC_MakeForm, FNPC_MakeForm>("TFNPC_MakeForm");
	HousingRegisterOne<TChangeCampForm, ChangeCampForm>("TChangeCampForm");
	HousingRegisterOne<TOvenForm, OvenForm>("TOvenForm");
	HousingRegisterOne<TBeerForm, BeerForm>("TBeerForm");
	HousingRegisterOne<TUseApronForm, UseApronForm>("TUseApronForm");
	HousingRegisterOne<TCirva_UseBedForm, Cirva_UseBedForm>("TCirva_UseBedForm");
	HousingRegisterOne<TTransmitFurForm, TransmitFurForm>("TTransmitFurForm");
	HousingRegisterOne<TMusicCenter, MusicCenter>("TMusicCenter");
	HousingRegisterOne<TPianoForm, PianoForm>("TPianoForm");
	HousingRegisterOne<Cirva_BlackBoardForm, BlackBoardForm>("Cirva_BlackBoardForm");
	HousingRegisterOne<TReadFurMailBoxForm, ReadFurMailBoxForm>("TReadFurMailBoxForm");
	HousingRegisterOne<TFurMailBoxForm, FurMailBoxForm>("TFurMailBoxForm");
	HousingRegisterOne<TFishBoxForm, FishBoxForm>("TFishBoxForm");
	HousingRegisterOne<TFishBuyForm, FishBuyForm>("TFishBuyForm");
	HousingRegisterOne<TFishAnnotate, FishAnnotate>("TFishAnnotate");
}

namespace {

// How a class opens for a used piece: false when its window was not made.
using HousingOpener = bool (*)(HousingContext &c, std::uint16_t utensilId);

// The piece's number is stored before Show, so the window already knows its piece while it is
// being shown.
template <class Form> bool ShowFor(Form *form, std::uint16_t utensilId)
{
	if (form == nullptr) return false;
	form->UtensilId = utensilId;
	form->Show();
	return true;
}

// For windows that are not told which piece was used. The derived pointers passed in convert to
// the base form, and a null one stays null.
bool ShowPlain(TJarvo_FixedForm *form)
{
	if (form == nullptr) return false;
	form->Show();
	return true;
}

// The oven and the beer window share the TBrewForm base, so one opener serves both; the slot is
// set before Show.
bool OpenBrew(TBrewForm *brew, std::uint16_t utensilId)
{
	if (brew == nullptr) return false;
	brew->PieceSlot = static_cast<std::uint8_t>(utensilId);
	brew->Show();
	return true;
}

struct HousingOpenerEntry {
	// Compared with the result of WithoutT, so an entry spelled with its leading "T" would not be
	// found.
	std::string_view name; // the class name without its leading "T"
	HousingOpener open;
};

// The openers capture nothing and so convert to plain function pointers in a constant table. They
// read the window globals when called, which lets the table exist before the windows do. True
// means that the class was dealt with, even if a notice or nothing at all was shown.
constexpr HousingOpenerEntry kHousingOpeners[] = {
	{ "Morla_MaidManager",
	    [](HousingContext &, std::uint16_t id) {
		    if (MaidManager == nullptr) return false;
		    MaidManager->Open(id);
		    return true;
	    } },
	{ "FishBoxForm",
	    [](HousingContext &, std::uint16_t) {
		    if (FishBoxForm == nullptr) return false;
		    FishBoxForm->OpenFromFurniture();
		    return true;
	    } },
	{ "FurMailBoxForm",
	    [](HousingContext &, std::uint16_t) {
		    if (FurMailBoxForm == nullptr) return false;
		    FurMailBoxForm->OpenMailbox(0);
		    return true;
	    } },
	{ "Morla_IceBoxForm", [](HousingContext &, std::uint16_t id) { return ShowFor(Morla_IceBoxForm, id); } },
	{ "Cirva_SellEggMachineForm",
	    [](HousingContext &, std::uint16_t id) { return ShowFor(Cirva_SellEggMachineForm, id); } },
	{ "Cirva_BuyEggMachineForm",
	    [](HousingContext &c, std::uint16_t id) {
		    if (Cirva_BuyEggMachineForm == nullptr) return false;
		    const TGdUtensil *m = PieceById(c, id);
		    // A machine without a price or without stock, or a piece that cannot be found, gives a
		    // notice in place of the window. The result is still true, because false would say
		    // that the window was not made.
		    if (m == nullptr || m->MachinePrice == 0 || m->MachineCount == 0) {
			    if (c.Host != nullptr) c.Host->Notice("Egg machine is off", 2000);
			    return true;
		    }
		    return ShowFor(Cirva_BuyEggMachineForm, id);
	    } },
	{ "Cirva_VendingmachineForm",
	    [](HousingContext &, std::uint16_t id) { return ShowFor(Cirva_VendingmachineForm, id); } },
	{ "Cirva_UseBedForm",
	    [](HousingContext &, std::uint16_t id) {
		    if (Cirva_UseBedForm == nullptr) return false;
		    // Piece and panel are both set before Show, so the bed window starts on panel 0
		    // whichever panel it had last.
		    Cirva_UseBedForm->BedId = id;
		    Cirva_UseBedForm->PanelMode = 0;
		    Cirva_UseBedForm->Show();
		    return true;
	    } },
	// The display case shows once the server's 62/54 answers.
	{ "UseApronForm",
	    [](HousingContext &, std::uint16_t id) {
		    if (UseApronForm == nullptr) return false;
		    // The number is kept for the request: ApronFurnitureNoOf reads it when the message is
		    // built. The window itself is shown later, in ApronPart.
		    UseApronForm->CaseUtensil = id;
		    return true;
	    } },
	{ "OvenForm", [](HousingContext &, std::uint16_t id) { return OpenBrew(OvenForm, id); } },
	{ "BeerForm", [](HousingContext &, std::uint16_t id) { return OpenBrew(BeerForm, id); } },
	{ "Cirva_UseCupboardForm",
	    [](HousingContext &c, std::uint16_t id) {
		    if (Cirva_UseCupboardForm == nullptr) return false;
		    const TGdUtensil *piece = PieceById(c, id);
		    // The capacity comes from the piece's item, so without the piece or the item table the
		    // cupboard stays closed, yet the class counts as handled.
		    if (piece == nullptr || c.Items == nullptr) return true;
		    Cirva_UseCupboardForm->Capacity = c.Items->GetSubKindMGrade(static_cast<std::uint16_t>(piece->ItemId));
		    Cirva_UseCupboardForm->CupboardId = id;
		    Cirva_UseCupboardForm->Show();
		    return true;
	    } },
	{ "Cirva_UseBookCaseForm", [](HousingContext &, std::uint16_t) { return ShowPlain(Cirva_UseBookCaseForm); } },
	{ "Cirva_UseBookDeskForm", [](HousingContext &, std::uint16_t) { return ShowPlain(Cirva_UseBookDeskForm); } },
	{ "Cirva_doorplateInPutForm", [](HousingContext &, std::uint16_t) { return ShowPlain(DoorplateInPutForm); } },
	{ "Cirva_ComputerForm", [](HousingContext &, std::uint16_t) { return ShowPlain(ComputerForm); } },
	// The holder stays hidden: the walls go into edit mode for this adornment piece.
	{ "Zello_HomeAdornForm",
	    [](HousingContext &c, std::uint16_t id) {
		    if (Zello_HomeAdornForm == nullptr) return false;
		    // The piece is remembered even when there is no pillar manager to switch over.
		    Zello_HomeAdornForm->AdornUtensilId = id;
		    if (c.Pillars != nullptr) c.Pillars->SetEditMode(3);
		    return true;
	    } },
};

} // namespace

// False has two meanings for the caller: the name is not in the table, or its window was not made.
bool OpenHousingWindow(std::string_view className, std::uint16_t utensilId)
{
	const std::string name = WithoutT(className);
	for (const HousingOpenerEntry &e : kHousingOpeners)
		if (e.name == name) return e.open(HousingWindows(), utensilId);
	return false;
}

namespace {

// The display case's part: a place filled on a case (62/47), the cover and the opening
// once the house has a garage (62/54).
void ApronPart(std::uint8_t sub, std::string_view payload)
{
	// Reads past the end give 0. The cast to an unsigned byte matters where char is signed: a
	// value such as 0xF0 would otherwise turn negative and spoil the number put together from two
	// bytes below.
	const auto byte = [payload](std::size_t at) { return at < payload.size() ? static_cast<std::uint8_t>(payload[at]) : 0; };
	if (sub == 47 && payload.size() >= 5) {
		// Low byte first: bytes 0x2C and 0x01 give 0x012C, which is 300.
		const auto number = static_cast<std::uint16_t>(byte(1) | byte(2) << 8);
		const TGdUtensil *piece = PieceById(HousingWindows(), number);
		// The number must belong to a placed display case; other pieces are ignored. The length
		// test above keeps substr(5) in range, and a payload of exactly 5 bytes passes an empty
		// rest.
		if (piece != nullptr && piece->ItemId == kDisplayCaseItem) UseApronForm->SetPlace(byte(3), payload.substr(5));
	}
	if (sub == 54 && payload.size() >= 2) {
		// The cover is set before Show, so the window opens with the current state.
		UseApronForm->CaseCovered = byte(1);
		UseApronForm->Show();
	}
	// The own vehicle put on or taken off display.
	if (sub == 55) UseApronForm->Hide();
}

} // namespace

// Hands a received part to the window it concerns. The tests are independent, not a switch, and
// the display case sees each sub number and picks its own. Apart from the egg machine price, which
// is passed on without a test here, a part whose window was not made is dropped.
void HousingWindowPart(std::uint8_t sub, std::string_view payload)
{
	if (sub == 32) EggMachinePriceChanged(payload);
	if (sub == 57 && Morla_IceBoxForm != nullptr) Morla_IceBoxForm->RevIceBox(payload);
	if (sub == 58 && Morla_StallCaseForm != nullptr) Morla_StallCaseForm->RevStallCase(payload);
	if ((sub == 41 || sub == 42) && Cirva_UseCupboardForm != nullptr) Cirva_UseCupboardForm->RevCupboard(payload);
	// ApronPart uses UseApronForm without testing it, so this check has to stay in front of the
	// call.
	if (UseApronForm != nullptr) ApronPart(sub, payload);
	if (sub == 64 && payload.size() >= 2 && TransmitFurForm != nullptr)
		TransmitFurForm->TeleportAllowed = static_cast<std::uint8_t>(payload[1]);
	// Refreshes a bed window that is already open; one that is hidden is left alone.
	if ((sub == 43 || sub == 44) && Cirva_UseBedForm != nullptr && Cirva_UseBedForm->Visible) Cirva_UseBedForm->ShowLists();
}

// Fills one of two windows from the same data: the stall case window or the general buying window.
// The values go in before Show, with Mode as the exception below.
void ShowGoodsWindow(bool stallCase, const GoodsWindowFill &fill)
{
	if (stallCase) {
		TMorla_StallCaseForm *w = Morla_StallCaseForm;
		if (w == nullptr) return;
		w->UtensilId = fill.FurnitureNo;
		w->Entry = fill.GoodsNo;
		w->ItemNo = static_cast<std::uint16_t>(fill.ItemId);
		w->UnitPrice = fill.Price;
		w->Show();
		return;
	}
	TCirva_BuyitemFOrm *buy = Cirva_BuyitemFOrm;
	if (buy == nullptr) return;
	const TGdUtensil *piece = PieceById(HousingWindows(), fill.FurnitureNo);
	buy->ItemName = fill.Name;
	buy->UtensilId = fill.FurnitureNo;
	buy->ItemNo = static_cast<std::uint16_t>(fill.ItemId);
	buy->SellerSlot = fill.Flag;
	buy->Available = static_cast<std::uint8_t>(fill.Count);
	buy->UnitPrice = fill.Price;
	buy->GoodNo = static_cast<std::uint8_t>(fill.GoodsNo);
	// Looks up which of the piece's places 1 to 10 holds the goods number. Place stays 0 when the
	// piece is unknown or has no such goods, and if places 3 and 7 both match, 7 is kept because
	// the loop runs on.
	buy->Place = 0;
	if (piece != nullptr)
		for (std::uint8_t p = 1; p <= 10; ++p)
			if (piece->Goods[p] == fill.GoodsNo) buy->Place = p;
	buy->Show();
	// Set after Show, so fill.Mode stands whatever Show does to the field. Keep this order.
	buy->Mode = fill.Mode;
}

// Compares with the Place that ShowGoodsWindow worked out, so place 0 matches a window whose goods
// were not found on the piece.
bool BuyWindowShows(std::uint16_t utensilId, std::uint8_t place)
{
	const TCirva_BuyitemFOrm *buy = Cirva_BuyitemFOrm;
	return buy != nullptr && buy->Visible && buy->UtensilId == utensilId && buy->Place == place;
}

// The list is refreshed before slot 1 is read, so the answer reflects the new contents. False also
// when the window was not made.
bool RefreshFurnitureDepot()
{
	if (Zello_RetainFurForm == nullptr) return false;
	Zello_RetainFurForm->RefreshList();
	return Zello_RetainFurForm->DepotSlots[1] != 0;
}

// True when a housing window took the drop. A window counts as hit if the target is the window
// itself or a direct child of it; a control nested deeper does not match.
bool HousingDropFromBag(const TJarvo_GrBasic &target, int bagSlot)
{
	// The casts give the list one element type. The oven is asked before the beer window, and a
	// hidden window takes nothing.
	for (TBrewForm *brew : { static_cast<TBrewForm *>(OvenForm), static_cast<TBrewForm *>(BeerForm) })
		if (brew != nullptr && brew->Visible && (&target == brew || target.Parent == brew)) {
			brew->AddIngredient(bagSlot);
			return true;
		}
	TCirva_VendingmachineForm *vending = Cirva_VendingmachineForm;
	if (vending == nullptr || !vending->Visible) return false;
	if (&target != vending && target.Parent != vending) return false;
	const HousingContext &c = HousingWindows();
	// The pointer's height goes along with the bag slot; without a host it is 0.
	vending->StockFromBag(bagSlot, c.Host != nullptr ? c.Host->PointerY() : 0);
	return true;
}

// True says that the target is a housing one, not that the item was stored: a window that was not
// made still gives true and the item stays put. False is left for targets this switch does not
// know.
bool HousingHandTo(ItemHandOff target, int bagSlot, int cell)
{
	switch (target) {
	case ItemHandOff::EggMachinePlace:
		if (Cirva_SellEggMachineForm != nullptr) Cirva_SellEggMachineForm->DropFromBag(bagSlot, cell);
		return true;
	case ItemHandOff::IceBoxCell:
		if (Morla_IceBoxForm != nullptr) Morla_IceBoxForm->StoreFromInventory(bagSlot, cell);
		return true;
	case ItemHandOff::StallCaseCell:
		// The cell is not passed on here, unlike for the other storage windows.
		if (Morla_StallCaseForm != nullptr) Morla_StallCaseForm->AddFromInventory(bagSlot);
		return true;
	case ItemHandOff::CupboardSlot:
		if (Cirva_UseCupboardForm != nullptr) Cirva_UseCupboardForm->PutItem(bagSlot, cell);
		return true;
	case ItemHandOff::BookCaseSlot:
		if (Cirva_UseBookCaseForm != nullptr) Cirva_UseBookCaseForm->PutBook(bagSlot, cell);
		return true;
	case ItemHandOff::BookDeskSlot:
		if (Cirva_UseBookDeskForm != nullptr) Cirva_UseBookDeskForm->PutBook(bagSlot, cell);
		return true;
	case ItemHandOff::BrewIngredient:
		// The cell picks the window rather than a place in it: 42 goes to the oven, any other
		// value to the beer window. The cast gives both branches the common base type.
		if (TBrewForm *brew = cell == 42 ? static_cast<TBrewForm *>(OvenForm) : BeerForm) brew->AddIngredient(bagSlot);
		return true;
	case ItemHandOff::ParkingPlace:
		if (ParkForm != nullptr) ParkForm->ParkVehicle(bagSlot, cell);
		return true;
	default:
		return false;
	}
}

// Answers true unless a window reports that it is full, so a missing host, an unmade window or
// another holder kind does not stop the caller. Kind 12 is the egg machine, 13 the cupboard and 19
// the parking. A place or slot number of 0 means none is free, and the player is told before false
// is returned.
bool HousingStorageHasRoom(int holderKind)
{
	HousingContext &c = HousingWindows();
	if (c.Host == nullptr) return true;
	// The egg machine's full test comes before the stack's own checks.
	if (holderKind == 12 && Cirva_SellEggMachineForm != nullptr && Cirva_SellEggMachineForm->FirstFreePlace() == 0) {
		c.Host->Notice("It's full, can't add", 2000);
		return false;
	}
	if (holderKind == 13 && Cirva_UseCupboardForm != nullptr && Cirva_UseCupboardForm->FirstFreeSlot() == 0) {
		c.Host->Notice("It's full, can't add", 2000);
		return false;
	}
	if (holderKind == 19 && ParkForm != nullptr && ParkForm->FindFreePlace() == 0) {
		c.Host->Notice("It's full, can't add", 2000);
		// The parking adds a sound to the notice; the egg machine and the cupboard do not.
		c.Host->PlaySound("sound\\wav0152.wav");
		return false;
	}
	return true;
}

// These five read the request text straight from the window when called, so the window must have
// written it before the message is built. An unmade window gives an empty text.
std::string BookCaseRequest() { return Cirva_UseBookCaseForm != nullptr ? Cirva_UseBookCaseForm->Param : std::string(); }
std::string BookDeskRequest() { return Cirva_UseBookDeskForm != nullptr ? Cirva_UseBookDeskForm->Param : std::string(); }
std::string ParkRequest() { return ParkForm != nullptr ? ParkForm->RequestText : std::string(); }
std::string OvenFormRequest() { return OvenForm != nullptr ? OvenForm->Request : std::string(); }
std::string BeerFormRequest() { return BeerForm != nullptr ? BeerForm->Request : std::string(); }

// Without the window the fields are value-initialised, so the caller gets a complete struct in
// either case.
net::CampChangeFields ChangeCampRequest()
{
	const TChangeCampForm *w = ChangeCampForm;
	return w != nullptr ? net::CampChangeFields { w->InvSlot, w->Kind } : net::CampChangeFields {};
}

// Draws on the same slot and kind as ChangeCampRequest and adds the window's chosen index, cut to
// one byte.
net::HouseShapeFields HouseShapeRequest()
{
	const TChangeCampForm *w = ChangeCampForm;
	return w != nullptr ? net::HouseShapeFields { static_cast<std::uint8_t>(w->Index), w->InvSlot, w->Kind }
	                    : net::HouseShapeFields {};
}

// The sale's facts go in before Show and the mode after it, in the same order as for the buying
// window, so the given mode stands whatever Show does to it.
void ShowFurnitureSalePrompt(std::uint16_t utensilId, std::uint16_t itemId, int bagSlot, int count, int mode)
{
	TCirva_StallItemInFurForm *prompt = Cirva_StallItemInFurForm;
	if (prompt == nullptr) return;
	prompt->UtensilId = utensilId;
	prompt->ItemNo = itemId;
	prompt->InvSlot = static_cast<std::uint8_t>(bagSlot);
	prompt->Count = static_cast<std::uint8_t>(count);
	prompt->Show();
	prompt->Mode = static_cast<std::uint8_t>(mode);
}

// Installs callbacks that look up the windows when they are called. They hold no window pointer
// themselves, so they can be set before the windows are made and answer empty or 0 until then.
void AnswerHouseWindows(UtensilHouseSend &send)
{
	send.BlackboardTextOf = [] { return BlackBoardForm != nullptr ? BlackBoardForm->BoardRequest : std::string(); };
	send.MaidPieceOf = [] { return MaidManager != nullptr ? MaidManager->PieceSlot : 0; };
	send.MaidTextOf = [] { return MaidManager != nullptr ? MaidManager->Pending : std::string(); };
}

// The furniture messages' counterpart of AnswerHouseWindows, with the same late lookup. Because
// the values are copied out at the moment of sending, a window must have its request fields set
// before the send is started.
void AnswerFurnitureWindows(UtensilFurnitureSend &send)
{
	send.StallInFurBodyOf
	    = [] { return Cirva_StallItemInFurForm != nullptr ? Cirva_StallItemInFurForm->RequestText : std::string(); };
	send.SellEggMachineBodyOf
	    = [] { return Cirva_SellEggMachineForm != nullptr ? Cirva_SellEggMachineForm->RequestText : std::string(); };
	send.BuyEggMachineBodyOf
	    = [] { return Cirva_BuyEggMachineForm != nullptr ? Cirva_BuyEggMachineForm->RequestText : std::string(); };
	send.EggMachineBuyOf = [] {
		const TCirva_BuyEggMachineForm *w = Cirva_BuyEggMachineForm;
		// Piece and price are taken from the window together, so the message carries the price the
		// window holds at that moment.
		return w != nullptr ? net::EggMachineBuyFields { w->UtensilId, w->GamePrice } : net::EggMachineBuyFields {};
	};
	send.IceBoxOf = [] {
		const TMorla_IceBoxForm *w = Morla_IceBoxForm;
		return w != nullptr ? net::FurnitureIceBox { w->UtensilId, w->Entry, w->InvSlot } : net::FurnitureIceBox {};
	};
	send.TakeStallCaseBodyOf
	    = [] { return Morla_StallCaseForm != nullptr ? Morla_StallCaseForm->RequestText : std::string(); };
	send.TransmitChoiceOf = [] { return TransmitFurForm != nullptr ? TransmitFurForm->TeleportTarget : 0; };
	send.ApronBodyOf = [] { return UseApronForm != nullptr ? UseApronForm->CaseRequest : std::string(); };
	send.ApronFurnitureNoOf = [] { return UseApronForm != nullptr ? UseApronForm->CaseUtensil : std::uint16_t { 0 }; };
	send.BedFurnitureNoOf = [] { return Cirva_UseBedForm != nullptr ? Cirva_UseBedForm->BedId : std::uint16_t { 0 }; };
	// Gives at most one entry, the third byte of the bed window's Param. A Param shorter than 3
	// bytes gives an empty list.
	send.BedEntriesOf = [] {
		std::vector<std::uint8_t> entries;
		if (Cirva_UseBedForm != nullptr && Cirva_UseBedForm->Param.size() >= 3)
			entries.push_back(static_cast<std::uint8_t>(Cirva_UseBedForm->Param[2]));
		return entries;
	};
	send.CupboardBodyOf = [] { return Cirva_UseCupboardForm != nullptr ? Cirva_UseCupboardForm->Param : std::string(); };
	send.PianoKeyOf = [] { return PianoForm != nullptr ? PianoForm->PianoNote : std::uint8_t { 0 }; };
	// Reads the editor itself rather than a stored request, so the text sent is what stands in the
	// box at that moment.
	send.DoorPlateTextOf
	    = [] { return DoorplateInPutForm != nullptr ? DoorplateInPutForm->TextEditor->Text : std::string(); };
}

} // namespace orvel
