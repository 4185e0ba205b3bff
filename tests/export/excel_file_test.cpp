/*
 * Checks the worksheet writer byte by byte. Each test drives an ExcelFile directly, and most of
 * the checks read the file back from disk and compare its records as hexadecimal text. A record is
 * a two-byte type, a two-byte length and that many bytes of data, low byte first. The file must be
 * closed before it is read, since its end record is expected there.
 */
#include "export/excel_file.h"

#include "support/core_test.h"

namespace velmora {
namespace {

using Alignment = ExcelFile::Alignment;
using Kind = ExcelFile::Kind;
using namespace std::string_literals;

constexpr int32_t kOverflow = 6;

std::string Hex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes)
        text += {"0123456789ABCDEF"[byte / 16], "0123456789ABCDEF"[byte % 16], ' '};
    // Drops the last blank. For no bytes at all the length wraps to the largest size_t, and substr
    // still gives the empty text.
    return text.substr(0, text.size() - 1);
}

class ExcelFiles : public CoreTest {
protected:
    // What the calls put between the format table and the end of the file.
    std::string Records(const std::function<void(ExcelFile&)>& calls) {
        ExcelFile file(locale.symbols);
        EXPECT_EQ(file.CreateFile(L"a.xls"), 0);
        calls(file);
        EXPECT_EQ(file.CloseFile(), 0);
        const std::string bytes = ReadWholeFile("a.xls");
        // The format "@" is the last of the table, and its record is six bytes long. The calls'
        // records start right after it and stop before the four bytes of the end record.
        const size_t start = bytes.find("\x1E\0\x02\0\x01@"s) + 6;
        EXPECT_TRUE(bytes.ends_with("\x0A\0\0\0"s));
        return Hex(bytes.substr(start, bytes.size() - start - 4));
    }
};

int32_t Cell(ExcelFile& file, Kind kind, int32_t row, const Variant& value) {
    return file.WriteValue(kind, 0, Alignment::Left, 0, row, 1, value, 0);
}

TEST_F(ExcelFiles, ANewFileNamesItsCodePageAndHoldsTheFormatTable) {
    // The older file is longer than the new one, so any rest of it would show at the end.
    WriteWholeFile("a.xls", std::string(5000, 'x'));
    EXPECT_EQ(Records([](ExcelFile&) {}), "");
    const std::string bytes = ReadWholeFile("a.xls");
    // E4 04 is 0x04E4, code page 1252.
    EXPECT_EQ(Hex(bytes.substr(0, 20)), "09 00 04 00 02 00 10 00 42 00 02 00 E4 04 1F 00 02 00 17 00");

    std::vector<std::string> formats;
    // Steps from record to record by the length in the third byte, plus four for the type and
    // length themselves. The format's text follows a byte with its own length.
    for (size_t at = 20; bytes.at(at) == 0x1E; at += 4 + static_cast<size_t>(bytes[at + 2])) {
        formats.push_back(bytes.substr(at + 5, static_cast<size_t>(bytes[at + 4])));
    }
    ASSERT_EQ(formats.size(), 24u);
    EXPECT_EQ(formats[5], R"(#,##0\ "$";\-#,##0\ "$")");
}

