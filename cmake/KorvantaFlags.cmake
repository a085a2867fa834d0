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
