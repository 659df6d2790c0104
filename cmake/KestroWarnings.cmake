# Every Kestro target gets the same warnings; call kestro_warnings(target). With KESTRO_WERROR on
# (as the test script builds) any warning fails the build.
option(KESTRO_WERROR "Treat compiler warnings as errors" OFF)

function(kestro_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wno-sign-conversion)
  if(KESTRO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
