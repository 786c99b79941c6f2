# The Debian package that `cpack -G DEB` makes from a build configured with
# MORVA_DEBIAN_PACKAGE on: everything that cmake --install puts in place, under /usr, with
# Debian's copyright and changelog beside it. Without the option there is no package to make,
# so that a build laid out for /usr/local/bin is never packaged by mistake.
if(NOT MORVA_DEBIAN_PACKAGE)
  return()
endif()

include(GNUInstallDirs)
set(morva_debian_dir ${PROJECT_SOURCE_DIR}/packaging/debian)
set(morva_metainfo ${PROJECT_SOURCE_DIR}/src/app/io.github.morva.morva.metainfo.xml)
# Read while configuring, so an edit to one of them configures again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${morva_debian_dir}/changelog ${morva_debian_dir}/description ${morva_metainfo})

# The changelog's newest entry names the version the package is built as; a new project()
# version without an entry of its own would ship the old one's notes.
file(READ ${morva_debian_dir}/changelog morva_changelog)
string(REGEX MATCH "^[^\n]*" morva_changelog_top "${morva_changelog}")
string(FIND "${morva_changelog_top}" "morva (${PROJECT_VERSION}) " morva_changelog_at)
if(NOT morva_changelog_at EQUAL 0)
  message(FATAL_ERROR "packaging/debian/changelog starts with '${morva_changelog_top}'; "
    "give version ${PROJECT_VERSION} an entry of its own first")
endif()

# Debian wants both files in /usr/share/doc/<package>, the changelog compressed without a
# name or time stamp in it so that two builds make the same file.
set(morva_changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/packaging)
add_custom_command(
  OUTPUT ${morva_changelog_gz}
  COMMAND ${CMAKE_COMMAND} -E copy ${morva_debian_dir}/changelog
    ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog
  COMMAND gzip -9nf ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog
  DEPENDS ${morva_debian_dir}/changelog
  COMMENT "Compressing the Debian changelog"
  VERBATIM)
add_custom_target(morva_debian_changelog ALL DEPENDS ${morva_changelog_gz})
install(FILES ${morva_debian_dir}/copyright ${morva_changelog_gz}
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The software-centre entry holds the project's homepage; the package names the same one.
file(STRINGS ${morva_metainfo} morva_homepage_line REGEX "<url type=\"homepage\">")
string(REGEX REPLACE ".*<url type=\"homepage\">([^<]*)</url>.*" "\\1" morva_homepage
  "${morva_homepage_line}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morva)
# All four parts of the version; CPack would make 1.0.1 of it by itself.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "MORVA developers")
set(CPACK_PACKAGE_CONTACT "MORVA developers <morva@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${morva_homepage}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dice-capturing board game against the computer")
# Read here: CPack would escape the description file's apostrophes for XML.
file(READ ${morva_debian_dir}/description CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# morva_1.0.1.0_amd64.deb, the version from project() and the machine's own architecture.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the libraries' packages (Qt 6, the C++ runtime) from the binary; the
# panels' Japanese and Latin faces are only looked up by name while the game runs, and Qt
# loads its Wayland platform plugin, which no library pulls in, only on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-inconsolata, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
