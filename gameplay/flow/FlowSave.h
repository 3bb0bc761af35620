#pragma once
// The saved player record as the flow uses it: loaded fresh, with the level position checked. A
// changed or damaged file must not send the flow to a negative level index or a level number
// below 1; such values are put back in range (with a warning) before they are used.
#include "template/SaveBox.h"

namespace Scorvale {

Kestrune::SaveBox LoadFlowSaveBox();

}  // namespace Scorvale
