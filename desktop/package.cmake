# The Debian package: `cpack -G DEB` in a build tree writes
# orsel_VERSION_ARCH.deb with everything `cmake --install` puts under /usr,
# its library dependencies computed by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orsel)
set(CPACK_PACKAGE_VENDOR "The Orsel developers")
set(CPACK_PACKAGE_CONTACT "The Orsel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "monthly shift-rota planner")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORSEL_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The PDF chart sets its text in DejaVu Sans, found through fontconfig; the
# libraries come on top from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# The launcher finds the documents folder with xdg-user-dir; printing goes
# through lp; a PDF queue makes printing to a file possible.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-user-dirs, cups-client")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "printer-driver-cups-pdf")
# The lines after the summary (CPack indents them).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Orsel plans the monthly shift rota of a team of up to 100 workers: four
shifts and a free day, staffing figures for weekdays and Saturdays, and an
automatic development of the month that continues the rotation of the
previous month. A developed month can be corrected cell by cell, checked,
saved, printed and exported (text, HTML, PDF, spreadsheet, CSV, iCalendar);
orsel-cli does the same from the command line. Italian interface, 640x480 in 16 colours, keyboard
and mouse; the files are compatible with files written by DOS tools.")
include(CPack)
