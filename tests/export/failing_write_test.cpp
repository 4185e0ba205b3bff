// Saving and exporting while one write or close fails, each in its turn. Unlike a full disk, such a failure
// does not come again, so a writer that overlooked it would finish and leave a hole in the file.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

#include "support/core_test.h"

namespace {

// Negative when no call is to fail, and once one has.
int g_callsBeforeFailure = -1;
// The failing write stores half of its bytes and still reports none, as some run times do.
bool g_storesHalf = false;
// The failing write is one that the disk cut short, which the run time reports as another failure: the next
// write finds the disk full. The user then frees room.
bool g_cutShort = false;
bool g_diskFull = false;

bool FailsNow() {
    if (g_callsBeforeFailure < 0 || g_callsBeforeFailure-- > 0) return false;
    errno = EIO;
    return true;
}

}  // namespace

// The linker puts these in the place of the system's.
extern "C" {
ssize_t __real_write(int file, const void* bytes, size_t count);
int __real_close(int file);

ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    // Short writes, so that a failure also comes in the middle of a block.
    constexpr size_t kLongestWrite = 100'000;
    count = std::min(count, kLongestWrite);
    if (std::exchange(g_diskFull, false)) {
        errno = ENOSPC;
        return -1;
    }
    if (!FailsNow()) return __real_write(file, bytes, count);
    if (g_storesHalf && count > 1) __real_write(file, bytes, count / 2);
    errno = g_cutShort ? EINVAL : EIO;
    g_diskFull = g_cutShort;
    return -1;
}

// The system may say only on closing that what it took was never stored.
int __wrap_close(int file) {
    const bool written = lseek(file, 0, SEEK_CUR) > 0 && (fcntl(file, F_GETFL) & O_ACCMODE) != O_RDONLY;
    const int result = __real_close(file);
    return written && FailsNow() ? -1 : result;
}
}

namespace velmora {
namespace {

using ::testing::EndsWith;

class FailingWrite : public ControlTest {
protected:
    // Long enough for several blocks in every format, even compressed.
    FailingWrite() {
        PrinterTable models;
        models.g_aImpresorasTexto[++models.g_byNumImpresorasTexto].SetName(L"A");
        models.g_aImpresorasTexto[1].abyCPI17.Assign("\017");
        EXPECT_TRUE(models.Save());

        std::mt19937 random;
        for (int line = 0; line < 1500; ++line) {
            std::string text;
            while (text.size() < 200) text += std::to_string(random()) + " ";
            Line(text);
        }
        control.EndDoc();
        shell.chosenFile = kFile;
    }

    // Gives the boxes, or nothing when the command needs fewer calls than that.
    std::optional<std::vector<std::wstring>> Run(int32_t command, int callsBeforeFailure, Answer answer) {
        WriteWholeFile("out/r.vmr", "the earlier one");
        messages.answers = {answer};
        g_callsBeforeFailure = callsBeforeFailure;
        control.OnCommand(command);
        const bool failed = std::exchange(g_callsBeforeFailure, -1) < 0;
        auto boxes = messages.Take();
        return failed ? std::optional(std::move(boxes)) : std::nullopt;
    }

    int CallsMadeBy(int32_t command) {
        constexpr int kMany = 1'000'000;
        g_callsBeforeFailure = kMany;
        control.OnCommand(command);
        messages.Take();
        return kMany - std::exchange(g_callsBeforeFailure, -1);
    }

    static constexpr const wchar_t* kFile = L"out/r.vmr";

    // Every command that writes a file, and what it says once it has.
    struct Writer {
        int32_t command;
        std::vector<::testing::Matcher<std::wstring>> done;
    };
    const Writer writers[6] = {{vbCommand_Grabar, {HasSubstr(kFile)}}, {vbExportar_XLS, {HasSubstr(kFile)}},
                               {vbExportar_CSV, {HasSubstr(kFile)}},   {vbExportar_Txt, {HasSubstr(kFile)}},
                               {vbExportar_Prn, {HasSubstr(kFile)}},   {vbExportar_PDF, {}}};
};

TEST_F(FailingWrite, IsNeverASuccessAndHarmsNoEarlierFile) {
    namespace fs = std::filesystem;
    fs::create_directory("out");
    for (const auto& [command, done] : writers) {
        ASSERT_THAT(*Run(command, -1, Answer::No), ElementsAreArray(done));
        const std::string whole = ReadWholeFile("out/r.vmr");
        // The PDF is written step by step, and its last call closes it. After a failed close nothing is
        // sure to be stored, and Retry cannot make it good.
        const int lastCall = command == vbExportar_PDF ? CallsMadeBy(command) - 1 : -1;

        for (const bool storesHalf : {false, true}) {
            g_storesHalf = storesHalf;
            int call = 0;
            for (; const auto cancelled = Run(command, call, Answer::Cancel); ++call) {
                SCOPED_TRACE(::testing::Message() << "command " << command << ", call " << call
                                                  << (storesHalf ? ", half stored" : ""));
                ASSERT_THAT(*cancelled, ElementsAre(EndsWith(L" 57")));
                ASSERT_EQ(ReadWholeFile("out/r.vmr"), "the earlier one");
                ASSERT_EQ(std::distance(fs::directory_iterator("out"), {}), 1) << "a working file is left";

                if (call == lastCall) {
                    ASSERT_THAT(*Run(command, call, Answer::Retry),
                                ElementsAre(EndsWith(L" 57"), EndsWith(L" 57")));
                    ASSERT_EQ(ReadWholeFile("out/r.vmr"), "the earlier one");
                    continue;
                }
                auto afterRetry = done;
                afterRetry.insert(afterRetry.begin(), EndsWith(L" 57"));
                ASSERT_THAT(*Run(command, call, Answer::Retry), ElementsAreArray(afterRetry));
                ASSERT_TRUE(ReadWholeFile("out/r.vmr") == whole);
            }
            EXPECT_GT(call, 3) << "the writes did not pass through this test";
        }
    }
    g_storesHalf = false;
}

TEST_F(FailingWrite, CutShortByAFullDiskIsTheFullDisk) {
    std::filesystem::create_directory("out");
    g_storesHalf = g_cutShort = true;
    for (const auto& [command, done] : writers) {
        SCOPED_TRACE(::testing::Message() << "command " << command);
        for (const int call : {0, 2}) {
            ASSERT_THAT(*Run(command, call, Answer::Cancel), ElementsAre(EndsWith(L" 61")));
            EXPECT_EQ(ReadWholeFile("out/r.vmr"), "the earlier one");
        }
        auto afterRetry = done;
        afterRetry.insert(afterRetry.begin(), EndsWith(L" 61"));
        EXPECT_THAT(*Run(command, 2, Answer::Retry), ElementsAreArray(afterRetry));
    }
    g_storesHalf = g_cutShort = false;
}

}  // namespace
}  // namespace velmora
