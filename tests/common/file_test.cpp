#include "common/file.h"

#include <filesystem>

#include "common/error.h"
#include "support/core_test.h"

namespace velmora {
namespace {

using Files = CoreTest;

TEST_F(Files, AWriteRepeatedAfterAFullDiskGivesTheSameFile) {
    const std::string first(200000, 'a'), second(200000, 'b');
    BufferedFile file(File(L"out", File::Mode::Create));
    file.Write(first);
    {
        const FullDisk full(1000);
        EXPECT_THROW(file.Write(second), Error);
    }
    file.Write(second);
    EXPECT_EQ(file.Position(), 400000);
    file.Close();
    EXPECT_TRUE(ReadWholeFile("out") == first + second);
}

TEST_F(Files, AWorkingFileReplacesItsTargetOrDisappears) {
    WriteWholeFile("target", "old");
    {
        WorkingFile abandoned(L"temp/"), finished(L"temp/");
        File(finished.Path(), File::Mode::Update).Write("new");
        EXPECT_THROW(abandoned.MoveTo(L"missing/target"), Error);
        finished.MoveTo(L"target");
    }
    EXPECT_EQ(ReadWholeFile("target"), "new");
    EXPECT_TRUE(std::filesystem::is_empty("temp"));
}

}  // namespace
}  // namespace velmora
