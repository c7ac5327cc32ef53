# vr_lsan_suppressions: the suppressions of tests/lsan.supp as an object. Every test
# links it (vr_test), since any of them may draw or measure text and so load
# fontconfig, and so does the package tool, which measures texts while the build runs:
# under the sanitizers LeakSanitizer would otherwise fail on fontconfig's process-wide
# caches.
file(READ ${PROJECT_SOURCE_DIR}/tests/lsan.supp VR_LSAN_SUPPRESSIONS)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/lsan.supp)
configure_file(${CMAKE_CURRENT_LIST_DIR}/lsan_suppressions.cpp.in ${CMAKE_BINARY_DIR}/lsan_suppressions.cpp @ONLY)
add_library(vr_lsan_suppressions OBJECT ${CMAKE_BINARY_DIR}/lsan_suppressions.cpp)
