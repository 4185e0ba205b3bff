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
    return FailsNow() ? -1 : __real_write(file, bytes, std::min(count, kLongestWrite));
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

    static constexpr const wchar_t* kFile = L"out/r.vmr";
};

TEST_F(FailingWrite, IsNeverASuccessAndHarmsNoEarlierSavedReport) {
    namespace fs = std::filesystem;
    fs::create_directory("out");
    for (const int32_t command : std::initializer_list<int32_t>{
             vbCommand_Grabar, vbExportar_XLS, vbExportar_CSV, vbExportar_Txt, vbExportar_Prn}) {
        ASSERT_THAT(*Run(command, -1, Answer::No), ElementsAre(HasSubstr(kFile)));
        const std::string whole = ReadWholeFile("out/r.vmr");

        int call = 0;
        for (; const auto cancelled = Run(command, call, Answer::Cancel); ++call) {
            SCOPED_TRACE(::testing::Message() << "command " << command << ", call " << call);
            ASSERT_THAT(*cancelled, ElementsAre(EndsWith(L" 57")));
            if (command == vbCommand_Grabar) {
                ASSERT_EQ(ReadWholeFile("out/r.vmr"), "the earlier one");
            }
            ASSERT_EQ(std::distance(fs::directory_iterator("out"), {}), 1) << "a working file is left";

            const auto retried = Run(command, call, Answer::Retry);
            ASSERT_THAT(*retried, ElementsAre(EndsWith(L" 57"), HasSubstr(kFile)));
            ASSERT_TRUE(ReadWholeFile("out/r.vmr") == whole);
        }
        EXPECT_GT(call, 3) << "the writes did not pass through this test";
    }
}

}  // namespace
}  // namespace velmora
