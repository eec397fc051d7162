/*
 * Runs the test program and keeps tests apart. Errors from the log gather in one list, which a
 * test may take for itself; a listener turns the rest into failures, and another puts the
 * environment back.
 */
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <unistd.h>

#include "base/log.h"
#include "tests/support/expected_errors.h"

namespace redoubt {
namespace {

std::vector<std::string>& LoggedErrors() {
    // Never destroyed, so an error logged while statics are torn down still has a list to go to.
    static auto& errors = *new std::vector<std::string>;
    return errors;
}

class FailOnLoggedErrors : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& error : TakeLoggedErrors()) ADD_FAILURE() << "Unexpected error: " << error;
    }
};

std::map<std::string, std::string> EnvironmentVariables() {
    std::map<std::string, std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view text = *variable;
        const size_t equals = text.find('=');
        // Splits at the first equals sign, so "A=b=c" gives A the value "b=c".
        if (equals != std::string_view::npos) variables.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    return variables;
}

/// A test may set the process's environment, the search path of programs or a device's driver say, for itself: the
/// next one finds it as the process began.
class SameEnvironment : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        // Walks a copy, since `unsetenv` changes `environ` itself.
        for (const auto& [name, value] : EnvironmentVariables()) {
            if (!_start.contains(name)) unsetenv(name.c_str());
        }
        for (const auto& [name, value] : _start) setenv(name.c_str(), value.c_str(), 1);
    }

    // Read when the listener is built, which must therefore precede `RUN_ALL_TESTS`.
    const std::map<std::string, std::string> _start = EnvironmentVariables();
};

}  // namespace

std::vector<std::string> TakeLoggedErrors() {
    return std::exchange(LoggedErrors(), {});
}

}  // namespace redoubt

int main(int argc, char** argv) {
    using namespace redoubt;
    testing::InitGoogleMock(&argc, argv);
    Log::Listen([](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) LoggedErrors().emplace_back(message);
    });
    // GoogleTest owns appended listeners and calls their `OnTestEnd` last to first, so failures
    // are added before its own printer reports the test.
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedErrors);
    testing::UnitTest::GetInstance()->listeners().Append(new SameEnvironment);
    return RUN_ALL_TESTS();
}
