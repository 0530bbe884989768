# Compiler set-up. The build types are Release, Check and Threads for the tests, and Fuzz, which needs Clang.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release)
endif()

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# Optimising, g++ 12 takes moved variants for uninitialised.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -Wno-maybe-uninitialized")

# Unoptimised, because compiling under the sanitizers takes far longer than running the tests does.
set(CMAKE_CXX_FLAGS_CHECK "-O0 -g1 -Werror -D_GLIBCXX_ASSERTIONS \
-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all")

set(CMAKE_CXX_FLAGS_THREADS "-O0 -g1 -fsanitize=thread")

set(CMAKE_CXX_FLAGS_FUZZ "-O1 -g1 -Werror -D_GLIBCXX_ASSERTIONS -fno-omit-frame-pointer \
-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-sanitize-recover=all \
-fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/fuzz/ignored.txt")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
