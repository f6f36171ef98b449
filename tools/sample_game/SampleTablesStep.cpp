// The sample folder's data tables: a few records of every table.
#include "SampleGame.h"

#include "SampleTables.h"

namespace orvel::sample {

bool WriteDataTables(SampleFolder &folder, const SampleGameOptions &)
{
	for (const SampleTableFile &file : SampleTableFiles())
		if (!folder.Write(file.name, file.bytes))
			return false;
	return true;
}

} // namespace orvel::sample
