# 32-bit Windows with Debian's mingw-w64: built, not run (wine here runs 64-bit
# programs only, and a 32-bit one exits 0 with no output). scripts/test-windows
# builds the two programs with it, so that they keep compiling.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(GAUSS_MINGW i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
# double expressions in SSE2, as on x86-64: the x87 would widen them, and
# binary64 arithmetic must round each operation to binary64 alone.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
