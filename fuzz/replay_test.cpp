// Runs the fuzzers' starting inputs, and the inputs that once broke something.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "support/scratch_folder.h"
#include "targets.h"

namespace velmora::fuzz {
namespace {

TEST(FuzzCases, EveryTargetSurvivesItsCases) {
    for (const Target& target : kTargets) {
        const auto folder = std::filesystem::path(CASES_DIR) / target.name;
        EXPECT_FALSE(std::filesystem::is_empty(folder)) << folder;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            // A fault ends the program, so the name goes first.
            std::cout << file.path() << std::endl;
            fuzz::Run(target.name, ReadWholeFile(file.path()));
        }
    }
}

}  // namespace
}  // namespace velmora::fuzz
