// Fixture writers for the game data tables.
#include "support/FixtureTables.h"

namespace orvel::test {

void WriteTableBytes(const TempDir &dir, const data::TableFileSpec &spec, std::string_view bytes)
{
	dir.Write(spec.fileName, bytes);
}

} // namespace orvel::test
