# Warnings, float determinism and sanitizers are applied per target through one function,
# never through global flags.
function(scorvale_setup_target target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
  # g++ 12 reports false overlaps, overflows and uninitialised reads inside libstdc++ (strings,
  # std::function in std::regex), most of all under the sanitizers.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-stringop-overflow -Wno-array-bounds -Wno-maybe-uninitialized>)
  # Float results must not depend on whether the compiler fused a multiply-add.
  target_compile_options(${target} PUBLIC -ffp-contract=off)
  if(SCORVALE_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(SCORVALE_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# One library per layer or platform module: every .cpp below its folder is compiled in, so adding a
# file needs no edit here. Includes are written from the repository root
# ("platform/core/SceneObject.h"), but a target does not see the root: it sees a folder of its own
# under the build tree that links only its own sources, and its dependencies' folders through
# linking. An include of a module that is not below it in the order therefore fails to compile.
#   scorvale_add_library(<name> DIR <folder relative to the root> DEPS <targets...>)
function(scorvale_add_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  set(dir ${PROJECT_SOURCE_DIR}/${ARG_DIR})
  set(view ${PROJECT_BINARY_DIR}/include/${name})
  get_filename_component(parent ${view}/${ARG_DIR} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${view}/${ARG_DIR})
    file(CREATE_LINK ${dir} ${view}/${ARG_DIR} SYMBOLIC)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    # A layer that holds no sources yet still takes part in the dependency chain.
    add_library(scorvale_${name} INTERFACE)
    target_include_directories(scorvale_${name} INTERFACE ${view})
    target_link_libraries(scorvale_${name} INTERFACE ${ARG_DEPS})
    add_library(scorvale::${name} ALIAS scorvale_${name})
    return()
  endif()
  add_library(scorvale_${name} STATIC ${sources})
  add_library(scorvale::${name} ALIAS scorvale_${name})
  target_include_directories(scorvale_${name} PUBLIC ${view})
  target_link_libraries(scorvale_${name} PUBLIC ${ARG_DEPS})
  scorvale_setup_target(scorvale_${name})
endfunction()

# One test executable per layer, from every .cpp in tests/<layer>/.
function(scorvale_add_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE ${ARG_DEPS} scorvale_testsupport GTest::gtest_main GTest::gmock)
  scorvale_setup_target(${name}_tests)
  target_compile_definitions(${name}_tests PRIVATE SCORVALE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
  gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120
    ENVIRONMENT "SCORVALE_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()
