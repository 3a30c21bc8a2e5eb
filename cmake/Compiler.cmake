set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Set for every target, or a library that asks for it could not use the precompiled header.
add_compile_options(-pthread)

# Designated initialisers leave fields at their defaults on purpose. The std::stable_sort of libstdc++ 12 calls a
# function that it has itself deprecated.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers
                    -Wno-deprecated-declarations)
if(ORLIMAR_WERROR)
  add_compile_options(-Werror)
endif()

if(ORLIMAR_SANITIZE OR ORLIMAR_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
# Every library is instrumented for coverage; only the fuzzers themselves link libFuzzer's main.
if(ORLIMAR_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# With these settings every checkout on a machine shares one cache. Huge pages save the compiler a tenth.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      GLIBC_TUNABLES=glibc.malloc.hugetlb=1 ${CCACHE})
  # CMake would also name the precompiled header's source, by a full path that keeps checkouts apart.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
  endif()
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
