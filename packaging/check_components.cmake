# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the build tree BUILD installs a file that names no component, a
# file that would be in none of the packages.
#   cmake -DBUILD=<tree> -DSCRATCH=<folder> -P check_components.cmake
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --component Unspecified
                        --prefix ${SCRATCH}/usr
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE stray RELATIVE ${SCRATCH} ${SCRATCH}/*)
file(REMOVE_RECURSE ${SCRATCH})
if(stray)
  list(JOIN stray "\n  " listed)
  message(FATAL_ERROR "installed without a component, so in no package:\n  ${listed}")
endif()
message(STATUS "every installed file names its package's component")
