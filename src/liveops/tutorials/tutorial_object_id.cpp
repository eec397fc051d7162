/*
 * Keeps a list of the tags that exist, joined on construction and left on destruction, so that
 * tutorials can look an object up by id.
 */
#include "liveops/tutorials/tutorial_object_id.h"

#include "base/strings.h"

namespace redoubt {

REGISTER_COMPONENT(TutorialObjectID);

namespace {

std::vector<TutorialObjectID*>& AllTags() {
    // Never destroyed, because tags are still leaving it while the program ends.
    static auto* tags = new std::vector<TutorialObjectID*>;
    return *tags;
}

}  // namespace

TutorialObjectID::TutorialObjectID() {
    AllTags().push_back(this);
}

TutorialObjectID::~TutorialObjectID() {
    std::erase(AllTags(), this);
}

Ref<Object> TutorialObjectID::Find(std::string_view id) {
    // The first inactive match is a fallback in case no active one turns up; without any match the
    // result is null.
    Ref<Object> inactive;
    for (const TutorialObjectID* tag : AllTags()) {
        if (!EqualsIgnoringCase(tag->id, id)) continue;
        if (tag->Host().IsActiveInScene()) return tag->Host();
        if (!inactive) inactive = tag->Host();
    }
    return inactive;
}

void TutorialObjectID::Describe(Fields& fields) {
    FIELDS(id);
}

}  // namespace redoubt
