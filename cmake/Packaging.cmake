# The Debian package: `cpack -G DEB` in a build folder makes radikon_<version>_<arch>.deb from
# what `cmake --install` installs, with the shared-library dependencies found by dpkg-shlibdeps.
set(RADIKON_PACKAGE_MAINTAINER "RADIKON developers <radikon@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME radikon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dosimetric data of radionuclides for radiation protection")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${RADIKON_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# radikon-plot's pictures come from PLplot's cairo driver, a plug-in PLplot loads at run time:
# dpkg-shlibdeps finds the PLplot library radikon-plot links, never the driver.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "plplot-driver-cairo")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "less")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xdg-utils, bash-completion")
# The body of the Description field; CPack puts the summary above it and indents every line, so
# it is written plain, with an empty line between paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "RADIKON is for radiation-protection staff: pick a radionuclide on a periodic
table and get plain-text reports of its dosimetric data: decay data, external
dose coefficients, ingestion and inhalation dose coefficients (inhalation
computed for any aerosol size from ICRP 66 regional deposition), 30-day
absorbed doses and cancer risk coefficients.

The package holds the full-screen terminal program radikon, the batch command
radikon-report, radikon-dose (committed doses of intakes), radikon-decay
(activities of an inventory and its decay products over time), radikon-plot
(deposition, dose, decay and spectrum plots in the terminal or as SVG, PNG,
PDF or CSV), the data-file checker Filguard, radikon-deposition (the ICRP 66
deposition model) and a sample data set. In the sample, the decay data and the
deposition tables are established; the external dose coefficients are
computed from ICRP 107 emissions, not the published tables; every internal
dose and risk coefficient is illustrative, not a reference value.")
include(CPack)
