#pragma once

#include <string>

namespace redoubt {

class Fields;
class JsonDict;

/// An analytics event that waits to be sent to our own server.
struct LogEventData {
    std::string EventName;
    /// The text of a JSON object, or empty.
    std::string Parameters;

    JsonDict ToJsonDict() const;
    void Describe(Fields& fields);
};

}  // namespace redoubt
