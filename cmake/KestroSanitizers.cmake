# Instrumented builds, for every target of the tree (the libraries, the programs and the tests).
#
# KESTRO_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer; any undefined behaviour ends
# the program, so a test that meets it fails.
# KESTRO_FUZZ: libFuzzer targets in fuzz/ (clang only), with the same sanitizers; the libraries
# are compiled with fuzzer coverage, the fuzz programs link libFuzzer's main.
option(KESTRO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KESTRO_FUZZ "Build the libFuzzer targets in fuzz/ (needs clang)" OFF)

set(KESTRO_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
                           -fno-omit-frame-pointer)

if(KESTRO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KESTRO_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(${KESTRO_SANITIZER_FLAGS} -fsanitize=fuzzer-no-link)
  add_link_options(${KESTRO_SANITIZER_FLAGS})
elseif(KESTRO_SANITIZE)
  add_compile_options(${KESTRO_SANITIZER_FLAGS})
  add_link_options(${KESTRO_SANITIZER_FLAGS})
endif()
