// The partner inn's records of the local player.
#include "features/party/INNManage.h"

#include <algorithm>

namespace orvel {

// Keeps each inn record as raw bytes and decodes fields only when asked, so nothing decoded has to
// be kept in step with the bytes. Words lie low byte first. Reads outside the data or the index
// ranges give zeros, and writes outside them do nothing.
TINNManage *INNManage = nullptr;

namespace {

std::uint8_t InnByte(std::string_view b, std::size_t at)
{
	return at < b.size() ? static_cast<std::uint8_t>(b[at]) : 0;
}

std::uint16_t InnWord(std::string_view b, std::size_t at)
{
	return static_cast<std::uint16_t>(InnByte(b, at) | (InnByte(b, at + 1) << 8));
}

} // namespace

InnPartner ReadInnPartner(std::string_view b)
{
	InnPartner p;
	p.npc = InnWord(b, 0);
	// The length is capped at 10 because the characters fill bytes 3 to 12 and HP starts at 13.
	const std::size_t length = std::min<std::size_t>(InnByte(b, 2), 10);
	if (b.size() > 3) p.name = std::string(b.substr(3, std::min(length, b.size() - 3)));
	p.hp = InnWord(b, 13);
	p.sp = InnWord(b, 15);
	p.hpAttr = InnWord(b, 19);
	p.spAttr = InnWord(b, 23);
	p.level = InnByte(b, 27);
	p.lives = InnByte(b, 36);
	p.caged = InnByte(b, 122);
	p.look = InnWord(b, 125);
	return p;
}

void TINNManage::SetRecord(std::size_t r, std::string_view bytes)
{
	if (r >= RecordCount) return;
	// Clearing first keeps a shorter block from leaving the former record's bytes behind it.
	Records[r] = {};
	std::copy_n(bytes.begin(), std::min(bytes.size(), RecordSize), Records[r].begin());
}

InnPartner TINNManage::Partner(std::size_t r) const
{
	if (r >= RecordCount) return {};
	const Record &rec = Records[r];
	return ReadInnPartner(std::string_view(reinterpret_cast<const char *>(rec.data()), rec.size()));
}

std::uint16_t TINNManage::WornItem(std::size_t r, std::size_t entry) const
{
	if (r >= RecordCount || entry < 1 || entry > 6) return 0;
	const Record &rec = Records[r];
	// ClearRecord zeroes only the id, so old worn items may still lie in an empty record.
	if ((rec[0] | rec[1]) == 0) return 0;
	// Entry 1 lies at 81 and entry 6 at 91.
	const std::size_t at = WornOffset + 2 * entry;
	return static_cast<std::uint16_t>(rec[at] | (rec[at + 1] << 8));
}

void TINNManage::SetWornItem(std::size_t r, std::size_t entry, std::uint16_t itemId)
{
	if (r >= RecordCount || entry < 1 || entry > 6) return;
	const std::size_t at = WornOffset + 2 * entry;
	Records[r][at] = static_cast<std::uint8_t>(itemId & 0xFF);
	Records[r][at + 1] = static_cast<std::uint8_t>(itemId >> 8);
}

} // namespace orvel
