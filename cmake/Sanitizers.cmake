# Sanitizer and fuzzing builds (scripts/sanitize.sh, scripts/fuzz.sh). Both are
# off in the normal build.
#
# CORVALIN_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer on every
# target; undefined behaviour stops the program instead of printing a warning.
# CORVALIN_FUZZ: the libFuzzer targets of fuzz/ (clang only). The libraries are
# built with libFuzzer's coverage instrumentation so the fuzzer sees inside
# them; only the fuzz targets link the fuzzer's own main.
option(CORVALIN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(CORVALIN_FUZZ "Build the libFuzzer targets in fuzz/ (clang)" OFF)

if(CORVALIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(CORVALIN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "CORVALIN_FUZZ needs clang (CXX=clang++): libFuzzer is part of clang")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
