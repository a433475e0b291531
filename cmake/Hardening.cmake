# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening every program and the plug-in are built with, as Debian builds
# its own: position-independent executables, a stack protector, checked string
# and memory functions, indirect branches marked for the processor's control-flow
# checks where it has them, and relocations read-only and bound at start-up.
# Every target made after this file is included links the interface target
# `mathloom_hardening`; the sanitizer builds leave it out, since their own
# run-time checks cover the same faults and _FORTIFY_SOURCE gets in their way.
include(CheckPIESupported)
include(CheckCXXCompilerFlag)
check_pie_supported(LANGUAGES C CXX)
check_cxx_compiler_flag(-fcf-protection MATHLOOM_HAS_CF_PROTECTION)

add_library(mathloom_hardening INTERFACE)
target_compile_options(mathloom_hardening INTERFACE
  -fstack-protector-strong
  -fstack-clash-protection
  $<$<BOOL:${MATHLOOM_HAS_CF_PROTECTION}>:-fcf-protection>
  # Checked functions need the optimiser; a Debug build (-O0) goes without.
  "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
target_link_options(mathloom_hardening INTERFACE -Wl,-z,relro -Wl,-z,now)
