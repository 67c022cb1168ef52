# The Debian packages each command needs; sourced by the scripts.
build_packages=(cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins fonts-liberation
                libgl-dev libqt6svg6)
test_packages=(libgtest-dev qt6-translations-l10n) # the translations: the platform-texts test runs, not skips
