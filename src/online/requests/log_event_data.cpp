#include "online/requests/log_event_data.h"

#include "base/fields.h"

namespace redoubt {

void LogEventData::Describe(Fields& fields) {
    FIELDS(EventName, Parameters);
}

}  // namespace redoubt
