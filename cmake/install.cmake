# Installing TAVIX like any Linux program (cmake --install, DESTDIR staging)
# and its Debian package (cpack -G DEB).
include(GNUInstallDirs)

install(TARGETS tavix tavix-export tavix-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The help and the document: found beside the program as BIN/../share/tavix.
install(FILES "${build_data}/TAVIX.HLP" "${build_data}/TAVIX.DOC"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/tavix)
file(GLOB examples CONFIGURE_DEPENDS data/*.CMD data/*.PAL)
install(FILES ${examples} DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
install(FILES data/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES data/tavix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# Every man page in man/, by the section its name ends with, compressed as
# Debian wants them.
file(GLOB man_pages CONFIGURE_DEPENDS man/*.[1-9])
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/man")
foreach(page ${man_pages})
    get_filename_component(name "${page}" NAME)
    string(REGEX REPLACE ".*\\.([1-9])$" "\\1" section "${name}")
    set(compressed "${CMAKE_BINARY_DIR}/man/${name}.gz")
    add_custom_command(OUTPUT "${compressed}"
        COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" "${page}" "${compressed}"
        DEPENDS "${page}" VERBATIM)
    list(APPEND compressed_pages "${compressed}")
    install(FILES "${compressed}" DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
add_custom_target(man_pages ALL DEPENDS ${compressed_pages})

# The icon is the program's own picture: a figure that tavix computes in
# batch mode, made a PNG by tavix-export, its middle square shrunk to the
# sizes of the hicolor theme.
set(icon_dir "${CMAKE_BINARY_DIR}/icon")
file(MAKE_DIRECTORY "${icon_dir}")
add_executable(make_icon tools/make_icon.cpp)
target_link_libraries(make_icon PRIVATE PNG::PNG)
add_custom_command(OUTPUT "${icon_dir}/ICON.png"
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/tools/ICON.CMD" ICON.CMD
    COMMAND ${CMAKE_COMMAND} -E rm -f ICON.BMP
    COMMAND ${CMAKE_COMMAND} -E env --unset=TAVIX_KEYS --unset=TAVIX_SNAPSHOT_DIR TAVIX_VIDEO=headless
            $<TARGET_FILE:tavix> &ICON.CMD
    COMMAND tavix-export ICON.BMP ICON.png
    WORKING_DIRECTORY "${icon_dir}"
    DEPENDS tavix tavix-export "${CMAKE_SOURCE_DIR}/tools/ICON.CMD" VERBATIM)
foreach(size 48 128 256)
    set(icon "${icon_dir}/tavix-${size}.png")
    add_custom_command(OUTPUT "${icon}"
        COMMAND make_icon "${icon_dir}/ICON.png" ${size} "${icon}"
        DEPENDS make_icon "${icon_dir}/ICON.png" VERBATIM)
    list(APPEND icons "${icon}")
    install(FILES "${icon}" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME tavix.png)
endforeach()
add_custom_target(icons ALL DEPENDS ${icons})

# The Debian package: installs under /usr, its dependencies computed from
# the binaries by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavix)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Brooks-Matelski process for Mandelbrot and Julia set figures")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "TAVIX computes and plots figures of the Mandelbrot set and of Julia sets\n"
    "with a distance estimate and recursive disk filling. It zooms, measures\n"
    "orbit periods, traces external rays, computes figures unattended from\n"
    "command files and prints them for an HP LaserJet II.")
set(CPACK_PACKAGE_CONTACT "TAVIX team <tavix@localhost>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# CPack gives a package with a shared object under /usr/lib a postinst and
# a postrm that run ldconfig; the window module is loaded by its path and
# lies outside the linker's folders, so they would do nothing, and a
# postrm leaves the package behind in state rc after apt-get remove. Naming
# scripts of those names that do not exist turns CPack's off (it notes each
# missing file) and the package gets none.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${CMAKE_BINARY_DIR}/no-scripts/postinst;${CMAKE_BINARY_DIR}/no-scripts/postrm")
include(CPack)
