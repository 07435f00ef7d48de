# Cross build of the 32-bit Windows libraries with MinGW-w64 (posix thread model:
# the win32 model of GCC 12 has no std::mutex). ctest runs the Windows programs
# through Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(ZTK_MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_C_COMPILER ${ZTK_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZTK_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ZTK_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ZTK_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR wine)
