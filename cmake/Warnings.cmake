# Project-wide compiler settings, applied per target so that third-party code is left alone.
function(tamri_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
  if(TAMRI_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The plain C++ layers: pixel and index arithmetic is where silent narrowing hurts most.
function(tamri_set_core_warnings target)
  tamri_set_warnings(${target})
  target_compile_options(${target} PRIVATE -Wconversion -Wno-sign-conversion)
endfunction()

if(TAMRI_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
