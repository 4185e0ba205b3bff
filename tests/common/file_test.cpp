#include "common/file.h"

#include <filesystem>

#include "common/code_page.h"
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

// A name that the system refuses is the bad file name error, whether the file is made under it or takes it at
// the end; it is known before anything is written. A missing folder is still a missing folder.
TEST_F(Files, ANameThatTheSystemRefusesIsABadFileName) {
    std::filesystem::create_directory("carpeta");
    const std::wstring longest(kLongestName, L'x');
    const struct {
        std::wstring name;
        ErrorCode error;  // Or 0 when the name is good.
    } cases[] = {
        {L"a|b.csv", ErrorCode::BadFileNumber},
        {L"a<b>.vmr", ErrorCode::BadFileNumber},
        {L"carpeta/a?b", ErrorCode::BadFileNumber},
        {L"tab\tb", ErrorCode::BadFileNumber},
        {L"nul.xls", ErrorCode::BadFileNumber},
        {L"carpeta\\Con", ErrorCode::BadFileNumber},
        {L"com1.informe.txt", ErrorCode::BadFileNumber},
        {L"LPT9 .prn", ErrorCode::BadFileNumber},
        {longest + L"x", ErrorCode::BadFileNumber},
        {longest + L"x/ventas.csv", ErrorCode::BadFileNumber},
        {L"carpeta/a:b/ventas.csv", ErrorCode::BadFileNumber},
        {L"carpeta/a\tb/ventas.csv", ErrorCode::BadFileNumber},
        {L"falta/ventas.csv", ErrorCode::PathNotFound},
        {longest, ErrorCode{}},
        {L"nulo.xls", ErrorCode{}},
        {L"com10.txt", ErrorCode{}},
        {L"lpt.prn", ErrorCode{}},
        {L"carpeta/aux_1.pdf", ErrorCode{}},
        {L"j.pérez 税.vmr", ErrorCode{}},
    };
    const auto errorOf = [](auto&& action) { return static_cast<ErrorCode>(ErrorNumberOf(action)); };
    for (const auto& [name, error] : cases) {
        SCOPED_TRACE(ToUtf8(name));
        EXPECT_EQ(errorOf([&] { File(name, File::Mode::Create).Close(); }), error);
        EXPECT_EQ(FileExists(name), error == ErrorCode{});
        if (error == ErrorCode{}) RemoveFile(name);

        // A rename says nothing of which folder is missing.
        WorkingFile working(L"temp/");
        const ErrorCode moved = errorOf([&] { working.MoveTo(name); });
        if (error == ErrorCode::PathNotFound)
            EXPECT_NE(moved, ErrorCode{});
        else
            EXPECT_EQ(moved, error);
        EXPECT_EQ(FileExists(name), error == ErrorCode{});
    }
    EXPECT_TRUE(std::filesystem::is_empty("temp"));

    // Windows says of a folder whose name is too long only that it is missing, and of a folder with a
    // device's name that it is missing, which it is; a drive's letter is no part of a name.
    const std::pair<std::wstring, bool> paths[] = {
        {L"C:\\" + longest + L"x\\mayor.pdf", true},
        {L"\\\\servidor\\" + longest + L"x\\mayor.pdf", true},
        {L"C:\\a:b\\mayor.pdf", true},
        {L"C:\\informes\\a?b\\mayor.pdf", true},
        {L"\\\\servidor\\da|tos\\mayor.pdf", true},
        {L"C:\\informes:\\mayor.pdf", true},
        {L"C:\\informes\\C:mayor.pdf", true},
        {L"1:\\mayor.pdf", true},
        {L"\\\\?\\C:\\a:b\\mayor.pdf", true},
        {L"C:\\" + longest + L"\\mayor.pdf", false},
        {L"C:" + longest, false},
        {L"C:\\con\\mayor.pdf", false},
        {L"c:mayor.pdf", false},
        {L"C:\\informes\\..\\mayor.pdf", false},
        {L"\\\\servidor\\datos\\mayor.pdf", false},
        {L"\\\\?\\C:\\informes\\mayor.pdf", false},
        {L"\\\\?\\UNC\\servidor\\datos\\mayor.pdf", false},
        {L"\\\\.\\C:\\informes\\mayor.pdf", false},
    };
    for (const auto& [path, refused] : paths) EXPECT_EQ(IsRefusedName(path), refused) << ToUtf8(path);

    // The working file beside a target of the longest name has a name that fits too.
    const std::wstring longTarget(kLongestName, L'y');
    EXPECT_TRUE(ReplaceWhole(longTarget, [](const std::wstring& working) {
        File(working, File::Mode::Update).Write("whole");
        return true;
    }));
    EXPECT_EQ(ReadWholeFile(ToUtf8(longTarget)), "whole");
}

}  // namespace
}  // namespace velmora
