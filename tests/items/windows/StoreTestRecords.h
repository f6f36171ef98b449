// The items the store window tests key on, added to the item windows' test table.
#pragma once

#include <cstdint>
#include <vector>

#include "items/ItemTestSupport.h"

namespace orvel::test {

enum StoreItem : std::uint16_t {
	Beam5x1 = 2105, // equipment, 5 x 1
	Pole6x1 = 2106, // equipment, 6 x 1
	Rack1x5 = 2107, // equipment, 1 x 5
	Flat0x1 = 2108, // equipment whose footprint bytes are 0 and 1
	Ore7 = 4101, // stackable, material 7, grade 2
	Gem10 = 4102, // class 10
	Wood8 = 4103, // material 8
	Cloth31 = 4104, // class 31, a material
	Note21 = 4105, // class 21, a quest item
	Letter = 4106, // may not be sent (flag 2)
	Chest = 4107, // may not be stored (flag 32)
	Iron2 = 4108, // stackable, material 2, grade 255
	Exchange100 = 30276,
	Exchange10 = 30275,
	Exchange1 = 34254,
	PuppetBox = 34453,
	Tool34006 = 34006,
	// The NPC stores' payment: item 30000 counts 1, item 30328 counts 50; item 34205 of
	// sub-kind 135 halves a purchase. A tonic costs 101 and sells for 7.
	Coin30000 = 30000,
	Bar30328 = 30328,
	Card34205 = 34205,
	Tonic = 4110,
	Vest = 4111, // equipment: ATK +5, Bulletproof +3%, level 12
	Flask = 4112, // a magic bottle of 500 HP points
	Transfusion34619 = 34619, // opens the transfusion window
};

inline std::vector<rItemRec> StoreRecords()
{
	const auto rec = [](std::uint16_t id, const char *name, std::uint8_t kind, std::uint8_t across = 1,
	                     std::uint8_t down = 1, std::uint8_t cls = 1) {
		rItemRec r = TestRecord(id, name, kind, across, down);
		r.Class = cls;
		return r;
	};
	std::vector<rItemRec> records {
		rec(Beam5x1, "Beam", 3, 5, 1),
		rec(Pole6x1, "Pole", 3, 6, 1),
		rec(Rack1x5, "Rack", 3, 1, 5),
		rec(Flat0x1, "Flat", 3, 0, 1),
		rec(Ore7, "Ore", 9),
		rec(Gem10, "Gem", 9, 1, 1, 10),
		rec(Wood8, "Wood", 9),
		rec(Cloth31, "Cloth", 9, 1, 1, 31),
		rec(Note21, "Note", 9, 1, 1, 21),
		rec(Letter, "Letter", 9),
		rec(Chest, "Chest", 9),
		rec(Iron2, "Iron", 9),
		rec(Exchange100, "Gold Bar", 9),
		rec(Exchange10, "Gold Coin", 9),
		rec(Exchange1, "Gold Chip", 9),
		rec(PuppetBox, "Puppet Box", 9),
		rec(Tool34006, "GPS", 9),
		rec(Coin30000, "Silver", 9),
		rec(Bar30328, "Silver Bar", 9),
		rec(Card34205, "Buyer Card", 9),
		rec(Tonic, "Tonic", 9),
		rec(Vest, "Vest", 3),
		rec(Flask, "Flask", 9),
		rec(Transfusion34619, "Transfusion", 9),
	};
	for (rItemRec &r : records) {
		if (r.Id == Ore7) r.MaterialWord = 7, r.Grade = 2;
		if (r.Id == Iron2) r.MaterialWord = 2, r.Grade = 255;
		if (r.Id == Gem10) r.MaterialWord = 7, r.Grade = 1;
		if (r.Id == Wood8) r.MaterialWord = 8, r.Grade = 1;
		if (r.Id == Letter) r.Flags = 2;
		if (r.Id == Chest) r.Flags = 32;
		if (r.Id == Card34205) r.SubKind = 135;
		if (r.Id == Tonic) r.Price = 101, r.SalePrice = 7, r.Description = "Heals a little";
		if (r.Id == Vest) r.EffectKind = { 210, 100 }, r.EffectValue = { 105, 103 }, r.ReqLevel = 12;
		if (r.Id == Flask) r.SubKind = 154, r.EffectKind = { 25, 0 }, r.EffectValue = { 600, 0 };
	}
	return records;
}

} // namespace orvel::test
