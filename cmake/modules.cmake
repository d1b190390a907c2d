# Every module is one static library made of the .cpp files of its folder,
# so adding a file never means editing a CMake list.
include(GoogleTest)

# kel_module(<target> [DEPS <targets...>])
function(kel_module target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A module that has only headers so far.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# Adds every sub-folder that has a CMakeLists.txt, so modules land one by one.
function(kel_add_present_subdirectories)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# One program from the .cpp files of the current folder, linked with `libs`,
# seeing the generated Resources tree, the source tree and the archive password.
# Sets <target>_MADE in the caller when there were sources to build.
function(kel_program target libs)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "${target}: no sources yet")
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${libs})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${target} PRIVATE
    KEL_TEST_RESOURCES="${CMAKE_BINARY_DIR}/Resources"
    KEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    KEL_REPOSITORY_PASSWORD="${KEL_REPOSITORY_PASSWORD}")
  set(${target}_MADE TRUE PARENT_SCOPE)
endfunction()

# kel_test(<target> LIBS <targets...> [ONE_PROCESS]): one GoogleTest program from
# the .cpp files of the current folder. Every test runs headless: offscreen video,
# a null sound device and a private XDG_DATA_HOME below the build folder.
# ONE_PROCESS runs the whole program as one test, for suites whose tests share
# files they make once.
function(kel_test target)
  cmake_parse_arguments(ARG "ONE_PROCESS" "" "LIBS" ${ARGN})
  kel_program(${target} "${ARG_LIBS};GTest::gtest;GTest::gtest_main;GTest::gmock")
  if(NOT ${target}_MADE)
    return()
  endif()
  set(data_home ${CMAKE_BINARY_DIR}/test-data-home/${target})
  # The discovered tests lose every ENVIRONMENT entry but the first, so the
  # environment comes from env(1) in front of each test command instead.
  set(test_env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
    XDG_DATA_HOME=${data_home} ASAN_OPTIONS=detect_leaks=0)
  if(ARG_ONE_PROCESS)
    add_test(NAME ${target} COMMAND /usr/bin/env ${test_env} $<TARGET_FILE:${target}>)
    set_tests_properties(${target} PROPERTIES TIMEOUT 300)
    return()
  endif()
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "/usr/bin/env;${test_env}")
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300)
endfunction()

# kel_bench(<target> LIBS <targets...>): one Google Benchmark program per folder.
function(kel_bench target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  kel_program(${target} "${ARG_LIBS};benchmark::benchmark;benchmark::benchmark_main")
endfunction()
