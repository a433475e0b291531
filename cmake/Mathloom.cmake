# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers shared by every folder's CMakeLists.txt.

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
function(mathloom_add_tests)
  cmake_parse_arguments(ARG "GBK" "WINDOW" "LIBS;LABELS;SOURCES" ${ARGN})
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp)
  foreach(source IN LISTS test_sources)
    get_filename_component(name ${source} NAME_WE)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" prefix ${folder})
    set(target ${prefix}_${name})
    add_executable(${target} ${source} ${ARG_SOURCES})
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
