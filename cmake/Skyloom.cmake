# Build conventions shared by every subsystem.
#
#   src/<sub>/*.cpp        core code of subsystem <sub>: no window, links wxBase only
#   src/<sub>/ui/*.cpp     window code, collected into the one GUI library
#   tests/<sub>/*.cpp      core tests: one executable test_<sub>, no display
#   tests/<sub>/ui/*.cpp   window tests: one executable test_<sub>_ui, run under Xvfb

set(SKYLOOM_XVFB xvfb-run -a -s "-screen 0 1280x1024x24")

# One static library per subsystem keeps a half-finished subsystem from
# breaking the others' builds. A library links only the layers below it
# (src/CMakeLists.txt); the layer test refuses an include that points upwards.
function(skyloom_core_library sub)
  cmake_parse_arguments(ARG "" "" "SOURCES;EXCLUDE;DEPENDS" ${ARGN})
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${sub}/*.cpp)
  endif()
  foreach(x IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${x})
  endforeach()
  if(NOT sources)
    # A subsystem without core code yet is still a library, so the layers
    # above it can name it before it has code.
    set(empty ${CMAKE_BINARY_DIR}/empty/${sub}.cpp)
    # CONFIGURE writes only when the text differs, so a re-run of CMake rebuilds nothing.
    file(CONFIGURE OUTPUT ${empty} CONTENT "// no core code in this subsystem yet\n")
    set(sources ${empty})
  endif()
  set(target skyloom_${sub})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC wx::base SQLite::SQLite3 CURL::libcurl
                        PkgConfig::SODIUM Threads::Threads ${ARG_DEPENDS})
  # One precompiled core header for all core libraries: each copy is over 100 MB.
  if(sub STREQUAL "log")
    target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src/CorePch.h)
  else()
    target_precompile_headers(${target} REUSE_FROM skyloom_log)
  endif()
endfunction()

# Core tests of one subsystem; extra libraries after LIBS, CTest properties after PROPERTIES.
function(skyloom_core_tests sub)
  cmake_parse_arguments(ARG "" "" "LIBS;PROPERTIES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${sub}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target test_${sub})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE skyloom_${sub} skyloom_testsupport ${ARG_LIBS})
  target_precompile_headers(${target} REUSE_FROM skyloom_testsupport)
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DISCOVERY_TIMEOUT 30
    PROPERTIES LABELS "core;${sub}" TIMEOUT 300 ${ARG_PROPERTIES})
endfunction()

# Window tests of one subsystem: one CTest entry that runs the whole
# executable on its own X server.
function(skyloom_gui_tests sub)
  cmake_parse_arguments(ARG "" "" "LIBS;PROPERTIES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${sub}/ui/*.cpp)
  if(NOT sources OR NOT SKYLOOM_BUILD_GUI)
    return()
  endif()
  set(target test_${sub}_ui)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE skyloom_gui skyloom_guitestsupport ${ARG_LIBS})
  add_test(NAME ${target} COMMAND ${SKYLOOM_XVFB} $<TARGET_FILE:${target}>
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(${target} PROPERTIES LABELS "gui;${sub}" TIMEOUT 600
                       RESOURCE_LOCK xdisplay
                       # GTK keeps the file dialogs' settings in memory, not in the
                       # user's dconf, which an Xvfb run without a session bus cannot reach.
                       ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/lsan.supp;GSETTINGS_BACKEND=memory"
                       ${ARG_PROPERTIES})
endfunction()
