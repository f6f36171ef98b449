// The guild manager's emblem list: which guilds have emblems, the per-server cache file,
// the paced requests for missing emblems and the emblem messages.
#include <algorithm>
#include <span>
#include <string>

#include "base/DamagedSave.h"
#include "features/guild/Hobra_Organ.h"
#include "features/guild/Jarvo_ArmyForm.h"
#include "net/BodyReader.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel {

namespace {

constexpr std::uint32_t kEmblemRequestMs = 1000;
constexpr std::size_t kEmblemBatch = 10;

// Appends the low byte first: 0x01020304 becomes 04 03 02 01. Both the cache file and the emblem
// request use this form, and Le32 reads it back.
void PutLe32(std::string &out, std::uint32_t v)
{
	for (int i = 0; i < 4; ++i)
		out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::int32_t Le32(std::string_view s, std::size_t at)
{
	std::uint32_t v = 0;
	// The cast through uint8_t matters where char is signed: a byte such as 0xF0 would otherwise
	// extend its sign into the higher bytes. The caller must make sure that four bytes exist from
	// the given position.
	for (std::size_t i = 0; i < 4; ++i)
		v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[at + i])) << (8 * i);
	return static_cast<std::int32_t>(v);
}

void ReadEmblem(net::BodyReader &body, TEmblem &out)
{
	for (std::uint8_t &b : out)
		b = body.ReadU8();
}

} // namespace

// Tells whether an emblem can be drawn. Version 0 means the guild has none, and an image made up
// entirely of 0xFF counts as still missing. In that case the call also queues the guild's id for
// RequestEmblems, so it is more than a plain query.
bool THobra_OrganManage::HasGuildEmblem(std::int32_t Index)
{
	const rGuildRec *rec = GetGuild(Index);
	if (rec == nullptr || rec->EmblemVersion == 0) return false;
	if (std::any_of(rec->Emblem.begin(), rec->Emblem.end(), [](std::uint8_t b) { return b < 0xFF; })) return true;
	// Not arrived yet: asked for once, however often the drawing asks.
	const auto code = static_cast<std::uint32_t>(rec->GuildId);
	if (std::find(PendingEmblems.begin(), PendingEmblems.end(), code) == PendingEmblems.end())
		PendingEmblems.push_back(code);
	return false;
}

void THobra_OrganManage::ClearEmblemList() { GuildList.clear(); }

// The server number keeps the emblems of different servers in separate folders. Without a host it
// is 0.
std::string THobra_OrganManage::EmblemCacheName() const
{
	const int server = host_ != nullptr ? host_->EmblemServerNumber() : 0;
	return "user\\Server" + std::to_string(server) + "\\AllOrgEnsign.dat";
}

// Sends at most one batch of ten ids per second. The first call with ids waiting merely starts the
// clock, so 25 ids queued at that moment go out as 10, 10 and 5 after about one, two and three
// seconds of regular calls.
void THobra_OrganManage::RequestEmblems()
{
	if (PendingEmblems.empty()) return;
	const std::uint32_t now = platform::TickCount();
	if (LastEmblemRequest == 0) LastEmblemRequest = now;
	if (platform::TicksSince(now, LastEmblemRequest) < kEmblemRequestMs) return;
	LastEmblemRequest = now;
	EmblemRequest.clear();
	for (std::size_t n = 0; n < kEmblemBatch && !PendingEmblems.empty(); ++n) {
		PutLe32(EmblemRequest, PendingEmblems.front());
		PendingEmblems.pop_front();
	}
	// The ids travel in the EmblemRequest field, since Send has no parameter for them; it is
	// therefore filled before the call and emptied after it.
	if (!EmblemRequest.empty()) Send(kGuildKind, 19);
	EmblemRequest.clear();
}

// Expects GuildList to hold the current versions already. Every listed guild is queued first, then
// those whose image the cache can supply are taken off again, so a missing file leaves them all to
// be requested.
void THobra_OrganManage::LoadEmblemCache()
{
	PendingEmblems.clear();
	for (const rGuildRec &rec : GuildList)
		PendingEmblems.push_back(static_cast<std::uint32_t>(rec.GuildId));
	const std::string name = EmblemCacheName();
	if (const std::optional<std::string> file = platform::TryReadGameFile(name)) {
		// Whole records only: a cut tail is no record.
		base::LogCutRecordsSave(name, file->size(), kGuildRecBytes);
		// A file of 600 bytes gives the records at 0 and 296; the last 8 bytes are not read.
		for (std::size_t at = 0; at + kGuildRecBytes <= file->size(); at += kGuildRecBytes) {
			const std::int32_t id = Le32(*file, at);
			const auto version = static_cast<std::uint8_t>((*file)[at + 4 + kEmblemBytes]);
			rGuildRec *rec = FindEmblemRecord(id);
			// A cached image counts only for a listed guild with the same version. With version 3
			// listed and 2 in the file, the guild stays queued.
			if (rec == nullptr || rec->EmblemVersion != version) continue;
			for (std::size_t i = 0; i < kEmblemBytes; ++i)
				rec->Emblem[i] = static_cast<std::uint8_t>((*file)[at + 4 + i]);
			const auto it = std::find(PendingEmblems.begin(), PendingEmblems.end(), static_cast<std::uint32_t>(id));
			if (it != PendingEmblems.end()) PendingEmblems.erase(it);
		}
	}
	RequestEmblems();
	UpdateEmblemIndexes();
}

