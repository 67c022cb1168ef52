# The Debian packages each command needs; sourced by the scripts.
# The exact comparison's big integers: Boost.Multiprecision (headers only, for
# every target) and natively GMP underneath it.
exact_packages=(libboost-dev libgmp-dev)
build_packages=(cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins fonts-liberation
                libgl-dev libqt6svg6 "${exact_packages[@]}")
# The validators of the installed desktop entry, metainfo and man page.
check_packages=(desktop-file-utils appstream groff-base)
# The translations: the platform-texts test runs, not skips. The window as a
# screen reader sees it: on a display and in a D-Bus session of its own, with
# the accessibility bus.
test_packages=(libgtest-dev qt6-translations-l10n "${check_packages[@]}" xvfb xauth dbus at-spi2-core)
# The WebAssembly build, and the page in headless Chromium and Firefox ESR with
# the pane's font, its printed PDF read back by poppler's tools.
wasm_packages=(emscripten nodejs libboost-dev)
page_packages=(chromium chromium-driver python3-selenium fonts-liberation firefox-esr poppler-utils)
