// The kept-item record of furniture storage and sales: its bytes and instance fields.
#include "items/Gd_Utensil.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace orvel {

// Copies raw bytes into a stored-item record, zero-filled when short and cut at 50 bytes when
// long, and decodes its instance fields with the low byte first.
rStoredItemRec rStoredItemRec::From(std::string_view bytes)
{
	rStoredItemRec r;
	std::copy_n(bytes.begin(), std::min(bytes.size(), kSize), r.Bytes.begin());
	return r;
}

TItemInstance rStoredItemRec::Instance() const
{
	const auto u16 = [this](std::size_t at) { return static_cast<std::uint16_t>(Bytes[at] | Bytes[at + 1] << 8); };
	TItemInstance f;
	f.Damage = Bytes[4];
	f.AttrA = Bytes[5];
	f.ForgeLevel = Bytes[6];
	f.AttrC = u16(11);
	f.SocketItemId = u16(13);
	std::uint64_t bits = 0;
	for (std::size_t i = 0; i < 8; ++i)
		bits |= static_cast<std::uint64_t>(Bytes[15 + i]) << (8 * i);
	// Copies the bit pattern unchanged into ExpireTime; an assignment could convert the integer's
	// value instead.
	std::memcpy(&f.ExpireTime, &bits, sizeof bits);
	f.PlusLevel = Bytes[23];
	f.AttrD = Bytes[24];
	f.ModelItemId = u16(25);
	f.ContentItemId = u16(27);
	return f;
}

} // namespace orvel
