// The server's answer to a character deletion (35/2): a result byte (1 deleted, 2 and 3 a
// wrong password, 4 refused, 5 refused with a number), then the slot (1 or 2). Every
// clean-up of a deleted character's files reads the slot through here, so a refusal
// removes nothing and a deletion of slot 2 never takes slot 1's files.
#pragma once

#include <cstdint>
#include <optional>

#include "net/BodyReader.h"

namespace orvel::net {

inline constexpr std::uint8_t kCharacterDeletionKind = 35, kCharacterDeletionSub = 2;

// The deleted character's slot, or nothing when the server refused the deletion or named
// no slot of the account.
inline std::optional<std::uint8_t> DeletedCharacterSlot(const BodyReader &body)
{
	if (body.PayloadLength() < 3 || body.U8(2) != 1) return std::nullopt;
	const std::uint8_t slot = body.U8(3);
	if (slot != 1 && slot != 2) return std::nullopt;
	return slot;
}

} // namespace orvel::net
