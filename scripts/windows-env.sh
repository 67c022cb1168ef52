# Sourced by the Windows scripts: the packages they need, a wine of its own for
# this run (a fresh prefix, quiet, without the .NET and HTML installers' prompts)
# and GoogleTest built for mingw.
windows_packages=(cmake make g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine wine64 fonts-wine googletest xvfb xdotool libboost-dev)
windows_gtest=$PWD/build/windows-gtest/install

WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
windows_xvfb=
# The prefix goes when the script ends, after its wine and its X server have.
trap 'wineserver -k 2>/dev/null || true; [ -z "$windows_xvfb" ] || kill "$windows_xvfb" 2>/dev/null || true
      rm -rf "$WINEPREFIX"' EXIT

# The prefix made and its server kept up until the end: tests that start wine
# side by side then neither race to make the prefix nor meet a server that is
# going away (so not where wineserver -w waits for the programs to end).
StartWine() {
  wineserver -p
  wineboot -i >/dev/null 2>&1
}

# An X server of this run's own for the window, and the wine on it.
StartDisplay() {
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$WINEPREFIX/display" 2>/dev/null &
  windows_xvfb=$!
  for _ in $(seq 100); do [ -s "$WINEPREFIX/display" ] && break; sleep 0.1; done
  DISPLAY=:$(cat "$WINEPREFIX/display")
  export DISPLAY
  StartWine
  # No window manager: without this wine waits about 2 s on every closed dialog.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
}

BuildWindowsGoogleTest() {
  [ -f "$windows_gtest/lib/cmake/GTest/GTestConfig.cmake" ] && return 0
  cmake -S /usr/src/googletest -B build/windows-gtest/build -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/x86_64-w64-mingw32.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$windows_gtest" >/dev/null
  cmake --build build/windows-gtest/build -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >/dev/null
  cmake --install build/windows-gtest/build >/dev/null
}
