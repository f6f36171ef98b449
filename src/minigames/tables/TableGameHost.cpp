/*
 * Keeps the installed table game host in one file-local slot, which the setter and the getter
 * share.
 */
#include "minigames/tables/TableGameHost.h"

#include "base/Installed.h"

namespace orvel {

namespace {

base::Installed<TableGameHost> gTableGameHost { "TableGameHost" };

} // namespace

void SetTableGameHost(TableGameHost *host) { gTableGameHost.Set(host); }
TableGameHost *TableGameHostOf() { return &gTableGameHost.Get(); }

} // namespace orvel
