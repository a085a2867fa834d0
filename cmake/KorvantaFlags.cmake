# One target that carries the flags every Korvanta target is built with.
add_library(korvanta_flags INTERFACE)
target_compile_features(korvanta_flags INTERFACE cxx_std_20)
target_compile_options(korvanta_flags INTERFACE -Wall -Wextra)
# Stored text is code-page bytes: every conversion between bytes and QString must be explicit.
target_compile_definitions(korvanta_flags INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
if(DEFINED ENV{CI} AND NOT "$ENV{CI}" STREQUAL "" AND NOT "$ENV{CI}" STREQUAL "false")
  target_compile_options(korvanta_flags INTERFACE -Werror)
endif()
if(KORVANTA_SANITIZE)
  target_compile_options(korvanta_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
  target_link_options(korvanta_flags INTERFACE -fsanitize=address,undefined)
  # The sanitizers' reports need function names and lines, which line tables give; full debug info
  # costs a fifth of each compile and makes every test executable several times larger to link.
  target_compile_options(korvanta_flags INTERFACE -g1)
endif()
# A unity build (-DCMAKE_UNITY_BUILD=ON, as the test build uses) compiles a library's files 32
# at a time: the headers each file includes are read and their inline code generated once per batch.
# Each file then sits in a generated file, so GCC takes its anonymous namespace for one in a header
# and warns wrongly about types that use it.
set(CMAKE_UNITY_BUILD_BATCH_SIZE 32)
if(CMAKE_UNITY_BUILD)
  target_compile_options(korvanta_flags INTERFACE -Wno-subobject-linkage)
endif()
# Linking is a large part of a build with one executable per test; lld links them several times
# faster than the system linker and is used where it is installed.
find_program(KORVANTA_LLD ld.lld)
if(KORVANTA_LLD)
  target_link_options(korvanta_flags INTERFACE -fuse-ld=lld)
endif()

# Sources of a library are the .cpp files of its folders; every file pair is one class or one unit.
function(korvanta_sources out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB dir_files CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(APPEND files ${dir_files})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()
