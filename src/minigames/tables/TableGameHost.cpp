#include "minigames/tables/TableGameHost.h"

namespace orvel {

namespace {

TableGameHost *gTableGameHost = nullptr;

} // namespace

void SetTableGameHost(TableGameHost *host) { gTableGameHost = host; }
TableGameHost *TableGameHostOf() { return gTableGameHost; }

} // namespace orvel
