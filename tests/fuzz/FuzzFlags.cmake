# Compiler flags of a fuzz build (TAMRI_FUZZ). Included by the top level before any target exists,
# so that the core is instrumented along with the fuzzer: libFuzzer is guided by the coverage of
# the reader, not of the harness.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "TAMRI_FUZZ needs clang and its libFuzzer: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

option(TAMRI_FUZZ_COVERAGE "Fuzz build for measuring source coverage: no sanitizers, only llvm-cov's counters" OFF)

if(TAMRI_FUZZ_COVERAGE)
  add_compile_options(-fprofile-instr-generate -fcoverage-mapping)
  add_link_options(-fprofile-instr-generate)
else()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # Comparison tracing lets libFuzzer find the header values the reader tests for; in the loops
  # over pixels, rows and fit maps it only reports comparisons the input cannot steer, and took
  # half of every run.
  set_source_files_properties(picture/CTAMRIDoc.cpp picture/Fit.cpp picture/RowDecode.cpp
                              PROPERTIES COMPILE_OPTIONS -fno-sanitize-coverage=trace-cmp)
endif()
