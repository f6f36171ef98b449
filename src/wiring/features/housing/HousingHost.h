// The housing windows' host and context set at start-up and cleared at the teardown.
#pragma once

namespace orvel::wiring::housing {

void AttachHousing();
void DetachHousing();

} // namespace orvel::wiring::housing
