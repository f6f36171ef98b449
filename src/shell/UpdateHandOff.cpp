// The updater hand-off with its integrity check.
#include "shell/UpdateHandOff.h"

#include <optional>
#include <string>

#include "base/Log.h"
#include "platform/Files.h"
#include "shell/Sha256.h"

namespace orvel {

namespace {

bool HandOffFileIs(std::string_view name, std::string_view digest)
{
	const std::optional<std::string> bytes = platform::TryReadGameFile(name);
	if (!bytes || bytes->empty())
		return false;
	const std::optional<std::string> actual = Sha256Hex(*bytes);
	return actual && *actual == digest;
}

UpdateOutcome HandOffRun()
{
	if (!platform::GameFileExists(UpdateFile))
		return UpdateOutcome::NoUpdate;
	const std::optional<std::string> update = platform::TryReadGameFile(UpdateFile);
	const std::optional<std::string> digestText = platform::TryReadGameFile(UpdateDigestFile);
	const std::optional<std::string> expected = digestText ? ParseSha256File(*digestText) : std::nullopt;
	const std::optional<std::string> actual = update ? Sha256Hex(*update) : std::nullopt;
	if (!update || update->empty() || !expected || !actual || *actual != *expected) {
		base::LogWarn("Mainupdate.exe is not handed over: it does not match Mainupdate.exe.sha256");
		return UpdateOutcome::Refused;
	}

	// Keep the old program: moved to Main.tmp, or copied there, and held in memory.
	std::optional<std::string> old;
	if (platform::GameFileExists(ProgramFile)) {
		old = platform::TryReadGameFile(ProgramFile);
		if (!platform::RenameGameFile(ProgramFile, ProgramBackupFile) && old && !old->empty())
			platform::WriteGameFile(ProgramBackupFile, *old);
	} else if (platform::GameFileExists(ProgramBackupFile)) {
		old = platform::TryReadGameFile(ProgramBackupFile); // left by an earlier hand-off
	}

	// Put the update in place and check what landed.
	if (!platform::RenameGameFile(UpdateFile, ProgramFile))
		platform::WriteGameFile(ProgramFile, *update);
	if (HandOffFileIs(ProgramFile, *expected)) {
		platform::DeleteGameFile(UpdateFile);
		platform::DeleteGameFile(UpdateDigestFile);
		platform::DeleteGameFile(ProgramBackupFile);
		return UpdateOutcome::Installed;
	}

	// Bring the old program back; Main.tmp goes only once Main.exe holds it again.
	if (platform::GameFileExists(ProgramBackupFile) && platform::RenameGameFile(ProgramBackupFile, ProgramFile))
		return UpdateOutcome::Restored;
	if (old && !old->empty() && platform::WriteGameFile(ProgramFile, *old)) {
		const std::optional<std::string> back = platform::TryReadGameFile(ProgramFile);
		if (back && *back == *old) {
			platform::DeleteGameFile(ProgramBackupFile);
			return UpdateOutcome::Restored;
		}
	}
	base::LogError("the program update failed; the old program is kept in Main.tmp");
	return UpdateOutcome::Failed;
}

} // namespace

UpdateOutcome UpdateMain()
{
	try {
		return HandOffRun();
	} catch (const std::exception &e) {
		base::LogError(std::string("the program update failed: ") + e.what());
		return UpdateOutcome::Failed;
	}
}

} // namespace orvel
