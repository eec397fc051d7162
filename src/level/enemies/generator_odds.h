#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "records/item_type.h"

// The odds by which generated levels choose their cards and obstacles.
namespace redoubt {

/// The odds of a kind of card begin at `min`, and each generated wave adds `add`, up to `max`.
struct EnemyCardData {
    float min = 0;
    float add = 0;
    float max = 0;
    ItemType type{};

    void Describe(Fields& fields) { FIELDS(min, add, max, type); }
};

struct EnemyCardDataList {
    std::vector<EnemyCardData> data;

    void Describe(Fields& fields) { FIELDS(data); }
};

struct ObstacleChance {
    Template<> _template;
    int weight = 0;

    void Describe(Fields& fields) { FIELDS(_template, weight); }
};

}  // namespace redoubt
