/*
 * Looks a target up by name, runs it on a fresh platform and folder, and then checks what it left
 * behind. A broken promise aborts, which a fuzzer sees as a crash.
 */
#include "targets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "support/scratch_folder.h"

namespace velmora::fuzz {

void Run(std::string_view name, std::string_view bytes) {
    const auto target = std::ranges::find(kTargets, name, &Target::name);
    Require(target != kTargets.end(), "the target exists");

    // Declared before the platform, so it is destroyed after it.
    const ScratchFolder folder;
    FakePlatform platform;
    target->run(platform, bytes);

    Require(std::filesystem::is_empty("temp"), "no working file stays behind");
    // The logger's box would hide an exception that no routine meant to throw.
    for (const auto& box : platform.messages.boxes) {
        Require(box.title != L"VelmoraPrinter  51", "there is no internal error");
    }
}

void Require(bool condition, const char* promise) {
    if (condition) return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

}  // namespace velmora::fuzz
