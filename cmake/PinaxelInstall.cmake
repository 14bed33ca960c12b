# Installation and the Debian package: the two programs, their manual pages and the help
# file. pinaxel-batch's manual page is made from its --help text by help2man.
include(GNUInstallDirs)

install(TARGETS pinaxel pinaxel-batch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/man/pinaxel.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

find_program(HELP2MAN help2man REQUIRED)
set(batch_manual ${PROJECT_BINARY_DIR}/man/pinaxel-batch.1)
add_custom_command(OUTPUT ${batch_manual}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
  COMMAND ${HELP2MAN} --no-info --no-discard-stderr
          --version-string=${PROJECT_VERSION}
          "--name=generate spur gear tooth forms, wire lists and plot files headless"
          --output=${batch_manual} $<TARGET_FILE:pinaxel-batch>
  DEPENDS pinaxel-batch
  VERBATIM)
add_custom_target(pinaxel_manuals ALL DEPENDS ${batch_manual})
install(FILES ${batch_manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pinaxel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Pinaxel developers <pinaxel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "design tool for external spur gears, their mould cavities and electrodes")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The dependencies are the run-time libraries the programs link, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
