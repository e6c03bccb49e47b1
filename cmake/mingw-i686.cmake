set(CMAKE_SYSTEM_PROCESSOR i686)
set(SUITE_MINGW_TRIPLE i686-w64-mingw32)
# Floating point in SSE2 registers, as on x86_64 and natively: with the x87 unit's 80-bit
# intermediates a sum or quotient can round differently from the same double arithmetic elsewhere
# (22050 / 1.2 came out a hair above 18375), so a position or a length could be off by one frame
# in the 32-bit programs alone. SoundTouch is built with SSE2 for this target already.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
