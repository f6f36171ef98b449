// The updater hand-off.
#include "shell/UpdateHandOff.h"

#include <exception>
#include <optional>
#include <string>

#include "base/Log.h"
#include "platform/Files.h"

namespace orvel {

namespace {

UpdateOutcome HandOffRun()
{
	using namespace platform;
	if (!GameFileExists(UpdateFile)) return UpdateOutcome::NoUpdate;

	// The old program moves to Main.tmp, or is copied there and kept in memory as well.
	std::optional<std::string> old;
	bool useBackup = true;
	if (GameFileExists(ProgramFile)) {
		useBackup = false;
		if (!RenameGameFile(ProgramFile, ProgramBackupFile)) {
			old = TryReadGameFile(ProgramFile);
			if (!old || !WriteGameFile(ProgramBackupFile, *old)) useBackup = GameFileExists(ProgramBackupFile);
		}
	}
	// A backup of an earlier run that stopped half-way is the old program.
	if (useBackup && !old && GameFileExists(ProgramBackupFile)) old = TryReadGameFile(ProgramBackupFile);

	// The update takes the program's place, renamed or else copied.
	bool installed = RenameGameFile(UpdateFile, ProgramFile);
	bool restored = false;
	if (!installed) {
		const std::optional<std::string> update = TryReadGameFile(UpdateFile);
		installed = update && WriteGameFile(ProgramFile, *update) && DeleteGameFile(UpdateFile);
		if (!installed) restored = RenameGameFile(ProgramBackupFile, ProgramFile);
	}
	// When the backup cannot come back, the copy in memory does; an empty one is no program.
	if (!installed && !restored && old && !old->empty())
		restored = WriteGameFile(ProgramFile, *old) && TryReadGameFile(ProgramFile) == old;

	// Main.tmp goes only once Main.exe holds the update or the old program again.
	if (!installed && !restored) {
		base::LogError("the program update could not be put in place; the old program is kept in Main.tmp");
		return UpdateOutcome::Failed;
	}
	if (GameFileExists(ProgramBackupFile)) DeleteGameFile(ProgramBackupFile);
	return installed ? UpdateOutcome::Installed : UpdateOutcome::Restored;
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
