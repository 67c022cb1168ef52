# The Debian packages each command needs; sourced by the scripts.
build_packages=(cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins fonts-liberation
                libgl-dev libqt6svg6)
# The translations: the platform-texts test runs, not skips. The validators: the
# installed desktop entry, metainfo and man page are checked.
test_packages=(libgtest-dev qt6-translations-l10n desktop-file-utils appstream groff-base)
