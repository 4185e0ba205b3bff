// File-to-file gzip compression. Each function gives 0, or the number of the error that stopped it; its
// output replaces a file of that name, and is the caller's to delete even after a failure.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr std::wstring_view kGzipExtension = L".gz";
// Not an error number: the files could be read and written, but the stream is no good.
inline constexpr int32_t kBadGzipStream = -1;

// Writes the compressed copy under the same name with ".gz" appended.
int32_t Gzip(const std::wstring& path);

// Writes the expanded copy under the same name without its ".gz". The file is one gzip member, which ends
// where the file does: anything after it, a second member too, makes the stream a bad one, and so does
// holding more than `limit` bytes, beyond which it is expanded no further.
int32_t Gunzip(const std::wstring& path, int64_t limit);

}  // namespace velmora
