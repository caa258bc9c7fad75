# The Debian package: `cpack -G DEB` in a build tree writes
# orsel_VERSION_ARCH.deb with everything `cmake --install` puts under /usr,
# its library dependencies computed by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orsel)
set(CPACK_PACKAGE_VENDOR "The Orsel developers")
# Debian's Maintainer field: a name and an address. The project has no
# public address yet; a packager sets theirs (ORSEL_MAINTAINER, or
# DEBFULLNAME and DEBEMAIL as Debian's tools take them). ".invalid" says
# that the default leads nowhere.
if(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
  set(maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  set(maintainer "The Orsel developers <maintainers@orsel.invalid>")
endif()
set(ORSEL_MAINTAINER "${maintainer}" CACHE STRING "The Debian package's maintainer: Name <address>")
set(CPACK_PACKAGE_CONTACT "${ORSEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORSEL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "monthly shift-rota planner")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
if(ORSEL_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORSEL_HOMEPAGE})
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The PDF chart sets its text in DejaVu Sans, found through fontconfig; the
# libraries come on top from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# The launcher finds the documents folder with xdg-user-dir; printing goes
# through lp; a PDF queue makes printing to a file possible.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-user-dirs, cups-client")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "printer-driver-cups-pdf")
# The lines after the summary (CPack indents them; at most 80 characters
# then).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Orsel plans the monthly shift rota of a team of up to 100 workers: four
shifts and a free day, staffing figures for weekdays and Saturdays, and an
automatic development of the month that continues the rotation of the
previous month. A developed month can be corrected cell by cell, checked,
saved, printed and exported (text, HTML, PDF, spreadsheet, CSV, iCalendar);
orsel-cli does the same from the command line. Italian interface, 640x480
in 16 colours, keyboard and mouse; the files are compatible with files
written by DOS tools.")
include(CPack)
