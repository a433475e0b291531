# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers shared by every folder's CMakeLists.txt.

# The compile and link flags of the project's own code: the warnings, kept
# clean (scripts/test builds with MATHLOOM_WERROR=ON, so a warning fails it),
# and the place for the hardening flags too. Every target made after this
# file is included links it; imported targets and the third-party headers they
# bring (Qt, CLI11, GoogleTest) are system headers and stay out of it.
option(MATHLOOM_WERROR "Fail the build on a compiler warning" OFF)
add_library(mathloom_build_flags INTERFACE)
target_compile_options(mathloom_build_flags INTERFACE -Wall -Wextra
                       $<$<BOOL:${MATHLOOM_WERROR}>:-Werror>)
link_libraries(mathloom_build_flags)

# mathloom_headers(<target> <PUBLIC|PRIVATE|INTERFACE> <folder-or-header>...)
# Gives the target an include folder that holds only the named headers, each
# under its path from the repository root (a folder names every header directly
# in it). No target has the whole repository as an include folder: a unit sees
# its target's own headers and those published by the targets it links, so an
# include that the layers do not allow fails to compile. The headers are found
# by globbing (CONFIGURE_DEPENDS) because publishing a folder means publishing
# every header in it; a new header is published without a list to keep. Call
# once per target and scope.
function(mathloom_headers target scope)
  string(TOLOWER ${scope} kind)
  set(farm ${CMAKE_BINARY_DIR}/include/${target}.${kind})
  file(REMOVE_RECURSE ${farm})
  file(MAKE_DIRECTORY ${farm})
  foreach(item IN LISTS ARGN)
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${item})
      file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
           ${PROJECT_SOURCE_DIR}/${item}/*.h)
    elseif(EXISTS ${PROJECT_SOURCE_DIR}/${item})
      set(headers ${item})
    else()
      message(FATAL_ERROR "mathloom_headers(${target}): no ${item}")
    endif()
    foreach(header IN LISTS headers)
      get_filename_component(folder ${farm}/${header} DIRECTORY)
      file(MAKE_DIRECTORY ${folder})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${header} ${farm}/${header} SYMBOLIC)
    endforeach()
  endforeach()
  target_include_directories(${target} ${scope} ${farm})
endfunction()

# Workbench sources write their Chinese texts in UTF-8; at run time they are
# bytes of code page 936, as the program's text is everywhere.
function(mathloom_gbk_target target)
  target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=GBK)
endfunction()

# One test executable per tests/*_test.cpp of the calling folder, each linked
# with the given libraries and registered with CTest under its file name.
#   mathloom_add_tests(LIBS lib... [GBK] [WINDOW qt|gtk] [LABELS l...])
# WINDOW qt runs the tests on Qt's offscreen platform; WINDOW gtk under
# xvfb-run. Both get the label "window", which the sanitizer run leaves out.
# The test files are globbed: each one is a test program of its own, named
# after its file, so a test is added by adding its file. The headers of the
# folder's tests/ are published by <folder>_test_headers (e.g.
# platform_sapi_test_headers), which other folders' tests may link.
function(mathloom_add_tests)
  cmake_parse_arguments(ARG "GBK" "WINDOW" "LIBS;LABELS;SOURCES" ${ARGN})
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" prefix ${folder})
  if(NOT TARGET ${prefix}_test_headers)
    add_library(${prefix}_test_headers INTERFACE)
    mathloom_headers(${prefix}_test_headers INTERFACE ${folder}/tests)
  endif()
  foreach(source IN LISTS test_sources)
    get_filename_component(name ${source} NAME_WE)
    set(target ${prefix}_${name})
    add_executable(${target} ${source} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${prefix}_test_headers)
    if(NOT BUILD_TESTING)
      # Still defined for the folders that refer to it, but left out of "all"
      # (a package build has no use for it).
      set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    if(ARG_GBK)
      mathloom_gbk_target(${target})
    endif()
    set(labels ${ARG_LABELS})
    if(ARG_WINDOW STREQUAL "gtk")
      add_test(NAME ${target} COMMAND xvfb-run -a -s "-screen 0 1024x768x24" $<TARGET_FILE:${target}>)
      # xvfb-run -a may give two runs started at once the same display.
      set_tests_properties(${target} PROPERTIES RESOURCE_LOCK virtual_x_display)
      list(APPEND labels window)
    else()
      add_test(NAME ${target} COMMAND ${target})
    endif()
    if(ARG_WINDOW STREQUAL "qt")
      set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
      list(APPEND labels window)
    endif()
    if(labels)
      set_tests_properties(${target} PROPERTIES LABELS "${labels}")
    endif()
    set_tests_properties(${target} PROPERTIES TIMEOUT 600
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endforeach()
endfunction()

# Adds a folder of the repository when it has a CMakeLists.txt yet.
macro(mathloom_add_folder folder)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt)
    add_subdirectory(${folder})
  endif()
endmacro()
