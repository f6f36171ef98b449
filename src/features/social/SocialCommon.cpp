// The social windows' shared services: the host and the per-server folder names.
#include "features/social/SocialHost.h"

#include "base/ByteReader.h"
#include "base/Installed.h"
#include "world/IdKinds.h"

namespace orvel {

namespace {

// Holds the services that the social windows reach through free functions, and decodes the id and
// name lists a server sends.
base::Installed<SocialHost> gSocialHost { "SocialHost" };
base::Installed<SocialFriendSource> gSocialFriends { "SocialFriendSource" };

} // namespace

void SetSocialHost(SocialHost *host) { gSocialHost.Set(host); }
SocialHost *GetSocialHost() { return &gSocialHost.Get(); }
void SetSocialFriendSource(SocialFriendSource *source) { gSocialFriends.Set(source); }
SocialFriendSource *GetSocialFriendSource() { return &gSocialFriends.Get(); }

std::vector<SocialWorldPlayer> ReadSocialIdNames(std::string_view data)
{
	std::vector<SocialWorldPlayer> out;
	base::ByteReader r(data);
	// The smallest entry is five bytes, a four-byte id and the length byte of an empty name, so a
	// shorter rest is ignored.
	while (r.Remaining() >= 5) {
		const std::int32_t id = r.ReadI32();
		std::string name = r.ReadShortString();
		// An entry whose name is cut short is dropped; the whole entries before it are still
		// returned.
		if (!r.ok()) break;
		out.push_back({ id, std::move(name) });
	}
	return out;
}

bool IsReservedSocialId(std::int32_t id)
{
	const std::uint8_t kind = IdKindOf(id);
	return kind == IdKindDeveloper || kind == 3 || kind == 4 || IsGameMasterId(id);
}

} // namespace orvel
