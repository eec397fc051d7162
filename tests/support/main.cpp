#include <gmock/gmock.h>

#include "base/log.h"
#include "tests/support/expected_errors.h"

namespace redoubt {
namespace {

std::vector<std::string>& LoggedErrors() {
    static auto& errors = *new std::vector<std::string>;
    return errors;
}

class FailOnLoggedErrors : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& error : TakeLoggedErrors()) ADD_FAILURE() << "Unexpected error: " << error;
    }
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
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedErrors);
    return RUN_ALL_TESTS();
}
