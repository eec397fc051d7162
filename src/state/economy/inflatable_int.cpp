#include "state/economy/inflatable_int.h"

#include "base/numbers.h"
#include "state/economy/inflation_manager.h"
#include "state/game_state_manager.h"

namespace redoubt {

int InflatableInt::B() const {
    return SeasonExponent ? BValue * SizeOf(GameStateManager::State->Seasons) : BValue;
}

int InflatableInt::GetValue() const {
    return InflationManager::IsDefault() ? Default : B();
}

void InflatableInt::Read(const Json& json, const Reading& reading) {
    if (json.IsNumber()) {
        Default = BValue = FromJson<int>(json);
        return;
    }
    Fields fields;
    Describe(fields);
    fields.Read(json, reading);
}

Json InflatableInt::Write() const {
    InflatableInt copy = *this;
    Fields fields;
    copy.Describe(fields);
    return fields.Write();
}

void InflatableInt::Describe(Fields& fields) {
    FIELDS(Default, BValue, SeasonExponent);
}

}  // namespace redoubt
