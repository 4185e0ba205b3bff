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

// What the failed write added goes, and gives back its room; what it wrote over is written again by Retry.
TEST_F(Files, AFailedWriteIsCutAwayWhereverItBegan) {
    const std::string before(1000, 'a'), bytes(2000, 'b');
    const struct {
        File::Mode mode;
        int64_t start;
        std::string after;
    } cases[] = {
        {File::Mode::Update, 1000, before + bytes},
        {File::Mode::Update, 100, before.substr(0, 100) + bytes},
        {File::Mode::Append, 0, before + bytes},
    };
    for (const auto& [mode, start, after] : cases) {
        WriteWholeFile("out", before);
        File file(L"out", mode);
        file.Seek(start);
        try {
            const FullDisk full(1500);
            file.Write(bytes);
            ADD_FAILURE() << "the disk had room";
        } catch (const Error& error) {
            EXPECT_EQ(error.number, static_cast<int32_t>(ErrorCode::DiskFull));
        }
        EXPECT_EQ(file.Size(), 1000) << start;
        file.Write(bytes);
        file.Close();
        EXPECT_TRUE(ReadWholeFile("out") == after) << start;
    }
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
