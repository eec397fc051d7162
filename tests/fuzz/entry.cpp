// Two ways in. Built for libFuzzer (REDOUBT_LIBFUZZER), the fuzzer drives the target named by `--target=NAME` and
// takes its own flags. Otherwise this program reads the given files and then a number of inputs made from them by
// simple mutations, the short form that runs with the other tests:
//
//     redoubt-fuzz --target=NAME [-runs=N] FILE-OR-FOLDER...

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <unistd.h>

#include "base/files.h"
#include "tests/fuzz/fuzz_targets.h"

namespace redoubt::Fuzz {
namespace {

std::string_view TargetArgument(int argc, char** argv) {
    constexpr std::string_view kFlag = "--target=";
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument.starts_with(kFlag)) return argument.substr(kFlag.size());
    }
    return {};
}

std::string_view PrepareOrExit(int argc, char** argv) {
    const std::string_view target = TargetArgument(argc, argv);
    if (Prepare(target)) return target;
    std::fprintf(stderr, "Name a target with --target=NAME. The targets are:");
    for (const std::string_view name : TargetNames())
        std::fprintf(stderr, " %.*s", static_cast<int>(name.size()), name.data());
    std::fprintf(stderr, "\n");
    std::exit(2);
}

}  // namespace
}  // namespace redoubt::Fuzz

#ifdef REDOUBT_LIBFUZZER

namespace {
std::string_view chosenTarget;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    chosenTarget = redoubt::Fuzz::PrepareOrExit(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    redoubt::Fuzz::Run(chosenTarget, std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

#else

#include "tests/fuzz/mutator.h"

int main(int argc, char** argv) {
    using namespace redoubt;
    using namespace redoubt::Fuzz;
    const std::string_view target = PrepareOrExit(argc, argv);

    long runs = 0;
    std::vector<std::string> seeds;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument.starts_with("--")) continue;
        if (argument.starts_with("-runs=")) {
            runs = std::strtol(argv[index] + 6, nullptr, 10);
        } else if (std::filesystem::is_directory(argument)) {
            for (const auto& entry : std::filesystem::directory_iterator(argument))
                seeds.push_back(ReadFile(entry.path()));
        } else {
            seeds.push_back(ReadFile(argument));
        }
    }
    if (seeds.empty()) seeds.emplace_back();

    // Whatever stops the process, the input that stopped it is the last one written here.
    // Its name is the process's own, since several runs of one target may go at once.
    const std::filesystem::path last =
        std::filesystem::temp_directory_path() / fmt::format("redoubt-fuzz-{}-{}", target, static_cast<long>(getpid()));
    std::fprintf(stderr, "An input that fails is left in %s\n", last.c_str());
    Mutator mutator(seeds);
    for (long run = -static_cast<long>(seeds.size()); run < runs; ++run) {
        const std::string input = run < 0 ? seeds[static_cast<size_t>(-run - 1)] : mutator.Next();
        WriteFile(last, input);
        Run(target, input);
    }
    std::filesystem::remove(last);
    std::fprintf(stderr, "%zu seeds and %ld mutations of them were read\n", seeds.size(), runs);
    return 0;
}

#endif
