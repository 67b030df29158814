# What a release build needs beyond CMake's own Release settings, so that the Debian package
# is hardened and can be built again byte for byte.

# The date written into generated files (the programs' resources, the package's file dates):
# the last commit's, or SOURCE_DATE_EPOCH when the caller sets it (as a distribution does).
# The build is configured again after every commit, so that the date follows.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ZOZAVEVED_SOURCE_DATE "$ENV{SOURCE_DATE_EPOCH}")
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE ZOZAVEVED_SOURCE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute
                            --git-path logs/HEAD
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE head_log OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET)
    if(EXISTS "${head_log}")
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${head_log}")
    endif()
  endif()
endif()
if(ZOZAVEVED_SOURCE_DATE MATCHES "^[0-9]+$")
  # Every custom command runs with it: Qt's resource compiler dates the files it embeds by it.
  set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
               "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${ZOZAVEVED_SOURCE_DATE}")
  # The resource compiler runs again when a resource changes, not when the date does: what it
  # wrote under another date is removed, so that a build folder's programs carry the date of
  # its package.
  set(date_stamp ${PROJECT_BINARY_DIR}/zozaveved-source-date)
  set(built_date)
  if(EXISTS ${date_stamp})
    file(READ ${date_stamp} built_date)
  endif()
  if(NOT built_date STREQUAL ZOZAVEVED_SOURCE_DATE)
    file(GLOB undated ${PROJECT_BINARY_DIR}/*/.rcc/qrc_*.cpp)
    if(undated)
      file(REMOVE ${undated})
    endif()
    file(WRITE ${date_stamp} ${ZOZAVEVED_SOURCE_DATE})
  endif()
else()
  unset(ZOZAVEVED_SOURCE_DATE)
endif()

# The distribution's flags (optimisation, fortify, stack protector, format checks, RELRO with
# BIND_NOW; PIE is the compiler's default), read once as the build is configured. Its
# optimisation level takes the place of CMake's Release one (-O3); its debug information is
# left out, as the package's programs are stripped, and its file-path mapping is replaced by
# one for both folders, so that no path of either reaches a program.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  if(DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                              ${DPKG_BUILDFLAGS} --get ${kind}
                      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
      separate_arguments(flags UNIX_COMMAND "${flags}")
      set(optimisation ${flags})
      list(FILTER optimisation INCLUDE REGEX "^-O")
      if(kind STREQUAL "CXXFLAGS" AND optimisation)
        list(GET optimisation -1 optimisation)
        string(REGEX REPLACE "(^| )-O[0-9sgz]*( |$)" "\\1${optimisation}\\2" CMAKE_CXX_FLAGS_RELEASE
               "${CMAKE_CXX_FLAGS_RELEASE}")
      endif()
      list(FILTER flags EXCLUDE REGEX "^-g|^-O|^-ffile-prefix-map=")
      if(kind STREQUAL "LDFLAGS")
        add_link_options(${flags})
      else()
        add_compile_options(${flags})
      endif()
    endforeach()
  endif()
  # The last map that matches wins: the build folder may lie inside the source folder.
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                      -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
endif()
