/*
 * Registers three commands on the game's time: `wait` lives through it frame by frame, `skip`
 * hands it to the clock without asking for a frame, and `date` replaces the calendar.
 */
#include "engine/scene/time.h"

#include "base/date_time.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"

namespace redoubt::drive {
namespace {

double Duration(Arguments& arguments) {
    // At most 1e13 milliseconds, which an int64_t holds with ample room.
    constexpr double kLongest = 1e10;
    const double seconds = arguments.Number();
    if (seconds < 0 || seconds > kLongest) Fail("{} is not a number of seconds to let pass", seconds);
    return seconds;
}

const Command kWait("wait", "SECONDS", "runs frames",
                    [](Arguments& arguments) { Driver::RunSeconds(Duration(arguments)); });

const Command kSkip("skip", "SECONDS", "moves the up-time and calendar clocks on",
                    [](Arguments& arguments) { Clock::Skip(Duration(arguments)); });

const Command kDate("date", "YYYY-MM-DD [HH:MM]", "sets the calendar clock alone, as a player could",
                    [](Arguments& arguments) {
                        const std::string day = arguments.Word();
                        // A day alone means noon: `2025-03-04` is parsed as `2025-03-04 12:00`.
                        const std::string text = day + " " + (arguments.IsEmpty() ? "12:00" : arguments.Word());
                        const std::optional<DateTime> date = DateTime::Parse(text, "yyyy-MM-dd HH:mm");
                        if (!date) Fail("\"{}\" is not a date", text);
                        // The present up-time is handed back as it is, so just the calendar jumps.
                        Clock::UseVirtual(date->UnixMilliseconds(), Clock::UpTimeMilliseconds());
                    });

}  // namespace
}  // namespace redoubt::drive
