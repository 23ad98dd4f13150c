# SPDX-FileCopyrightText: 2026 The Caldrix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails on any writable data symbol in the given static libraries beyond the
# few named below. These libraries are linked into the program and again into
# the chart module, so each of their variables exists twice in one process
# and the two copies would drift apart as soon as one of them changed.
#   cmake -DNM=<nm> -P check_writable_data.cmake -- <archive>...

# Writable in the object file, but the same in every copy, whatever runs:
set(allowed
  # the exception-handling personality and typeinfo pointers, set once by
  # the dynamic linker;
  "^DW\\.ref\\."
  # typeinfo objects (weak, so nm lists them as "V"): constant data;
  "^typeinfo (name )?for "
  # Dragonbox's table of powers of ten: a static constexpr array that GCC
  # marks unique (u), never written.
  "^jkj::dragonbox::detail::cache_holder<jkj::dragonbox::ieee754_binary(32|64)>::cache$"
  # the standard library's table of digit pairs for integer text: a static
  # constexpr array that GCC marks unique (u), never written.
  "^std::__detail::__to_chars_10_impl<[a-z ]+>\\(.*\\)::__digits$"
)
# nm's letters for data that may be written at run time: initialised (d),
# zero-initialised (b), small (g, s), common (c), unique (u) and weak (v).
set(writable_types "[bBcCdDgGsSuvV]")

set(archives "")
set(after_separator FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(after_separator)
    list(APPEND archives "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(after_separator TRUE)
  endif()
endforeach()
if(NOT archives)
  message(FATAL_ERROR "check_writable_data: no archive given")
endif()

set(faults "")
foreach(archive IN LISTS archives)
  # POSIX format, demangled: "<name> <type> <value> <size>", the name may hold blanks.
  execute_process(COMMAND ${NM} --demangle --portability --defined-only ${archive}
                  OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^(.+) (${writable_types}) [0-9a-f]+( [0-9a-f]+)?$")
      continue()
    endif()
    set(symbol "${CMAKE_MATCH_1}")
    set(type "${CMAKE_MATCH_2}")
    set(known FALSE)
    foreach(pattern IN LISTS allowed)
      if(symbol MATCHES "${pattern}")
        set(known TRUE)
      endif()
    endforeach()
    if(NOT known)
      get_filename_component(library ${archive} NAME)
      list(APPEND faults "  ${library}: ${symbol} (${type})")
    endif()
  endforeach()
endforeach()
if(faults)
  list(REMOVE_DUPLICATES faults)
  string(REPLACE ";" "\n" faults "${faults}")
  message(FATAL_ERROR "Writable data in a library the program and the chart module both carry:\n${faults}\n"
                      "Keep the state in an object the caller owns, or name it here with the reason it cannot differ.")
endif()
list(LENGTH archives count)
message(STATUS "No writable data beyond the allowed in ${count} libraries: ${archives}")