void THobra_OrganManage::SaveEmblemCache()
{
	// An empty list leaves the existing cache file as it is.
	if (GuildList.empty()) return;
	std::string out;
	out.reserve(GuildList.size() * kGuildRecBytes);
	for (const rGuildRec &rec : GuildList) {
		// This layout must match the offsets in LoadEmblemCache: id, image, version, three zero
		// bytes. With an image of 288 bytes that makes 4 + 288 + 1 + 3 = 296.
		PutLe32(out, static_cast<std::uint32_t>(rec.GuildId));
		out.append(rec.Emblem.begin(), rec.Emblem.end());
		out.push_back(static_cast<char>(rec.EmblemVersion));
		out.append(3, '\0');
	}
	// The callback copies the host pointer and does not use the manager, so it is the host that
	// must still exist when a failure is reported.
	platform::SaveGameFileLater(EmblemCacheName(), out, [host = host_] {
		if (host != nullptr) host->Notice(kSaveFailedText, kSaveFailedMs);
	});
}

// Replaces the list with five-byte entries of id and version. The images start out blank, and
// LoadEmblemCache must come last because it compares the cache with these versions.
void THobra_OrganManage::ReceiveEmblemIndex(net::BodyReader &Body)
{
	ClearEmblemList();
	while (Body.Remaining() >= 5) {
		rGuildRec rec;
		rec.GuildId = Body.ReadI32();
		rec.EmblemVersion = Body.ReadU8();
		GuildList.push_back(rec);
	}
	LoadEmblemCache();
}

void THobra_OrganManage::ReceiveEmblems(net::BodyReader &Body)
{
	while (Body.Remaining() >= 5 + kEmblemBytes) {
		const std::int32_t id = Body.ReadI32();
		const std::uint8_t version = Body.ReadU8();
		TEmblem emblem;
		ReadEmblem(Body, emblem);
		if (rGuildRec *rec = FindEmblemRecord(id)) {
			rec->EmblemVersion = version;
			rec->Emblem = emblem;
		} else {
			// The initialiser follows the field order of rGuildRec, with the image before the
			// version, whereas the message sends the version first.
			GuildList.push_back({ id, emblem, version });
		}
	}
	UpdateEmblemIndexes();
	SaveEmblemCache();
}

// The message carries no guild id, so the host supplies the player's own.
void THobra_OrganManage::ReceiveOwnEmblem(net::BodyReader &Body)
{
	if (host_ == nullptr) return;
	const std::uint8_t version = Body.ReadU8();
	TEmblem emblem;
	ReadEmblem(Body, emblem);
	const auto own = static_cast<std::int32_t>(host_->PlayerGuildId());
	if (rGuildRec *rec = FindEmblemRecord(own)) {
		rec->EmblemVersion = version;
		rec->Emblem = emblem;
	} else {
		GuildList.push_back({ own, emblem, version });
	}
	// The index is looked up after the list has been changed, so that a record just appended is
	// found too.
	host_->SetPlayerEmblemIndex(IndexOfGuild(own));
	const int count = std::min(host_->MapPlayerCount(), 1500);
	// Map slots count from 1. Guild mates on the map get the new index through the pointer the
	// host hands out, so their emblem changes as well.
	for (int slot = 1; slot <= count; ++slot) {
		std::optional<GuildMapPlayer> p = host_->MapPlayer(slot);
		if (p && p->GuildId != nullptr && p->EmblemIndex != nullptr
		    && static_cast<std::int32_t>(*p->GuildId) == own)
			*p->EmblemIndex = IndexOfGuild(own);
	}
	if (Windows.Army != nullptr) {
		Windows.Army->LoadSamples();
		Windows.Army->RenderSamples();
	}
	Notice("Icon updated", 3000);
}

// Replaces a known guild's image with a numbered local sample. Number 7 gives sample07 and 12
// gives sample12; an unknown guild or a missing file changes nothing.
void THobra_OrganManage::ReceiveSampleEmblem(net::BodyReader &Body)
{
	const std::int32_t id = Body.ReadI32();
	const std::uint8_t n = Body.ReadU8();
	// The name is built from the number alone, so it stays in the user folder.
	const std::string name = std::string("user\\sample") + (n < 10 ? "0" : "") + std::to_string(n) + ".ens";
	rGuildRec *rec = FindEmblemRecord(id);
	if (rec == nullptr || !platform::GameFileExists(name)) return;
	if (EnsignLoad(name, rec->Emblem)) Notice("Guild icon changed", 3000);
}

} // namespace orvel