TEST_F(ExcelFiles, EachOperationWritesItsRecord) {
    locale.UseDecimalComma();
    // Rows and columns count from 1 in the calls and from 0 in the file, so row 32768 is stored as
    // FF 7F. Under the decimal comma "1.234,5" is 1234.5. The arguments 64 and 4 share one byte,
    // 44. An integer of -2.5 becomes -2, FE FF. A width of 18 is stored in 256ths, 00 12, and a
    // font height of 8 in twentieths, A0 00.
    const std::pair<std::function<void(ExcelFile&)>, const char*> cases[] = {
        {[](auto& f) { Cell(f, Kind::Text, 1, "abc"s); }, "04 00 0B 00 00 00 00 00 00 00 01 03 61 62 63"},
        {[](auto& f) { f.WriteValue(Kind::Number, 64, Alignment::Right, 128, 3, 2, "1.234,5"s, 4); },
         "03 00 0F 00 02 00 01 00 80 44 03 00 00 00 00 00 4A 93 40"},
        {[](auto& f) { Cell(f, Kind::Integer, 32768, -2.5); }, "02 00 09 00 FF 7F 00 00 00 00 01 FE FF"},
        {[](auto& f) { Cell(f, Kind::Text, 65536, 7); }, "04 00 09 00 FF FF 00 00 00 00 01 01 37"},
        {[](auto& f) { EXPECT_EQ(Cell(f, static_cast<Kind>(3), 1, 7), 0); }, ""},
        {[](auto& f) { f.SetColumnWidth(1, 5, 18); }, "24 00 04 00 00 04 00 12"},
        {[](auto& f) { f.SetFont("Ab", 8, 3); }, "31 00 07 00 A0 00 03 00 02 41 62"},
        {[](auto& f) { f.SetHeader("\xD1"); }, "14 00 02 00 01 D1"},
        {[](auto& f) { f.SetFooter(""); }, "15 00 01 00 00"},
        {[](auto& f) { f.SetMargin(ExcelFile::Margin::Top, 1.5); }, "28 00 08 00 00 00 00 00 00 00 F8 3F"},
        {[](auto& f) { f.PrintGridLines(true); }, "2B 00 02 00 01 00"},
        {[](auto& f) { f.ProtectSpreadsheet(false); }, "12 00 02 00 00 00"},
        {[](auto& f) {
             // Five calls give one record, sorted by row: 9, 39, 32767, 32768 and 65535. The order
             // is unsigned; as signed numbers the last two would come first.
             for (const int32_t row : {40, 65536, 10, 32768, 32769}) f.InsertHorizPageBreak(row);
         },
         "1B 00 0C 00 05 00 09 00 27 00 FF 7F 00 80 FF FF"},
    };
    for (const auto& [call, bytes] : cases) EXPECT_EQ(Records(call), bytes);
}

TEST_F(ExcelFiles, WhatDoesNotFitWritesNothing) {
    const auto refused = [](ExcelFile& file) {
        EXPECT_EQ(Cell(file, Kind::Text, 1, std::string(256, 'x')), kOverflow);
        EXPECT_EQ(Cell(file, Kind::Text, 65537, "x"s), kOverflow);
        EXPECT_EQ(Cell(file, Kind::Integer, 1, 32768), kOverflow);
        EXPECT_EQ(Cell(file, Kind::Number, 1, "x"s), 13);
        // The last argument has the low six bits of a byte whose top two belong to the second
        // argument, so 64 would spill into them.
        EXPECT_EQ(file.WriteValue(Kind::Text, 192, Alignment::Left, 0, 1, 1, "x"s, 64), kOverflow);
        EXPECT_EQ(file.InsertHorizPageBreak(65537), kOverflow);
        EXPECT_EQ(file.SetColumnWidth(0, 1, 10), kOverflow);
        EXPECT_EQ(file.SetColumnWidth(1, 1, 128), kOverflow);
        EXPECT_NE(file.SetFilePassword("secreto"), 0);
    };
    EXPECT_EQ(Records(refused), "");
}

TEST_F(ExcelFiles, WithoutAnOpenFileWritesFail) {
    ExcelFile file(locale.symbols);
    EXPECT_NE(file.SetFooter("x"), 0);
    // Closing before anything was created succeeds, while closing after a failed creation, or a
    // second time, is an error.
    EXPECT_EQ(file.CloseFile(), 0);

    EXPECT_NE(file.CreateFile(L"missing/a.xls"), 0);
    EXPECT_NE(file.SetFooter("x"), 0);
    EXPECT_NE(file.CloseFile(), 0);

    ASSERT_EQ(file.CreateFile(L"a.xls"), 0);
    EXPECT_EQ(file.CloseFile(), 0);
    EXPECT_NE(file.SetFooter("x"), 0);
    EXPECT_NE(file.CloseFile(), 0);
}

}  // namespace
}  // namespace velmora
