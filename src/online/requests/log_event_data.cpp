/*
 * Turns a queued event into the document that the log request sends, where `Parameters` stays a
 * text, not a nested object.
 */
#include "online/requests/log_event_data.h"

#include "base/fields.h"
#include "state/json/json_dict.h"

namespace redoubt {

JsonDict LogEventData::ToJsonDict() const {
    JsonDict dict;
    dict.Set("Name", EventName);
    dict.Set("Parameters", Parameters);
    return dict;
}

void LogEventData::Describe(Fields& fields) {
    FIELDS(EventName, Parameters);
}

}  // namespace redoubt
