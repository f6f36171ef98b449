// The sample game's robot style items and robot records.
#include "SampleRobotTables.h"

#include <string>

namespace orvel {

// Every part's number is its id less 19000, and SampleRobots must hold a record under that same
// number, so the two loops' ranges have to change together.
std::vector<rItemRec> SampleRobotItems()
{
	std::vector<rItemRec> items;
	for (std::uint16_t id = 19001; id <= 19039; ++id) {
		rItemRec r;
		r.Id = id;
		r.Name = "Robot Part " + std::to_string(id - 19000);
		r.Class = 1;
		r.Kind = 18;
		// Item 19001 gives key 1 and item 19039 key 39.
		const auto key = static_cast<std::uint16_t>(id - 19000);
		r.BodyPic = { key, key, 1000, 1000 };
		r.LookWord = 1000;
		r.BagCellsAcross = r.BagCellsDown = 1;
		items.push_back(r);
	}
	// Added last, which keeps the list in ascending id order.
	rItemRec ticket;
	ticket.Id = SampleStyleTicket;
	ticket.Name = "Style Ticket";
	ticket.Class = 3;
	ticket.Kind = 9; // usable from the bag
	ticket.BodyPic = { 2001, 2001, 2001, 2001 };
	ticket.LookWord = 1000;
	ticket.BagCellsAcross = ticket.BagCellsDown = 1;
	items.push_back(ticket);
	return items;
}

std::vector<rRobotRec> SampleRobots()
{
	std::vector<rRobotRec> robots;
	// Starts at 1 because the first part's key is 1; all records share one body picture.
	for (std::uint16_t key = 1; key <= 39; ++key) {
		rRobotRec r;
		r.Key = key;
		r.BodyPic = 2001;
		robots.push_back(r);
	}
	return robots;
}

} // namespace orvel
