/*
 * Reads an amount from a plain number or from its fields, and writes it by its fields in either
 * case.
 */
#include "records/inflatable_int.h"

#include "base/fields.h"

namespace redoubt {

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
    // `Describe` is not const, so the fields are bound to a copy.
    InflatableInt copy = *this;
    Fields fields;
    copy.Describe(fields);
    return fields.Write();
}

void InflatableInt::Describe(Fields& fields) {
    FIELDS(Default, BValue, SeasonExponent);
}

}  // namespace redoubt
