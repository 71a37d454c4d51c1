# tapcast_layer(<name> DIR <folder> DEPS <targets...>)
# Builds every .cpp under <folder> into the static library tapcast_<name>.
# Headers are included by their path from the repository root ("framework/signals/PlixSignal.h").
function(tapcast_layer name)
  cmake_parse_arguments(L "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${L_DIR}/*.cpp")
  if(srcs)
    add_library(tapcast_${name} STATIC ${srcs})
    target_include_directories(tapcast_${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(tapcast_${name} PUBLIC ${L_DEPS} PRIVATE tapcast_warnings)
  else()
    add_library(tapcast_${name} INTERFACE)
    target_include_directories(tapcast_${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(tapcast_${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# tapcast_test_suite(<name> DIR <tests folder> DEPS <targets...> [EXCLUDE <files...>] [UNITY])
# One test executable per layer, from every .cpp under tests/<folder> but the EXCLUDE ones
# (which come in through DEPS).
# UNITY compiles the suite as a unity build, TAPCAST_UNITY_BATCH files per unit: most of a test
# unit's compile is the code it instantiates from the game's headers, which a batch then
# instantiates once. A file whose file-local names (anonymous namespace, static) clash with
# another's in its batch is listed in TAPCAST_UNITY_SKIP (tests/CMakeLists.txt) and compiles
# alone. Off by default: the batches are positional, so a new file can move a clash into a
# batch nobody touched (README, "CI time").
option(TAPCAST_UNITY "Compile the UNITY test suites as unity builds" OFF)
set(TAPCAST_UNITY_BATCH 4 CACHE STRING "Test files per unity unit")
function(tapcast_test_suite name)
  cmake_parse_arguments(T "UNITY" "DIR" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${T_DIR}/*.cpp")
  if(T_EXCLUDE)
    list(REMOVE_ITEM srcs ${T_EXCLUDE})
  endif()
  if(NOT srcs)
    return()
  endif()
  add_executable(tests_${name} ${srcs})
  target_link_libraries(tests_${name} PRIVATE ${T_DEPS} tapcast_alloccounter tapcast_testsupport GTest::gtest GTest::gmock GTest::gtest_main tapcast_warnings)
  if(T_UNITY AND TAPCAST_UNITY)
    set_target_properties(tests_${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${TAPCAST_UNITY_BATCH})
    set_source_files_properties(${TAPCAST_UNITY_SKIP} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  gtest_discover_tests(tests_${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "TAPCAST_SOURCE_DIR=${CMAKE_SOURCE_DIR};TAPCAST_BINARY_DIR=${CMAKE_BINARY_DIR}")
endfunction()
