// The pet adoption ticket.
#include "features/party/PetTicket.h"

#include <array>

#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "features/party/PartyHost.h"

namespace orvel {

// Turns a ticket item into a choice of pets and builds the request body in two stages. UseTicket
// starts Body with the bag slot and opens the choice; the callback appends the chosen number and
// sends 94/19. A refusal that comes back is shown as a notice.
TPetTicket *PetTicket = nullptr;

namespace {

struct TicketPets {
	std::uint16_t item;
	std::array<std::uint16_t, 3> pets; // 0: none
};

// Zeros stand at the end, so a line's index in the dialogue equals the pet's place here.
constexpr std::array<TicketPets, 6> kTickets { {
	{ 30457, { 20362, 20363, 0 } },
	{ 30501, { 20499, 20500, 0 } },
	{ 30620, { 20621, 20622, 0 } },
	{ 30625, { 20623, 20624, 0 } },
	{ 30795, { 15511, 15512, 15513 } },
	{ 30878, { 15594, 15595, 15596 } },
} };

// The choice lines' lead-ins and the title, the third lead-in and the title in Big5.
constexpr std::array<std::string_view, 3> kTicketLeads { "higher ATK", "higher MATK",
	"\xB1\xD3\xB1\xB6\xAB\xD7\xB8\xFB\xB0\xAA\xAA\xBA" };
constexpr std::string_view kTicketTitle = "\xBD\xD0\xBF\xEF\xBE\xDC\xAD\x6E\xA6\xAC\xBE\x69\xAA\xBA\xC3\x64\xAA\xAB";

std::string TicketPetName(std::uint16_t npc)
{
	return FNpc != nullptr ? FNpc->GetNpcRecord(npc).Name : std::string {};
}

} // namespace

TPetTicket::TPetTicket(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TPetTicket";
	Visible = false;
}

bool TPetTicket::UseTicket(std::int32_t ItemId, std::uint8_t BagSlot)
{
	if (ItemId < 1 || BagSlot == 0) return false;
	// Emptied before the lookup, so an item that is no ticket leaves no old body behind.
	Body.clear();
	const TicketPets *ticket = nullptr;
	for (const TicketPets &t : kTickets)
		if (t.item == ItemId) ticket = &t;
	if (ticket == nullptr) return false;
	Body.push_back(static_cast<char>(BagSlot));
	std::string lines;
	for (std::size_t i = 0; i < 3; ++i) {
		if (ticket->pets[i] == 0) continue;
		// The separator goes between lines, with none at the end.
		if (!lines.empty()) lines.push_back('\r');
		lines += std::string(kTicketLeads[i]) + TicketPetName(ticket->pets[i]);
	}
	PartyHost *h = Party();
	h->Choose(kTicketTitle, lines, [this](int index) { SendAdopt(index); }, [this] { CloseChoice(); });
	return true;
}

void TPetTicket::SendAdopt(std::int32_t Index)
{
	// Index counts from 0: ticket 30457 in bag slot 7 with the second line chosen gives the bytes
	// 7, 2, for pet 20363.
	Body.push_back(static_cast<char>(Index + 1));
	Party()->Send(94, 19, 0);
}

void TPetTicket::RevAdoptResult(std::string_view Payload)
{
	if (Payload.size() < 2) return;
	PartyHost *h = Party();
	// Byte 0 is skipped; results other than 1 and 2 show nothing.
	const auto result = static_cast<std::uint8_t>(Payload[1]);
	if (result == 1) h->Notice("Identical pet in team or at partner keeper", 1500);
	if (result == 2) h->Notice("Team is full", 1500);
}

} // namespace orvel
