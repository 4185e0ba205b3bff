// Where a text printer's stream goes: a raw job of the spooler, or a file.
#pragma once

#include <string_view>

namespace velmora {

class ByteSink {
public:
    virtual ~ByteSink() = default;

    // Gives how many of the bytes it took, from the first on. When it throws it has taken none.
    virtual size_t Write(std::string_view bytes) = 0;
};

}  // namespace velmora
