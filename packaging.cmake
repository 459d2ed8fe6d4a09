# The Debian package: `cpack -G DEB` in the build tree gives festorin_<version>_<arch>.deb
# (dpkg-shlibdeps from dpkg-dev and the file utility work out the library dependencies).
set(CPACK_PACKAGE_NAME festorin)
set(CPACK_PACKAGE_VENDOR "Festorin")
set(CPACK_PACKAGE_CONTACT "Festorin <festorin@festorin.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "erinnert an Geburtstage, Jahrestage und Feiertage")
set(CPACK_PACKAGE_DESCRIPTION
    "Festorin führt eine Liste jährlicher Termine und erinnert beim Anmelden mit einem kurzen\n\
Bericht daran, neben einem Monatskalender und einer Tabelle aller Einträge. Eine\n\
Arbeitsgruppe teilt ihre Einträge über eine gemeinsame Gruppendatei.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.festorin.de/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries come from dpkg-shlibdeps; Qt's platform plugins and German texts are loaded at
# run time, so no library dependency names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_GENERATOR DEB)
include(CPack)
