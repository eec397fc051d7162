#pragma once

#include <string>

namespace redoubt {

class Fields;
class Json;
struct Reading;

/// A price or a reward, with one amount for each economy. In data a plain number stands for the same amount in both.
struct InflatableInt {
    int Default = 0;
    int BValue = 0;
    /// The second economy's amount grows with the seasons that the player has opened.
    bool SeasonExponent = false;

    /// The amount in the second economy. This and `GetValue` ask the player's record, and the economy defines them
    /// (`state/economy/inflatable_int.cpp`).
    int B() const;
    /// The amount in the economy that is in force.
    int GetValue() const;
    operator int() const { return GetValue(); }
    std::string ToString() const { return std::to_string(GetValue()); }

    void Describe(Fields& fields);
    void Read(const Json& json, const Reading& reading);
    Json Write() const;
};

}  // namespace redoubt
