# Compiler settings shared by every target of both builds.

# Sources are UTF-8; the program's texts are single-byte code page 1254.
set(LUGATIX_CHARSET_FLAGS -finput-charset=UTF-8 -fexec-charset=CP1254)
if(LUGATIX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "LUGATIX_FUZZ needs clang++ (libFuzzer): -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # clang writes literals in UTF-8 only: the messages keep their UTF-8 bytes in the fuzz build,
  # where nothing reads them.
  set(LUGATIX_CHARSET_FLAGS -finput-charset=UTF-8)
endif()

function(lugatix_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra ${LUGATIX_CHARSET_FLAGS})
  if(WIN32)
    # The program names the W interfaces itself (no UNICODE macro); mingw's own printf family, so
    # %lld and %zu mean what C99 says.
    target_compile_definitions(${target} PRIVATE WINVER=0x0501 _WIN32_WINNT=0x0501 _WIN32_IE=0x0600
                               __USE_MINGW_ANSI_STDIO=1 WIN32_LEAN_AND_MEAN)
    target_compile_options(${target} PRIVATE -fno-exceptions)
  endif()
endfunction()

if(WIN32)
  # Nothing but Windows system DLLs at run time.
  set(CMAKE_EXE_LINKER_FLAGS "${CMAKE_EXE_LINKER_FLAGS} -static -static-libgcc -static-libstdc++")
  # windres reads the resource scripts as UTF-8.
  set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c 65001")
elseif(LUGATIX_FUZZ)
  # Coverage for libFuzzer in every library; the fuzz programs link libFuzzer itself.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
elseif(LUGATIX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# SQLite: the amalgamation from Debian's source package for Windows, the system library natively.
if(WIN32)
  set(LUGATIX_SQLITE_DIR "${CMAKE_SOURCE_DIR}/build/deps/sqlite" CACHE PATH "Folder holding sqlite3.c and sqlite3.h")
  if(NOT EXISTS "${LUGATIX_SQLITE_DIR}/sqlite3.c")
    message(FATAL_ERROR "sqlite3.c not found in ${LUGATIX_SQLITE_DIR}: run scripts/setup.sh first")
  endif()
  add_library(sqlite3 STATIC "${LUGATIX_SQLITE_DIR}/sqlite3.c")
  target_include_directories(sqlite3 SYSTEM PUBLIC "${LUGATIX_SQLITE_DIR}")
  # File names in UTF-16 only (SQLITE_WIN32_NO_ANSI): no path goes through the ANSI code page.
  # Reads of the dictionary through a memory map: a scan of a large table costs no system call
  # per page (expensive under Wine).
  target_compile_definitions(sqlite3 PRIVATE SQLITE_THREADSAFE=1 SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0
                             SQLITE_WIN32_NO_ANSI
                             SQLITE_DEFAULT_MMAP_SIZE=536870912)
  target_compile_options(sqlite3 PRIVATE -w -O2)
else()
  find_package(SQLite3 REQUIRED)
  add_library(sqlite3 INTERFACE)
  target_link_libraries(sqlite3 INTERFACE SQLite::SQLite3)
endif()

# Hunspell, for the stems of inflected words: its library from Debian's source package, built the
# same way for both builds (scripts/setup.sh fetches it).
set(LUGATIX_HUNSPELL_DIR "${CMAKE_SOURCE_DIR}/build/deps/hunspell" CACHE PATH "Folder holding Hunspell's library sources")
if(NOT EXISTS "${LUGATIX_HUNSPELL_DIR}/hunspell.cxx")
  message(FATAL_ERROR "hunspell.cxx not found in ${LUGATIX_HUNSPELL_DIR}: run scripts/setup.sh first")
endif()
file(GLOB LUGATIX_HUNSPELL_SOURCES "${LUGATIX_HUNSPELL_DIR}/*.cxx")
add_library(hunspell STATIC EXCLUDE_FROM_ALL ${LUGATIX_HUNSPELL_SOURCES})
target_include_directories(hunspell SYSTEM PUBLIC "${LUGATIX_HUNSPELL_DIR}")
target_compile_definitions(hunspell PUBLIC HUNSPELL_STATIC)
target_compile_options(hunspell PRIVATE -w -O2)
