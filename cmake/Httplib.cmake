# cpp-httplib: the bundled time server and the module tests' loopback servers use it.
# Debian ships it as a shared library described by pkg-config only; a CMake package is
# taken when one exists. Provides the target tapcast_httplib.
find_package(httplib CONFIG QUIET)
add_library(tapcast_httplib INTERFACE)
if(TARGET httplib::httplib)
  target_link_libraries(tapcast_httplib INTERFACE httplib::httplib)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  target_link_libraries(tapcast_httplib INTERFACE PkgConfig::CPP_HTTPLIB)
endif()
