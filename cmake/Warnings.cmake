# Warnings for all of the project's own targets; CI turns them into errors.
add_library(vr_warnings INTERFACE)
target_compile_options(vr_warnings INTERFACE -Wall -Wextra -Wpedantic
  -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough
  $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
if(VR_WERROR)
  target_compile_options(vr_warnings INTERFACE -Werror)
endif()

if(VR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
