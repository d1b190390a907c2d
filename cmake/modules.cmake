include(GoogleTest)

# kel_expose_headers(<target> <scope> [<folder>]): the folder's headers (the
# current source folder by default), and only those, on the include path of
# the target under their path from the source root. A module's headers reach
# only what links it, so an include that points up a layer fails the build.
function(kel_expose_headers target scope)
  set(folder ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARGC GREATER 2)
    set(folder ${ARGV2})
  endif()
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${folder})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${relative} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${folder} ${root}/${relative} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()

# kel_module(<target> [DEPS <targets...>]): one static library made of the
# .cpp files of its folder, so adding a file never means editing a CMake list.
function(kel_module target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} STATIC ${sources})
  kel_expose_headers(${target} PUBLIC)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# One program from the .cpp files of the current folder, linked with `libs`,
# seeing the generated Resources tree, the test support and the archive password.
function(kel_program target libs)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${libs})
  kel_expose_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${target} PRIVATE
    KEL_TEST_RESOURCES="${CMAKE_BINARY_DIR}/Resources"
    KEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    KEL_REPOSITORY_PASSWORD="${KEL_REPOSITORY_PASSWORD}")
endfunction()

# kel_test(<target> LIBS <targets...> [ONE_PROCESS] [TIMEOUT <seconds>]): one
# GoogleTest program from the .cpp files of the current folder. Every test runs
# headless: offscreen video, a null sound device and a private XDG_DATA_HOME
# below the build folder. ONE_PROCESS runs the whole program as one test, for
# suites whose tests share files they make once.
# TIMEOUT limits each test (the whole program with ONE_PROCESS); it outranks
# ctest's --timeout, so a hang costs about what the test needs. The default
# suits tests of a second or less, with room for the sanitizer build and a
# busy machine; slower programs name their own.
function(kel_test target)
  cmake_parse_arguments(ARG "ONE_PROCESS" "TIMEOUT" "LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 10)
  endif()
  kel_program(${target} "${ARG_LIBS};GTest::gtest;GTest::gtest_main;GTest::gmock")
  set(data_home ${CMAKE_BINARY_DIR}/test-data-home/${target})
  # The discovered tests lose every ENVIRONMENT entry but the first, so the
  # environment comes from env(1) in front of each test command instead.
  set(test_env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
    XDG_DATA_HOME=${data_home} ASAN_OPTIONS=detect_leaks=0)
  if(ARG_ONE_PROCESS)
    add_test(NAME ${target} COMMAND /usr/bin/env ${test_env} $<TARGET_FILE:${target}>)
    set_tests_properties(${target} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    return()
  endif()
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "/usr/bin/env;${test_env}")
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${ARG_TIMEOUT})
endfunction()

# kel_bench(<target> LIBS <targets...>): one Google Benchmark program per folder.
function(kel_bench target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  kel_program(${target} "${ARG_LIBS};benchmark::benchmark;benchmark::benchmark_main")
endfunction()
