/*
 * Registers the component whose tap handling sits wholly in its header.
 */
#include "liveops/tutorials/widgets/tap_relay.h"

namespace redoubt {

REGISTER_COMPONENT(OverrideSprite);

}  // namespace redoubt
