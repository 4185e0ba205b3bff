set(MINGW_TRIPLE i686-w64-mingw32)
set(VELMORA_ARCH x86)
# SSE gives true single and double arithmetic. 32-bit hosts align their stack to four bytes only.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -mincoming-stack-boundary=2")
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
