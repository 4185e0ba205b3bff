/*
 * Passes a file through zlib in pieces, so that memory use does not grow with its size. Both
 * directions set up a Pump, start its stream, and then alternate Fill and Turn until zlib's status
 * is something other than Z_OK. Whatever is thrown on the way is returned as a number.
 */
#include "export/gzip.h"

#include <zlib.h>

#include "common/error.h"
#include "common/file.h"

namespace velmora {
namespace {

constexpr size_t kPiece = 30000;
constexpr int kGzipWindow = MAX_WBITS + 16;  // How zlib is asked for the gzip wrapper.
constexpr int kMemoryLevel = 8;

// A zlib stream between two files, with a buffer on either side.
struct Pump {
    Pump(const std::wstring& from, const std::wstring& to, int (*end)(z_streamp))
        : source(from, File::Mode::Read), target(to, File::Mode::Create), end(end) {}
    // Runs after a failed init too; zlib then finds no state in the zeroed stream and only returns
    // an error. `end` must match the init call: deflateEnd for deflateInit2, inflateEnd for
    // inflateInit2.
    ~Pump() { end(&stream); }

    // False once all of the source has been taken.
    bool Fill() {
        // Input left from the last turn is kept, since reading over it would lose those bytes.
        if (stream.avail_in == 0) {
            stream.next_in = reinterpret_cast<Bytef*>(input.data());
            stream.avail_in = static_cast<uInt>(source.Read(input));
        }
        return stream.avail_in != 0;
    }

    // Runs deflate or inflate once, writes what it made and gives its status.
    int Turn(int (*work)(z_streamp, int), int flush) {
        stream.next_out = reinterpret_cast<Bytef*>(output.data());
        stream.avail_out = kPiece;
        const int status = work(&stream, flush);
        if (status == Z_MEM_ERROR) throw Error(ErrorCode::OutOfMemory);
        const size_t made = kPiece - stream.avail_out;
        target.Write({output.data(), made});
        written += static_cast<int64_t>(made);
        return status;
    }

    File source;
    File target;
    int (*end)(z_streamp);
    z_stream stream{};
    std::string input = std::string(kPiece, '\0');
    std::string output = std::string(kPiece, '\0');
    int64_t written = 0;
};

void RequireStarted(int status) {
    if (status != Z_OK) throw Error(ErrorCode::OutOfMemory);
}

}  // namespace

int32_t Gzip(const std::wstring& path) try {
    Pump pump(path, path + std::wstring(kGzipExtension), deflateEnd);
    RequireStarted(deflateInit2(&pump.stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel,
                                Z_DEFAULT_STRATEGY));
    // Once the source is used up deflate is told to finish; it gives Z_OK as long as it needs
    // another output buffer, and Z_STREAM_END when everything is out.
    int status = Z_OK;
    while (status == Z_OK) status = pump.Turn(deflate, pump.Fill() ? Z_NO_FLUSH : Z_FINISH);
    if (status != Z_STREAM_END) throw Error(ErrorCode::Internal);
    pump.target.Close();
    return 0;
} catch (...) {
    return Error::Current().number;
}

int32_t Gunzip(const std::wstring& path, int64_t limit) try {
    if (!path.ends_with(kGzipExtension)) throw Error(ErrorCode::InvalidArgument);
    Pump pump(path, path.substr(0, path.size() - kGzipExtension.size()), inflateEnd);
    RequireStarted(inflateInit2(&pump.stream, kGzipWindow));
    int status = Z_OK;
    while (status == Z_OK && pump.written <= limit) {
        pump.Fill();
        status = pump.Turn(inflate, Z_NO_FLUSH);
    }
    // A truncated source leaves inflate without input, which ends the loop with Z_BUF_ERROR. Fill
    // is true here when bytes follow the member, still in the buffer or in the file.
    if (status != Z_STREAM_END || pump.written > limit || pump.Fill()) return kBadGzipStream;
    pump.target.Close();
    return 0;
} catch (...) {
    return Error::Current().number;
}

}  // namespace velmora
