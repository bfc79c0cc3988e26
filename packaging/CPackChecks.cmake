# Read by cpack before it packs. Without dpkg-shlibdeps CPack quietly leaves out every library
# dependency, and the package would install but not start: refuse instead.
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(dpkg_shlibdeps dpkg-shlibdeps)
  if(NOT dpkg_shlibdeps)
    message(FATAL_ERROR "dpkg-shlibdeps is needed to list the package's libraries: install dpkg-dev")
  endif()
endif()
