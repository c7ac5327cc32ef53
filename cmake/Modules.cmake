# Adds every direct subfolder of DIR that has a CMakeLists.txt.
function(vr_add_module_dirs DIR)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/${DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${DIR}/${child})
    endif()
  endforeach()
endfunction()

# vr_library(NAME SOURCES ... [DEPS ...]): one static library of the project, with
# the project root on its include path so headers are named "platform/value/value.h".
function(vr_library NAME)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  add_library(${NAME} STATIC ${ARG_SOURCES})
  target_include_directories(${NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${NAME} PRIVATE vr_warnings ${ARG_DEPS} PUBLIC ${ARG_PUBLIC_DEPS})
endfunction()

# vr_test(NAME SOURCES ... [DEPS ...]): one GoogleTest executable registered with ctest.
function(vr_test NAME)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${NAME} ${ARG_SOURCES})
  # Every test may draw or measure text (a package built in the test does), so every
  # test takes the leak suppressions of fontconfig's process-wide caches.
  target_link_libraries(${NAME} PRIVATE vr_warnings GTest::gtest GTest::gtest_main GTest::gmock vr_lsan_suppressions
                                        ${ARG_DEPS})
  target_include_directories(${NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  gtest_discover_tests(${NAME} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${ARG_LABELS}")
endfunction()

# vr_benchmark(NAME SOURCES ... [DEPS ...]): one Google Benchmark executable (not a test).
function(vr_benchmark NAME)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT VR_BENCH)
    return()
  endif()
  find_package(benchmark REQUIRED)
  add_executable(${NAME} ${ARG_SOURCES})
  target_link_libraries(${NAME} PRIVATE vr_warnings benchmark::benchmark benchmark::benchmark_main ${ARG_DEPS})
  target_include_directories(${NAME} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()

# vr_targets_matching(OUT DIR REGEX): the targets defined in DIR and every folder below
# it whose names match REGEX. Call it once all folders are added.
function(vr_targets_matching OUT DIR REGEX)
  set(found "")
  set(dirs ${DIR})
  while(dirs)
    list(POP_FRONT dirs d)
    get_property(targets DIRECTORY ${d} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t ${targets})
      if(t MATCHES "${REGEX}")
        list(APPEND found ${t})
      endif()
    endforeach()
    get_property(subdirs DIRECTORY ${d} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
  endwhile()
  set(${OUT} ${found} PARENT_SCOPE)
endfunction()
