#include "liveops/tutorials/tutorial_object_id.h"

namespace redoubt {

REGISTER_COMPONENT(TutorialObjectID);

void TutorialObjectID::Describe(Fields& fields) {
    FIELDS(id);
}

}  // namespace redoubt
