# Imported targets for the libraries the program links.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)

find_program(WX_CONFIG NAMES wx-config REQUIRED)

# wx-config is the framework's own description of its flags; FindwxWidgets
# cannot describe two component sets (base for the core, gtk for the GUI)
# in one project, so each set becomes one imported target here.
function(skyloom_wx_target name components)
  execute_process(COMMAND ${WX_CONFIG} --cxxflags ${components}
                  OUTPUT_VARIABLE cxxflags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${WX_CONFIG} --libs ${components}
                  OUTPUT_VARIABLE libs OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(cxxflags UNIX_COMMAND "${cxxflags}")
  separate_arguments(libs UNIX_COMMAND "${libs}")
  set(includes)
  set(defs)
  set(other)
  foreach(f IN LISTS cxxflags)
    if(f MATCHES "^-I(.*)")
      list(APPEND includes ${CMAKE_MATCH_1})
    elseif(f MATCHES "^-D(.*)")
      list(APPEND defs ${CMAKE_MATCH_1})
    else()
      list(APPEND other ${f})
    endif()
  endforeach()
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${includes}"
    INTERFACE_COMPILE_DEFINITIONS "${defs}"
    INTERFACE_COMPILE_OPTIONS "${other}"
    INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

skyloom_wx_target(wx::base "base,net")
if(SKYLOOM_BUILD_GUI)
  skyloom_wx_target(wx::gui "std,aui,html,gl,net,xml")
  find_package(OpenGL REQUIRED COMPONENTS OpenGL)
  # The globe's kept backdrop makes an off-screen GLX drawable, with X errors trapped.
  find_package(X11 REQUIRED)
  find_package(GLUT REQUIRED)
  pkg_check_modules(FTGL REQUIRED IMPORTED_TARGET ftgl)
  # The label text's glyph atlas reads the font with FreeType itself.
  pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
  pkg_check_modules(ALSA IMPORTED_TARGET alsa)
endif()

find_package(GTest REQUIRED)
include(GoogleTest)
if(SKYLOOM_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
