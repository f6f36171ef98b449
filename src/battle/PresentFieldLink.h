// The running battle field as the battle presentation reads it (battle motion layer): the
// one TFightField in FightField, answering "no battle" while none runs.
#pragma once

#include "battle/PresentationPorts.h"

namespace orvel {

// The presentation's view of FightField.
PresentField &FightFieldPresentation();

} // namespace orvel
