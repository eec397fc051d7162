#pragma once

#include <string_view>
#include <vector>

// The readers of what comes from outside the program, each as a target that takes any bytes. A target returns when the
// bytes were read or refused as the game would refuse them; anything else (a crash, a sanitizer's report, a logged
// error, a record that does not read back as written) aborts the process, so that the fuzzer keeps the input.
namespace redoubt::Fuzz {

std::vector<std::string_view> TargetNames();

/// Boots what the target needs, once for the process. False if there is no such target.
bool Prepare(std::string_view target);

/// Reads one input. `Prepare` must have answered true for the target.
void Run(std::string_view target, std::string_view input);

}  // namespace redoubt::Fuzz
